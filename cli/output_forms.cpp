#include "cli/output_forms.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "blocks/byte_forms.h"
#include "cli/language.h"
#include "cli/standard_streams.h"
#include "cli/usage_error.h"

namespace morrowgate {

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

int CheckedOutput(int exitCode) {
  if (exitCode == kExitOutputFailed) return exitCode;  // said already by the command
  std::string reason;
  if (StandardOutputReached(reason)) return exitCode;
  std::cerr << ConsoleText(Say("error: standard output: ", "错误：标准输出：") +
                           (reason.empty() ? Say("a write failed", "写入失败") : reason))
            << '\n';
  return kExitOutputFailed;
}

}  // namespace morrowgate
