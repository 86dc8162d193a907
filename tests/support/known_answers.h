// The published DES known answers of tests/data/des_kat.txt: NBS SP 500-20 as republished in NIST
// SP 800-17 and SP 800-20, and the ECB example of FIPS PUB 81. Each line is "KEY PLAINTEXT
// CIPHERTEXT", 16 hexadecimal digits each; '#' lines and blank lines are comments.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/bytes.h"

namespace morrowgate {

// How many vectors the file holds.
constexpr std::size_t kPublishedVectorCount = 238;

struct Kat {
  BlockBytes key;
  BlockBytes plain;
  BlockBytes cipher;
  unsigned line;  // in the data file, for failure messages
};

struct KnownAnswerFile {
  std::vector<Kat> vectors;  // in file order
  // "cannot open PATH" or "PATH:LINE: TEXT" for each malformed line; empty for a sound file.
  std::vector<std::string> problems;
};

KnownAnswerFile ReadKnownAnswers(const std::string& path);

// The first reason not to trust FipsDes: a problem of the file at path, a count of vectors other
// than kPublishedVectorCount, or the first vector that FipsDes does not give both ways. Empty when
// there is none.
std::string FipsDesProblem(const std::string& path);

}  // namespace morrowgate
