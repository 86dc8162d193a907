// Writes the S-box circuits: each S-box of FIPS 46-3 as a circuit derived from the tables in
// engine/des_tables.h, in one of three gate sets. The two-input set has AND, OR, XOR, AND-NOT and
// NOT; the bit-select set has those and bit select, a where mask is 1 and b where it is 0
// (WebAssembly's v128.bitselect, ARM's vbsl); the three-input set has one gate, any function of
// three inputs, named by its truth table as an 8-bit constant: bit (a << 2 | b << 1 | c) of the
// constant is the gate's value on inputs a, b, c (the immediate operand of AVX-512's vpternlog).
//
//   sbox_generator two-input|three-input|bit-select OUTPUT_FILE
//                  [RESTARTS [RUNS [GENERATIONS [THREADS]]]]
//
// A function of the six input bits is its truth table, one 64-bit number (bit x is its value on
// input x), so a gate on two functions is one operation on their tables. Each output bit is built
// by Shannon decomposition on an input bit s, written with XOR: f = g ^ (h & s), where g has to be
// right only where s is 0 and h only where s is 1 (the other half is free, a "don't care"). Before
// splitting, a function is looked up among the gates already built (for earlier outputs too), then
// tried as one or two new gates over them (two-input gates, in a second build of each restart,
// also as up to three new gates over any three of them where a split takes more); the first levels
// of splitting try every input bit and every way of combining the halves and keep the smallest
// result. The outputs are built one after another so that later ones reuse the gates of earlier
// ones; restarts try other orders of the outputs and of the input bits, and a last pass builds each
// output again on the gates of the other three while that saves gates. Bit select joins two halves
// as one gate, (s ? h : g).
//
// The best of the restarts then evolves (see Evolution): RUNS runs of GENERATIONS changes each,
// each seeded by its box and its number, shared among THREADS threads, and the smallest circuit
// found is kept. Everything is seeded, so the same arguments give the same file whatever the
// number of threads.
//
// With three-input gates every way of joining the halves of a split is one gate, a function is
// looked up as one gate over any one, two or three gates already built and, in the first levels
// of splitting, as two new gates over five built ones (TwoTernaries) and, where a split takes more
// than three gates, as three over seven (ThreeTernaries), and at the end a gate whose only reader
// has room for its operands is merged into that reader. What a circuit costs is its gates and the
// XORs of its outputs into their words that cannot fold into a gate with room for the word
// (FoldChain, Instructions). The gates are written in an order, and with their operands in an
// order, that spares vpternlog copies of its operands (see EmissionOrder), and circuits are
// compared by their instructions and copies together (Better). Two-input gates are written in an
// order that holds few values at once (LowPressureOrder), for the registers of the kernels that run
// them.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/des_tables.h"
#include "search/small_circuits.h"

namespace morrowgate {

namespace {

using Table = std::uint64_t;
constexpr Table kAll = ~Table{0};
constexpr int kInputs = 6;
constexpr int kOutputs = 4;
constexpr int kBoxes = 8;
// Splitting levels at which every input bit is tried; deeper ones take the first one that splits.
constexpr int kExhaustiveLevels = 3;
// Splitting levels at which the three-input builder also looks a function up as two new gates
// over five built ones before it splits.
constexpr int kTwoGateLevels = 3;
// Splitting levels at which the three-input builder looks a function whose split takes more than
// three gates up as three new gates over seven built ones, and how many of the latest gates (with
// the inputs) it tries there.
constexpr int kThreeTernaryLevels = 2;
constexpr int kThreeTernaryRecent = 8;
constexpr int kDefaultThreads = 6;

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

Table Ternary(unsigned char truth, Table a, Table b, Table c) {
  Table value = 0;
  for (int m = 0; m < 8; ++m)
    if (truth >> m & 1) value |= (m & 4 ? a : ~a) & (m & 2 ? b : ~b) & (m & 1 ? c : ~c);
  return value;
}

Table Apply(Op op, Table a, Table b) {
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
Table Select(Table a, Table b, Table mask) { return (a & mask) | (b & ~mask); }

bool ReadsThird(Op op) { return op == Op::kSelect || op == Op::kTernary; }

// The table of gate on operands of tables a, b and c.
Table Value(const Gate& gate, Table a, Table b, Table c) {
  if (gate.op == Op::kTernary) return Ternary(gate.truth, a, b, c);
  if (gate.op == Op::kSelect) return Select(a, b, c);
  return Apply(gate.op, a, b);
}

// Input bit v (0 is b1 of FIPS 46-3, the most significant of the six).
Table InputTable(int v) {
  Table table = 0;
  for (int x = 0; x < 64; ++x) table |= Table((x >> (kInputs - 1 - v)) & 1) << x;
  return table;
}

// Output bit k (0 the most significant) of box: b1 b6 choose the row, b2 ... b5 the column.
Table OutputTable(int box, int k) {
  Table table = 0;
  for (int x = 0; x < 64; ++x) {
    const int row = ((x >> 4) & 2) | (x & 1);
    const int column = (x >> 1) & 15;
    const int value = kSBoxes[box * 64 + row * 16 + column];
    table |= Table((value >> (kOutputs - 1 - k)) & 1) << x;
  }
  return table;
}

bool Agrees(Table value, Table target, Table care) { return ((value ^ target) & care) == 0; }

// The table of a three-input gate on gates a, b, c that equals target wherever care is set, or -1
// when none does. Combinations of the operands that care never meets are left 0.
int TruthOf(Table a, Table b, Table c, Table target, Table care) {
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

// What one restart of the builder takes: the orders of the outputs and of the input bits, and
// whether two-input gates are also looked up as circuits of three over three built ones.
struct Orders {
  int outputs[kOutputs];
  std::vector<int> inputs;
  bool smallCircuits;
};

class Builder {
 public:
  Builder(GateSet gateSet, const Orders& orders)
      : gateSet_(gateSet), inputOrder_(orders.inputs), smallCircuits_(orders.smallCircuits) {}

  std::vector<Gate>& Gates() { return gates_; }

  // A gate that equals target wherever care is set.
  int Build(Table target, Table care, unsigned splitInputs, int level) {
    if (int found = Find(target, care); found >= 0) return found;
    if (gateSet_ == GateSet::kThreeInput) {
      if (int found = OneTernary(target, care); found >= 0) return found;
      if (level < kTwoGateLevels)
        if (int found = TwoTernaries(target, care); found >= 0) return found;
    } else {
      if (int found = OneGate(target, care); found >= 0) return found;
      if (int found = TwoGates(target, care); found >= 0) return found;
    }
    const std::size_t start = gates_.size();
    std::vector<Gate> best;
    int bestResult = -1;
    for (int s : inputOrder_) {
      const Table on = care & gates_[s].value;
      const Table off = care & ~gates_[s].value;
      if ((splitInputs >> s & 1) || !on || !off) continue;
      const unsigned split = splitInputs | 1u << s;
      for (int form = 0; form < 3; ++form) {
        const int result = Split(form, target, s, on, off, split, level + 1);
        if (bestResult < 0 || gates_.size() - start < best.size()) {
          best.assign(gates_.begin() + static_cast<std::ptrdiff_t>(start), gates_.end());
          bestResult = result;
        }
        gates_.resize(start);
      }
      if (level >= kExhaustiveLevels) break;
    }
    // Once one and two new gates have failed, a split takes three at least: of as many, the split
    // is kept, and a circuit of three over built gates only replaces a larger one.
    if (smallCircuits_ && best.size() > kMaxSmallGates)
      if (int found = ThreeGates(target, care); found >= 0) return found;
    if (gateSet_ == GateSet::kThreeInput && level < kThreeTernaryLevels && best.size() > 3)
      if (int found = ThreeTernaries(target, care); found >= 0) return found;
    gates_.resize(start);
    gates_.insert(gates_.end(), best.begin(), best.end());
    return bestResult;
  }

 private:
  int Add(Op op, int a, int b) {
    gates_.push_back({op, a, b, -1, 0, Apply(op, gates_[a].value, gates_[b].value)});
    return static_cast<int>(gates_.size()) - 1;
  }

  int AddSelect(int a, int b, int mask) {
    const Table value = Select(gates_[a].value, gates_[b].value, gates_[mask].value);
    gates_.push_back({Op::kSelect, a, b, mask, 0, value});
    return static_cast<int>(gates_.size()) - 1;
  }

  int AddTernary(unsigned char truth, int a, int b, int c) {
    const Table value = Ternary(truth, gates_[a].value, gates_[b].value, gates_[c].value);
    gates_.push_back({Op::kTernary, a, b, c, truth, value});
    return static_cast<int>(gates_.size()) - 1;
  }

  // The halves of target where input s is 1 (on) and 0 (off), combined in one of three ways:
  // form 0 builds the off half first and corrects the on half with h & s, form 1 the other way
  // round with h & ~s, form 2 builds both halves apart and joins them with (g & ~s) | (h & s).
  int Split(int form, Table target, int s, Table on, Table off, unsigned split, int level) {
    if (gateSet_ == GateSet::kThreeInput)
      return SplitTernary(form, target, s, on, off, split, level);
    switch (form) {
      case 0:
        if ((target & off) == 0) return Add(Op::kAnd, Build(target, on, split, level), s);
        if ((~target & on) == 0) return Add(Op::kOr, Build(target, off, split, level), s);
        return Correct(Op::kAnd, target, s, off, on, split, level);
      case 1:
        if ((target & on) == 0) return Add(Op::kAndNot, Build(target, off, split, level), s);
        return Correct(Op::kAndNot, target, s, on, off, split, level);
      default: {
        const int g = Build(target, off, split, level);
        const int h = Build(target, on, split, level);
        if (gateSet_ == GateSet::kBitSelect) return AddSelect(h, g, s);
        return Add(Op::kOr, Add(Op::kAndNot, g, s), Add(Op::kAnd, h, s));
      }
    }
  }

  // The same three forms, each joined by one three-input gate.
  int SplitTernary(int form, Table target, int s, Table on, Table off, unsigned split, int level) {
    const int g = Build(target, form == 1 ? on : off, split, level);
    if (form == 2) {
      const int h = Build(target, on, split, level);
      return AddTernary((kFirst & kThird) | (~kFirst & kSecond), s, g, h);  // s ? h : g
    }
    const int h = Build(target ^ gates_[g].value, form == 1 ? off : on, split, level);
    const unsigned char when = form == 1 ? ~kFirst : kFirst;
    return AddTernary(kSecond ^ (kThird & when), s, g, h);  // g ^ (h & s), or & ~s
  }

  // g ^ (h op s): g right on first, h the difference on second.
  int Correct(Op op, Table target, int s, Table first, Table second, unsigned split, int level) {
    const int g = Build(target, first, split, level);
    const int h = Build(target ^ gates_[g].value, second, split, level);
    return Add(Op::kXor, g, Add(op, h, s));
  }

  int Find(Table target, Table care) const {
    for (std::size_t i = 0; i < gates_.size(); ++i)
      if (Agrees(gates_[i].value, target, care)) return static_cast<int>(i);
    return -1;
  }

  int OneGate(Table target, Table care) {
    const int n = static_cast<int>(gates_.size());
    for (int i = 0; i < n; ++i) {
      const Table a = gates_[i].value;
      if (Agrees(~a, target, care)) return Add(Op::kNot, i, i);
      for (int j = i + 1; j < n; ++j) {
        const Table b = gates_[j].value;
        if (Agrees(a & b, target, care)) return Add(Op::kAnd, i, j);
        if (Agrees(a | b, target, care)) return Add(Op::kOr, i, j);
        if (Agrees(a ^ b, target, care)) return Add(Op::kXor, i, j);
        if (Agrees(a & ~b, target, care)) return Add(Op::kAndNot, i, j);
        if (Agrees(b & ~a, target, care)) return Add(Op::kAndNot, j, i);
      }
    }
    return -1;
  }

  // target as one three-input gate over one, two or three gates already built, the fewest
  // operands first (a gate that reads fewer words keeps fewer of them alive).
  int OneTernary(Table target, Table care) {
    const int n = static_cast<int>(gates_.size());
    for (int i = 0; i < n; ++i) {
      const Table x = gates_[i].value;
      const int truth = TruthOf(x, x, x, target, care);
      if (truth >= 0) return AddTernary(static_cast<unsigned char>(truth), i, i, i);
    }
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) {
        const Table y = gates_[j].value;
        const int truth = TruthOf(gates_[i].value, y, y, target, care);
        if (truth >= 0) return AddTernary(static_cast<unsigned char>(truth), i, j, j);
      }
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j)
        for (int k = j + 1; k < n; ++k) {
          const int truth =
              TruthOf(gates_[i].value, gates_[j].value, gates_[k].value, target, care);
          if (truth >= 0) return AddTernary(static_cast<unsigned char>(truth), i, j, k);
        }
    return -1;
  }

  // target as one three-input gate over a new one and two more, five gates already built in all:
  // T(T'(x, y, z), u, v). On each of the four combinations of u and v, target has to be a
  // constant, or one function of x, y, z, or its complement; that function is T'.
  int TwoTernaries(Table target, Table care) {
    const int n = static_cast<int>(gates_.size());
    for (int x = 0; x < n; ++x)
      for (int y = x + 1; y < n; ++y)
        for (int z = y + 1; z < n; ++z) {
          Table inner[8];
          for (int m = 0; m < 8; ++m) inner[m] = care & Cell(m, x, y, z);
          for (int u = 0; u < n; ++u) {
            if (u == x || u == y || u == z) continue;
            for (int v = u + 1; v < n; ++v) {
              if (v == x || v == y || v == z) continue;
              const int truth = InnerTruth(inner, gates_[u].value, gates_[v].value, target);
              if (truth < 0) continue;
              const int first = AddTernary(static_cast<unsigned char>(truth), x, y, z);
              const int outer =
                  TruthOf(gates_[first].value, gates_[u].value, gates_[v].value, target, care);
              if (outer >= 0) return AddTernary(static_cast<unsigned char>(outer), first, u, v);
              gates_.pop_back();
            }
          }
        }
    return -1;
  }

  // The inner gate's table for TwoTernaries, or -1.
  static int InnerTruth(const Table inner[8], Table u, Table v, Table target) {
    Table slices[4];
    for (int q = 0; q < 4; ++q) slices[q] = (q & 2 ? u : ~u) & (q & 1 ? v : ~v);
    return InnerTruth(inner, slices, 4, target);
  }

  // The table of a gate over the three gates whose cells are inner that equals target, or its
  // complement, on each slice where target is not constant; -1 when there is none.
  static int InnerTruth(const Table inner[8], const Table* slices, int count, Table target) {
    int known = 0, value = 0;
    for (int q = 0; q < count; ++q) {
      const Table slice = slices[q];
      int defined = 0, ones = 0;
      for (int m = 0; m < 8; ++m) {
        const Table where = inner[m] & slice;
        if (!where) continue;
        const Table set = where & target;
        if (set && set != where) return -1;
        defined |= 1 << m;
        if (set) ones |= 1 << m;
      }
      if (ones == 0 || ones == defined) continue;
      const int overlap = defined & known;
      if (((ones ^ value) & overlap) == 0) {
        value |= ones;
      } else if (((~ones ^ value) & overlap) == 0) {
        value |= ~ones & defined;
      } else {
        return -1;
      }
      known |= defined;
    }
    return known ? value : -1;
  }

  // target as three new gates over seven built ones, T(X, Y, g) with X = T1(a, b, c) and
  // Y = T2(d, e, f). Where (a, b, c) take one of their 8 combinations and g one value, X is a
  // constant, so there target is a constant, Y or Y's complement: the slices where it is not
  // constant give Y's table (InnerTruth), and then X has to split the 8 combinations in two, each
  // half with one function of Y for each value of g. Only the inputs and the latest gates are
  // tried, which is where the gates of a split half are.
  int ThreeTernaries(Table target, Table care) {
    const int n = static_cast<int>(gates_.size());
    std::vector<int> candidates;
    for (int i = 0; i < n; ++i)
      if (i < kInputs || i >= n - kThreeTernaryRecent) candidates.push_back(i);
    struct Triple {
      int a, b, c;
      Table cells[8];  // care and each combination of a, b, c
    };
    std::vector<Triple> triples;
    const int count = static_cast<int>(candidates.size());
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j)
        for (int k = j + 1; k < count; ++k) {
          Triple triple{candidates[i], candidates[j], candidates[k], {}};
          for (int m = 0; m < 8; ++m)
            triple.cells[m] = care & Cell(m, triple.a, triple.b, triple.c);
          triples.push_back(triple);
        }
    for (int g : candidates) {
      const Table gValue = gates_[g].value;
      for (const Triple& x : triples) {
        if (x.a == g || x.b == g || x.c == g) continue;
        Table slices[16];  // where target is not constant, each value of g and combination of x
        int mixed = 0;
        for (int q = 0; q < 16; ++q) {
          const Table slice = x.cells[q & 7] & (q & 8 ? gValue : ~gValue);
          if ((slice & target) && (slice & ~target)) slices[mixed++] = slice;
        }
        if (mixed == 0) continue;
        for (const Triple& y : triples) {
          const int yTruth = InnerTruth(y.cells, slices, mixed, target);
          if (yTruth < 0) continue;
          const Table yValue = Ternary(static_cast<unsigned char>(yTruth), gates_[y.a].value,
                                       gates_[y.b].value, gates_[y.c].value);
          const int xTruth = SplitByY(x.cells, gValue, yValue, target);
          if (xTruth < 0) continue;
          const int first = AddTernary(static_cast<unsigned char>(xTruth), x.a, x.b, x.c);
          const int second = AddTernary(static_cast<unsigned char>(yTruth), y.a, y.b, y.c);
          const int outer =
              TruthOf(gates_[first].value, gates_[second].value, gValue, target, care);
          if (outer >= 0) return AddTernary(static_cast<unsigned char>(outer), first, second, g);
          gates_.resize(static_cast<std::size_t>(n));
        }
      }
    }
    return -1;
  }

  // Where gates a, b and c take combination m (bit 4 of m is a's value, bit 1 c's).
  Table Cell(int m, int a, int b, int c) const {
    return (m & 4 ? gates_[a].value : ~gates_[a].value) &
           (m & 2 ? gates_[b].value : ~gates_[b].value) &
           (m & 1 ? gates_[c].value : ~gates_[c].value);
  }

  // X's table over the 8 cells for ThreeTernaries, or -1: on each cell and value of g, target has
  // to be one of 0, 1, y and ~y, the same one on every cell of a half and value of g.
  static int SplitByY(const Table cells[8], Table g, Table y, Table target) {
    // fits[p][v]: the cells where target is function p of y (0, 1, y, ~y) when g is v.
    unsigned fits[4][2] = {};
    for (int m = 0; m < 8; ++m)
      for (int v = 0; v < 2; ++v) {
        const Table where = cells[m] & (v ? g : ~g);
        const Table functions[4] = {0, kAll, y, ~y};
        for (int p = 0; p < 4; ++p)
          if (((functions[p] ^ target) & where) == 0) fits[p][v] |= 1u << m;
      }
    unsigned halves[16];  // the cells where target is p0 of y when g is 0 and p1 when g is 1
    for (int p = 0; p < 16; ++p) halves[p] = fits[p & 3][0] & fits[p >> 2][1];
    for (int zero = 0; zero < 16; ++zero)
      for (int one = zero; one < 16; ++one)
        if ((halves[zero] | halves[one]) == 0xFF) return ~halves[zero] & 0xFF;
    return -1;
  }

  // target as (i op j) op k over gates already built. XOR's last operand is looked up among the
  // sorted tables; the others are tried only when the first gate leaves them a chance.
  int TwoGates(Table target, Table care) {
    const int n = static_cast<int>(gates_.size());
    std::vector<std::pair<Table, int>> sorted(n);
    for (int k = 0; k < n; ++k) sorted[k] = {gates_[k].value & care, k};
    std::sort(sorted.begin(), sorted.end());
    const Table want = target & care;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (i == j) continue;
        for (Op op : {Op::kAnd, Op::kOr, Op::kXor, Op::kAndNot}) {
          if (op != Op::kAndNot && j < i) continue;
          const Table m = Apply(op, gates_[i].value, gates_[j].value) & care;
          const auto match =
              std::lower_bound(sorted.begin(), sorted.end(), std::pair(want ^ m, -1));
          if (match != sorted.end() && match->first == (want ^ m))
            return Add(Op::kXor, Add(op, i, j), match->second);
          for (int k = 0; k < n; ++k) {
            const Table c = sorted[k].first;
            const int gate = sorted[k].second;
            if ((want & ~m) == 0 && (m & c) == want) return Add(Op::kAnd, Add(op, i, j), gate);
            if ((want & ~m) == 0 && (m & ~c & care) == want)
              return Add(Op::kAndNot, Add(op, i, j), gate);
            if ((m & ~want) == 0 && (m | c) == want) return Add(Op::kOr, Add(op, i, j), gate);
            if ((m & want) == 0 && (c & ~m) == want) return Add(Op::kAndNot, gate, Add(op, i, j));
          }
        }
      }
    }
    return -1;
  }

  // target as a circuit of up to three new gates over any three gates already built: on their
  // values target is a partial function of three inputs, looked up in SmallCircuits.
  int ThreeGates(Table target, Table care) {
    static const SmallCircuits kSmallCircuits;
    const int n = static_cast<int>(gates_.size());
    std::vector<Table> pairs(static_cast<std::size_t>(n) * n * 4);  // care on each of the 4
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j)
        for (int q = 0; q < 4; ++q)
          pairs[(i * n + j) * 4 + q] = care & (q & 2 ? gates_[i].value : ~gates_[i].value) &
                                       (q & 1 ? gates_[j].value : ~gates_[j].value);
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j)
        for (int k = j + 1; k < n; ++k) {
          const Table z = gates_[k].value;
          unsigned smallCare = 0, smallValue = 0;
          bool partial = true;
          for (int m = 0; m < 8 && partial; ++m) {
            const Table where = pairs[(i * n + j) * 4 + (m >> 1)] & (m & 1 ? z : ~z);
            const Table ones = where & target;
            partial = ones == 0 || ones == where;
            if (where) smallCare |= 1u << m;
            if (ones) smallValue |= 1u << m;
          }
          if (!partial) continue;
          const SmallCircuit* circuit = kSmallCircuits.Find(smallCare, smallValue);
          if (circuit == nullptr) continue;
          std::vector<int> operands = {i, j, k};
          for (int g = 0; g < circuit->size; ++g) {
            const SmallGate& gate = circuit->gates[g];
            operands.push_back(
                Add(kSmallOps[static_cast<int>(gate.op)], operands[gate.a], operands[gate.b]));
          }
          return operands[circuit->output];
        }
    return -1;
  }

  static constexpr Op kSmallOps[] = {Op::kAnd, Op::kOr, Op::kXor, Op::kAndNot, Op::kNot};

  GateSet gateSet_;
  std::vector<int> inputOrder_;
  bool smallCircuits_;
  std::vector<Gate> gates_;
};

std::vector<Gate> InputGates() {
  std::vector<Gate> gates;
  for (int v = 0; v < kInputs; ++v) gates.push_back({Op::kInput, -1, -1, -1, 0, InputTable(v)});
  return gates;
}

// The gates some output other than skipped needs, in their order, renumbered; outputs follow.
std::vector<Gate> ConeWithout(const Circuit& circuit, int skipped, int outputs[kOutputs]) {
  Circuit others = circuit;
  for (int k = 0; k < kOutputs; ++k)
    if (k == skipped) others.outputs[k] = others.outputs[(k + 1) % kOutputs];
  const std::vector<bool> live = others.Live();
  std::vector<int> renumbered(circuit.gates.size(), -1);
  std::vector<Gate> gates = InputGates();
  for (int i = 0; i < kInputs; ++i) renumbered[i] = i;
  for (std::size_t i = kInputs; i < circuit.gates.size(); ++i) {
    if (!live[i]) continue;
    Gate gate = circuit.gates[i];
    gate.a = renumbered[gate.a];
    gate.b = renumbered[gate.b];
    if (ReadsThird(gate.op)) gate.c = renumbered[gate.c];
    renumbered[i] = static_cast<int>(gates.size());
    gates.push_back(gate);
  }
  for (int k = 0; k < kOutputs; ++k) outputs[k] = renumbered[circuit.outputs[k]];
  return gates;
}

Circuit BuildOnce(GateSet gateSet, int box, const Orders& orders) {
  Builder builder(gateSet, orders);
  builder.Gates() = InputGates();
  Circuit circuit;
  for (int i = 0; i < kOutputs; ++i) {
    const int k = orders.outputs[i];
    circuit.outputs[k] = builder.Build(OutputTable(box, k), kAll, 0, 0);
  }
  circuit.gates = builder.Gates();
  return circuit;
}

// Builds each output again on the gates of the other three, while that makes the circuit smaller.
void Rebuild(GateSet gateSet, int box, Circuit& circuit, const Orders& orders) {
  for (bool smaller = true; smaller;) {
    smaller = false;
    for (int k = 0; k < kOutputs; ++k) {
      Builder builder(gateSet, orders);
      Circuit candidate;
      builder.Gates() = ConeWithout(circuit, k, candidate.outputs);
      candidate.outputs[k] = builder.Build(OutputTable(box, k), kAll, 0, 0);
      candidate.gates = builder.Gates();
      if (candidate.Size() < circuit.Size()) {
        circuit = candidate;
        smaller = true;
      }
    }
  }
}

// The distinct operands of a gate.
std::vector<int> Operands(const Gate& gate) {
  std::vector<int> operands = {gate.a};
  if (gate.op != Op::kNot) operands.push_back(gate.b);
  if (ReadsThird(gate.op)) operands.push_back(gate.c);
  std::sort(operands.begin(), operands.end());
  operands.erase(std::unique(operands.begin(), operands.end()), operands.end());
  return operands;
}

// How many live gates and outputs read each gate.
std::vector<int> Readers(const Circuit& circuit) {
  const std::vector<bool> live = circuit.Live();
  std::vector<int> readers(circuit.gates.size(), 0);
  for (std::size_t i = kInputs; i < circuit.gates.size(); ++i)
    if (live[i])
      for (int operand : Operands(circuit.gates[i])) ++readers[operand];
  for (int output : circuit.outputs) ++readers[output];
  return readers;
}

// Whether a three-input gate is x ^ h(y, z) for x its operand in place slot (0 is a): its value
// flips whenever x does.
bool FlipsWith(unsigned char truth, int slot) {
  const int bit = 4 >> slot;
  for (int m = 0; m < 8; ++m)
    if ((truth >> m & 1) == (truth >> (m ^ bit) & 1)) return false;
  return true;
}

// Appends to chain the gates, from gate down, through which an XOR into gate's value folds:
// each read once (by the XOR, then by the gate before it), each but the last x ^ h(y, z) of the
// next one x, and the last reading at most two gates; false, chain as it was, when there are none.
bool FoldsFrom(const Circuit& circuit, const std::vector<int>& readers, int gate,
               std::vector<int>& chain) {
  if (gate < kInputs || readers[gate] != 1) return false;
  chain.push_back(gate);
  const Gate& g = circuit.gates[gate];
  if (Operands(g).size() < 3) return true;
  const int slots[3] = {g.a, g.b, g.c};
  for (int slot = 0; slot < 3; ++slot)
    if (FlipsWith(g.truth, slot) && FoldsFrom(circuit, readers, slots[slot], chain)) return true;
  chain.pop_back();
  return false;
}

// Three-input gates only: the gates into which output k's XOR into its word folds, the output's
// gate first (FoldsFrom), or none. out ^ (x ^ h(y, z)) is (out ^ x) ^ h(y, z), so the word takes
// x's place in each gate of the chain, and the last one, reading two gates or fewer, takes the
// word as its third operand: no XOR is left, and no gate is added.
std::vector<int> FoldChain(const Circuit& circuit, const std::vector<int>& readers, int k) {
  std::vector<int> chain;
  FoldsFrom(circuit, readers, circuit.outputs[k], chain);
  return chain;
}

// What a box costs the kernel: its gates, and with three-input gates the XOR of each output into
// its word that does not fold into the gates (FoldChain). The other sets count gates alone.
int Instructions(GateSet gateSet, const Circuit& circuit) {
  if (gateSet != GateSet::kThreeInput) return circuit.Size();
  const std::vector<int> readers = Readers(circuit);
  int xors = 0;
  for (int k = 0; k < kOutputs; ++k) xors += FoldChain(circuit, readers, k).empty();
  return circuit.Size() + xors;
}

// Three-input gates only: a gate read by one other gate alone merges into it when the two read at
// most three gates between them.
void MergeSingleReaders(Circuit& circuit) {
  for (bool merged = true; merged;) {
    merged = false;
    const std::vector<bool> live = circuit.Live();
    const std::vector<int> readers = Readers(circuit);
    for (std::size_t i = kInputs; i < circuit.gates.size() && !merged; ++i) {
      if (!live[i]) continue;
      Gate& gate = circuit.gates[i];
      for (int x : Operands(gate)) {
        if (x < kInputs || readers[x] != 1) continue;
        std::vector<int> leaves = Operands(circuit.gates[x]);
        for (int operand : Operands(gate))
          if (operand != x) leaves.push_back(operand);
        std::sort(leaves.begin(), leaves.end());
        leaves.erase(std::unique(leaves.begin(), leaves.end()), leaves.end());
        if (leaves.size() > 3) continue;
        while (leaves.size() < 3) leaves.push_back(leaves.back());
        const Table a = circuit.gates[leaves[0]].value, b = circuit.gates[leaves[1]].value,
                    c = circuit.gates[leaves[2]].value;
        const int truth = TruthOf(a, b, c, gate.value, kAll);
        if (truth < 0) continue;  // cannot happen: the gate is a function of its leaves
        gate = {Op::kTernary, leaves[0], leaves[1], leaves[2], static_cast<unsigned char>(truth),
                gate.value};
        merged = true;
        break;
      }
    }
  }
}

// The live gates and the distinct operands of every gate, which EmissionOrder reads many times.
struct LiveOperands {
  explicit LiveOperands(const Circuit& circuit) : operands(circuit.gates.size()) {
    const std::vector<bool> live = circuit.Live();
    for (std::size_t i = kInputs; i < circuit.gates.size(); ++i) {
      operands[i] = Operands(circuit.gates[i]);
      if (live[i]) gates.push_back(static_cast<int>(i));
    }
  }
  std::vector<int> gates;
  std::vector<std::vector<int>> operands;
};

// One order of the live gates: each ready gate in turn, one that is the last to read one of its
// operands where there is one, so that vpternlog, which overwrites its first operand, can take
// that one and needs no copy. Among several, the first, or with random one picked at random.
std::vector<int> GreedyOrder(const Circuit& circuit, const LiveOperands& dag,
                             std::mt19937* random) {
  std::vector<int> unread(circuit.gates.size(), 0);  // live gates yet to read each gate
  for (int i : dag.gates)
    for (int operand : dag.operands[i]) ++unread[operand];
  for (int output : circuit.outputs) ++unread[output];  // read by the XOR into its word, last
  std::vector<bool> done(circuit.gates.size(), false);
  for (int v = 0; v < kInputs; ++v) done[v] = true;
  std::vector<int> order, ready, lastReading;
  while (order.size() < dag.gates.size()) {
    ready.clear();
    lastReading.clear();
    for (int i : dag.gates) {
      const std::vector<int>& operands = dag.operands[i];
      if (done[i] || !std::all_of(operands.begin(), operands.end(), [&](int x) { return done[x]; }))
        continue;
      ready.push_back(i);
      if (std::any_of(operands.begin(), operands.end(), [&](int x) { return unread[x] == 1; }))
        lastReading.push_back(i);
    }
    const std::vector<int>& choices = lastReading.empty() ? ready : lastReading;
    const std::size_t pick =
        random ? std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(*random) : 0;
    const int next = choices[pick];
    done[next] = true;
    order.push_back(next);
    for (int operand : dag.operands[next]) --unread[operand];
  }
  return order;
}

// Where in order each gate is read last: past the end for an output, -1 if nothing reads it.
std::vector<int> LastReaders(const Circuit& circuit, const std::vector<int>& order) {
  std::vector<int> lastReader(circuit.gates.size(), -1);
  for (std::size_t place = 0; place < order.size(); ++place)
    for (int operand : Operands(circuit.gates[order[place]]))
      lastReader[operand] = static_cast<int>(place);
  for (int output : circuit.outputs) lastReader[output] = static_cast<int>(order.size());
  return lastReader;
}

// The gates written in order none of whose operands is read last by them: each costs vpternlog a
// copy of an operand.
int CopiesIn(const Circuit& circuit, const std::vector<int>& order) {
  const std::vector<int> lastReader = LastReaders(circuit, order);
  int copies = 0;
  for (std::size_t place = 0; place < order.size(); ++place) {
    const std::vector<int> operands = Operands(circuit.gates[order[place]]);
    copies += std::none_of(operands.begin(), operands.end(),
                           [&](int x) { return lastReader[x] == static_cast<int>(place); });
  }
  return copies;
}

// How many of GreedyOrder's random orders EmissionOrder tries, and their seed: the first choice
// is often not the order with the fewest copies.
constexpr int kOrderTries = 512;
constexpr std::uint32_t kOrderSeed = 1;

// The live gates in the order the three-input circuit is written: of GreedyOrder's first choices
// and of kOrderTries seeded random ones, the first that needs the fewest copies.
std::vector<int> EmissionOrder(const Circuit& circuit) {
  const LiveOperands dag(circuit);
  std::vector<int> best = GreedyOrder(circuit, dag, nullptr);
  int bestCopies = CopiesIn(circuit, best);
  std::mt19937 random(kOrderSeed);
  for (int t = 0; t < kOrderTries && bestCopies > 0; ++t) {
    std::vector<int> order = GreedyOrder(circuit, dag, &random);
    const int copies = CopiesIn(circuit, order);
    if (copies < bestCopies) {
      best = std::move(order);
      bestCopies = copies;
    }
  }
  return best;
}

// Three-input gates written in EmissionOrder that cost a copy of an operand (CopiesIn).
int Copies(const Circuit& circuit) { return CopiesIn(circuit, EmissionOrder(circuit)); }

// How many values are held at each place of order: every input from the start to its last reader,
// every gate from where it is written to its last reader, and the outputs to the end.
std::vector<int> LiveValues(const Circuit& circuit, const std::vector<int>& order) {
  const int places = static_cast<int>(order.size());
  const std::vector<int> lastReader = LastReaders(circuit, order);
  std::vector<int> change(places + 1, 0);
  const auto hold = [&](int from, int to) {
    ++change[from];
    --change[std::min(to, places - 1) + 1];
  };
  for (int v = 0; v < kInputs; ++v)
    if (lastReader[v] >= 0) hold(0, lastReader[v]);
  for (int place = 0; place < places; ++place) hold(place, lastReader[order[place]]);
  std::vector<int> live(places);
  std::partial_sum(change.begin(), change.end() - 1, live.begin());
  return live;
}

int LiveSum(const Circuit& circuit, const std::vector<int>& order) {
  const std::vector<int> live = LiveValues(circuit, order);
  return std::accumulate(live.begin(), live.end(), 0);
}

// Swaps of neighbouring gates tried in LowPressureOrder.
constexpr int kOrderSteps = 50000;

// The live gates of a two-input circuit in an order that holds few values at once: GreedyOrder's
// first choice, then simulated annealing over swaps of neighbouring gates on LiveSum, seeded by the
// box. The compiler allocates registers along the order the gates are written in (GCC does not
// reorder them before it does, once its temporary expression replacement is off), so a smaller sum
// of live values spills fewer of them to the stack.
std::vector<int> LowPressureOrder(const Circuit& circuit, int box) {
  std::vector<int> order = GreedyOrder(circuit, LiveOperands(circuit), nullptr);
  if (order.size() < 2) return order;
  std::mt19937 random(static_cast<unsigned>(box + 1));
  int cost = LiveSum(circuit, order);
  std::vector<int> best = order;
  int bestCost = cost;
  for (int step = 0; step < kOrderSteps; ++step) {
    const double temperature = 2.0 * (1.0 - static_cast<double>(step) / kOrderSteps) + 0.05;
    const std::size_t at = random() % (order.size() - 1);
    const std::vector<int> operands = Operands(circuit.gates[order[at + 1]]);
    if (std::find(operands.begin(), operands.end(), order[at]) != operands.end()) continue;
    std::swap(order[at], order[at + 1]);
    const int swapped = LiveSum(circuit, order);
    // A worse order is taken with probability exp(-(increase) / temperature), from the raw 32-bit
    // output of the generator so that every standard library draws the same.
    if (swapped <= cost || random() < std::exp((cost - swapped) / temperature) * 0x1p32) {
      cost = swapped;
      if (cost < bestCost) {
        best = order;
        bestCost = cost;
      }
    } else {
      std::swap(order[at], order[at + 1]);
    }
  }
  return best;
}

// The live gates in the order they were built.
std::vector<int> BuildOrder(const Circuit& circuit) {
  const std::vector<bool> live = circuit.Live();
  std::vector<int> order;
  for (std::size_t i = kInputs; i < circuit.gates.size(); ++i)
    if (live[i]) order.push_back(static_cast<int>(i));
  return order;
}

// Which of two circuits of a box to keep: the fewer instructions, and for three-input gates the
// fewer instructions and copies together, since a copy is an instruction of the kernel too (then
// the fewer instructions).
bool Better(GateSet gateSet, const Circuit& circuit, const Circuit& than) {
  const int instructions = Instructions(gateSet, circuit);
  const int thanInstructions = Instructions(gateSet, than);
  if (gateSet == GateSet::kThreeInput) {
    const int all = instructions + Copies(circuit), thanAll = thanInstructions + Copies(than);
    if (all != thanAll) return all < thanAll;
  }
  return instructions < thanInstructions;
}

// Each restart's orders for box: the first restart's in numeric order, the others shuffled by a
// generator seeded by the box. The two-input set builds each order twice, without and with the
// look-ups of three-gate circuits: which one is smaller differs from box to box and order to order.
std::vector<Orders> RestartOrders(GateSet gateSet, int box, int restarts) {
  std::mt19937 random(static_cast<unsigned>(box + 1));
  std::vector<Orders> orders(restarts);
  for (int restart = 0; restart < restarts; ++restart) {
    Orders& order = orders[restart];
    std::iota(order.outputs, order.outputs + kOutputs, 0);
    order.inputs.resize(kInputs);
    std::iota(order.inputs.begin(), order.inputs.end(), 0);
    order.smallCircuits = false;
    if (restart > 0) {
      std::shuffle(order.outputs, order.outputs + kOutputs, random);
      std::shuffle(order.inputs.begin(), order.inputs.end(), random);
    }
  }
  if (gateSet == GateSet::kTwoInput)
    for (int restart = 0; restart < restarts; ++restart) {
      orders.push_back(orders[restart]);
      orders.back().smallCircuits = true;
    }
  return orders;
}

Circuit BuildRestart(GateSet gateSet, int box, const Orders& orders) {
  Circuit circuit = BuildOnce(gateSet, box, orders);
  Rebuild(gateSet, box, circuit, orders);
  if (gateSet == GateSet::kThreeInput) MergeSingleReaders(circuit);
  return circuit;
}

// The count best of one box's circuits, the best first; of circuits as good, the earlier one
// first.
std::vector<Circuit> BestStarts(GateSet gateSet, const std::vector<Circuit>& circuits,
                                std::size_t count) {
  std::vector<Circuit> best;
  for (const Circuit& circuit : circuits) {
    auto place = std::find_if(best.begin(), best.end(),
                              [&](const Circuit& kept) { return Better(gateSet, circuit, kept); });
    best.insert(place, circuit);
    if (best.size() > count) best.pop_back();
  }
  return best;
}

// Evolution (Cartesian genetic programming, J. F. Miller's "(1 + lambda)" scheme): the circuit is a
// list of gates, some of them unread (slack), each with its function and its operands among the
// gates before it. A child is its parent with one gene changed that the outputs depend on (a
// gate's function, one of its operands, or which gate an output is); it takes the parent's place
// when it still computes the four tables at no greater cost (Instructions), so that changes of
// equal cost drift through the space of circuits until one frees a gate or folds an output.
class Evolution {
 public:
  Evolution(GateSet gateSet, int box, const Circuit& start, std::uint32_t seed)
      : gateSet_(gateSet), random_(seed) {
    for (int k = 0; k < kOutputs; ++k) targets_[k] = OutputTable(box, k);
    Seed(start);
  }

  Circuit Run(long generations) {
    Genome parent = parent_;
    Genome best = parent_;
    int parentCost = Instructions(gateSet_, parent);
    int bestCost = parentCost;
    for (long generation = 0; generation < generations; ++generation) {
      Genome child = parent;
      const int changed = Mutate(child);
      if (!Correct(child, changed)) continue;
      const int cost = Instructions(gateSet_, child);
      if (cost > bestCost + kLeeway) continue;
      if (cost > parentCost && Operand(kUphill) != 0) continue;
      parent = std::move(child);
      parentCost = cost;
      if (cost < bestCost) {
        best = parent;
        bestCost = cost;
      }
    }
    return best;
  }

 private:
  // A child costlier than its parent replaces it one time in kUphill, and none costing more than
  // kLeeway instructions over the best so far does.
  static constexpr int kUphill = 8;
  static constexpr int kLeeway = 2;

  // The inputs first; the gates' values are filled in by Correct.
  using Genome = Circuit;

  // The start's live gates, with slack gates of random functions between them.
  void Seed(const Circuit& start) {
    const std::vector<bool> live = start.Live();
    std::vector<int> renumbered(start.gates.size(), -1);
    parent_.gates = InputGates();
    const int liveCount = start.Size();
    const int slack = std::max(12, liveCount / 2);
    std::uniform_int_distribution<int> where(0, liveCount);
    std::vector<int> slackBefore(liveCount + 1, 0);
    for (int s = 0; s < slack; ++s) ++slackBefore[where(random_)];
    for (int v = 0; v < kInputs; ++v) renumbered[v] = v;
    int place = 0;
    for (std::size_t i = kInputs; i <= start.gates.size(); ++i) {
      if (i < start.gates.size() && !live[i]) continue;
      for (int s = 0; s < slackBefore[place]; ++s) parent_.gates.push_back(RandomGate());
      ++place;
      if (i == start.gates.size()) break;
      Gate gate = start.gates[i];
      gate.a = renumbered[gate.a];
      gate.b = gate.b < 0 ? gate.a : renumbered[gate.b];
      gate.c = gate.c < 0 ? gate.a : renumbered[gate.c];
      renumbered[i] = static_cast<int>(parent_.gates.size());
      parent_.gates.push_back(gate);
    }
    for (int k = 0; k < kOutputs; ++k) parent_.outputs[k] = renumbered[start.outputs[k]];
    Correct(parent_, -1);
  }

  int Operand(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  Op RandomOp() {
    static constexpr Op kTwoInputOps[] = {Op::kAnd, Op::kOr, Op::kXor, Op::kAndNot, Op::kNot};
    static constexpr Op kBitSelectOps[] = {Op::kAnd,    Op::kOr,  Op::kXor,
                                           Op::kAndNot, Op::kNot, Op::kSelect};
    switch (gateSet_) {
      case GateSet::kTwoInput:
        return kTwoInputOps[Operand(5)];
      case GateSet::kBitSelect:
        return kBitSelectOps[Operand(6)];
      case GateSet::kThreeInput:
        break;
    }
    return Op::kTernary;
  }

  Gate RandomGate() {
    const int n = static_cast<int>(parent_.gates.size());
    Gate gate{RandomOp(), Operand(n), Operand(n), Operand(n), 0, 0};
    if (gate.op == Op::kTernary) gate.truth = static_cast<unsigned char>(Operand(256));
    return gate;
  }

  // Either a live gate's operand replaced by another gate with the function changed so that the
  // gate's value stays the same, or genes changed at random until one changes that some output
  // depends on.
  int Mutate(Genome& genome) {
    const int n = static_cast<int>(genome.gates.size());
    const std::vector<bool> live = genome.Live();
    if (Operand(2) == 0) {
      for (int tries = 0; tries < 64; ++tries) {
        const int i = kInputs + Operand(n - kInputs);
        if (live[i] && Rewire(genome.gates, i)) return i;
      }
    }
    for (;;) {
      const int gene = Operand((n - kInputs) * 4 + kOutputs);
      if (gene >= (n - kInputs) * 4) {
        genome.outputs[gene - (n - kInputs) * 4] = kInputs + Operand(n - kInputs);
        return -1;
      }
      const int i = kInputs + gene / 4;
      Gate& gate = genome.gates[i];
      switch (gene % 4) {
        case 0:
          if (gate.op == Op::kTernary)
            gate.truth ^= static_cast<unsigned char>(1u << Operand(8));
          else
            gate.op = RandomOp();
          break;
        case 1:
          gate.a = Operand(i);
          break;
        case 2:
          gate.b = Operand(i);
          break;
        default:
          gate.c = Operand(i);
          break;
      }
      if (live[i]) return i;
    }
  }

  // Gate i reading another gate in one operand's place, with a function that keeps its value:
  // the first such gate from a random one on; false when none does.
  bool Rewire(std::vector<Gate>& gates, int i) {
    const int slot = Operand(ReadsThird(gates[i].op) ? 3 : gates[i].op == Op::kNot ? 1 : 2);
    const int first = Operand(i);
    for (int step = 0; step < i; ++step) {
      Gate gate = gates[i];
      int& operand = slot == 0 ? gate.a : slot == 1 ? gate.b : gate.c;
      if (operand == (first + step) % i) continue;
      operand = (first + step) % i;
      if (Keeps(gates, gate, gates[i].value)) {
        gates[i] = gate;
        return true;
      }
    }
    return false;
  }

  // Whether gate, with its function changed if need be, has the table value; gate is changed.
  bool Keeps(const std::vector<Gate>& gates, Gate& gate, Table value) const {
    const Table a = gates[gate.a].value, b = gates[gate.b].value, c = gates[gate.c].value;
    if (gateSet_ == GateSet::kThreeInput) {
      const int truth = TruthOf(a, b, c, value, kAll);
      gate.truth = static_cast<unsigned char>(truth);
      return truth >= 0;
    }
    for (Op op : {Op::kAnd, Op::kOr, Op::kXor, Op::kAndNot, Op::kNot, Op::kSelect}) {
      if (op == Op::kSelect && gateSet_ != GateSet::kBitSelect) continue;
      gate.op = op;
      if (Value(gate, a, b, c) == value) return true;
    }
    return false;
  }

  // The gates' values computed again after gate changed (-1: none), and whether the outputs are
  // the tables. A later gate whose operands changed takes, where one does, a function that keeps
  // its value, so that a change need not spread.
  bool Correct(Genome& genome, int changed) const {
    std::vector<Gate>& gates = genome.gates;
    for (int i = kInputs; i < static_cast<int>(gates.size()); ++i) {
      Gate& gate = gates[i];
      const Table value =
          Value(gate, gates[gate.a].value, gates[gate.b].value, gates[gate.c].value);
      if (value == gate.value) continue;
      Gate kept = gate;
      if (i > changed && changed >= 0 && Keeps(gates, kept, gate.value))
        gate = kept;
      else
        gate.value = value;
    }
    for (int k = 0; k < kOutputs; ++k)
      if (gates[genome.outputs[k]].value != targets_[k]) return false;
    return true;
  }

  GateSet gateSet_;
  std::mt19937 random_;
  Table targets_[kOutputs];
  Genome parent_;
};

bool MatchesTables(int box, const Circuit& circuit) {
  for (int k = 0; k < kOutputs; ++k)
    if (circuit.gates[circuit.outputs[k]].value != OutputTable(box, k)) return false;
  return true;
}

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

// The live gates of one box of two-input gates, or of bit select with them, as a specialisation of
// the set's circuit template (structure), written and numbered in order.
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

// The live three-input gates of one box as a specialisation of TernarySBoxCircuit, in
// EmissionOrder, each with an operand it reads last first where it has one. The gates of an
// output's FoldChain write its word: each reads the word in the place of the gate below it, first,
// and the last one reads the word third, where vpternlog can take it from memory.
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

// What the command line names a gate set, and how its header is written.
struct GateSetInfo {
  const char* name;
  GateSet gateSet;
  // The defaults each header is written with; starts is how many of a box's smallest built
  // circuits its evolution runs start from, in turn.
  int restarts;
  std::size_t starts;
  int runs;
  long generations;
  const char* description;
  const char* preamble;
};

constexpr GateSetInfo kGateSets[] = {
    {"two-input", GateSet::kTwoInput, 64, 4, 32, 300000, "two-input gates", kTwoInputPreamble},
    {"three-input", GateSet::kThreeInput, 64, 4, 32, 300000, "three-input gates",
     kThreeInputPreamble},
    {"bit-select", GateSet::kBitSelect, 128, 4, 12, 300000, "two-input gates and bit select",
     kBitSelectPreamble},
};

// Runs task(0) ... task(count - 1) on threadCount threads, each task on whichever is free.
template <typename Task>
void RunTasks(int count, unsigned threadCount, const Task& task) {
  std::atomic<int> next{0};
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < threadCount; ++t)
    threads.emplace_back([&] {
      for (int i; (i = next++) < count;) task(i);
    });
  for (std::thread& thread : threads) thread.join();
}

// The best circuit of each box: the builder's best of restarts, then runs evolutions, run r from
// the (r mod startCount)-th best of the builder's circuits, each seeded by its box and its number.
// Which thread runs a task does not change its result, and of circuits as good the builder's, then
// the lowest run's, is kept.
std::vector<Circuit> BestCircuits(GateSet gateSet, int restarts, std::size_t startCount, int runs,
                                  long generations, unsigned threadCount) {
  std::vector<std::vector<Orders>> orders(kBoxes);
  for (int box = 0; box < kBoxes; ++box) orders[box] = RestartOrders(gateSet, box, restarts);
  const int builds = static_cast<int>(orders[0].size());
  std::vector<std::vector<Circuit>> built(kBoxes, std::vector<Circuit>(builds));
  RunTasks(kBoxes * builds, threadCount, [&](int task) {
    const int box = task % kBoxes;
    built[box][task / kBoxes] = BuildRestart(gateSet, box, orders[box][task / kBoxes]);
  });
  std::vector<std::vector<Circuit>> starts(kBoxes);
  std::vector<Circuit> best(kBoxes);
  for (int box = 0; box < kBoxes; ++box) {
    starts[box] = BestStarts(gateSet, built[box], startCount);
    best[box] = starts[box][0];
  }
  std::vector<Circuit> evolved(static_cast<std::size_t>(kBoxes) * runs);
  RunTasks(kBoxes * runs, threadCount, [&](int task) {
    const int box = task % kBoxes;
    const int run = task / kBoxes;
    const auto seed = static_cast<std::uint32_t>(box * 100003 + run + 1);
    const Circuit& start = starts[box][run % starts[box].size()];
    Circuit circuit = Evolution(gateSet, box, start, seed).Run(generations);
    if (gateSet == GateSet::kThreeInput) MergeSingleReaders(circuit);
    evolved[task] = circuit;
  });
  for (std::size_t task = 0; task < evolved.size(); ++task)
    if (Better(gateSet, evolved[task], best[task % kBoxes])) best[task % kBoxes] = evolved[task];
  return best;
}

}  // namespace

}  // namespace morrowgate

int main(int argc, char** argv) {
  using namespace morrowgate;
  const GateSetInfo* set = nullptr;
  for (const GateSetInfo& info : kGateSets)
    if (argc >= 2 && std::strcmp(argv[1], info.name) == 0) set = &info;
  if (argc < 3 || argc > 7 || set == nullptr) {
    std::fprintf(stderr,
                 "usage: sbox_generator two-input|three-input|bit-select OUTPUT_FILE [RESTARTS "
                 "[RUNS [GENERATIONS [THREADS]]]]\n");
    return 2;
  }
  const int restarts = argc > 3 ? std::atoi(argv[3]) : set->restarts;
  const int runs = argc > 4 ? std::atoi(argv[4]) : set->runs;
  const long generations = argc > 5 ? std::atol(argv[5]) : set->generations;
  const int threads = argc > 6 ? std::atoi(argv[6]) : kDefaultThreads;
  if (restarts < 1 || runs < 0 || generations < 0 || threads < 1) {
    std::fprintf(stderr,
                 "sbox_generator: RESTARTS and THREADS must be positive, RUNS and GENERATIONS "
                 "not negative\n");
    return 2;
  }
  const GateSet gateSet = set->gateSet;
  const bool threeInput = gateSet == GateSet::kThreeInput;
  const std::vector<Circuit> circuits = BestCircuits(gateSet, restarts, set->starts, runs,
                                                     generations, static_cast<unsigned>(threads));

  std::string text = std::string("// The eight S-boxes of FIPS 46-3 as circuits of ") +
                     set->description +
                     ".\n// Written by search/sbox_generator.cpp from the tables in "
                     "engine/des_tables.h (" +
                     std::to_string(restarts) + " restarts,\n// " + std::to_string(runs) +
                     " evolutions of " + std::to_string(generations) +
                     " generations); do not edit, run bash search/generate_sbox_circuits.sh.\n"
                     "//\n" +
                     set->preamble;
  int total = 0;
  for (int box = 0; box < kBoxes; ++box) {
    if (!MatchesTables(box, circuits[box])) {
      std::fprintf(stderr, "sbox_generator: the circuit of S%d does not match its table\n",
                   box + 1);
      return 1;
    }
    text += "\n";
    std::vector<int> order;
    switch (gateSet) {
      case GateSet::kTwoInput:
        order = LowPressureOrder(circuits[box], box);
        text += EmitTwoInput("SBoxCircuit", box, circuits[box], order);
        break;
      case GateSet::kBitSelect:
        // Still in the order built: its kernel is compiled for the page, where the order was not
        // measured.
        order = BuildOrder(circuits[box]);
        text += EmitTwoInput("BitSelectSBoxCircuit", box, circuits[box], order);
        break;
      case GateSet::kThreeInput:
        order = EmissionOrder(circuits[box]);
        text += EmitThreeInput(box, circuits[box]);
        break;
    }
    total += circuits[box].Size();
    const std::vector<int> live = LiveValues(circuits[box], order);
    std::printf("S%d: %d gates, %d values live summed over them, at most %d at once", box + 1,
                circuits[box].Size(), LiveSum(circuits[box], order),
                *std::max_element(live.begin(), live.end()));
    if (threeInput)
      std::printf(", %d instructions with the output XORs, %d reading no operand for the last time",
                  Instructions(gateSet, circuits[box]), Copies(circuits[box]));
    std::printf("\n");
  }
  text += "\n}  // namespace morrowgate\n";
  std::printf("all eight: %d gates\n", total);
  FILE* file = std::fopen(argv[2], "w");
  if (!file || std::fputs(text.c_str(), file) < 0 || std::fclose(file) != 0) {
    std::fprintf(stderr, "sbox_generator: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
