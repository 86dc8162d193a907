#include "lessons/reduced_des.h"

#include <cstring>

#include "engine/cipher_engine.h"
#include "engine/des_tables.h"

namespace {

constexpr unsigned kHalfBits = 32;

void ToBytes(std::uint64_t value, char* bytes) {
  for (unsigned k = 0; k < kBlockBytes; ++k)
    bytes[k] = static_cast<char>(value >> (8 * (kBlockBytes - 1 - k)));
}

std::uint64_t FromBits(const char* bits) {
  std::uint64_t value = 0;
  for (unsigned i = 0; i < kBlockBits; ++i) value = value << 1 | static_cast<unsigned>(bits[i]);
  return value;
}

}  // namespace

ReducedDes::ReducedDes(std::uint64_t key, unsigned rounds)
    : engine_(std::make_unique<CipherEngine>()), rounds_(rounds) {
  char bytes[kBlockBytes];
  ToBytes(key, bytes);
  engine_->LoadKey(bytes, 0);
}

ReducedDes::~ReducedDes() = default;
ReducedDes::ReducedDes(ReducedDes&&) noexcept = default;
ReducedDes& ReducedDes::operator=(ReducedDes&&) noexcept = default;

std::uint64_t ReducedDes::Encipher(std::uint64_t block) const {
  char bytes[kBlockBytes];
  ToBytes(block, bytes);
  char spread[kBlockBits];
  CipherEngine::SpreadBits(bytes, spread, kBlockBits);
  // L0 is the first half of the permuted block, R0 the second.
  char halves[kBlockBits];
  CipherEngine::InitialPermute(spread, halves);
  char* left = halves;
  char* right = halves + kHalfBits;
  for (unsigned round = 0; round < rounds_; ++round)
    engine_->FeistelRound(left, right, static_cast<int>(round), 0);
  // The preoutput is R(R) L(R), exchanged as after the 16th round, and goes through IP^-1.
  char preoutput[kBlockBits];
  std::memcpy(preoutput, right, kHalfBits);
  std::memcpy(preoutput + kHalfBits, left, kHalfBits);
  char output[kBlockBits];
  for (unsigned i = 0; i < kBlockBits; ++i) output[i] = preoutput[kFinalPermutation[i] - 1];
  return FromBits(output);
}

std::uint64_t EncipherRounds(std::uint64_t key, std::uint64_t block, unsigned rounds) {
  return ReducedDes(key, rounds).Encipher(block);
}
