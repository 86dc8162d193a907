// The gate in front of every test: the driver's reference DES must give all published vectors, both
// ways, before any expected answer is made with it.
#pragma once

#include <string>

constexpr int kPublishedVectorCount = 238;

// True when the vectors file holds the 238 vectors and the reference DES enciphers and deciphers
// each of them; otherwise false with the first problem in why.
bool ReferenceMatchesVectors(std::string& why);
