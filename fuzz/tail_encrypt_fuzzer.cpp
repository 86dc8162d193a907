// TailEncrypt on any key and plaintext of up to 5000 bytes, in both forms: the box text is the
// any-length mode on OpenSSL's DES over the first 1023 bytes of the plaintext, as bytes up to the
// ciphertext's first zero byte or as 16 uppercase digits for every block of all of it; and
// TailDecrypt of the box text gives the plaintext back, in character form when the ciphertext
// holds no zero byte, in hexadecimal form when its last byte is no zero byte.
// Input: a form byte (lowest bit set: hexadecimal), the key text, a zero byte, the plaintext.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "panels/tail_panel.h"
#include "tests/support/openssl_des.h"
#include "tests/support/text_models.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morrowgate;
  FuzzInput input(data, size);
  const bool hexForm = input.TakeByte() & 1;
  const FuzzText key = input.TakeText();
  const FuzzText plain = input.TakeText();

  const std::string shown = TailEncrypt(key.c_str(), plain.c_str(), hexForm);

  FUZZ_REQUIRE(key.Unchanged() && plain.Unchanged());
  const std::string message = plain.str().substr(0, kTailPlainLimit);
  const std::string cipher = OpenSslEncryptMessage(BlockOf(key.str()), message);
  const std::string carried = TextOf(cipher);
  FUZZ_REQUIRE(shown == (hexForm ? BlockHex(cipher) : carried));
  if (hexForm ? cipher.back() != '\0' : carried == cipher) {
    FUZZ_REQUIRE(TailDecrypt(shown.c_str(), hexForm) == message);
  }
  return 0;
}
