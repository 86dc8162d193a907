// How one flipped bit of the plaintext or of the key spreads: the number of bits in which L_i R_i
// of the two runs differ after each round, and in the ciphertext. Under a rotation table given,
// with the engine's stages (see lessons/trace.h).
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "blocks/byte_forms.h"
#include "engine/des_facts.h"  // IsParityBit, for the bits worth flipping
#include "engine/rotation_table.h"

namespace morrowgate {

enum class FlipTarget { Plain, Key };

struct BitSpread {
  std::array<unsigned, 16> rounds;  // round i at index i - 1
  unsigned output;
};

// Flips bit `bit` (1 ... 64, FIPS 46-3's numbering: bit 1 is the most significant of the first
// byte) of the block or of the key, and compares the two encipherments.
BitSpread SpreadOfFlip(const BlockBytes& key, const BlockBytes& block, FlipTarget target,
                       unsigned bit, const RotationTable& rotations);

// The bits that flipping them in turn means: all 64 of a block, the 56 of a key that count.
std::vector<unsigned> BitsToFlip(FlipTarget target);

struct Tally {
  double mean;
  unsigned min;
  unsigned max;
};

struct SpreadTallies {
  std::array<Tally, 16> rounds;
  Tally output;
};

// Mean, minimum and maximum over many spreads, round by round.
class SpreadCounter {
 public:
  void Add(const BitSpread& spread);
  SpreadTallies Tallies() const;

 private:
  std::array<unsigned long long, 17> sums_{};
  std::array<unsigned, 17> mins_{};
  std::array<unsigned, 17> maxes_{};
  unsigned long long count_ = 0;
};

// Keys and blocks drawn from a seed; the same seed gives the same sequence on every system.
class SampleSource {
 public:
  explicit SampleSource(std::uint64_t seed) : generator_(seed) {}
  BlockBytes NextBlock();

 private:
  std::mt19937_64 generator_;
};

struct FlipTallies {
  SpreadTallies tallies;
  unsigned long long runs;  // spreads counted: samples (or 1) times the bits
};

// Each of the bits flipped in turn, on the key and block given when samples is 0, else on that
// many keys and blocks (a key, then its block) drawn from the seed.
FlipTallies TallyFlips(const BlockBytes& key, const BlockBytes& block, FlipTarget target,
                       const std::vector<unsigned>& bits, unsigned long long samples,
                       std::uint64_t seed, const RotationTable& rotations);

}  // namespace morrowgate
