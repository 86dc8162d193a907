#include "search/generator/merge_single_readers.h"

#include <algorithm>
#include <vector>

namespace morrowgate {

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

}  // namespace morrowgate
