// Random test data whose seed is printed, and taken from MORROWGATE_TEST_SEED when that is set, so
// that a failing run can be repeated exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "tests/support/bytes.h"

class SeededRandom {
 public:
  SeededRandom();
  // The setting that repeats this run, for failure messages.
  std::string Replay() const;

  unsigned char Byte();
  Block NextBlock();
  // A number from 0 to bound - 1.
  unsigned Below(unsigned bound);
  // length bytes from 1 to 255: a text with no zero byte inside, like the boxes give.
  std::string Text(std::size_t length);

 private:
  std::uint32_t seed_;
  std::mt19937 generator_;
};
