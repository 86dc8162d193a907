#include "tests/support/reference_des.h"

#include <cstring>

// DES_set_key_unchecked and DES_ecb_encrypt are deprecated in OpenSSL 3, whose EVP interface
// offers single DES only through the legacy provider. They take every key, weak keys and wrong
// parity included, as the engine does. Only this file uses them.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

namespace {

Block Transform(const Block& key, const Block& block, int direction) {
  DES_cblock keyBytes;
  DES_cblock in;
  DES_cblock out;
  std::memcpy(keyBytes, key.data(), sizeof keyBytes);
  std::memcpy(in, block.data(), sizeof in);
  DES_key_schedule schedule;
  DES_set_key_unchecked(&keyBytes, &schedule);
  DES_ecb_encrypt(&in, &out, &schedule, direction);
  Block result;
  std::memcpy(result.data(), out, result.size());
  return result;
}

// The first tail.size() bytes of tail XOR pad.
std::string XorTail(std::string_view tail, const Block& pad) {
  std::string result(tail);
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(tail[i] ^ pad[i]);
  return result;
}

}  // namespace

Block ReferenceEncrypt(const Block& key, const Block& block) {
  return Transform(key, block, DES_ENCRYPT);
}

Block ReferenceDecrypt(const Block& key, const Block& block) {
  return Transform(key, block, DES_DECRYPT);
}

std::string ReferenceEncryptMessage(const Block& key, std::string_view message) {
  if (message.size() < 8) return std::string(BytesOf(ReferenceEncrypt(key, Block8(message))));
  const std::size_t whole = message.size() / 8 * 8;
  std::string cipher;
  for (std::size_t i = 0; i < whole; i += 8) {
    cipher += BytesOf(ReferenceEncrypt(key, Block8(message.substr(i, 8))));
  }
  const Block pad = ReferenceEncrypt(key, Block8(std::string_view(cipher).substr(whole - 8)));
  return cipher + XorTail(message.substr(whole), pad);
}

std::string ReferenceDecryptMessage(const Block& key, std::string_view cipher) {
  if (cipher.size() < 8) {
    return std::string(BytesOf(ReferenceDecrypt(key, Block8(cipher))).substr(0, cipher.size()));
  }
  const std::size_t whole = cipher.size() / 8 * 8;
  std::string message;
  for (std::size_t i = 0; i < whole; i += 8) {
    message += BytesOf(ReferenceDecrypt(key, Block8(cipher.substr(i, 8))));
  }
  const Block pad = ReferenceEncrypt(key, Block8(cipher.substr(whole - 8)));
  return message + XorTail(cipher.substr(whole), pad);
}
