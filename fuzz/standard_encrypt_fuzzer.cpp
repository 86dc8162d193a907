// StandardEncrypt on any key and plaintext in each of the three forms: the ciphertext box text is
// OpenSSL's encryption of the first 8 bytes of the plaintext under the first 8 of the key, shown
// as 16 uppercase digits, 64 binary digits or the bytes up to the first zero one; and Decrypt of
// that text gives back the first 8 bytes of the plaintext, in the character form when the
// ciphertext holds no zero byte.
// Input: a form byte, the key text, a zero byte, the plaintext.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "panel_inputs.h"
#include "panels/standard_panel.h"
#include "tests/support/openssl_des.h"
#include "tests/support/text_models.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morrowgate;
  FuzzInput input(data, size);
  const CipherForm form = ChosenForm(input.TakeByte());
  const FuzzText key = input.TakeText();
  const FuzzText plain = input.TakeText();

  const std::string shown = StandardEncrypt(key.c_str(), plain.c_str(), form);

  FUZZ_REQUIRE(key.Unchanged() && plain.Unchanged());
  const std::string cipher(BytesOf(OpenSslEncrypt(BlockOf(key.str()), BlockOf(plain.str()))));
  FUZZ_REQUIRE(shown == CipherBoxText(cipher, form));
  if (form != CipherForm::Chars || TextOf(cipher) == cipher) {
    FUZZ_REQUIRE(StandardDecrypt(shown.c_str(), form) == plain.str().substr(0, 8));
  }
  return 0;
}
