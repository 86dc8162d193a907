// Helpers shared by the panel tests: a fixture that gives every test the engine state of a fresh
// run, and the panels' own text forms of bytes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/bytes.h"

// theEngine and shiftSchedule are process-wide. Every test starts, as the program does, with all
// fields of theEngine zero (so slot 0 holds the round keys of the all-zero key) and the standard
// shift schedule, and leaves them so.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The text that a zero-terminated string holding these bytes reads as: up to the first zero.
std::string TextOf(std::string_view bytes);
std::string TextOf(const Block& block);
// 16 uppercase digits for every 8-byte block, a last partial block completed by zero bytes.
std::string BlockHex(const std::string& bytes);
