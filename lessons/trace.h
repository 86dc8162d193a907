// Every intermediate value of one block through DES, as FIPS 46-3 names them, computed with the
// engine's own stages (the round keys of engine/key_schedule.h, IP, E, XOR, the S-boxes, P and
// IP^-1 of engine/des_stages.h) under a rotation table given.
#pragma once

#include <array>

#include "blocks/byte_forms.h"
#include "lessons/bit_arrays.h"

namespace morrowgate {

using Half = std::array<char, 28>;
using Expanded = std::array<char, 48>;
using Word = std::array<char, 32>;
using BlockBits = std::array<char, 64>;

// C_i and D_i after the i-th rotation, and K_i, PC-2 of the two.
struct KeyScheduleStep {
  Half c;
  Half d;
  RoundKey k;
};

struct RoundTrace {
  unsigned key;  // the index into BlockTrace::schedule of the round key used: 15 - round to decrypt
  Expanded e;    // E(R_{i-1})
  Expanded ek;   // E(R_{i-1}) XOR the round key: the eight S-box inputs
  Word s;        // the eight S-box outputs
  Word f;        // P of them: f(R_{i-1}, K)
  Word l;        // L_i = R_{i-1}
  Word r;        // R_i = L_{i-1} XOR f
};

struct BlockTrace {
  BlockBytes key;
  BlockBytes input;
  bool decrypt;
  RotationTable rotations;                   // the rotation table the key schedule used
  PermutedKey pc1;                           // C0 D0
  std::array<KeyScheduleStep, 16> schedule;  // i = 1 ... 16 at index i - 1
  BlockBits ip;                              // L0 R0
  std::array<RoundTrace, 16> rounds;
  BlockBits preoutput;  // R16 L16
  BlockBytes output;
};

BlockTrace TraceBlock(const BlockBytes& key, const BlockBytes& input, bool decrypt,
                      const RotationTable& rotations);

// Where S-box `box` (0 ... 7) reads its six bits in E XOR K: the row is the outer two bits and the
// column the inner four.
struct SBoxLookup {
  unsigned row;
  unsigned column;
  unsigned output;
};
SBoxLookup LookupOf(const RoundTrace& round, unsigned box);

}  // namespace morrowgate
