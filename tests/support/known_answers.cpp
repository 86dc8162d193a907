#include "tests/support/known_answers.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>

#include "blocks/hex_digits.h"
#include "tests/support/fips_des.h"

namespace morrowgate {

namespace {

// Digits that stand for a block, read into it; false for anything else.
bool ReadBlockInto(const std::string& digits, BlockBytes& block) {
  const std::optional<std::uint64_t> number = NumberOfHex(digits);
  if (number) block = NumberAsBlock(*number);
  return number.has_value();
}

}  // namespace

KnownAnswerFile ReadKnownAnswers(const std::string& path) {
  KnownAnswerFile file;
  std::ifstream stream(path);
  if (!stream) file.problems.push_back("cannot open " + path);
  std::string text;
  for (unsigned line = 1; std::getline(stream, text); ++line) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    std::string key, plain, cipher, extra;
    Kat kat{{}, {}, {}, line};
    const bool wellFormed = fields >> key >> plain >> cipher && !(fields >> extra) &&
                            ReadBlockInto(key, kat.key) && ReadBlockInto(plain, kat.plain) &&
                            ReadBlockInto(cipher, kat.cipher);
    if (wellFormed) {
      file.vectors.push_back(kat);
    } else {
      file.problems.push_back(path + ":" + std::to_string(line) + ": " + text);
    }
  }
  return file;
}

std::string FipsDesProblem(const std::string& path) {
  const KnownAnswerFile file = ReadKnownAnswers(path);
  if (!file.problems.empty()) return file.problems.front();
  if (file.vectors.size() != kPublishedVectorCount) {
    return path + ": " + std::to_string(file.vectors.size()) + " vectors, expected " +
           std::to_string(kPublishedVectorCount);
  }
  for (const Kat& kat : file.vectors) {
    const FipsDes des(kat.key);
    if (des.Encrypt(kat.plain) != kat.cipher || des.Decrypt(kat.cipher) != kat.plain) {
      return "FipsDes fails the vector of " + path + ":" + std::to_string(kat.line);
    }
  }
  return "";
}

}  // namespace morrowgate
