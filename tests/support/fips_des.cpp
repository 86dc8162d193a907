#include "tests/support/fips_des.h"

#include <algorithm>
#include <cstddef>

namespace morrowgate {

namespace {

// Tables of FIPS 46-3. In a permutation table, output bit i (counted from 1 at the most significant
// end) is input bit table[i - 1].
constexpr int kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,  62, 54, 46, 38, 30, 22,
    14, 6,  64, 56, 48, 40, 32, 24, 16, 8,  57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
    27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7};
constexpr int kPermutationP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                   2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
constexpr int kPermutedChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                      10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                      63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                      14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr int kPermutedChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// S1 to S8, each as four rows of sixteen columns.
constexpr int kSubstitution[8][4][16] = {{{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
                                          {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
                                          {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
                                          {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
                                         {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
                                          {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
                                          {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
                                          {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
                                         {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
                                          {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
                                          {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
                                          {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
                                         {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
                                          {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
                                          {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
                                          {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
                                         {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
                                          {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
                                          {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
                                          {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
                                         {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
                                          {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
                                          {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
                                          {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
                                         {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
                                          {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
                                          {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
                                          {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
                                         {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
                                          {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
                                          {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
                                          {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}}};

// Bit n (1 = most significant) of a value that is width bits wide.
std::uint64_t BitAt(std::uint64_t value, int width, int n) { return (value >> (width - n)) & 1; }

template <std::size_t N>
std::uint64_t Permute(std::uint64_t input, int inputWidth, const int (&table)[N]) {
  std::uint64_t output = 0;
  for (int position : table) output = (output << 1) | BitAt(input, inputWidth, position);
  return output;
}

// The inverse of the initial permutation, found by sending each bit through it.
std::uint64_t InverseInitialPermute(std::uint64_t input) {
  std::uint64_t output = 0;
  for (int i = 0; i < 64; ++i) output |= BitAt(input, 64, i + 1) << (64 - kInitialPermutation[i]);
  return output;
}

// E: the 32-bit half becomes eight 6-bit groups, group g holding bits 4g to 4g + 5 (1-based, bit 0
// being bit 32 and bit 33 being bit 1).
std::uint64_t Expand(std::uint32_t half) {
  std::uint64_t output = 0;
  for (int g = 0; g < 8; ++g) {
    for (int k = 0; k < 6; ++k) {
      int n = (4 * g + k + 31) % 32 + 1;
      output = (output << 1) | BitAt(half, 32, n);
    }
  }
  return output;
}

// The cipher function f of round index round (0 to 15), which records E, E xor K, S and f there.
std::uint32_t CipherFunction(std::uint32_t half, int round, FipsDesSteps& steps) {
  steps.expanded[round] = Expand(half);
  std::uint64_t mixed = steps.mixed[round] = steps.expanded[round] ^ steps.roundKey[round];
  std::uint64_t substituted = 0;
  for (int box = 0; box < 8; ++box) {
    unsigned group = static_cast<unsigned>(mixed >> (42 - 6 * box)) & 0x3F;
    unsigned row = ((group >> 4) & 2) | (group & 1);
    unsigned column = (group >> 1) & 0xF;
    substituted = (substituted << 4) | static_cast<unsigned>(kSubstitution[box][row][column]);
  }
  steps.substituted[round] = static_cast<std::uint32_t>(substituted);
  return steps.function[round] =
             static_cast<std::uint32_t>(Permute(substituted, 32, kPermutationP));
}

std::uint32_t RotateLeft28(std::uint32_t half, int count) {
  return ((half << count) | (half >> (28 - count))) & 0x0FFFFFFF;
}

// The key schedule: C0, D0 from PC-1, then C_i, D_i rotated and K_i chosen from them by PC-2.
void ScheduleKeys(const BlockBytes& key, const ShiftSchedule& shifts, FipsDesSteps& steps) {
  std::uint64_t permuted = Permute(BlockAsNumber(key), 64, kPermutedChoice1);
  steps.c[0] = static_cast<std::uint32_t>(permuted >> 28);
  steps.d[0] = static_cast<std::uint32_t>(permuted & 0x0FFFFFFF);
  for (int round = 0; round < 16; ++round) {
    steps.c[round + 1] = RotateLeft28(steps.c[round], shifts[round]);
    steps.d[round + 1] = RotateLeft28(steps.d[round], shifts[round]);
    steps.roundKey[round] = Permute((std::uint64_t{steps.c[round + 1]} << 28) | steps.d[round + 1],
                                    56, kPermutedChoice2);
  }
}

// IP, the first `rounds` rounds with the round keys in steps.roundKey in that order, and IP^-1.
void RunRounds(std::uint64_t input, int rounds, FipsDesSteps& steps) {
  std::uint64_t permuted = Permute(input, 64, kInitialPermutation);
  steps.left[0] = static_cast<std::uint32_t>(permuted >> 32);
  steps.right[0] = static_cast<std::uint32_t>(permuted);
  for (int round = 0; round < rounds; ++round) {
    steps.left[round + 1] = steps.right[round];
    steps.right[round + 1] = steps.left[round] ^ CipherFunction(steps.right[round], round, steps);
  }
  // The halves are exchanged once more before the final permutation.
  steps.output =
      InverseInitialPermute((std::uint64_t{steps.right[rounds]} << 32) | steps.left[rounds]);
}

// value as digits hexadecimal digits.
std::string HexDigits(std::uint64_t value, int digits) {
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits; i-- > 0; value >>= 4)
    text[static_cast<std::size_t>(i)] = "0123456789ABCDEF"[value & 0xF];
  return text;
}

}  // namespace

FipsDesSteps TraceFipsDes(const BlockBytes& key, const BlockBytes& input,
                          const ShiftSchedule& shifts, bool decrypt) {
  FipsDesSteps steps{};
  ScheduleKeys(key, shifts, steps);
  if (decrypt) std::reverse(steps.roundKey.begin(), steps.roundKey.end());
  RunRounds(BlockAsNumber(input), 16, steps);
  return steps;
}

std::vector<std::pair<std::string, std::string>> NamedSteps(const FipsDesSteps& steps) {
  std::vector<std::pair<std::string, std::string>> named;
  auto add = [&named](const std::string& name, std::uint64_t value, int digits) {
    named.emplace_back(name, HexDigits(value, digits));
  };
  for (int i = 0; i <= 16; ++i) add("C" + std::to_string(i), steps.c[i], 7);
  for (int i = 0; i <= 16; ++i) add("D" + std::to_string(i), steps.d[i], 7);
  for (int i = 0; i < 16; ++i) add("K" + std::to_string(i + 1), steps.roundKey[i], 12);
  add("IP", (std::uint64_t{steps.left[0]} << 32) | steps.right[0], 16);
  for (int i = 0; i < 16; ++i) {
    const std::string n = std::to_string(i + 1);
    add("E" + n, steps.expanded[i], 12);
    add("EK" + n, steps.mixed[i], 12);
    add("S" + n, steps.substituted[i], 8);
    add("F" + n, steps.function[i], 8);
  }
  for (int i = 0; i <= 16; ++i) add("L" + std::to_string(i), steps.left[i], 8);
  for (int i = 0; i <= 16; ++i) add("R" + std::to_string(i), steps.right[i], 8);
  add("OUTPUT", steps.output, 16);
  return named;
}

FipsDes::FipsDes(const BlockBytes& key, const ShiftSchedule& shifts, int rounds)
    : roundKeys_{}, rounds_(rounds) {
  FipsDesSteps steps{};
  ScheduleKeys(key, shifts, steps);
  roundKeys_ = steps.roundKey;
}

std::uint64_t FipsDes::Crypt(std::uint64_t input, bool decrypt) const {
  FipsDesSteps steps{};
  steps.roundKey = roundKeys_;
  if (decrypt) std::reverse(steps.roundKey.begin(), steps.roundKey.begin() + rounds_);
  RunRounds(input, rounds_, steps);
  return steps.output;
}

BlockBytes FipsDes::Encrypt(const BlockBytes& plain) const {
  return NumberAsBlock(Crypt(BlockAsNumber(plain), false));
}
BlockBytes FipsDes::Decrypt(const BlockBytes& cipher) const {
  return NumberAsBlock(Crypt(BlockAsNumber(cipher), true));
}

}  // namespace morrowgate
