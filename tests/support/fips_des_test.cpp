// The kit's DES and tail mode, checked against the published vectors, against OpenSSL and against
// the defining properties of the tail rule, before the suites trust them.
#include "tests/support/fips_des.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/bytes.h"
#include "tests/support/openssl_des.h"
#include "tests/support/published_vectors.h"
#include "tests/support/seeded_random.h"
#include "tests/support/tail_mode.h"

namespace morrowgate {

namespace {

TEST(FipsDesTest, GivesEveryPublishedVectorBothWays) {
  EXPECT_EQ(FipsDesProblem(kKnownAnswerPath), "");
}

TEST(FipsDesTest, AgreesWithOpenSslOnRandomKeysAndBlocks) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  for (int trial = 0; trial < 10000; ++trial) {
    const BlockBytes key = random.NextBlock();
    const BlockBytes block = random.NextBlock();
    const FipsDes des(key);
    ASSERT_EQ(Hex(des.Encrypt(block)), Hex(OpenSslEncrypt(key, block))) << "key " << Hex(key);
    ASSERT_EQ(Hex(des.Decrypt(block)), Hex(OpenSslDecrypt(key, block))) << "key " << Hex(key);
  }
}

// Every value of the published worked example, read from the file, and the names the kit gives its
// steps; the file's CIPHER is the kit's OUTPUT.
TEST(FipsDesTest, StepsAreThoseOfThePublishedWorkedExample) {
  std::ifstream file(DES_WORKED_EXAMPLE_FILE);
  ASSERT_TRUE(file) << "cannot open " << DES_WORKED_EXAMPLE_FILE;
  std::map<std::string, std::string> example;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, value;
    fields >> name >> value;
    example[name == "CIPHER" ? "OUTPUT" : name] = value;
  }
  const BlockBytes key = BlockOfHex(example["KEY"]);
  const BlockBytes plain = BlockOfHex(example["PLAIN"]);
  std::map<std::string, std::string> named;
  for (const auto& [name, value] :
       NamedSteps(TraceFipsDes(key, plain, kStandardShiftSchedule, false))) {
    named[name] = value;
  }
  EXPECT_EQ(named.size(), 4u * 17 + 16 + 1 + 4 * 16 + 1);  // C D L R, K, IP, E EK S F, OUTPUT
  int checked = 0;
  for (const auto& [name, value] : example) {
    if (name == "KEY" || name == "PLAIN") continue;
    ASSERT_EQ(named.count(name), 1u) << name;
    EXPECT_EQ(named[name], value) << name;
    ++checked;
  }
  EXPECT_EQ(checked, 72);
  for (int i = 1; i <= 16; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(named["L" + n], named["R" + std::to_string(i - 1)]) << "L" << n;
  }
}

// Deciphering the ciphertext walks the same halves backwards with the round keys reversed.
TEST(FipsDesTest, DecipheringStepsUseTheRoundKeysReversed) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  for (int trial = 0; trial < 100; ++trial) {
    const BlockBytes key = random.NextBlock();
    const BlockBytes plain = random.NextBlock();
    const FipsDesSteps forward = TraceFipsDes(key, plain, kReversedShiftSchedule, false);
    const FipsDes des(key, kReversedShiftSchedule);
    const FipsDesSteps backward =
        TraceFipsDes(key, des.Encrypt(plain), kReversedShiftSchedule, true);
    for (int round = 0; round < 16; ++round) {
      ASSERT_EQ(backward.roundKey[round], forward.roundKey[15 - round]);
      ASSERT_EQ(backward.right[round + 1], forward.left[15 - round]);
    }
    ASSERT_EQ(NamedSteps(backward).back().second, Hex(plain));  // OUTPUT comes last
  }
}

TEST(FipsDesTest, KeyParityBitsPlayNoPart) {
  const BlockBytes key = BlockOfHex("0123456789ABCDEF");
  const BlockBytes parity = BlockOfHex("0101010101010101");
  const BlockBytes plain = BlockOfHex("4E6F772069732074");
  BlockBytes flipped;
  for (std::size_t i = 0; i < key.size(); ++i) flipped[i] = static_cast<char>(key[i] ^ parity[i]);
  EXPECT_EQ(Hex(FipsDes(flipped).Encrypt(plain)), Hex(FipsDes(key).Encrypt(plain)));
}

TEST(FipsDesTest, ChangedShiftScheduleChangesTheCipherAndStillInverts) {
  const BlockBytes key = BlockOfHex("133457799BBCDFF1");
  const BlockBytes plain = BlockOfHex("0123456789ABCDEF");
  const FipsDes standard(key);
  const FipsDes changed(key, kReversedShiftSchedule);
  EXPECT_NE(Hex(changed.Encrypt(plain)), Hex(standard.Encrypt(plain)));
  EXPECT_EQ(Hex(changed.Decrypt(changed.Encrypt(plain))), Hex(plain));
  // A key whose permuted halves are all zero bits is left alone by any rotation.
  const BlockBytes zero{};
  EXPECT_EQ(Hex(FipsDes(zero, kReversedShiftSchedule).Encrypt(plain)),
            Hex(FipsDes(zero).Encrypt(plain)));
}

TEST(FipsDesTest, FewerRoundsInvertAndDifferFromOneCountToTheNext) {
  const BlockBytes key = BlockOfHex("133457799BBCDFF1");
  const BlockBytes block = BlockOfHex("0123456789ABCDEF");
  for (int rounds = 1; rounds < 16; ++rounds) {
    const FipsDes fewer(key, kStandardShiftSchedule, rounds);
    const FipsDes more(key, kStandardShiftSchedule, rounds + 1);
    EXPECT_EQ(Hex(fewer.Decrypt(fewer.Encrypt(block))), Hex(block)) << rounds;
    EXPECT_NE(Hex(fewer.Encrypt(block)), Hex(more.Encrypt(block))) << rounds;
  }
}

TEST(FipsDesTest, TailModeLengthsAndRoundTrip) {
  const FipsDes des(BlockOf("tail key"));
  std::string message;
  for (int i = 0; i < 40; ++i) message += static_cast<char>('A' + i % 26);
  for (std::size_t length = 0; length <= message.size(); ++length) {
    SCOPED_TRACE("length " + std::to_string(length));
    const std::string plain = message.substr(0, length);
    const std::string cipher = TailModeEncrypt(des, plain);
    EXPECT_EQ(cipher.size(), length < 8 ? std::size_t{8} : length);
    std::string back = TailModeDecrypt(des, cipher);
    if (length < 8) back = TextOf(back);
    EXPECT_EQ(back, plain);
  }
  // A 9-byte message: block one is plain ECB, byte 8 is the tail XOR the encryption of block one.
  const std::string nine = message.substr(0, 9);
  const std::string cipher = TailModeEncrypt(des, nine);
  const BlockBytes first = des.Encrypt(BlockOf(nine));
  EXPECT_EQ(Hex(cipher.substr(0, 8)), Hex(first));
  EXPECT_EQ(static_cast<unsigned char>(cipher[8]),
            static_cast<unsigned char>(nine[8] ^ des.Encrypt(first)[0]));
}

}  // namespace

}  // namespace morrowgate
