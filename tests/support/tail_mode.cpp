#include "tests/support/tail_mode.h"

namespace morrowgate {

namespace {

// The tail rule, the same both ways: the tail bytes XORed with the first bytes of the encryption
// of the last whole ciphertext block.
std::string XorTail(const BlockCipher& des, std::string_view lastWholeCipher,
                    std::string_view tail) {
  const BlockBytes pad = des.Encrypt(BlockOf(lastWholeCipher));
  std::string result(tail);
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(tail[i] ^ pad[i]);
  return result;
}

}  // namespace

std::string TailModeEncrypt(const BlockCipher& des, std::string_view message) {
  if (message.size() < 8) return BytesOf(des.Encrypt(BlockOf(message)));
  const std::size_t whole = message.size() / 8 * 8;
  std::string cipher;
  for (std::size_t i = 0; i < whole; i += 8)
    cipher += BytesOf(des.Encrypt(BlockOf(message.substr(i, 8))));
  return cipher + XorTail(des, std::string_view(cipher).substr(whole - 8), message.substr(whole));
}

std::string TailModeDecrypt(const BlockCipher& des, std::string_view cipher) {
  if (cipher.size() < 8) return BytesOf(des.Decrypt(BlockOf(cipher))).substr(0, cipher.size());
  const std::size_t whole = cipher.size() / 8 * 8;
  std::string message;
  for (std::size_t i = 0; i < whole; i += 8)
    message += BytesOf(des.Decrypt(BlockOf(cipher.substr(i, 8))));
  return message + XorTail(des, cipher.substr(whole - 8, 8), cipher.substr(whole));
}

}  // namespace morrowgate
