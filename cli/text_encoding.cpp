#include "cli/text_encoding.h"

#include <cstdio>

#include "cli/language.h"
#include "cli/usage_error.h"

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The number of bytes a UTF-8 sequence announces in its lead byte, 0 for no lead byte.
std::size_t AnnouncedLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// True if a whole, well-formed UTF-8 character starts at offset.
bool IsWholeCharacter(const std::string& text, std::size_t offset) {
  const std::size_t length = AnnouncedLength(static_cast<unsigned char>(text[offset]));
  if (length == 0 || offset + length > text.size()) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[offset + i]))) return false;
  }
  return true;
}

// How a message names the code page that a character is missing from.
std::string PageName(CodePage page) {
  return page == CodePage::Gbk ? "GBK" : Say("ANSI code page", "ANSI 代码页");
}

// The character at offset as a message shows it: itself, or \xFF for a control byte or a byte
// that starts no UTF-8 character.
std::string ShownCharacter(const std::string& text, std::size_t offset) {
  const unsigned char byte = static_cast<unsigned char>(text[offset]);
  if (byte >= 0x20 && byte != 0x7F && IsWholeCharacter(text, offset)) {
    return text.substr(offset, AnnouncedLength(byte));
  }
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  return escaped;
}

}  // namespace

const Choices<CodePage>& CodePages() {
  static const Choices<CodePage> pages = {{"utf-8", CodePage::Utf8}, {"gbk", CodePage::Gbk}};
  return pages;
}

std::size_t Utf8CharacterLength(const std::string& text, std::size_t offset) {
  return IsWholeCharacter(text, offset) ? AnnouncedLength(static_cast<unsigned char>(text[offset]))
                                        : 1;
}

std::string QuotedCharacter(const std::string& text, std::size_t offset) {
  return "'" + ShownCharacter(text, offset) + "'";
}

std::string QuotedText(const std::string& text) {
  std::string shown;
  for (std::size_t offset = 0; offset < text.size(); offset += Utf8CharacterLength(text, offset)) {
    shown += ShownCharacter(text, offset);
  }
  return "'" + shown + "'";
}

std::string TextInCodePage(const std::string& option, const std::string& utf8, CodePage page) {
  std::string converted;
  if (ConvertFromUtf8(utf8, page, converted)) return converted;
  // Find the character at fault, one character at a time.
  std::size_t position = 1;
  for (std::size_t offset = 0; offset < utf8.size(); ++position) {
    const std::string where = std::to_string(position);
    if (!IsWholeCharacter(utf8, offset)) {
      throw OptionError(
          option, QuotedCharacter(utf8, offset) + " at position " + where + " is not UTF-8",
          "第 " + where + " 个字符 " + QuotedCharacter(utf8, offset) + " 不是 UTF-8 编码");
    }
    const std::size_t length = Utf8CharacterLength(utf8, offset);
    std::string piece;
    if (!ConvertFromUtf8(utf8.substr(offset, length), page, piece)) {
      throw OptionError(option,
                        QuotedCharacter(utf8, offset) + " at position " + where + " has no " +
                            PageName(page) + " form",
                        "第 " + where + " 个字符 " + QuotedCharacter(utf8, offset) + " 没有 " +
                            PageName(page) + " 编码");
    }
    offset += length;
  }
  throw OptionError(option, "the text has no form in this code page", "该文本无法转换到此代码页");
}

std::size_t DisplayWidth(const std::string& text) {
  std::size_t width = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t length = Utf8CharacterLength(text, offset);
    // Three-byte characters from U+2E80 on (lead byte 0xE2 0xBA and above) are the CJK ranges.
    const bool wide = length == 3 && (static_cast<unsigned char>(text[offset]) > 0xE2 ||
                                      (static_cast<unsigned char>(text[offset]) == 0xE2 &&
                                       static_cast<unsigned char>(text[offset + 1]) >= 0xBA));
    width += wide ? 2 : 1;
    offset += length;
  }
  return width;
}

std::string PadTo(const std::string& text, std::size_t width) {
  const std::size_t used = DisplayWidth(text);
  return text + std::string(used < width ? width - used : 1, ' ');
}
