// The complementation property of DES: enciphering the complemented block under the complemented
// key gives the complement of the ciphertext, E(~K, ~B) = ~E(K, B). Shown on two traces of the
// engine's stages (lessons/trace.h) under a rotation table given.
//
// Why it holds, under every rotation table: the key schedule only chooses and moves key bits (PC-1,
// the left rotations, PC-2), whatever the rotations are, so every round key of ~K is the complement
// of that round key of K. E only chooses bits of R too, so E(~R) = ~E(R), and E(~R) XOR ~K_i equals
// E(R) XOR K_i: the S-boxes see the same inputs and f gives the same output. Then ~L XOR f is the
// complement of L XOR f, so every L_i and R_i of the second run is the complement of the first's,
// and IP and IP^-1, which only move bits, carry the complement through. The rotation table decides
// which key bit each round key bit is, never whether it is one, so no table can break the property;
// only a key schedule or round that adds something other than key bits (a constant) could.
#pragma once

#include <array>

#include "blocks/byte_forms.h"
#include "lessons/trace.h"

namespace morrowgate {

BlockBytes Complemented(const BlockBytes& bytes);

struct ComplementRun {
  BlockTrace first;       // the key and the block
  BlockTrace second;      // the complemented key and the complemented block
  BlockBytes difference;  // first.output XOR second.output: all ones when the property holds
  bool holds;             // second.output is the complement of first.output
  // Round i (index i - 1): L_i and R_i of the second run are the complements of the first's, and
  // the S-boxes of both runs saw the same inputs E XOR K.
  std::array<bool, 16> roundComplemented;
};

// Both runs encipher.
ComplementRun RunComplement(const BlockBytes& key, const BlockBytes& block,
                            const RotationTable& rotations);

}  // namespace morrowgate
