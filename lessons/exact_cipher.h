// Enciphering and deciphering byte strings exactly, every byte kept: zero bytes are data like any
// other, and nothing is cut at a terminator. Under the round keys that the key gives under a
// rotation table.
#pragma once

#include <string>

#include "blocks/byte_forms.h"
#include "engine/cipher_engine.h"
#include "engine/rotation_table.h"

namespace morrowgate {

enum class CipherMode {
  Block,  // one 8-byte block: the first 8 bytes, zero bytes standing in for missing ones
  Tail,   // the any-length mode: whole blocks one by one, a last partial block by the tail rule
};

// Block: 8 bytes. Tail: as many bytes as the message, 8 for a message of fewer than 8 bytes (its
// block completed with zero bytes). A tail message holds at most kMessageLimit bytes.
std::string EncryptBytes(const BlockBytes& key, const std::string& plain, CipherMode mode,
                         const RotationTable& rotations);
// Block: the 8 bytes of the deciphered block. Tail: as many bytes as the ciphertext.
std::string DecryptBytes(const BlockBytes& key, const std::string& cipher, CipherMode mode,
                         const RotationTable& rotations);

}  // namespace morrowgate
