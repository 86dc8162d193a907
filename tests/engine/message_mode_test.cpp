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
#include "reference_des.h"
#include "test_support.h"

namespace {

using Bytes = std::vector<unsigned char>;

Block BlockOf(const Bytes& bytes, std::size_t offset, std::size_t count) {
  Block block{};
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), count, block.begin());
  return block;
}

// A message of fewer than 8 bytes is one zero-padded block; otherwise whole blocks, then the tail.
Bytes ReferenceEncryptMessage(const Block& key, const Bytes& message) {
  if (message.size() < 8) {
    const Block cipher = ReferenceEncrypt(key, BlockOf(message, 0, message.size()));
    return Bytes(cipher.begin(), cipher.end());
  }
  Bytes cipher;
  Block last;
  const std::size_t whole = message.size() / 8;
  for (std::size_t i = 0; i < whole; ++i) {
    last = ReferenceEncrypt(key, BlockOf(message, 8 * i, 8));
    cipher.insert(cipher.end(), last.begin(), last.end());
  }
  const Block pad = ReferenceEncrypt(key, last);
  for (std::size_t i = 8 * whole; i < message.size(); ++i)
    cipher.push_back(message[i] ^ pad[i % 8]);
  return cipher;
}

// Fewer than 8 bytes are the start of one zero-padded block; otherwise whole blocks are deciphered
// and the tail is undone with the same encryption of the last whole block that made it.
Bytes ReferenceDecryptMessage(const Block& key, const Bytes& cipher) {
  if (cipher.size() < 8) {
    const Block plain = ReferenceDecrypt(key, BlockOf(cipher, 0, cipher.size()));
    return Bytes(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(cipher.size()));
  }
  Bytes plain;
  Block last;
  const std::size_t whole = cipher.size() / 8;
  for (std::size_t i = 0; i < whole; ++i) {
    last = BlockOf(cipher, 8 * i, 8);
    const Block block = ReferenceDecrypt(key, last);
    plain.insert(plain.end(), block.begin(), block.end());
  }
  const Block pad = ReferenceEncrypt(key, last);
  for (std::size_t i = 8 * whole; i < cipher.size(); ++i) plain.push_back(cipher[i] ^ pad[i % 8]);
  return plain;
}

std::vector<unsigned> MessageLengths() {
  std::vector<unsigned> lengths;
  for (unsigned length = 0; length <= 40; ++length) lengths.push_back(length);
  for (unsigned length : {1016u, 1017u, 1023u, 8191u}) lengths.push_back(length);
  return lengths;
}

// Random bytes with a zero byte now and then, since zero bytes are ordinary data here.
Bytes RandomBytes(SeededRandom& random, unsigned length) {
  Bytes bytes(length);
  for (auto& byte : bytes) byte = random.Below(8) == 0 ? 0 : random.Byte();
  return bytes;
}

// Exactly the bytes to be read, so that a sanitizer sees a read beyond them.
std::unique_ptr<char[]> ExactCopy(const Bytes& bytes) {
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
    const Block key = random.NextBlock();
    SCOPED_TRACE("length " + std::to_string(length) + ", slot " + std::to_string(slot) + ", key " +
                 Hex(key));
    engine->LoadKey(Chars(key), slot);
    // Leftovers of an earlier, longer call, so that the terminators are seen to be written.
    std::memset(engine->messageCipher, 0xEE, sizeof engine->messageCipher);
    std::memset(engine->messagePlain, 0xEE, sizeof engine->messagePlain);

    const Bytes message = RandomBytes(random, length);
    engine->EncryptMessage(ExactCopy(message).get(), length, slot);
    const Bytes expectedCipher = ReferenceEncryptMessage(key, message);
    const unsigned cipherLength = std::max(length, 8u);
    ASSERT_EQ(expectedCipher.size(), cipherLength);
    EXPECT_EQ(engine->MessageCipher(), engine->messageCipher);
    EXPECT_EQ(Hex(engine->messageCipher, cipherLength + 1),
              Hex(expectedCipher.data(), cipherLength) + "00");

    const Bytes cipher = RandomBytes(random, length);
    engine->DecryptMessage(ExactCopy(cipher).get(), length, slot);
    const Bytes expectedPlain = ReferenceDecryptMessage(key, cipher);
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
    engine->LoadKey(Chars(random.NextBlock()), slot);
    const Bytes message = RandomBytes(random, length);
    engine->EncryptMessage(ExactCopy(message).get(), length, slot);
    const unsigned cipherLength = std::max(length, 8u);
    const Bytes cipher(engine->messageCipher, engine->messageCipher + cipherLength);
    engine->DecryptMessage(ExactCopy(cipher).get(), cipherLength, slot);
    Bytes padded = message;  // below 8 bytes the zero padding comes back too
    padded.resize(cipherLength);
    EXPECT_EQ(Hex(engine->messagePlain, cipherLength + 1), Hex(padded.data(), cipherLength) + "00");
  }
}

}  // namespace
