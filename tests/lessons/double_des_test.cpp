// Meeting in the middle on small key spaces with key pairs planted at random, the ciphertexts made
// by the test kit's DES written from FIPS 46-3: found with one pair and with two, and a match on
// the first pair that the second pair rules out is not reported.
#include "lessons/double_des.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/des_facts.h"
#include "search/key_search.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/seeded_random.h"
#include "tests/support/shift_schedules.h"

namespace morrowgate {

namespace {

std::uint64_t Random64(SeededRandom& random) { return BlockAsNumber(random.NextBlock()); }

std::uint64_t DoubleDes(std::uint64_t first, std::uint64_t second, std::uint64_t plain,
                        const ShiftSchedule& table) {
  const BlockBytes middle = FipsDes(NumberAsBlock(first), table).Encrypt(NumberAsBlock(plain));
  return BlockAsNumber(FipsDes(NumberAsBlock(second), table).Encrypt(middle));
}

CandidateKeys ListOf(const std::vector<std::uint64_t>& keys) {
  return {keys.size(), [keys](std::uint64_t i) { return keys[i]; }};
}

// count random keys with `planted` among them at a random place.
std::vector<std::uint64_t> KeysAround(std::uint64_t planted, unsigned count, SeededRandom& random) {
  std::vector<std::uint64_t> keys;
  for (unsigned i = 0; i < count; ++i) keys.push_back(Random64(random));
  keys[random.Below(count)] = planted;
  return keys;
}

using KeyPair = std::pair<std::uint64_t, std::uint64_t>;

TEST(DoubleDes, FindsPlantedPairsWithOneAndTwoKnownPairsUnderEveryTable) {
  SeededRandom random;
  for (const ShiftSchedule& table : {kStandardShiftSchedule, kReversedShiftSchedule,
                                     kSwappedShiftSchedule, kReversedAndSwappedShiftSchedule}) {
    const std::uint64_t k1 = Random64(random), k2 = Random64(random);
    const std::vector<std::uint64_t> firsts = KeysAround(k1, 300, random);
    const std::vector<std::uint64_t> seconds = KeysAround(k2, 200, random);
    const KnownPair pair{Random64(random), 0};
    const KnownPair one{pair.plain, DoubleDes(k1, k2, pair.plain, table)};
    const std::uint64_t plain2 = Random64(random);
    const KnownPair two{plain2, DoubleDes(k1, k2, plain2, table)};
    const KeyPair planted{KeyWithOddParity(k1), KeyWithOddParity(k2)};

    const MeetResult alone =
        MeetInTheMiddle(one, std::nullopt, ListOf(firsts), ListOf(seconds), table);
    EXPECT_NE(std::find(alone.found.begin(), alone.found.end(), planted), alone.found.end())
        << random.Replay();
    const MeetResult confirmed = MeetInTheMiddle(one, two, ListOf(firsts), ListOf(seconds), table);
    EXPECT_EQ(confirmed.found, std::vector<KeyPair>{planted}) << random.Replay();
    EXPECT_EQ(confirmed.forward, 300u);
    EXPECT_EQ(confirmed.backward, 200u);
    EXPECT_EQ(confirmed.tableEntries, 300u);
    EXPECT_EQ(confirmed.bruteForce, 60000u);
    EXPECT_EQ(confirmed.rejected, confirmed.matches - 1);
  }
}

// Two planted pairs: the first known pair made by one, the second by the other. The first meets
// in the middle and is reported alone, but the second pair rules it out.
TEST(DoubleDes, RejectsAMatchThatTheSecondPairRulesOut) {
  SeededRandom random;
  const std::uint64_t a1 = Random64(random), a2 = Random64(random);
  const std::uint64_t b1 = Random64(random), b2 = Random64(random);
  std::vector<std::uint64_t> firsts = KeysAround(a1, 100, random);
  std::vector<std::uint64_t> seconds = KeysAround(a2, 100, random);
  firsts.push_back(b1);
  seconds.push_back(b2);
  const std::uint64_t p1 = Random64(random), p2 = Random64(random);
  const KnownPair byA{p1, DoubleDes(a1, a2, p1, kStandardShiftSchedule)};
  const KnownPair byB{p2, DoubleDes(b1, b2, p2, kStandardShiftSchedule)};

  const MeetResult alone =
      MeetInTheMiddle(byA, std::nullopt, ListOf(firsts), ListOf(seconds), kStandardShiftSchedule);
  EXPECT_EQ(alone.found, (std::vector<KeyPair>{{KeyWithOddParity(a1), KeyWithOddParity(a2)}}))
      << random.Replay();
  const MeetResult ruledOut =
      MeetInTheMiddle(byA, byB, ListOf(firsts), ListOf(seconds), kStandardShiftSchedule);
  EXPECT_TRUE(ruledOut.found.empty()) << random.Replay();
  EXPECT_EQ(ruledOut.matches, 1u);
  EXPECT_EQ(ruledOut.rejected, 1u);
}

// A weak key enciphers twice to the plaintext: every weak key in both spaces meets itself, and each
// semi-weak key its partner, whatever the block (FIPS PUB 74).
TEST(DoubleDes, WeakKeysUndoThemselves) {
  const std::vector<std::uint64_t> keys = {0x0101010101010101, 0xFEFEFEFEFEFEFEFE,
                                           0x01FE01FE01FE01FE, 0xFE01FE01FE01FE01,
                                           0x133457799BBCDFF1};
  const KnownPair identity{0x0123456789ABCDEF, 0x0123456789ABCDEF};
  const KnownPair identity2{0x1122334455667788, 0x1122334455667788};
  const MeetResult result =
      MeetInTheMiddle(identity, identity2, ListOf(keys), ListOf(keys), kStandardShiftSchedule);
  EXPECT_EQ(result.found, (std::vector<KeyPair>{{0x0101010101010101, 0x0101010101010101},
                                                {0x01FE01FE01FE01FE, 0xFE01FE01FE01FE01},
                                                {0xFE01FE01FE01FE01, 0x01FE01FE01FE01FE},
                                                {0xFEFEFEFEFEFEFEFE, 0xFEFEFEFEFEFEFEFE}}));
}

// The lesson and the key search take the same known pair: the middle value of a double DES pair
// is a single DES pair under the first key, which the key search finds among the keys that
// differ from it in the last two hex digits.
TEST(DoubleDes, KeySearchFindsTheFirstKeyFromTheMiddleValue) {
  SeededRandom random;
  const std::uint64_t k1 = Random64(random) & ~std::uint64_t{0xFF}, k2 = Random64(random);
  const std::uint64_t plain = Random64(random);
  const KnownPair doubled{plain, DoubleDes(k1, k2, plain, kStandardShiftSchedule)};
  const std::uint64_t middle = BlockAsNumber(
      FipsDes(NumberAsBlock(k1), kStandardShiftSchedule).Encrypt(NumberAsBlock(plain)));
  const MeetResult met = MeetInTheMiddle(doubled, std::nullopt, ListOf(KeysAround(k1, 50, random)),
                                         ListOf({k2}), kStandardShiftSchedule);
  ASSERT_FALSE(met.found.empty()) << random.Replay();

  SearchRequest request;
  char pattern[17];
  std::snprintf(pattern, sizeof pattern, "%014llX??", static_cast<unsigned long long>(k1 >> 8));
  ASSERT_EQ(ParseKeyPattern(pattern, request.space).kind, PatternError::Kind::kNone);
  request.pair = KnownPair{doubled.plain, middle};
  request.range = {0, request.space.size};
  const SearchOutcome outcome = RunSearch(request);
  std::vector<std::uint64_t> keys;
  for (const FoundKey& found : outcome.found) keys.push_back(found.key);
  EXPECT_NE(std::find(keys.begin(), keys.end(), met.found.front().first), keys.end())
      << random.Replay();
}

}  // namespace

}  // namespace morrowgate
