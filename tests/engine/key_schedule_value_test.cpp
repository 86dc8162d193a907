// The key schedule and the block transform as values: the rules as functions of a table, the round
// keys of a key under a table given, and the transform and the any-length mode over round keys
// given, against the engine loaded under the same table as its shiftSchedule and against the test
// kit's DES (and OpenSSL's under the standard table). None of them reads or changes shiftSchedule.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/block_transform.h"
#include "engine/cipher_engine.h"
#include "engine/message_mode.h"
#include "engine/rotation_table.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"
#include "tests/support/shift_schedule_guard.h"
#include "tests/support/tail_mode.h"

namespace morrowgate {

namespace {

struct RulesCase {
  bool reverse;
  bool swapHalves;
  ShiftSchedule table;
};

const RulesCase kRulesCases[] = {
    {false, false, kStandardShiftSchedule},
    {true, false, kReversedShiftSchedule},
    {false, true, kSwappedShiftSchedule},
    {true, true, kReversedAndSwappedShiftSchedule},
};

TEST(RotationTableTest, TheRulesAsFunctionsReachTheFourTables) {
  EXPECT_EQ(kStandardRotations, kStandardShiftSchedule);
  for (const RulesCase& c : kRulesCases) {
    SCOPED_TRACE(std::string("reverse ") + (c.reverse ? "yes" : "no") + ", swap " +
                 (c.swapHalves ? "yes" : "no"));
    EXPECT_EQ(RotationsUnderRules(c.reverse, c.swapHalves), c.table);
    // Each rule undoes itself, and the two commute.
    EXPECT_EQ(Reversed(Reversed(c.table)), c.table);
    EXPECT_EQ(HalvesSwapped(HalvesSwapped(c.table)), c.table);
    EXPECT_EQ(Reversed(HalvesSwapped(c.table)), HalvesSwapped(Reversed(c.table)));
  }
  EXPECT_EQ(Reversed(kStandardRotations), kReversedShiftSchedule);
  EXPECT_EQ(HalvesSwapped(kStandardRotations), kSwappedShiftSchedule);
}

// The engine under shiftSchedule set to a table loads the round keys that RoundKeysOf gives under
// that table, and the values leave shiftSchedule as it was.
TEST(KeyScheduleValueTest, RoundKeysOfAgreeWithTheEngineLoadedUnderTheSameTable) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  const ShiftScheduleGuard guard;
  auto engine = std::make_unique<CipherEngine>();
  for (const NamedShiftSchedule& loaded : kNamedShiftSchedules) {
    SetShiftSchedule(loaded.schedule);
    for (const NamedShiftSchedule& given : kNamedShiftSchedules) {
      SCOPED_TRACE(std::string(loaded.name) + " table in force, " + given.name + " table given");
      const BlockBytes key = random.NextBlock();
      const RoundKeys keys = RoundKeysOf(key.data(), given.schedule);
      EXPECT_EQ(CurrentShiftSchedule(), loaded.schedule);
      if (given.schedule != loaded.schedule) continue;
      engine->LoadKey(key.data(), 1);
      for (unsigned round = 0; round < kRounds; ++round) {
        EXPECT_EQ(std::memcmp(keys[round].data(), engine->roundKeys[1][round], kRoundKeyBits), 0)
            << "round key " << round + 1 << " of " << Hex(key);
      }
    }
  }
}

TEST(KeyScheduleValueTest, BlocksAndMessagesUnderEveryTableAgreeWithTheReferences) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  for (const NamedShiftSchedule& table : kNamedShiftSchedules) {
    SCOPED_TRACE(table.name);
    for (int sample = 0; sample < 50; ++sample) {
      const BlockBytes key = random.NextBlock();
      const BlockBytes block = random.NextBlock();
      const FipsDes des(key, table.schedule);
      const RoundKeys keys = RoundKeysOf(key.data(), table.schedule);
      char cipher[8];
      EncipherBlock(keys, block.data(), cipher);
      ASSERT_EQ(Hex(BlockAt(cipher)), Hex(des.Encrypt(block))) << Hex(key);
      if (table.schedule == kStandardShiftSchedule) {
        ASSERT_EQ(Hex(BlockAt(cipher)), Hex(OpenSslEncrypt(key, block))) << Hex(key);
      }
      // In place, as the tail rule uses it.
      DecipherBlock(keys, cipher, cipher);
      ASSERT_EQ(Hex(BlockAt(cipher)), Hex(block)) << Hex(key);

      const std::string message = std::string(BytesOf(random.NextBlock())) +
                                  std::string(BytesOf(block)).substr(0, sample % 8);
      char out[17];
      EncipherMessage(keys, message.data(), static_cast<unsigned>(message.size()), out);
      const std::string expected = TailModeEncrypt(des, message);
      ASSERT_EQ(Hex(std::string(out, expected.size())), Hex(expected)) << message.size();
      ASSERT_EQ(out[expected.size()], '\0');
      char back[17];
      DecipherMessage(keys, out, static_cast<unsigned>(expected.size()), back);
      ASSERT_EQ(Hex(std::string(back, message.size())), Hex(message));
    }
  }
}

}  // namespace

}  // namespace morrowgate
