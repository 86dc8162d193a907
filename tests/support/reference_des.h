// DES as OpenSSL's libcrypto computes it, and the any-length mode with its tail rule built on it:
// the independent reference that the engine's and the panels' results are compared with.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/bytes.h"

// Single DES of one block. Every key is taken, weak keys and wrong parity included, as the engine
// takes it.
Block ReferenceEncrypt(const Block& key, const Block& block);
Block ReferenceDecrypt(const Block& key, const Block& block);

// Whole blocks one by one; a message under 8 bytes is completed with zero bytes to one block, and
// a final partial block is XORed with the encryption of the last whole ciphertext block.
std::string ReferenceEncryptMessage(const Block& key, std::string_view message);
// The inverse for ciphertexts of 8 bytes or more; a shorter one is completed with zero bytes,
// deciphered, and cut back to its own length.
std::string ReferenceDecryptMessage(const Block& key, std::string_view cipher);
