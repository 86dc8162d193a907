// TailDecrypt on any ciphertext box text of up to 5000 bytes, in both forms, under a key loaded
// into slot 0 as an Encrypt would: the ciphertext is the first 2048 bytes of the text, or what its
// first 2048 characters stand for as digits; the result is MessagePlain(), which holds the
// any-length mode's decryption of that ciphertext on OpenSSL's DES, terminated at its length.
// Input: a form byte (lowest bit set: hexadecimal), the key text, a zero byte, the box text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/cipher_engine.h"
#include "fuzz_input.h"
#include "panels/tail_panel.h"
#include "tests/support/openssl_des.h"
#include "tests/support/text_models.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morrowgate;
  FuzzInput input(data, size);
  const bool hexForm = input.TakeByte() & 1;
  const FuzzText key = input.TakeText();
  const FuzzText box = input.TakeText();
  theEngine.LoadKey(BlockOf(key.str()).data(), 0);

  const char* plain = TailDecrypt(box.c_str(), hexForm);

  FUZZ_REQUIRE(box.Unchanged());
  FUZZ_REQUIRE(plain == theEngine.MessagePlain());
  const std::string boxText = box.str().substr(0, kTailCipherBoxLimit);
  const std::string cipher = hexForm ? HexMessage(boxText) : boxText;
  const std::string expected = OpenSslDecryptMessage(BlockOf(key.str()), cipher);
  FUZZ_REQUIRE(std::memcmp(plain, expected.c_str(), expected.size() + 1) == 0);
  return 0;
}
