// The program's behaviour across runs: exact forms through files and standard input for lengths
// up to the engine's limit, the same seed giving the same output, and help that fits a screen for
// every subcommand of the program's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "cli_process.h"
#include "temporary_file.h"
#include "tests/support/bytes.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"

namespace morrowgate {

namespace {

CliRun Succeeds(const std::vector<std::string>& arguments, const std::string& input = "") {
  const CliRun run = RunCli(arguments, input);
  EXPECT_EQ(run.exitCode, 0) << CliCommandLine(arguments) << run.err;
  return run;
}

TEST(ProgramRunsTest, RawAndHexadecimalFormsRoundTripThroughFilesAndPipes) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  const BlockBytes key = random.NextBlock();
  const std::string keyHex = Hex(key);
  for (std::size_t length : {0, 5, 8, 9, 1023, 1024, 4097, 8191}) {
    SCOPED_TRACE(std::to_string(length) + " bytes");
    std::string plain;
    for (std::size_t i = 0; i < length; ++i) plain += static_cast<char>(random.Byte());
    plain.replace(0, std::min<std::size_t>(length, 2), std::min<std::size_t>(length, 2), '\0');
    const std::string expected = OpenSslEncryptMessage(key, plain);
    const TemporaryFile plainFile(plain);
    const std::string cipher =
        Succeeds({"encrypt", "--key-hex", keyHex, "--file", plainFile.path(), "--form", "raw"}).out;
    ASSERT_EQ(Hex(cipher), Hex(expected));
    const std::string back = length < 8 ? plain + std::string(8 - length, '\0') : plain;
    const TemporaryFile cipherFile(cipher);
    EXPECT_EQ(Hex(Succeeds({"decrypt", "--key-hex", keyHex, "--file", cipherFile.path()}).out),
              Hex(back));
    EXPECT_EQ(Hex(Succeeds({"decrypt", "--key-hex", keyHex, "--file", "-"}, cipher).out),
              Hex(back));
    const std::string digits = Succeeds({"encrypt", "--key-hex", keyHex, "--file", "-"}, plain).out;
    ASSERT_EQ(digits, Hex(expected) + "\n");
    EXPECT_EQ(Hex(Succeeds({"decrypt", "--key-hex", keyHex, "--hex", Hex(expected)}).out),
              Hex(back));
  }
}

TEST(ProgramRunsTest, TheSameSeedGivesTheSameSamples) {
  const std::vector<std::string> arguments = {"avalanche", "--all",  "key",  "--samples",
                                              "20",        "--seed", "12345"};
  const std::string first = Succeeds(arguments).out;
  EXPECT_EQ(Succeeds(arguments).out, first);
  EXPECT_NE(first.find("(seed 12345)"), std::string::npos) << first;
  EXPECT_NE(Succeeds({"avalanche", "--all", "key", "--samples", "20", "--seed", "12346"}).out,
            first);
  // A seed chosen by the program is printed, and repeats its run.
  const std::string chosen = Succeeds({"avalanche", "--flip", "plain:7", "--samples", "5"}).out;
  const std::size_t at = chosen.find("(seed ") + 6;
  const std::string seed = chosen.substr(at, chosen.find(')', at) - at);
  EXPECT_EQ(Succeeds({"avalanche", "--flip", "plain:7", "--samples", "5", "--seed", seed}).out,
            chosen);
}

// A run of each subcommand that writes a result, by the subcommand's name.
const std::map<std::string, std::vector<std::vector<std::string>>>& WritingRuns() {
  static const std::map<std::string, std::vector<std::vector<std::string>>> runs = {
      {"encrypt",
       {{"encrypt", "--key", "a", "--text", "b"},
        {"encrypt", "--key", "a", "--text", "b", "--form", "raw"},
        {"encrypt", "--key", "a", "--text", "b", "--as-panel", "--form", "chars"},
        {"encrypt", "--key", "a", "--text", "b", "--json"}}},
      {"decrypt", {{"decrypt", "--key-hex", "133457799BBCDFF1", "--hex", "85E813540F0AB405"}}},
      {"trace", {{"trace", "--key-hex", "133457799BBCDFF1", "--hex", "0123456789ABCDEF"}}},
      {"keyinfo", {{"keyinfo", "--key-hex", "133457799BBCDFF1"}, {"keyinfo", "--list"}}},
      {"avalanche",
       {{"avalanche", "--key", "a", "--text", "b", "--flip", "plain:1"},
        {"avalanche", "--all", "key", "--samples", "2", "--seed", "1"}}},
      {"sbox", {{"sbox", "--box", "1", "--ddt"}}},
      {"complement",
       {{"complement", "--key-hex", "133457799BBCDFF1", "--hex", "0123456789ABCDEF"}}},
      {"double",
       {{"double", "--plain-hex", "0123456789ABCDEF", "--cipher-hex", "B4A46FBF0342085D",
         "--first-pattern", "133457799BBCD??1", "--second-pattern", "0E329232EA6D0D??"}}},
      {"search",
       {{"search", "--plain-hex", "0123456789ABCDEF", "--cipher-hex", "85E813540F0AB405",
         "--key-pattern", "133457799BBCDFF?"}}},
      {"attack",
       {{"attack", "differential", "--rounds", "4", "--key-hex", "133457799BBCDFF1"},
        {"attack", "differential", "--rounds", "4", "--plan"},
        {"attack", "linear", "--rounds", "3", "--known", "4096", "--key-hex", "133457799BBCDFF1"}}},
  };
  return runs;
}

// Where standard output cannot take a result, and the reason the native program's message gives
// (the system's; the Windows program gives Windows' own).
struct LostOutput {
  const char* what;
  CliRunOptions options;
  const char* nativeReason;
};

std::vector<LostOutput> LostOutputs() {
  CliRunOptions full;  // /dev/full refuses every write
  full.outputFile = "/dev/full";
  CliRunOptions gone;  // as `morrowgate-cli ... | (exec 0<&-; ...)`, whatever the timing
  gone.outputReaderGone = true;
  return {{"a full disk", full, "No space left on device\n"},
          {"a pipe whose reader has gone", gone, "Broken pipe\n"}};
}

// Every subcommand says that its result was lost and ends with exit code 3, which is neither
// success nor "nothing found", and no signal ends it first; the Windows program under Wine too.
TEST(ProgramRunsTest, EveryCommandFailsWhenItsOutputCannotBeWrittenAlsoUnderWine) {
  const bool native = CommandFromEnvironment("MORROWGATE_CLI").empty();
  std::vector<std::vector<std::string>> runs = {{"--help"}, {"--version"}, {"encrypt", "--help"}};
  for (const CommandRow& row : Commands()) {
    const auto found = WritingRuns().find(row.name);
    ASSERT_NE(found, WritingRuns().end()) << "no run of " << row.name << " in WritingRuns()";
    runs.insert(runs.end(), found->second.begin(), found->second.end());
  }
  for (const std::vector<std::string>& arguments : runs) {
    ASSERT_EQ(RunCli(arguments).exitCode, 0) << CliCommandLine(arguments);
    for (const LostOutput& lost : LostOutputs()) {
      SCOPED_TRACE(lost.what);
      const CliRun run = RunCli(arguments, lost.options);
      EXPECT_EQ(run.exitCode, 3) << CliCommandLine(arguments) << run.err;
      // The message names standard output and the system's reason.
      const std::string said = "error: standard output: ";
      EXPECT_EQ(run.err.rfind(said, 0), 0u) << CliCommandLine(arguments) << run.err;
      EXPECT_GT(run.err.size(), said.size() + 1) << run.err;
      if (native) {
        EXPECT_NE(run.err.find(lost.nativeReason), std::string::npos) << run.err;
      }
    }
  }
}

// --version, and the first line of the help, name the release that the repository's VERSION file
// holds, in either language.
TEST(ProgramRunsTest, TheVersionIsTheReleasesAlsoUnderWine) {
  std::ifstream file(MORROWGATE_SOURCE_DIR "/VERSION");
  std::string version;
  std::getline(file, version);
  ASSERT_FALSE(version.empty());
  for (const std::string language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    const CliRun run = Succeeds({"--version", "--lang", language});
    EXPECT_EQ(run.out, "morrowgate-cli " + version + "\n");
    EXPECT_EQ(run.err, "");
    const std::string help = Succeeds({"--help", "--lang", language}).out;
    EXPECT_EQ(help.rfind("Morrowgate " + version, 0), 0u) << help;
  }
}

// The CLI's manual says how long the worked example's trace is: as long as the program prints it.
TEST(ProgramRunsTest, TheManualCountsTheTracesLines) {
  std::ifstream manual(MORROWGATE_SOURCE_DIR "/docs/cli.md");
  std::stringstream text;
  text << manual.rdbuf();
  std::smatch said;
  const std::string manualText = text.str();
  ASSERT_TRUE(std::regex_search(manualText, said,
                                std::regex("worked example of the DES literature \\(beginning and "
                                           "end of ([0-9]+) lines\\)")));
  const std::string trace =
      Succeeds({"trace", "--key-hex", "133457799BBCDFF1", "--hex", "0123456789ABCDEF"}).out;
  EXPECT_EQ(std::to_string(std::count(trace.begin(), trace.end(), '\n')), said[1].str());
}

// Columns of a terminal that a line takes: CJK characters take two.
std::size_t Columns(const std::string& line) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(line[i]);
    if ((byte & 0xC0) == 0x80) continue;
    columns += byte >= 0xE3 ? 2 : 1;
  }
  return columns;
}

// The program's help and that of every subcommand of the program's table of commands.
TEST(ProgramRunsTest, EveryHelpFitsAScreenAndShowsAnExample) {
  std::vector<std::string> commands = {""};
  for (const CommandRow& row : Commands()) commands.push_back(row.name);
  for (const std::string& command : commands) {
    for (const std::string language : {"en", "zh"}) {
      SCOPED_TRACE(command + " --help --lang " + language);
      std::vector<std::string> arguments = {"--help", "--lang", language};
      if (!command.empty()) arguments.insert(arguments.begin(), command);
      const CliRun run = Succeeds(arguments);
      EXPECT_EQ(run.err, "");
      EXPECT_NE(run.out.find(language == "en" ? "Example" : "示例"), std::string::npos);
      EXPECT_NE(run.out.find("morrowgate-cli " + command), std::string::npos);
      std::istringstream lines(run.out);
      std::size_t count = 0;
      for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_LE(Columns(line), 100u) << line;
      }
      EXPECT_LE(count, 24u);
    }
  }
  // The top-level help lists every subcommand with its line of the table.
  const std::string help = Succeeds({"--help", "--lang", "en"}).out;
  for (const CommandRow& row : Commands()) {
    EXPECT_NE(help.find(std::string(row.name) + " "), std::string::npos) << row.name;
    EXPECT_NE(help.find(row.english), std::string::npos) << row.name;
  }
}

}  // namespace

}  // namespace morrowgate
