// The complementation property on random keys and blocks under all four rotation tables, each
// ciphertext also checked against the test kit's DES written from FIPS 46-3 under the same table.
#include "lessons/complement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/seeded_random.h"
#include "tests/support/shift_schedules.h"

namespace morrowgate {

namespace {

TEST(Complement, HoldsOnRandomKeysAndBlocksUnderEveryTable) {
  SeededRandom random;
  for (const ShiftSchedule& table : {kStandardShiftSchedule, kReversedShiftSchedule,
                                     kSwappedShiftSchedule, kReversedAndSwappedShiftSchedule}) {
    for (int sample = 0; sample < 50; ++sample) {
      const BlockBytes key = random.NextBlock();
      const BlockBytes block = random.NextBlock();
      const ComplementRun run = RunComplement(key, block, table);
      const FipsDes des(key, table);
      const BlockBytes complementedKey = Complemented(key);
      const FipsDes complemented(complementedKey, table);
      EXPECT_EQ(Hex(run.first.output), Hex(des.Encrypt(block))) << random.Replay();
      EXPECT_EQ(Hex(run.second.output), Hex(complemented.Encrypt(Complemented(block))))
          << random.Replay();
      EXPECT_TRUE(run.holds) << Hex(key) << ' ' << Hex(block) << ' ' << random.Replay();
      EXPECT_EQ(Hex(run.difference), "FFFFFFFFFFFFFFFF") << random.Replay();
      EXPECT_TRUE(std::all_of(run.roundComplemented.begin(), run.roundComplemented.end(),
                              [](bool complemented) { return complemented; }));
    }
  }
}

TEST(Complement, ComplementedFlipsEveryBit) {
  const BlockBytes key = BlockOf(std::string("\x13\x34\x57\x79\x9B\xBC\xDF\xF1", 8));
  EXPECT_EQ(Hex(Complemented(key)), "ECCBA8866443200E");
  EXPECT_EQ(Complemented(Complemented(key)), key);
}

// The worked example of tests/data/des_worked_example.txt, complemented.
TEST(Complement, WorkedExample) {
  const ComplementRun run = RunComplement(
      BlockOf(std::string("\x13\x34\x57\x79\x9B\xBC\xDF\xF1", 8)),
      BlockOf(std::string("\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8)), kStandardShiftSchedule);
  EXPECT_EQ(Hex(run.first.output), "85E813540F0AB405");
  EXPECT_EQ(Hex(run.second.output), "7A17ECABF0F54BFA");
  EXPECT_TRUE(run.holds);
}

}  // namespace

}  // namespace morrowgate
