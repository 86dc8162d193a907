#include "panel_test_support.h"

#include "engine/cipher_engine.h"
#include "tests/support/shift_schedule.h"

namespace {

void ResetProcessState() {
  theEngine = CipherEngine{};
  SetShiftSchedule(kStandardShiftSchedule);
}

}  // namespace

void PanelTest::SetUp() { ResetProcessState(); }
void PanelTest::TearDown() { ResetProcessState(); }

std::string TextOf(std::string_view bytes) {
  return std::string(bytes.substr(0, bytes.find('\0')));
}
std::string TextOf(const Block& block) { return TextOf(BytesOf(block)); }

std::string BlockHex(const std::string& bytes) {
  std::string blocks = bytes;
  blocks.resize((bytes.size() + 7) / 8 * 8, '\0');
  return Hex(blocks);
}
