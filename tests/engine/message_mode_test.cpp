// The any-length mode against a reference made of OpenSSL's ECB and residual block termination:
// whole blocks one by one, a partial last block XORed with the encryption of the last whole
// ciphertext block, and a message shorter than a block padded with zero bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/cipher_engine.h"
#include "tests/support/bytes.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"

namespace morrowgate {

namespace {

std::vector<unsigned> MessageLengths() {
  std::vector<unsigned> lengths;
  for (unsigned length = 0; length <= 40; ++length) lengths.push_back(length);
  for (unsigned length : {1016u, 1017u, 1023u, 8191u}) lengths.push_back(length);
  return lengths;
}

// Random bytes with a zero byte now and then, since zero bytes are ordinary data here.
std::string RandomBytes(SeededRandom& random, unsigned length) {
  std::string bytes(length, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.Below(8) == 0 ? 0 : random.Byte());
  return bytes;
}

// Exactly the bytes to be read, so that a sanitizer sees a read beyond them.
std::unique_ptr<char[]> ExactCopy(const std::string& bytes) {
  std::unique_ptr<char[]> copy(new char[bytes.size()]);
  std::copy(bytes.begin(), bytes.end(), copy.get());
  return copy;
}

TEST(MessageModeTest, AgreesWithTheReferenceAtEveryLength) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  auto engine = std::make_unique<CipherEngine>();
  for (unsigned length : MessageLengths()) {
    const int slot = static_cast<int>(length % 2);
    const BlockBytes key = random.NextBlock();
    SCOPED_TRACE("length " + std::to_string(length) + ", slot " + std::to_string(slot) + ", key " +
                 Hex(key));
    engine->LoadKey(key.data(), slot);
    // Leftovers of an earlier, longer call, so that the terminators are seen to be written.
    std::memset(engine->messageCipher, 0xEE, sizeof engine->messageCipher);
    std::memset(engine->messagePlain, 0xEE, sizeof engine->messagePlain);

    const std::string message = RandomBytes(random, length);
    engine->EncryptMessage(ExactCopy(message).get(), length, slot);
    const std::string expectedCipher = OpenSslEncryptMessage(key, message);
    const unsigned cipherLength = std::max(length, 8u);
    ASSERT_EQ(expectedCipher.size(), cipherLength);
    EXPECT_EQ(engine->MessageCipher(), engine->messageCipher);
    EXPECT_EQ(Hex(engine->messageCipher, cipherLength + 1),
              Hex(expectedCipher.data(), cipherLength) + "00");

    const std::string cipher = RandomBytes(random, length);
    engine->DecryptMessage(ExactCopy(cipher).get(), length, slot);
    const std::string expectedPlain = OpenSslDecryptMessage(key, cipher);
    EXPECT_EQ(engine->MessagePlain(), engine->messagePlain);
    EXPECT_EQ(Hex(engine->messagePlain, length + 1), Hex(expectedPlain.data(), length) + "00");
  }
}

TEST(MessageModeTest, DecryptMessageGivesTheMessageBack) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  auto engine = std::make_unique<CipherEngine>();
  for (unsigned length : MessageLengths()) {
    const int slot = static_cast<int>(length % 2);
    SCOPED_TRACE("length " + std::to_string(length));
    engine->LoadKey(random.NextBlock().data(), slot);
    const std::string message = RandomBytes(random, length);
    engine->EncryptMessage(ExactCopy(message).get(), length, slot);
    const unsigned cipherLength = std::max(length, 8u);
    const std::string cipher(engine->messageCipher, cipherLength);
    engine->DecryptMessage(ExactCopy(cipher).get(), cipherLength, slot);
    std::string padded = message;  // below 8 bytes the zero padding comes back too
    padded.resize(cipherLength);
    EXPECT_EQ(Hex(engine->messagePlain, cipherLength + 1), Hex(padded.data(), cipherLength) + "00");
  }
}

}  // namespace

}  // namespace morrowgate
