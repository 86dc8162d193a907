// The engine and OpenSSL's DES agree on random keys and blocks, in both directions and both slots.
#include <gtest/gtest.h>

#include <memory>

#include "engine/cipher_engine.h"
#include "tests/support/bytes.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"

namespace morrowgate {

namespace {

constexpr int kPairs = 100000;
constexpr int kReportedMismatches = 5;

TEST(OpensslAgreementTest, RandomKeysAndBlocksBothDirections) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  auto engine = std::make_unique<CipherEngine>();
  int mismatches = 0;
  for (int pair = 0; pair < kPairs; ++pair) {
    const int slot = pair % 2;
    const BlockBytes key = random.NextBlock();
    const BlockBytes block = random.NextBlock();
    engine->LoadKey(key.data(), slot);
    engine->EncryptBlock(block.data(), slot);
    engine->DecryptBlock(block.data(), slot);
    const BlockBytes enciphered = BlockAt(engine->cipherBytes);
    const BlockBytes deciphered = BlockAt(engine->plainBytes);
    if (enciphered != OpenSslEncrypt(key, block) || deciphered != OpenSslDecrypt(key, block)) {
      if (++mismatches <= kReportedMismatches) {
        ADD_FAILURE() << "pair " << pair << ", slot " << slot << ", key " << Hex(key) << ", block "
                      << Hex(block) << ": enciphered " << Hex(enciphered) << ", OpenSSL "
                      << Hex(OpenSslEncrypt(key, block)) << "; deciphered " << Hex(deciphered)
                      << ", OpenSSL " << Hex(OpenSslDecrypt(key, block));
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << kPairs << " pairs";
}

}  // namespace

}  // namespace morrowgate
