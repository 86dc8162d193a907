#include "search/generator/header_text.h"

#include <algorithm>
#include <cstdio>

#include "search/generator/gate_order.h"
#include "search/generator/output_folds.h"

namespace morrowgate {

namespace {

const char* OpName(Op op) {
  switch (op) {
    case Op::kAnd:
      return "AND";
    case Op::kOr:
      return "OR";
    case Op::kXor:
      return "XOR";
    case Op::kAndNot:
      return "AND-NOT";
    case Op::kNot:
      return "NOT";
    case Op::kSelect:
      return "SELECT";
    case Op::kInput:
    case Op::kTernary:
      break;
  }
  return "";
}

std::string Hex(unsigned char truth) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", truth);
  return text;
}

// The gate with operand first in its first place and its table permuted to match. vpternlog
// overwrites its first operand, so a first operand that no later gate reads needs no copy.
Gate WithFirst(const Gate& gate, int first) {
  const int slots[3] = {gate.a, gate.b, gate.c};
  const int at = first == gate.a ? 0 : first == gate.b ? 1 : 2;
  int order[3] = {at, 0, 0};  // order[k]: the old place of the new place k
  for (int old = 0, k = 1; old < 3; ++old)
    if (old != at) order[k++] = old;
  Gate permuted = gate;
  permuted.a = slots[order[0]];
  permuted.b = slots[order[1]];
  permuted.c = slots[order[2]];
  permuted.truth = 0;
  for (int m = 0; m < 8; ++m) {
    int old = 0;
    for (int k = 0; k < 3; ++k) old |= (m >> (2 - k) & 1) << (2 - order[k]);
    if (gate.truth >> old & 1) permuted.truth |= 1u << m;
  }
  return permuted;
}

// The table of a gate reading at most two gates, first and one other, as a gate on first, the
// other and a third operand w, XORed with w.
unsigned char WithWordThird(const Gate& gate, int first) {
  const int slots[3] = {gate.a, gate.b, gate.c};
  unsigned char truth = 0;
  for (int m = 0; m < 8; ++m) {
    const int x = m >> 2 & 1, y = m >> 1 & 1, w = m & 1;
    int old = 0;  // the gate's own minterm where first is x and second y
    for (int k = 0; k < 3; ++k) old |= (slots[k] == first ? x : y) << (2 - k);
    if ((gate.truth >> old & 1) != w) truth |= 1u << m;
  }
  return truth;
}

}  // namespace

std::string EmitTwoInput(const char* structure, int box, const Circuit& circuit,
                         const std::vector<int>& order) {
  std::vector<std::string> names(circuit.gates.size());
  for (int v = 0; v < kInputs; ++v) names[v] = "in" + std::to_string(v);
  const Op ops[] = {Op::kAnd, Op::kOr, Op::kXor, Op::kAndNot, Op::kNot, Op::kSelect};
  int counts[6] = {};
  std::string body;
  int number = 0;
  for (int i : order) {
    const Gate& gate = circuit.gates[i];
    names[i] = "g" + std::to_string(++number);
    const std::string& a = names[gate.a];
    const std::string& b = names[gate.b];
    std::string expression;
    switch (gate.op) {
      case Op::kAnd:
        expression = a + " & " + b;
        break;
      case Op::kOr:
        expression = a + " | " + b;
        break;
      case Op::kXor:
        expression = a + " ^ " + b;
        break;
      case Op::kAndNot:
        expression = a + " & ~" + b;
        break;
      case Op::kNot:
        expression = "~" + a;
        break;
      case Op::kSelect:
        expression = "BitSelect(" + a + ", " + b + ", " + names[gate.c] + ")";
        break;
      case Op::kInput:
      case Op::kTernary:
        break;
    }
    counts[std::find(ops, ops + 6, gate.op) - ops]++;
    body += "    const W " + names[i] + " = " + expression + ";\n";
  }
  for (int k = 0; k < kOutputs; ++k)
    body += "    out" + std::to_string(k) + " ^= " + names[circuit.outputs[k]] + ";\n";
  std::string tally;
  for (int o = 0; o < 6; ++o)
    if (counts[o] > 0 || ops[o] != Op::kSelect)
      tally += std::string(o ? ", " : "") + OpName(ops[o]) + " " + std::to_string(counts[o]);
  return "// S" + std::to_string(box + 1) + ": " + std::to_string(number) + " gates (" + tally +
         ").\ntemplate <>\nstruct " + structure + "<" + std::to_string(box) +
         "> {\n  static constexpr unsigned kGates = " + std::to_string(number) +
         ";\n  template <typename W>\n  static void Apply(W in0, W in1, W in2, W in3, W in4, W "
         "in5, "
         "W& out0, W& out1, W& out2, W& out3) {\n" +
         body + "  }\n};\n";
}

std::string EmitThreeInput(int box, const Circuit& circuit) {
  std::vector<std::string> names(circuit.gates.size());
  for (int v = 0; v < kInputs; ++v) names[v] = "in" + std::to_string(v);
  const std::vector<int> order = EmissionOrder(circuit);
  const std::vector<int> lastReader = LastReaders(circuit, order);
  const std::vector<int> readers = Readers(circuit);
  std::vector<int> below(circuit.gates.size(), -1);  // the next gate of a chain, or -1
  std::vector<bool> bottom(circuit.gates.size(), false);
  std::vector<bool> folded(kOutputs, false);
  for (int k = 0; k < kOutputs; ++k) {
    const std::vector<int> chain = FoldChain(circuit, readers, k);
    folded[k] = !chain.empty();
    for (std::size_t i = 0; i < chain.size(); ++i) {
      names[chain[i]] = "out" + std::to_string(k);
      if (i + 1 < chain.size()) below[chain[i]] = chain[i + 1];
    }
    if (folded[k]) bottom[chain.back()] = true;
  }
  std::string body;
  for (std::size_t place = 0; place < order.size(); ++place) {
    const int i = order[place];
    const Gate& gate = circuit.gates[i];
    if (names[i].empty()) names[i] = "g" + std::to_string(place + 1);
    const std::string assigned = bottom[i] || below[i] >= 0 ? "    " : "    const W ";
    Gate emitted = gate;
    if (below[i] >= 0)
      emitted = WithFirst(gate, below[i]);
    else
      for (int operand : Operands(gate))
        if (lastReader[operand] == static_cast<int>(place)) emitted = WithFirst(gate, operand);
    std::string third = names[emitted.c];
    if (bottom[i]) {
      const std::vector<int> operands = Operands(gate);
      const int second = operands[0] == emitted.a ? operands.back() : operands[0];
      emitted.b = second;
      emitted.truth = WithWordThird(gate, emitted.a);
      third = names[i];
    }
    body += assigned + names[i] + " = Ternary<" + Hex(emitted.truth) + ">(" + names[emitted.a] +
            ", " + names[emitted.b] + ", " + third + ");\n";
  }
  int xors = 0;
  for (int k = 0; k < kOutputs; ++k) {
    if (folded[k]) continue;
    body += "    out" + std::to_string(k) + " ^= " + names[circuit.outputs[k]] + ";\n";
    ++xors;
  }
  const std::string gates = std::to_string(order.size());
  return "// S" + std::to_string(box + 1) + ": " + gates + " gates, " + std::to_string(xors) +
         " output XORs (" + std::to_string(kOutputs - xors) + " folded), " +
         std::to_string(Copies(circuit)) +
         " gates reading no operand for the last time.\ntemplate <>\nstruct "
         "TernarySBoxCircuit<" +
         std::to_string(box) + "> {\n  static constexpr unsigned kGates = " + gates +
         ";\n  template <typename W>\n  static void Apply(W in0, W in1, W in2, W in3, W in4, W "
         "in5, W& out0, W& out1, W& out2, W& out3) {\n" +
         body + "  }\n};\n";
}

const char* const kTwoInputPreamble =
    "// SBoxCircuit<b>::Apply is box b + 1: in0 ... in5 are its input bits b1 ... b6 (b1 b6 choose "
    "the\n"
    "// row, b2 ... b5 the column), and its four output bits, the most significant first, are "
    "XORed\n"
    "// into out0 ... out3. W is any type whose & | ^ ~ work bit by bit, so every bit position of "
    "a\n"
    "// word is a box of its own. The gates are in an order that holds few values at once, so "
    "that\n"
    "// fewer of them spill from the registers.\n"
    "#pragma once\n\n"
    "namespace morrowgate {\n\n"
    "template <unsigned kBox>\nstruct SBoxCircuit;\n";

const char* const kThreeInputPreamble =
    "// TernarySBoxCircuit<b>::Apply is box b + 1 as SBoxCircuit<b>::Apply is (search/"
    "sbox_circuits.h),\n"
    "// made of one gate: Ternary<t>(a, b, c) is bit (a << 2 | b << 1 | c) of t, bit by bit "
    "(search/\n"
    "// ternary_gate.h). Where an output's XOR into its word folds into the gates, they write "
    "the word\n"
    "// (outk = Ternary<t>(..., outk)), and no XOR is left for it at the end.\n"
    "#pragma once\n\n"
    "#include \"search/ternary_gate.h\"\n\n"
    "namespace morrowgate {\n\n"
    "template <unsigned kBox>\nstruct TernarySBoxCircuit;\n";

const char* const kBitSelectPreamble =
    "// BitSelectSBoxCircuit<b>::Apply is box b + 1 as SBoxCircuit<b>::Apply is (search/"
    "sbox_circuits.h),\n"
    "// made of its gates and bit select: BitSelect(a, b, mask) is a where mask is 1 and b where "
    "it "
    "is 0,\n"
    "// bit by bit (search/bit_select_gate.h).\n"
    "#pragma once\n\n"
    "#include \"search/bit_select_gate.h\"\n\n"
    "namespace morrowgate {\n\n"
    "template <unsigned kBox>\nstruct BitSelectSBoxCircuit;\n";

}  // namespace morrowgate
