#include "tests/support/text_models.h"

#include <cstddef>

namespace morrowgate {

namespace {

constexpr std::size_t kBlockDigits = 16;
constexpr std::size_t kBlockBits = 64;

}  // namespace

int DigitValue(char c) {
  const int code = static_cast<unsigned char>(c);
  if (code >= '0' && code <= '9') return code - '0';
  if (code >= 'A' && code <= 'F') return code - 'A' + 10;
  if (code >= 'a' && code <= 'f') return code - 'a' + 10;
  if (code <= 64 || code >= 128) return code % 16;
  return (code + 9) % 16;
}

std::string HexBlock(const std::string& text) {
  std::string digits = text.substr(0, kBlockDigits);
  digits.resize(kBlockDigits, '\0');
  std::string block;
  for (std::size_t k = 0; k < kBlockBytes; ++k) {
    block += static_cast<char>(16 * DigitValue(digits[2 * k]) + DigitValue(digits[2 * k + 1]));
  }
  return block;
}

std::string HexMessage(const std::string& text) {
  std::string message;
  for (std::size_t group = 0; group < text.size(); group += kBlockDigits) {
    message += HexBlock(text.substr(group, kBlockDigits));
  }
  const std::size_t lastBlock = message.empty() ? 0 : message.size() - kBlockBytes;
  while (message.size() > lastBlock && message.back() == '\0') message.pop_back();
  return message;
}

std::string CipherBoxText(const std::string& cipher, CipherForm form) {
  switch (form) {
    case CipherForm::Hex:
      return Hex(BlockOf(cipher));
    case CipherForm::Binary:
      return Binary(BlockOf(cipher));
    case CipherForm::Chars:
      break;
  }
  return TextOf(BlockOf(cipher));
}

std::optional<std::string> BinaryBlock(const std::string& text) {
  if (text.size() < kBlockBits) return std::nullopt;
  std::string block(kBlockBytes, '\0');
  for (std::size_t i = 0; i < kBlockBits; ++i) {
    if (text[i] != '0' && text[i] != '1') return std::nullopt;
    if (text[i] == '1') block[i / 8] = static_cast<char>(block[i / 8] | (0x80 >> (i % 8)));
  }
  return block;
}

}  // namespace morrowgate
