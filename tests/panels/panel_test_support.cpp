#include "panel_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/cipher_engine.h"
#include "engine/des_tables.h"

namespace {

// Rotation counts of the FIPS 46-3 key schedule.
const unsigned char kStandardShiftSchedule[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

void ResetProcessState() {
  theEngine = CipherEngine{};
  std::memcpy(shiftSchedule, kStandardShiftSchedule, sizeof shiftSchedule);
}

std::uint32_t ChooseSeed() {
  if (const char* text = std::getenv("MORROWGATE_TEST_SEED")) {
    return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
  }
  return std::random_device{}();
}

}  // namespace

void PanelTest::SetUp() { ResetProcessState(); }
void PanelTest::TearDown() { ResetProcessState(); }

std::string StandardShiftSchedule() {
  return std::string(reinterpret_cast<const char*>(kStandardShiftSchedule), 16);
}

std::string CurrentShiftSchedule() {
  return std::string(reinterpret_cast<const char*>(shiftSchedule), sizeof shiftSchedule);
}

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  for (unsigned char byte : bytes) {
    digits += kDigits[byte >> 4];
    digits += kDigits[byte & 15];
  }
  return digits;
}

std::string BlockHex(const std::string& bytes) {
  std::string blocks = bytes;
  blocks.resize((bytes.size() + 7) / 8 * 8, '\0');
  return Hex(blocks);
}

std::string Binary(const std::string& bytes) {
  std::string digits;
  for (unsigned char byte : bytes) {
    for (int bit = 7; bit >= 0; --bit) digits += static_cast<char>('0' + ((byte >> bit) & 1));
  }
  return digits;
}

std::string BytesFromHex(const std::string& digits) {
  EXPECT_EQ(digits.size() % 2, 0u) << digits;
  std::string bytes;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    char* end = nullptr;
    const std::string pair = digits.substr(i, 2);
    bytes += static_cast<char>(std::strtoul(pair.c_str(), &end, 16));
    EXPECT_EQ(*end, '\0') << "not hexadecimal: " << digits;
  }
  return bytes;
}

std::string TextOf(const std::string& bytes) { return std::string(bytes.c_str()); }

SeededRandom::SeededRandom() : seed_(ChooseSeed()), generator_(seed_) {
  std::printf("random seed %lu (replay with MORROWGATE_TEST_SEED=%lu)\n",
              static_cast<unsigned long>(seed_), static_cast<unsigned long>(seed_));
}

std::string SeededRandom::Text(std::size_t length) {
  std::uniform_int_distribution<int> nonZeroByte(1, 255);
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(nonZeroByte(generator_));
  return text;
}
