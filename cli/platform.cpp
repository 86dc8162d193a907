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

bool ConvertFromUtf8(const std::string& utf8, CodePage page, std::string& converted) {
  if (page == CodePage::Utf8) {
    converted = utf8;
    return true;
  }
  const int length = static_cast<int>(utf8.size());
  const int wideLength =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
  if (length > 0 && wideLength == 0) return false;
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), wideLength);
  const UINT target = page == CodePage::Gbk ? 936 : CP_ACP;
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(target, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength,
                                       nullptr, 0, nullptr, &usedDefault);
  converted.assign(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(target, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, converted.data(), size,
                      nullptr, &usedDefault);
  return !usedDefault;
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

#include <iconv.h>
#include <unistd.h>

#include <cstdlib>

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

CodePage DefaultCodePage() { return CodePage::Utf8; }

bool ConvertFromUtf8(const std::string& utf8, CodePage page, std::string& converted) {
  if (page != CodePage::Gbk) {
    converted = utf8;
    return true;
  }
  // glibc's CP936 is Windows' code page 936 (GBK with the euro sign at 0x80).
  const iconv_t conversion = iconv_open("CP936", "UTF-8");
  if (conversion == reinterpret_cast<iconv_t>(-1)) return false;
  std::string input = utf8;
  // A GBK character takes at most two bytes, never more than its UTF-8 form.
  converted.assign(input.size(), '\0');
  char* in = input.data();
  std::size_t inLeft = input.size();
  char* out = converted.data();
  std::size_t outLeft = converted.size();
  const std::size_t result = iconv(conversion, &in, &inLeft, &out, &outLeft);
  iconv_close(conversion);
  converted.resize(converted.size() - outLeft);
  return result != static_cast<std::size_t>(-1) && inLeft == 0;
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
