#include "byte_text.h"

std::string HexOfBytes(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 0xF];
  }
  return hex;
}

std::string BinaryOfBytes(const std::string& bytes) {
  std::string binary;
  for (unsigned char c : bytes) {
    for (int bit = 7; bit >= 0; --bit) binary += ((c >> bit) & 1) ? '1' : '0';
  }
  return binary;
}

std::string BlockHexOfBytes(const std::string& bytes) {
  std::string padded = bytes;
  padded.resize((bytes.size() + 7) / 8 * 8, '\0');
  return HexOfBytes(padded);
}

std::string BytesOfHex(const std::string& hex) {
  auto value = [](char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;  // | 0x20 makes a letter lowercase
  };
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(value(hex[i]) * 16 + value(hex[i + 1]));
  }
  return bytes;
}

std::string UntilZero(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }
