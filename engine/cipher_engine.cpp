// DES as FIPS 46-3 gives it, computed one bit per char so that every step of the standard can be
// followed entry by entry.
#include "engine/cipher_engine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/des_tables.h"

CipherEngine theEngine;

namespace {

constexpr unsigned kHalfBits = 32;
constexpr unsigned kKeyHalfBits = 28;
constexpr unsigned kRounds = 16;

// Entries 8k ... 8k + 7 of a bit array as one machine word, entry 8k + j in byte j. The stages of
// the block transform hand their results on a word at a time: a word read straight after its
// entries were stored one by one cannot be forwarded from the processor's store buffer and waits
// until they reach the cache, and that wait would fall on every step of every round. For the same
// reason the engine is built without automatic vectorisation, which would read two such words at
// once.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "The engine's word operations take entry 8k + j to be byte j of a little-endian word."
#endif

std::uint64_t LoadWord(const char* bits) {
  std::uint64_t word;
  std::memcpy(&word, bits, 8);
  return word;
}

void StoreWord(char* bits, std::uint64_t word) { std::memcpy(bits, &word, 8); }

// count is a multiple of 8.
void CopyWords(const char* from, char* to, unsigned count) {
  for (unsigned k = 0; k < count; k += 8) StoreWord(to + k, LoadWord(from + k));
}

// Output entry i copies input entry table[i] - 1. The outputs are gathered into words from
// pieces: consecutive outputs copying consecutive inputs, within one output word and one group of
// four inputs. A piece of one entry is read as a byte and a longer one as its group of four, so
// that every read lies within what a single earlier store wrote (the stages store four or eight
// entries at a time). The pieces are found at compile time.
struct Piece {
  unsigned char out;
  unsigned char in;
  unsigned char length;
};

template <std::size_t N>
struct Pieces {
  Piece piece[N];
  std::size_t count;
};

template <std::size_t N>
constexpr Pieces<N> FindPieces(const unsigned char (&table)[N]) {
  Pieces<N> pieces{};
  for (std::size_t i = 0; i < N;) {
    const std::size_t in = table[i] - 1u;
    std::size_t length = 1;
    while (i + length < N && (i + length) % 8 != 0 && (in + length) % 4 != 0 &&
           table[i + length] - 1u == in + length) {
      ++length;
    }
    pieces.piece[pieces.count++] = {static_cast<unsigned char>(i), static_cast<unsigned char>(in),
                                    static_cast<unsigned char>(length)};
    i += length;
  }
  return pieces;
}

template <const auto& table>
inline constexpr auto kPieces = FindPieces(table);

// The entries of one piece, shifted to their place in its output word.
template <std::size_t Out, std::size_t In, std::size_t Length>
std::uint64_t TakePiece(const char* in) {
  std::uint64_t entries;
  if constexpr (Length == 1) {
    entries = static_cast<unsigned char>(in[In]);
  } else {
    std::uint32_t group;
    std::memcpy(&group, in + In / 4 * 4, 4);
    entries = (group >> (8 * (In % 4))) & ((std::uint64_t{1} << (8 * Length)) - 1);
  }
  return entries << (8 * (Out % 8));
}

template <const auto& table, std::size_t... P>
void PermutePieces(const char* in, char* out, std::index_sequence<P...>) {
  constexpr std::size_t kWords = sizeof table / 8;
  constexpr auto& pieces = kPieces<table>.piece;
  std::uint64_t words[kWords] = {};
  ((words[pieces[P].out / 8] |= TakePiece<pieces[P].out, pieces[P].in, pieces[P].length>(in)), ...);
  for (std::size_t k = 0; k < kWords; ++k) StoreWord(out + 8 * k, words[k]);
}

template <const auto& table>
void Permute(const char* in, char* out) {
  static_assert(sizeof table % 8 == 0, "the outputs must fill whole words");
  PermutePieces<table>(in, out, std::make_index_sequence<kPieces<table>.count>{});
}

// PC-2 applied to the key halves after a total left rotation of `rotation` places. Each half is
// stored twice over, C C D D, so the entry that a rotation brings to position j of a half is
// simply entry j + rotation of the doubled half.
template <std::size_t... I>
void TakeRoundKey(const char* doubledHalves, unsigned rotation, char* roundKey,
                  std::index_sequence<I...>) {
  constexpr unsigned kHalf = 28;
  ((roundKey[I] = doubledHalves[kPermutedChoice2[I] - 1 +
                                (kPermutedChoice2[I] > kHalf ? kHalf : 0) + rotation]),
   ...);
}

// The transform shared by both directions; only the order of the round keys differs. The block is
// spread before anything is written, so it may be one of the engine's own result fields.
void TransformBlock(const CipherEngine& engine, const char* block, int slot, bool decrypt,
                    char* resultBits, char* resultBytes) {
  char spread[kBlockBits];
  CipherEngine::SpreadBits(block, spread, kBlockBits);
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
  CopyWords(right, preoutput, kHalfBits);
  CopyWords(left, preoutput + kHalfBits, kHalfBits);
  Permute<kFinalPermutation>(preoutput, resultBits);
  CipherEngine::PackBits(resultBytes, resultBits, kBlockBits);
}

// Box b takes input entries 6b ... 6b + 5 as x0 ... x5: the row is x0 x5 and the column x1 ... x4
// read as binary numbers, so the index within the box is x0 x5 x1 x2 x3 x4 read as one number. The
// six entries are taken from the input's words into one word with xj in byte j; a multiplication
// then carries each xj to its bit among the top six, every product landing on a bit of its own,
// so that nothing carries over. Entries of the next box in bytes 6 and 7 land above bit 63.
constexpr std::uint64_t kGatherIndex = (std::uint64_t{1} << 63) | (std::uint64_t{1} << 53) |
                                       (std::uint64_t{1} << 44) | (std::uint64_t{1} << 35) |
                                       (std::uint64_t{1} << 26) | (std::uint64_t{1} << 22);

template <std::size_t Box>
unsigned SBoxIndex(const char* in) {
  constexpr std::size_t kFirst = 6 * Box;
  constexpr std::size_t kWordStart = kFirst / 8 * 8;
  constexpr std::size_t kShift = 8 * (kFirst % 8);
  std::uint64_t entries = LoadWord(in + kWordStart) >> kShift;
  if constexpr (kFirst % 8 > 2) entries |= LoadWord(in + kWordStart + 8) << (64 - kShift);
  return static_cast<unsigned>((entries * kGatherIndex) >> 58);
}

template <std::size_t... Box>
void SubstituteBoxes(const char* in, char* out, std::index_sequence<Box...>) {
  (CipherEngine::NibbleBits(kSBoxes[Box * 64 + SBoxIndex<Box>(in)], out + 4 * Box), ...);
}

// Copies up to 7 trailing bytes to the start of an otherwise zero block.
void FillPartialBlock(char* block, const char* bytes, unsigned count) {
  std::memset(block, 0, kBlockBytes);
  std::memcpy(block, bytes, count);
}

}  // namespace

void CipherEngine::SpreadBits(const char* bytes, char* bits, unsigned count) {
  // A whole byte is its high nibble followed by its low nibble.
  const unsigned wholeBytes = count / 8;
  for (unsigned k = 0; k < wholeBytes; ++k) {
    const unsigned byte = static_cast<unsigned char>(bytes[k]);
    NibbleBits(static_cast<int>(byte >> 4), bits + 8 * k);
    NibbleBits(static_cast<int>(byte & 15), bits + 8 * k + 4);
  }
  for (unsigned i = 8 * wholeBytes; i < count; ++i) {
    const unsigned byte = static_cast<unsigned char>(bytes[i / 8]);
    bits[i] = static_cast<char>((byte >> (7 - i % 8)) & 1);
  }
}

void CipherEngine::PackBits(char* bytes, const char* bits, unsigned count) {
  // A word's entry j, 0 or 1 in byte j, is multiplied onto bit 63 - j, every product on a bit of
  // its own; the top byte is then the packed byte, entry 0 as its most significant bit.
  constexpr std::uint64_t kGatherByte = 0x8040201008040201u;
  for (unsigned k = 0; k < count / 8; ++k) {
    bytes[k] = static_cast<char>((LoadWord(bits + 8 * k) * kGatherByte) >> 56);
  }
}

void CipherEngine::NibbleBits(int value, char* bits) {
  // Every four-bit value spelt out, so that the S-box step stores its four entries at once.
  static constexpr char kNibbles[16][4] = {
      {0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}, {0, 0, 1, 1}, {0, 1, 0, 0}, {0, 1, 0, 1},
      {0, 1, 1, 0}, {0, 1, 1, 1}, {1, 0, 0, 0}, {1, 0, 0, 1}, {1, 0, 1, 0}, {1, 0, 1, 1},
      {1, 1, 0, 0}, {1, 1, 0, 1}, {1, 1, 1, 0}, {1, 1, 1, 1},
  };
  std::memcpy(bits, kNibbles[value & 15], 4);
}

void CipherEngine::XorBits(const char* first, const char* second, unsigned count, char* out) {
  unsigned i = 0;
  for (; i + 8 <= count; i += 8) StoreWord(out + i, LoadWord(first + i) ^ LoadWord(second + i));
  for (; i < count; ++i) out[i] = static_cast<char>(first[i] ^ second[i]);
}

void CipherEngine::LoadKey(const char* keyText, int slot) {
  char keyBits[kBlockBits];
  SpreadBits(keyText, keyBits, kBlockBits);
  char permutedKey[2 * kKeyHalfBits];
  Permute<kPermutedChoice1>(keyBits, permutedKey);
  MakeRoundKeys(permutedKey, slot);
}

void CipherEngine::MakeRoundKeys(const char* permutedKey, int slot) {
  // C and D of FIPS 46-3, each stored twice. The rotations accumulate, so round key i is taken
  // after a total rotation of schedule entries 0 ... i, which all sum to 28 at most.
  char doubledHalves[4 * kKeyHalfBits];
  for (unsigned copy = 0; copy < 2; ++copy) {
    std::memcpy(doubledHalves + copy * kKeyHalfBits, permutedKey, kKeyHalfBits);
    std::memcpy(doubledHalves + (2 + copy) * kKeyHalfBits, permutedKey + kKeyHalfBits,
                kKeyHalfBits);
  }
  unsigned rotation = 0;
  for (unsigned round = 0; round < kRounds; ++round) {
    rotation += shiftSchedule[round];
    TakeRoundKey(doubledHalves, rotation, roundKeys[slot][round], std::make_index_sequence<48>{});
  }
}

void CipherEngine::EncryptBlock(const char* block, int slot) {
  TransformBlock(*this, block, slot, false, cipherBits, cipherBytes);
}

void CipherEngine::DecryptBlock(const char* block, int slot) {
  TransformBlock(*this, block, slot, true, plainBits, plainBytes);
}

void CipherEngine::FeistelRound(char* left, char* right, int round, int slot) const {
  char expanded[48];
  Expand(right, expanded);
  char keyed[48];
  XorBits(expanded, roundKeys[slot][round], 48, keyed);
  char substituted[kHalfBits];
  Substitute(keyed, substituted);
  char mixed[kHalfBits];
  PermuteP(substituted, mixed);
  char newRight[kHalfBits];
  XorBits(mixed, left, kHalfBits, newRight);
  CopyWords(right, left, kHalfBits);
  CopyWords(newRight, right, kHalfBits);
}

void CipherEngine::InitialPermute(const char* in, char* out) {
  Permute<kInitialPermutation>(in, out);
}

void CipherEngine::Expand(const char* in, char* out) { Permute<kExpansion>(in, out); }

void CipherEngine::Substitute(const char* in, char* out) {
  SubstituteBoxes(in, out, std::make_index_sequence<8>{});
}

void CipherEngine::PermuteP(const char* in, char* out) { Permute<kPermutationP>(in, out); }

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
