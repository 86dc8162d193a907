// The evolution of a box's circuit after the builder.
#pragma once

#include <cstdint>

#include "search/generator/circuit.h"

namespace morrowgate {

// Evolution (Cartesian genetic programming, J. F. Miller's "(1 + lambda)" scheme): the circuit is a
// list of gates, some of them unread (slack), each with its function and its operands among the
// gates before it. A child is its parent with one gene changed that the outputs depend on (a
// gate's function, one of its operands, or which gate an output is); it takes the parent's place
// when it still computes the four tables at no greater cost (Instructions), so that changes of
// equal cost drift through the space of circuits until one frees a gate or folds an output.
//
// Evolve runs generations children from start, its random choices seeded by seed, and gives the
// best circuit found.
Circuit Evolve(GateSet gateSet, int box, const Circuit& start, std::uint32_t seed,
               long generations);

}  // namespace morrowgate
