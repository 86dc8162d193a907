// The eight S-boxes of FIPS 46-3 as circuits of three-input gates.
// Written by search/sbox_generator.cpp from the tables in engine/des_tables.h (64 restarts,
// 32 evolutions of 300000 generations); do not edit, run bash search/generate_sbox_circuits.sh.
//
// TernarySBoxCircuit<b>::Apply is box b + 1 as SBoxCircuit<b>::Apply is (search/sbox_circuits.h),
// made of one gate: Ternary<t>(a, b, c) is bit (a << 2 | b << 1 | c) of t, bit by bit (search/
// ternary_gate.h). Where an output's XOR into its word folds into the gates, they write the word
// (outk = Ternary<t>(..., outk)), and no XOR is left for it at the end.
#pragma once

#include "search/ternary_gate.h"

namespace morrowgate {

template <unsigned kBox>
struct TernarySBoxCircuit;

// S1: 28 gates, 4 output XORs (0 folded), 7 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<0> {
  static constexpr unsigned kGates = 28;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x09>(in0, in4, in5);
    const W g2 = Ternary<0xBD>(in0, in4, in5);
    const W g3 = Ternary<0x78>(g1, in3, g2);
    const W g4 = Ternary<0x76>(in3, in4, g2);
    const W g5 = Ternary<0xC6>(in2, g3, g4);
    const W g6 = Ternary<0x47>(in0, in3, in5);
    const W g7 = Ternary<0xDA>(g6, g3, g4);
    const W g8 = Ternary<0xDE>(g6, in5, g2);
    const W g9 = Ternary<0x9A>(g8, in2, g7);
    const W g10 = Ternary<0xA4>(g3, in2, in5);
    const W g11 = Ternary<0xC6>(in1, g5, g9);
    const W g12 = Ternary<0x51>(g5, in0, in2);
    const W g13 = Ternary<0xB6>(in0, in2, in3);
    const W g14 = Ternary<0xAC>(g7, in2, g13);
    const W g15 = Ternary<0xF7>(g12, g9, g13);
    const W g16 = Ternary<0xE2>(g13, in5, g9);
    const W g17 = Ternary<0x9A>(g16, in4, g10);
    const W g18 = Ternary<0xB5>(g14, in4, g17);
    const W g19 = Ternary<0x6A>(g18, in1, g17);
    const W g20 = Ternary<0xC7>(g17, in3, g4);
    const W g21 = Ternary<0x86>(in3, in4, in5);
    const W g22 = Ternary<0xE2>(g21, in2, g20);
    const W g23 = Ternary<0x9A>(g15, in1, g22);
    const W g24 = Ternary<0x19>(in4, g11, g19);
    const W g25 = Ternary<0x96>(g24, in1, g23);
    const W g26 = Ternary<0x8B>(g2, g11, g19);
    const W g27 = Ternary<0x92>(g26, g4, g23);
    const W g28 = Ternary<0x6A>(g27, in5, g25);
    out0 ^= g23;
    out1 ^= g11;
    out2 ^= g19;
    out3 ^= g28;
  }
};

// S2: 26 gates, 3 output XORs (1 folded), 6 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<1> {
  static constexpr unsigned kGates = 26;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0xD5>(in2, in3, in5);
    const W g2 = Ternary<0x69>(in0, in2, in5);
    const W g3 = Ternary<0xD9>(in0, in2, g2);
    const W g4 = Ternary<0x79>(g3, in3, in5);
    const W g5 = Ternary<0x6A>(g4, in4, g2);
    const W g6 = Ternary<0xF8>(in3, in4, in5);
    const W g7 = Ternary<0x2D>(in4, in5, g5);
    const W g8 = Ternary<0x9A>(g7, in0, g6);
    const W g9 = Ternary<0x6A>(g8, in1, g5);
    const W g10 = Ternary<0x83>(g5, in4, in5);
    const W g11 = Ternary<0xB4>(g6, in2, in5);
    const W g12 = Ternary<0x6A>(g10, in0, g11);
    const W g13 = Ternary<0xD5>(in0, in4, g11);
    out1 = Ternary<0x96>(g11, g2, out1);
    out1 = Ternary<0x78>(out1, in4, g1);
    const W g16 = Ternary<0x72>(g13, in2, in5);
    const W g17 = Ternary<0xE1>(in2, in0, in5);
    const W g18 = Ternary<0xD5>(in5, in0, g9);
    const W g19 = Ternary<0x9A>(g18, in4, g17);
    const W g20 = Ternary<0x9A>(g12, in1, g19);
    const W g21 = Ternary<0x49>(g2, in3, g20);
    const W g22 = Ternary<0x86>(g1, in0, g19);
    const W g23 = Ternary<0x1A>(g22, in3, g17);
    const W g24 = Ternary<0x39>(g21, in1, g16);
    const W g25 = Ternary<0x9A>(g23, in4, g24);
    out1 = Ternary<0x78>(out1, in1, g16);
    out0 ^= g9;
    out2 ^= g25;
    out3 ^= g20;
  }
};

// S3: 25 gates, 4 output XORs (0 folded), 6 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<2> {
  static constexpr unsigned kGates = 25;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x60>(in0, in2, in5);
    const W g2 = Ternary<0x92>(g1, in1, in4);
    const W g3 = Ternary<0x27>(in1, in3, in4);
    const W g4 = Ternary<0xE4>(in2, in3, in4);
    const W g5 = Ternary<0x96>(g4, in1, in5);
    const W g6 = Ternary<0xDC>(in3, g5, g2);
    const W g7 = Ternary<0x69>(in3, in4, in5);
    const W g8 = Ternary<0x9E>(in4, g3, g6);
    const W g9 = Ternary<0x8E>(in4, in1, g6);
    const W g10 = Ternary<0x9A>(g9, in2, g8);
    const W g11 = Ternary<0x83>(g8, in1, in3);
    const W g12 = Ternary<0xD5>(in1, in2, in5);
    const W g13 = Ternary<0x9A>(g12, in3, g2);
    const W g14 = Ternary<0xE2>(g13, in0, g5);
    const W g15 = Ternary<0x9A>(g6, in0, g7);
    const W g16 = Ternary<0xC6>(in5, g14, g15);
    const W g17 = Ternary<0x3D>(g16, g2, g3);
    const W g18 = Ternary<0xFD>(g3, in0, g7);
    const W g19 = Ternary<0xB2>(g7, g5, g17);
    const W g20 = Ternary<0x78>(g15, in2, g17);
    const W g21 = Ternary<0x6A>(g11, in2, g19);
    const W g22 = Ternary<0x6A>(g21, in0, g10);
    const W g23 = Ternary<0x7B>(g19, in3, g17);
    const W g24 = Ternary<0x96>(g23, in0, g5);
    const W g25 = Ternary<0x9A>(g18, in2, g24);
    out0 ^= g20;
    out1 ^= g25;
    out2 ^= g22;
    out3 ^= g14;
  }
};

// S4: 20 gates, 3 output XORs (1 folded), 6 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<3> {
  static constexpr unsigned kGates = 20;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0xAD>(in2, in3, in4);
    const W g2 = Ternary<0x9C>(in2, in3, in4);
    const W g3 = Ternary<0x13>(in0, in2, in4);
    const W g4 = Ternary<0x1B>(in2, in0, in3);
    const W g5 = Ternary<0x5A>(in3, g2, in1);
    const W g6 = Ternary<0x2E>(g2, in0, g1);
    const W g7 = Ternary<0xAC>(g3, in1, in4);
    const W g8 = Ternary<0x4B>(g4, g6, g1);
    const W g9 = Ternary<0xB4>(g6, in1, g8);
    const W g10 = Ternary<0x97>(g8, g5, g1);
    const W g11 = Ternary<0x69>(in4, g10, in5);
    const W g12 = Ternary<0x78>(g7, g4, g9);
    const W g13 = Ternary<0x78>(g12, in0, g10);
    const W g14 = Ternary<0x6C>(in5, g9, g11);
    const W g15 = Ternary<0x6F>(g5, g14, g13);
    const W g16 = Ternary<0x69>(g15, in1, g9);
    const W g17 = Ternary<0xB4>(g13, in5, g16);
    const W g18 = Ternary<0x23>(g5, in5, g11);
    const W g19 = Ternary<0x69>(g18, g16, g17);
    out3 = Ternary<0x96>(g11, g14, out3);
    out0 ^= g19;
    out1 ^= g17;
    out2 ^= g14;
  }
};

// S5: 26 gates, 4 output XORs (0 folded), 6 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<4> {
  static constexpr unsigned kGates = 26;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x49>(in0, in2, in4);
    const W g2 = Ternary<0x96>(g1, in1, in5);
    const W g3 = Ternary<0x36>(g1, in0, in4);
    const W g4 = Ternary<0xF6>(g3, in2, in5);
    const W g5 = Ternary<0x97>(in0, in2, in5);
    const W g6 = Ternary<0x78>(g4, in1, g5);
    const W g7 = Ternary<0x9A>(g6, in3, g2);
    const W g8 = Ternary<0x76>(in5, in2, in3);
    const W g9 = Ternary<0x38>(g8, in0, g2);
    const W g10 = Ternary<0xE6>(g2, g5, g8);
    const W g11 = Ternary<0x9E>(g8, in3, g7);
    const W g12 = Ternary<0x61>(g5, in0, g10);
    const W g13 = Ternary<0xAC>(in4, g9, g10);
    const W g14 = Ternary<0x6B>(g10, in0, in3);
    const W g15 = Ternary<0xF9>(in3, in2, g2);
    const W g16 = Ternary<0x78>(g15, in0, g11);
    const W g17 = Ternary<0xD2>(g13, in1, g16);
    const W g18 = Ternary<0x94>(g11, g14, g2);
    const W g19 = Ternary<0x2E>(g9, g2, g17);
    const W g20 = Ternary<0x6A>(g19, in4, g12);
    const W g21 = Ternary<0x9A>(g20, in1, g18);
    const W g22 = Ternary<0xE4>(in1, in0, g17);
    const W g23 = Ternary<0x96>(g22, g7, g21);
    const W g24 = Ternary<0x87>(g14, in0, in2);
    const W g25 = Ternary<0xD4>(g24, g16, g17);
    const W g26 = Ternary<0x9A>(g25, in4, g23);
    out0 ^= g26;
    out1 ^= g7;
    out2 ^= g21;
    out3 ^= g17;
  }
};

// S6: 25 gates, 4 output XORs (0 folded), 5 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<5> {
  static constexpr unsigned kGates = 25;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0xB4>(in0, in1, in2);
    const W g2 = Ternary<0xB9>(in0, in2, in5);
    const W g3 = Ternary<0xE4>(in0, in3, g1);
    const W g4 = Ternary<0x8D>(in0, in1, in2);
    const W g5 = Ternary<0x6C>(in3, g4, g1);
    const W g6 = Ternary<0x96>(g2, g5, g3);
    const W g7 = Ternary<0x6A>(g3, in5, g5);
    const W g8 = Ternary<0x0B>(in0, g5, g7);
    const W g9 = Ternary<0x79>(g8, in2, in3);
    const W g10 = Ternary<0xD2>(g7, in4, g9);
    const W g11 = Ternary<0x29>(g5, in1, g9);
    const W g12 = Ternary<0xB1>(g9, in1, in2);
    const W g13 = Ternary<0xE2>(g11, in5, g12);
    const W g14 = Ternary<0x96>(in3, in5, g13);
    const W g15 = Ternary<0x76>(in2, g14, g1);
    const W g16 = Ternary<0xAD>(g4, in5, g12);
    const W g17 = Ternary<0x6A>(g15, in4, g13);
    const W g18 = Ternary<0x3E>(g13, g16, g14);
    const W g19 = Ternary<0xB9>(g14, g10, g6);
    const W g20 = Ternary<0x47>(g16, in5, g17);
    const W g21 = Ternary<0x43>(in5, g1, g12);
    const W g22 = Ternary<0x6A>(g18, in4, g6);
    const W g23 = Ternary<0x79>(g20, g1, g12);
    const W g24 = Ternary<0xE2>(g21, in1, g19);
    const W g25 = Ternary<0x6A>(g23, in4, g24);
    out0 ^= g17;
    out1 ^= g25;
    out2 ^= g22;
    out3 ^= g10;
  }
};

// S7: 25 gates, 4 output XORs (0 folded), 8 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<6> {
  static constexpr unsigned kGates = 25;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x69>(in0, in3, in4);
    const W g2 = Ternary<0x4B>(in1, in3, in4);
    const W g3 = Ternary<0xC6>(in2, g1, g2);
    const W g4 = Ternary<0xB7>(g1, in0, in2);
    const W g5 = Ternary<0x72>(g4, in1, g2);
    const W g6 = Ternary<0xAC>(g4, in2, in3);
    const W g7 = Ternary<0x6C>(in5, g3, g5);
    const W g8 = Ternary<0x7A>(in0, in1, in4);
    const W g9 = Ternary<0xD1>(g8, in3, g2);
    const W g10 = Ternary<0x49>(g8, in4, g9);
    const W g11 = Ternary<0xF4>(in0, in3, g2);
    const W g12 = Ternary<0xD2>(g9, in2, g11);
    const W g13 = Ternary<0x64>(g3, in4, g11);
    const W g14 = Ternary<0xF6>(g11, in2, in4);
    const W g15 = Ternary<0x9A>(g6, in1, g14);
    const W g16 = Ternary<0x96>(g13, in2, g5);
    const W g17 = Ternary<0x6D>(in0, g10, in2);
    const W g18 = Ternary<0x9A>(g17, in5, g16);
    const W g19 = Ternary<0x4A>(g2, g7, g15);
    const W g20 = Ternary<0x9A>(g15, in5, g12);
    const W g21 = Ternary<0x8A>(g10, in2, g5);
    const W g22 = Ternary<0xD2>(g19, in3, g21);
    const W g23 = Ternary<0xF1>(g12, in1, g18);
    const W g24 = Ternary<0xB4>(g23, in3, g21);
    const W g25 = Ternary<0x9A>(g24, in5, g22);
    out0 ^= g18;
    out1 ^= g25;
    out2 ^= g20;
    out3 ^= g7;
  }
};

// S8: 25 gates, 4 output XORs (0 folded), 7 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<7> {
  static constexpr unsigned kGates = 25;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x18>(in2, in5, in5);
    const W g2 = Ternary<0xDC>(in0, in2, in5);
    const W g3 = Ternary<0x6C>(in4, g1, g2);
    const W g4 = Ternary<0xAC>(in0, in4, in5);
    const W g5 = Ternary<0x78>(g3, in3, g4);
    const W g6 = Ternary<0xE1>(in2, in3, g4);
    const W g7 = Ternary<0x7C>(g6, in0, g1);
    const W g8 = Ternary<0x4A>(g4, in0, in2);
    const W g9 = Ternary<0xC6>(in1, g5, g7);
    const W g10 = Ternary<0x69>(in0, in4, g1);
    const W g11 = Ternary<0x71>(g1, in4, g2);
    const W g12 = Ternary<0x9A>(g11, in1, g10);
    const W g13 = Ternary<0x5C>(g2, in1, g7);
    const W g14 = Ternary<0xD6>(g13, in2, g9);
    const W g15 = Ternary<0xD2>(g12, in3, g14);
    const W g16 = Ternary<0xE0>(in2, in0, in3);
    const W g17 = Ternary<0xDC>(in0, in4, in5);
    const W g18 = Ternary<0x9A>(g17, in3, g8);
    const W g19 = Ternary<0xF7>(g16, g5, g7);
    const W g20 = Ternary<0x6A>(g19, in1, g18);
    const W g21 = Ternary<0xE2>(g10, in4, g14);
    const W g22 = Ternary<0xB4>(g21, in1, in3);
    const W g23 = Ternary<0xC6>(g18, in1, g7);
    const W g24 = Ternary<0xD6>(g23, in3, g14);
    const W g25 = Ternary<0x9A>(g24, in5, g22);
    out0 ^= g25;
    out1 ^= g9;
    out2 ^= g20;
    out3 ^= g15;
  }
};

}  // namespace morrowgate
