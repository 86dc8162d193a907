// The driver's own DES, written from FIPS 46-3 on 64-bit integers (bit 1 of the standard is the
// most significant bit), with the table of key-schedule left rotations as a parameter. It is the
// oracle of the end-to-end tests and is itself checked against the published vectors first.
#pragma once

#include <array>
#include <cstdint>
#include <string>

using Block = std::uint64_t;
using ShiftSchedule = std::array<int, 16>;

// FIPS 46-3's left rotations for round keys 1 to 16.
constexpr ShiftSchedule kStandardShifts = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

class ReferenceDes {
 public:
  ReferenceDes(Block key, const ShiftSchedule& shifts);
  Block Encrypt(Block plain) const;
  Block Decrypt(Block cipher) const;

 private:
  Block Crypt(Block input, bool decrypt) const;
  std::array<std::uint64_t, 16> roundKeys_;
};

// The first 8 bytes of text as a block, zero bytes standing in for missing ones.
Block BlockOfText(const std::string& text);
// The 8 bytes of a block, first byte most significant.
std::string BytesOfBlock(Block block);

// The any-length mode with tail handling: whole blocks one by one, a final partial block XORed with
// the encryption of the last whole ciphertext block; below 8 bytes the message is padded with zero
// bytes to one block. Zero bytes are ordinary data here.
std::string TailModeEncrypt(const ReferenceDes& des, const std::string& message);
std::string TailModeDecrypt(const ReferenceDes& des, const std::string& cipher);
