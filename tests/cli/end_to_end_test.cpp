// The built program run as a user runs it: every subcommand and every kind of bad input, with exit
// code, standard output and standard error checked. Expected results come from published values
// (the worked example of tests/data/des_worked_example.txt, FIPS 74's semi-weak keys), OpenSSL's
// DES, or the test kit's DES written from FIPS 46-3 for the changed rotation tables.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/openssl_des.h"
#include "tests/support/shift_schedules.h"

namespace morrowgate {

namespace {

enum class Output {
  Exact,     // standard output is exactly `out`
  Contains,  // standard output contains `out`
};

struct CliCase {
  const char* name;
  std::vector<std::string> arguments;
  int exitCode;
  std::string out;          // with Output::Exact and empty: nothing may be written
  std::string errContains;  // empty: nothing may be written to standard error
  Output outCheck = Output::Exact;
  std::string input = {};
  bool underWine = false;  // also run on the Windows program under Wine (its name ends in _Wine)
};

// Bad input: exit code 2, nothing on standard output, the message on standard error.
CliCase BadInput(const char* name, std::vector<std::string> arguments, std::string message,
                 std::string input = {}) {
  return {name, std::move(arguments), 2, "", message, Output::Exact, std::move(input)};
}

CliCase UnderWine(CliCase c) {
  c.underWine = true;
  return c;
}

// The worked example of the DES literature.
const std::string kKey = "133457799BBCDFF1";
const std::string kPlain = "0123456789ABCDEF";
const std::string kCipher = "85E813540F0AB405";

std::string Line(const std::string& text) { return text + "\n"; }

std::vector<CliCase> Cases() {
  const BlockBytes key = BlockOfHex(kKey);
  const BlockBytes plain = BlockOfHex(kPlain);
  const std::string hello = "hello, world!";
  const std::string helloCipher = OpenSslEncryptMessage(key, hello);
  const std::string longText = "a plaintext longer than 8 bytes";
  const std::string gbkKey = "\xC3\xDC\xD4\xBF";  // 密钥 in code page 936
  const std::string gbkPrivateUseKey = "\xAA\xA1\xA1\xA0";
  const std::string gbkPrivateUseText = "\xAA\xA1\xF8\xA1\xA1\x40\xFF";
  const std::string tooLong(8192, 'x');
  const std::vector<std::string> worked = {"--key-hex", kKey, "--hex", kPlain};
  const auto with = [&worked](std::vector<std::string> front) {
    front.insert(front.end(), worked.begin(), worked.end());
    return front;
  };
  return {
      // encrypt and decrypt
      {"EncryptBlockHex", with({"encrypt", "--mode", "block"}), 0, Line(kCipher), "", Output::Exact,
       "", true},
      {"KeyOptionBeforeSubcommand",
       {"--key-hex", kKey, "encrypt", "--hex", kPlain, "--mode", "block"},
       0,
       Line(kCipher),
       ""},
      {"EncryptTailText",
       {"encrypt", "--key-hex", kKey, "--text", hello},
       0,
       Line(Hex(helloCipher)),
       ""},
      {"EncryptBinaryForm", with({"encrypt", "--form", "binary"}), 0,
       Line(Binary(BlockOfHex(kCipher))), ""},
      UnderWine(CliCase{"EncryptRawForm", with({"encrypt", "--form", "raw"}), 0,
                        std::string(BytesOf(BlockOfHex(kCipher))), ""}),
      UnderWine(CliCase{"EncryptStandardInput",
                        {"encrypt", "--key-hex", kKey, "--file", "-"},
                        0,
                        Line(Hex(helloCipher)),
                        "",
                        Output::Exact,
                        hello}),
      {"EncryptJson", with({"encrypt", "--json"}), 0, "\"output\": \"" + kCipher + "\"", "",
       Output::Contains},
      {"EncryptGbkText",
       {"encrypt", "--encoding", "gbk", "--key", "密钥", "--text", "密钥", "--mode", "block"},
       0,
       Line(Hex(OpenSslEncrypt(BlockOf(gbkKey), BlockOf(gbkKey)))),
       ""},
      // The private-use characters of Windows' code page 936 (AAA1, F8A1, A140, A1A0 and the byte
      // FF, as its table has them), in a key and in a text.
      {"EncryptGbkPrivateUseText",
       {"encrypt", "--encoding", "gbk", "--key", "\uE000\uE525", "--text",
        "\uE000\uE234\uE4C6\uF8F5", "--mode", "block"},
       0,
       Line(Hex(OpenSslEncrypt(BlockOf(gbkPrivateUseKey), BlockOf(gbkPrivateUseText)))),
       ""},
      {"EncryptWeakKeyWarns",
       {"encrypt", "--key-hex", "0101010101010101", "--hex", kPlain},
       0,
       Line(Hex(OpenSslEncrypt(BlockOfHex("0101010101010101"), plain))),
       "warning: the key is weak"},
      {"EncryptSemiWeakKeyWarns",
       {"encrypt", "--key-hex", "01FE01FE01FE01FE", "--hex", kPlain},
       0,
       Line(Hex(OpenSslEncrypt(BlockOfHex("01FE01FE01FE01FE"), plain))),
       "semi-weak: enciphering under FE01FE01FE01FE01"},
      {"EncryptWeakKeyWarnsInChinese",
       {"--lang", "zh", "encrypt", "--key-hex", "FEFEFEFEFEFEFEFE", "--hex", kPlain},
       0,
       Line(Hex(OpenSslEncrypt(BlockOfHex("FEFEFEFEFEFEFEFE"), plain))),
       "警告：弱密钥"},
      {"EncryptBlockTakesFirstEightBytes",
       {"encrypt", "--key-hex", kKey, "--mode", "block", "--text", longText},
       0,
       Line(Hex(OpenSslEncrypt(key, BlockOf(longText)))),
       "the first 8 are taken"},
      {"LongKeyTextIsCut",
       {"encrypt", "--key", "a key longer than 8", "--hex", kPlain},
       0,
       Line(Hex(OpenSslEncrypt(BlockOf("a key lo"), plain))),
       "the first 8 are the key"},
      {"EncryptUnderReversedTable", with({"encrypt", "--rules", "reverse"}), 0,
       Line(Hex(FipsDes(key, kReversedShiftSchedule).Encrypt(plain))), ""},
      {"EncryptUnderSwappedTable", with({"encrypt", "--rules", "swap"}), 0,
       Line(Hex(FipsDes(key, kSwappedShiftSchedule).Encrypt(plain))), ""},
      {"RulesApplyInOrderAndUndoThemselves", with({"encrypt", "--rules", "reverse,swap,swap"}), 0,
       Line(Hex(FipsDes(key, kReversedShiftSchedule).Encrypt(plain))), ""},
      {"EncryptUnderBothRules", with({"encrypt", "--rules", "swap,reverse"}), 0,
       Line(Hex(FipsDes(key, kReversedAndSwappedShiftSchedule).Encrypt(plain))), ""},
      {"RulesGivenTwiceApplyInOrder",
       with({"encrypt", "--rules", "reverse", "--rules", "reverse,swap"}), 0,
       Line(Hex(FipsDes(key, kSwappedShiftSchedule).Encrypt(plain))), ""},
      {"DecryptGivesRawBytes",
       {"decrypt", "--key-hex", kKey, "--hex", Hex(helloCipher)},
       0,
       hello,
       ""},
      {"DecryptBlockInHex",
       {"decrypt", "--key-hex", kKey, "--hex", kCipher, "--mode", "block", "--form", "hex"},
       0,
       Line(kPlain),
       ""},
      {"DecryptShortBlockIsCompleted",
       {"decrypt", "--key-hex", kKey, "--hex", "85E8", "--mode", "block", "--form", "hex"},
       0,
       Line(Hex(OpenSslDecrypt(key, BlockOfHex("85E8000000000000")))),
       "completed with zero"},
      // trace
      {"TraceWorkedExample", with({"trace"}), 0, Line("Output " + kCipher), "", Output::Contains},
      {"TraceShowsRoundKeys", with({"trace"}), 0,
       "K16   110010 110011 110110 001011 000011 100001 011111 110101   CB3D8B0E17F5", "",
       Output::Contains},
      {"TraceShowsSBoxes", with({"trace"}), 0, "S1    011000   row 0, column 12 -> 5 = 0101", "",
       Output::Contains},
      {"TraceDecrypt",
       {"trace", "--key-hex", kKey, "--hex", kCipher, "--decrypt"},
       0,
       Line("Output " + kPlain),
       "",
       Output::Contains},
      {"TraceDecryptUsesK16First",
       {"trace", "--key-hex", kKey, "--hex", kCipher, "--decrypt"},
       0,
       Line("Round 1, with K16"),
       "",
       Output::Contains},
      {"TraceInChinese", with({"trace", "--lang", "zh"}), 0, Line("输出 " + kCipher), "",
       Output::Contains},
      {"TraceRoundInChinese", with({"trace", "--lang", "zh"}), 0, "第 16 轮，用 K16", "",
       Output::Contains},
      // keyinfo
      {"KeyInfoWorkedExample",
       {"keyinfo", "--key-hex", kKey},
       0,
       Line("Effective bits (PC-1)     F0CCAAF556678F  (C0 D0, 56 bits)"),
       "",
       Output::Contains},
      {"KeyInfoSemiWeakPartner",
       {"keyinfo", "--key-hex", "E01FE01FF10EF10E"},
       0,
       Line("Semi-weak partner         1FE01FE00EF10EF1"),
       "",
       Output::Contains},
      {"KeyInfoWeak",
       {"keyinfo", "--key-hex", "1F1F1F1F0E0E0E0E"},
       0,
       Line("Weak                      yes"),
       "",
       Output::Contains},
      {"KeyInfoNoPartnerUnderReversedTable",
       {"keyinfo", "--key-hex", "E01FE01FF10EF10E", "--rules", "reverse"},
       0,
       Line("Semi-weak partner         none"),
       "",
       Output::Contains},
      {"KeyInfoInChinese",
       {"keyinfo", "--key-hex", "01FE01FE01FE01FE", "--lang", "zh"},
       0,
       Line("半弱密钥对的另一个        FE01FE01FE01FE01"),
       "",
       Output::Contains},
      {"KeyInfoList",
       {"keyinfo", "--list"},
       0,
       Line("011F011F010E010E  2         no    1F011F010E010E01"),
       "",
       Output::Contains},
      {"KeyInfoListInChinese",
       {"keyinfo", "--list", "--lang", "zh"},
       0,
       "256 个密钥的轮密钥至多有 4 个不同的值",
       "",
       Output::Contains},
      // avalanche
      {"AvalancheParityBitChangesNothing", with({"avalanche", "--flip", "key:8"}), 0,
       "Bit 8 is a parity bit of its byte", "", Output::Contains},
      {"AvalancheParityBitInJsonSaysWhyOnStandardError",
       with({"avalanche", "--flip", "key:16", "--json"}), 0, "\"output_distance\": 0",
       "note: Bit 16 is a parity bit of its byte", Output::Contains},
      {"AvalancheParityBitInChinese", with({"avalanche", "--flip", "key:64", "--lang", "zh"}), 0,
       "第 64 位是其字节的奇偶校验位", "", Output::Contains},
      {"AvalancheAllKeyBits", with({"avalanche", "--all", "key"}), 0,
       "Each of the 56 key bits that PC-1 keeps flipped in turn", "", Output::Contains},
      {"AvalancheAllPlainBits", with({"avalanche", "--all", "plain"}), 0, ": 64 runs", "",
       Output::Contains},
      {"AvalancheSamplesPrintTheSeed",
       {"avalanche", "--all", "plain", "--samples", "2"},
       0,
       "random keys and blocks (seed ",
       "",
       Output::Contains},
      // a common option that the subcommand does not use
      {"KeyGivenToSearchIsSaidUnused",
       {"search", "--key", "abc", "--plain-hex", kPlain, "--cipher-hex", kCipher, "--key-pattern",
        "133457799BBCDFF?"},
       0,
       Line("found " + kKey),
       "warning: search: the key given is not used\n",
       Output::Contains},
      // bad input
      UnderWine(BadInput("KeyHexForeignDigit",
                         {"encrypt", "--key-hex", "133457799BBCDFFG", "--text", "x"},
                         "error: --key-hex: 'G' at position 16 is not a hexadecimal digit")),
      BadInput("KeyHexForeignDigitInChinese",
               {"--lang", "zh", "encrypt", "--key-hex", "133457799BBCDFFG", "--text", "x"},
               "错误：--key-hex：第 16 个字符 'G' 不是十六进制数字"),
      BadInput("HexForeignDigit", {"encrypt", "--key-hex", kKey, "--hex", "01x3"},
               "error: --hex: 'x' at position 3 is not a hexadecimal digit"),
      BadInput("HexControlCharacter", {"encrypt", "--key-hex", kKey, "--hex", "01\t3"},
               "error: --hex: '\\x09' at position 3 is not a hexadecimal digit"),
      BadInput("KeyHexWrongLength", {"encrypt", "--key-hex", "0123456789ABCDE", "--text", "x"},
               "error: --key-hex: 15 digits given, 16 needed"),
      BadInput("HexOddDigits", {"encrypt", "--key-hex", kKey, "--hex", "ABC"},
               "error: --hex: 3 digits: an odd number"),
      BadInput("TraceBlockOfTwoBytes", {"trace", "--key-hex", kKey, "--hex", "0011"},
               "error: --hex: 2 bytes given, but a block is 8 bytes"),
      BadInput(
          "AvalancheBlockOfTenBytes",
          {"avalanche", "--key-hex", kKey, "--hex", "00112233445566778899", "--flip", "plain:1"},
          "error: --hex: 10 bytes given, but a block is 8 bytes"),
      BadInput("FlipBit65", with({"avalanche", "--flip", "plain:65"}),
               "error: --flip: '65' is not a number from 1 … 64"),
      BadInput("FlipBit0", with({"avalanche", "--flip", "key:0"}),
               "error: --flip: '0' is not a number from 1 … 64"),
      BadInput("FlipBitNotANumber", with({"avalanche", "--flip", "key:x1"}),
               "error: --flip: 'x' at position 1 is not a decimal digit"),
      BadInput("FlipUnknownTarget", with({"avalanche", "--flip", "block:3"}),
               "error: --flip: 'block' is not plain or key"),
      BadInput("FlipAndAllTogether", with({"avalanche", "--flip", "plain:1", "--all", "key"}),
               "error: --flip and --all: one or the other\n"),
      BadInput("FlipNorAll", with({"avalanche"}),
               "error: one of --flip plain:N, --flip key:N or --all plain|key is needed\n"),
      BadInput("FlipEmpty", with({"avalanche", "--flip", ""}),
               "error: --flip: '' is not plain:N or key:N\n"),
      BadInput("FlipWithoutColonInvalidBytes", with({"avalanche", "--flip", "key\xFF"}),
               "error: --flip: 'key\\xFF' is not plain:N or key:N\n"),
      BadInput("HexOneDigit", {"encrypt", "--key-hex", kKey, "--hex", "A"},
               "error: --hex: 1 digit: an odd number, but every byte takes two\n"),
      UnderWine(BadInput("MessageTooLongFromFile", {"encrypt", "--key-hex", kKey, "--file", "-"},
                         "error: --file: more than 8191 bytes, but the engine takes at most 8191",
                         tooLong)),
      BadInput("MessageTooLongFromHex", {"decrypt", "--key-hex", kKey, "--hex", Hex(tooLong)},
               "error: --hex: 8192 bytes, but the engine takes at most 8191"),
      BadInput("UnknownRule", with({"encrypt", "--rules", "reverse,flip"}),
               "error: --rules: 'flip' is not reverse or swap"),
      // A rule with no name is refused, and does not take the argument after it as its value.
      BadInput("RuleWithNoName", with({"encrypt", "--rules", ","}),
               "error: --rules: '' is not reverse or swap\n"),
      BadInput("RuleWithNoNameBetweenTwo", with({"encrypt", "--rules", "reverse,,swap"}),
               "error: --rules: '' is not reverse or swap\n"),
      UnderWine(
          BadInput("UnknownSubcommand", {"frobnicate"},
                   "error: unknown subcommand 'frobnicate' (the subcommands are encrypt, decrypt")),
      BadInput("NoSubcommand", {"--key-hex", kKey}, "error: a subcommand is needed"),
      BadInput("UnreadableFile", {"encrypt", "--key-hex", kKey, "--file", "/nonexistent/plain"},
               "error: --file: cannot read '/nonexistent/plain': No such file or directory"),
      BadInput("TextWithoutGbkForm",
               {"encrypt", "--key-hex", kKey, "--encoding", "gbk", "--text", "a😀"},
               "error: --text: '😀' at position 2 has no GBK form"),
      BadInput("KeyWithoutGbkForm",
               {"encrypt", "--key", "ключ€😀", "--encoding", "gbk", "--text", "a"},
               "error: --key: '😀' at position 6 has no GBK form"),
      // A text converted into another code page must be UTF-8 (RFC 3629): one message for every
      // kind of fault.
      BadInput("TextNotUtf8",
               {"encrypt", "--key-hex", kKey, "--encoding", "gbk", "--text", "a\xFF"},
               "error: --text: '\\xFF' at position 2 is not UTF-8"),
      BadInput("TextOverlongInGbk",
               {"encrypt", "--key-hex", kKey, "--encoding", "gbk", "--text", "ab\xE0\x80\xAF"},
               "error: --text: '\\xE0' at position 3 is not UTF-8"),
      BadInput("KeySurrogateInGbk",
               {"encrypt", "--key", "\xED\xA0\x80", "--encoding", "gbk", "--text", "a"},
               "error: --key: '\\xED' at position 1 is not UTF-8"),
      BadInput("TextBeyondUnicodeInGbk",
               {"encrypt", "--key-hex", kKey, "--encoding", "gbk", "--text", "\xF4\x90\x80\x80"},
               "error: --text: '\\xF4' at position 1 is not UTF-8"),
      BadInput("TextNotUtf8AfterACharacterWithoutGbkForm",
               {"encrypt", "--key-hex", kKey, "--encoding", "gbk", "--text", "a😀\xFF"},
               "error: --text: '😀' at position 2 has no GBK form"),
      BadInput("UnknownEncoding", with({"encrypt", "--encoding", "latin1"}),
               "error: --encoding: 'latin1' is not utf-8 or gbk"),
      BadInput("MissingKey", {"encrypt", "--text", "x"}, "error: a key is needed"),
      BadInput("TwoKeys", {"encrypt", "--key", "a", "--key-hex", kKey, "--text", "x"},
               "error: one key only: --key or --key-hex"),
      BadInput("MissingInput", {"encrypt", "--key-hex", kKey},
               "error: an input is needed: --text, --hex or --file"),
      BadInput("TwoInputs", {"encrypt", "--key-hex", kKey, "--text", "x", "--hex", "00"},
               "error: one input only"),
      BadInput("UnknownMode", with({"encrypt", "--mode", "ecb"}),
               "error: --mode: 'ecb' is not block or tail"),
      BadInput("UnknownForm", with({"encrypt", "--form", "octal"}),
               "error: --form: 'octal' is not hex, binary or raw"),
      BadInput("TailPanelHasNoBinaryForm", with({"encrypt", "--as-panel", "--form", "binary"}),
               "error: --form: the tail panel has no binary form"),
      BadInput("UnknownLanguage", with({"encrypt", "--lang", "fr"}),
               "error: --lang: 'fr' is not zh or en"),
      BadInput("SamplesWithAKey",
               {"avalanche", "--all", "plain", "--samples", "3", "--key-hex", kKey},
               "error: --samples: it draws its own keys and blocks"),
      BadInput("SamplesNotANumber", {"avalanche", "--all", "plain", "--samples", "1e3"},
               "error: --samples: 'e' at position 2 is not a decimal digit"),
      BadInput("SeedWithoutSamples", with({"avalanche", "--all", "plain", "--seed", "4"}),
               "error: --seed: it needs --samples N"),
      BadInput("UnknownOption", with({"encrypt", "--frobnicate"}), "--frobnicate"),
      // Every choice among names says the names, and escapes the bytes a terminal cannot show.
      BadInput("ModeInvalidBytes", with({"encrypt", "--mode", "\xFF\x1B"}),
               "error: --mode: '\\xFF\\x1B' is not block or tail\n"),
      BadInput("FormInvalidBytes", with({"encrypt", "--form", "h\xFF"}),
               "error: --form: 'h\\xFF' is not hex, binary or raw\n"),
      BadInput("PanelFormInvalidBytes", with({"encrypt", "--as-panel", "--form", "h\xFF"}),
               "error: --form: 'h\\xFF' is not hex, binary or chars\n"),
      BadInput("RuleInvalidBytes", with({"encrypt", "--rules", "swap,\xFF"}),
               "error: --rules: '\\xFF' is not reverse or swap\n"),
      BadInput("FlipInvalidBytes", with({"avalanche", "--flip", "\xFF:3"}),
               "error: --flip: '\\xFF' is not plain or key\n"),
      BadInput("AllInvalidBytes", with({"avalanche", "--all", "k\xC3"}),
               "error: --all: 'k\\xC3' is not plain or key\n"),
      BadInput("EncodingInvalidBytes", with({"encrypt", "--encoding", "\xFE"}),
               "error: --encoding: '\\xFE' is not utf-8 or gbk\n"),
      BadInput("LanguageInvalidBytes", with({"encrypt", "--lang", "z\xFF"}),
               "error: --lang: 'z\\xFF' is not zh or en\n"),
      BadInput("UnknownSubcommandInvalidBytes", {"\xFF\xFE"},
               "error: unknown subcommand '\\xFF\\xFE' (the subcommands are"),
      BadInput("ModeInChinese", with({"--lang", "zh", "encrypt", "--mode", "ecb"}),
               "错误：--mode：'ecb' 不是 block 或 tail\n"),
      // The parser's own messages, in the language of the run and in the order typed.
      UnderWine(BadInput("OptionTwice", {"encrypt", "--key", "a", "--key", "b", "--text", "x"},
                         "error: --key: given 2 times, but it takes 1 value\n")),
      BadInput("OptionTwiceInChinese",
               {"--lang", "zh", "encrypt", "--key", "a", "--key", "b", "--text", "x"},
               "错误：--key：给出了 2 次，但它只取 1 个值\n"),
      BadInput("OptionWithoutValue", {"encrypt", "--text", "x", "--key"},
               "error: --key: its value (TEXT) is missing\n"),
      BadInput("OptionWithoutValueInChinese", {"--lang", "zh", "encrypt", "--text", "x", "--key"},
               "错误：--key：缺少它的值（TEXT）\n"),
      BadInput("ArgumentsNotExpectedInTheOrderTyped",
               {"encrypt", "--KEY", "a", "--text", "b", "c\xFF"},
               "error: not expected here: '--KEY' 'a' 'c\\xFF'\n"),
      BadInput("ArgumentsNotExpectedInChinese", {"--lang", "zh", "encrypt", "--KEY", "a"},
               "错误：此处不应有：'--KEY' 'a'\n"),
  };
}

// Failure messages name the case, not its bytes.
void PrintTo(const CliCase& c, std::ostream* out) { *out << c.name; }

class EndToEnd : public ::testing::TestWithParam<CliCase> {};

TEST_P(EndToEnd, Runs) {
  const CliCase& c = GetParam();
  const CliRun run = RunCli(c.arguments, c.input);
  SCOPED_TRACE(CliCommandLine(c.arguments) + "\nstdout: " + run.out + "\nstderr: " + run.err);
  EXPECT_EQ(run.exitCode, c.exitCode);
  if (c.outCheck == Output::Exact) {
    EXPECT_EQ(run.out, c.out);
  } else {
    EXPECT_NE(run.out.find(c.out), std::string::npos) << "expected in stdout: " << c.out;
  }
  if (c.errContains.empty()) {
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_NE(run.err.find(c.errContains), std::string::npos)
        << "expected in stderr: " << c.errContains;
  }
}

INSTANTIATE_TEST_SUITE_P(Cli, EndToEnd, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<CliCase>& info) {
                           return info.param.name +
                                  std::string(info.param.underWine ? "_Wine" : "");
                         });

}  // namespace

}  // namespace morrowgate
