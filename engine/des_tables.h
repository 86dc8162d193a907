// The tables of the Data Encryption Standard, FIPS 46-3, with the standard's own numbers.
#pragma once

// Permutation tables hold 1-based bit positions: output entry i copies input entry table[i] - 1.
extern const unsigned char kInitialPermutation[64];  // IP
extern const unsigned char kFinalPermutation[64];    // IP^-1
extern const unsigned char kExpansion[48];           // E bit-selection table
extern const unsigned char kPermutationP[32];        // P
extern const unsigned char kPermutedChoice1[56];     // PC-1, leaves out bits 8, 16, ..., 64
extern const unsigned char kPermutedChoice2[48];     // PC-2, positions in the 56 rotated key bits

// S1 ... S8 in one flat array: box b, row r, column c stand at b * 64 + r * 16 + c.
extern const unsigned char kSBoxes[512];

// Left rotations of both key halves before round key i is taken. Process-wide and writable:
// the shift rules rearrange it, and every key load reads it afresh. Starts as FIPS 46-3 prints it.
extern unsigned char shiftSchedule[16];
