// Differential cryptanalysis of DES reduced to 4, 6 and 8 rounds, on keys and texts the attack did
// not make: the attack's chosen plaintexts enciphered by the test kit's DES written from FIPS 46-3,
// reduced to the rounds, under a random key and under every rotation table; the key found must be
// the key in all 56 bits. Texts with no key behind them give none, and say what was tried.
#include "lessons/attacks/differential.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/des_facts.h"
#include "lessons/attacks/characteristics.h"
#include "lessons/attacks/lesson_texts.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/seeded_random.h"
#include "tests/support/shift_schedules.h"

namespace morrowgate {

namespace {

// Eight rounds count 2^19 pairs, minutes of work in an unoptimised build (the sanitizer build);
// there only four and six rounds run.
#ifdef NDEBUG
#define SKIP_EIGHT_ROUNDS_UNOPTIMISED(rounds)
#else
#define SKIP_EIGHT_ROUNDS_UNOPTIMISED(rounds) \
  if ((rounds) == 8) GTEST_SKIP() << "8 rounds: an unoptimised build"
#endif

KnownTexts Enciphered(unsigned rounds, const BlockBytes& key, const ShiftSchedule& table,
                      std::uint64_t seed) {
  const FipsDes des(key, table, static_cast<int>(rounds));
  KnownTexts texts;
  for (const std::uint64_t plain : DifferentialPlan(rounds, seed))
    texts.push_back({plain, BlockAsNumber(des.Encrypt(NumberAsBlock(plain)))});
  return texts;
}

class Differential : public ::testing::TestWithParam<unsigned> {
 protected:
  SeededRandom random_;
};

INSTANTIATE_TEST_SUITE_P(Rounds, Differential, ::testing::Values(4u, 6u, 8u),
                         [](const auto& info) { return std::to_string(info.param) + "Rounds"; });

// Keys and plans of a fixed draw. Four and six rounds find the key every time. Eight rounds find
// it about 19 times in 20 (the attack's benchmark: 47 of 50 keys): there, two of the four keys at
// least, and every key that is found is the key.
TEST_P(Differential, FindsTheWholeKeyUnderEveryTable) {
  const unsigned rounds = GetParam();
  SKIP_EIGHT_ROUNDS_UNOPTIMISED(rounds);
  SeededRandom fixed(kFixedDraw + rounds);
  const std::size_t least = rounds == 8 ? 2 : 4;
  std::size_t found = 0;
  for (const NamedShiftSchedule& table : kNamedShiftSchedules) {
    const BlockBytes key = fixed.NextBlock();
    const std::uint64_t seed = fixed.NextBlock()[0];
    const KnownTexts texts = Enciphered(rounds, key, table.schedule, seed);
    EXPECT_EQ(texts.size(), DifferentialTextsNeeded(rounds));
    const DifferentialResult result = DifferentialAttack(rounds, texts, table.schedule);
    const std::string where =
        std::string(table.name) + ", key " + Hex(key) + ", seed " + std::to_string(seed);
    if (!result.key) {
      EXPECT_EQ(rounds, 8u) << "no key: " << where;
      continue;
    }
    ++found;
    EXPECT_EQ(*result.key, KeyWithOddParity(BlockAsNumber(key))) << where;
    for (const CharacteristicRun& run : result.runs) {
      EXPECT_GT(run.rightPairs, 0u) << where;
      EXPECT_LE(run.rightPairs, run.kept) << where;
      EXPECT_LE(run.kept, run.pairs) << where;
    }
  }
  EXPECT_GE(found, least);
}

// The lesson's texts are the plan enciphered by R-round DES, and the counters alone (which the page
// shows as the texts grow) are the attack's own.
TEST_P(Differential, LessonTextsAndCountersAloneAreTheAttacks) {
  const unsigned rounds = GetParam();
  SKIP_EIGHT_ROUNDS_UNOPTIMISED(rounds);
  for (const NamedShiftSchedule& table : kNamedShiftSchedules) {
    const BlockBytes key = random_.NextBlock();
    const std::uint64_t seed = random_.NextBlock()[0];
    const KnownTexts texts = ChosenLessonTexts(BlockAsNumber(key), rounds, seed, table.schedule);
    const KnownTexts expected = Enciphered(rounds, key, table.schedule, seed);
    const std::string where =
        std::string(table.name) + ", key " + Hex(key) + "; " + random_.Replay();
    ASSERT_EQ(texts.size(), expected.size()) << where;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      ASSERT_EQ(texts[i].plain, expected[i].plain) << where << ", text " << i;
      ASSERT_EQ(texts[i].cipher, expected[i].cipher) << where << ", text " << i;
    }
    const unsigned structures = DifferentialStructures(rounds);
    EXPECT_EQ(FirstStructures(rounds, texts, structures).size(), texts.size()) << where;
    const KnownTexts half = FirstStructures(rounds, texts, structures / 2);
    ASSERT_EQ(half.size(), texts.size() / 2) << where;
    // Each characteristic's part of the plan is cut at its middle: the second part starts
    // where the full plan's second part does.
    const std::size_t parts = CharacteristicsFor(rounds).size();
    for (std::size_t k = 0; k < parts; ++k)
      EXPECT_EQ(half[k * half.size() / parts].plain, texts[k * texts.size() / parts].plain)
          << where << ", part " << k;
    const DifferentialResult attack = DifferentialAttack(rounds, texts, table.schedule);
    const DifferentialResult counted = DifferentialCounters(rounds, texts);
    EXPECT_FALSE(counted.key.has_value()) << where;
    EXPECT_TRUE(counted.guesses.empty()) << where;
    ASSERT_EQ(counted.runs.size(), attack.runs.size()) << where;
    for (std::size_t r = 0; r < attack.runs.size(); ++r) {
      EXPECT_EQ(counted.runs[r].pairs, attack.runs[r].pairs) << where;
      EXPECT_EQ(counted.runs[r].kept, attack.runs[r].kept) << where;
      EXPECT_EQ(counted.runs[r].counters, attack.runs[r].counters) << where;
      ASSERT_EQ(counted.runs[r].best.size(), attack.runs[r].best.size()) << where;
      for (std::size_t c = 0; c < attack.runs[r].best.size(); ++c)
        EXPECT_EQ(counted.runs[r].best[c].bits, attack.runs[r].best[c].bits) << where;
    }
  }
}

TEST_P(Differential, TextsWithNoKeyBehindThemGiveNone) {
  const unsigned rounds = GetParam();
  SKIP_EIGHT_ROUNDS_UNOPTIMISED(rounds);
  KnownTexts texts;
  for (const std::uint64_t plain : DifferentialPlan(rounds, 1))
    texts.push_back({plain, BlockAsNumber(random_.NextBlock())});
  const DifferentialResult result = DifferentialAttack(rounds, texts, kStandardShiftSchedule);
  EXPECT_FALSE(result.key.has_value()) << random_.Replay();
  for (const DifferentialGuess& guess : result.guesses) EXPECT_FALSE(guess.found);
}

// The rounds of a characteristic chain: each round's input XOR is the right half the rounds before
// leave, and its probability is the product of the rounds'.
TEST_P(Differential, CharacteristicsChain) {
  for (const Characteristic& c : CharacteristicsFor(GetParam())) {
    ASSERT_EQ(c.rounds.size(), GetParam() - 3);
    std::uint32_t left = c.left0, right = c.right0;
    double product = 1;
    for (const RoundDifference& round : c.rounds) {
      EXPECT_EQ(round.in, right);
      EXPECT_GT(round.probability, 0);
      product *= round.probability;
      const std::uint32_t next = left ^ round.out;
      left = right;
      right = next;
    }
    EXPECT_DOUBLE_EQ(product, c.probability);
    EXPECT_EQ(left, c.leftEnd);
    EXPECT_EQ(right, c.rightEnd);
  }
}

// Biham and Shamir's characteristics, found again from the tables: for 6 rounds (40080000
// 04000000) with probability 1/16, for 8 rounds (405C0000 04000000) with 1/10486.
TEST(DifferentialCharacteristics, AreThePublishedOnes) {
  bool sixFound = false;
  for (const Characteristic& c : CharacteristicsFor(6))
    if (c.left0 == 0x40080000 && c.right0 == 0x04000000) {
      sixFound = true;
      EXPECT_DOUBLE_EQ(c.probability, 1.0 / 16);
    }
  EXPECT_TRUE(sixFound);
  const std::vector<Characteristic> eight = CharacteristicsFor(8);
  ASSERT_EQ(eight.size(), 1u);
  EXPECT_EQ(eight[0].left0, 0x405C0000u);
  EXPECT_EQ(eight[0].right0, 0x04000000u);
  EXPECT_NEAR(1 / eight[0].probability, 10486, 1);
}

}  // namespace

}  // namespace morrowgate
