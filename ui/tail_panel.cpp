#include "ui/tail_panel.h"

#include <cstddef>
#include <cstring>

#include "engine/cipher_engine.h"
#include "ui/box_text.h"

namespace {

// The plaintext box gives at most this many bytes, so a ciphertext has at most as many too.
constexpr std::size_t kPlainLimit = 1023;
// Decrypt reads at most this many bytes of the ciphertext box: the 2048 digits of the longest
// hexadecimal text that Encrypt writes. Were it cut at 1023 like the plaintext, every hexadecimal
// ciphertext of more than 511 bytes would lose its end and decipher wrongly.
constexpr std::size_t kCipherBoxLimit = kTailCipherBoxSize - 1;
// A hexadecimal text of kCipherBoxLimit digits stands for at most this many bytes, and
// MessageToHex takes as many, so that its digits fit into a ciphertext box.
constexpr std::size_t kHexMessageLimit = kCipherBoxLimit / 2;
// Both limits are whole groups, so no group or block is cut by them.
static_assert(kCipherBoxLimit % kBlockDigits == 0 && kHexMessageLimit % kBlockBytes == 0);

// The number of bytes of an 8-byte block before its first zero byte, 8 if it holds none.
std::size_t BlockTextLength(const char* block) {
  std::size_t length = 0;
  while (length < kBlockBytes && block[length] != '\0') ++length;
  return length;
}

}  // namespace

const char* TailEncrypt(const char* keyText, const char* plainText, bool hexForm) {
  char key[kBlockBytes] = {};
  CopyPrefix(keyText, key, sizeof key);
  char plain[kPlainLimit + 1] = {};
  const std::size_t length = CopyPrefix(plainText, plain, kPlainLimit);
  theEngine.LoadKey(key, 0);
  theEngine.EncryptMessage(plain, static_cast<unsigned>(length), 0);
  // A zero byte inside the ciphertext ends it here, as in the box that shows it.
  const char* cipher = theEngine.MessageCipher();
  return hexForm ? MessageToHex(cipher) : cipher;
}

const char* TailDecrypt(const char* cipherBoxText, bool hexForm) {
  // In character form the box's text is the ciphertext, up to kCipherBoxLimit bytes; in
  // hexadecimal form it decodes to at most half as many, in HexToMessage's own storage.
  char boxText[kTailCipherBoxSize] = {};
  std::size_t length = CopyPrefix(cipherBoxText, boxText, kCipherBoxLimit);
  const char* cipher = boxText;
  if (hexForm) {
    cipher = HexToMessage(boxText);
    length = std::strlen(cipher);
  }
  theEngine.DecryptMessage(cipher, static_cast<unsigned>(length), 0);
  return theEngine.MessagePlain();
}

const char* MessageToHex(const char* cipher) {
  // 16 digits for each block of kHexMessageLimit bytes and a terminator: a ciphertext box's worth.
  static char hexText[kTailCipherBoxSize];
  static_assert(kHexMessageLimit / kBlockBytes * kBlockDigits < kTailCipherBoxSize);
  std::size_t read = 0;
  std::size_t written = 0;
  while (read < kHexMessageLimit && cipher[read] != '\0') {
    // A last partial block is completed by zero bytes, whose digits are "0".
    char block[kBlockBytes] = {};
    read += CopyPrefix(cipher + read, block, kBlockBytes);
    char bits[kBlockBits];
    CipherEngine::SpreadBits(block, bits, kBlockBits);
    CipherEngine::BitsToHex(hexText + written, bits, kBlockBits);
    written += kBlockDigits;
  }
  hexText[written] = '\0';
  return hexText;
}

const char* HexToMessage(const char* hexText) {
  static char message[kHexMessageLimit + 1];
  std::size_t read = 0;
  std::size_t written = 0;
  while (read < kCipherBoxLimit && hexText[read] != '\0') {
    // A short last group is completed by zero bytes, which HexToBits reads as the digit 0. The
    // group is a copy because HexToBits rewrites the digits it reads.
    char group[kBlockDigits] = {};
    read += CopyPrefix(hexText + read, group, kBlockDigits);
    char bits[kBlockBits];
    CipherEngine::HexToBits(group, bits, kBlockBits);
    char block[kBlockBytes];
    CipherEngine::PackBits(block, bits, kBlockBits);
    // The ciphertext is a zero-terminated text, so each block counts up to its first zero byte
    // and the next block's bytes follow directly behind.
    const std::size_t length = BlockTextLength(block);
    std::memcpy(message + written, block, length);
    written += length;
  }
  message[written] = '\0';
  return message;
}
