#include "cli/output_forms.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "lessons/byte_forms.h"

const Choices<OutputForm>& OutputForms() {
  static const Choices<OutputForm> forms = {
      {"hex", OutputForm::Hex}, {"binary", OutputForm::Binary}, {"raw", OutputForm::Raw}};
  return forms;
}

void WriteBytes(const std::string& bytes, OutputForm form) {
  switch (form) {
    case OutputForm::Hex:
      std::cout << Hex(bytes) << '\n';
      break;
    case OutputForm::Binary:
      std::cout << Binary(bytes) << '\n';
      break;
    case OutputForm::Raw:
      std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      break;
  }
}

void WriteJson(const nlohmann::ordered_json& document) { std::cout << document.dump(2) << '\n'; }
