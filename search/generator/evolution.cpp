#include "search/generator/evolution.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "search/generator/output_folds.h"

namespace morrowgate {

namespace {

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

}  // namespace

Circuit Evolve(GateSet gateSet, int box, const Circuit& start, std::uint32_t seed,
               long generations) {
  return Evolution(gateSet, box, start, seed).Run(generations);
}

}  // namespace morrowgate
