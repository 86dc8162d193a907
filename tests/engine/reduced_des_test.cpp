// DES reduced to its first rounds through the teaching engine's stages, against the test kit's DES
// written from FIPS 46-3 reduced the same way, on random keys and blocks for every round count
// under every rotation table; sixteen rounds are DES itself, as OpenSSL computes it.
#include "engine/reduced_des.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"
#include "tests/support/shift_schedules.h"

namespace morrowgate {

namespace {

TEST(ReducedDes, AgreesWithTheKitOnEveryRoundCountUnderEveryTable) {
  SeededRandom random;
  for (const NamedShiftSchedule& table : kNamedShiftSchedules) {
    for (unsigned rounds = kFewestRounds; rounds <= kMostRounds; ++rounds) {
      for (unsigned sample = 0; sample < 8; ++sample) {
        const BlockBytes key = random.NextBlock();
        const BlockBytes block = random.NextBlock();
        const FipsDes kit(key, table.schedule, static_cast<int>(rounds));
        const ReducedDes des(BlockAsNumber(key), rounds, table.schedule);
        EXPECT_EQ(des.Encipher(BlockAsNumber(block)), BlockAsNumber(kit.Encrypt(block)))
            << table.name << ", " << rounds << " rounds, key " << Hex(key) << ", block "
            << Hex(block) << "; " << random.Replay();
      }
    }
  }
}

TEST(ReducedDes, SixteenRoundsAreDes) {
  SeededRandom random;
  for (unsigned sample = 0; sample < 32; ++sample) {
    const BlockBytes key = random.NextBlock();
    const BlockBytes block = random.NextBlock();
    EXPECT_EQ(EncipherRounds(BlockAsNumber(key), BlockAsNumber(block), kMostRounds,
                             kStandardShiftSchedule),
              BlockAsNumber(OpenSslEncrypt(key, block)))
        << "key " << Hex(key) << ", block " << Hex(block) << "; " << random.Replay();
  }
}

}  // namespace

}  // namespace morrowgate
