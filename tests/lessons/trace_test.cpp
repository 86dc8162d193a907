// The trace against the published worked example (tests/data/des_worked_example.txt), and on
// random keys and blocks under the four rotation tables against the engine's EncryptBlock,
// OpenSSL's DES and the test kit's DES written from FIPS 46-3.
#include "lessons/trace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/cipher_engine.h"
#include "engine/des_tables.h"
#include "engine/permutation.h"
#include "lessons/bit_arrays.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"
#include "tests/support/shift_schedule_guard.h"

namespace morrowgate {

namespace {

// NAME VALUE lines of the worked example; '#' lines are comments.
std::map<std::string, std::string> WorkedExample() {
  std::ifstream file(DES_WORKED_EXAMPLE_FILE);
  EXPECT_TRUE(file) << "cannot open " << DES_WORKED_EXAMPLE_FILE;
  std::map<std::string, std::string> values;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, value;
    fields >> name >> value;
    values[name] = value;
  }
  return values;
}

template <typename Bits>
std::string HexOf(const Bits& bits) {
  return BitsHex(bits.data(), static_cast<unsigned>(bits.size()));
}

TEST(TraceTest, EveryValueOfThePublishedWorkedExample) {
  std::map<std::string, std::string> example = WorkedExample();
  ASSERT_EQ(example.size(), 74u) << "fields in des_worked_example.txt";
  const BlockTrace trace = TraceBlock(BlockOfHex(example["KEY"]), BlockOfHex(example["PLAIN"]),
                                      false, kStandardShiftSchedule);
  EXPECT_EQ(BitsHex(trace.pc1.data(), 28), example["C0"]);
  EXPECT_EQ(BitsHex(trace.pc1.data() + 28, 28), example["D0"]);
  for (unsigned i = 1; i <= 16; ++i) {
    const std::string n = std::to_string(i);
    SCOPED_TRACE("round " + n);
    const KeyScheduleStep& step = trace.schedule[i - 1];
    EXPECT_EQ(HexOf(step.c), example["C" + n]);
    EXPECT_EQ(HexOf(step.d), example["D" + n]);
    EXPECT_EQ(HexOf(step.k), example["K" + n]);
    EXPECT_EQ(trace.rounds[i - 1].key, i - 1);
    EXPECT_EQ(HexOf(trace.rounds[i - 1].r), example["R" + n]);
    // L_i is R_{i-1}; L1 is R0, the second half of IP.
    EXPECT_EQ(HexOf(trace.rounds[i - 1].l),
              i == 1 ? example["IP"].substr(8) : example["R" + std::to_string(i - 1)]);
  }
  EXPECT_EQ(HexOf(trace.ip), example["IP"]);
  EXPECT_EQ(HexOf(trace.rounds[0].e), example["E1"]);
  EXPECT_EQ(HexOf(trace.rounds[0].ek), example["EK1"]);
  EXPECT_EQ(HexOf(trace.rounds[0].s), example["S1"]);
  EXPECT_EQ(HexOf(trace.rounds[0].f), example["F1"]);
  EXPECT_EQ(HexOf(trace.preoutput), example["R16"] + example["R15"]);
  EXPECT_EQ(Hex(trace.output.data(), 8), example["CIPHER"]);
}

// Each S-box row and column, read back from the traced input bits and looked up in FIPS 46-3's
// tables, gives the traced output nibble.
TEST(TraceTest, SBoxLookupsAgreeWithTheTables) {
  SeededRandom random;
  const BlockTrace trace =
      TraceBlock(random.NextBlock(), random.NextBlock(), false, kStandardShiftSchedule);
  for (const RoundTrace& round : trace.rounds) {
    for (unsigned box = 0; box < 8; ++box) {
      const SBoxLookup lookup = LookupOf(round, box);
      EXPECT_EQ(lookup.output, kSBoxes[box * 64 + lookup.row * 16 + lookup.column]) << box;
    }
  }
}

// The bits of IP applied to a block: the preoutput R16 L16 that an encipherment ended with, since
// IP undoes the final permutation.
std::string InitialPermutationOf(const BlockBytes& block) {
  char bits[64], permuted[64];
  CipherEngine::SpreadBits(reinterpret_cast<const char*>(block.data()), bits, 64);
  CipherEngine::InitialPermute(bits, permuted);
  return BitString(permuted, 64);
}

// The trace under a table given, and theEngine under the same table as its shiftSchedule.
TEST(TraceTest, RandomBlocksUnderEveryTableAgreeWithEngineAndReferences) {
  ShiftScheduleGuard guard;
  SeededRandom random;
  for (const NamedShiftSchedule& table : kNamedShiftSchedules) {
    SCOPED_TRACE(std::string(table.name) + " table, " + random.Replay());
    SetShiftSchedule(table.schedule);
    for (int sample = 0; sample < 300; ++sample) {
      const BlockBytes key = random.NextBlock();
      const BlockBytes block = random.NextBlock();
      const BlockTrace trace = TraceBlock(key, block, false, table.schedule);
      ASSERT_EQ(trace.rotations, table.schedule);
      theEngine.LoadKey(key.data(), 0);
      theEngine.EncryptBlock(block.data(), 0);
      ASSERT_EQ(Hex(trace.output.data(), 8), Hex(theEngine.cipherBytes, 8)) << Hex(key);
      const BlockBytes reference = FipsDes(key, table.schedule).Encrypt(block);
      ASSERT_EQ(Hex(trace.output.data(), 8), Hex(reference.data(), 8)) << Hex(key);
      // L16 and R16, from the reference's ciphertext.
      ASSERT_EQ(BitString(trace.rounds[15].r.data(), 32) + BitString(trace.rounds[15].l.data(), 32),
                InitialPermutationOf(reference))
          << Hex(key);
      if (table.schedule == kStandardShiftSchedule) {
        ASSERT_EQ(Hex(trace.output.data(), 8), Hex(OpenSslEncrypt(key, block))) << Hex(key);
      }
      // PC-2 of the traced halves is the engine's round key.
      for (const KeyScheduleStep& step : trace.schedule) {
        char joined[56], roundKey[48];
        std::copy(step.c.begin(), step.c.end(), joined);
        std::copy(step.d.begin(), step.d.end(), joined + 28);
        Permute(kPermutedChoice2, joined, roundKey);
        ASSERT_EQ(BitString(roundKey, 48), BitString(step.k.data(), 48));
      }
    }
  }
}

// Deciphering the ciphertext runs the rounds backwards: it starts where the encipherment ended,
// passes through the same halves in reverse order and ends where it began.
TEST(TraceTest, DecryptTraceEndsWhereTheEncryptTraceBegan) {
  SeededRandom random;
  for (const NamedShiftSchedule& table : kNamedShiftSchedules) {
    SCOPED_TRACE(std::string(table.name) + " table, " + random.Replay());
    for (int sample = 0; sample < 50; ++sample) {
      const BlockBytes key = random.NextBlock();
      const BlockBytes block = random.NextBlock();
      const BlockTrace forward = TraceBlock(key, block, false, table.schedule);
      const BlockTrace backward = TraceBlock(key, forward.output, true, table.schedule);
      ASSERT_EQ(Hex(backward.output.data(), 8), Hex(block.data(), 8));
      EXPECT_EQ(HexOf(backward.ip), HexOf(forward.preoutput));
      EXPECT_EQ(HexOf(backward.preoutput), HexOf(forward.ip));
      for (unsigned i = 0; i < 16; ++i) {
        EXPECT_EQ(backward.rounds[i].key, 15 - i);
        if (i < 15) {
          // After i + 1 rounds back, the halves are those after 15 - i rounds forward, exchanged.
          EXPECT_EQ(HexOf(backward.rounds[i].l), HexOf(forward.rounds[14 - i].r)) << i;
          EXPECT_EQ(HexOf(backward.rounds[i].r), HexOf(forward.rounds[14 - i].l)) << i;
        }
      }
    }
  }
}

}  // namespace

}  // namespace morrowgate
