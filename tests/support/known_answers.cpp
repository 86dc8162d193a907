#include "tests/support/known_answers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::vector<Kat> ReadKnownAnswers(const char* path) {
  std::vector<Kat> vectors;
  std::ifstream file(path);
  EXPECT_TRUE(file) << "cannot open " << path;
  std::string text;
  for (unsigned line = 1; std::getline(file, text); ++line) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    std::string key, plain, cipher, extra;
    Kat kat{{}, {}, {}, line};
    const bool wellFormed = fields >> key >> plain >> cipher && !(fields >> extra) &&
                            ParseBlock(key, kat.key) && ParseBlock(plain, kat.plain) &&
                            ParseBlock(cipher, kat.cipher);
    EXPECT_TRUE(wellFormed) << path << ":" << line << ": " << text;
    if (wellFormed) vectors.push_back(kat);
  }
  return vectors;
}

}  // namespace

const std::vector<Kat>& KnownAnswers() {
  static const std::vector<Kat> vectors = ReadKnownAnswers(DES_KAT_FILE);
  return vectors;
}
