// The eight S-boxes of FIPS 46-3 as circuits of two-input gates and bit select.
// Written by search/generator/ from the tables in engine/des_tables.h (128 restarts,
// 12 evolutions of 300000 generations); do not edit, run bash search/generate_sbox_circuits.sh.
//
// BitSelectSBoxCircuit<b>::Apply is box b + 1 as SBoxCircuit<b>::Apply is (search/sbox_circuits.h),
// made of its gates and bit select: BitSelect(a, b, mask) is a where mask is 1 and b where it is 0,
// bit by bit (search/bit_select_gate.h).
#pragma once

#include "search/bit_select_gate.h"

namespace morrowgate {

template <unsigned kBox>
struct BitSelectSBoxCircuit;

// S1: 46 gates (AND 2, OR 2, XOR 15, AND-NOT 5, NOT 1, SELECT 21).
template <>
struct BitSelectSBoxCircuit<0> {
  static constexpr unsigned kGates = 46;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = in4 ^ in5;
    const W g2 = in5 & ~g1;
    const W g3 = in1 ^ in2;
    const W g4 = ~in1;
    const W g5 = in1 ^ in4;
    const W g6 = g4 ^ g2;
    const W g7 = BitSelect(g6, g1, in3);
    const W g8 = BitSelect(g1, g4, in3);
    const W g9 = g8 & ~in2;
    const W g10 = g9 ^ g6;
    const W g11 = g5 & ~in1;
    const W g12 = g3 ^ g1;
    const W g13 = g3 | g9;
    const W g14 = g9 ^ g7;
    const W g15 = BitSelect(g3, in5, g10);
    const W g16 = BitSelect(g9, g15, in3);
    const W g17 = BitSelect(g16, g13, in4);
    const W g18 = g17 & in0;
    const W g19 = g14 ^ g18;
    const W g20 = g5 & ~g1;
    const W g21 = BitSelect(g7, g20, in3);
    const W g22 = g17 ^ in3;
    const W g23 = BitSelect(g5, in4, g15);
    const W g24 = g23 & in2;
    const W g25 = g21 ^ g24;
    const W g26 = g16 ^ g5;
    const W g27 = in1 | g19;
    const W g28 = g27 ^ g25;
    const W g29 = BitSelect(g28, g26, in5);
    const W g30 = BitSelect(g29, g25, in0);
    const W g31 = BitSelect(g15, in4, g23);
    const W g32 = g22 ^ g29;
    const W g33 = g25 ^ g31;
    const W g34 = BitSelect(g3, g14, g12);
    const W g35 = BitSelect(g33, g10, in3);
    const W g36 = BitSelect(g35, g32, in5);
    const W g37 = in1 ^ g25;
    const W g38 = BitSelect(g37, g14, g24);
    const W g39 = BitSelect(g38, g22, in4);
    const W g40 = BitSelect(g39, g36, in0);
    const W g41 = g12 & ~g11;
    const W g42 = BitSelect(g41, g25, in5);
    const W g43 = BitSelect(g42, g34, in0);
    const W g44 = BitSelect(g31, g14, in5);
    const W g45 = BitSelect(g44, g41, in0);
    const W g46 = BitSelect(g45, g43, in3);
    out0 ^= g19;
    out1 ^= g40;
    out2 ^= g46;
    out3 ^= g30;
  }
};

// S2: 42 gates (AND 1, OR 4, XOR 15, AND-NOT 3, NOT 1, SELECT 18).
template <>
struct BitSelectSBoxCircuit<1> {
  static constexpr unsigned kGates = 42;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = in2 & ~in0;
    const W g2 = ~in4;
    const W g3 = BitSelect(in4, g2, in3);
    const W g4 = in2 ^ in4;
    const W g5 = BitSelect(g4, g3, in1);
    const W g6 = in3 | in4;
    const W g7 = g3 ^ g1;
    const W g8 = g6 ^ in1;
    const W g9 = BitSelect(g3, g8, in2);
    const W g10 = BitSelect(g9, g5, in5);
    const W g11 = in0 ^ g10;
    const W g12 = in3 ^ g8;
    const W g13 = BitSelect(g11, g12, in5);
    const W g14 = g11 | g12;
    const W g15 = BitSelect(g13, g11, in4);
    const W g16 = BitSelect(g15, g11, in0);
    const W g17 = g2 | in2;
    const W g18 = BitSelect(g8, g7, in0);
    const W g19 = g8 ^ g11;
    const W g20 = BitSelect(g3, in2, g1);
    const W g21 = BitSelect(g19, g18, in4);
    const W g22 = g17 ^ g8;
    const W g23 = g8 & g18;
    const W g24 = g14 ^ g4;
    const W g25 = BitSelect(g24, g22, in0);
    const W g26 = BitSelect(g25, g21, in5);
    const W g27 = in0 & ~g20;
    const W g28 = g19 & ~in0;
    const W g29 = g28 ^ g4;
    const W g30 = g3 ^ g27;
    const W g31 = BitSelect(g30, g29, in1);
    const W g32 = in0 ^ g31;
    const W g33 = BitSelect(g12, g32, in4);
    const W g34 = g33 ^ g1;
    const W g35 = BitSelect(g34, g31, in5);
    const W g36 = g18 | g30;
    const W g37 = g36 ^ in1;
    const W g38 = BitSelect(g22, g37, g20);
    const W g39 = g23 ^ g30;
    const W g40 = g5 ^ g27;
    const W g41 = BitSelect(g40, g39, in3);
    const W g42 = BitSelect(g41, g38, in5);
    out0 ^= g35;
    out1 ^= g16;
    out2 ^= g42;
    out3 ^= g26;
  }
};

// S3: 43 gates (AND 3, OR 3, XOR 14, AND-NOT 6, NOT 1, SELECT 16).
template <>
struct BitSelectSBoxCircuit<2> {
  static constexpr unsigned kGates = 43;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = in1 ^ in2;
    const W g2 = in3 | g1;
    const W g3 = BitSelect(g2, in0, in2);
    const W g4 = BitSelect(g3, in3, in5);
    const W g5 = in0 & g4;
    const W g6 = g1 ^ in5;
    const W g7 = g6 ^ g5;
    const W g8 = g6 & in1;
    const W g9 = in2 ^ in3;
    const W g10 = g8 ^ in0;
    const W g11 = BitSelect(g10, g9, in0);
    const W g12 = g11 & ~in4;
    const W g13 = g7 ^ g12;
    const W g14 = g10 ^ in4;
    const W g15 = ~g2;
    const W g16 = g3 ^ in5;
    const W g17 = BitSelect(g16, g15, in0);
    const W g18 = g16 & ~g13;
    const W g19 = g18 ^ g10;
    const W g20 = BitSelect(g19, g17, in4);
    const W g21 = g7 | g13;
    const W g22 = g21 & ~in1;
    const W g23 = g22 & ~in5;
    const W g24 = g14 ^ g23;
    const W g25 = BitSelect(g24, g20, in3);
    const W g26 = g10 & ~g24;
    const W g27 = BitSelect(g7, g26, in5);
    const W g28 = in3 ^ g22;
    const W g29 = BitSelect(g14, g28, g5);
    const W g30 = BitSelect(g29, g27, in3);
    const W g31 = g25 ^ g1;
    const W g32 = BitSelect(g31, g7, in5);
    const W g33 = BitSelect(g32, g24, in3);
    const W g34 = BitSelect(g33, g30, in2);
    const W g35 = BitSelect(g1, g31, g13);
    const W g36 = g26 ^ g28;
    const W g37 = BitSelect(g36, g35, in4);
    const W g38 = g11 | g16;
    const W g39 = g38 & ~g33;
    const W g40 = in4 & g30;
    const W g41 = g40 ^ g3;
    const W g42 = BitSelect(g41, g39, in3);
    const W g43 = BitSelect(g42, g37, in1);
    out0 ^= g25;
    out1 ^= g34;
    out2 ^= g43;
    out3 ^= g13;
  }
};

// S4: 32 gates (AND 2, OR 3, XOR 8, AND-NOT 2, NOT 3, SELECT 14).
template <>
struct BitSelectSBoxCircuit<3> {
  static constexpr unsigned kGates = 32;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = ~in2;
    const W g2 = in0 ^ in2;
    const W g3 = g2 | in0;
    const W g4 = BitSelect(g3, g1, in4);
    const W g5 = g2 ^ in4;
    const W g6 = g3 ^ in3;
    const W g7 = BitSelect(g5, g4, in1);
    const W g8 = g4 | g1;
    const W g9 = in0 ^ g8;
    const W g10 = g2 & g8;
    const W g11 = BitSelect(g10, g9, in1);
    const W g12 = BitSelect(g11, g7, in3);
    const W g13 = g5 | in0;
    const W g14 = BitSelect(g2, g6, in4);
    const W g15 = BitSelect(in2, g13, in3);
    const W g16 = g15 & in1;
    const W g17 = g14 ^ g16;
    const W g18 = BitSelect(g17, g12, in5);
    const W g19 = g5 ^ g6;
    const W g20 = BitSelect(g19, g11, in4);
    const W g21 = g13 & ~g19;
    const W g22 = g21 ^ in2;
    const W g23 = BitSelect(g22, g20, in1);
    const W g24 = BitSelect(g7, g21, in1);
    const W g25 = ~g17;
    const W g26 = BitSelect(g25, g4, in1);
    const W g27 = g26 & ~in3;
    const W g28 = g24 ^ g27;
    const W g29 = BitSelect(g28, g23, in5);
    const W g30 = ~g28;
    const W g31 = BitSelect(g12, g25, in5);
    const W g32 = BitSelect(g23, g30, in5);
    out0 ^= g32;
    out1 ^= g29;
    out2 ^= g18;
    out3 ^= g31;
  }
};

// S5: 47 gates (AND 4, OR 4, XOR 17, AND-NOT 4, NOT 2, SELECT 16).
template <>
struct BitSelectSBoxCircuit<4> {
  static constexpr unsigned kGates = 47;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = in3 | in0;
    const W g2 = in0 ^ in4;
    const W g3 = in2 & ~g2;
    const W g4 = BitSelect(g2, g3, in5);
    const W g5 = in4 | g4;
    const W g6 = g5 ^ in2;
    const W g7 = g6 | in0;
    const W g8 = g7 & in3;
    const W g9 = g4 ^ g8;
    const W g10 = g6 & ~g9;
    const W g11 = g7 ^ in3;
    const W g12 = g10 ^ g2;
    const W g13 = ~g7;
    const W g14 = BitSelect(in2, g13, g1);
    const W g15 = BitSelect(g6, g14, in0);
    const W g16 = BitSelect(g11, in3, in4);
    const W g17 = g16 & in5;
    const W g18 = g15 ^ g17;
    const W g19 = g1 & ~g18;
    const W g20 = BitSelect(g19, g11, in4);
    const W g21 = BitSelect(g20, g18, in1);
    const W g22 = in1 ^ g11;
    const W g23 = BitSelect(g22, g2, in3);
    const W g24 = g1 | g21;
    const W g25 = g24 ^ g22;
    const W g26 = BitSelect(g25, g23, in5);
    const W g27 = in4 ^ g25;
    const W g28 = in1 ^ g15;
    const W g29 = BitSelect(g5, g28, in3);
    const W g30 = g29 & in5;
    const W g31 = g27 ^ g30;
    const W g32 = BitSelect(g31, g26, in2);
    const W g33 = g12 ^ g22;
    const W g34 = g29 & ~g10;
    const W g35 = g34 ^ in4;
    const W g36 = BitSelect(g35, g33, in5);
    const W g37 = in0 ^ g31;
    const W g38 = ~g35;
    const W g39 = BitSelect(g3, g37, g14);
    const W g40 = g10 ^ g15;
    const W g41 = g40 ^ g26;
    const W g42 = BitSelect(g41, g39, in1);
    const W g43 = BitSelect(g42, g36, in3);
    const W g44 = BitSelect(g38, g16, in5);
    const W g45 = BitSelect(g12, g44, in0);
    const W g46 = g45 & in1;
    const W g47 = g9 ^ g46;
    out0 ^= g43;
    out1 ^= g32;
    out2 ^= g21;
    out3 ^= g47;
  }
};

// S6: 43 gates (AND 3, OR 2, XOR 11, AND-NOT 4, NOT 1, SELECT 22).
template <>
struct BitSelectSBoxCircuit<5> {
  static constexpr unsigned kGates = 43;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = in1 ^ in0;
    const W g2 = in5 | g1;
    const W g3 = in1 ^ in3;
    const W g4 = in5 ^ in3;
    const W g5 = BitSelect(g3, g4, in0);
    const W g6 = g4 ^ g1;
    const W g7 = ~g6;
    const W g8 = BitSelect(g6, g5, in2);
    const W g9 = in2 ^ in3;
    const W g10 = in1 | g9;
    const W g11 = BitSelect(in3, g10, in0);
    const W g12 = g1 & g3;
    const W g13 = g2 & ~in2;
    const W g14 = BitSelect(g12, g11, in5);
    const W g15 = g14 ^ g13;
    const W g16 = BitSelect(g15, g8, in4);
    const W g17 = BitSelect(g5, g7, in2);
    const W g18 = g7 & g17;
    const W g19 = g18 ^ g9;
    const W g20 = BitSelect(g19, g17, in1);
    const W g21 = in3 & ~g15;
    const W g22 = BitSelect(g7, g6, g21);
    const W g23 = g22 & ~g12;
    const W g24 = g23 ^ g9;
    const W g25 = BitSelect(g24, g22, in0);
    const W g26 = g14 & ~g21;
    const W g27 = BitSelect(g25, g20, in4);
    const W g28 = BitSelect(in2, g24, in5);
    const W g29 = BitSelect(g4, g7, g15);
    const W g30 = BitSelect(g29, g28, in4);
    const W g31 = BitSelect(in1, g9, g27);
    const W g32 = BitSelect(g26, in3, in4);
    const W g33 = g31 ^ g4;
    const W g34 = BitSelect(g33, g32, in0);
    const W g35 = BitSelect(g34, g30, in1);
    const W g36 = in0 ^ g19;
    const W g37 = BitSelect(g22, g36, in5);
    const W g38 = BitSelect(g6, g37, in4);
    const W g39 = BitSelect(in1, g18, in4);
    const W g40 = BitSelect(g31, g19, in4);
    const W g41 = BitSelect(g40, g39, in5);
    const W g42 = g41 & in2;
    const W g43 = g38 ^ g42;
    out0 ^= g43;
    out1 ^= g27;
    out2 ^= g16;
    out3 ^= g35;
  }
};

// S7: 43 gates (AND 5, OR 3, XOR 16, AND-NOT 3, NOT 2, SELECT 14).
template <>
struct BitSelectSBoxCircuit<6> {
  static constexpr unsigned kGates = 43;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = in1 & in3;
    const W g2 = in5 ^ in4;
    const W g3 = in4 & ~in5;
    const W g4 = g2 ^ g1;
    const W g5 = in3 ^ in1;
    const W g6 = BitSelect(g2, g5, in3);
    const W g7 = in5 ^ g6;
    const W g8 = g6 & g7;
    const W g9 = g5 ^ in2;
    const W g10 = in2 & ~g8;
    const W g11 = in1 ^ g6;
    const W g12 = g10 ^ g4;
    const W g13 = ~g10;
    const W g14 = BitSelect(g5, g9, in5);
    const W g15 = BitSelect(g11, g7, in2);
    const W g16 = g11 | g12;
    const W g17 = BitSelect(g15, g14, in4);
    const W g18 = BitSelect(g17, g12, in0);
    const W g19 = in0 ^ g12;
    const W g20 = in2 ^ g18;
    const W g21 = g14 ^ g19;
    const W g22 = BitSelect(g21, g20, in4);
    const W g23 = g14 ^ g3;
    const W g24 = BitSelect(g22, g19, in3);
    const W g25 = ~g18;
    const W g26 = g5 | g23;
    const W g27 = BitSelect(in1, g22, g24);
    const W g28 = BitSelect(g18, g13, in0);
    const W g29 = BitSelect(g28, g26, in5);
    const W g30 = g29 & in1;
    const W g31 = g24 ^ g30;
    const W g32 = g20 ^ g31;
    const W g33 = BitSelect(g21, g25, in5);
    const W g34 = g33 & ~in3;
    const W g35 = g32 ^ g34;
    const W g36 = g27 & in5;
    const W g37 = g12 ^ g36;
    const W g38 = BitSelect(g37, g35, in0);
    const W g39 = BitSelect(g9, g23, g11);
    const W g40 = g13 | g19;
    const W g41 = BitSelect(g40, g16, in4);
    const W g42 = g41 & in0;
    const W g43 = g39 ^ g42;
    out0 ^= g18;
    out1 ^= g38;
    out2 ^= g43;
    out3 ^= g31;
  }
};

// S8: 44 gates (AND 2, OR 4, XOR 17, AND-NOT 5, NOT 2, SELECT 14).
template <>
struct BitSelectSBoxCircuit<7> {
  static constexpr unsigned kGates = 44;
  template <typename W>
  static void Apply(W in0, W in1, W in2, W in3, W in4, W in5, W& out0, W& out1, W& out2, W& out3) {
    const W g1 = ~in0;
    const W g2 = in0 & ~in4;
    const W g3 = BitSelect(g2, g1, in2);
    const W g4 = in4 & ~in1;
    const W g5 = g3 ^ g4;
    const W g6 = in1 ^ in4;
    const W g7 = BitSelect(g6, in2, in1);
    const W g8 = in1 | in4;
    const W g9 = BitSelect(g8, g7, in0);
    const W g10 = g9 & in3;
    const W g11 = g5 ^ g10;
    const W g12 = in3 ^ g9;
    const W g13 = in2 ^ g1;
    const W g14 = BitSelect(g13, g12, in4);
    const W g15 = g2 | g12;
    const W g16 = g15 ^ in2;
    const W g17 = BitSelect(g16, g14, in1);
    const W g18 = BitSelect(g17, g11, in5);
    const W g19 = g11 ^ g15;
    const W g20 = BitSelect(g12, g19, in2);
    const W g21 = g13 ^ g19;
    const W g22 = BitSelect(g21, in2, in4);
    const W g23 = BitSelect(g22, g20, in1);
    const W g24 = in5 ^ g23;
    const W g25 = g5 ^ g12;
    const W g26 = BitSelect(g25, g24, in0);
    const W g27 = BitSelect(g26, g23, in5);
    const W g28 = g14 & ~g4;
    const W g29 = g28 ^ g16;
    const W g30 = g8 & ~in0;
    const W g31 = g29 ^ g30;
    const W g32 = g16 & ~in3;
    const W g33 = in0 ^ g21;
    const W g34 = g33 | g17;
    const W g35 = BitSelect(g34, g32, in0);
    const W g36 = g35 & in5;
    const W g37 = g31 ^ g36;
    const W g38 = ~g17;
    const W g39 = in4 ^ g13;
    const W g40 = g39 ^ g26;
    const W g41 = in1 | in2;
    const W g42 = g41 ^ g39;
    const W g43 = BitSelect(g42, g40, in3);
    const W g44 = BitSelect(g43, g38, in5);
    out0 ^= g18;
    out1 ^= g27;
    out2 ^= g37;
    out3 ^= g44;
  }
};

}  // namespace morrowgate
