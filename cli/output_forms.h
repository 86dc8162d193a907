// How a subcommand prints bytes on standard output.
#pragma once

#include <string>

#include "cli/choices.h"

enum class OutputForm {
  Hex,     // two uppercase digits a byte, then a line break
  Binary,  // eight digits "0" and "1" a byte, then a line break
  Raw,     // the bytes themselves and nothing else
};

// "hex", "binary", "raw" as --form takes them.
const Choices<OutputForm>& OutputForms();

void WriteBytes(const std::string& bytes, OutputForm form);

#include <nlohmann/json_fwd.hpp>

// The document on standard output, indented, and a line break.
void WriteJson(const nlohmann::ordered_json& document);
