// The eight S-boxes of FIPS 46-3 as circuits of three-input gates.
// Written by search/generator/ from the tables in engine/des_tables.h (128 restarts,
// 64 evolutions of 300000 generations); do not edit, run bash search/generate_sbox_circuits.sh.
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

// S1: 26 gates, 3 output XORs (1 folded), 8 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<0> {
  static constexpr unsigned kGates = 26;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x86>(in3, in4, in5);
    const W g2 = Ternary<0xBC>(in0, in3, in4);
    const W g3 = Ternary<0xD2>(g1, in1, g2);
    const W g4 = Ternary<0xD3>(g2, g1, in4);
    const W g5 = Ternary<0xB6>(in0, in1, g3);
    const W g6 = Ternary<0x52>(g5, g1, in4);
    const W g7 = Ternary<0x39>(g5, in0, in1);
    const W g8 = Ternary<0x9C>(g7, g6, in5);
    const W g9 = Ternary<0xD2>(g3, in2, g8);
    const W g10 = Ternary<0x64>(g8, in1, in3);
    const W g11 = Ternary<0x49>(in0, g4, g10);
    const W g12 = Ternary<0x4B>(in1, g4, in4);
    const W g13 = Ternary<0x63>(g9, g4, g12);
    const W g14 = Ternary<0xD2>(g12, in5, g13);
    const W g15 = Ternary<0x9A>(g14, in2, g11);
    const W g16 = Ternary<0x86>(g4, in2, in5);
    const W g17 = Ternary<0xB4>(g16, in3, g11);
    const W g18 = Ternary<0x81>(in2, g13, in5);
    const W g19 = Ternary<0xB1>(g18, g10, g11);
    const W g20 = Ternary<0xC2>(in5, g9, g15);
    const W g21 = Ternary<0x15>(g13, g1, g19);
    out3 = Ternary<0x69>(in4, g17, out3);
    out3 = Ternary<0xD2>(out3, in1, g19);
    const W g24 = Ternary<0x96>(g17, g9, g15);
    const W g25 = Ternary<0x59>(g20, in4, g24);
    const W g26 = Ternary<0x9A>(g21, in1, g25);
    out0 ^= g9;
    out1 ^= g15;
    out2 ^= g26;
  }
};

// S2: 24 gates, 4 output XORs (0 folded), 7 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<1> {
  static constexpr unsigned kGates = 24;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x63>(in0, in4, in5);
    const W g2 = Ternary<0x7A>(in0, in4, in5);
    const W g3 = Ternary<0x6C>(in2, g1, g2);
    const W g4 = Ternary<0x5E>(in0, in2, g2);
    const W g5 = Ternary<0x9A>(g4, in1, g3);
    const W g6 = Ternary<0xF4>(in1, in4, g1);
    const W g7 = Ternary<0x78>(g5, in3, g6);
    const W g8 = Ternary<0x29>(g1, in0, g7);
    const W g9 = Ternary<0xBD>(g8, in4, g2);
    const W g10 = Ternary<0xB7>(in1, in2, in5);
    const W g11 = Ternary<0x29>(in1, in3, in5);
    const W g12 = Ternary<0x69>(g10, g11, in0);
    const W g13 = Ternary<0x06>(in5, g6, g12);
    const W g14 = Ternary<0xBD>(g13, in2, in3);
    const W g15 = Ternary<0x78>(g12, in4, g14);
    const W g16 = Ternary<0x9E>(in3, in2, g3);
    const W g17 = Ternary<0xD0>(g14, g3, g11);
    const W g18 = Ternary<0x35>(g6, in2, g11);
    const W g19 = Ternary<0xD2>(g18, g2, g7);
    const W g20 = Ternary<0xD6>(g2, g16, g17);
    const W g21 = Ternary<0x6A>(g17, in1, g16);
    const W g22 = Ternary<0x96>(g20, g7, g11);
    const W g23 = Ternary<0xE2>(g22, in0, g21);
    const W g24 = Ternary<0x6A>(g9, in1, g19);
    out0 ^= g7;
    out1 ^= g15;
    out2 ^= g23;
    out3 ^= g24;
  }
};

// S3: 24 gates, 4 output XORs (0 folded), 6 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<2> {
  static constexpr unsigned kGates = 24;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x69>(in3, in4, in5);
    const W g2 = Ternary<0x57>(in0, in4, g1);
    const W g3 = Ternary<0xF4>(in1, in4, in5);
    const W g4 = Ternary<0x78>(g1, in2, g3);
    const W g5 = Ternary<0xAC>(in2, in5, g4);
    const W g6 = Ternary<0x20>(in0, in3, g3);
    const W g7 = Ternary<0x2C>(g3, in3, in5);
    const W g8 = Ternary<0x7E>(g5, g7, in1);
    const W g9 = Ternary<0x9A>(g8, in0, g4);
    const W g10 = Ternary<0x8F>(in3, in5, g4);
    const W g11 = Ternary<0x36>(g4, in2, g7);
    const W g12 = Ternary<0xB6>(g11, g6, in4);
    const W g13 = Ternary<0xCA>(in4, in2, in3);
    const W g14 = Ternary<0xAD>(g7, in0, in1);
    const W g15 = Ternary<0x7E>(g14, g9, g13);
    const W g16 = Ternary<0x96>(g13, in1, in5);
    const W g17 = Ternary<0x96>(g10, in0, g16);
    const W g18 = Ternary<0x6C>(in0, g16, g12);
    const W g19 = Ternary<0x68>(g12, g9, g15);
    const W g20 = Ternary<0x9A>(g15, in2, g17);
    const W g21 = Ternary<0x78>(g2, in1, g19);
    const W g22 = Ternary<0x06>(g17, in3, in5);
    const W g23 = Ternary<0x96>(g22, g16, g19);
    const W g24 = Ternary<0x9A>(g23, in2, g21);
    out0 ^= g9;
    out1 ^= g20;
    out2 ^= g24;
    out3 ^= g18;
  }
};

// S4: 19 gates, 4 output XORs (0 folded), 3 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<3> {
  static constexpr unsigned kGates = 19;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x93>(in0, in2, in3);
    const W g2 = Ternary<0xF1>(in2, in0, in3);
    const W g3 = Ternary<0x6C>(g2, g1, in4);
    const W g4 = Ternary<0xE2>(g2, in4, in3);
    const W g5 = Ternary<0x29>(in3, in4, g3);
    const W g6 = Ternary<0xB6>(g1, in0, g5);
    const W g7 = Ternary<0xA3>(g5, g3, in2);
    const W g8 = Ternary<0x3B>(in2, g6, g4);
    const W g9 = Ternary<0x6C>(g6, g3, in1);
    const W g10 = Ternary<0x7D>(g3, in0, g9);
    const W g11 = Ternary<0x96>(g4, g10, in1);
    const W g12 = Ternary<0x95>(g7, in1, g8);
    const W g13 = Ternary<0x16>(in1, g9, g11);
    const W g14 = Ternary<0xE1>(g9, in5, g11);
    const W g15 = Ternary<0x84>(g10, in0, g12);
    const W g16 = Ternary<0x96>(g15, g13, in4);
    const W g17 = Ternary<0x4B>(g12, in5, g16);
    const W g18 = Ternary<0x69>(g11, in5, g14);
    const W g19 = Ternary<0x69>(g16, g17, in5);
    out0 ^= g17;
    out1 ^= g19;
    out2 ^= g18;
    out3 ^= g14;
  }
};

// S5: 24 gates, 4 output XORs (0 folded), 6 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<4> {
  static constexpr unsigned kGates = 24;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x79>(in0, in2, in5);
    const W g2 = Ternary<0x82>(in0, in3, g1);
    const W g3 = Ternary<0x78>(g1, in3, in2);
    const W g4 = Ternary<0x36>(g2, in2, in5);
    const W g5 = Ternary<0xC5>(g2, in4, g4);
    const W g6 = Ternary<0xC6>(in4, g3, g4);
    const W g7 = Ternary<0x6E>(g3, in4, g4);
    const W g8 = Ternary<0xEB>(g4, in0, in3);
    const W g9 = Ternary<0xBC>(in3, in5, g6);
    const W g10 = Ternary<0x07>(in0, in3, g9);
    const W g11 = Ternary<0xBD>(g10, g5, g7);
    const W g12 = Ternary<0x7C>(g5, g9, in4);
    const W g13 = Ternary<0xD2>(g6, in1, g12);
    const W g14 = Ternary<0x19>(g9, in0, in4);
    const W g15 = Ternary<0xB4>(g7, in3, g14);
    const W g16 = Ternary<0x6A>(g11, in1, g15);
    const W g17 = Ternary<0x5C>(in2, in3, g12);
    const W g18 = Ternary<0x69>(g17, g14, in5);
    const W g19 = Ternary<0x46>(in3, in0, in1);
    const W g20 = Ternary<0xD8>(in0, in1, g13);
    const W g21 = Ternary<0x6A>(g8, in1, g18);
    const W g22 = Ternary<0x96>(g20, g21, g16);
    const W g23 = Ternary<0x35>(g19, g12, g13);
    const W g24 = Ternary<0x9A>(g23, in4, g22);
    out0 ^= g24;
    out1 ^= g21;
    out2 ^= g16;
    out3 ^= g13;
  }
};

// S6: 25 gates, 4 output XORs (0 folded), 5 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<5> {
  static constexpr unsigned kGates = 25;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x16>(in0, in2, in4);
    const W g2 = Ternary<0x6C>(in1, g1, in2);
    const W g3 = Ternary<0x4E>(in0, in1, in2);
    const W g4 = Ternary<0xC6>(g1, g3, in4);
    const W g5 = Ternary<0x6C>(in3, g2, g4);
    const W g6 = Ternary<0x64>(g2, in4, g4);
    const W g7 = Ternary<0xAC>(g6, in0, in3);
    const W g8 = Ternary<0x8E>(g3, in3, g5);
    const W g9 = Ternary<0x78>(g5, in5, g7);
    const W g10 = Ternary<0x61>(g7, in0, in4);
    const W g11 = Ternary<0x6F>(g10, g8, in2);
    const W g12 = Ternary<0x11>(in0, in2, in4);
    const W g13 = Ternary<0x56>(g12, in3, g4);
    const W g14 = Ternary<0x6A>(g11, in5, g13);
    const W g15 = Ternary<0x96>(g4, in2, in3);
    const W g16 = Ternary<0x2B>(in4, in0, g14);
    const W g17 = Ternary<0x78>(g15, in5, g16);
    const W g18 = Ternary<0xFE>(g13, in5, g16);
    const W g19 = Ternary<0x92>(g18, in3, g8);
    const W g20 = Ternary<0x78>(g17, in1, g19);
    const W g21 = Ternary<0x37>(g16, g9, g8);
    const W g22 = Ternary<0x96>(g21, in1, g20);
    const W g23 = Ternary<0x84>(g8, in0, in1);
    const W g24 = Ternary<0x24>(g23, in3, g19);
    const W g25 = Ternary<0x9A>(g24, in5, g22);
    out0 ^= g14;
    out1 ^= g25;
    out2 ^= g20;
    out3 ^= g9;
  }
};

// S7: 25 gates, 4 output XORs (0 folded), 6 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<6> {
  static constexpr unsigned kGates = 25;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x4A>(in1, in3, in5);
    const W g2 = Ternary<0x48>(g1, in0, in4);
    const W g3 = Ternary<0xB5>(in3, in4, in5);
    const W g4 = Ternary<0xB6>(g3, in1, g1);
    const W g5 = Ternary<0x6C>(in2, g2, g4);
    const W g6 = Ternary<0xD8>(g4, in1, in2);
    const W g7 = Ternary<0x83>(in3, in4, in5);
    const W g8 = Ternary<0xB9>(in3, g6, g7);
    const W g9 = Ternary<0xB2>(g7, in2, in4);
    const W g10 = Ternary<0x5D>(in2, in5, g6);
    const W g11 = Ternary<0xEA>(g6, in5, g1);
    const W g12 = Ternary<0x96>(g11, in4, g5);
    const W g13 = Ternary<0xE1>(in5, in1, g8);
    const W g14 = Ternary<0x9A>(g13, in4, g10);
    const W g15 = Ternary<0x6A>(g14, in0, g12);
    const W g16 = Ternary<0x7C>(in4, in1, g12);
    const W g17 = Ternary<0xC6>(in0, g5, g8);
    const W g18 = Ternary<0x96>(g9, g1, g17);
    const W g19 = Ternary<0x61>(g8, g2, g5);
    const W g20 = Ternary<0x6C>(g10, g19, g17);
    const W g21 = Ternary<0x6A>(g20, in0, g18);
    const W g22 = Ternary<0xE9>(g12, in1, g18);
    const W g23 = Ternary<0xAC>(g22, g2, g19);
    const W g24 = Ternary<0xD2>(g16, g1, g18);
    const W g25 = Ternary<0x9A>(g24, in0, g23);
    out0 ^= g15;
    out1 ^= g17;
    out2 ^= g25;
    out3 ^= g21;
  }
};

// S8: 24 gates, 4 output XORs (0 folded), 6 gates reading no operand for the last time.
template <>
struct TernarySBoxCircuit<7> {
  static constexpr unsigned kGates = 24;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x6D>(in0, in3, in4);
    const W g2 = Ternary<0x78>(in0, in1, in2);
    const W g3 = Ternary<0xAE>(in1, in2, in4);
    const W g4 = Ternary<0x69>(in1, in2, in4);
    const W g5 = Ternary<0x6C>(in0, g4, g3);
    const W g6 = Ternary<0x34>(g2, in4, g5);
    const W g7 = Ternary<0x5E>(in1, g4, g6);
    const W g8 = Ternary<0x34>(in2, in4, g7);
    const W g9 = Ternary<0xA7>(in4, in0, in1);
    const W g10 = Ternary<0x69>(g8, g1, in1);
    const W g11 = Ternary<0x6A>(g7, in3, g6);
    const W g12 = Ternary<0x16>(g6, in1, in3);
    const W g13 = Ternary<0x6C>(in3, g5, g9);
    const W g14 = Ternary<0x27>(in1, in0, g13);
    const W g15 = Ternary<0x62>(g9, g3, g10);
    const W g16 = Ternary<0x5C>(g15, in0, g13);
    const W g17 = Ternary<0x6A>(g16, in5, g10);
    const W g18 = Ternary<0xD2>(g12, g3, g17);
    const W g19 = Ternary<0xF6>(g14, g4, g18);
    const W g20 = Ternary<0xD2>(g18, in5, g19);
    const W g21 = Ternary<0x96>(g19, g4, g11);
    const W g22 = Ternary<0x6A>(g11, in5, g13);
    const W g23 = Ternary<0x3D>(g21, g5, g1);
    const W g24 = Ternary<0x65>(g23, in5, g13);
    out0 ^= g24;
    out1 ^= g20;
    out2 ^= g17;
    out3 ^= g22;
  }
};

}  // namespace morrowgate
