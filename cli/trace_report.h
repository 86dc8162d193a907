// A block's trace as a table like the worked examples of the DES literature, or as JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "lessons/trace.h"

// The table, in the language of the run: bits grouped for reading, hexadecimal beside.
std::string TraceTable(const BlockTrace& trace);

// {"key", "input", "decrypt", "schedule", "pc1", "ip", "rounds": [{"C", "D", "K", "E", "EK", "S",
// "F", "L", "R"}, ...], "preoutput", "output"}, bits as strings of "0" and "1"; C, D and K of a
// round are those of the round key it uses.
nlohmann::ordered_json TraceJson(const BlockTrace& trace);
