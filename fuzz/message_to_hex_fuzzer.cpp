// MessageToHex on any ciphertext text of up to 5000 bytes: the first 1024 bytes as 16 uppercase
// digits a block, the last partial block completed by zero bytes; and HexToMessage of those digits
// gives the ciphertext back, as it holds no zero byte.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "panel_inputs.h"
#include "text_models.h"
#include "ui/tail_panel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const FuzzText cipher = input.TakeText();

  const std::string hex = MessageToHex(cipher.c_str());

  FUZZ_REQUIRE(cipher.Unchanged());
  const std::string read = cipher.str().substr(0, kHexCipherLimit);
  FUZZ_REQUIRE(hex.size() == 16 * ((read.size() + 7) / 8));
  FUZZ_REQUIRE(hex.find_first_not_of("0123456789ABCDEF") == std::string::npos);
  FUZZ_REQUIRE(hex == BlockHex(read));
  FUZZ_REQUIRE(HexToMessage(hex.c_str()) == read);
  return 0;
}
