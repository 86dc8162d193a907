#include "cli/search/search_system.h"

#include <cerrno>
#include <cstring>

#include "code_pages/code_page_936.h"
#include "search/stop_on_interrupt.h"

namespace {

std::string Escaped(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char byte : bytes) {
    if (byte < 0x80) {
      text += static_cast<char>(byte);
    } else {
      text += std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 15];
    }
  }
  return text;
}

}  // namespace

#ifdef _WIN32

#include <windows.h>

#include <csignal>

namespace {

std::wstring Wide(const std::string& utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), length);
  wide.pop_back();
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, text.data(), size, nullptr, nullptr);
  text.pop_back();
  return text;
}

std::string LastError() {
  wchar_t* message = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::string text = message ? Utf8(message) : "error " + std::to_string(GetLastError());
  LocalFree(message);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.'))
    text.pop_back();
  return text;
}

HANDLE stopped = nullptr;  // set by FinishedStopping

BOOL WINAPI OnConsoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
      RequestStop(SIGINT);
      return TRUE;
    case CTRL_BREAK_EVENT:
      RequestStop(SIGBREAK);
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      // Windows ends the process when this returns, so it waits for the checkpoint (Windows
      // allows about five seconds).
      RequestStop(1);
      WaitForSingleObject(stopped, 4500);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

bool ReplaceFileDurably(const std::string& path, const std::string& bytes, std::string& error) {
  const std::wstring target = Wide(path);
  const std::wstring temporary = target + L".tmp";
  const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = LastError();
    return false;
  }
  DWORD written = 0;
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size() && FlushFileBuffers(file);
  if (!ok) error = LastError();
  CloseHandle(file);
  if (ok && MoveFileExW(temporary.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  if (ok) error = LastError();
  DeleteFileW(temporary.c_str());
  return false;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, bool& missing, std::string& error) {
  missing = false;
  const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    missing = GetLastError() == ERROR_FILE_NOT_FOUND;
    error = LastError();
    return false;
  }
  bytes.clear();
  char buffer[65536];
  DWORD count = 0;
  bool ok = true;
  while ((ok = ReadFile(file, buffer, sizeof buffer, &count, nullptr) != 0) && count > 0)
    bytes.append(buffer, count);
  if (!ok) error = LastError();
  CloseHandle(file);
  return ok;
}

bool FilesInFolder(const std::string& folder, std::vector<std::string>& names, std::string& error) {
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW((Wide(folder) + L"\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) {
    error = LastError();
    return false;
  }
  do {
    const std::string name = Utf8(entry.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return true;
}

namespace {

// Bytes in the ANSI code page or UTF-8, as UTF-8.
std::string SystemTextAsUtf8(const std::string& bytes, CodePage page) {
  if (bytes.empty()) return bytes;
  const UINT source = page == CodePage::Utf8 ? CP_UTF8 : CP_ACP;
  const int length = static_cast<int>(bytes.size());
  const int wideLength =
      MultiByteToWideChar(source, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
  if (wideLength == 0) return Escaped(bytes);
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
  MultiByteToWideChar(source, MB_ERR_INVALID_CHARS, bytes.data(), length, wide.data(), wideLength);
  return Utf8(wide);
}

}  // namespace

std::size_t TerminalColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info)) return 0;
  return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
}

void StopOnConsoleEvents() {
  if (stopped == nullptr) stopped = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

void FinishedStopping() {
  if (stopped != nullptr) SetEvent(stopped);
}

#else

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    done += static_cast<std::size_t>(count);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool ReplaceFileDurably(const std::string& path, const std::string& bytes, std::string& error) {
  const std::string temporary = path + ".tmp";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  const bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
  if (!ok) error = std::strerror(errno);
  if (close(fd) != 0 && ok) {
    error = std::strerror(errno);
    unlink(temporary.c_str());
    return false;
  }
  if (ok && rename(temporary.c_str(), path.c_str()) == 0) {
    // The rename itself reaches the disk with the folder's entry.
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      fsync(folder);
      close(folder);
    }
    return true;
  }
  if (ok) error = std::strerror(errno);
  unlink(temporary.c_str());
  return false;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, bool& missing, std::string& error) {
  missing = false;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    missing = errno == ENOENT;
    error = std::strerror(errno);
    return false;
  }
  bytes.clear();
  char buffer[65536];
  ssize_t count = 0;
  while ((count = read(fd, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
    if (count > 0) bytes.append(buffer, static_cast<std::size_t>(count));
  if (count < 0) error = std::strerror(errno);
  close(fd);
  return count == 0;
}

bool FilesInFolder(const std::string& folder, std::vector<std::string>& names, std::string& error) {
  DIR* entries = opendir(folder.c_str());
  if (entries == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  while (const dirent* entry = readdir(entries)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(entries);
  return true;
}

namespace {

std::string SystemTextAsUtf8(const std::string& bytes, CodePage) {
  return bytes;  // UTF-8 already (as the program takes texts, so escaped only by the terminal)
}

}  // namespace

std::size_t TerminalColumns() {
  winsize size{};
  if (ioctl(2, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

void StopOnConsoleEvents() {}
void FinishedStopping() {}

#endif

std::string TextAsUtf8(const std::string& bytes, CodePage page) {
  if (page != CodePage::Gbk) return SystemTextAsUtf8(bytes, page);
  std::string utf8;
  return CodePage936ToUtf8(bytes, utf8) ? utf8 : Escaped(bytes);
}
