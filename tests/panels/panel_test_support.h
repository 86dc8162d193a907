// Helpers shared by the panel tests: a fixture that gives every test the engine state of a fresh
// run, texts as std::string, their hexadecimal and binary spelling, and replayable random texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

// theEngine and shiftSchedule are process-wide. Every test starts, as the program does, with all
// fields of theEngine zero (so slot 0 holds the round keys of the all-zero key) and the standard
// shift schedule, and leaves them so.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The shift schedule of FIPS 46-3 and the current one, for comparisons.
std::string StandardShiftSchedule();
std::string CurrentShiftSchedule();

// Bytes as uppercase hexadecimal digits, the high half of each byte first.
std::string Hex(const std::string& bytes);
// Bytes as characters "0" and "1", the most significant bit of each byte first.
std::string Binary(const std::string& bytes);
// 16 uppercase digits for every 8-byte block, a last partial block completed by zero bytes.
std::string BlockHex(const std::string& bytes);
// Exactly two hexadecimal digits a byte; malformed test data fails the test.
std::string BytesFromHex(const std::string& digits);
// The text that a zero-terminated string holding these bytes reads as: up to the first zero.
std::string TextOf(const std::string& bytes);

// Random bytes and texts whose seed is printed, and taken from MORROWGATE_TEST_SEED when that is
// set, so that a failing run can be repeated.
class SeededRandom {
 public:
  SeededRandom();
  // length bytes from 1 to 255: a text with no zero byte inside, like the boxes give.
  std::string Text(std::size_t length);

 private:
  std::uint32_t seed_;
  std::mt19937 generator_;
};
