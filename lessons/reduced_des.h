// DES reduced to its first R rounds, 1 <= R <= 16, computed with the teaching engine's own stages:
// IP, rounds 1 to R with the first R round keys that LoadKey makes under the rotation table in
// force, the halves exchanged as after the 16th round, and IP^-1. Sixteen rounds are DES.
//
// Keys and blocks are numbers with the first byte most significant (FIPS 46-3's bit 1 is the top
// bit), as the key search holds them. An engine of its own, so that theEngine's fields stay as they
// were.
#pragma once

#include <cstdint>
#include <memory>

struct CipherEngine;

inline constexpr unsigned kFewestRounds = 1;
inline constexpr unsigned kMostRounds = 16;

class ReducedDes {
 public:
  // The round keys are made here, from the rotation table in force now.
  ReducedDes(std::uint64_t key, unsigned rounds);
  ~ReducedDes();
  ReducedDes(ReducedDes&&) noexcept;
  ReducedDes& operator=(ReducedDes&&) noexcept;

  std::uint64_t Encipher(std::uint64_t block) const;
  unsigned Rounds() const { return rounds_; }

 private:
  std::unique_ptr<CipherEngine> engine_;
  unsigned rounds_;
};

// One block under a key, with the round keys made afresh.
std::uint64_t EncipherRounds(std::uint64_t key, std::uint64_t block, unsigned rounds);
