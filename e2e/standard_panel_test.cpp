// The standard panel: one block under a typed key, shown and read in three forms. Expected answers
// come from the published vectors and from the test kit's reference DES.
#include <cstdio>
#include <string>
#include <vector>

#include "case_search.h"
#include "code_page.h"
#include "driver_config.h"
#include "harness.h"
#include "panels.h"
#include "program_session.h"
#include "resources/resource.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/known_answers.h"

namespace morrowgate {

namespace {

// The ciphertext of the first 8 bytes of plain under the first 8 bytes of key.
std::string Cipher(const std::string& key, const std::string& plain) {
  return BytesOf(FipsDes(BlockOf(key)).Encrypt(BlockOf(plain)));
}

std::string Decipher(const std::string& key, const std::string& cipher) {
  return BytesOf(FipsDes(BlockOf(key)).Decrypt(BlockOf(cipher)));
}

// The plaintext of the block that 16 hexadecimal digits stand for.
std::string DecipherDigits(const std::string& key, const std::string& digits) {
  return Decipher(key, BytesOf(BlockOfHex(digits)));
}

// Each published vector whose key and plaintext can be typed: the key box gives the key bytes
// back, and the plaintext's zero bytes all come at its end, where the panel's zero padding stands
// in for them. Each vector with such a key is deciphered from its ciphertext typed in the form
// (hexadecimal or binary; the character form has its own case below).
void CheckVectorsInForm(CipherForm form) {
  const std::vector<Kat> vectors = ReadKnownAnswers(Config().vectorsPath).vectors;
  REQUIRE(!vectors.empty());
  ProgramSession program;
  StandardPanel panel(program);
  panel.Choose(form);
  int enciphered = 0;
  int deciphered = 0;
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    FailureContext context("vector " + std::to_string(i + 1));
    std::string key = BytesOf(vectors[i].key);
    std::string plain = BytesOf(vectors[i].plain);
    std::string cipher = BytesOf(vectors[i].cipher);
    std::string typedPlain = TextOf(plain);
    bool plainTypable = plain == BytesOf(BlockOf(typedPlain));
    std::string shown = panel.Encrypt(key, plainTypable ? typedPlain : "");
    if (panel.Window().Text(IDC_STANDARD_KEY_BOX) != key) continue;
    if (plainTypable && panel.Window().Text(IDC_STANDARD_PLAIN_BOX) == typedPlain) {
      CHECK_EQ(shown, ShownCipher(cipher, form));
      ++enciphered;
    }
    CHECK_EQ(panel.Decrypt(ShownCipher(cipher, form)), AsBoxShows(plain));
    ++deciphered;
  }
  std::printf("    %d vectors enciphered, %d deciphered through the boxes\n", enciphered,
              deciphered);
  // Some keys hold byte pairs that are no GBK character, and many plaintexts start with zero
  // bytes; still most keys and a third of the plaintexts can be typed.
  int count = static_cast<int>(vectors.size());
  CHECK(enciphered * 3 >= count);
  CHECK(deciphered * 4 >= count * 3);
  program.CancelDialog();
  program.Quit();
}

}  // namespace

E2E_TEST(standard, published_vectors_in_hex_form) { CheckVectorsInForm(CipherForm::Hex); }
E2E_TEST(standard, published_vectors_in_binary_form) { CheckVectorsInForm(CipherForm::Binary); }

// The character form shows the ciphertext bytes themselves. Keys are searched so that the
// ciphertext is plain ASCII, or holds GBK characters a box shows unchanged, or has a zero byte in
// it, which ends the text in the box and so what Decrypt reads back.
E2E_TEST(standard, chars_form_round_trip) {
  const std::string plain = "Morrow!?";
  auto ascii = [&](const std::string& key) {
    for (unsigned char c : Cipher(key, plain)) {
      if (c < 0x21 || c > 0x7E) return false;
    }
    return true;
  };
  auto chinese = [&](const std::string& key) {
    std::string cipher = Cipher(key, plain);
    int high = 0;
    for (unsigned char c : cipher) high += c >= 0x80;
    return high >= 4 && ShowsUnchanged(cipher);
  };
  auto zeroInside = [&](const std::string& key) {
    std::string cipher = Cipher(key, plain);
    return cipher[3] == '\0' && ShowsUnchanged(cipher.substr(0, 3));
  };
  ProgramSession program;
  StandardPanel panel(program);
  panel.Choose(CipherForm::Chars);
  for (const std::string& key :
       {FindKeyText("asc", ascii), FindKeyText("gbk", chinese), FindKeyText("nul", zeroInside)}) {
    FailureContext context("key " + key);
    std::string cipher = Cipher(key, plain);
    std::string shown = panel.Encrypt(key, plain);
    CHECK_EQ(shown, TextOf(cipher));
    std::string expectedPlain =
        shown.size() == 8 ? plain : AsBoxShows(Decipher(key, TextOf(cipher)));
    CHECK_EQ(panel.Decrypt(shown), expectedPlain);
  }
  program.CancelDialog();
  program.Quit();
}

// Keys and plaintexts shorter than 8 bytes act as padded with zero bytes, longer ones are cut to 8
// bytes, and a GBK character across the eighth byte is cut in half.
E2E_TEST(standard, short_and_long_keys_and_plaintexts) {
  struct Case {
    const char* key;
    const char* plain;
  };
  const Case cases[] = {{"", ""},
                        {"k", "p"},
                        {"abcdefgh", "12345678"},
                        {"abcdefghIJKLMNOP", "12345678 and more"},
                        {u8"密钥密钥", u8"明文明文"},
                        {u8"钥abcdef", u8"abcdefg中文"},
                        {"key", u8"中文"}};
  ProgramSession program;
  StandardPanel panel(program);
  panel.Choose(CipherForm::Hex);
  for (const Case& row : cases) {
    std::string key = Gbk(row.key);
    std::string plain = Gbk(row.plain);
    FailureContext context("key " + Quoted(key) + ", plaintext " + Quoted(plain));
    std::string cipher = Cipher(key, plain);
    CHECK_EQ(panel.Encrypt(key, plain), Hex(cipher));
    CHECK_EQ(panel.Decrypt(Hex(cipher)), AsBoxShows(plain.substr(0, 8)));
  }
  program.CancelDialog();
  program.Quit();
}

// Decrypt reads no key box: it uses the round keys of the last Encrypt, whatever the key box holds
// now, also after "clear all".
E2E_TEST(standard, decrypt_uses_the_key_of_the_last_encrypt) {
  ProgramSession program;
  StandardPanel panel(program);
  panel.Choose(CipherForm::Hex);
  std::string shown = panel.Encrypt("first", "secret");
  CHECK_EQ(shown, Hex(Cipher("first", "secret")));
  panel.Window().SetText(IDC_STANDARD_KEY_BOX, "second");
  CHECK_EQ(panel.Decrypt(shown), std::string("secret"));
  panel.Window().Click(IDC_STANDARD_CLEAR_ALL);
  CHECK_EQ(panel.Decrypt(shown), std::string("secret"));
  // Another Encrypt loads its key; the earlier ciphertext no longer deciphers to its plaintext.
  panel.Encrypt("second", "");
  CHECK_EQ(panel.Decrypt(shown), AsBoxShows(DecipherDigits("second", shown)));
  program.CancelDialog();
  program.Quit();
}

// Before any Encrypt the round keys are all zero, the round keys of the all-zero key.
E2E_TEST(standard, decrypt_before_any_encrypt_uses_the_all_zero_key) {
  ProgramSession program;
  StandardPanel panel(program);
  panel.Choose(CipherForm::Hex);
  std::string cipher = Cipher("", "zerokey!");
  CHECK_EQ(panel.Decrypt(Hex(cipher)), std::string("zerokey!"));
  program.CancelDialog();
  program.Quit();
}

// Each clear command empties its boxes only: not the radio buttons, not the key in the engine.
E2E_TEST(standard, clear_commands_empty_their_boxes_only) {
  ProgramSession program;
  StandardPanel panel(program);
  const DialogWindow& window = panel.Window();
  panel.Choose(CipherForm::Binary);
  std::string shown = panel.Encrypt("clearkey", "keep me");
  struct Clear {
    int button;
    bool plainEmptied, cipherEmptied, keyEmptied;
  };
  for (Clear clear : {Clear{IDC_STANDARD_CLEAR_PLAIN, true, false, false},
                      Clear{IDC_STANDARD_CLEAR_CIPHER, false, true, false},
                      Clear{IDC_STANDARD_CLEAR_ALL, true, true, true}}) {
    FailureContext context("button " + std::to_string(clear.button));
    window.SetText(IDC_STANDARD_KEY_BOX, "clearkey");
    window.SetText(IDC_STANDARD_PLAIN_BOX, "keep me");
    window.SetText(IDC_STANDARD_CIPHER_BOX, shown);
    window.Click(clear.button);
    CHECK_EQ(window.Text(IDC_STANDARD_PLAIN_BOX), clear.plainEmptied ? "" : std::string("keep me"));
    CHECK_EQ(window.Text(IDC_STANDARD_CIPHER_BOX), clear.cipherEmptied ? "" : shown);
    CHECK_EQ(window.Text(IDC_STANDARD_KEY_BOX), clear.keyEmptied ? "" : std::string("clearkey"));
    CHECK(window.Checked(IDC_STANDARD_BINARY_FORM));
  }
  CHECK_EQ(panel.Decrypt(shown), std::string("keep me"));
  program.CancelDialog();
  program.Quit();
}

// The form is read at each command: with no radio button checked it is the character form, and a
// ciphertext written in one form is read in the form checked when Decrypt is pressed.
E2E_TEST(standard, form_is_read_at_each_command) {
  const std::string key = "formkey";
  const std::string plain = "formtext";
  std::string cipher = Cipher(key, plain);
  ProgramSession program;
  StandardPanel panel(program);
  CHECK_EQ(panel.Encrypt(key, plain), AsBoxShows(cipher));

  panel.Choose(CipherForm::Binary);
  std::string binary = panel.Encrypt(key, plain);
  CHECK_EQ(binary, Binary(cipher));
  panel.Choose(CipherForm::Hex);
  // The first 16 binary digits read as hexadecimal digits.
  CHECK_EQ(panel.Decrypt(binary), AsBoxShows(DecipherDigits(key, binary.substr(0, 16))));

  std::string hex = panel.Encrypt(key, plain);
  panel.Choose(CipherForm::Chars);
  // The first 8 hexadecimal digits read as the ciphertext bytes themselves.
  CHECK_EQ(panel.Decrypt(hex), AsBoxShows(Decipher(key, hex.substr(0, 8))));
  program.CancelDialog();
  program.Quit();
}

// Hexadecimal text in lowercase, with fewer than 16 digits (the missing ones count as 0), with
// more (ignored), and with characters that are no digits (G, g and a space count as 0); binary
// text beyond its 64th digit is ignored.
E2E_TEST(standard, lenient_reading_of_hex_and_binary_text) {
  const std::string key = "lenient";
  ProgramSession program;
  StandardPanel panel(program);
  panel.Choose(CipherForm::Hex);
  panel.Encrypt(key, "");
  struct Case {
    std::string typed;
    std::string readAs;  // the 16 digits the text stands for
  };
  const Case cases[] = {{"a1b2c3d4e5f60718", "A1B2C3D4E5F60718"},
                        {"A1B2C3D4E5", "A1B2C3D4E5000000"},
                        {"A1B2C3D4E5F60718FFFF", "A1B2C3D4E5F60718"},
                        {"A1G2g3 4E5F60718", "A1020304E5F60718"}};
  for (const Case& row : cases) {
    FailureContext context("typed " + row.typed);
    CHECK_EQ(panel.Decrypt(row.typed), AsBoxShows(DecipherDigits(key, row.readAs)));
  }
  panel.Choose(CipherForm::Binary);
  std::string binary = panel.Encrypt(key, "binary!!");
  CHECK_EQ(panel.Decrypt(binary + "1111"), std::string("binary!!"));
  program.CancelDialog();
  program.Quit();
}

}  // namespace morrowgate
