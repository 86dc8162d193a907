#include "des_oracle.h"

#include <cstring>

// DES_set_key_unchecked and DES_ecb_encrypt are deprecated in OpenSSL 3, whose EVP interface
// offers single DES only through the legacy provider. They take every key, weak keys and wrong
// parity included, as the engine does. Only this file uses them.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

namespace {

std::string Transform(const std::string& key, const std::string& block, int direction) {
  DES_cblock keyBytes;
  DES_cblock in;
  DES_cblock out;
  std::memcpy(keyBytes, Block8(key).data(), sizeof keyBytes);
  std::memcpy(in, Block8(block).data(), sizeof in);
  DES_key_schedule schedule;
  DES_set_key_unchecked(&keyBytes, &schedule);
  DES_ecb_encrypt(&in, &out, &schedule, direction);
  return std::string(reinterpret_cast<const char*>(out), sizeof out);
}

// The first tail.size() bytes of tail XOR pad.
std::string XorTail(const std::string& tail, const std::string& pad) {
  std::string result = tail;
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(tail[i] ^ pad[i]);
  return result;
}

}  // namespace

std::string Block8(const std::string& text) {
  std::string block = text.substr(0, 8);
  block.resize(8, '\0');
  return block;
}

std::string DesEncrypt(const std::string& key, const std::string& block) {
  return Transform(key, block, DES_ENCRYPT);
}

std::string DesDecrypt(const std::string& key, const std::string& block) {
  return Transform(key, block, DES_DECRYPT);
}

std::string TailModeEncrypt(const std::string& key, const std::string& message) {
  if (message.size() < 8) return DesEncrypt(key, message);
  const std::size_t whole = message.size() / 8 * 8;
  std::string cipher;
  for (std::size_t i = 0; i < whole; i += 8) cipher += DesEncrypt(key, message.substr(i, 8));
  const std::string pad = DesEncrypt(key, cipher.substr(whole - 8, 8));
  return cipher + XorTail(message.substr(whole), pad);
}

std::string TailModeDecrypt(const std::string& key, const std::string& cipher) {
  if (cipher.size() < 8) return DesDecrypt(key, cipher).substr(0, cipher.size());
  const std::size_t whole = cipher.size() / 8 * 8;
  std::string message;
  for (std::size_t i = 0; i < whole; i += 8) message += DesDecrypt(key, cipher.substr(i, 8));
  const std::string pad = DesEncrypt(key, cipher.substr(whole - 8, 8));
  return message + XorTail(cipher.substr(whole), pad);
}
