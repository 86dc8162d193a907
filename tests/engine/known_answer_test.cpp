// The published DES known answers of tests/data/des_kat.txt (NBS SP 500-20 as republished in
// NIST SP 800-17 and SP 800-20, and the ECB example of FIPS PUB 81), in both directions.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/cipher_engine.h"
#include "test_support.h"

namespace {

struct Kat {
  Block key;
  Block plain;
  Block cipher;
  unsigned line;  // in the data file, for failure messages
};

// Every "KEY PLAINTEXT CIPHERTEXT" line of the file; '#' lines and blank lines are comments.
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

const std::vector<Kat>& KnownAnswers() {
  static const std::vector<Kat> vectors = ReadKnownAnswers(DES_KAT_FILE);
  return vectors;
}

TEST(KnownAnswerTest, DataFileHoldsEveryPublishedVector) { EXPECT_EQ(KnownAnswers().size(), 238u); }

TEST(KnownAnswerTest, EveryVectorBothWaysInBothSlots) {
  auto engine = std::make_unique<CipherEngine>();
  for (const Kat& kat : KnownAnswers()) {
    for (int slot : {0, 1}) {
      SCOPED_TRACE("des_kat.txt line " + std::to_string(kat.line) + ", slot " +
                   std::to_string(slot));
      engine->LoadKey(Chars(kat.key), slot);
      engine->EncryptBlock(Chars(kat.plain), slot);
      EXPECT_EQ(Hex(BlockAt(engine->cipherBytes)), Hex(kat.cipher));
      EXPECT_STREQ(engine->CipherHex(), Hex(kat.cipher).c_str());
      engine->DecryptBlock(Chars(kat.cipher), slot);
      EXPECT_EQ(Hex(BlockAt(engine->plainBytes)), Hex(kat.plain));
    }
  }
}

}  // namespace
