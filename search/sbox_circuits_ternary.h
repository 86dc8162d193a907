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

// S1: 30 gates, 0 of them XORing into their output word.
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
    const W g7 = Ternary<0xE9>(in1, in4, g4);
    const W g8 = Ternary<0xEA>(in0, in3, in4);
    const W g9 = Ternary<0x6C>(in2, g7, g8);
    const W g10 = Ternary<0xAC>(in5, g6, g9);
    const W g11 = Ternary<0x85>(in3, g3, g5);
    const W g12 = Ternary<0x3B>(in2, in3, g1);
    const W g13 = Ternary<0xC6>(in5, g11, g12);
    const W g14 = Ternary<0xCA>(in0, g6, g12);
    const W g15 = Ternary<0xD3>(g5, g11, g14);
    const W g16 = Ternary<0x6C>(in5, g14, g15);
    const W g17 = Ternary<0x6C>(in4, g13, g16);
    const W g18 = Ternary<0x63>(in2, g4, g9);
    const W g19 = Ternary<0xE8>(in2, g1, g7);
    const W g20 = Ternary<0x6C>(in4, g18, g19);
    const W g21 = Ternary<0x19>(g2, g18, g19);
    const W g22 = Ternary<0xB6>(in0, in1, g15);
    const W g23 = Ternary<0x6C>(in4, g21, g22);
    const W g24 = Ternary<0xC6>(in5, g20, g23);
    const W g25 = Ternary<0x96>(g10, g13, g24);
    const W g26 = Ternary<0xDE>(in0, in3, g10);
    const W g27 = Ternary<0xC6>(in1, g25, g26);
    const W g28 = Ternary<0x8D>(in1, in2, g24);
    const W g29 = Ternary<0xC6>(in5, g11, g28);
    const W g30 = Ternary<0x6C>(in4, g27, g29);
    out0 ^= g17;
    out1 ^= g24;
    out2 ^= g10;
    out3 ^= g30;
  }
};

// S2: 27 gates, 0 of them XORing into their output word.
template <>
struct TernarySBoxCircuit<1> {
  static constexpr unsigned kGates = 27;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x92>(in1, in3, in4);
    const W g2 = Ternary<0x6C>(in2, g1, in2);
    const W g3 = Ternary<0x89>(in1, in2, in2);
    const W g4 = Ternary<0xC6>(in5, g2, g3);
    const W g5 = Ternary<0x85>(in2, in4, in5);
    const W g6 = Ternary<0x1E>(in4, in5, g2);
    const W g7 = Ternary<0xC6>(in1, g5, g6);
    const W g8 = Ternary<0x6C>(in0, g4, g7);
    const W g9 = Ternary<0xA6>(in1, in5, g7);
    const W g10 = Ternary<0xC9>(in1, in3, g5);
    const W g11 = Ternary<0xC6>(in4, g9, g10);
    const W g12 = Ternary<0xEB>(in1, in2, in4);
    const W g13 = Ternary<0x28>(in1, in4, g8);
    const W g14 = Ternary<0xAC>(in5, g12, g13);
    const W g15 = Ternary<0x6C>(in0, g11, g14);
    const W g16 = Ternary<0x69>(in0, in4, g11);
    const W g17 = Ternary<0x18>(in3, g11, g11);
    const W g18 = Ternary<0x6C>(in2, g16, g17);
    const W g19 = Ternary<0xBC>(in4, g2, g15);
    const W g20 = Ternary<0x6C>(in1, g5, g19);
    const W g21 = Ternary<0xC6>(in5, g18, g20);
    const W g22 = Ternary<0x29>(in1, in2, g10);
    const W g23 = Ternary<0xC6>(in4, g20, g22);
    const W g24 = Ternary<0x27>(in2, g10, g18);
    const W g25 = Ternary<0x18>(g18, g19, g19);
    const W g26 = Ternary<0xC6>(in5, g24, g25);
    const W g27 = Ternary<0xC6>(in0, g23, g26);
    out0 ^= g8;
    out1 ^= g21;
    out2 ^= g27;
    out3 ^= g15;
  }
};

// S3: 27 gates, 0 of them XORing into their output word.
template <>
struct TernarySBoxCircuit<2> {
  static constexpr unsigned kGates = 27;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x69>(in3, in4, in5);
    const W g2 = Ternary<0xF4>(in1, in4, in5);
    const W g3 = Ternary<0x6C>(in2, g1, g2);
    const W g4 = Ternary<0x2A>(in2, in4, in5);
    const W g5 = Ternary<0xC6>(in3, in1, g4);
    const W g6 = Ternary<0x74>(in2, in3, g2);
    const W g7 = Ternary<0xC6>(in1, g5, g6);
    const W g8 = Ternary<0xC6>(in0, g3, g7);
    const W g9 = Ternary<0x96>(in0, in1, in5);
    const W g10 = Ternary<0xF1>(in2, in5, g8);
    const W g11 = Ternary<0xC6>(in4, g9, g10);
    const W g12 = Ternary<0x4E>(in1, in4, in5);
    const W g13 = Ternary<0x71>(in4, g8, g12);
    const W g14 = Ternary<0xC6>(in2, g12, g13);
    const W g15 = Ternary<0x6C>(in3, g11, g14);
    const W g16 = Ternary<0x9A>(in3, in4, g9);
    const W g17 = Ternary<0x6C>(in2, g16, in4);
    const W g18 = Ternary<0x79>(in1, in4, g15);
    const W g19 = Ternary<0x95>(in3, in4, g14);
    const W g20 = Ternary<0x6C>(in5, g18, g19);
    const W g21 = Ternary<0x6C>(in0, g17, g20);
    const W g22 = Ternary<0x96>(g8, g17, g18);
    const W g23 = Ternary<0x67>(in4, in5, g8);
    const W g24 = Ternary<0xC6>(in1, g22, g23);
    const W g25 = Ternary<0x78>(g5, g21, g22);
    const W g26 = Ternary<0x6C>(in4, g25, g15);
    const W g27 = Ternary<0xAC>(in0, g24, g26);
    out0 ^= g8;
    out1 ^= g15;
    out2 ^= g27;
    out3 ^= g21;
  }
};

// S4: 23 gates, 0 of them XORing into their output word.
template <>
struct TernarySBoxCircuit<3> {
  static constexpr unsigned kGates = 23;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0xA9>(in0, in2, in3);
    const W g2 = Ternary<0x6A>(in0, in2, in3);
    const W g3 = Ternary<0x6C>(in4, g1, g2);
    const W g4 = Ternary<0x3A>(in0, in2, in4);
    const W g5 = Ternary<0xC6>(in3, in2, g4);
    const W g6 = Ternary<0x6C>(in1, g3, g5);
    const W g7 = Ternary<0xA7>(in0, in2, in4);
    const W g8 = Ternary<0x6C>(in3, g4, g7);
    const W g9 = Ternary<0xEB>(in2, in4, g2);
    const W g10 = Ternary<0x6C>(in1, g8, g9);
    const W g11 = Ternary<0x6C>(in5, g6, g10);
    const W g12 = Ternary<0xE8>(in0, in2, in4);
    const W g13 = Ternary<0xC6>(in3, g8, g12);
    const W g14 = Ternary<0x78>(in2, g1, g4);
    const W g15 = Ternary<0x6C>(in1, g13, g14);
    const W g16 = Ternary<0x9C>(in3, g11, g12);
    const W g17 = Ternary<0x86>(in2, g5, g12);
    const W g18 = Ternary<0x6C>(in1, g16, g17);
    const W g19 = Ternary<0x6C>(in5, g15, g18);
    const W g20 = Ternary<0x36>(in5, g6, g10);
    const W g21 = Ternary<0x96>(g10, g15, g18);
    const W g22 = Ternary<0x81>(g10, g18, g18);
    const W g23 = Ternary<0x6C>(in5, g21, g22);
    out0 ^= g19;
    out1 ^= g23;
    out2 ^= g20;
    out3 ^= g11;
  }
};

// S5: 29 gates, 0 of them XORing into their output word.
template <>
struct TernarySBoxCircuit<4> {
  static constexpr unsigned kGates = 29;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x9E>(in0, in2, in5);
    const W g2 = Ternary<0x6C>(in3, g1, in5);
    const W g3 = Ternary<0xFE>(in0, in3, g1);
    const W g4 = Ternary<0x6C>(in1, g2, g3);
    const W g5 = Ternary<0x6F>(in1, in3, g2);
    const W g6 = Ternary<0xC6>(in1, in2, in3);
    const W g7 = Ternary<0x6C>(in5, g3, g6);
    const W g8 = Ternary<0xC6>(in0, g5, g7);
    const W g9 = Ternary<0xC6>(in4, g4, g8);
    const W g10 = Ternary<0x96>(in0, in5, g6);
    const W g11 = Ternary<0x72>(g4, g7, g10);
    const W g12 = Ternary<0xC6>(in3, g10, g11);
    const W g13 = Ternary<0x89>(in5, g10, g10);
    const W g14 = Ternary<0x65>(in0, in2, g13);
    const W g15 = Ternary<0x6C>(in3, g13, g14);
    const W g16 = Ternary<0x6C>(in4, g12, g15);
    const W g17 = Ternary<0x84>(in1, g7, g15);
    const W g18 = Ternary<0xA9>(in3, g4, g13);
    const W g19 = Ternary<0x6C>(in2, g17, g18);
    const W g20 = Ternary<0x1B>(in1, in5, g16);
    const W g21 = Ternary<0xAD>(in0, in5, g7);
    const W g22 = Ternary<0xC6>(in2, g20, g21);
    const W g23 = Ternary<0x6C>(in4, g19, g22);
    const W g24 = Ternary<0x96>(g9, g12, g15);
    const W g25 = Ternary<0x89>(in3, g20, g20);
    const W g26 = Ternary<0x6C>(in2, g24, g25);
    const W g27 = Ternary<0x9A>(in0, g23, g24);
    const W g28 = Ternary<0x6C>(in1, g27, g23);
    const W g29 = Ternary<0xAC>(in4, g26, g28);
    out0 ^= g29;
    out1 ^= g16;
    out2 ^= g9;
    out3 ^= g23;
  }
};

// S6: 28 gates, 0 of them XORing into their output word.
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
    const W g7 = Ternary<0x51>(in0, in2, g6);
    const W g8 = Ternary<0x6C>(in4, g6, g7);
    const W g9 = Ternary<0x6C>(in5, g3, g8);
    const W g10 = Ternary<0x95>(in2, g1, g2);
    const W g11 = Ternary<0x2E>(in0, in2, g3);
    const W g12 = Ternary<0xC6>(in3, g10, g11);
    const W g13 = Ternary<0xB0>(in0, in1, in2);
    const W g14 = Ternary<0xA4>(in4, g2, g3);
    const W g15 = Ternary<0x6C>(in3, g13, g14);
    const W g16 = Ternary<0x6C>(in5, g12, g15);
    const W g17 = Ternary<0x96>(g1, g11, g16);
    const W g18 = Ternary<0x9F>(in3, g2, g3);
    const W g19 = Ternary<0xC6>(in5, g17, g18);
    const W g20 = Ternary<0x17>(g1, g4, g5);
    const W g21 = Ternary<0x18>(g9, g18, g18);
    const W g22 = Ternary<0x6C>(in5, g20, g21);
    const W g23 = Ternary<0x6C>(in0, g19, g22);
    const W g24 = Ternary<0xA6>(g14, g16, g23);
    const W g25 = Ternary<0x9C>(in0, in4, g3);
    const W g26 = Ternary<0xC6>(in5, g24, g25);
    const W g27 = Ternary<0xEA>(in4, in5, g3);
    const W g28 = Ternary<0xC6>(in1, g26, g27);
    out0 ^= g9;
    out1 ^= g23;
    out2 ^= g28;
    out3 ^= g16;
  }
};

// S7: 27 gates, 0 of them XORing into their output word.
template <>
struct TernarySBoxCircuit<6> {
  static constexpr unsigned kGates = 27;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x69>(in0, in3, in4);
    const W g2 = Ternary<0x4B>(in1, in3, in4);
    const W g3 = Ternary<0xC6>(in2, g1, g2);
    const W g4 = Ternary<0xEF>(in0, in2, g2);
    const W g5 = Ternary<0xD4>(in0, in3, in4);
    const W g6 = Ternary<0x6C>(in1, g4, g5);
    const W g7 = Ternary<0x6C>(in5, g3, g6);
    const W g8 = Ternary<0x39>(in5, g1, g5);
    const W g9 = Ternary<0x3E>(in0, in5, g2);
    const W g10 = Ternary<0xC6>(in2, g8, g9);
    const W g11 = Ternary<0xD9>(in2, in3, in5);
    const W g12 = Ternary<0x95>(in4, g3, g11);
    const W g13 = Ternary<0x6C>(in0, g11, g12);
    const W g14 = Ternary<0xC6>(in1, g10, g13);
    const W g15 = Ternary<0xE2>(in4, g7, g8);
    const W g16 = Ternary<0xDA>(in2, in3, in5);
    const W g17 = Ternary<0xC6>(in0, g15, g16);
    const W g18 = Ternary<0x9E>(in0, in2, g9);
    const W g19 = Ternary<0x18>(in4, g17, g17);
    const W g20 = Ternary<0xC6>(in3, g18, g19);
    const W g21 = Ternary<0xC6>(in1, g17, g20);
    const W g22 = Ternary<0x68>(in1, g6, g17);
    const W g23 = Ternary<0x9F>(g2, g3, g17);
    const W g24 = Ternary<0x6C>(in3, g22, g23);
    const W g25 = Ternary<0x61>(in1, g4, g22);
    const W g26 = Ternary<0xAC>(in0, g14, g25);
    const W g27 = Ternary<0x6C>(in5, g24, g26);
    out0 ^= g14;
    out1 ^= g21;
    out2 ^= g27;
    out3 ^= g7;
  }
};

// S8: 25 gates, 0 of them XORing into their output word.
template <>
struct TernarySBoxCircuit<7> {
  static constexpr unsigned kGates = 25;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = Ternary<0x9E>(in0, in2, in4);
    const W g2 = Ternary<0x6C>(in3, g1, in4);
    const W g3 = Ternary<0xE0>(in0, in3, in4);
    const W g4 = Ternary<0xC6>(in5, g2, g3);
    const W g5 = Ternary<0x39>(in0, in2, in4);
    const W g6 = Ternary<0xC6>(in3, in1, g5);
    const W g7 = Ternary<0x65>(in4, g1, g6);
    const W g8 = Ternary<0xC6>(in5, g6, g7);
    const W g9 = Ternary<0x6C>(in1, g4, g8);
    const W g10 = Ternary<0xA4>(in1, g1, g5);
    const W g11 = Ternary<0x9D>(in0, in1, in4);
    const W g12 = Ternary<0x6C>(in3, g10, g11);
    const W g13 = Ternary<0xC8>(g2, g7, g10);
    const W g14 = Ternary<0x63>(in4, g4, g13);
    const W g15 = Ternary<0xC6>(in3, g13, g14);
    const W g16 = Ternary<0xC6>(in5, g12, g15);
    const W g17 = Ternary<0xF2>(in3, in4, g1);
    const W g18 = Ternary<0x12>(in0, g6, g10);
    const W g19 = Ternary<0xC6>(in1, g17, g18);
    const W g20 = Ternary<0x34>(in0, g1, g15);
    const W g21 = Ternary<0x43>(g12, g13, g19);
    const W g22 = Ternary<0xC6>(in1, g20, g21);
    const W g23 = Ternary<0x6F>(g3, g15, g18);
    const W g24 = Ternary<0x6C>(in5, g22, g23);
    const W g25 = Ternary<0x93>(in5, g12, g19);
    out0 ^= g16;
    out1 ^= g24;
    out2 ^= g9;
    out3 ^= g25;
  }
};
