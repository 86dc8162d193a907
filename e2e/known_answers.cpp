#include "known_answers.h"

#include <fstream>
#include <sstream>

namespace {

bool ParseBlock(const std::string& digits, Block& block) {
  if (digits.size() != 16) return false;
  block = 0;
  for (char c : digits) {
    int value = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (value < 0) return false;
    block = (block << 4) | static_cast<Block>(value);
  }
  return true;
}

}  // namespace

std::vector<Kat> LoadKnownAnswers(const std::string& path, int& malformedLines) {
  std::vector<Kat> vectors;
  malformedLines = 0;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string key, plain, cipher, extra;
    Kat kat{};
    fields >> key >> plain >> cipher;
    if (!ParseBlock(key, kat.key) || !ParseBlock(plain, kat.plain) ||
        !ParseBlock(cipher, kat.cipher) || (fields >> extra)) {
      ++malformedLines;
      continue;
    }
    vectors.push_back(kat);
  }
  return vectors;
}
