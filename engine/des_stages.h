// The stages of FIPS 46-3 on bit arrays (one char per bit, 0 or 1, the standard's bit n at entry
// n - 1), which the key schedule, the block transform and CipherEngine are built from. None keeps
// any state, checks its arguments or allocates.
#pragma once

namespace des {

// Output entry i gets bit 7 - (i mod 8) of byte i / 8; reads ceil(count / 8) bytes.
void SpreadBits(const char* bytes, char* bits, unsigned count);
// The inverse of SpreadBits; count is a multiple of 8, and no terminator is written.
void PackBits(char* bytes, const char* bits, unsigned count);
// The low four bits of value, most significant first.
void NibbleBits(int value, char* bits);
void XorBits(const char* first, const char* second, unsigned count, char* out);

void InitialPermute(const char* in, char* out);  // IP, 64 -> 64 entries
void FinalPermute(const char* in, char* out);    // IP^-1, 64 -> 64 entries
void Expand(const char* in, char* out);          // E bit-selection, 32 -> 48 entries
void Substitute(const char* in, char* out);      // S1 ... S8, 48 -> 32 entries
void PermuteP(const char* in, char* out);        // P, 32 -> 32 entries

}  // namespace des
