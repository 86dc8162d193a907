// Random test data from a seed that is printed, taken from MORROWGATE_TEST_SEED when that is set
// or given by the caller, so that a failing run can be repeated exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "tests/support/bytes.h"

namespace morrowgate {

// A seed fixed once, chosen before any attack was run on what it draws, for the tests of attacks
// that chance makes miss now and then: the keys and texts drawn from it are the same on every run,
// so that such a test judges the attack over a fixed set of runs instead of failing one run in
// many.
constexpr std::uint32_t kFixedDraw = 20261226;

class SeededRandom {
 public:
  // The seed of MORROWGATE_TEST_SEED, or a fresh one; printed with the setting that repeats it.
  SeededRandom();
  // The given seed, which the caller reports as it repeats it.
  explicit SeededRandom(std::uint32_t seed);
  // The setting that repeats a run of the first constructor, for failure messages.
  std::string Replay() const;

  unsigned char Byte();
  BlockBytes NextBlock();
  // A number from 0 to bound - 1.
  unsigned Below(unsigned bound);
  // length bytes from 1 to 255: a text with no zero byte inside, like the boxes give.
  std::string Text(std::size_t length);

 private:
  std::uint32_t seed_;
  std::mt19937 generator_;
};

}  // namespace morrowgate
