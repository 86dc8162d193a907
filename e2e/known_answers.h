// The published DES vectors of tests/data/des_kat.txt: "KEY PLAINTEXT CIPHERTEXT", 16 hexadecimal
// digits each, one vector a line, '#' lines are comments.
#pragma once

#include <string>
#include <vector>

#include "reference_des.h"

struct Kat {
  Block key;
  Block plain;
  Block cipher;
};

// Every vector of the file in file order; empty if the file cannot be read. A line that does not
// hold three 16-digit numbers is skipped and counted in malformedLines.
std::vector<Kat> LoadKnownAnswers(const std::string& path, int& malformedLines);
