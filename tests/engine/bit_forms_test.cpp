// Bit arrays: their bit order, the conversions between bytes and bits, and the permutation and
// S-box indexing rules of FIPS 46-3.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/cipher_engine.h"
#include "engine/des_tables.h"
#include "tests/support/bytes.h"
#include "tests/support/seeded_random.h"

namespace morrowgate {

namespace {

struct BitOrderCase {
  std::vector<unsigned char> bytes;
  const char* bits;  // entry 0 first
};

const BitOrderCase kBitOrderCases[] = {
    {{128, 0, 0, 0, 0, 0, 0, 0},
     "1000000000000000000000000000000000000000000000000000000000000000"},
    {{0, 0, 0, 0, 0, 0, 0, 1}, "0000000000000000000000000000000000000000000000000000000000000001"},
    {{255, 128, 0, 0, 0, 0, 0, 0},
     "1111111110000000000000000000000000000000000000000000000000000000"},
    {{0x5A, 0x00, 0xFF, 0x10, 0x0B, 0xC3, 0x7E, 0x81},
     "0101101000000000111111110001000000001011110000110111111010000001"},
    {{0xAB, 0xCD}, "101010111100"},  // a count that is no multiple of 8 reads ceil(12 / 8) bytes
};

TEST(BitFormsTest, SpreadBitsPutsTheMostSignificantBitFirst) {
  for (const BitOrderCase& c : kBitOrderCases) {
    SCOPED_TRACE(c.bits);
    const unsigned count = static_cast<unsigned>(std::strlen(c.bits));
    // Exactly the bytes to be read, so that a sanitizer sees any read beyond them.
    const std::unique_ptr<char[]> bytes(new char[c.bytes.size()]);
    std::memcpy(bytes.get(), c.bytes.data(), c.bytes.size());
    char bits[65];
    std::memset(bits, 7, sizeof bits);
    CipherEngine::SpreadBits(bytes.get(), bits, count);
    EXPECT_EQ(BitText(bits, count), c.bits);
    EXPECT_EQ(bits[count], 7) << "wrote past the last entry";
  }
}

TEST(BitFormsTest, PackBitsIsTheInverseWhateverTheOutputHeld) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  std::vector<BlockBytes> blocks;
  for (const BitOrderCase& c : kBitOrderCases) {
    if (c.bytes.size() == 8)
      blocks.push_back(BlockAt(reinterpret_cast<const char*>(c.bytes.data())));
  }
  for (int i = 0; i < 20; ++i) blocks.push_back(random.NextBlock());
  for (const BlockBytes& block : blocks) {
    char bits[64];
    CipherEngine::SpreadBits(block.data(), bits, 64);
    for (int before : {0x00, 0xFF, 0x5A, static_cast<int>(random.Byte())}) {
      SCOPED_TRACE(Hex(block) + " packed over bytes " + std::to_string(before));
      char bytes[9];
      std::memset(bytes, before, sizeof bytes);
      CipherEngine::PackBits(bytes, bits, 64);
      EXPECT_EQ(Hex(bytes, 8), Hex(block));
      EXPECT_EQ(bytes[8], static_cast<char>(before)) << "wrote past the eighth byte";
    }
  }
}

TEST(BitFormsTest, PackBitsReadsTheBitOrderBack) {
  for (const BitOrderCase& c : kBitOrderCases) {
    const unsigned count = static_cast<unsigned>(std::strlen(c.bits));
    if (count % 8 != 0) continue;
    SCOPED_TRACE(c.bits);
    char bits[64];
    for (unsigned i = 0; i < count; ++i) bits[i] = static_cast<char>(c.bits[i] - '0');
    char bytes[8];
    CipherEngine::PackBits(bytes, bits, count);
    EXPECT_EQ(Hex(bytes, count / 8), Hex(c.bytes.data(), c.bytes.size()));
  }
}

TEST(BitFormsTest, NibbleBitsTakesTheLowFourBitsHighestFirst) {
  const struct {
    int value;
    const char* bits;
  } cases[] = {
      {12, "1100"},   {5, "0101"},    {0, "0000"},    {15, "1111"},
      {0x1C, "1100"}, {0x7A, "1010"}, {0xF0, "0000"}, {-1, "1111"},  // higher bits play no part
  };
  for (const auto& c : cases) {
    char bits[5];
    std::memset(bits, 7, sizeof bits);
    CipherEngine::NibbleBits(c.value, bits);
    EXPECT_EQ(BitText(bits, 4), c.bits) << "value " << c.value;
    EXPECT_EQ(bits[4], 7) << "value " << c.value << " wrote a fifth entry";
  }
}

// Applies a permutation table by its rule: output entry i copies input entry table[i] - 1.
void Permute(const unsigned char* table, unsigned entries, const char* in, char* out) {
  for (unsigned i = 0; i < entries; ++i) out[i] = in[table[i] - 1];
}

// The permutation stages of a round and of the block, each against its table applied by the rule,
// on every single-bit input and on random ones; nothing past the output may be written.
struct PermutationStage {
  const char* name;
  void (*apply)(const char* in, char* out);
  const unsigned char* table;
  unsigned inputs;
  unsigned outputs;
};

const PermutationStage kPermutationStages[] = {
    {"InitialPermute", CipherEngine::InitialPermute, kInitialPermutation, 64, 64},
    {"Expand", CipherEngine::Expand, kExpansion, 32, 48},
    {"PermuteP", CipherEngine::PermuteP, kPermutationP, 32, 32},
};

std::vector<std::vector<char>> UnitAndRandomBits(unsigned entries, SeededRandom& random) {
  std::vector<std::vector<char>> inputs;
  for (unsigned k = 0; k < entries; ++k) {
    inputs.emplace_back(entries, 0);
    inputs.back()[k] = 1;
  }
  for (int i = 0; i < 50; ++i) {
    inputs.emplace_back(entries);
    for (char& bit : inputs.back()) bit = static_cast<char>(random.Below(2));
  }
  return inputs;
}

TEST(BitFormsTest, PermutationStagesFollowTheirTables) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  for (const PermutationStage& stage : kPermutationStages) {
    SCOPED_TRACE(stage.name);
    for (const std::vector<char>& in : UnitAndRandomBits(stage.inputs, random)) {
      char expected[64];
      Permute(stage.table, stage.outputs, in.data(), expected);
      char out[65];
      std::memset(out, 7, sizeof out);
      stage.apply(in.data(), out);
      EXPECT_EQ(BitText(out, stage.outputs), BitText(expected, stage.outputs));
      EXPECT_EQ(out[stage.outputs], 7) << "wrote past the output";
    }
  }
}

TEST(BitFormsTest, FinalPermutationUndoesInitialPermute) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  // Each single bit pins down the whole permutation.
  for (const std::vector<char>& in : UnitAndRandomBits(64, random)) {
    char permuted[64];
    char restored[64];
    CipherEngine::InitialPermute(in.data(), permuted);
    Permute(kFinalPermutation, 64, permuted, restored);
    EXPECT_EQ(BitText(restored, 64), BitText(in.data(), 64));
  }
}

TEST(BitFormsTest, SubstituteIndexesRowByOuterBitsAndColumnByInnerBits) {
  const struct {
    char six[6];     // x0 ... x5 of one box
    unsigned index;  // row * 16 + column within the box
  } cases[] = {
      {{1, 0, 0, 0, 0, 1}, 48},  // row 3, column 0
      {{0, 1, 1, 1, 1, 0}, 15},  // row 0, column 15
      {{1, 0, 0, 0, 0, 0}, 32},  // row 2
      {{0, 0, 0, 0, 0, 1}, 16},  // row 1
      {{0, 1, 0, 0, 0, 0}, 8},   // column 8
      {{0, 0, 0, 0, 1, 0}, 1},   // column 1
  };
  for (unsigned box = 0; box < 8; ++box) {
    for (const auto& c : cases) {
      SCOPED_TRACE("box " + std::to_string(box) + ", index " + std::to_string(c.index));
      char in[48] = {};
      std::memcpy(in + 6 * box, c.six, 6);
      char out[32];
      CipherEngine::Substitute(in, out);
      for (unsigned b = 0; b < 8; ++b) {
        // The other boxes see six zeros: row 0, column 0.
        const unsigned value = kSBoxes[b * 64 + (b == box ? c.index : 0)];
        char expected[4];
        for (unsigned k = 0; k < 4; ++k) expected[k] = static_cast<char>(value >> (3 - k) & 1);
        EXPECT_EQ(BitText(out + 4 * b, 4), BitText(expected, 4)) << "output of box " << b;
      }
    }
  }
}

// All eight boxes at once on random inputs, so that each box's neighbours hold ones as well.
TEST(BitFormsTest, SubstituteFollowsTheRowAndColumnRuleInEveryBox) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  for (const std::vector<char>& in : UnitAndRandomBits(48, random)) {
    char out[33];
    std::memset(out, 7, sizeof out);
    CipherEngine::Substitute(in.data(), out);
    char expected[32];
    for (unsigned box = 0; box < 8; ++box) {
      const char* x = in.data() + 6 * box;
      const unsigned row = 2u * x[0] + x[5];
      const unsigned column = 8u * x[1] + 4u * x[2] + 2u * x[3] + x[4];
      const unsigned value = kSBoxes[box * 64 + row * 16 + column];
      for (unsigned k = 0; k < 4; ++k)
        expected[4 * box + k] = static_cast<char>(value >> (3 - k) & 1);
    }
    EXPECT_EQ(BitText(out, 32), BitText(expected, 32)) << "input " << BitText(in.data(), 48);
    EXPECT_EQ(out[32], 7) << "wrote past the output";
  }
}

}  // namespace

}  // namespace morrowgate
