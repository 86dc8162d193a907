// The orders the generator writes a circuit's gates in: for three-input gates one that spares
// vpternlog copies of its operands, for two-input gates one that holds few values at once.
#pragma once

#include <vector>

#include "search/generator/circuit.h"

namespace morrowgate {

// Where in order each gate is read last: past the end for an output, -1 if nothing reads it.
std::vector<int> LastReaders(const Circuit& circuit, const std::vector<int>& order);

// The live gates in the order the three-input circuit is written: of GreedyOrder's first choices
// and of kOrderTries seeded random ones, the first that needs the fewest copies.
std::vector<int> EmissionOrder(const Circuit& circuit);

// Three-input gates written in EmissionOrder that cost a copy of an operand (CopiesIn).
int Copies(const Circuit& circuit);

// How many values are held at each place of order: every input from the start to its last reader,
// every gate from where it is written to its last reader, and the outputs to the end.
std::vector<int> LiveValues(const Circuit& circuit, const std::vector<int>& order);

// The values held at each place of order, summed (LiveValues).
int LiveSum(const Circuit& circuit, const std::vector<int>& order);

// The live gates of a two-input circuit in an order that holds few values at once: GreedyOrder's
// first choice, then simulated annealing over swaps of neighbouring gates on LiveSum, seeded by the
// box. The compiler allocates registers along the order the gates are written in (GCC does not
// reorder them before it does, once its temporary expression replacement is off), so a smaller sum
// of live values spills fewer of them to the stack.
std::vector<int> LowPressureOrder(const Circuit& circuit, int box);

// The live gates in the order they were built.
std::vector<int> BuildOrder(const Circuit& circuit);

}  // namespace morrowgate
