// The eight S-boxes of FIPS 46-3 as circuits of three-input gates.
// Written by search/sbox_generator.cpp from the tables in engine/des_tables.h (256 restarts,
// 6 evolutions of 300000 generations); do not edit, run bash search/generate_sbox_circuits.sh.
//
// TernarySBoxCircuit<b>::Apply is box b + 1 as SBoxCircuit<b>::Apply is (search/sbox_circuits.h),
// made of one gate: Ternary<t>(a, b, c) is bit (a << 2 | b << 1 | c) of t, bit by bit (search/
// ternary_gate.h).
#pragma once

#include "search/ternary_gate.h"

template <unsigned kBox>
struct TernarySBoxCircuit;

// S1: 29 gates, 7 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<0> {
  static constexpr unsigned kGates = 29;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x5E>(in2, in3, in5);
    const W g2 = Ternary<0x6A>(g1, in0, in3);
    const W g3 = Ternary<0x16>(in0, in3, in5);
    const W g4 = Ternary<0x6C>(in2, g3, in2);
    const W g5 = Ternary<0xAC>(in4, g2, g4);
    const W g6 = Ternary<0x3D>(g2, in0, in4);
    const W g7 = Ternary<0x64>(in0, in2, in4);
    const W g8 = Ternary<0xD2>(g7, in3, g3);
    const W g9 = Ternary<0x78>(g6, in5, g8);
    const W g10 = Ternary<0x6C>(in1, g5, g9);
    const W g11 = Ternary<0x1F>(g9, in4, g8);
    const W g12 = Ternary<0x2D>(g8, in2, in4);
    const W g13 = Ternary<0xD4>(in5, g3, g5);
    const W g14 = Ternary<0x9A>(g13, in2, g11);
    const W g15 = Ternary<0xEA>(g5, in0, in5);
    const W g16 = Ternary<0x8D>(g11, in2, g3);
    const W g17 = Ternary<0x4D>(g3, in4, in5);
    const W g18 = Ternary<0x6A>(g15, in2, g17);
    const W g19 = Ternary<0x6A>(g18, in1, g14);
    const W g20 = Ternary<0x94>(g14, in4, g4);
    const W g21 = Ternary<0x9A>(g16, in5, g20);
    const W g22 = Ternary<0x97>(g17, g4, g21);
    const W g23 = Ternary<0xF4>(g22, in3, in4);
    const W g24 = Ternary<0x6A>(g23, in1, g21);
    const W g25 = Ternary<0x4B>(in2, in0, g19);
    const W g26 = Ternary<0xC9>(in4, in1, g25);
    const W g27 = Ternary<0x6A>(g25, in1, g12);
    const W g28 = Ternary<0xD2>(g26, in5, g12);
    const W g29 = Ternary<0xE2>(g28, in3, g27);
    out0 ^= g29;
    out1 ^= g19;
    out2 ^= g24;
    out3 ^= g10;
  }
};

// S2: 26 gates, 7 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<1> {
  static constexpr unsigned kGates = 26;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x92>(in1, in3, in4);
    const W g2 = Ternary<0xA5>(g1, in4, in2);
    const W g3 = Ternary<0x1A>(in1, in2, in5);
    const W g4 = Ternary<0x56>(in5, g3, g2);
    const W g5 = Ternary<0x85>(in2, in4, in5);
    const W g6 = Ternary<0x9A>(g4, g3, in4);
    const W g7 = Ternary<0x36>(in1, g5, g6);
    const W g8 = Ternary<0xB4>(g4, in0, g7);
    const W g9 = Ternary<0x87>(g7, in5, g3);
    const W g10 = Ternary<0xB2>(g3, in4, g8);
    const W g11 = Ternary<0xA3>(g10, in5, g6);
    const W g12 = Ternary<0xC9>(in1, in3, g5);
    const W g13 = Ternary<0xD2>(g9, in4, g12);
    const W g14 = Ternary<0x6A>(g11, in0, g13);
    const W g15 = Ternary<0x5A>(g13, in0, in3);
    const W g16 = Ternary<0x69>(in3, in4, in0);
    const W g17 = Ternary<0x9A>(g15, in2, g16);
    const W g18 = Ternary<0xCB>(g2, in4, g14);
    const W g19 = Ternary<0x6C>(g18, g5, in1);
    const W g20 = Ternary<0x29>(in1, in2, g12);
    const W g21 = Ternary<0x9A>(g20, in4, g19);
    const W g22 = Ternary<0x9A>(g19, in5, g17);
    const W g23 = Ternary<0x1B>(g12, in2, g22);
    const W g24 = Ternary<0x51>(g17, g6, in5);
    const W g25 = Ternary<0x5C>(g24, g23, g16);
    const W g26 = Ternary<0x9C>(g25, g21, in0);
    out0 ^= g8;
    out1 ^= g22;
    out2 ^= g26;
    out3 ^= g14;
  }
};

// S3: 27 gates, 8 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<2> {
  static constexpr unsigned kGates = 27;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x69>(in3, in4, in5);
    const W g2 = Ternary<0xF4>(in1, in4, in5);
    const W g3 = Ternary<0x78>(g1, in2, g2);
    const W g4 = Ternary<0x4E>(g2, in2, in3);
    const W g5 = Ternary<0x2A>(in2, in4, in5);
    const W g6 = Ternary<0x9A>(g5, in3, in1);
    const W g7 = Ternary<0x9A>(g4, in1, g6);
    const W g8 = Ternary<0x9A>(g7, in0, g3);
    const W g9 = Ternary<0x96>(in0, in1, in5);
    const W g10 = Ternary<0xF1>(in2, in5, g8);
    const W g11 = Ternary<0x9A>(g10, in4, g9);
    const W g12 = Ternary<0xB4>(g9, in3, in4);
    const W g13 = Ternary<0x78>(g12, in2, in4);
    const W g14 = Ternary<0x4E>(in1, in4, in5);
    const W g15 = Ternary<0x71>(in4, g8, g14);
    const W g16 = Ternary<0x9A>(g15, in2, g14);
    const W g17 = Ternary<0x78>(g11, in3, g16);
    const W g18 = Ternary<0x87>(g16, in3, in4);
    const W g19 = Ternary<0x79>(in1, in4, g17);
    const W g20 = Ternary<0x6A>(g18, in5, g19);
    const W g21 = Ternary<0x6A>(g20, in0, g13);
    const W g22 = Ternary<0x96>(g19, g8, g13);
    const W g23 = Ternary<0x5B>(in5, in4, g8);
    const W g24 = Ternary<0x9A>(g23, in1, g22);
    const W g25 = Ternary<0x6C>(g22, g6, g21);
    const W g26 = Ternary<0x78>(g25, in4, g17);
    const W g27 = Ternary<0xE2>(g26, in0, g24);
    out0 ^= g8;
    out1 ^= g17;
    out2 ^= g27;
    out3 ^= g21;
  }
};

// S4: 21 gates, 6 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<3> {
  static constexpr unsigned kGates = 21;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0xA9>(in0, in2, in3);
    const W g2 = Ternary<0x69>(in0, in2, g1);
    const W g3 = Ternary<0x3A>(in0, in2, in4);
    const W g4 = Ternary<0x6A>(in4, g2, g1);
    const W g5 = Ternary<0x6A>(g1, g3, in2);
    const W g6 = Ternary<0xD2>(in2, in3, g3);
    const W g7 = Ternary<0x78>(g4, in1, g6);
    const W g8 = Ternary<0xD9>(g2, g6, in4);
    const W g9 = Ternary<0x78>(in0, g8, g3);
    const W g10 = Ternary<0xB8>(g3, in3, g8);
    const W g11 = Ternary<0xE5>(in3, g6, g8);
    const W g12 = Ternary<0x4E>(g11, g10, in1);
    const W g13 = Ternary<0xE2>(g8, in3, g9);
    const W g14 = Ternary<0x6A>(g5, in1, g13);
    const W g15 = Ternary<0x6C>(in5, g7, g12);
    const W g16 = Ternary<0x9A>(in3, g9, g15);
    const W g17 = Ternary<0x78>(g16, in1, g9);
    const W g18 = Ternary<0x78>(g14, in5, g17);
    const W g19 = Ternary<0x1E>(g7, in5, g12);
    const W g20 = Ternary<0xE1>(g17, in5, g12);
    const W g21 = Ternary<0xA5>(g20, g6, g18);
    out0 ^= g18;
    out1 ^= g21;
    out2 ^= g19;
    out3 ^= g15;
  }
};

// S5: 28 gates, 10 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<4> {
  static constexpr unsigned kGates = 28;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x96>(in0, in2, in4);
    const W g2 = Ternary<0x1B>(in0, in2, in4);
    const W g3 = Ternary<0x6C>(in5, g1, g2);
    const W g4 = Ternary<0xBE>(in2, in5, g2);
    const W g5 = Ternary<0x6A>(g4, in3, g3);
    const W g6 = Ternary<0x97>(in0, in2, in5);
    const W g7 = Ternary<0x9A>(g6, in3, in1);
    const W g8 = Ternary<0x78>(g5, in1, g7);
    const W g9 = Ternary<0x59>(in0, in4, g7);
    const W g10 = Ternary<0x82>(in0, in4, g8);
    const W g11 = Ternary<0x78>(g9, in5, g10);
    const W g12 = Ternary<0x68>(in2, in5, g1);
    const W g13 = Ternary<0xF4>(in0, g1, g11);
    const W g14 = Ternary<0x6A>(g13, in3, g12);
    const W g15 = Ternary<0x1E>(in2, in4, g8);
    const W g16 = Ternary<0x0D>(g1, in4, g15);
    const W g17 = Ternary<0x6A>(g16, in3, g15);
    const W g18 = Ternary<0x78>(g14, in1, g17);
    const W g19 = Ternary<0x69>(g17, in2, g7);
    const W g20 = Ternary<0x1A>(g15, in3, g2);
    const W g21 = Ternary<0x9A>(g20, in0, g19);
    const W g22 = Ternary<0x09>(in2, in4, g18);
    const W g23 = Ternary<0x9A>(g22, in0, g2);
    const W g24 = Ternary<0x9A>(g23, in5, g21);
    const W g25 = Ternary<0x65>(in0, in4, g19);
    const W g26 = Ternary<0xAC>(g19, in4, g10);
    const W g27 = Ternary<0x9A>(g26, in5, g25);
    const W g28 = Ternary<0x6A>(g27, in3, g11);
    out0 ^= g28;
    out1 ^= g8;
    out2 ^= g24;
    out3 ^= g18;
  }
};

// S6: 28 gates, 9 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<5> {
  static constexpr unsigned kGates = 28;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x96>(in0, in3, in5);
    const W g2 = Ternary<0xF1>(in2, in3, in5);
    const W g3 = Ternary<0x8D>(in2, in3, in5);
    const W g4 = Ternary<0x6C>(in0, g2, g3);
    const W g5 = Ternary<0xC6>(in4, g1, g4);
    const W g6 = Ternary<0xB1>(g2, g1, g5);
    const W g7 = Ternary<0x92>(in0, in2, g5);
    const W g8 = Ternary<0x6C>(in5, g3, g7);
    const W g9 = Ternary<0x6A>(g8, in1, g5);
    const W g10 = Ternary<0x81>(g5, g3, g5);
    const W g11 = Ternary<0x6E>(g3, in3, in4);
    const W g12 = Ternary<0x8F>(in3, in4, in5);
    const W g13 = Ternary<0x78>(g11, in0, g10);
    const W g14 = Ternary<0x2E>(g4, in5, g10);
    const W g15 = Ternary<0x1B>(g10, in2, in4);
    const W g16 = Ternary<0xD7>(g7, g12, g13);
    const W g17 = Ternary<0xB5>(in2, in5, g12);
    const W g18 = Ternary<0xF8>(g17, in0, in5);
    const W g19 = Ternary<0x9A>(g18, in1, g13);
    const W g20 = Ternary<0x19>(in2, g6, g14);
    const W g21 = Ternary<0x9A>(g20, in4, g14);
    const W g22 = Ternary<0xE2>(g6, in0, g12);
    const W g23 = Ternary<0x9D>(g12, in4, g1);
    const W g24 = Ternary<0xE4>(g1, in2, in4);
    const W g25 = Ternary<0x6A>(g15, in0, g24);
    const W g26 = Ternary<0x6A>(g25, in1, g21);
    const W g27 = Ternary<0x6A>(g16, in2, g23);
    const W g28 = Ternary<0x6A>(g22, in1, g27);
    out0 ^= g9;
    out1 ^= g28;
    out2 ^= g26;
    out3 ^= g19;
  }
};

// S7: 27 gates, 8 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<6> {
  static constexpr unsigned kGates = 27;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x69>(in0, in3, in4);
    const W g2 = Ternary<0x4B>(in1, in3, in4);
    const W g3 = Ternary<0xC6>(in2, g1, g2);
    const W g4 = Ternary<0xFB>(g2, in0, in2);
    const W g5 = Ternary<0xD4>(in0, in3, in4);
    const W g6 = Ternary<0x6C>(in1, g4, g5);
    const W g7 = Ternary<0xB5>(g5, in0, in2);
    const W g8 = Ternary<0xB8>(g4, in5, g7);
    const W g9 = Ternary<0x6C>(in5, g3, g6);
    const W g10 = Ternary<0x18>(g3, g6, g6);
    const W g11 = Ternary<0x6A>(g7, in5, g10);
    const W g12 = Ternary<0xBD>(g10, in0, in5);
    const W g13 = Ternary<0x29>(in0, in2, in4);
    const W g14 = Ternary<0x56>(g1, in4, g13);
    const W g15 = Ternary<0xB6>(in2, in0, in5);
    const W g16 = Ternary<0x9A>(g8, in3, g15);
    const W g17 = Ternary<0x09>(in0, in5, g11);
    const W g18 = Ternary<0x9A>(g17, in3, g13);
    const W g19 = Ternary<0x9A>(g18, in1, g11);
    const W g20 = Ternary<0xE3>(g11, in0, in3);
    const W g21 = Ternary<0x78>(g20, in4, g6);
    const W g22 = Ternary<0x47>(in4, in0, g9);
    const W g23 = Ternary<0x93>(in0, g9, g19);
    const W g24 = Ternary<0x6A>(g23, in5, g14);
    const W g25 = Ternary<0x6A>(g21, in1, g24);
    const W g26 = Ternary<0x6A>(g12, in3, g22);
    const W g27 = Ternary<0x6A>(g16, in1, g26);
    out0 ^= g19;
    out1 ^= g27;
    out2 ^= g25;
    out3 ^= g9;
  }
};

// S8: 25 gates, 7 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<7> {
  static constexpr unsigned kGates = 25;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x9E>(in0, in2, in4);
    const W g2 = Ternary<0x2D>(in2, in0, in4);
    const W g3 = Ternary<0x6C>(in3, g1, in4);
    const W g4 = Ternary<0xE0>(in0, in3, in4);
    const W g5 = Ternary<0xC6>(in5, g3, g4);
    const W g6 = Ternary<0xC6>(in3, in1, g2);
    const W g7 = Ternary<0xC2>(g2, in1, g1);
    const W g8 = Ternary<0x65>(in4, g1, g6);
    const W g9 = Ternary<0xC8>(g3, g8, g7);
    const W g10 = Ternary<0x9A>(g8, in5, g6);
    const W g11 = Ternary<0x6A>(g10, in1, g5);
    const W g12 = Ternary<0x4B>(g5, in4, g9);
    const W g13 = Ternary<0x9A>(g12, in3, g9);
    const W g14 = Ternary<0x06>(g6, in0, g7);
    const W g15 = Ternary<0x6F>(g4, g13, g14);
    const W g16 = Ternary<0x9D>(in0, in1, in4);
    const W g17 = Ternary<0x6A>(g16, in3, g7);
    const W g18 = Ternary<0xCE>(in4, in3, g1);
    const W g19 = Ternary<0x9A>(g14, in1, g18);
    const W g20 = Ternary<0x1C>(g1, in0, g13);
    const W g21 = Ternary<0x9A>(g13, in5, g17);
    const W g22 = Ternary<0x43>(g9, g17, g19);
    const W g23 = Ternary<0x9A>(g22, in1, g20);
    const W g24 = Ternary<0x6A>(g15, in5, g23);
    const W g25 = Ternary<0x95>(g19, in5, g17);
    out0 ^= g21;
    out1 ^= g24;
    out2 ^= g11;
    out3 ^= g25;
  }
};
