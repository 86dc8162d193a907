// The tail panel's commands against the any-length mode with its tail rule built on OpenSSL's DES,
// in character and hexadecimal form, and its two conversions between a ciphertext and its digits.
#include "panels/tail_panel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "panel_test_support.h"
#include "tests/support/bytes.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"

namespace morrowgate {

namespace {

using TailPanelTest = PanelTest;

struct Sample {
  std::string key;
  std::string plain;
  std::string cipher;  // as the reference enciphers it
};

// A random key and plaintext of this length whose reference ciphertext satisfies accept.
template <typename Accept>
Sample FindSample(SeededRandom& random, std::size_t length, Accept accept) {
  for (int attempt = 0; attempt < 100000; ++attempt) {
    Sample sample{random.Text(8), random.Text(length), ""};
    sample.cipher = OpenSslEncryptMessage(BlockOf(sample.key), sample.plain);
    if (accept(sample.cipher)) return sample;
  }
  ADD_FAILURE() << "no sample of " << length << " bytes found";
  return {};
}

bool ZeroFree(const std::string& bytes) { return TextOf(bytes) == bytes; }

// A random key and plaintext of this length whose ciphertext holds no zero byte, so that a
// zero-terminated text carries all of it. Each whole block is enciphered on its own and the tail
// depends only on itself and the block before it, so the plaintext grows a block at a time, each
// drawn again until its own ciphertext has no zero byte.
Sample ZeroFreeSample(SeededRandom& random, std::size_t length) {
  Sample s;
  do {  // until the ciphertext of the empty plaintext, one zero block, is free of zero bytes too
    s.key = random.Text(8);
  } while (!ZeroFree(OpenSslEncryptMessage(BlockOf(s.key), "")));
  while (s.plain.size() < length) {
    const std::size_t piece = std::min<std::size_t>(8, length - s.plain.size());
    std::string longer;
    do {
      longer = s.plain + random.Text(piece);
    } while (!ZeroFree(OpenSslEncryptMessage(BlockOf(s.key), longer)));
    s.plain = longer;
  }
  s.cipher = OpenSslEncryptMessage(BlockOf(s.key), s.plain);
  return s;
}

TEST_F(TailPanelTest, BothFormsAgreeWithReferenceAndComeBack) {
  SeededRandom random;
  // Empty, one block completed by zero bytes, whole blocks, whole blocks and a tail, up to the
  // 1023 bytes of a plaintext box, whose hexadecimal text of 2048 digits must decipher whole.
  for (std::size_t length : {0, 1, 7, 8, 9, 15, 16, 17, 100, 511, 512, 513, 1000, 1023}) {
    SCOPED_TRACE("plaintext of " + std::to_string(length) + " bytes");
    const Sample s = ZeroFreeSample(random, length);

    const std::string chars = TailEncrypt(s.key.c_str(), s.plain.c_str(), false);
    EXPECT_EQ(chars, s.cipher);
    EXPECT_EQ(TailDecrypt(chars.c_str(), false), s.plain);

    const std::string hex = TailEncrypt(s.key.c_str(), s.plain.c_str(), true);
    EXPECT_EQ(hex, BlockHex(s.cipher));
    EXPECT_EQ(hex.size(), 16 * ((std::max<std::size_t>(length, 1) + 7) / 8));
    EXPECT_EQ(TailDecrypt(hex.c_str(), true), s.plain);
  }
}

TEST_F(TailPanelTest, PlaintextIsCutAt1023Bytes) {
  SeededRandom random;
  const Sample s = ZeroFreeSample(random, 1023);
  const std::string longer = s.plain + random.Text(500);
  EXPECT_EQ(TailEncrypt(s.key.c_str(), longer.c_str(), false), s.cipher);
  EXPECT_EQ(TailEncrypt(s.key.c_str(), longer.c_str(), true), BlockHex(s.cipher));
}

// The plaintext's length must be at least a block for the ciphertext to be as long as it.
TEST_F(TailPanelTest, ZeroBytesInsideEndTheCharacterFormOnly) {
  SeededRandom random;
  for (std::size_t zeroAt : {0, 1, 5, 8, 12, 16, 22}) {
    SCOPED_TRACE("first zero byte at " + std::to_string(zeroAt));
    const Sample s = FindSample(random, 24, [zeroAt](const std::string& cipher) {
      return TextOf(cipher).size() == zeroAt && cipher.back() != '\0';
    });
    // The character form carries only the bytes before the zero byte and deciphers those.
    const std::string shown = s.cipher.substr(0, zeroAt);
    const std::string chars = TailEncrypt(s.key.c_str(), s.plain.c_str(), false);
    EXPECT_EQ(chars, shown);
    EXPECT_EQ(TailDecrypt(chars.c_str(), false),
              TextOf(OpenSslDecryptMessage(BlockOf(s.key), shown)));
    // The hexadecimal form shows every byte and deciphers the whole plaintext again.
    const std::string hex = TailEncrypt(s.key.c_str(), s.plain.c_str(), true);
    EXPECT_EQ(hex, BlockHex(s.cipher));
    EXPECT_EQ(TailDecrypt(hex.c_str(), true), s.plain);
  }
}

// Long ciphertexts nearly always hold a zero byte somewhere; the hexadecimal form keeps them all.
TEST_F(TailPanelTest, HexFormKeepsLongCiphertextsWithZeroBytes) {
  SeededRandom random;
  for (std::size_t length : {100, 511, 512, 1000, 1023}) {
    SCOPED_TRACE("plaintext of " + std::to_string(length) + " bytes");
    const Sample s = FindSample(random, length, [](const std::string& cipher) {
      return !ZeroFree(cipher) && cipher.back() != '\0';
    });
    const std::string hex = TailEncrypt(s.key.c_str(), s.plain.c_str(), true);
    EXPECT_EQ(hex, BlockHex(s.cipher));
    EXPECT_EQ(TailDecrypt(hex.c_str(), true), s.plain);
  }
}

// Zero bytes at the end of the last block cannot be told from the completion of a partial block,
// so Decrypt deciphers the ciphertext without them: it comes back only where that changes nothing,
// in a plaintext shorter than a block, whose missing bytes are completed by zero bytes again.
TEST_F(TailPanelTest, TrailingZeroBytesOfTheCiphertextAreDropped) {
  SeededRandom random;
  for (std::size_t length : {3, 8, 9, 16, 23, 1023}) {
    SCOPED_TRACE("plaintext of " + std::to_string(length) + " bytes");
    const Sample s =
        FindSample(random, length, [](const std::string& cipher) { return cipher.back() == '\0'; });
    const std::string hex = TailEncrypt(s.key.c_str(), s.plain.c_str(), true);
    EXPECT_EQ(hex, BlockHex(s.cipher));
    const std::string dropped = s.cipher.substr(0, s.cipher.find_last_not_of('\0') + 1);
    const std::string deciphered = TextOf(OpenSslDecryptMessage(BlockOf(s.key), dropped));
    EXPECT_EQ(TailDecrypt(hex.c_str(), true), deciphered);
    EXPECT_EQ(deciphered == s.plain, length < 8);
  }
}

std::string Lowercase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST_F(TailPanelTest, DecryptReadsUpTo2048CharactersOfTheBox) {
  SeededRandom random;
  // The longest ciphertext Encrypt makes, and the longest that each form of the box can hold.
  const Sample longest = ZeroFreeSample(random, 1023);
  const Sample fullHexBox = ZeroFreeSample(random, 1024);
  const Sample fullCharBox = ZeroFreeSample(random, 2048);
  const std::string digits = BlockHex(longest.cipher);
  ASSERT_EQ(digits.size(), 2048u);
  ASSERT_EQ(Hex(fullHexBox.cipher).size(), 2048u);
  struct Case {
    const char* name;
    const Sample& sample;  // whose key is loaded and whose plaintext must come back
    std::string boxText;
    bool hexForm;
  };
  const Case cases[] = {
      {"hexadecimal, 1023 bytes", longest, digits, true},
      {"hexadecimal, lowercase", longest, Lowercase(digits), true},
      {"hexadecimal, digits after the 2048th ignored", longest, digits + "0123456789ABCDEF", true},
      {"hexadecimal, 1024 bytes", fullHexBox, Hex(fullHexBox.cipher), true},
      {"characters, 1023 bytes", longest, longest.cipher, false},
      {"characters, 2048 bytes", fullCharBox, fullCharBox.cipher, false},
      {"characters after the 2048th ignored", fullCharBox, fullCharBox.cipher + "XYZ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TailEncrypt(c.sample.key.c_str(), "", false);
    EXPECT_EQ(TailDecrypt(c.boxText.c_str(), c.hexForm), c.sample.plain);
  }
}

TEST_F(TailPanelTest, DecryptOfShortBoxes) {
  const std::string key = "shortbox";
  TailEncrypt(key.c_str(), "", false);
  struct Case {
    const char* name;
    std::string boxText;
    bool hexForm;
    std::string cipher;  // what the box stands for
  };
  const Case cases[] = {
      {"empty, characters", "", false, ""},  {"empty, hexadecimal", "", true, ""},
      {"3 characters", "abc", false, "abc"}, {"3 digits", "123", true, "\x12\x30"},
      {"a single 0", "0", true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TailDecrypt(c.boxText.c_str(), c.hexForm),
              TextOf(OpenSslDecryptMessage(BlockOf(key), c.cipher)))
        << c.name;
  }
}

std::string Repeat(const std::string& text, std::size_t times) {
  std::string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST(MessageToHexTest, SixteenDigitsPerBlockCompletedByZeros) {
  struct Case {
    std::string cipher;  // all of its bytes are given
    std::string hex;
  };
  const Case cases[] = {
      {"", ""},
      {"A", "4100000000000000"},
      {"ABCDEFGH", "4142434445464748"},
      {"ABCDEFGHI", "41424344454647484900000000000000"},
      {"\xFF\x80\x01", "FF80010000000000"},
      {std::string("A\0B", 3), "4100420000000000"},
      {std::string("\0\0\0\0\0\0\0\0\0C", 10), "00000000000000000043000000000000"},
      {std::string(8, '\0'), "0000000000000000"},
      // At most 1024 bytes, whose 2048 digits fill a ciphertext box.
      {Repeat("A", 1030), Repeat("41", 1024)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageToHex(c.cipher.data(), c.cipher.size()), c.hex) << Hex(c.cipher);
  }
}

TEST(MessageToHexTest, ReadsExactlyTheLengthGiven) {
  const char bytes[] = "ABCDEFGHIJ";
  EXPECT_EQ(std::string(MessageToHex(bytes, 9)), "41424344454647484900000000000000");
  EXPECT_EQ(std::string(MessageToHex(bytes, 0)), "");
}

TEST(HexToMessageTest, WholeBlocksAndTheLastUpToItsLastNonZeroByte) {
  struct Case {
    const char* name;
    std::string hex;
    std::string cipher;
  };
  const Case cases[] = {
      {"empty", "", ""},
      {"one block", "4142434445464748", "ABCDEFGH"},
      {"short group completed by 0 digits", "123", "\x12\x30"},
      {"a single 0 gives no byte", "0", ""},
      {"lowercase", "4a4b4c", "JKL"},
      {"other characters by the digit rule", "G1 2", "\x01\x02"},
      {"zero bytes inside a block that another follows", "41004200000000004344",
       std::string("A\0B\0\0\0\0\0CD", 10)},
      {"all-zero block that another follows", "000000000000000045", std::string(8, '\0') + "E"},
      {"zero bytes inside the last block", "4100420000000000", std::string("A\0B", 3)},
      {"all-zero last block", "41424344454647480000000000000000", "ABCDEFGH"},
      {"digits after the 2048th ignored", Repeat("41", 1024) + "42", Repeat("A", 1024)},
  };
  for (const Case& c : cases) {
    std::size_t length = 99999;
    const char* message = HexToMessage(c.hex.c_str(), &length);
    EXPECT_EQ(std::string(message, length), c.cipher) << c.name;
    EXPECT_EQ(message[length], '\0') << c.name;
  }
}

// The digits of every ciphertext with a non-zero last byte come back as that ciphertext.
TEST(HexToMessageTest, UndoesMessageToHex) {
  SeededRandom random;
  for (std::size_t length : {1, 7, 8, 9, 100, 1023, 1024}) {
    SCOPED_TRACE(std::to_string(length) + " bytes, " + random.Replay());
    std::string cipher;
    for (std::size_t i = 0; i + 1 < length; ++i) {
      cipher += static_cast<char>(random.Below(4) == 0 ? 0 : random.Byte());
    }
    cipher += random.Text(1);
    std::size_t decoded = 0;
    const char* message = HexToMessage(MessageToHex(cipher.data(), cipher.size()), &decoded);
    EXPECT_EQ(std::string(message, decoded), cipher);
  }
}

}  // namespace

}  // namespace morrowgate
