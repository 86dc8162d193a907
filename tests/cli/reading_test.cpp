// How the program reads its input: at most one byte past what the command takes, however long the
// file or standard input; a file that cannot be read named with the system's reason; and the
// panels' box texts through a pipe and a file, back to the panel's plaintext box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli_process.h"
#include "engine/cipher_engine.h"
#include "panels/standard_panel.h"
#include "panels/tail_panel.h"
#include "temporary_file.h"
#include "tests/support/bytes.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"

namespace morrowgate {

namespace {

const std::string kKey = "133457799BBCDFF1";

// Enough for the program, far too little for an input read whole.
constexpr std::size_t kLittleMemoryMegabytes = 256;

// A sparse file of 100 MB, all zero bytes but for a letter a megabyte.
class LargeFile {
 public:
  LargeFile() : file_("") {
    FILE* stream = std::fopen(file_.path().c_str(), "r+b");
    for (long at = 0; at < (100L << 20); at += 1L << 20) {
      std::fseek(stream, at, SEEK_SET);
      std::fputc('a', stream);
    }
    std::fclose(stream);
  }
  const std::string& path() const { return file_.path(); }

 private:
  TemporaryFile file_;
};

TEST(ReadingTest, ReadsNoMoreThanOneBytePastTheLimit) {
  const LargeFile large;
  struct Source {
    const char* name;
    std::vector<std::string> arguments;
    std::string inputFile;
    std::string firstBytes;  // before the zero bytes of the first block
  };
  const Source sources[] = {
      {"an endless file", {"--file", "/dev/zero"}, "", ""},
      {"an endless standard input", {"--file", "-"}, "/dev/zero", ""},
      {"a file of 100 MB", {"--file", large.path()}, "", "a"},
      {"standard input of 100 MB", {"--file", "-"}, large.path(), "a"},
  };
  const BlockBytes key = BlockOfHex(kKey);
  for (const Source& source : sources) {
    SCOPED_TRACE(source.name);
    CliRunOptions options = WithLittleMemory(kLittleMemoryMegabytes);
    options.inputFile = source.inputFile;
    std::vector<std::string> tail = {"encrypt", "--key-hex", kKey};
    tail.insert(tail.end(), source.arguments.begin(), source.arguments.end());
    const CliRun refused = RunCli(tail, options);
    EXPECT_EQ(refused.exitCode, 2) << refused.err;
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "error: --file: more than 8191 bytes, but the engine takes at most 8191\n");

    std::vector<std::string> block = tail;
    block.insert(block.end(), {"--mode", "block"});
    const CliRun cut = RunCli(block, options);
    EXPECT_EQ(cut.exitCode, 0) << cut.err;
    EXPECT_EQ(cut.out, Hex(OpenSslEncrypt(key, BlockOf(source.firstBytes))) + "\n");
    EXPECT_EQ(cut.err,
              "warning: --mode block: more than 8191 bytes given; the first 8 are taken, as the "
              "panel does\n");
  }
}

// A file that cannot be opened or read: its name and the system's reason, exit code 2, nothing on
// standard output, never the ciphertext of an empty text.
TEST(ReadingTest, AFileThatCannotBeReadIsNamedWithTheReason) {
  struct Unreadable {
    std::vector<std::string> arguments;
    std::string inputFile;
    std::string message;
  };
  const Unreadable cases[] = {
      {{"--file", "/tmp"}, "", "cannot read '/tmp': Is a directory"},
      {{"--file", "-"}, "/tmp", "cannot read standard input: Is a directory"},
      // Reading a process's memory at offset 0 fails once the file is open.
      {{"--file", "/proc/self/mem"}, "", "cannot read '/proc/self/mem': Input/output error"},
      {{"--file", "/nonexistent/plain"}, "", "cannot read '/nonexistent/plain': No such file"},
      {{"--file", "/tmp/\xFF"}, "", "cannot read '/tmp/\\xFF': No such file"},
  };
  for (const Unreadable& c : cases) {
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"encrypt", "--key-hex", kKey},
          std::vector<std::string>{"decrypt", "--as-panel", "--key", "k"}}) {
      std::vector<std::string> arguments = command;
      arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
      CliRunOptions options;
      options.inputFile = c.inputFile;
      const CliRun run = RunCli(arguments, options);
      SCOPED_TRACE(CliCommandLine(arguments) + " < " + c.inputFile);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err.rfind("error: --file: " + c.message, 0), 0u) << run.err;
    }
  }
}

struct PanelForm {
  const char* name;
  bool standard;    // the standard panel, else the tail panel
  CipherForm form;  // of the standard panel; the tail panel's hex or chars
};

const PanelForm kPanelForms[] = {
    {"hex", true, CipherForm::Hex},      {"binary", true, CipherForm::Binary},
    {"chars", true, CipherForm::Chars},  {"hex", false, CipherForm::Hex},
    {"chars", false, CipherForm::Chars},
};

// The ciphertext box and the plaintext box that deciphering it gives, by the panels' own logic.
struct Boxes {
  std::string cipher;
  std::string plain;
};

Boxes PanelBoxes(const PanelForm& form, const std::string& key, const std::string& plain) {
  if (form.standard) {
    const std::string cipher = StandardEncrypt(key.c_str(), plain.c_str(), form.form);
    return {cipher, StandardDecrypt(cipher.c_str(), form.form)};
  }
  const bool hex = form.form == CipherForm::Hex;
  const std::string cipher = TailEncrypt(key.c_str(), plain.c_str(), hex);
  return {cipher, TailDecrypt(cipher.c_str(), hex)};
}

std::vector<std::string> PanelCommand(const char* direction, const PanelForm& form,
                                      const std::string& key) {
  return {direction, "--as-panel", "--mode", form.standard ? "block" : "tail",
          "--form",  form.name,    "--key",  key};
}

// What encrypt --as-panel prints, piped or saved to a file, reads back through decrypt --as-panel
// as the panel's plaintext box: under Wine too, where the Windows program writes its bytes.
TEST(PanelBoxesWine, PrintedBoxesComeBackThroughAPipeAndAFile) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  for (const PanelForm& form : kPanelForms) {
    for (const std::size_t length : {1, 8, 13, 40}) {
      // The key as typed on a command line, which Windows takes in its ANSI code page.
      std::string key;
      for (int i = 0; i < 8; ++i) key += static_cast<char>(' ' + random.Below(95));
      const std::string plain = random.Text(length);
      SCOPED_TRACE(std::string(form.name) + (form.standard ? " block" : " tail") + ", key " +
                   Hex(key) + ", plaintext " + Hex(plain));
      const Boxes boxes = PanelBoxes(form, key, plain);
      std::vector<std::string> encrypt = PanelCommand("encrypt", form, key);
      encrypt.insert(encrypt.end(), {"--file", "-"});
      const CliRun printed = RunCli(encrypt, plain);
      ASSERT_EQ(printed.exitCode, 0) << printed.err;
      std::vector<std::string> piped = PanelCommand("decrypt", form, key);
      piped.insert(piped.end(), {"--file", "-"});
      EXPECT_EQ(Hex(RunCli(piped, printed.out).out), Hex(boxes.plain));
      const TemporaryFile saved(printed.out);
      std::vector<std::string> fromFile = PanelCommand("decrypt", form, key);
      fromFile.insert(fromFile.end(), {"--file", saved.path()});
      EXPECT_EQ(Hex(RunCli(fromFile).out), Hex(boxes.plain));
    }
  }
}

// A box of characters whose last byte is a line feed, and the box given as a shell's
// --text "$(...)" gives it (without the line breaks that end it).
TEST(ReadingTest, ACharacterBoxEndingInALineFeedComesThroughAndTextStillWorks) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  const PanelForm chars = kPanelForms[2];
  std::string key, plain;
  Boxes boxes;
  do {
    key = random.Text(8);
    plain = random.Text(8);
    boxes = PanelBoxes(chars, key, plain);
  } while (boxes.cipher.size() != 8 || boxes.cipher.back() != '\n');
  SCOPED_TRACE("key " + Hex(key) + ", plaintext " + Hex(plain));
  std::vector<std::string> encrypt = PanelCommand("encrypt", chars, key);
  encrypt.insert(encrypt.end(), {"--text", plain});
  const CliRun printed = RunCli(encrypt);
  ASSERT_EQ(Hex(printed.out), Hex(boxes.cipher));
  for (const std::string& input : {std::string("--file -"), std::string("--file saved")}) {
    const TemporaryFile saved(printed.out);
    std::vector<std::string> decrypt = PanelCommand("decrypt", chars, key);
    decrypt.insert(decrypt.end(), {"--file", input == "--file -" ? "-" : saved.path()});
    EXPECT_EQ(Hex(RunCli(decrypt, printed.out).out), Hex(plain)) << input;
  }
  for (const PanelForm& form : kPanelForms) {
    if (form.form == CipherForm::Chars) continue;
    const Boxes digits = PanelBoxes(form, key, plain);
    std::vector<std::string> encryptDigits = PanelCommand("encrypt", form, key);
    encryptDigits.insert(encryptDigits.end(), {"--text", plain});
    std::string substituted = RunCli(encryptDigits).out;
    while (!substituted.empty() && substituted.back() == '\n') substituted.pop_back();
    std::vector<std::string> decrypt = PanelCommand("decrypt", form, key);
    decrypt.insert(decrypt.end(), {"--text", substituted});
    EXPECT_EQ(Hex(RunCli(decrypt).out), Hex(digits.plain)) << form.name;
  }
}

// An input longer than the box is cut where the panel's buffer cuts it, and said so.
TEST(ReadingTest, AnAsPanelInputLongerThanItsBoxIsCutWithAWarning) {
  const std::string plain(3000, 'p');
  const TemporaryFile file(plain);
  struct Cut {
    std::vector<std::string> arguments;
    std::string expected;
    std::string warning;
  };
  const std::string box1023(1023, 'p');
  const Cut cuts[] = {
      {{"encrypt", "--as-panel", "--mode", "block", "--key", "k", "--text", plain},
       StandardEncrypt("k", box1023.c_str(), CipherForm::Hex) + std::string("\n"),
       "warning: --text: 3000 bytes; the panel's box takes the first 1023\n"},
      {{"encrypt", "--as-panel", "--mode", "tail", "--key", "k", "--file", file.path()},
       TailEncrypt("k", box1023.c_str(), true) + std::string("\n"),
       "warning: --file: more than 1023 bytes; the panel's box takes the first 1023\n"},
  };
  for (const Cut& cut : cuts) {
    const CliRun run = RunCli(cut.arguments);
    SCOPED_TRACE(CliCommandLine(cut.arguments));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, cut.expected);
    EXPECT_EQ(run.err, cut.warning);
  }
}

}  // namespace

}  // namespace morrowgate
