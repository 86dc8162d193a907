// DES as OpenSSL's libcrypto computes it, and the any-length mode with its tail rule built on it:
// the independent reference that the panels' results are compared with. Bytes travel as
// std::string, which may hold zero bytes.
#pragma once

#include <string>

// The first 8 bytes of text, zero bytes standing in for missing ones: what a panel makes of a key
// or block box.
std::string Block8(const std::string& text);

// Single DES of one block; key and block are taken through Block8.
std::string DesEncrypt(const std::string& key, const std::string& block);
std::string DesDecrypt(const std::string& key, const std::string& block);

// Whole blocks one by one; a message under 8 bytes is completed with zero bytes to one block, and
// a final partial block is XORed with the encryption of the last whole ciphertext block.
std::string TailModeEncrypt(const std::string& key, const std::string& message);
// The inverse for ciphertexts of 8 bytes or more; a shorter one is completed with zero bytes,
// deciphered, and cut back to its own length.
std::string TailModeDecrypt(const std::string& key, const std::string& cipher);
