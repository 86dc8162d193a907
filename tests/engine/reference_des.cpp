#include "reference_des.h"

#include <openssl/des.h>

namespace {

// DES_set_key_unchecked takes every key, weak keys and wrong parity included, as the engine does.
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

}  // namespace

Block ReferenceEncrypt(const Block& key, const Block& block) {
  return Transform(key, block, DES_ENCRYPT);
}

Block ReferenceDecrypt(const Block& key, const Block& block) {
  return Transform(key, block, DES_DECRYPT);
}
