#include "tests/support/openssl_des.h"

#include <cstring>

#include "tests/support/tail_mode.h"

// DES_set_key_unchecked and DES_ecb_encrypt are deprecated in OpenSSL 3, whose EVP interface
// offers single DES only through the legacy provider. They take every key, weak keys and wrong
// parity included, as the engine does. Only this file uses them.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

namespace morrowgate {

namespace {

class OpenSslDes : public BlockCipher {
 public:
  explicit OpenSslDes(const BlockBytes& key) {
    DES_cblock keyBytes;
    std::memcpy(keyBytes, key.data(), sizeof keyBytes);
    DES_set_key_unchecked(&keyBytes, &schedule_);
  }
  BlockBytes Encrypt(const BlockBytes& plain) const override {
    return Transform(plain, DES_ENCRYPT);
  }
  BlockBytes Decrypt(const BlockBytes& cipher) const override {
    return Transform(cipher, DES_DECRYPT);
  }

 private:
  BlockBytes Transform(const BlockBytes& block, int direction) const {
    DES_cblock in;
    DES_cblock out;
    std::memcpy(in, block.data(), sizeof in);
    DES_ecb_encrypt(&in, &out, &schedule_, direction);
    BlockBytes result;
    std::memcpy(result.data(), out, result.size());
    return result;
  }

  // DES_ecb_encrypt takes the schedule by a pointer to non-const, but only reads it.
  mutable DES_key_schedule schedule_;
};

}  // namespace

BlockBytes OpenSslEncrypt(const BlockBytes& key, const BlockBytes& block) {
  return OpenSslDes(key).Encrypt(block);
}

BlockBytes OpenSslDecrypt(const BlockBytes& key, const BlockBytes& block) {
  return OpenSslDes(key).Decrypt(block);
}

std::string OpenSslEncryptMessage(const BlockBytes& key, std::string_view message) {
  return TailModeEncrypt(OpenSslDes(key), message);
}

std::string OpenSslDecryptMessage(const BlockBytes& key, std::string_view cipher) {
  return TailModeDecrypt(OpenSslDes(key), cipher);
}

}  // namespace morrowgate
