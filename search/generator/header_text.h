// The text of the headers the generator writes: each box as a specialisation of its gate set's
// circuit template.
#pragma once

#include <string>
#include <vector>

#include "search/generator/circuit.h"

namespace morrowgate {

// The live gates of one box of two-input gates, or of bit select with them, as a specialisation of
// the set's circuit template (structure), written and numbered in order.
std::string EmitTwoInput(const char* structure, int box, const Circuit& circuit,
                         const std::vector<int>& order);

// The live three-input gates of one box as a specialisation of TernarySBoxCircuit, in
// EmissionOrder, each with an operand it reads last first where it has one. The gates of an
// output's FoldChain write its word: each reads the word in the place of the gate below it, first,
// and the last one reads the word third, where vpternlog can take it from memory.
std::string EmitThreeInput(int box, const Circuit& circuit);

// What each header says before its boxes.
extern const char* const kTwoInputPreamble;
extern const char* const kThreeInputPreamble;
extern const char* const kBitSelectPreamble;

}  // namespace morrowgate
