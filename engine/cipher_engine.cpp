// DES as FIPS 46-3 gives it, computed one bit per char so that every step of the standard can be
// followed entry by entry.
#include "engine/cipher_engine.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/des_facts.h"
#include "engine/des_tables.h"

CipherEngine theEngine;

namespace {

constexpr unsigned kHalfBits = 32;
constexpr unsigned kBoxes = 8;

// Applies a permutation table: output entry i copies input entry table[i] - 1. The rule is written
// out for every i at compile time, since as a loop over the table it makes the block transform up
// to 1.8 times slower.
template <std::size_t N, std::size_t... I>
void PermuteEntries(const unsigned char (&table)[N], const char* in, char* out,
                    std::index_sequence<I...>) {
  ((out[I] = in[table[I] - 1]), ...);
}

template <std::size_t N>
void Permute(const unsigned char (&table)[N], const char* in, char* out) {
  PermuteEntries(table, in, out, std::make_index_sequence<N>{});
}

// Permuted choice 2 applied to C and D rotated left by `rotation` places in all, written out for
// every bit at compile time as the permutations are.
template <std::size_t... I>
void TakeRoundKey(const char* permutedKey, unsigned rotation, char* roundKey,
                  std::index_sequence<I...>) {
  ((roundKey[I] = permutedKey[RoundKeySource(I, rotation)]), ...);
}

// The transform shared by both directions; only the order of the round keys differs. The block is
// spread before anything is written, so it may be one of the engine's own result fields.
void TransformBlock(const CipherEngine& engine, const char* block, int slot, bool decrypt,
                    char* resultBits, char* resultBytes) {
  char spread[kBlockBits];
  CipherEngine::SpreadBits(block, spread, kBlockBits);
  // L0 is the first half of the permuted input block and R0 the second.
  char halves[kBlockBits];
  CipherEngine::InitialPermute(spread, halves);
  char* left = halves;
  char* right = halves + kHalfBits;
  for (unsigned step = 0; step < kRounds; ++step) {
    const int round = static_cast<int>(decrypt ? kRounds - 1 - step : step);
    engine.FeistelRound(left, right, round, slot);
  }
  // The preoutput is R16 L16: the halves are exchanged once more after the last round.
  char preoutput[kBlockBits];
  std::memcpy(preoutput, right, kHalfBits);
  std::memcpy(preoutput + kHalfBits, left, kHalfBits);
  // The output is the preoutput through IP^-1, the inverse of the initial permutation.
  Permute(kFinalPermutation, preoutput, resultBits);
  CipherEngine::PackBits(resultBytes, resultBits, kBlockBits);
}

// Box 0 ... 7 is S1 ... S8 of FIPS 46-3. It takes input entries 6 Box ... 6 Box + 5 as x0 ... x5:
// the row is x0 x5 and the column x1 x2 x3 x4, each read as a binary number. Written out box by
// box, so that every offset is a constant.
template <std::size_t Box>
void SubstituteBox(const char* in, char* out) {
  const char* x = in + 6 * Box;
  const unsigned row = 2u * x[0] + x[5];
  const unsigned column = 8u * x[1] + 4u * x[2] + 2u * x[3] + x[4];
  CipherEngine::NibbleBits(kSBoxes[Box * 64 + row * 16 + column], out + 4 * Box);
}

template <std::size_t... Box>
void SubstituteBoxes(const char* in, char* out, std::index_sequence<Box...>) {
  (SubstituteBox<Box>(in, out), ...);
}

// Copies up to 7 trailing bytes to the start of an otherwise zero block.
void FillPartialBlock(char* block, const char* bytes, unsigned count) {
  std::memset(block, 0, kBlockBytes);
  std::memcpy(block, bytes, count);
}

}  // namespace

void CipherEngine::SpreadBits(const char* bytes, char* bits, unsigned count) {
  for (unsigned i = 0; i < count; i += 8) {
    const unsigned byte = static_cast<unsigned char>(bytes[i / 8]);
    for (unsigned j = 0; j < 8 && i + j < count; ++j) {
      bits[i + j] = static_cast<char>((byte >> (7 - j)) & 1);
    }
  }
}

void CipherEngine::PackBits(char* bytes, const char* bits, unsigned count) {
  for (unsigned k = 0; k < count / 8; ++k) {
    unsigned byte = 0;
    for (unsigned j = 0; j < 8; ++j) byte |= static_cast<unsigned>(bits[8 * k + j]) << (7 - j);
    bytes[k] = static_cast<char>(byte);
  }
}

void CipherEngine::NibbleBits(int value, char* bits) {
  bits[0] = static_cast<char>((value >> 3) & 1);
  bits[1] = static_cast<char>((value >> 2) & 1);
  bits[2] = static_cast<char>((value >> 1) & 1);
  bits[3] = static_cast<char>(value & 1);
}

void CipherEngine::XorBits(const char* first, const char* second, unsigned count, char* out) {
  for (unsigned i = 0; i < count; ++i) out[i] = static_cast<char>(first[i] ^ second[i]);
}

void CipherEngine::LoadKey(const char* keyText, int slot) {
  char keyBits[kBlockBits];
  SpreadBits(keyText, keyBits, kBlockBits);
  // Permuted choice 1 selects the 56 key bits that are not parity bits.
  char permutedKey[2 * kKeyHalfBits];
  Permute(kPermutedChoice1, keyBits, permutedKey);
  MakeRoundKeys(permutedKey, slot);
}

void CipherEngine::MakeRoundKeys(const char* permutedKey, int slot) {
  // C is the first half of the permuted key and D the second. Ci and Di are C(i-1) and D(i-1)
  // rotated left, so round key i is taken after a total rotation of schedule entries 0 ... i.
  for (unsigned round = 0; round < kRounds; ++round) {
    TakeRoundKey(permutedKey, RotationBefore(shiftSchedule, round), roundKeys[slot][round],
                 std::make_index_sequence<kRoundKeyBits>{});
  }
}

void CipherEngine::EncryptBlock(const char* block, int slot) {
  TransformBlock(*this, block, slot, false, cipherBits, cipherBytes);
}

void CipherEngine::DecryptBlock(const char* block, int slot) {
  TransformBlock(*this, block, slot, true, plainBits, plainBytes);
}

void CipherEngine::FeistelRound(char* left, char* right, int round, int slot) const {
  // The cipher function f(R, K): E, XOR with the round key, the S-boxes, then P.
  char expanded[kRoundKeyBits];
  Expand(right, expanded);
  char keyed[kRoundKeyBits];
  XorBits(expanded, roundKeys[slot][round], kRoundKeyBits, keyed);
  char substituted[kHalfBits];
  Substitute(keyed, substituted);
  char mixed[kHalfBits];
  PermuteP(substituted, mixed);
  // The new R is L XOR f(R, K), and the new L is the old R.
  char newRight[kHalfBits];
  XorBits(mixed, left, kHalfBits, newRight);
  std::memcpy(left, right, kHalfBits);
  std::memcpy(right, newRight, kHalfBits);
}

void CipherEngine::InitialPermute(const char* in, char* out) {
  Permute(kInitialPermutation, in, out);
}

void CipherEngine::Expand(const char* in, char* out) { Permute(kExpansion, in, out); }

void CipherEngine::Substitute(const char* in, char* out) {
  SubstituteBoxes(in, out, std::make_index_sequence<kBoxes>{});
}

void CipherEngine::PermuteP(const char* in, char* out) { Permute(kPermutationP, in, out); }

void CipherEngine::BitsToHex(char* text, const char* bits, unsigned count) {
  const unsigned digits = count / 4;
  std::memset(text, 0, digits);
  for (unsigned i = 0; i < count; ++i) {
    text[i / 4] = static_cast<char>(text[i / 4] + (bits[i] << (3 - i % 4)));
  }
  for (unsigned j = 0; j < digits; ++j) {
    text[j] = static_cast<char>(text[j] + (text[j] <= 9 ? '0' : 'A' - 10));
  }
}

void CipherEngine::HexToBits(char* text, char* bits, unsigned count) {
  std::memset(bits, 0, count);
  for (unsigned j = 0; j < count / 4; ++j) {
    // Codes 65 to 127 count as letters; everything else, bytes above 127 included, as digits.
    // Lowercase a to f differ from A to F by 32, which leaves the low four bits alike.
    const unsigned code = static_cast<unsigned char>(text[j]);
    const bool letter = code >= 'A' && code <= 127;
    text[j] = static_cast<char>(code - (letter ? 'A' - 10 : '0'));
  }
  for (unsigned i = 0; i < count; ++i) {
    bits[i] = static_cast<char>((text[i / 4] >> (3 - i % 4)) & 1);
  }
}

const char* CipherEngine::CipherBinary() {
  for (unsigned i = 0; i < kBlockBits; ++i)
    cipherBinaryText[i] = static_cast<char>('0' + cipherBits[i]);
  cipherBinaryText[kBlockBits] = 0;
  return cipherBinaryText;
}

const char* CipherEngine::CipherHex() {
  BitsToHex(cipherHexText, cipherBits, kBlockBits);
  cipherHexText[16] = 0;
  return cipherHexText;
}

const char* CipherEngine::CipherChars() {
  std::memcpy(cipherText, cipherBytes, kBlockBytes);
  cipherText[kBlockBytes] = 0;
  return cipherText;
}

const char* CipherEngine::PlainChars() {
  std::memcpy(plainText, plainBytes, kBlockBytes);
  plainText[kBlockBytes] = 0;
  return plainText;
}

void CipherEngine::EncryptMessage(const char* message, unsigned length, int slot) {
  if (length <= kBlockBytes) {
    // Shorter messages are completed with zero bytes to one block.
    char block[kBlockBytes];
    FillPartialBlock(block, message, length);
    EncryptBlock(block, slot);
    std::memcpy(messageCipher, cipherBytes, kBlockBytes);
    messageCipher[kBlockBytes] = 0;
    return;
  }
  const unsigned wholeBlocks = length / kBlockBytes;
  const unsigned tail = length % kBlockBytes;
  for (unsigned i = 0; i < wholeBlocks; ++i) {
    EncryptBlock(message + kBlockBytes * i, slot);
    std::memcpy(messageCipher + kBlockBytes * i, cipherBytes, kBlockBytes);
  }
  if (tail > 0) {
    // Residual block termination: the tail is XORed with the encryption of the last whole
    // ciphertext block, which is still in cipherBytes.
    char tailBlock[kBlockBytes];
    FillPartialBlock(tailBlock, message + kBlockBytes * wholeBlocks, tail);
    EncryptBlock(cipherBytes, slot);
    for (unsigned k = 0; k < kBlockBytes; ++k) cipherBytes[k] ^= tailBlock[k];
    std::memcpy(messageCipher + kBlockBytes * wholeBlocks, cipherBytes, tail);
  }
  messageCipher[length] = 0;
}

void CipherEngine::DecryptMessage(const char* cipher, unsigned length, int slot) {
  if (length <= kBlockBytes) {
    char block[kBlockBytes];
    FillPartialBlock(block, cipher, length);
    DecryptBlock(block, slot);
    std::memcpy(messagePlain, plainBytes, length);
    messagePlain[length] = 0;
    return;
  }
  const unsigned wholeBlocks = length / kBlockBytes;
  const unsigned tail = length % kBlockBytes;
  for (unsigned i = 0; i < wholeBlocks; ++i) {
    DecryptBlock(cipher + kBlockBytes * i, slot);
    std::memcpy(messagePlain + kBlockBytes * i, plainBytes, kBlockBytes);
  }
  if (tail > 0) {
    // The tail is undone with the encryption direction: both sides encipher the same last whole
    // ciphertext block, so the XOR cancels.
    char lastWholeBlock[kBlockBytes];
    std::memcpy(lastWholeBlock, cipher + kBlockBytes * (wholeBlocks - 1), kBlockBytes);
    char tailBlock[kBlockBytes];
    FillPartialBlock(tailBlock, cipher + kBlockBytes * wholeBlocks, tail);
    EncryptBlock(lastWholeBlock, slot);
    for (unsigned k = 0; k < kBlockBytes; ++k) {
      plainBytes[k] = static_cast<char>(cipherBytes[k] ^ tailBlock[k]);
    }
    std::memcpy(messagePlain + kBlockBytes * wholeBlocks, plainBytes, tail);
  }
  messagePlain[length] = 0;
}

const char* CipherEngine::MessageCipher() const { return messageCipher; }

const char* CipherEngine::MessagePlain() const { return messagePlain; }

void CipherEngine::ReverseShiftSchedule() { std::reverse(shiftSchedule, shiftSchedule + 16); }

void CipherEngine::SwapShiftScheduleHalves() {
  std::swap_ranges(shiftSchedule, shiftSchedule + 8, shiftSchedule + 8);
}
