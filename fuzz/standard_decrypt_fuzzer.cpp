// StandardDecrypt on any ciphertext box text in each of the three forms, under a key loaded into
// slot 0 as an Encrypt would: the plaintext is OpenSSL's decryption of the block that the text
// stands for, up to its first zero byte, so at most 8 bytes, and the box text is left as it was.
// Input: a form byte, the key text, a zero byte, the box text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/cipher_engine.h"
#include "fuzz_input.h"
#include "panel_inputs.h"
#include "panels/standard_panel.h"
#include "tests/support/openssl_des.h"
#include "tests/support/text_models.h"

namespace morrowgate {

namespace {

// The block that the box text stands for in the form, when the form defines one.
std::optional<std::string> BoxBlock(const std::string& text, CipherForm form) {
  switch (form) {
    case CipherForm::Hex:
      return HexBlock(text);
    case CipherForm::Binary:
      return BinaryBlock(text);
    case CipherForm::Chars:
      break;
  }
  return std::string(BytesOf(BlockOf(text)));
}

}  // namespace

}  // namespace morrowgate

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morrowgate;
  FuzzInput input(data, size);
  const CipherForm form = ChosenForm(input.TakeByte());
  const FuzzText key = input.TakeText();
  const FuzzText box = input.TakeText();
  theEngine.LoadKey(BlockOf(key.str()).data(), 0);

  const std::string plain = StandardDecrypt(box.c_str(), form);

  FUZZ_REQUIRE(box.Unchanged());
  FUZZ_REQUIRE(plain.size() <= 8);
  if (const std::optional<std::string> block = BoxBlock(box.str(), form)) {
    FUZZ_REQUIRE(plain == TextOf(OpenSslDecrypt(BlockOf(key.str()), BlockOf(*block))));
  }
  return 0;
}
