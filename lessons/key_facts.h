// What the key schedule makes of a key under a rotation table: its parity, the 56 bits that count,
// its round keys, and whether it is weak or semi-weak. Computed with the engine's own key schedule
// (engine/key_schedule.h), never taken from a list.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "blocks/byte_forms.h"
#include "lessons/bit_arrays.h"

namespace morrowgate {

struct KeyFacts {
  BlockBytes key;
  std::array<bool, 8> parityOk;  // byte k has an odd number of ones
  PermutedKey effective;         // the 56 bits after PC-1
  BlockBytes oddParityKey;       // the same 56 bits with every byte of odd parity
  RoundKeys roundKeys;
  unsigned distinctRoundKeys;
  bool weak;  // all 16 round keys equal: enciphering twice gives the plaintext back
  // The other key, in odd-parity form, whose round keys are this key's in reverse order, so that
  // enciphering under one deciphers under the other. A weak key is its own such key and has none.
  std::optional<BlockBytes> semiWeakPartner;
};

KeyFacts FactsOf(const BlockBytes& key, const RotationTable& rotations);

// Every key whose round keys take at most 4 distinct values, in odd-parity form, fewest distinct
// round keys first. Such a key has halves C0 and D0 that repeat with a period of at most 4 bits
// (the rotations would otherwise give more values), so the 16 x 16 pairs of such halves are the
// candidates, and each is loaded to count its round keys.
std::vector<KeyFacts> KeysWithFewRoundKeys(const RotationTable& rotations);

}  // namespace morrowgate
