// Helpers shared by the engine tests: blocks as byte arrays, their hexadecimal spelling, a seeded
// random source that can be replayed, and a guard that puts the shift schedule back.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "engine/des_tables.h"

using Block = std::array<unsigned char, 8>;

inline const char* Chars(const Block& block) { return reinterpret_cast<const char*>(block.data()); }

inline Block BlockAt(const char* bytes) {
  Block block;
  std::memcpy(block.data(), bytes, block.size());
  return block;
}

// Uppercase digits, the high half of each byte first: the form failures are reported in.
inline std::string Hex(const void* bytes, std::size_t count) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned value = static_cast<const unsigned char*>(bytes)[i];
    text += kDigits[value >> 4];
    text += kDigits[value & 15];
  }
  return text;
}
inline std::string Hex(const Block& block) { return Hex(block.data(), block.size()); }

// A bit array as the characters '0' and '1'; an entry that is neither shows as '0' plus its value.
inline std::string BitText(const char* bits, unsigned count) {
  std::string text;
  for (unsigned i = 0; i < count; ++i) text += static_cast<char>('0' + bits[i]);
  return text;
}

// Reads exactly 16 hexadecimal digits; anything else is malformed test data.
inline bool ParseBlock(std::string_view digits, Block& block) {
  if (digits.size() != 2 * block.size()) return false;
  auto value = [](char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < block.size(); ++i) {
    const int high = value(digits[2 * i]);
    const int low = value(digits[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    block[i] = static_cast<unsigned char>(high << 4 | low);
  }
  return true;
}

// Random test data whose seed is printed, and taken from MORROWGATE_TEST_SEED when that is set, so
// that a failing run can be repeated exactly.
class SeededRandom {
 public:
  SeededRandom() : seed_(ChooseSeed()), generator_(seed_) {
    std::printf("random seed %lu (replay with MORROWGATE_TEST_SEED=%lu)\n",
                static_cast<unsigned long>(seed_), static_cast<unsigned long>(seed_));
  }
  std::string Replay() const { return "MORROWGATE_TEST_SEED=" + std::to_string(seed_); }

  unsigned char Byte() { return static_cast<unsigned char>(bytes_(generator_)); }
  Block NextBlock() {
    Block block;
    for (auto& byte : block) byte = Byte();
    return block;
  }
  unsigned Below(unsigned bound) {
    return std::uniform_int_distribution<unsigned>(0, bound - 1)(generator_);
  }

 private:
  static std::uint32_t ChooseSeed() {
    if (const char* text = std::getenv("MORROWGATE_TEST_SEED")) {
      return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
    }
    return std::random_device{}();
  }

  std::uint32_t seed_;
  std::mt19937 generator_;
  std::uniform_int_distribution<int> bytes_{0, 255};
};

// shiftSchedule is process-wide: whatever a test does to it is undone when the guard goes.
class ShiftScheduleGuard {
 public:
  ShiftScheduleGuard() { std::memcpy(saved_, shiftSchedule, sizeof saved_); }
  ~ShiftScheduleGuard() { std::memcpy(shiftSchedule, saved_, sizeof saved_); }
  ShiftScheduleGuard(const ShiftScheduleGuard&) = delete;
  ShiftScheduleGuard& operator=(const ShiftScheduleGuard&) = delete;

 private:
  unsigned char saved_[sizeof shiftSchedule];
};

// The rotation counts of FIPS 46-3, which every run starts with.
inline constexpr std::array<unsigned char, 16> kStandardShiftSchedule = {1, 1, 2, 2, 2, 2, 2, 2,
                                                                         1, 2, 2, 2, 2, 2, 2, 1};

inline std::array<unsigned char, 16> CurrentShiftSchedule() {
  std::array<unsigned char, 16> table;
  std::memcpy(table.data(), shiftSchedule, table.size());
  return table;
}
