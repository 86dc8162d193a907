// The circuits the S-box generator works on. A function of a box's six input bits is its truth
// table, one 64-bit number (bit x is its value on input x), so a gate on two functions is one
// operation on their tables, and a circuit is a list of gates, each after its operands.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace morrowgate {

using Table = std::uint64_t;
constexpr Table kAll = ~Table{0};
constexpr int kInputs = 6;
constexpr int kOutputs = 4;
constexpr int kBoxes = 8;

enum class GateSet { kTwoInput, kThreeInput, kBitSelect };

enum class Op : unsigned char { kInput, kAnd, kOr, kXor, kAndNot, kNot, kSelect, kTernary };

struct Gate {
  Op op;
  int a;  // operand gates; b is unused by kNot, c by all but kSelect and kTernary, all by kInput
  int b;
  int c;
  unsigned char truth;  // kTernary's table: bit (a << 2 | b << 1 | c) is its value
  Table value;
};

// The tables of a three-input gate's operands in its own terms.
constexpr unsigned char kFirst = 0xF0, kSecond = 0xCC, kThird = 0xAA;

inline Table Ternary(unsigned char truth, Table a, Table b, Table c) {
  Table value = 0;
  for (int m = 0; m < 8; ++m)
    if (truth >> m & 1) value |= (m & 4 ? a : ~a) & (m & 2 ? b : ~b) & (m & 1 ? c : ~c);
  return value;
}

inline Table Apply(Op op, Table a, Table b) {
  switch (op) {
    case Op::kAnd:
      return a & b;
    case Op::kOr:
      return a | b;
    case Op::kXor:
      return a ^ b;
    case Op::kAndNot:
      return a & ~b;
    case Op::kNot:
      return ~a;
    case Op::kInput:
    case Op::kSelect:
    case Op::kTernary:
      break;
  }
  return 0;
}

// Bit select: a where mask is 1, b where it is 0 (WebAssembly's v128.bitselect(a, b, mask)).
inline Table Select(Table a, Table b, Table mask) { return (a & mask) | (b & ~mask); }

inline bool ReadsThird(Op op) { return op == Op::kSelect || op == Op::kTernary; }

// The table of gate on operands of tables a, b and c.
inline Table Value(const Gate& gate, Table a, Table b, Table c) {
  if (gate.op == Op::kTernary) return Ternary(gate.truth, a, b, c);
  if (gate.op == Op::kSelect) return Select(a, b, c);
  return Apply(gate.op, a, b);
}

// Input bit v (0 is b1 of FIPS 46-3, the most significant of the six).
Table InputTable(int v);

// Output bit k (0 the most significant) of box: b1 b6 choose the row, b2 ... b5 the column.
Table OutputTable(int box, int k);

inline bool Agrees(Table value, Table target, Table care) { return ((value ^ target) & care) == 0; }

// The table of a three-input gate on gates a, b, c that equals target wherever care is set, or -1
// when none does. Combinations of the operands that care never meets are left 0.
inline int TruthOf(Table a, Table b, Table c, Table target, Table care) {
  int truth = 0;
  for (int m = 0; m < 8; ++m) {
    const Table where = care & (m & 4 ? a : ~a) & (m & 2 ? b : ~b) & (m & 1 ? c : ~c);
    const Table ones = where & target;
    if (ones != 0 && ones != where) return -1;
    if (ones != 0) truth |= 1 << m;
  }
  return truth;
}

struct Circuit {
  std::vector<Gate> gates;  // the inputs first, then every gate after its operands
  int outputs[kOutputs];

  // Gates that some output needs, inputs not counted.
  std::vector<bool> Live() const {
    std::vector<bool> live(gates.size(), false);
    for (int output : outputs) live[output] = true;
    for (int i = static_cast<int>(gates.size()) - 1; i >= kInputs; --i) {
      if (!live[i]) continue;
      live[gates[i].a] = true;
      if (gates[i].op != Op::kNot) live[gates[i].b] = true;
      if (ReadsThird(gates[i].op)) live[gates[i].c] = true;
    }
    return live;
  }
  int Size() const {
    const std::vector<bool> live = Live();
    return static_cast<int>(std::count(live.begin() + kInputs, live.end(), true));
  }
};

// The six inputs as gates: the first gates of every circuit.

std::vector<Gate> InputGates();

// The distinct operands of a gate.
std::vector<int> Operands(const Gate& gate);

// How many live gates and outputs read each gate.
std::vector<int> Readers(const Circuit& circuit);

// Whether the circuit's outputs are box's four output bits on all 64 inputs.

bool MatchesTables(int box, const Circuit& circuit);

}  // namespace morrowgate
