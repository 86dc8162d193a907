// DES of one block under a key fixed when the cipher is made, whoever computes it: the reference
// written from FIPS 46-3 in this folder, or OpenSSL's in the native tests.
#pragma once

#include "tests/support/bytes.h"

namespace morrowgate {

class BlockCipher {
 public:
  virtual ~BlockCipher() = default;
  virtual BlockBytes Encrypt(const BlockBytes& plain) const = 0;
  virtual BlockBytes Decrypt(const BlockBytes& cipher) const = 0;
};

}  // namespace morrowgate
