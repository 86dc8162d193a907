// Hexadecimal digits as a user types them: the bytes they stand for against the C library's reading
// of each pair of digits, and for digits that stand for none, the fault and where it is.
#include "blocks/hex_digits.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace morrowgate {

namespace {

using Fault = HexReading::Fault;

struct Case {
  std::string digits;
  Fault bytesFault;  // of ReadHexBytes
  Fault blockFault;  // of ReadHexBlock
  std::size_t offset;
};

const Case kCases[] = {
    {"", Fault::kNone, Fault::kNotABlock, 0},
    {"0", Fault::kOddCount, Fault::kNotABlock, 0},
    {"aF", Fault::kNone, Fault::kNotABlock, 0},
    {"0123456789ABCDEF", Fault::kNone, Fault::kNone, 0},
    {"0123456789abcdef", Fault::kNone, Fault::kNone, 0},
    {"0123456789ABCDE", Fault::kOddCount, Fault::kNotABlock, 0},
    {"0123456789ABCDEF01", Fault::kNone, Fault::kNotABlock, 0},
    {"g123456789ABCDEF", Fault::kForeignCharacter, Fault::kForeignCharacter, 0},
    {"0123456789ABCDEG", Fault::kForeignCharacter, Fault::kForeignCharacter, 15},
    {"0x23456789ABCDEF", Fault::kForeignCharacter, Fault::kForeignCharacter, 1},
    {"+123456789ABCDEF", Fault::kForeignCharacter, Fault::kForeignCharacter, 0},
    {"01234567 9ABCDEF", Fault::kForeignCharacter, Fault::kForeignCharacter, 8},
    // A foreign character is found before an odd or wrong count.
    {"012\xE4\xB8\x80", Fault::kForeignCharacter, Fault::kForeignCharacter, 3},
    {std::string("01\0003", 4), Fault::kForeignCharacter, Fault::kForeignCharacter, 2},
};

// The bytes of an even number of digits by the C library, which reads each pair as one number.
std::string LibraryBytes(const std::string& digits) {
  std::string bytes;
  for (std::size_t at = 0; at + 1 < digits.size(); at += 2) {
    bytes += static_cast<char>(std::stoul(digits.substr(at, 2), nullptr, 16));
  }
  return bytes;
}

TEST(HexDigits, HexDigitValueOfEveryCharacter) {
  const std::string digits = "0123456789ABCDEF";
  for (int code = -128; code < 128; ++code) {
    const char c = static_cast<char>(code);
    const std::size_t at = digits.find(static_cast<char>(std::toupper(code & 0xFF)));
    const bool isDigit = code >= 0 && std::isxdigit(code);
    EXPECT_EQ(HexDigitValue(c), isDigit ? static_cast<int>(at) : -1) << code;
  }
}

TEST(HexDigits, ReadsTheBytesOrSaysWhatIsWrong) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.digits);
    const HexReading bytes = ReadHexBytes(c.digits);
    const HexReading block = ReadHexBlock(c.digits);
    EXPECT_EQ(bytes.fault, c.bytesFault);
    EXPECT_EQ(block.fault, c.blockFault);
    for (const HexReading* reading : {&bytes, &block}) {
      if (reading->fault == Fault::kForeignCharacter) {
        EXPECT_EQ(reading->offset, c.offset);
      }
      EXPECT_EQ(reading->bytes, reading->fault == Fault::kNone ? LibraryBytes(c.digits) : "");
    }
    EXPECT_EQ(NumberOfHex(c.digits).has_value(), c.blockFault == Fault::kNone);
    if (c.blockFault == Fault::kNone) {
      EXPECT_EQ(NumberOfHex(c.digits), std::stoull(c.digits, nullptr, 16));
    }
  }
}

}  // namespace

}  // namespace morrowgate
