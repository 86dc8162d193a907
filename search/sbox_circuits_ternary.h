// The eight S-boxes of FIPS 46-3 as circuits of three-input gates. Written by
// search/sbox_generator.cpp from the tables in engine/des_tables.h (64 restarts); do not edit, run
// bash search/generate_sbox_circuits.sh instead.
//
// TernarySBoxCircuit<b>::Apply is box b + 1 as SBoxCircuit<b>::Apply is (search/sbox_circuits.h),
// made of one gate: Ternary<t>(a, b, c) is bit (a << 2 | b << 1 | c) of t, bit by bit (search/
// ternary_gate.h).
#pragma once

#include "search/ternary_gate.h"

template <unsigned kBox>
struct TernarySBoxCircuit;

// S1: 30 gates, 8 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<0> {
  static constexpr unsigned kGates = 30;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0xC7>(in0, in1, in2);
    const W g2 = Ternary<0xF1>(in0, in1, in2);
    const W g3 = Ternary<0x6C>(in3, g1, g2);
    const W g4 = Ternary<0x69>(in0, in2, in3);
    const W g5 = Ternary<0x6C>(in1, g4, g3);
    const W g6 = Ternary<0x6C>(in4, g3, g5);
    const W g7 = Ternary<0x91>(g3, in3, g5);
    const W g8 = Ternary<0xE9>(in1, in4, g4);
    const W g9 = Ternary<0xEA>(in0, in3, in4);
    const W g10 = Ternary<0x6A>(g9, in2, g8);
    const W g11 = Ternary<0x4B>(g4, in2, g10);
    const W g12 = Ternary<0xE2>(g10, in5, g6);
    const W g13 = Ternary<0xE8>(g8, in2, g1);
    const W g14 = Ternary<0x75>(g1, in2, in3);
    const W g15 = Ternary<0xE2>(g6, in0, g14);
    const W g16 = Ternary<0x9A>(g14, in5, g7);
    const W g17 = Ternary<0xD3>(g5, g7, g15);
    const W g18 = Ternary<0x78>(g15, in5, g17);
    const W g19 = Ternary<0x6A>(g18, in4, g16);
    const W g20 = Ternary<0x19>(g2, g11, g13);
    const W g21 = Ternary<0x6A>(g13, in4, g11);
    const W g22 = Ternary<0xD6>(g17, in0, in1);
    const W g23 = Ternary<0x6A>(g22, in4, g20);
    const W g24 = Ternary<0x9A>(g23, in5, g21);
    const W g25 = Ternary<0x96>(g16, g12, g24);
    const W g26 = Ternary<0xF6>(in3, in0, g12);
    const W g27 = Ternary<0x9A>(g26, in1, g25);
    const W g28 = Ternary<0xB1>(in2, in1, g24);
    const W g29 = Ternary<0x9A>(g28, in5, g7);
    const W g30 = Ternary<0x6A>(g29, in4, g27);
    out0 ^= g19;
    out1 ^= g24;
    out2 ^= g12;
    out3 ^= g30;
  }
};

// S2: 27 gates, 7 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<1> {
  static constexpr unsigned kGates = 27;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x92>(in1, in3, in4);
    const W g2 = Ternary<0x78>(g1, in2, in2);
    const W g3 = Ternary<0x89>(in1, in2, in2);
    const W g4 = Ternary<0x9A>(g3, in5, g2);
    const W g5 = Ternary<0x85>(in2, in4, in5);
    const W g6 = Ternary<0x1E>(in4, in5, g2);
    const W g7 = Ternary<0x9A>(g6, in1, g5);
    const W g8 = Ternary<0x78>(g4, in0, g7);
    const W g9 = Ternary<0xD2>(g7, in1, in5);
    const W g10 = Ternary<0xC9>(in1, in3, g5);
    const W g11 = Ternary<0xD2>(g9, in4, g10);
    const W g12 = Ternary<0x18>(in3, g11, g11);
    const W g13 = Ternary<0xEB>(in1, in2, in4);
    const W g14 = Ternary<0x28>(in1, in4, g8);
    const W g15 = Ternary<0xE2>(g14, in5, g13);
    const W g16 = Ternary<0x6A>(g15, in0, g11);
    const W g17 = Ternary<0x69>(g11, in0, in4);
    const W g18 = Ternary<0x6A>(g12, in2, g17);
    const W g19 = Ternary<0xBC>(g2, in4, g16);
    const W g20 = Ternary<0x78>(g5, in1, g19);
    const W g21 = Ternary<0x29>(in1, in2, g10);
    const W g22 = Ternary<0x9A>(g21, in4, g20);
    const W g23 = Ternary<0x9A>(g20, in5, g18);
    const W g24 = Ternary<0x1B>(g10, in2, g18);
    const W g25 = Ternary<0x24>(g19, g18, g19);
    const W g26 = Ternary<0x9A>(g25, in5, g24);
    const W g27 = Ternary<0x9A>(g26, in0, g22);
    out0 ^= g8;
    out1 ^= g23;
    out2 ^= g27;
    out3 ^= g16;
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

// S4: 23 gates, 8 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<3> {
  static constexpr unsigned kGates = 23;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0xA9>(in0, in2, in3);
    const W g2 = Ternary<0x6A>(in0, in2, in3);
    const W g3 = Ternary<0x6C>(in4, g1, g2);
    const W g4 = Ternary<0xF9>(g2, in2, in4);
    const W g5 = Ternary<0x3A>(in0, in2, in4);
    const W g6 = Ternary<0x6C>(g1, in2, g5);
    const W g7 = Ternary<0xC6>(in3, in2, g5);
    const W g8 = Ternary<0x78>(g3, in1, g7);
    const W g9 = Ternary<0xA7>(in0, in2, in4);
    const W g10 = Ternary<0x6A>(g9, in3, g5);
    const W g11 = Ternary<0x6A>(g4, in1, g10);
    const W g12 = Ternary<0xE8>(in4, in0, in2);
    const W g13 = Ternary<0xD2>(g10, in3, g12);
    const W g14 = Ternary<0x6A>(g6, in1, g13);
    const W g15 = Ternary<0x92>(g7, in2, g12);
    const W g16 = Ternary<0x6C>(in5, g8, g11);
    const W g17 = Ternary<0xA6>(g12, in3, g16);
    const W g18 = Ternary<0x6A>(g15, in1, g17);
    const W g19 = Ternary<0x1E>(g8, in5, g11);
    const W g20 = Ternary<0x6C>(in5, g14, g18);
    const W g21 = Ternary<0x96>(g14, g11, g18);
    const W g22 = Ternary<0x81>(g18, g11, g18);
    const W g23 = Ternary<0x6A>(g22, in5, g21);
    out0 ^= g20;
    out1 ^= g23;
    out2 ^= g19;
    out3 ^= g16;
  }
};

// S5: 29 gates, 7 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<4> {
  static constexpr unsigned kGates = 29;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x9E>(in0, in2, in5);
    const W g2 = Ternary<0x6C>(in3, g1, in5);
    const W g3 = Ternary<0xFE>(g1, in0, in3);
    const W g4 = Ternary<0x6C>(in1, g2, g3);
    const W g5 = Ternary<0x7B>(g2, in1, in3);
    const W g6 = Ternary<0xC6>(in1, in2, in3);
    const W g7 = Ternary<0x78>(g3, in5, g6);
    const W g8 = Ternary<0xD2>(g5, in0, g7);
    const W g9 = Ternary<0x9A>(g8, in4, g4);
    const W g10 = Ternary<0x96>(g6, in0, in5);
    const W g11 = Ternary<0x72>(g4, g7, g10);
    const W g12 = Ternary<0x9A>(g11, in3, g10);
    const W g13 = Ternary<0xA1>(g10, in5, g10);
    const W g14 = Ternary<0xA9>(g4, in3, g13);
    const W g15 = Ternary<0x65>(in0, in2, g13);
    const W g16 = Ternary<0x6A>(g15, in3, g13);
    const W g17 = Ternary<0x6C>(in4, g12, g16);
    const W g18 = Ternary<0x96>(g12, g9, g16);
    const W g19 = Ternary<0x82>(g16, in1, g7);
    const W g20 = Ternary<0x6A>(g14, in2, g19);
    const W g21 = Ternary<0xE3>(g7, in0, in5);
    const W g22 = Ternary<0x27>(in5, in1, g17);
    const W g23 = Ternary<0x9A>(g21, in2, g22);
    const W g24 = Ternary<0x6A>(g23, in4, g20);
    const W g25 = Ternary<0xA1>(g22, in3, g22);
    const W g26 = Ternary<0x6A>(g25, in2, g18);
    const W g27 = Ternary<0xB4>(g18, in0, g24);
    const W g28 = Ternary<0x78>(g27, in1, g24);
    const W g29 = Ternary<0xE2>(g28, in4, g26);
    out0 ^= g29;
    out1 ^= g17;
    out2 ^= g9;
    out3 ^= g24;
  }
};

// S6: 28 gates, 10 of them reading no operand for the last time.
template <>
struct TernarySBoxCircuit<5> {
  static constexpr unsigned kGates = 28;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x69>(in0, in3, in4);
    const W g2 = Ternary<0xE1>(in1, in4, g1);
    const W g3 = Ternary<0xC6>(in2, g1, g2);
    const W g4 = Ternary<0x6E>(in1, in2, in3);
    const W g5 = Ternary<0x79>(in1, in2, in3);
    const W g6 = Ternary<0x6C>(in0, g4, g5);
    const W g7 = Ternary<0x17>(g5, g1, g4);
    const W g8 = Ternary<0x51>(in0, in2, g6);
    const W g9 = Ternary<0x6A>(g8, in4, g6);
    const W g10 = Ternary<0x6A>(g9, in5, g3);
    const W g11 = Ternary<0x95>(in2, g1, g2);
    const W g12 = Ternary<0x2E>(in0, in2, g3);
    const W g13 = Ternary<0xD2>(g11, in3, g12);
    const W g14 = Ternary<0xC4>(in2, in0, in1);
    const W g15 = Ternary<0xA4>(in4, g2, g3);
    const W g16 = Ternary<0x78>(g14, in3, g15);
    const W g17 = Ternary<0x6A>(g16, in5, g13);
    const W g18 = Ternary<0x96>(g12, g1, g17);
    const W g19 = Ternary<0xB7>(g2, in3, g3);
    const W g20 = Ternary<0xD2>(g18, in5, g19);
    const W g21 = Ternary<0x24>(g19, g10, g19);
    const W g22 = Ternary<0x6A>(g21, in5, g7);
    const W g23 = Ternary<0x6A>(g22, in0, g20);
    const W g24 = Ternary<0xA6>(g15, g17, g23);
    const W g25 = Ternary<0x9C>(in0, in4, g3);
    const W g26 = Ternary<0x9A>(g25, in5, g24);
    const W g27 = Ternary<0xF8>(g3, in4, in5);
    const W g28 = Ternary<0x9A>(g27, in1, g26);
    out0 ^= g10;
    out1 ^= g23;
    out2 ^= g28;
    out3 ^= g17;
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
