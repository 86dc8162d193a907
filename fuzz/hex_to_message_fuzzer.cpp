// HexToMessage on any text of up to 5000 bytes: the first 2048 characters, 16 to a group, each
// group's 8 bytes appended up to their first zero byte, so at most 8 bytes for every group begun.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "panel_inputs.h"
#include "text_models.h"
#include "ui/tail_panel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const FuzzText hexText = input.TakeText();

  const std::string message = HexToMessage(hexText.c_str());

  FUZZ_REQUIRE(hexText.Unchanged());
  const std::string read = hexText.str().substr(0, kCipherBoxLimit);
  FUZZ_REQUIRE(message.size() <= 8 * ((read.size() + 15) / 16));
  FUZZ_REQUIRE(message == HexMessage(read));
  return 0;
}
