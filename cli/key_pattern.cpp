#include "cli/key_pattern.h"

#include "cli/text_encoding.h"
#include "cli/usage_error.h"

KeySpace HexPatternSpace(const std::string& option, const std::string& pattern) {
  KeySpace space;
  const PatternError error = ParseKeyPattern(pattern, space);
  // The parser reports the first foreign character, so every character before it is one byte,
  // and a pattern of the wrong length has only such characters.
  if (error.kind == PatternError::Kind::kCharacter) {
    const std::string where = std::to_string(error.offset + 1);
    const std::string character = QuotedCharacter(pattern, error.offset);
    throw OptionError(option,
                      character + " at position " + where + " is neither a hexadecimal digit nor ?",
                      "第 " + where + " 个字符 " + character + " 既不是十六进制数字也不是 ?");
  }
  if (error.kind != PatternError::Kind::kNone) {
    const std::string count = std::to_string(pattern.size());
    throw OptionError(
        option, count + " characters given, 16 needed (a digit or ? for each of the key's)",
        "给出 " + count + " 个字符，需要 16 个（密钥的每个十六进制数字一个数字或 ?）");
  }
  return space;
}
