// The rules that rearrange the key schedule's left rotations: the four arrangements they reach, how
// they combine, and what they do to round keys loaded before and after them.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "engine/cipher_engine.h"
#include "engine/des_tables.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"
#include "tests/support/shift_schedule_guard.h"
#include "tests/support/tail_mode.h"

namespace morrowgate {

namespace {

struct Arrangement {
  bool reversed;  // reversal applied an odd number of times
  bool swapped;   // halves exchanged an odd number of times
  ShiftSchedule schedule;
  std::array<unsigned char, 16> totalRotation;  // of both key halves when round key i is taken
};

const Arrangement kArrangements[] = {
    {false,
     false,
     kStandardShiftSchedule,
     {1, 2, 4, 6, 8, 10, 12, 14, 15, 17, 19, 21, 23, 25, 27, 28}},
    {true,
     false,
     kReversedShiftSchedule,
     {1, 3, 5, 7, 9, 11, 13, 14, 16, 18, 20, 22, 24, 26, 27, 28}},
    {false,
     true,
     kSwappedShiftSchedule,
     {1, 3, 5, 7, 9, 11, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28}},
    {true,
     true,
     kReversedAndSwappedShiftSchedule,
     {2, 4, 6, 8, 10, 12, 13, 14, 15, 17, 19, 21, 23, 25, 27, 28}},
};

std::string Describe(const Arrangement& arrangement) {
  return std::string("reversed ") + (arrangement.reversed ? "yes" : "no") + ", swapped " +
         (arrangement.swapped ? "yes" : "no");
}

// Applies rules as a word: 'R' reverses, 'S' exchanges the halves.
void ApplyRules(const std::string& rules) {
  for (char rule : rules) {
    if (rule == 'R') CipherEngine::ReverseShiftSchedule();
    if (rule == 'S') CipherEngine::SwapShiftScheduleHalves();
  }
}

std::string RulesFor(const Arrangement& arrangement) {
  return std::string(arrangement.reversed ? "R" : "") + (arrangement.swapped ? "S" : "");
}

// Every test starts from the standard schedule and gives it back, whatever order tests run in.
class ShiftRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(CurrentShiftSchedule(), kStandardShiftSchedule); }

 private:
  ShiftScheduleGuard guard_;
};

TEST_F(ShiftRulesTest, RulesReachTheFourArrangements) {
  for (const Arrangement& arrangement : kArrangements) {
    SCOPED_TRACE(Describe(arrangement));
    const std::string rules = RulesFor(arrangement);
    for (const std::string& order : {rules, std::string(rules.rbegin(), rules.rend())}) {
      const ShiftScheduleGuard guard;
      ApplyRules(order);
      EXPECT_EQ(CurrentShiftSchedule(), arrangement.schedule) << "after rules " << order;
    }
  }
}

TEST_F(ShiftRulesTest, RulesUndoThemselvesFromEveryArrangement) {
  for (const Arrangement& start : kArrangements) {
    for (const char* rules : {"RR", "SS", "RSRS", "SRSR"}) {
      SCOPED_TRACE(Describe(start) + ", then " + rules);
      const ShiftScheduleGuard guard;
      ApplyRules(RulesFor(start));
      ApplyRules(rules);
      EXPECT_EQ(CurrentShiftSchedule(), start.schedule);
    }
  }
}

// Round key i is PC-2 of both halves of the permuted key rotated left by the total in the table.
TEST_F(ShiftRulesTest, RoundKeysFollowTheTotalRotationOfEveryArrangement) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  auto engine = std::make_unique<CipherEngine>();
  for (const Arrangement& arrangement : kArrangements) {
    SCOPED_TRACE(Describe(arrangement));
    const ShiftScheduleGuard guard;
    ApplyRules(RulesFor(arrangement));
    for (int trial = 0; trial < 8; ++trial) {
      char permutedKey[56];
      for (char& bit : permutedKey) bit = static_cast<char>(random.Below(2));
      const int slot = trial % 2;
      engine->MakeRoundKeys(permutedKey, slot);
      for (unsigned round = 0; round < 16; ++round) {
        const unsigned rotation = arrangement.totalRotation[round];
        char rotated[56];
        for (unsigned j = 0; j < 28; ++j) {
          rotated[j] = permutedKey[(j + rotation) % 28];
          rotated[28 + j] = permutedKey[28 + (j + rotation) % 28];
        }
        char expected[48];
        for (unsigned i = 0; i < 48; ++i) expected[i] = rotated[kPermutedChoice2[i] - 1];
        EXPECT_EQ(BitText(engine->roundKeys[slot][round], 48), BitText(expected, 48))
            << "round key " << round << " of permuted key " << BitText(permutedKey, 56);
      }
    }
  }
}

TEST_F(ShiftRulesTest, KeysLoadedBeforeARuleStayAndANewLoadTakesTheRule) {
  const BlockBytes key = BlockOfHex("133457799BBCDFF1");
  const BlockBytes plain = BlockOfHex("0123456789ABCDEF");
  const std::string standardCipher = Hex(OpenSslEncrypt(key, plain));
  for (const Arrangement& arrangement : kArrangements) {
    if (!arrangement.reversed && !arrangement.swapped) continue;
    SCOPED_TRACE(Describe(arrangement));
    const ShiftScheduleGuard guard;
    auto engine = std::make_unique<CipherEngine>();
    engine->LoadKey(key.data(), 0);
    engine->LoadKey(key.data(), 1);
    ApplyRules(RulesFor(arrangement));
    for (int slot : {0, 1}) {
      engine->EncryptBlock(plain.data(), slot);
      EXPECT_EQ(Hex(BlockAt(engine->cipherBytes)), standardCipher) << "slot " << slot;
    }

    engine->LoadKey(key.data(), 0);
    engine->EncryptBlock(plain.data(), 0);
    const BlockBytes changedCipher = BlockAt(engine->cipherBytes);
    EXPECT_NE(Hex(changedCipher), standardCipher);
    EXPECT_EQ(Hex(changedCipher), Hex(FipsDes(key, arrangement.schedule).Encrypt(plain)));
    engine->DecryptBlock(changedCipher.data(), 0);
    EXPECT_EQ(Hex(BlockAt(engine->plainBytes)), Hex(plain));
    engine->EncryptBlock(plain.data(), 1);
    EXPECT_EQ(Hex(BlockAt(engine->cipherBytes)), standardCipher) << "slot 1 was not loaded again";
  }
}

TEST_F(ShiftRulesTest, RoundKeysSevenAndFifteenAreTheSameUnderEveryArrangement) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  auto standard = std::make_unique<CipherEngine>();
  auto changed = std::make_unique<CipherEngine>();
  for (int trial = 0; trial < 16; ++trial) {
    const BlockBytes key = random.NextBlock();
    standard->LoadKey(key.data(), 0);
    for (const Arrangement& arrangement : kArrangements) {
      SCOPED_TRACE(Describe(arrangement) + ", key " + Hex(key));
      const ShiftScheduleGuard guard;
      ApplyRules(RulesFor(arrangement));
      changed->LoadKey(key.data(), 1);
      for (int round : {7, 15}) {
        EXPECT_EQ(BitText(changed->roundKeys[1][round], 48),
                  BitText(standard->roundKeys[0][round], 48))
            << "round key " << round;
      }
    }
  }
}

// Keys whose halves C and D are each constant: rotation leaves them as they are. The first two keep
// 56 equal bits; the others are the remaining weak keys of DES.
TEST_F(ShiftRulesTest, KeysWithConstantHalvesIgnoreEveryRule) {
  const char* const keys[] = {"0101010101010101", "FEFEFEFEFEFEFEFE", "0000000000000000",
                              "FFFFFFFFFFFFFFFF", "1F1F1F1F0E0E0E0E", "E0E0E0E0F1F1F1F1"};
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  auto standard = std::make_unique<CipherEngine>();
  auto changed = std::make_unique<CipherEngine>();
  for (const char* keyText : keys) {
    const BlockBytes key = BlockOfHex(keyText);
    standard->LoadKey(key.data(), 0);
    for (const Arrangement& arrangement : kArrangements) {
      SCOPED_TRACE(Describe(arrangement) + ", key " + keyText);
      const ShiftScheduleGuard guard;
      ApplyRules(RulesFor(arrangement));
      changed->LoadKey(key.data(), 0);
      EXPECT_EQ(
          std::memcmp(changed->roundKeys[0], standard->roundKeys[0], sizeof standard->roundKeys[0]),
          0);
      const BlockBytes block = random.NextBlock();
      changed->EncryptBlock(block.data(), 0);
      EXPECT_EQ(Hex(BlockAt(changed->cipherBytes)), Hex(OpenSslEncrypt(key, block)));
    }
  }
}

// Blocks and messages under each arrangement, in both directions and both slots: against the
// reference DES given the same table of rotations, and deciphered back.
TEST_F(ShiftRulesTest, EveryArrangementAgreesWithTheReferenceAndRoundTrips) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  auto engine = std::make_unique<CipherEngine>();
  for (const Arrangement& arrangement : kArrangements) {
    SCOPED_TRACE(Describe(arrangement));
    const ShiftScheduleGuard guard;
    ApplyRules(RulesFor(arrangement));
    for (int trial = 0; trial < 64; ++trial) {
      const int slot = trial % 2;
      const BlockBytes key = random.NextBlock();
      const BlockBytes block = random.NextBlock();
      SCOPED_TRACE("key " + Hex(key) + ", block " + Hex(block) + ", slot " + std::to_string(slot));
      const FipsDes reference(key, arrangement.schedule);
      engine->LoadKey(key.data(), slot);
      engine->EncryptBlock(block.data(), slot);
      EXPECT_EQ(Hex(BlockAt(engine->cipherBytes)), Hex(reference.Encrypt(block)));
      engine->DecryptBlock(engine->cipherBytes, slot);
      EXPECT_EQ(Hex(BlockAt(engine->plainBytes)), Hex(block));
      engine->DecryptBlock(block.data(), slot);
      EXPECT_EQ(Hex(BlockAt(engine->plainBytes)), Hex(reference.Decrypt(block)));

      const std::string message = random.Text(trial);
      engine->EncryptMessage(message.data(), static_cast<unsigned>(message.size()), slot);
      const std::string cipher = TailModeEncrypt(reference, message);
      EXPECT_EQ(Hex(engine->messageCipher, cipher.size()), Hex(cipher));
      engine->DecryptMessage(cipher.data(), static_cast<unsigned>(cipher.size()), slot);
      EXPECT_EQ(Hex(engine->messagePlain, cipher.size()), Hex(TailModeDecrypt(reference, cipher)));
    }
  }
}

}  // namespace

}  // namespace morrowgate
