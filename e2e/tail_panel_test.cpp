// The tail panel: texts of up to 1023 bytes in the any-length mode, shown as characters or as 16
// hexadecimal digits a block. Expected answers come from the test kit's reference DES and its tail
// mode.
#include <string>
#include <vector>

#include "case_search.h"
#include "code_page.h"
#include "harness.h"
#include "panels.h"
#include "program_session.h"
#include "resources/resource.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/tail_mode.h"

namespace morrowgate {

namespace {

std::string TailCipher(const std::string& key, const std::string& plain) {
  return TailModeEncrypt(FipsDes(BlockOf(key)), plain);
}

std::string TailPlain(const std::string& key, const std::string& cipher) {
  return TailModeDecrypt(FipsDes(BlockOf(key)), cipher);
}

// A printable ASCII text of the given length, different for each length.
std::string SampleText(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('!' + (i * 7 + length) % 94);
  return text;
}

bool HasNoZeroByte(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }

}  // namespace

// Lengths on both sides of block boundaries, up to 1023 bytes: the hexadecimal form shows 16 digits
// for each started block, and Decrypt of those digits gives the plaintext back, also for the 2048
// digits of a 1023-byte plaintext. The ciphertexts are free of zero bytes here; those with zero
// bytes inside come below.
E2E_TEST(tail, hex_form_lengths_around_block_boundaries) {
  const std::size_t lengths[] = {0,   1,   7,   8,   9,   15,  16,  17,   63,   64,   65,  127,
                                 128, 129, 504, 505, 511, 512, 513, 1015, 1016, 1022, 1023};
  ProgramSession program;
  TailPanel panel(program);
  panel.ChooseHex();
  for (std::size_t length : lengths) {
    FailureContext context("length " + std::to_string(length));
    std::string plain = SampleText(length);
    std::string key = FindKeyText("hex", [&](const std::string& candidate) {
      return HasNoZeroByte(TailCipher(candidate, plain));
    });
    std::string shown = panel.Encrypt(key, plain);
    CHECK_EQ(shown, BlockHex(TailCipher(key, plain)));
    CHECK_EQ(shown.size(), 16 * (((length < 8 ? 8 : length) + 7) / 8));
    CHECK_EQ(panel.Decrypt(shown), plain);
  }
  program.CancelDialog();
  program.Quit();
}

// The character form writes the ciphertext bytes into the box. Short texts whose ciphertext the box
// shows unchanged come back whole; for longer ones the box holds what it makes of the bytes, and
// Decrypt deciphers exactly that.
E2E_TEST(tail, chars_form_lengths) {
  ProgramSession program;
  TailPanel panel(program);
  for (std::size_t length : {0, 3, 8, 9, 12, 16}) {
    FailureContext context("length " + std::to_string(length));
    std::string plain = SampleText(length);
    std::string key = FindKeyText("chr", [&](const std::string& candidate) {
      return ShowsUnchanged(TailCipher(candidate, plain));
    });
    std::string cipher = TailCipher(key, plain);
    CHECK_EQ(panel.Encrypt(key, plain), cipher);
    CHECK_EQ(panel.Decrypt(cipher), plain);
  }
  for (std::size_t length : {100, 511, 1023}) {
    FailureContext context("length " + std::to_string(length));
    std::string plain = SampleText(length);
    std::string key = FindKeyText("lng", [&](const std::string& candidate) {
      return HasNoZeroByte(TailCipher(candidate, plain));
    });
    std::string shown = panel.Encrypt(key, plain);
    CHECK_EQ(shown, AsBoxShows(TailCipher(key, plain)));
    CHECK_EQ(panel.Decrypt(shown), AsBoxShows(TailPlain(key, shown)));
  }
  program.CancelDialog();
  program.Quit();
}

// A zero byte at position z ends the ciphertext in character form: the box shows the bytes before
// it, and Decrypt deciphers those z bytes.
E2E_TEST(tail, zero_byte_in_the_ciphertext_ends_the_character_form) {
  const std::string plain = SampleText(20);
  ProgramSession program;
  TailPanel panel(program);
  for (std::size_t zeroAt : {0, 8, 11}) {
    FailureContext context("zero byte at " + std::to_string(zeroAt));
    std::string key = FindKeyText("nul", [&](const std::string& candidate) {
      std::string cipher = TailCipher(candidate, plain);
      return cipher.find('\0') == zeroAt && ShowsUnchanged(cipher.substr(0, zeroAt));
    });
    std::string before = TailCipher(key, plain).substr(0, zeroAt);
    CHECK_EQ(panel.Encrypt(key, plain), before);
    CHECK_EQ(panel.Decrypt(before), AsBoxShows(TailPlain(key, before)));
  }
  program.CancelDialog();
  program.Quit();
}

// The hexadecimal form shows every byte of the ciphertext, zero bytes inside included, and
// Decrypt of its digits gives the whole plaintext back; only zero bytes that end the last block
// are taken for its completion and not deciphered.
E2E_TEST(tail, hex_form_keeps_zero_bytes_inside_the_ciphertext) {
  ProgramSession program;
  TailPanel panel(program);
  panel.ChooseHex();
  struct Case {
    std::size_t length;
    std::size_t zeroAt;  // where the ciphertext's first zero byte is
  };
  for (Case row : {Case{20, 0}, Case{20, 8}, Case{20, 11}, Case{8, 3}, Case{1023, 100}}) {
    FailureContext context("length " + std::to_string(row.length) + ", zero byte at " +
                           std::to_string(row.zeroAt));
    std::string plain = SampleText(row.length);
    std::string key = FindKeyText("hz", [&](const std::string& candidate) {
      std::string cipher = TailCipher(candidate, plain);
      return cipher.find('\0') == row.zeroAt && cipher.back() != '\0';
    });
    std::string shown = panel.Encrypt(key, plain);
    CHECK_EQ(shown, BlockHex(TailCipher(key, plain)));
    CHECK_EQ(panel.Decrypt(shown), plain);
  }
  FailureContext context("last byte zero");
  std::string plain = SampleText(20);
  std::string key = FindKeyText("hl", [&](const std::string& candidate) {
    return TailCipher(candidate, plain).back() == '\0';
  });
  std::string cipher = TailCipher(key, plain);
  std::string shown = panel.Encrypt(key, plain);
  CHECK_EQ(shown, BlockHex(cipher));
  std::string withoutTrailingZeros = cipher.substr(0, cipher.find_last_not_of('\0') + 1);
  CHECK_EQ(panel.Decrypt(shown), AsBoxShows(TailPlain(key, withoutTrailingZeros)));
  program.CancelDialog();
  program.Quit();
}

// Hexadecimal text read group by group: a short last group is completed with "0" digits, every
// decoded block but the last is taken whole and the last up to its last non-zero byte, and
// lowercase digits count as uppercase.
E2E_TEST(tail, hex_text_groups_short_and_with_zero_bytes) {
  const std::string key = "groups";
  struct Case {
    std::string typed;
    std::string bytes;  // the ciphertext the text stands for
  };
  const std::vector<Case> cases = {{"123", "\x12\x30"},
                                   {"0", ""},
                                   {"", ""},
                                   {"41420043444546474849", std::string("AB\0CDEFGHI", 10)},
                                   {"41424344454647480000000000000000", "ABCDEFGH"},
                                   {"4a4b4c4d4e4f5051", "JKLMNOPQ"},
                                   {"4A4B4C4D4E4F5051", "JKLMNOPQ"},
                                   {"4A4B4C4D4E4F505152", "JKLMNOPQR"}};
  ProgramSession program;
  TailPanel panel(program);
  panel.ChooseHex();
  panel.Encrypt(key, "");
  for (const Case& row : cases) {
    FailureContext context("typed " + row.typed);
    CHECK_EQ(panel.Decrypt(row.typed), AsBoxShows(TailPlain(key, row.bytes)));
  }
  program.CancelDialog();
  program.Quit();
}

// Each command reads a box into a buffer of fixed size, 1024 bytes for the plaintext box and 2049
// for the ciphertext box, and takes the first 1023 or 2048 bytes of the box's text even where they
// end on the lead byte of a double-byte character. Every row is a text with such a character on
// or just before the limit; the result is checked against that of the text cut after the limit's
// byte, and the cut one byte earlier must give another result for the row to tell them apart.
E2E_TEST(tail, box_reads_cut_double_byte_characters_at_the_buffer_limit) {
  const std::string wide = Gbk("设");  // two bytes in code page 936
  // A ciphertext block that deciphers to characters the box shows unchanged, so that what the
  // ciphertext rows decipher to before their last block shows whole in the plaintext box.
  const std::string block = "ABCDEFGH";
  const std::string key = FindKeyText("lim", [&](const std::string& candidate) {
    return ShowsUnchanged(TailPlain(candidate, block));
  });
  std::string blocks;
  for (int i = 0; i < 255; ++i) blocks += block;
  struct Case {
    const char* name;
    bool plaintextBox;  // Encrypt of the plaintext box, or Decrypt of the ciphertext box
    std::size_t limit;
    std::string text;
  };
  const Case cases[] = {
      {"plaintext, lead byte at the limit", true, 1023, SampleText(1022) + wide + "after"},
      {"plaintext, character ends at the limit", true, 1023, SampleText(1021) + wide + "after"},
      {"ciphertext, lead byte at the limit", false, 2048, blocks + "ABCDEFG" + wide + "after"},
      {"ciphertext, character ends at the limit", false, 2048, blocks + "ABCDEF" + wide + "after"},
  };
  ProgramSession program;
  // The plaintext rows in hexadecimal form, which shows the ciphertext exactly; the ciphertext
  // rows in character form, where the box's bytes are the ciphertext itself.
  for (bool plaintextRows : {true, false}) {
    TailPanel panel(program);
    if (plaintextRows) panel.ChooseHex();
    panel.Encrypt(key, "");
    for (const Case& row : cases) {
      if (row.plaintextBox != plaintextRows) continue;
      FailureContext context(row.name);
      auto resultOf = [&](const std::string& read) {
        return row.plaintextBox ? BlockHex(TailCipher(key, read))
                                : AsBoxShows(TailPlain(key, read));
      };
      const std::string expected = resultOf(row.text.substr(0, row.limit));
      CHECK(expected != resultOf(row.text.substr(0, row.limit - 1)));
      const std::string shown =
          row.plaintextBox ? panel.Encrypt(key, row.text) : panel.Decrypt(row.text);
      CHECK_EQ(shown, expected);
    }
    program.CancelDialog();
  }
  program.Quit();
}

// The one radio button checks itself; a second click leaves it checked.
E2E_TEST(tail, hex_radio_stays_checked_after_a_second_click) {
  ProgramSession program;
  TailPanel panel(program);
  panel.ChooseHex();
  panel.Window().Click(IDC_TAIL_HEX_FORM);
  CHECK(panel.Window().Checked(IDC_TAIL_HEX_FORM));
  CHECK_EQ(panel.Encrypt("radio", "twice"), BlockHex(TailCipher("radio", "twice")));
  program.CancelDialog();
  program.Quit();
}

// Each clear command empties its boxes only; the radio button and the key in the engine stay, and
// Decrypt of the emptied ciphertext box gives the empty text.
E2E_TEST(tail, clear_commands_empty_their_boxes_only) {
  ProgramSession program;
  TailPanel panel(program);
  const DialogWindow& window = panel.Window();
  panel.ChooseHex();
  const std::string plain = "kept across the clear commands";
  std::string shown = panel.Encrypt("clearkey", plain);
  struct Clear {
    int button;
    bool plainEmptied, cipherEmptied, keyEmptied;
  };
  for (Clear clear : {Clear{IDC_TAIL_CLEAR_PLAIN, true, false, false},
                      Clear{IDC_TAIL_CLEAR_CIPHER, false, true, false},
                      Clear{IDC_TAIL_CLEAR_ALL, true, true, true}}) {
    FailureContext context("button " + std::to_string(clear.button));
    window.SetText(IDC_TAIL_KEY_BOX, "clearkey");
    window.SetText(IDC_TAIL_PLAIN_BOX, plain);
    window.SetText(IDC_TAIL_CIPHER_BOX, shown);
    window.Click(clear.button);
    CHECK_EQ(window.Text(IDC_TAIL_PLAIN_BOX), clear.plainEmptied ? "" : plain);
    CHECK_EQ(window.Text(IDC_TAIL_CIPHER_BOX), clear.cipherEmptied ? "" : shown);
    CHECK_EQ(window.Text(IDC_TAIL_KEY_BOX), clear.keyEmptied ? "" : std::string("clearkey"));
    CHECK(window.Checked(IDC_TAIL_HEX_FORM));
  }
  window.SetText(IDC_TAIL_PLAIN_BOX, "not yet cleared");
  window.Click(IDC_TAIL_DECRYPT);
  CHECK_EQ(window.Text(IDC_TAIL_PLAIN_BOX), std::string());
  CHECK_EQ(panel.Decrypt(shown), plain);
  program.CancelDialog();
  program.Quit();
}

// Slot 0 is one for both panels: Decrypt in either deciphers with the key of the last Encrypt in
// either, and before any Encrypt with the all-zero key.
E2E_TEST(tail, key_slot_is_shared_with_the_standard_panel) {
  ProgramSession program;
  {
    TailPanel tail(program);
    tail.ChooseHex();
    const std::string early = "before any key";
    CHECK_EQ(tail.Decrypt(BlockHex(TailCipher("", early))), early);
    tail.Encrypt("tailkey", "");
  }
  program.CancelDialog();
  {
    StandardPanel standard(program);
    standard.Choose(CipherForm::Hex);
    std::string cipher = TailCipher("tailkey", "8 bytes!");
    CHECK_EQ(standard.Decrypt(Hex(cipher)), std::string("8 bytes!"));
    standard.Encrypt("stdkey", "");
  }
  program.CancelDialog();
  {
    TailPanel tail(program);
    tail.ChooseHex();
    const std::string plain = "deciphered with the standard panel's key";
    CHECK_EQ(tail.Decrypt(BlockHex(TailCipher("stdkey", plain))), plain);
  }
  program.CancelDialog();
  program.Quit();
}

}  // namespace morrowgate
