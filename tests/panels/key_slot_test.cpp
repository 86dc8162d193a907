// Both cipher panels share key slot 0 of theEngine: every Encrypt loads it, no Decrypt does, so a
// Decrypt in either panel uses the key of the last Encrypt in either panel, or the all-zero key
// before any Encrypt.
#include "panel_test_support.h"
#include "panels/standard_panel.h"
#include "panels/tail_panel.h"
#include "tests/support/bytes.h"
#include "tests/support/openssl_des.h"

namespace morrowgate {

namespace {

using KeySlotTest = PanelTest;

enum class Panel { Standard, Tail };

void EncryptIn(Panel panel, const std::string& key) {
  if (panel == Panel::Standard) {
    StandardEncrypt(key.c_str(), "any text", CipherForm::Hex);
  } else {
    TailEncrypt(key.c_str(), "any text", true);
  }
}

// A text that the panel deciphers whole: one block, or two blocks and a tail.
std::string SampleText(Panel panel) {
  return panel == Panel::Standard ? "8 bytes!" : "seventeen bytes!!";
}

// Deciphers in the panel's hexadecimal form what the reference enciphered from SampleText under
// key.
std::string DecryptIn(Panel panel, const std::string& key) {
  if (panel == Panel::Standard) {
    const BlockBytes cipher = OpenSslEncrypt(BlockOf(key), BlockOf(SampleText(panel)));
    return StandardDecrypt(Hex(cipher).c_str(), CipherForm::Hex);
  }
  const std::string cipher = OpenSslEncryptMessage(BlockOf(key), SampleText(panel));
  return TailDecrypt(BlockHex(cipher).c_str(), true);
}

const char* Name(Panel panel) { return panel == Panel::Standard ? "standard" : "tail"; }

TEST_F(KeySlotTest, DecryptBeforeAnyEncryptUsesAllZeroKey) {
  for (Panel panel : {Panel::Standard, Panel::Tail}) {
    EXPECT_EQ(DecryptIn(panel, std::string(8, '\0')), SampleText(panel)) << Name(panel);
  }
}

TEST_F(KeySlotTest, DecryptUsesKeyOfLastEncryptInEitherPanel) {
  const Panel panels[] = {Panel::Standard, Panel::Tail};
  for (Panel first : panels) {
    for (Panel last : panels) {
      for (Panel decrypting : panels) {
        SCOPED_TRACE(std::string("encrypt in ") + Name(first) + " then " + Name(last) +
                     ", decrypt in " + Name(decrypting));
        EncryptIn(first, "earlier key");
        EncryptIn(last, "laterkey");
        EXPECT_EQ(DecryptIn(decrypting, "laterkey"), SampleText(decrypting));
      }
    }
  }
}

}  // namespace

}  // namespace morrowgate
