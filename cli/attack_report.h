// An attack's run as text, every step explained beside it in the language of the run, or as JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "lessons/attacks/differential.h"
#include "lessons/attacks/linear.h"

std::string DifferentialText(const DifferentialResult& result);
// {"attack": "differential", "rounds", "texts", "key" (16 hexadecimal digits, odd parity, or
// null), "characteristics": [{"plaintext_xor", "probability", "rounds": [{"in", "out",
// "probability"}], "boxes", "pairs", "kept", "right_pairs", "counters": [{"box", "best": [{"value",
// "count"}]}], "candidates": [{"round_key_bits", "count"}]}], "guesses": [...], "keys_searched",
// "seconds"}
nlohmann::ordered_json DifferentialJson(const DifferentialResult& result);

std::string LinearText(const LinearResult& result);
// {"attack": "linear", "rounds", "texts", "key", "algorithm1": {...}, "algorithm2": [{"direction",
// "approximation": {"rounds": [{"box", "input_mask", "output_mask", "bias"}], "bias"},
// "first_box", "last_box", "candidates": [...]}], "guesses", "keys_searched", "seconds"}
nlohmann::ordered_json LinearJson(const LinearResult& result);
