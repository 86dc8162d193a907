// Command logic of the tail panel: texts of up to 1023 bytes in the any-length mode under key
// slot 0 of theEngine, the ciphertext shown as characters or as 16 hexadecimal digits a block.
// No window system involved. Returned texts stay valid until the next call of the same function.
#pragma once

#include <cstddef>

// The ciphertext box is read into a buffer this large: room for the 2048 digits that Encrypt
// writes for a 1023-byte plaintext, and a terminator.
constexpr std::size_t kTailCipherBoxSize = 2049;

// Loads the first 8 bytes of keyText into slot 0, enciphers plainText (at most its first 1023
// bytes) and returns the ciphertext box's text: the ciphertext itself, or its hexadecimal text.
const char* TailEncrypt(const char* keyText, const char* plainText, bool hexForm);

// Deciphers the ciphertext box's text (at most its first kTailCipherBoxSize - 1 bytes), read as
// characters or as hexadecimal digits, with whatever round keys slot 0 holds.
const char* TailDecrypt(const char* cipherBoxText, bool hexForm);

// The zero-terminated ciphertext (at most its first 1024 bytes, whose digits fill a ciphertext box)
// as 16 uppercase digits per 8-byte block, a last partial block completed by zero bytes.
const char* MessageToHex(const char* cipher);

// Hexadecimal text (at most its first kTailCipherBoxSize - 1 characters) back to ciphertext bytes:
// each group of 16 digits (a short last group completed by "0" digits) gives a block that is
// appended up to its first zero byte.
const char* HexToMessage(const char* hexText);
