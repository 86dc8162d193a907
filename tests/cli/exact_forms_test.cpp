// The exact forms keep every byte: for every length from 0 to 8191, a ciphertext with zero bytes
// inside agrees with the any-length mode built on OpenSSL's DES, survives its hexadecimal form,
// and deciphers to the plaintext (a plaintext under 8 bytes to its block completed by zeros); and
// under every rotation table the shift rules reach, both modes against the test kit's DES.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli/digit_strings.h"
#include "lessons/exact_cipher.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"
#include "tests/support/shift_schedules.h"
#include "tests/support/tail_mode.h"

namespace morrowgate {

namespace {

std::string RandomBytes(SeededRandom& random, std::size_t length) {
  std::string bytes;
  for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(random.Byte());
  return bytes;
}

bool HasZeroByte(const std::string& bytes) { return bytes.find('\0') != std::string::npos; }

// A key whose encryption of the zero block holds a zero byte, so that even the empty plaintext
// gives a ciphertext with one.
BlockBytes KeyWithZeroInEmptyCipher(SeededRandom& random) {
  for (;;) {
    const BlockBytes key = random.NextBlock();
    if (HasZeroByte(std::string(BytesOf(OpenSslEncrypt(key, BlockBytes{}))))) return key;
  }
}

// A plaintext of this length whose ciphertext holds zero bytes: below 8 bytes drawn until its
// block's ciphertext has one, from 8 bytes on with a first block deciphered from a ciphertext
// block that has zero bytes at random places, and random bytes (zero bytes among them) after it.
std::string PlaintextWithZeroInCipher(SeededRandom& random, const BlockBytes& key,
                                      std::size_t length) {
  if (length < 8) {
    for (;;) {
      const std::string plain = RandomBytes(random, length);
      if (HasZeroByte(OpenSslEncryptMessage(key, plain))) return plain;
    }
  }
  BlockBytes cipherBlock = random.NextBlock();
  cipherBlock[random.Below(8)] = 0;
  cipherBlock[random.Below(8)] = 0;
  return std::string(BytesOf(OpenSslDecrypt(key, cipherBlock))) + RandomBytes(random, length - 8);
}

// Every length natively. The sanitizers make the engine some twenty times slower, so there the
// lengths are those up to 1100 (every block and tail size, and the panels' limits) and every 61st
// after them, which keeps that build's run to seconds; the native run still covers each length.
std::size_t NextLength(std::size_t length) {
#ifdef MORROWGATE_SANITIZED_BUILD
  if (length >= 1100 && length < kMessageLimit) return std::min(length + 61, kMessageLimit);
#endif
  return length + 1;
}

TEST(ExactFormsTest, EveryLengthRoundTripsWithZeroBytesInTheCiphertext) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  const BlockBytes key = KeyWithZeroInEmptyCipher(random);
  for (std::size_t length = 0; length <= kMessageLimit; length = NextLength(length)) {
    const std::string plain = PlaintextWithZeroInCipher(random, key, length);
    const std::string cipher = EncryptBytes(key, plain, CipherMode::Tail, kStandardShiftSchedule);
    ASSERT_EQ(Hex(cipher), Hex(OpenSslEncryptMessage(key, plain))) << length << " bytes";
    ASSERT_TRUE(HasZeroByte(cipher)) << length << " bytes";
    ASSERT_EQ(BytesFromHex("--hex", Hex(cipher)), cipher) << length << " bytes";
    const std::string expected = length < 8 ? plain + std::string(8 - length, '\0') : plain;
    ASSERT_EQ(Hex(DecryptBytes(key, cipher, CipherMode::Tail, kStandardShiftSchedule)),
              Hex(expected))
        << length << " bytes";
  }
}

TEST(ExactFormsTest, BlockModeTakesTheFirstEightBytes) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  const BlockBytes key = random.NextBlock();
  for (std::size_t length : {0, 3, 8, 9, 100}) {
    const std::string plain = RandomBytes(random, length);
    const BlockBytes block = BlockOf(plain);  // zero bytes completing a short one
    const std::string cipher = EncryptBytes(key, plain, CipherMode::Block, kStandardShiftSchedule);
    EXPECT_EQ(Hex(cipher), Hex(OpenSslEncrypt(key, block))) << length;
    EXPECT_EQ(Hex(DecryptBytes(key, cipher, CipherMode::Block, kStandardShiftSchedule)), Hex(block))
        << length;
  }
}

// The table given is the one the key schedule uses, in both modes and both directions.
TEST(ExactFormsTest, EveryRotationTableAgreesWithTheTestKitsDes) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  for (const NamedShiftSchedule& table : kNamedShiftSchedules) {
    SCOPED_TRACE(table.name);
    const BlockBytes key = random.NextBlock();
    const FipsDes des(key, table.schedule);
    for (std::size_t length : {0, 5, 8, 13, 24, 31}) {
      const std::string plain = RandomBytes(random, length);
      const std::string tail = EncryptBytes(key, plain, CipherMode::Tail, table.schedule);
      EXPECT_EQ(Hex(tail), Hex(TailModeEncrypt(des, plain))) << length;
      EXPECT_EQ(Hex(DecryptBytes(key, tail, CipherMode::Tail, table.schedule)),
                Hex(TailModeDecrypt(des, tail)))
          << length;
      const std::string block = EncryptBytes(key, plain, CipherMode::Block, table.schedule);
      EXPECT_EQ(Hex(block), Hex(des.Encrypt(BlockOf(plain)))) << length;
      EXPECT_EQ(Hex(DecryptBytes(key, block, CipherMode::Block, table.schedule)),
                Hex(BlockOf(plain)))
          << length;
    }
  }
}

}  // namespace

}  // namespace morrowgate
