#include "cli/platform.h"

#ifdef _WIN32

#include <io.h>
#include <windows.h>
// windows.h must come first.
#include <shellapi.h>

#include <cstdio>

namespace {

std::string FromWide(const wchar_t* wide, UINT page) {
  const int size = WideCharToMultiByte(page, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(page, 0, wide, -1, text.data(), size, nullptr, nullptr);
  text.pop_back();  // the terminator
  return text;
}

}  // namespace

std::vector<std::string> CommandLineArguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(FromWide(wide[i], CP_UTF8));
  LocalFree(wide);
  return arguments;
}

CodePage DefaultCodePage() { return CodePage::SystemAnsi; }

bool AppendInAnsiCodePage(const std::string& utf8Character, std::string& bytes) {
  // A Windows set to UTF-8 for every language has UTF-8 as its ANSI code page.
  if (GetACP() == CP_UTF8) {
    bytes += utf8Character;
    return true;
  }
  const int length = static_cast<int>(utf8Character.size());
  wchar_t wide[2];  // a character beyond the BMP is two UTF-16 units
  const int wideLength =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8Character.data(), length, wide, 2);
  if (wideLength == 0) return false;
  char converted[8];
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, wideLength, converted,
                                       sizeof converted, nullptr, &usedDefault);
  if (size == 0 || usedDefault) return false;
  bytes.append(converted, static_cast<std::size_t>(size));
  return true;
}

std::FILE* OpenForReading(const std::string& utf8Path) {
  const int length = static_cast<int>(utf8Path.size());
  const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8Path.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8Path.data(), length, wide.data(), wideLength);
  return _wfopen(wide.c_str(), L"rb");
}

bool LocaleIsChinese() { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE; }

bool StandardErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

#else

#include <unistd.h>

#include <cstdlib>

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

CodePage DefaultCodePage() { return CodePage::Utf8; }

bool AppendInAnsiCodePage(const std::string& utf8Character, std::string& bytes) {
  bytes += utf8Character;
  return true;
}

std::FILE* OpenForReading(const std::string& utf8Path) {
  return std::fopen(utf8Path.c_str(), "rb");
}

bool LocaleIsChinese() {
  // The POSIX order of precedence for messages.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return std::string(value).rfind("zh", 0) == 0;
  }
  return false;
}

bool StandardErrorIsTerminal() { return isatty(2) != 0; }

#endif
