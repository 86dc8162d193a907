// The standard panel's commands against the published DES vectors (tests/data/des_kat.txt: NBS SP
// 500-20 as republished in NIST SP 800-17 and SP 800-20, and the ECB example of FIPS PUB 81) and
// against OpenSSL's DES, in each of the three text forms.
#include "panels/standard_panel.h"

#include <string>

#include "panel_test_support.h"
#include "tests/support/bytes.h"
#include "tests/support/openssl_des.h"
#include "tests/support/published_vectors.h"
#include "tests/support/seeded_random.h"

namespace morrowgate {

namespace {

using StandardPanelTest = PanelTest;

// A block can be typed into a box when the zero padding of its text gives it back: no zero byte
// stands before a non-zero one.
bool Typable(const BlockBytes& block) { return BlockOf(TextOf(block)) == block; }

TEST_F(StandardPanelTest, PublishedVectorsInHexadecimalForm) {
  unsigned typedPlaintexts = 0;
  for (const Kat& kat : KnownAnswers()) {
    SCOPED_TRACE("des_kat.txt line " + std::to_string(kat.line));
    // Every key of the file has odd parity, so none has a zero byte.
    ASSERT_TRUE(Typable(kat.key));
    const std::string keyText = TextOf(kat.key);
    const std::string plainText = TextOf(kat.plain);
    if (Typable(kat.plain)) {
      EXPECT_EQ(StandardEncrypt(keyText.c_str(), plainText.c_str(), CipherForm::Hex),
                Hex(kat.cipher));
      ++typedPlaintexts;
    } else {
      StandardEncrypt(keyText.c_str(), "", CipherForm::Hex);
    }
    EXPECT_EQ(StandardDecrypt(Hex(kat.cipher).c_str(), CipherForm::Hex), plainText);
  }
  EXPECT_GE(typedPlaintexts, 100u);
}

struct TextCase {
  const char* name;
  std::string key;
  std::string plain;
};

// Short, empty and long keys and plaintexts; a text of more than 8 bytes counts by its first 8,
// even where that cuts a double-byte character of code page 936 in half.
const TextCase kTextCases[] = {
    {"empty key and plaintext", "", ""},
    {"empty key", "", "plain"},
    {"one-byte key", "k", "A"},
    {"eight bytes each", "8bytekey", "8 bytes!"},
    {"both longer than 8 bytes", "a key longer than 8", "a plaintext longer than 8 bytes"},
    {"code page 936", "\xC3\xDC\xD4\xBF", "abcdefg\xB2\xE2\xCA\xD4"},
    {"weak key, top bit", "\x01\x01\x01\x01\x01\x01\x01\x01", "\x80"},
    {"bytes above 127", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "\xFF\xFE\xFD\xFC\xFB\xFA\xF9\xF8"},
};

TEST_F(StandardPanelTest, EachFormAgreesWithOpenSsl) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.name);
    const BlockBytes key = BlockOf(c.key);
    const BlockBytes cipher = OpenSslEncrypt(key, BlockOf(c.plain));
    const std::string plainShown = TextOf(BlockOf(c.plain));

    EXPECT_EQ(StandardEncrypt(c.key.c_str(), c.plain.c_str(), CipherForm::Hex), Hex(cipher));
    EXPECT_EQ(StandardDecrypt(Hex(cipher).c_str(), CipherForm::Hex), plainShown);

    EXPECT_EQ(StandardEncrypt(c.key.c_str(), c.plain.c_str(), CipherForm::Binary), Binary(cipher));
    EXPECT_EQ(StandardDecrypt(Binary(cipher).c_str(), CipherForm::Binary), plainShown);

    // The character form ends at a zero byte of the ciphertext and reads zero bytes from there.
    const std::string cipherShown = TextOf(cipher);
    EXPECT_EQ(StandardEncrypt(c.key.c_str(), c.plain.c_str(), CipherForm::Chars), cipherShown);
    EXPECT_EQ(StandardDecrypt(cipherShown.c_str(), CipherForm::Chars),
              TextOf(OpenSslDecrypt(key, BlockOf(cipherShown))));
  }
}

// The key of the FIPS PUB 81 ECB example, and its first ciphertext block, which deciphers to
// "Now is t".
const std::string kFips81Key = "\x01\x23\x45\x67\x89\xAB\xCD\xEF";
const BlockBytes kFips81Cipher = BlockOfHex("3FA40E8A984D4815");

struct BoxCase {
  const char* name;
  std::string boxText;
  std::string blockHex;  // the block the box must be read as
};

void ExpectDecryptsAs(const BoxCase& c, CipherForm form) {
  SCOPED_TRACE(c.name);
  const BlockBytes block = BlockOfHex(c.blockHex);
  EXPECT_EQ(StandardDecrypt(c.boxText.c_str(), form),
            TextOf(OpenSslDecrypt(BlockOf(kFips81Key), block)));
}

TEST_F(StandardPanelTest, ReadsHexadecimalBox) {
  const BoxCase cases[] = {
      {"16 digits", "3FA40E8A984D4815", "3FA40E8A984D4815"},
      {"lowercase", "3fa40e8a984d4815", "3FA40E8A984D4815"},
      {"digits after the 16th ignored", "3FA40E8A984D4815FFFF\r\n", "3FA40E8A984D4815"},
      {"missing digits count as 0", "3FA40E8A98", "3FA40E8A98000000"},
      {"empty box", "", "0000000000000000"},
      {"space and G count as 0", "3FA40E8A984D48 G", "3FA40E8A984D4800"},
  };
  StandardEncrypt(kFips81Key.c_str(), "", CipherForm::Hex);
  ASSERT_STREQ(StandardDecrypt("3FA40E8A984D4815", CipherForm::Hex), "Now is t");
  for (const BoxCase& c : cases) ExpectDecryptsAs(c, CipherForm::Hex);
}

TEST_F(StandardPanelTest, ReadsBinaryBox) {
  // Each character gives the lowest bit of its code minus the code of "0".
  const BoxCase cases[] = {
      {"64 digits", Binary(kFips81Cipher), "3FA40E8A984D4815"},
      {"digits after the 64th ignored", Binary(kFips81Cipher) + "1111", "3FA40E8A984D4815"},
      {"short text completed by 0 bits", "0101", "5000000000000000"},
      {"one digit", "1", "8000000000000000"},
      {"empty box", "", "0000000000000000"},
      {"other characters by their lowest bit", "32a\xFF /", "B400000000000000"},
  };
  StandardEncrypt(kFips81Key.c_str(), "", CipherForm::Binary);
  for (const BoxCase& c : cases) ExpectDecryptsAs(c, CipherForm::Binary);
}

// A plaintext whose ciphertext under key has its first zero byte at position zeroAt, found by
// trying random texts with OpenSSL.
std::string PlaintextWithCipherZeroAt(const std::string& key, std::size_t zeroAt) {
  SeededRandom random;
  for (int attempt = 0; attempt < 100000; ++attempt) {
    const std::string plain = random.Text(8);
    if (TextOf(OpenSslEncrypt(BlockOf(key), BlockOf(plain))).size() == zeroAt) return plain;
  }
  ADD_FAILURE() << "no ciphertext with its first zero byte at " << zeroAt;
  return "";
}

TEST_F(StandardPanelTest, CharacterFormEndsAtZeroByteOfCiphertext) {
  const std::string key = "zerobyte";
  for (std::size_t zeroAt : {0u, 3u, 7u}) {
    SCOPED_TRACE("first zero byte at " + std::to_string(zeroAt));
    const std::string plain = PlaintextWithCipherZeroAt(key, zeroAt);
    const BlockBytes cipher = OpenSslEncrypt(BlockOf(key), BlockOf(plain));
    const std::string shown = StandardEncrypt(key.c_str(), plain.c_str(), CipherForm::Chars);
    EXPECT_EQ(shown, BytesOf(cipher).substr(0, zeroAt));
    // Read back, the bytes from the zero byte on are zeros, so the plaintext comes back only
    // when all of them were.
    const std::string deciphered = StandardDecrypt(shown.c_str(), CipherForm::Chars);
    EXPECT_EQ(deciphered, TextOf(OpenSslDecrypt(BlockOf(key), BlockOf(shown))));
    EXPECT_EQ(deciphered == plain, BlockOf(shown) == cipher);
    EXPECT_EQ(StandardDecrypt(Hex(cipher).c_str(), CipherForm::Hex), plain);
  }
}

// What a box holding digits of another form is read as, computed here from the box text.
BlockBytes HexBlockOf(const std::string& box) {
  return BlockOfHex((box.substr(0, 16) + std::string(16, '0')).substr(0, 16));
}
BlockBytes BinaryBlockOf(const std::string& box) {
  BlockBytes block{};
  for (std::size_t i = 0; i < 64 && i < box.size(); ++i) {
    const int bit = (static_cast<unsigned char>(box[i]) - '0') & 1;
    block[i / 8] = static_cast<char>(block[i / 8] | bit << (7 - i % 8));
  }
  return block;
}
BlockBytes CharBlockOf(const std::string& box) { return BlockOf(box); }

TEST_F(StandardPanelTest, FormIsReadWhenDecryptIsPressed) {
  struct FormChange {
    CipherForm written;
    CipherForm read;
    BlockBytes (*blockOf)(const std::string& box);
  };
  const FormChange changes[] = {
      {CipherForm::Hex, CipherForm::Binary, BinaryBlockOf},
      {CipherForm::Binary, CipherForm::Hex, HexBlockOf},
      {CipherForm::Hex, CipherForm::Chars, CharBlockOf},
      {CipherForm::Binary, CipherForm::Chars, CharBlockOf},
  };
  const std::string key = "formkey!";
  for (const FormChange& change : changes) {
    SCOPED_TRACE("written in form " + std::to_string(static_cast<int>(change.written)) +
                 ", read in form " + std::to_string(static_cast<int>(change.read)));
    const std::string box = StandardEncrypt(key.c_str(), "plaintxt", change.written);
    EXPECT_EQ(StandardDecrypt(box.c_str(), change.read),
              TextOf(OpenSslDecrypt(BlockOf(key), change.blockOf(box))));
  }
}

TEST(SelectCipherFormTest, HexadecimalWinsThenBinaryElseCharacters) {
  struct Case {
    bool hexChecked;
    bool binaryChecked;
    CipherForm form;
  };
  const Case cases[] = {
      {false, false, CipherForm::Chars},
      {true, false, CipherForm::Hex},
      {false, true, CipherForm::Binary},
      {true, true, CipherForm::Hex},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SelectCipherForm(c.hexChecked, c.binaryChecked), c.form)
        << "hex " << c.hexChecked << ", binary " << c.binaryChecked;
  }
}

}  // namespace

}  // namespace morrowgate
