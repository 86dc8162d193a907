// The text forms of a block: hexadecimal digits both ways, the binary form, and the character
// forms that end at a zero byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "engine/cipher_engine.h"
#include "tests/support/bytes.h"
#include "tests/support/openssl_des.h"
#include "tests/support/text_models.h"

namespace morrowgate {

namespace {

// What HexToBits leaves in the text: the code, taken as a signed byte, less 48 up to 64 and less 55
// from 65 on.
unsigned char RewrittenDigit(unsigned code) {
  const bool upToAt = code <= 64 || code >= 128;
  return static_cast<unsigned char>(code - (upToAt ? 48 : 55));
}

const char kExampleBits[] = "0101101000000000111111110001000000001011110000110111111010000001";

TEST(TextFormsTest, HexToBitsGivesEveryByteValueItsDigitRuleValue) {
  for (unsigned code = 0; code < 256; ++code) {
    SCOPED_TRACE("character code " + std::to_string(code));
    char text[20];
    std::memset(text, static_cast<char>(code), 16);
    std::memcpy(text + 16, "WXYZ", 4);
    char bits[64];
    std::memset(bits, 7, sizeof bits);
    CipherEngine::HexToBits(text, bits, 64);
    std::string expected;
    for (int digit = 0; digit < 16; ++digit) {
      for (int k = 3; k >= 0; --k)
        expected += static_cast<char>('0' + (DigitValue(static_cast<char>(code)) >> k & 1));
    }
    EXPECT_EQ(BitText(bits, 64), expected);
    const std::string rewritten(16, static_cast<char>(RewrittenDigit(code)));
    EXPECT_EQ(Hex(text, 16), Hex(rewritten.data(), 16)) << "the text holds the digit values now";
    EXPECT_EQ(std::string(text + 16, 4), "WXYZ") << "changed a character after the sixteenth";
  }
}

TEST(TextFormsTest, HexToBitsReadsExactlySixteenDigits) {
  const struct {
    const char* text;  // followed by zero bytes, as in a zero-filled edit-box buffer
    const char* bits;
  } cases[] = {
      {"5A00FF100BC37E81", kExampleBits},
      {"5a00ff100bc37e81", kExampleBits},
      {"5A00FF100BC37E81ABCD", kExampleBits},
      {"5A00FF100B", "0101101000000000111111110001000000001011000000000000000000000000"},
      {"", "0000000000000000000000000000000000000000000000000000000000000000"},
      {"G g 0000FFFFffff", "0000000000000000000000000000000011111111111111111111111111111111"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    char text[32] = {};
    std::memcpy(text, c.text, std::strlen(c.text));
    char bits[64];
    CipherEngine::HexToBits(text, bits, 64);
    EXPECT_EQ(BitText(bits, 64), c.bits);
    EXPECT_STREQ(text + 16, c.text + std::min<std::size_t>(16, std::strlen(c.text)))
        << "characters after the sixteenth are left alone";
  }
}

TEST(TextFormsTest, BitsToHexWritesSixteenUppercaseDigitsOnly) {
  for (const char* digits : {"0123456789ABCDEF", "0123456789abcdef", "fEdCbA9876543210"}) {
    SCOPED_TRACE(digits);
    char text[17];
    std::memcpy(text, digits, 16);
    char bits[64];
    CipherEngine::HexToBits(text, bits, 64);
    char hex[20];
    std::memset(hex, 'x', sizeof hex);
    CipherEngine::BitsToHex(hex, bits, 64);
    std::string upper(digits);
    for (char& digit : upper)
      digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    EXPECT_EQ(std::string(hex, 16), upper);
    EXPECT_EQ(std::string(hex + 16, 4), "xxxx") << "wrote past the sixteenth digit";
  }
}

// Each block is produced the way the panels produce one: as the result of EncryptBlock (of the
// plaintext that OpenSSL says gives it) and of DecryptBlock (of its OpenSSL ciphertext).
TEST(TextFormsTest, AccessorsShowTheLastBlockResults) {
  const struct {
    const char* hex;
    const char* chars;  // the block read as a zero-terminated text
  } cases[] = {
      {"5A00FF100BC37E81", "Z"},
      {"0041424344454647", ""},
      {"4142434445464748", "ABCDEFGH"},
      {"41424344454647"
       "00",
       "ABCDEFG"},
      {"48656C6C6F000000", "Hello"},
      {"80FFC3A1B2D4E5F6", "\x80\xFF\xC3\xA1\xB2\xD4\xE5\xF6"},
  };
  const BlockBytes key = BlockOfHex("133457799BBCDFF1");
  auto engine = std::make_unique<CipherEngine>();
  engine->LoadKey(key.data(), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hex);
    const BlockBytes block = BlockOfHex(c.hex);
    std::memset(engine->cipherBinaryText, 'x', sizeof engine->cipherBinaryText);
    std::memset(engine->cipherHexText, 'x', sizeof engine->cipherHexText);
    std::memset(engine->cipherText, 'x', sizeof engine->cipherText);
    std::memset(engine->plainText, 'x', sizeof engine->plainText);

    engine->EncryptBlock(OpenSslDecrypt(key, block).data(), 0);
    EXPECT_EQ(engine->CipherHex(), engine->cipherHexText);
    EXPECT_EQ(std::string(engine->cipherHexText, 17), Hex(block) + '\0');
    EXPECT_EQ(engine->CipherBinary(), engine->cipherBinaryText);
    EXPECT_EQ(std::string(engine->cipherBinaryText, 65), Binary(block) + '\0');
    EXPECT_EQ(engine->CipherChars(), engine->cipherText);
    EXPECT_EQ(Hex(engine->cipherText, 9), Hex(block) + "00");
    EXPECT_STREQ(engine->cipherText, c.chars);

    engine->DecryptBlock(OpenSslEncrypt(key, block).data(), 0);
    EXPECT_EQ(engine->PlainChars(), engine->plainText);
    EXPECT_EQ(Hex(engine->plainText, 9), Hex(block) + "00");
    EXPECT_STREQ(engine->plainText, c.chars);
  }
}

}  // namespace

}  // namespace morrowgate
