// The block codec against the program's reading of hexadecimal digits and the C library's reading
// of the same digits as one number: a block's first byte is its number's most significant.
#include "blocks/block_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/bytes.h"

namespace morrowgate {

namespace {

// Blocks of the worked example in FIPS 46-3's companion texts and the edges of the byte order.
const char* const kBlocksInDigits[] = {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405",
                                       "0000000000000000", "FFFFFFFFFFFFFFFF", "8000000000000001",
                                       "00000000000000FF", "FF00000000000000"};

TEST(BlockCodec, BlockAndNumberAgreeWithTheDigitsRead) {
  for (const std::string digits : kBlocksInDigits) {
    const BlockBytes block = BlockOfHex(digits);
    const std::uint64_t number = std::stoull(digits, nullptr, 16);
    EXPECT_EQ(BlockAsNumber(block), number) << digits;
    EXPECT_EQ(NumberAsBlock(number), block) << digits;
    EXPECT_EQ(BytesAsNumber(BytesOf(block)), number) << digits;
  }
}

TEST(BlockCodec, ShortByteStringsAreTheNumbersLastBytes) {
  for (const std::string digits : kBlocksInDigits) {
    const BlockBytes block = BlockOfHex(digits);
    const std::uint64_t number = std::stoull(digits, nullptr, 16);
    for (unsigned length = 0; length <= kBlockBytes; ++length) {
      const std::string last = BytesOf(block).substr(kBlockBytes - length);
      EXPECT_EQ(NumberAsBytes(number, length), last) << digits << " " << length;
      const std::uint64_t low = length == kBlockBytes ? number : number % (1ull << (8 * length));
      EXPECT_EQ(BytesAsNumber(last), low) << digits << " " << length;
    }
  }
}

}  // namespace

}  // namespace morrowgate
