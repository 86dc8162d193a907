#include "lessons/exact_cipher.h"

#include <algorithm>

#include "engine/cipher_engine.h"

std::string EncryptBytes(const BlockBytes& key, const std::string& plain, CipherMode mode) {
  theEngine.LoadKey(key.data(), 0);
  if (mode == CipherMode::Block) {
    theEngine.EncryptBlock(BlockOf(plain).data(), 0);
    return std::string(theEngine.cipherBytes, kBlockBytes);
  }
  theEngine.EncryptMessage(plain.data(), static_cast<unsigned>(plain.size()), 0);
  return std::string(theEngine.MessageCipher(), std::max<std::size_t>(plain.size(), kBlockBytes));
}

std::string DecryptBytes(const BlockBytes& key, const std::string& cipher, CipherMode mode) {
  theEngine.LoadKey(key.data(), 0);
  if (mode == CipherMode::Block) {
    theEngine.DecryptBlock(BlockOf(cipher).data(), 0);
    return std::string(theEngine.plainBytes, kBlockBytes);
  }
  theEngine.DecryptMessage(cipher.data(), static_cast<unsigned>(cipher.size()), 0);
  return std::string(theEngine.MessagePlain(), cipher.size());
}
