// The eight S-boxes of FIPS 46-3 as circuits of three-input gates.
// Written by search/sbox_generator.cpp from the tables in engine/des_tables.h (512 restarts,
// 32 evolutions of 2000000 generations); do not edit, run bash search/generate_sbox_circuits.sh.
//
// TernarySBoxCircuit<b>::Apply is box b + 1 as SBoxCircuit<b>::Apply is (search/sbox_circuits.h),
// made of one gate: Ternary<t>(a, b, c) is bit (a << 2 | b << 1 | c) of t, bit by bit (search/
// ternary_gate.h).
#pragma once

#include "search/ternary_gate.h"

template <unsigned kBox>
struct TernarySBoxCircuit;

// S1: 28 gates, 8 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<0> {
  static constexpr unsigned kGates = 28;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x3D>(in1, in2, in3);
    const W g2 = Ternary<0xF1>(in3, in1, in2);
    const W g3 = Ternary<0x6C>(in5, g1, g2);
    const W g4 = Ternary<0x5E>(in2, in5, g2);
    const W g5 = Ternary<0x76>(g3, g1, g4);
    const W g6 = Ternary<0x6C>(in0, g3, g4);
    const W g7 = Ternary<0xC4>(g3, g2, g5);
    const W g8 = Ternary<0x4B>(g2, in2, in4);
    const W g9 = Ternary<0x97>(in1, in5, g4);
    const W g10 = Ternary<0x78>(g7, in0, g9);
    const W g11 = Ternary<0x6C>(in4, g6, g10);
    const W g12 = Ternary<0xD8>(in1, g1, g10);
    const W g13 = Ternary<0xE2>(g12, in0, g5);
    const W g14 = Ternary<0xA4>(g6, g1, g13);
    const W g15 = Ternary<0x78>(g10, in4, g11);
    const W g16 = Ternary<0x6A>(g8, in5, g15);
    const W g17 = Ternary<0x1E>(in5, g9, g11);
    const W g18 = Ternary<0x41>(g9, g17, g14);
    const W g19 = Ternary<0xF8>(g14, in2, g17);
    const W g20 = Ternary<0x6A>(g19, in4, g13);
    const W g21 = Ternary<0x60>(g4, g17, g20);
    const W g22 = Ternary<0xD2>(g21, in4, g18);
    const W g23 = Ternary<0xD2>(g16, in0, g22);
    const W g24 = Ternary<0x16>(g13, g11, g23);
    const W g25 = Ternary<0x09>(g22, in2, g18);
    const W g26 = Ternary<0x6A>(g25, in0, g24);
    const W g27 = Ternary<0xFD>(g18, in0, g17);
    const W g28 = Ternary<0x9A>(g27, in1, g26);
    out0 ^= g23;
    out1 ^= g28;
    out2 ^= g11;
    out3 ^= g20;
  }
};

// S2: 26 gates, 7 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<1> {
  static constexpr unsigned kGates = 26;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0xD5>(in4, in3, in5);
    const W g2 = Ternary<0x69>(in0, in4, in3);
    const W g3 = Ternary<0x1E>(g2, g1, in2);
    const W g4 = Ternary<0x18>(g1, in5, in0);
    const W g5 = Ternary<0x63>(in3, in2, in5);
    const W g6 = Ternary<0x01>(in5, g5, g4);
    const W g7 = Ternary<0xEC>(in4, g5, g6);
    const W g8 = Ternary<0x95>(g7, in1, g3);
    const W g9 = Ternary<0x56>(g6, in4, in2);
    const W g10 = Ternary<0xE1>(g5, in4, in2);
    const W g11 = Ternary<0x5C>(in4, g3, in5);
    const W g12 = Ternary<0xD2>(g9, in0, g11);
    const W g13 = Ternary<0x1B>(g10, g4, g11);
    const W g14 = Ternary<0x65>(g13, in1, g12);
    const W g15 = Ternary<0xD8>(g12, in3, in0);
    const W g16 = Ternary<0xF8>(g15, in4, in5);
    const W g17 = Ternary<0x2F>(in5, in0, in4);
    const W g18 = Ternary<0x9D>(g3, g11, in3);
    const W g19 = Ternary<0x6A>(g17, in2, g18);
    const W g20 = Ternary<0x6C>(g16, g19, in1);
    const W g21 = Ternary<0x69>(g11, in1, in4);
    const W g22 = Ternary<0x9D>(g3, in3, g14);
    const W g23 = Ternary<0x2D>(g21, in2, g22);
    const W g24 = Ternary<0xE5>(g19, in3, g14);
    const W g25 = Ternary<0x78>(g24, in4, g22);
    const W g26 = Ternary<0x9A>(g25, in0, g23);
    out0 ^= g20;
    out1 ^= g8;
    out2 ^= g26;
    out3 ^= g14;
  }
};

// S3: 26 gates, 8 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<2> {
  static constexpr unsigned kGates = 26;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x69>(in3, in4, in5);
    const W g2 = Ternary<0xF4>(in1, in4, in5);
    const W g3 = Ternary<0x6A>(g2, in2, g1);
    const W g4 = Ternary<0x6D>(in0, in2, in4);
    const W g5 = Ternary<0x6C>(in5, g4, in3);
    const W g6 = Ternary<0x41>(in5, in2, g5);
    const W g7 = Ternary<0x6A>(g4, g5, in3);
    const W g8 = Ternary<0x54>(in0, g1, in3);
    const W g9 = Ternary<0xB3>(g6, in1, in0);
    const W g10 = Ternary<0x69>(g8, g5, g9);
    const W g11 = Ternary<0xD2>(g7, in4, g10);
    const W g12 = Ternary<0x69>(in0, g1, in1);
    const W g13 = Ternary<0x1F>(g1, in0, in4);
    const W g14 = Ternary<0x31>(g9, in4, g10);
    const W g15 = Ternary<0x2D>(g12, in2, g14);
    const W g16 = Ternary<0x47>(in4, g3, g9);
    const W g17 = Ternary<0x41>(g6, in3, g16);
    const W g18 = Ternary<0xE2>(g13, in2, g17);
    const W g19 = Ternary<0x78>(g18, in1, g11);
    const W g20 = Ternary<0x7C>(g11, in1, g14);
    const W g21 = Ternary<0x01>(g14, in2, g10);
    const W g22 = Ternary<0x58>(g16, in0, g21);
    const W g23 = Ternary<0x6A>(g22, in3, g15);
    const W g24 = Ternary<0x94>(g21, g9, in3);
    const W g25 = Ternary<0x9A>(g24, in2, g20);
    const W g26 = Ternary<0x9A>(g25, in0, g3);
    out0 ^= g26;
    out1 ^= g23;
    out2 ^= g19;
    out3 ^= g10;
  }
};

// S4: 21 gates, 3 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<3> {
  static constexpr unsigned kGates = 21;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x3C>(in0, in4, in2);
    const W g2 = Ternary<0x29>(g1, in2, in4);
    const W g3 = Ternary<0x65>(in3, in4, g2);
    const W g4 = Ternary<0xD4>(in4, g1, in2);
    const W g5 = Ternary<0x34>(g1, g2, in3);
    const W g6 = Ternary<0x4B>(in2, g4, in3);
    const W g7 = Ternary<0x2D>(g3, g6, in1);
    const W g8 = Ternary<0x56>(g5, g2, g6);
    const W g9 = Ternary<0xD2>(g6, g2, g4);
    const W g10 = Ternary<0xD2>(g4, g5, in3);
    const W g11 = Ternary<0xBC>(g5, in3, g10);
    const W g12 = Ternary<0x6A>(g11, in1, g10);
    const W g13 = Ternary<0x78>(g7, in5, g12);
    const W g14 = Ternary<0xE4>(g10, g8, in3);
    const W g15 = Ternary<0xA6>(g9, in1, g14);
    const W g16 = Ternary<0x9C>(in3, g13, g8);
    const W g17 = Ternary<0x78>(g16, in1, g8);
    const W g18 = Ternary<0x78>(g15, in5, g17);
    const W g19 = Ternary<0x5A>(g17, g2, g18);
    const W g20 = Ternary<0x1E>(g19, g12, in5);
    const W g21 = Ternary<0x96>(g12, in5, g13);
    out0 ^= g18;
    out1 ^= g20;
    out2 ^= g21;
    out3 ^= g13;
  }
};

// S5: 27 gates, 7 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<4> {
  static constexpr unsigned kGates = 27;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x9E>(in0, in2, in5);
    const W g2 = Ternary<0x78>(g1, in3, in5);
    const W g3 = Ternary<0x7E>(in0, in3, g2);
    const W g4 = Ternary<0x2C>(in1, g2, g3);
    const W g5 = Ternary<0x7B>(g2, in1, in3);
    const W g6 = Ternary<0xC6>(in1, in2, in3);
    const W g7 = Ternary<0x4E>(in5, g3, g6);
    const W g8 = Ternary<0xD2>(g5, in0, g7);
    const W g9 = Ternary<0x9A>(g8, in4, g4);
    const W g10 = Ternary<0x96>(g6, in0, in5);
    const W g11 = Ternary<0x72>(g4, g7, g10);
    const W g12 = Ternary<0x9A>(g11, in3, g10);
    const W g13 = Ternary<0xF2>(g10, in5, g7);
    const W g14 = Ternary<0xE1>(g3, in3, g13);
    const W g15 = Ternary<0x90>(g7, in1, g14);
    const W g16 = Ternary<0xA9>(g4, in3, g13);
    const W g17 = Ternary<0x6A>(g16, in2, g15);
    const W g18 = Ternary<0x6F>(g13, in0, in5);
    const W g19 = Ternary<0x6C>(in4, g12, g14);
    const W g20 = Ternary<0x27>(in5, in1, g19);
    const W g21 = Ternary<0x9A>(g18, in2, g20);
    const W g22 = Ternary<0x6A>(g21, in4, g17);
    const W g23 = Ternary<0x96>(g14, g9, g12);
    const W g24 = Ternary<0x31>(g20, in4, in3);
    const W g25 = Ternary<0x6A>(g24, in2, g23);
    const W g26 = Ternary<0xE4>(in1, in0, g22);
    const W g27 = Ternary<0x6A>(g26, in4, g25);
    out0 ^= g27;
    out1 ^= g19;
    out2 ^= g9;
    out3 ^= g22;
  }
};

// S6: 26 gates, 8 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<5> {
  static constexpr unsigned kGates = 26;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x69>(in0, in1, in5);
    const W g2 = Ternary<0x47>(in5, in1, in0);
    const W g3 = Ternary<0x6C>(in4, g1, g2);
    const W g4 = Ternary<0x9D>(in1, in4, in5);
    const W g5 = Ternary<0xC6>(in0, g4, g3);
    const W g6 = Ternary<0xD2>(g3, in2, g5);
    const W g7 = Ternary<0xED>(g4, g1, g2);
    const W g8 = Ternary<0x9A>(g7, in3, g6);
    const W g9 = Ternary<0xA3>(g2, in4, in3);
    const W g10 = Ternary<0x69>(in0, in3, in4);
    const W g11 = Ternary<0x1E>(in1, in4, g10);
    const W g12 = Ternary<0xA9>(g11, in2, g10);
    const W g13 = Ternary<0xE9>(in3, g1, g12);
    const W g14 = Ternary<0x7C>(g13, in2, g9);
    const W g15 = Ternary<0x78>(g12, in5, g14);
    const W g16 = Ternary<0xD1>(g5, in5, g15);
    const W g17 = Ternary<0x1F>(in5, g1, in2);
    const W g18 = Ternary<0x78>(g17, in2, in4);
    const W g19 = Ternary<0xD2>(g1, in1, in3);
    const W g20 = Ternary<0xA6>(in1, in2, in4);
    const W g21 = Ternary<0x6A>(g16, in3, g20);
    const W g22 = Ternary<0x6A>(g18, in0, g21);
    const W g23 = Ternary<0xBC>(g19, in4, g9);
    const W g24 = Ternary<0x7A>(g14, in0, g8);
    const W g25 = Ternary<0xBC>(g24, in4, g10);
    const W g26 = Ternary<0x6A>(g25, in2, g23);
    out0 ^= g15;
    out1 ^= g26;
    out2 ^= g8;
    out3 ^= g22;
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
