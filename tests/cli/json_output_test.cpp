// The JSON documents of trace, keyinfo and avalanche: their exact shape, and values from the
// worked example (tests/data/des_worked_example.txt), FIPS 74 and OpenSSL's DES.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "cli_process.h"
#include "tests/support/bytes.h"
#include "tests/support/openssl_des.h"

namespace morrowgate {

namespace {

using nlohmann::json;

json JsonOf(const std::vector<std::string>& arguments) {
  const CliRun run = RunCli(arguments);
  EXPECT_EQ(run.exitCode, 0) << CliCommandLine(arguments) << run.err;
  EXPECT_EQ(run.err, "");
  return json::parse(run.out);
}

std::set<std::string> KeysOf(const json& object) {
  std::set<std::string> keys;
  for (const auto& item : object.items()) keys.insert(item.key());
  return keys;
}

// Hexadecimal digits as bits, four a digit.
std::string BitsOfHex(const std::string& digits) {
  std::string bits;
  for (const char digit : digits) {
    const int value = std::stoi(std::string(1, digit), nullptr, 16);
    for (int bit = 3; bit >= 0; --bit) bits += (value >> bit & 1) ? '1' : '0';
  }
  return bits;
}

bool IsBits(const json& value, std::size_t count) {
  return value.is_string() && value.get<std::string>().size() == count &&
         value.get<std::string>().find_first_not_of("01") == std::string::npos;
}

const std::vector<unsigned> kStandardTable = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

TEST(JsonOutputTest, TraceOfTheWorkedExample) {
  const json trace =
      JsonOf({"trace", "--key-hex", "133457799BBCDFF1", "--hex", "0123456789ABCDEF", "--json"});
  EXPECT_EQ(KeysOf(trace), (std::set<std::string>{"key", "input", "decrypt", "schedule", "pc1",
                                                  "ip", "rounds", "preoutput", "output"}));
  EXPECT_EQ(trace["key"], "133457799BBCDFF1");
  EXPECT_EQ(trace["input"], "0123456789ABCDEF");
  EXPECT_EQ(trace["decrypt"], false);
  EXPECT_EQ(trace["schedule"].get<std::vector<unsigned>>(), kStandardTable);
  EXPECT_EQ(trace["pc1"], BitsOfHex("F0CCAAF") + BitsOfHex("556678F"));
  EXPECT_EQ(trace["ip"], BitsOfHex("CC00CCFFF0AAF0AA"));
  ASSERT_EQ(trace["rounds"].size(), 16u);
  const std::map<std::string, std::size_t> widths = {{"C", 28}, {"D", 28},  {"K", 48},
                                                     {"E", 48}, {"EK", 48}, {"S", 32},
                                                     {"F", 32}, {"L", 32},  {"R", 32}};
  for (const json& round : trace["rounds"]) {
    ASSERT_EQ(KeysOf(round).size(), widths.size() + 1);
    for (const auto& [name, width] : widths) EXPECT_TRUE(IsBits(round[name], width)) << name;
    ASSERT_EQ(round["sboxes"].size(), 8u);
  }
  const json& first = trace["rounds"][0];
  EXPECT_EQ(first["C"], BitsOfHex("E19955F"));
  EXPECT_EQ(first["D"], BitsOfHex("AACCF1E"));
  EXPECT_EQ(first["K"], BitsOfHex("1B02EFFC7072"));
  EXPECT_EQ(first["E"], BitsOfHex("7A15557A1555"));
  EXPECT_EQ(first["EK"], BitsOfHex("6117BA866527"));
  EXPECT_EQ(first["S"], BitsOfHex("5C82B597"));
  EXPECT_EQ(first["F"], BitsOfHex("234AA9BB"));
  EXPECT_EQ(first["L"], BitsOfHex("F0AAF0AA"));
  EXPECT_EQ(first["R"], BitsOfHex("EF4A6544"));
  // E⊕K 011000 010001 ... of FIPS 46-3's worked example: S1 row 00, column 1100 gives 5 = 0101,
  // S2 row 01, column 1000 gives 12 = 1100.
  EXPECT_EQ(first["sboxes"][0], (json{{"row", 0}, {"column", 12}, {"output", 5}}));
  EXPECT_EQ(first["sboxes"][1], (json{{"row", 1}, {"column", 8}, {"output", 12}}));
  EXPECT_EQ(trace["rounds"][15]["K"], BitsOfHex("CB3D8B0E17F5"));
  EXPECT_EQ(trace["rounds"][15]["R"], BitsOfHex("0A4CD995"));
  EXPECT_EQ(trace["preoutput"], BitsOfHex("0A4CD99543423234"));
  EXPECT_EQ(trace["output"], "85E813540F0AB405");
}

TEST(JsonOutputTest, DecryptTraceUsesTheRoundKeysBackwards) {
  const json trace = JsonOf({"trace", "--key-hex", "133457799BBCDFF1", "--hex", "85E813540F0AB405",
                             "--decrypt", "--json"});
  EXPECT_EQ(trace["decrypt"], true);
  EXPECT_EQ(trace["rounds"][0]["K"], BitsOfHex("CB3D8B0E17F5"));   // K16
  EXPECT_EQ(trace["rounds"][0]["C"], BitsOfHex("F0CCAAF"));        // C16
  EXPECT_EQ(trace["rounds"][15]["K"], BitsOfHex("1B02EFFC7072"));  // K1
  EXPECT_EQ(trace["ip"], BitsOfHex("0A4CD99543423234"));
  EXPECT_EQ(trace["preoutput"], BitsOfHex("CC00CCFFF0AAF0AA"));
  EXPECT_EQ(trace["output"], "0123456789ABCDEF");
}

const std::set<std::string> kKeyFields = {
    "key",        "parity_ok",           "effective", "odd_parity_key",
    "round_keys", "distinct_round_keys", "weak",      "semi_weak_partner"};

TEST(JsonOutputTest, KeyInfoOfTheWorkedExampleKey) {
  const json info = JsonOf({"keyinfo", "--key-hex", "133457799BBCDFF1", "--json"});
  EXPECT_EQ(KeysOf(info), kKeyFields);
  EXPECT_EQ(info["key"], "133457799BBCDFF1");
  EXPECT_EQ(info["parity_ok"], json(std::vector<bool>(8, true)));
  EXPECT_EQ(info["effective"], "F0CCAAF556678F");
  EXPECT_EQ(info["odd_parity_key"], "133457799BBCDFF1");
  ASSERT_EQ(info["round_keys"].size(), 16u);
  EXPECT_EQ(info["round_keys"][0], "1B02EFFC7072");
  EXPECT_EQ(info["round_keys"][15], "CB3D8B0E17F5");
  EXPECT_EQ(info["distinct_round_keys"], 16);
  EXPECT_EQ(info["weak"], false);
  EXPECT_TRUE(info["semi_weak_partner"].is_null());
}

TEST(JsonOutputTest, KeyInfoOfASemiWeakKeyWithoutParity) {
  // FIPS 74's 1FE01FE00EF10EF1 with every parity bit flipped.
  const json info = JsonOf({"keyinfo", "--key-hex", "1EE11EE10FF00FF0", "--json"});
  EXPECT_EQ(info["parity_ok"], json(std::vector<bool>(8, false)));
  EXPECT_EQ(info["odd_parity_key"], "1FE01FE00EF10EF1");
  EXPECT_EQ(info["distinct_round_keys"], 2);
  EXPECT_EQ(info["semi_weak_partner"], "E01FE01FF10EF10E");
}

TEST(JsonOutputTest, KeyListUnderTheStandardTable) {
  const json list = JsonOf({"keyinfo", "--list", "--json"});
  EXPECT_EQ(KeysOf(list), (std::set<std::string>{"schedule", "keys"}));
  EXPECT_EQ(list["schedule"].get<std::vector<unsigned>>(), kStandardTable);
  unsigned weak = 0, paired = 0;
  for (const json& key : list["keys"]) {
    EXPECT_EQ(KeysOf(key), kKeyFields);
    EXPECT_LE(key["distinct_round_keys"].get<unsigned>(), 4u);
    weak += key["weak"].get<bool>();
    paired += !key["semi_weak_partner"].is_null();
  }
  EXPECT_EQ(weak, 4u);
  EXPECT_EQ(paired, 12u);
}

TEST(JsonOutputTest, KeyListUnderTheReversedTableHasNoPairs) {
  const json list = JsonOf({"keyinfo", "--list", "--json", "--rules", "reverse"});
  EXPECT_EQ(list["schedule"].get<std::vector<unsigned>>(),
            (std::vector<unsigned>{1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1, 1}));
  for (const json& key : list["keys"]) EXPECT_TRUE(key["semi_weak_partner"].is_null()) << key;
}

unsigned Distance(const BlockBytes& a, const BlockBytes& b) {
  unsigned bits = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    bits += __builtin_popcount(static_cast<unsigned char>(a[i] ^ b[i]));
  return bits;
}

TEST(JsonOutputTest, AvalancheOfOneBit) {
  const BlockBytes key = BlockOfHex("133457799BBCDFF1");
  const BlockBytes plain = BlockOfHex("0123456789ABCDEF");
  for (const unsigned bit : {1u, 33u, 64u}) {
    SCOPED_TRACE("bit " + std::to_string(bit));
    BlockBytes flipped = plain;
    flipped[(bit - 1) / 8] ^= static_cast<unsigned char>(0x80 >> ((bit - 1) % 8));
    const json spread = JsonOf({"avalanche", "--key-hex", Hex(key), "--hex", Hex(plain), "--flip",
                                "plain:" + std::to_string(bit), "--json"});
    EXPECT_EQ(KeysOf(spread), (std::set<std::string>{"flip", "bit", "rounds", "output_distance"}));
    EXPECT_EQ(spread["flip"], "plain");
    EXPECT_EQ(spread["bit"], bit);
    ASSERT_EQ(spread["rounds"].size(), 16u);
    // L16 R16 are the ciphertext before the final permutation, so they differ in as many bits.
    const unsigned distance = Distance(OpenSslEncrypt(key, plain), OpenSslEncrypt(key, flipped));
    EXPECT_EQ(spread["output_distance"], distance);
    EXPECT_EQ(spread["rounds"][15], distance);
    // IP puts bit 64 into L0, so after round 1 only that bit of R1 differs. Bits 1 and 33 go to
    // R0: L1 carries the flipped bit, and R1 takes at least the two output bits that one changed
    // input bit of an S-box changes.
    if (bit == 64) {
      EXPECT_EQ(spread["rounds"][0], 1);
    } else {
      EXPECT_GE(spread["rounds"][0].get<unsigned>(), 3u);
    }
  }
}

TEST(JsonOutputTest, AvalancheOfEveryKeyBit) {
  const json all = JsonOf({"avalanche", "--key-hex", "133457799BBCDFF1", "--hex",
                           "0123456789ABCDEF", "--all", "key", "--json"});
  EXPECT_EQ(KeysOf(all), (std::set<std::string>{"flip", "rounds", "output"}));
  EXPECT_EQ(all["flip"], "key");
  ASSERT_EQ(all["rounds"].size(), 16u);
  for (const json& round : all["rounds"]) {
    EXPECT_EQ(KeysOf(round), (std::set<std::string>{"mean", "min", "max"}));
    EXPECT_LE(round["min"].get<double>(), round["mean"].get<double>());
    EXPECT_LE(round["mean"].get<double>(), round["max"].get<double>());
  }
  // The mean over the 56 key bits of the ciphertext distance, from OpenSSL.
  const BlockBytes key = BlockOfHex("133457799BBCDFF1");
  const BlockBytes plain = BlockOfHex("0123456789ABCDEF");
  unsigned total = 0, low = 64, high = 0;
  for (unsigned bit = 1; bit <= 64; ++bit) {
    if (bit % 8 == 0) continue;
    BlockBytes flipped = key;
    flipped[(bit - 1) / 8] ^= static_cast<unsigned char>(0x80 >> ((bit - 1) % 8));
    const unsigned distance = Distance(OpenSslEncrypt(key, plain), OpenSslEncrypt(flipped, plain));
    total += distance;
    low = std::min(low, distance);
    high = std::max(high, distance);
  }
  EXPECT_DOUBLE_EQ(all["output"]["mean"].get<double>(), total / 56.0);
  EXPECT_EQ(all["output"]["min"], low);
  EXPECT_EQ(all["output"]["max"], high);
}

}  // namespace

}  // namespace morrowgate
