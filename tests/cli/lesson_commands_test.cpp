// The sbox, complement and double subcommands run as a user runs them, and the search's use of the
// complementation property: their JSON shapes, their figures against published values, OpenSSL's
// DES and the test kit's DES written from FIPS 46-3 under every rotation table, and every kind of
// bad input (exit code 2, a message, nothing on standard output).
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_process.h"
#include "temporary_file.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"
#include "tests/support/shift_schedules.h"

namespace morrowgate {

namespace {

using json = nlohmann::ordered_json;  // keeps the order of the keys as written

json JsonOf(const std::vector<std::string>& arguments, int exitCode = 0) {
  const CliRun run = RunCli(arguments);
  EXPECT_EQ(run.exitCode, exitCode) << CliCommandLine(arguments) << run.err;
  EXPECT_EQ(run.err, "") << CliCommandLine(arguments);
  return json::parse(run.out);
}

std::vector<std::string> KeysOf(const json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// The first keys of a document, in order.
std::vector<std::string> FirstKeys(const json& object, std::size_t count) {
  std::vector<std::string> keys = KeysOf(object);
  keys.resize(std::min(count, keys.size()));
  return keys;
}

BlockBytes Complement(BlockBytes block) {
  for (char& byte : block) byte = static_cast<char>(~byte);
  return block;
}

TEST(LessonCommands, SBoxDifferenceTableJson) {
  const json document = JsonOf({"sbox", "--box", "1", "--ddt", "--json"});
  EXPECT_EQ(FirstKeys(document, 2), (std::vector<std::string>{"box", "ddt"}));
  EXPECT_EQ(document["box"], 1);
  ASSERT_EQ(document["ddt"].size(), 64u);
  for (const json& row : document["ddt"]) {
    ASSERT_EQ(row.size(), 16u);
    unsigned sum = 0;
    for (const json& count : row) sum += count.get<unsigned>();
    EXPECT_EQ(sum, 64u);
  }
  // Biham and Shamir (1991): S1's row of input difference 34x.
  EXPECT_EQ(document["ddt"][0x34].get<std::vector<unsigned>>(),
            (std::vector<unsigned>{0, 8, 16, 6, 2, 0, 0, 12, 6, 0, 0, 0, 0, 8, 0, 6}));
}

TEST(LessonCommands, SBoxLinearTableJson) {
  const json document = JsonOf({"sbox", "--box", "5", "--lat", "--json"});
  EXPECT_EQ(FirstKeys(document, 2), (std::vector<std::string>{"box", "lat"}));
  EXPECT_EQ(document["box"], 5);
  ASSERT_EQ(document["lat"].size(), 64u);
  for (const json& row : document["lat"]) ASSERT_EQ(row.size(), 16u);
  EXPECT_EQ(document["lat"][0][0], 32);
  EXPECT_EQ(document["lat"][16][15], -20);  // Matsui (1993): 12 of 64
}

TEST(LessonCommands, SBoxTextSaysTheFacts) {
  const CliRun ddt = RunCli({"sbox", "--box", "1", "--ddt"});
  EXPECT_EQ(ddt.exitCode, 0);
  EXPECT_NE(
      ddt.out.find("52 110100   0   8  16   6   2   0   0  12   6   0   0   0   0   8   0   6\n"),
      std::string::npos)
      << ddt.out;
  EXPECT_NE(ddt.out.find("No single-bit input difference gives a single-bit output difference"),
            std::string::npos);
  EXPECT_NE(ddt.out.find("16 of 64 pairs"), std::string::npos);
  EXPECT_NE(ddt.out.find("dx 52 (110100) -> dy 2 (0010)"), std::string::npos);
  const CliRun lat = RunCli({"sbox", "--box", "5", "--lat"});
  EXPECT_EQ(lat.exitCode, 0);
  EXPECT_NE(lat.out.find("a 16 (010000), b 15 (1111): 12 of 64, bias -20/64"), std::string::npos)
      << lat.out;
}

struct Rules {
  std::vector<std::string> arguments;
  ShiftSchedule table;
};

const Rules kRules[] = {{{}, kStandardShiftSchedule},
                        {{"--rules", "reverse"}, kReversedShiftSchedule},
                        {{"--rules", "swap"}, kSwappedShiftSchedule},
                        {{"--rules", "reverse,swap"}, kReversedAndSwappedShiftSchedule}};

TEST(LessonCommands, ComplementUnderEveryTable) {
  SeededRandom random;
  for (const Rules& rules : kRules) {
    for (int sample = 0; sample < 3; ++sample) {
      const BlockBytes key = random.NextBlock(), block = random.NextBlock();
      std::vector<std::string> arguments = {"complement", "--key-hex", Hex(key),
                                            "--hex",      Hex(block),  "--json"};
      arguments.insert(arguments.end(), rules.arguments.begin(), rules.arguments.end());
      const json document = JsonOf(arguments);
      EXPECT_EQ(FirstKeys(document, 5),
                (std::vector<std::string>{"key", "input", "output", "complement_output", "holds"}));
      const BlockBytes output = FipsDes(key, rules.table).Encrypt(block);
      EXPECT_EQ(document["key"], Hex(key));
      EXPECT_EQ(document["input"], Hex(block));
      EXPECT_EQ(document["output"], Hex(output)) << random.Replay();
      EXPECT_EQ(document["complement_output"],
                Hex(FipsDes(Complement(key), rules.table).Encrypt(Complement(block))));
      EXPECT_EQ(document["complement_output"], Hex(Complement(output)));
      EXPECT_EQ(document["holds"], true);
    }
  }
}

TEST(LessonCommands, ComplementText) {
  const CliRun run =
      RunCli({"complement", "--key-hex", "133457799BBCDFF1", "--hex", "0123456789ABCDEF"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("Ciphertext                  85E813540F0AB405\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Its ciphertext              7A17ECABF0F54BFA\n"), std::string::npos);
  EXPECT_NE(run.out.find("XOR of the two ciphertexts  FFFFFFFFFFFFFFFF\n"), std::string::npos);
  EXPECT_NE(run.out.find("The property holds          yes\n"), std::string::npos);
}

std::string DoubleCipher(const BlockBytes& first, const BlockBytes& second, const BlockBytes& plain,
                         const ShiftSchedule& table) {
  return Hex(FipsDes(second, table).Encrypt(FipsDes(first, table).Encrypt(plain)));
}

// Keys planted in patterns of 7 and 10 unknown bits, found with one pair and with two.
TEST(LessonCommands, DoubleFindsPlantedKeysUnderEveryTable) {
  const BlockBytes first = BlockOfHex("133457799BBCDFF1"), second = BlockOfHex("0E329232EA6D0D73");
  const BlockBytes plain = BlockOfHex("0123456789ABCDEF"), plain2 = BlockOfHex("1122334455667788");
  for (const Rules& rules : kRules) {
    std::vector<std::string> arguments = {"double",
                                          "--plain-hex",
                                          Hex(plain),
                                          "--cipher-hex",
                                          DoubleCipher(first, second, plain, rules.table),
                                          "--first-pattern",
                                          "133457799BBCD??1",
                                          "--second-pattern",
                                          "0E329232EA6D0???",
                                          "--json"};
    arguments.insert(arguments.end(), rules.arguments.begin(), rules.arguments.end());
    const json one = JsonOf(arguments);
    EXPECT_EQ(FirstKeys(one, 5), (std::vector<std::string>{"found", "forward", "backward",
                                                           "table_entries", "brute_force"}));
    EXPECT_EQ(one["found"], json::array({json::array({"133457799BBCDFF1", "0E329232EA6D0D73"})}));
    EXPECT_EQ(one["forward"], 128);
    EXPECT_EQ(one["backward"], 1024);
    EXPECT_EQ(one["table_entries"], 128);
    EXPECT_EQ(one["brute_force"], 128 * 1024);
    arguments.insert(arguments.end(), {"--plain2-hex", Hex(plain2), "--cipher2-hex",
                                       DoubleCipher(first, second, plain2, rules.table)});
    const json two = JsonOf(arguments);
    EXPECT_EQ(two["found"], one["found"]);
    EXPECT_EQ(two["rejected"], 0);
  }
}

// The second pair made with other keys: the pair that meets in the middle on the first is ruled
// out, and the run finds nothing (exit code 1).
TEST(LessonCommands, DoubleRejectsAPairTheSecondRulesOut) {
  const BlockBytes first = BlockOfHex("133457799BBCDFF1"), second = BlockOfHex("0E329232EA6D0D73");
  const BlockBytes plain = BlockOfHex("0123456789ABCDEF"), plain2 = BlockOfHex("1122334455667788");
  const json document = JsonOf(
      {"double", "--plain-hex", Hex(plain), "--cipher-hex",
       DoubleCipher(first, second, plain, kStandardShiftSchedule), "--plain2-hex", Hex(plain2),
       "--cipher2-hex", DoubleCipher(second, first, plain2, kStandardShiftSchedule),
       "--first-pattern", "133457799BBCD??1", "--second-pattern", "0E329232EA6D0D??", "--json"},
      1);
  EXPECT_EQ(document["found"], json::array());
  EXPECT_EQ(document["matches"], 1);
  EXPECT_EQ(document["rejected"], 1);
  const CliRun text =
      RunCli({"double", "--plain-hex", "0123456789ABCDEF", "--cipher-hex", "0000000000000000",
              "--first-pattern", "133457799BBCDFF?", "--second-pattern", "0E329232EA6D0D7?"});
  EXPECT_EQ(text.exitCode, 1);
  EXPECT_EQ(text.out.rfind("no key pair found\n", 0), 0u) << text.out;
}

// The key lies outside the pattern and its complement inside: the search finds it through the
// complement, and says so.
TEST(LessonCommands, SearchFindsAKeyThroughItsComplement) {
  const BlockBytes key = BlockOfHex("ECCBA8866443200E");  // the complement of 133457799BBCDFF1
  const BlockBytes plain = BlockOfHex("0123456789ABCDEF");
  const std::vector<std::string> arguments = {"search",
                                              "--plain-hex",
                                              Hex(plain),
                                              "--cipher-hex",
                                              Hex(OpenSslEncrypt(key, plain)),
                                              "--complement-cipher-hex",
                                              Hex(OpenSslEncrypt(key, Complement(plain))),
                                              "--key-pattern",
                                              "133457799BBC???1",
                                              "--quiet"};
  const CliRun text = RunCli(arguments);
  EXPECT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(text.out.rfind("found ECCBA8866443200E (the complement of candidate ", 0), 0u)
      << text.out;
  EXPECT_NE(text.out.find("with their complements, 4096 keys covered\n"), std::string::npos)
      << text.out;
  std::vector<std::string> asJson = arguments;
  asJson.push_back("--json");
  const json document = JsonOf(asJson);
  EXPECT_EQ(document["found"], json::array({"ECCBA8866443200E"}));
  EXPECT_EQ(document["space"], 2048);
  EXPECT_EQ(document["keys_covered"], 4096);
  // Without the complemented plaintext's ciphertext the key is not in the space.
  asJson.erase(asJson.begin() + 5, asJson.begin() + 7);
  EXPECT_EQ(JsonOf(asJson, 1)["found"], json::array());
}

// A key of the space ruled out by the complemented plaintext's pair or by a second pair: the
// report names the pair that did it, in text and as counts in JSON, with no key found.
TEST(LessonCommands, SearchSaysWhichPairRuledAKeyOut) {
  SeededRandom random;
  const BlockBytes key = random.NextBlock();
  const BlockBytes plain = random.NextBlock(), plain2 = random.NextBlock();
  const std::string cipher = Hex(OpenSslEncrypt(key, plain));
  const std::string complementCipher = Hex(OpenSslEncrypt(key, Complement(plain)));
  BlockBytes wrong = OpenSslEncrypt(key, Complement(plain));
  wrong[random.Below(8)] ^= static_cast<unsigned char>(1u << random.Below(8));
  BlockBytes wrong2 = OpenSslEncrypt(key, plain2);
  wrong2[random.Below(8)] ^= static_cast<unsigned char>(1u << random.Below(8));
  struct Case {
    const char* what;
    std::vector<std::string> pairs;  // beyond the first
    const char* line;
    int byComplementPair, bySecondPair;
  };
  const Case cases[] = {
      {"a wrong complement ciphertext",
       {"--complement-cipher-hex", Hex(wrong)},
       "1 keys matched one of the first pair and the complemented plaintext's pair "
       "(--complement-cipher-hex), not both\n",
       1,
       0},
      {"the complement ciphertext and a wrong second pair",
       {"--complement-cipher-hex", complementCipher, "--plain2-hex", Hex(plain2), "--cipher2-hex",
        Hex(wrong2)},
       "1 keys matched the first pair but not the second\n",
       0,
       1},
  };
  for (const Case& ruledOut : cases) {
    SCOPED_TRACE(std::string(ruledOut.what) + "; " + random.Replay());
    std::vector<std::string> arguments = {"search",
                                          "--plain-hex",
                                          Hex(plain),
                                          "--cipher-hex",
                                          cipher,
                                          "--key-pattern",
                                          Hex(key).substr(0, 13) + "???",
                                          "--quiet"};
    arguments.insert(arguments.end(), ruledOut.pairs.begin(), ruledOut.pairs.end());
    const CliRun text = RunCli(arguments);
    EXPECT_EQ(text.exitCode, 1) << text.err;
    EXPECT_EQ(text.out, "no key found\n" + std::string(ruledOut.line) +
                            text.out.substr(text.out.find("searched ")))
        << text.out;
    arguments.push_back("--json");
    const json document = JsonOf(arguments, 1);
    EXPECT_EQ(document["found"], json::array());
    EXPECT_EQ(document["rejected"], 1);
    EXPECT_EQ(document["rejected_by_complement_pair"], ruledOut.byComplementPair);
    // The count of a pair that was not given is not shown.
    EXPECT_EQ(document.contains("rejected_by_second_pair"), ruledOut.pairs.size() > 2);
    EXPECT_EQ(document.value("rejected_by_second_pair", 0), ruledOut.bySecondPair);
    // A checkpoint keeps the counts: the finished search run again reports them.
    const TemporaryFile folder("");
    const std::string checkpoint = folder.path() + ".json";
    arguments.insert(arguments.end(), {"--checkpoint", checkpoint});
    ASSERT_EQ(RunCli(arguments).exitCode, 1);
    const CliRun again = RunCli(arguments);
    EXPECT_NE(again.err.find("was done"), std::string::npos) << again.err;
    const json kept = json::parse(again.out);
    std::remove(checkpoint.c_str());
    EXPECT_EQ(kept["rejected_by_complement_pair"], ruledOut.byComplementPair);
    EXPECT_EQ(kept.value("rejected_by_second_pair", 0), ruledOut.bySecondPair);
  }
}

// Every effective bit unknown: the search takes the half of the space whose first key bit is 0,
// and finds a key of the other half through its complement (in the first of 2^32 shards).
TEST(LessonCommands, SearchOfTheWholeSpaceTakesHalf) {
  const BlockBytes key =
      BlockOfHex("FFFFFFFFFF5432FE");  // its complement 0000000000ABCD01 is early
  const BlockBytes plain = BlockOfHex("0011223344556677");
  const json document =
      JsonOf({"search", "--plain-hex", Hex(plain), "--cipher-hex", Hex(OpenSslEncrypt(key, plain)),
              "--complement-cipher-hex", Hex(OpenSslEncrypt(key, Complement(plain))),
              "--key-pattern", "????????????????", "--shard", "1/4294967296", "--json", "--quiet"});
  EXPECT_EQ(document["found"], json::array({"FEFEFEFEFE5432FE"}));
  EXPECT_EQ(document["space"], std::uint64_t{1} << 55);
  EXPECT_EQ(document["keys_covered"], 2 * document["searched"].get<std::uint64_t>());
}

struct BadInput {
  std::vector<std::string> arguments;
  std::string message;
};

TEST(LessonCommands, BadInputIsSaidAndNothingIsComputed) {
  const std::vector<std::string> pair = {"double", "--plain-hex", "0123456789ABCDEF",
                                         "--cipher-hex", "B4A46FBF0342085D"};
  const auto withPair = [&pair](std::vector<std::string> rest) {
    std::vector<std::string> arguments = pair;
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    return arguments;
  };
  const std::vector<BadInput> cases = {
      {{"search", "--plain-hex", "0123456789ABCDEF", "--cipher-hex", "85E813540F0AB405",
        "--complement-cipher-hex", "7A17ECABF0F54BFG", "--key-pattern", "133457799BBC???1"},
       "error: --complement-cipher-hex: 'G' at position 16 is not a hexadecimal digit\n"},
      {{"sbox", "--ddt"}, "error: --box: needed: which S-box, 1 ... 8\n"},
      {{"sbox", "--box", "0", "--ddt"}, "error: --box: '0' is not a number from 1 … 8\n"},
      {{"sbox", "--box", "S5", "--lat"},
       "error: --box: 'S' at position 1 is not a decimal digit\n"},
      {{"sbox", "--box", "5"}, "error: give one of --ddt and --lat\n"},
      {{"sbox", "--box", "5", "--ddt", "--lat"}, "error: give one of --ddt and --lat\n"},
      {{"complement", "--hex", "0123456789ABCDEF"},
       "error: a key is needed: --key TEXT or --key-hex HEX\n"},
      {{"complement", "--key-hex", "133457799BBCDFF1", "--hex", "0123"},
       "error: --hex: 2 bytes given, but a block is 8 bytes (16 digits)\n"},
      {{"complement", "--key-hex", "133457799BBCDFF1"},
       "error: an input is needed: --text or --hex\n"},
      {{"double", "--cipher-hex", "B4A46FBF0342085D", "--first-pattern", "133457799BBCD??1",
        "--second-pattern", "0E329232EA6D0D??"},
       "error: --plain-hex: needed: 16 hexadecimal digits\n"},
      {withPair({"--first-pattern", "133457799BBCD??1"}),
       "error: --second-pattern: needed: the key as 16 hexadecimal digits, ? for each unknown "
       "one\n"},
      {withPair({"--first-pattern", "133457799BBCD?G1", "--second-pattern", "0E329232EA6D0D??"}),
       "error: --first-pattern: 'G' at position 15 is neither a hexadecimal digit nor ?\n"},
      {withPair({"--first-pattern", "133457799BBCD??1", "--second-pattern", "0E32"}),
       "error: --second-pattern: 4 characters given, 16 needed (a digit or ? for each of the "
       "key's)\n"},
      {withPair({"--first-pattern", "1334577?????????", "--second-pattern", "0E329232EA6D0D??"}),
       "error: --first-pattern: 31 unknown key bits, but at most 26"},
      {withPair({"--first-pattern", "133457799BBCD??1", "--second-pattern", "0E329232EA6D0D??",
                 "--plain2-hex", "1122334455667788"}),
       "error: --plain2-hex: needs --cipher2-hex, its ciphertext\n"},
      {withPair({"--first-pattern", "133457799BBCD??1", "--second-pattern", "0E329232EA6D0D??",
                 "--cipher2-hex", "11223344556677"}),
       "error: --cipher2-hex: needs --plain2-hex, its plaintext\n"},
  };
  for (const BadInput& bad : cases) {
    const CliRun run = RunCli(bad.arguments);
    EXPECT_EQ(run.exitCode, 2) << CliCommandLine(bad.arguments);
    EXPECT_EQ(run.out, "") << CliCommandLine(bad.arguments);
    EXPECT_EQ(run.err.rfind(bad.message, 0), 0u) << CliCommandLine(bad.arguments) << run.err;
  }
}

}  // namespace

}  // namespace morrowgate
