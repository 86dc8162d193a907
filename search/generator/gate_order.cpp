#include "search/generator/gate_order.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>

namespace morrowgate {

namespace {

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

// Swaps of neighbouring gates tried in LowPressureOrder.
constexpr int kOrderSteps = 50000;

}  // namespace

std::vector<int> LastReaders(const Circuit& circuit, const std::vector<int>& order) {
  std::vector<int> lastReader(circuit.gates.size(), -1);
  for (std::size_t place = 0; place < order.size(); ++place)
    for (int operand : Operands(circuit.gates[order[place]]))
      lastReader[operand] = static_cast<int>(place);
  for (int output : circuit.outputs) lastReader[output] = static_cast<int>(order.size());
  return lastReader;
}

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

int Copies(const Circuit& circuit) { return CopiesIn(circuit, EmissionOrder(circuit)); }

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

std::vector<int> BuildOrder(const Circuit& circuit) {
  const std::vector<bool> live = circuit.Live();
  std::vector<int> order;
  for (std::size_t i = kInputs; i < circuit.gates.size(); ++i)
    if (live[i]) order.push_back(static_cast<int>(i));
  return order;
}

}  // namespace morrowgate
