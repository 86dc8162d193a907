// Key facts against FIPS PUB 74's weak and semi-weak keys (tests/data/fips74_weak_keys.txt) and
// the worked example's key schedule; the published keys themselves checked with OpenSSL's DES, and
// what the two rules do to them with the test kit's DES written from FIPS 46-3.
#include "lessons/key_facts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"
#include "tests/support/shift_schedules.h"

namespace morrowgate {

namespace {

struct PublishedKeys {
  std::vector<std::string> weak;
  std::map<std::string, std::string> partners;  // both directions of every semi-weak pair
};

PublishedKeys Fips74Keys() {
  std::ifstream file(FIPS74_WEAK_KEYS_FILE);
  EXPECT_TRUE(file) << "cannot open " << FIPS74_WEAK_KEYS_FILE;
  PublishedKeys keys;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind, key, partner;
    fields >> kind >> key >> partner;
    if (kind == "WEAK") {
      keys.weak.push_back(key);
    } else {
      EXPECT_EQ(kind, "SEMIWEAK") << line;
      keys.partners[key] = partner;
      keys.partners[partner] = key;
    }
  }
  EXPECT_EQ(keys.weak.size(), 4u);
  EXPECT_EQ(keys.partners.size(), 12u);
  return keys;
}

// The published values themselves: under a weak key enciphering twice gives the block back, and
// under a semi-weak key and then its partner too.
TEST(KeyFactsTest, PublishedKeysUndoThemselvesUnderOpenSsl) {
  const PublishedKeys published = Fips74Keys();
  SeededRandom random;
  const BlockBytes block = random.NextBlock();
  for (const std::string& key : published.weak) {
    EXPECT_EQ(OpenSslEncrypt(BlockOfHex(key), OpenSslEncrypt(BlockOfHex(key), block)), block)
        << key;
  }
  for (const auto& [key, partner] : published.partners) {
    EXPECT_EQ(OpenSslEncrypt(BlockOfHex(partner), OpenSslEncrypt(BlockOfHex(key), block)), block)
        << key;
  }
}

TEST(KeyFactsTest, ListUnderTheStandardTableHoldsExactlyThePublishedKeys) {
  const PublishedKeys published = Fips74Keys();
  std::vector<std::string> weak;
  std::map<std::string, std::string> partners;
  const std::vector<KeyFacts> list = KeysWithFewRoundKeys(kStandardShiftSchedule);
  for (const KeyFacts& facts : list) {
    EXPECT_LE(facts.distinctRoundKeys, 4u);
    EXPECT_EQ(facts.key, facts.oddParityKey);
    if (facts.weak) weak.push_back(Hex(facts.key));
    if (facts.semiWeakPartner) partners[Hex(facts.key)] = Hex(*facts.semiWeakPartner);
    EXPECT_EQ(facts.weak, facts.distinctRoundKeys == 1);
  }
  std::sort(weak.begin(), weak.end());
  std::vector<std::string> publishedWeak = published.weak;
  std::sort(publishedWeak.begin(), publishedWeak.end());
  EXPECT_EQ(weak, publishedWeak);
  EXPECT_EQ(partners, published.partners);
  // Every key whose halves repeat with a period of 4 or less has at most 4 round keys.
  EXPECT_EQ(list.size(), 256u);
}

TEST(KeyFactsTest, OneKeyOfTheWorkedExample) {
  // Key 133457799BBCDFF1 has odd parity in every byte, C0 D0 F0CCAAF 556678F and 16 round keys.
  const KeyFacts facts = FactsOf(BlockOfHex("133457799BBCDFF1"), kStandardShiftSchedule);
  for (const bool ok : facts.parityOk) EXPECT_TRUE(ok);
  EXPECT_EQ(BitsHex(facts.effective.data(), 56), "F0CCAAF556678F");
  EXPECT_EQ(Hex(facts.oddParityKey), "133457799BBCDFF1");
  EXPECT_EQ(BitsHex(facts.roundKeys[0].data(), 48), "1B02EFFC7072");
  EXPECT_EQ(BitsHex(facts.roundKeys[15].data(), 48), "CB3D8B0E17F5");
  EXPECT_EQ(facts.distinctRoundKeys, 16u);
  EXPECT_FALSE(facts.weak);
  EXPECT_FALSE(facts.semiWeakPartner);
}

TEST(KeyFactsTest, ParityByteByByteAndTheOddParityForm) {
  // 00 has no one bit, 01 one, 03 two, 07 three, FE seven, FF eight.
  const KeyFacts facts = FactsOf(BlockOfHex("000103070EFEFF80"), kStandardShiftSchedule);
  const std::array<bool, 8> expected = {false, true, false, true, true, true, false, true};
  EXPECT_EQ(facts.parityOk, expected);
  // The same 56 bits with each least significant bit set for odd parity.
  EXPECT_EQ(Hex(facts.oddParityKey), "010102070EFEFE80");
  EXPECT_EQ(Hex(FactsOf(BlockOfHex("0000000000000000"), kStandardShiftSchedule).oddParityKey),
            "0101010101010101");
}

// Under the reversed table (and reversed and swapped) the published pairs no longer undo each
// other, and the program finds no partner for them; under the swapped table they still do.
TEST(KeyFactsTest, PublishedPairsUnderTheChangedTables) {
  const PublishedKeys published = Fips74Keys();
  SeededRandom random;
  const BlockBytes block = random.NextBlock();
  struct Case {
    ShiftSchedule table;
    bool pairsHold;
  };
  for (const Case& c : {Case{kReversedShiftSchedule, false}, Case{kSwappedShiftSchedule, true},
                        Case{kReversedAndSwappedShiftSchedule, false}}) {
    for (const auto& [key, partner] : published.partners) {
      const BlockBytes once = FipsDes(BlockOfHex(key), c.table).Encrypt(block);
      const bool undone = FipsDes(BlockOfHex(partner), c.table).Encrypt(once) == block;
      EXPECT_EQ(undone, c.pairsHold) << key;
      const KeyFacts facts = FactsOf(BlockOfHex(key), c.table);
      EXPECT_EQ(facts.distinctRoundKeys, 2u) << key;
      EXPECT_EQ(facts.semiWeakPartner.has_value(), c.pairsHold) << key;
      if (facts.semiWeakPartner) {
        EXPECT_EQ(Hex(*facts.semiWeakPartner), partner);
      }
    }
    for (const std::string& key : published.weak) {
      const BlockBytes once = FipsDes(BlockOfHex(key), c.table).Encrypt(block);
      EXPECT_EQ(FipsDes(BlockOfHex(key), c.table).Encrypt(once), block) << key;
      EXPECT_TRUE(FactsOf(BlockOfHex(key), c.table).weak) << key;
    }
  }
}

}  // namespace

}  // namespace morrowgate
