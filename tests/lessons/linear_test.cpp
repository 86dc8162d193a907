// Linear cryptanalysis of DES reduced to 3 to 8 rounds, on known texts the attack did not make:
// random plaintexts enciphered by the test kit's DES written from FIPS 46-3, reduced to the
// rounds, under a random key and under every rotation table; the key found must be the key in all
// 56 bits. Matsui's published approximations come out of the search of the S-boxes' tables.
#include "lessons/attacks/linear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/des_facts.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/seeded_random.h"
#include "tests/support/shift_schedules.h"

namespace morrowgate {

namespace {

KnownTexts RandomTexts(unsigned rounds, const BlockBytes& key, const ShiftSchedule& table,
                       std::size_t count, SeededRandom& random) {
  const FipsDes des(key, table, static_cast<int>(rounds));
  KnownTexts texts;
  for (std::size_t i = 0; i < count; ++i) {
    const BlockBytes plain = random.NextBlock();
    texts.push_back({BlockAsNumber(plain), BlockAsNumber(des.Encrypt(plain))});
  }
  return texts;
}

// Keys and texts of a fixed draw.
TEST(Linear, FindsTheWholeKeyOnThreeToFiveRoundsUnderEveryTable) {
  SeededRandom random(kFixedDraw);
  for (const unsigned rounds : {3u, 4u, 5u}) {
    for (const NamedShiftSchedule& table : kNamedShiftSchedules) {
      const BlockBytes key = random.NextBlock();
      const KnownTexts texts =
          RandomTexts(rounds, key, table.schedule, LinearTextsNeeded(rounds), random);
      const LinearResult result = LinearAttack(rounds, texts, table.schedule);
      const std::string where =
          std::to_string(rounds) + " rounds, " + table.name + ", key " + Hex(key);
      ASSERT_TRUE(result.key.has_value()) << where;
      EXPECT_EQ(*result.key, KeyWithOddParity(BlockAsNumber(key))) << where;
    }
  }
}

// Algorithm 2's ranking is the same wherever it runs (the page's WebAssembly and the native
// program sort with different libraries): the farthest counters first, ties in increasing order of
// the guesses; each first-box guess's deviation is its farthest counter. Few texts make many ties.
TEST(Linear, RanksTiedGuessesInOrderAndKeepsEachFirstGuesssFarthest) {
  SeededRandom random;
  for (const unsigned rounds : {3u, 4u, 6u}) {
    const KnownTexts texts =
        RandomTexts(rounds, random.NextBlock(), kStandardShiftSchedule, 256, random);
    const LinearResult result = LinearDirections(rounds, texts, kStandardShiftSchedule);
    const std::string where = std::to_string(rounds) + " rounds; " + random.Replay();
    ASSERT_FALSE(result.directions.empty()) << where;
    for (const LinearDirection& d : result.directions) {
      for (std::size_t i = 1; i < d.best.size(); ++i) {
        const GuessCounter& a = d.best[i - 1];
        const GuessCounter& b = d.best[i];
        EXPECT_TRUE(a.deviation > b.deviation ||
                    (a.deviation == b.deviation &&
                     (a.first < b.first || (a.first == b.first && a.last < b.last))))
            << where << ", places " << i - 1 << " and " << i;
      }
      double farthest = 0;
      for (const double deviation : d.firstDeviations) farthest = std::max(farthest, deviation);
      EXPECT_EQ(d.best.front().deviation, farthest) << where;
      for (const GuessCounter& g : d.best)
        EXPECT_GE(d.firstDeviations[g.first], g.deviation) << where;
    }
  }
}

// Eight rounds from 2^21 known plaintexts, as Matsui's; minutes in an unoptimised build (the
// sanitizer build), where it does not run. The attack finds the key nearly every time (its
// benchmark: 20 of 20 keys, Algorithm 2's ranking alone right for 100 of 100): of a fixed draw,
// from one set of texts or, failing that, from a second, and never a key that is not the key.
TEST(Linear, FindsTheWholeKeyOnEightRoundsFromTwoToTheTwentyOneTexts) {
#ifndef NDEBUG
  GTEST_SKIP() << "8 rounds: an unoptimised build";
#endif
  SeededRandom random(kFixedDraw);
  const BlockBytes key = random.NextBlock();
  for (unsigned attempt = 0; attempt < 2; ++attempt) {
    const KnownTexts texts =
        RandomTexts(8, key, kSwappedShiftSchedule, LinearTextsNeeded(8), random);
    ASSERT_EQ(texts.size(), std::size_t{1} << 21);
    const LinearResult result = LinearAttack(8, texts, kSwappedShiftSchedule);
    if (!result.key) continue;
    EXPECT_EQ(*result.key, KeyWithOddParity(BlockAsNumber(key))) << Hex(key);
    return;
  }
  ADD_FAILURE() << "no key from two sets of texts, key " << Hex(key);
}

TEST(Linear, TextsWithNoKeyBehindThemGiveNone) {
  SeededRandom random;
  KnownTexts texts;
  for (std::size_t i = 0; i < LinearTextsNeeded(4); ++i)
    texts.push_back({BlockAsNumber(random.NextBlock()), BlockAsNumber(random.NextBlock())});
  const LinearResult result = LinearAttack(4, texts, kStandardShiftSchedule);
  EXPECT_FALSE(result.key.has_value()) << random.Replay();
  for (const LinearGuess& guess : result.guesses) EXPECT_FALSE(guess.found);
}

// Matsui (1993): the S5 approximation of one round, bias -20/64, and the best of 6 rounds with a
// bias of 1.95 x 2^-9.
TEST(LinearApproximations, AreThePublishedOnes) {
  EXPECT_DOUBLE_EQ(BestApproximation(1).bias, -20.0 / 64);
  EXPECT_EQ(BestApproximation(1).rounds[0].box, 4u);
  EXPECT_NEAR(std::fabs(BestApproximation(6).bias), 1.95 * std::pow(2.0, -9),
              0.01 * std::pow(2.0, -9));
}

}  // namespace

}  // namespace morrowgate
