// encrypt --as-panel and decrypt --as-panel print exactly the box texts of the panels' command
// logic, run here in the test, on the standard and tail cases of the panel unit tests; the
// hexadecimal form agrees with OpenSSL's DES where the ciphertext has no zero byte.
#include <gtest/gtest.h>

#include <string>

#include "cli_process.h"
#include "engine/cipher_engine.h"
#include "panels/standard_panel.h"
#include "panels/tail_panel.h"
#include "tests/support/bytes.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"

namespace morrowgate {

namespace {

struct Form {
  const char* name;
  CipherForm form;
};
const Form kStandardForms[] = {
    {"hex", CipherForm::Hex}, {"binary", CipherForm::Binary}, {"chars", CipherForm::Chars}};

// The key and plaintext boxes of the standard panel's unit tests.
struct TextCase {
  std::string key;
  std::string plain;
};
const TextCase kStandardCases[] = {
    {"", ""},
    {"", "plain"},
    {"k", "A"},
    {"8bytekey", "8 bytes!"},
    {"a key longer than 8", "a plaintext longer than 8 bytes"},
    {"\xC3\xDC\xD4\xBF", "abcdefg\xB2\xE2\xCA\xD4"},
    {"\x01\x01\x01\x01\x01\x01\x01\x01", "\x80"},
    {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "\xFF\xFE\xFD\xFC\xFB\xFA\xF9\xF8"},
};

// What a digit form prints: the box text and a line break; characters as they are.
std::string Printed(const std::string& box, bool digits) { return digits ? box + "\n" : box; }

std::string OutputOf(const std::vector<std::string>& arguments) {
  const CliRun run = RunCli(arguments);
  EXPECT_EQ(run.exitCode, 0) << CliCommandLine(arguments) << run.err;
  return run.out;
}

TEST(PanelAgreementTest, StandardPanel) {
  for (const TextCase& c : kStandardCases) {
    for (const Form& form : kStandardForms) {
      SCOPED_TRACE("key " + Hex(c.key) + ", plaintext " + Hex(c.plain) + ", form " + form.name);
      const bool digits = form.form != CipherForm::Chars;
      const std::string box = StandardEncrypt(c.key.c_str(), c.plain.c_str(), form.form);
      EXPECT_EQ(OutputOf({"encrypt", "--as-panel", "--mode", "block", "--form", form.name, "--key",
                          c.key, "--text", c.plain}),
                Printed(box, digits));
      if (form.form == CipherForm::Hex) {
        EXPECT_EQ(box, Hex(OpenSslEncrypt(BlockOf(c.key), BlockOf(c.plain))));
      }
      const std::string plainBox = StandardDecrypt(box.c_str(), form.form);
      EXPECT_EQ(OutputOf({"decrypt", "--as-panel", "--mode", "block", "--form", form.name, "--key",
                          c.key, "--text", box}),
                plainBox);
    }
  }
}

TEST(PanelAgreementTest, TailPanel) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  for (std::size_t length : {0, 1, 7, 8, 9, 15, 16, 17, 100, 511, 512, 513, 1000, 1023, 1500}) {
    const std::string key = random.Text(8);
    const std::string plain = random.Text(length);
    for (const bool hexForm : {true, false}) {
      SCOPED_TRACE(std::to_string(length) + " bytes, " + (hexForm ? "hex" : "chars"));
      const char* formName = hexForm ? "hex" : "chars";
      const std::string box = TailEncrypt(key.c_str(), plain.c_str(), hexForm);
      EXPECT_EQ(
          OutputOf({"encrypt", "--as-panel", "--form", formName, "--key", key, "--text", plain}),
          Printed(box, hexForm));
      const std::string cipher = OpenSslEncryptMessage(BlockOf(key), plain.substr(0, 1023));
      if (hexForm && TextOf(cipher) == cipher) {
        EXPECT_EQ(box, BlockHex(cipher));
      }
      const std::string plainBox = TailDecrypt(box.c_str(), hexForm);
      EXPECT_EQ(
          OutputOf({"decrypt", "--as-panel", "--form", formName, "--key", key, "--text", box}),
          plainBox);
    }
  }
}

}  // namespace

}  // namespace morrowgate
