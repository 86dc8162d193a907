// The published DES known answers of tests/data/des_kat.txt (NBS SP 500-20 as republished in
// NIST SP 800-17 and SP 800-20, and the ECB example of FIPS PUB 81), in both directions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/cipher_engine.h"
#include "tests/support/bytes.h"
#include "tests/support/published_vectors.h"

namespace morrowgate {

namespace {

TEST(KnownAnswerTest, DataFileHoldsEveryPublishedVector) {
  EXPECT_EQ(KnownAnswers().size(), kPublishedVectorCount);
}

TEST(KnownAnswerTest, EveryVectorBothWaysInBothSlots) {
  auto engine = std::make_unique<CipherEngine>();
  for (const Kat& kat : KnownAnswers()) {
    for (int slot : {0, 1}) {
      SCOPED_TRACE("des_kat.txt line " + std::to_string(kat.line) + ", slot " +
                   std::to_string(slot));
      engine->LoadKey(kat.key.data(), slot);
      engine->EncryptBlock(kat.plain.data(), slot);
      EXPECT_EQ(Hex(BlockAt(engine->cipherBytes)), Hex(kat.cipher));
      EXPECT_STREQ(engine->CipherHex(), Hex(kat.cipher).c_str());
      engine->DecryptBlock(kat.cipher.data(), slot);
      EXPECT_EQ(Hex(BlockAt(engine->plainBytes)), Hex(kat.plain));
    }
  }
}

}  // namespace

}  // namespace morrowgate
