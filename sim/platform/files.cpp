// DOS-like file names on a case-sensitive file system.
#include "platform/files.h"

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/system.h"

namespace plat {

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool exists_exactly(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of directory `dir` ("" for the current one) whose name equals
// `name` ignoring case; the exact spelling wins, else the first in name order.
std::string match_in_directory(const std::string& dir, const std::string& name) {
  std::string exact = dir.empty() ? name : dir + "/" + name;
  if (exists_exactly(exact)) return name;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return "";
  std::string best;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0 && (best.empty() || best > e->d_name)) {
      best = e->d_name;
    }
  }
  ::closedir(d);
  return best;
}

std::vector<std::string> components(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (is_separator(c)) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// "~" and a leading "~/" stand for the home folder when HOME is set.
std::string expand_home(const std::string& path) {
  if (path.empty() || path[0] != '~' || (path.size() > 1 && path[1] != '/')) return path;
  const char* home = get_env("HOME");
  if (home == nullptr || *home == '\0') return path;
  return std::string(home) + path.substr(1);
}

// Resolves the components of `path` case-insensitively. With `all_but_last`
// the last component is kept as written. "" when a component is missing.
std::string resolve(const std::string& given, bool all_but_last) {
  const std::string path = expand_home(given);
  if (path.empty()) return "";
  std::vector<std::string> parts = components(path);
  std::string result = is_separator(path[0]) ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    std::string found;
    if (part == "." || part == ".." || (all_but_last && i + 1 == parts.size())) {
      found = part;
    } else {
      found = match_in_directory(result == "/" ? "/" : result, part);
      if (found.empty()) return "";
    }
    if (!result.empty() && result.back() != '/') result += '/';
    result += found;
  }
  return result.empty() && !parts.empty() ? "" : result;
}

}  // namespace

std::string find_file(const std::string& name) { return resolve(name, false); }

bool file_exists(const std::string& name) { return !find_file(name).empty(); }

namespace {

CriticalErrorHandler OnCriticalError = nullptr;

// errno values that mean the device or its medium failed, with the DOS
// critical-error code of the same fault.
constexpr struct {
  int err;
  int dos_code;
  // clang-format off
} DeviceErrors[] = {
    {EROFS, 0x00},      // write-protected
    {ENODEV, 0x01},     // unknown unit
    {ENXIO, 0x02},      // drive not ready
    {ENOMEDIUM, 0x02},  // no disk in the drive
    {EMEDIUMTYPE, 0x07},  // unknown medium
    {EIO, 0x0C},        // general failure
};
// clang-format on

bool is_regular(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Opens a path that is a regular file or, for writing, not there yet. The
// type is checked before the open (a device is never opened) and again on
// the open descriptor, which is opened without waiting, so that a FIFO put
// in its place in between is refused too instead of blocking.
std::FILE* open_regular(const std::string& path, bool exists, const char* mode) {
  if (exists && !is_regular(path)) return nullptr;
  int flags = O_RDONLY;
  if (mode[0] == 'w') flags = O_WRONLY | O_CREAT | O_TRUNC;
  if (mode[0] == 'a') flags = O_WRONLY | O_CREAT | O_APPEND;
  int fd;
  while ((fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666)) < 0)
    if (!retry_after(errno)) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, mode);
  if (f == nullptr) ::close(fd);
  return f;
}

}  // namespace

bool regular_file_exists(const std::string& name) {
  const std::string path = find_file(name);
  return !path.empty() && is_regular(path);
}

std::string write_path(const std::string& name, bool& exists) {
  std::string path = find_file(name);
  exists = !path.empty();
  return exists ? path : resolve(name, true);
}

std::FILE* open_file(const std::string& name, const char* mode) {
  std::string path = find_file(name);
  if (!path.empty()) return open_regular(path, true, mode);
  if (mode[0] == 'r') return nullptr;
  path = resolve(name, true);  // the directories must exist; the file is new
  if (path.empty()) return nullptr;
  return open_regular(path, false, mode);
}

void set_critical_error_handler(CriticalErrorHandler handler) { OnCriticalError = handler; }

int critical_error_code(int err) {
  for (const auto& e : DeviceErrors)
    if (e.err == err) return e.dos_code;
  return -1;
}

bool retry_after(int err) {
  const int code = critical_error_code(err);
  return code >= 0 && OnCriticalError != nullptr && OnCriticalError(code);
}

ReadStatus read_file(const std::string& name, std::string& bytes) {
  bytes.clear();
  std::FILE* f = open_file(name, "rb");
  if (!f) return ReadStatus::CannotOpen;
  char chunk[65536];
  size_t n;
  for (;;) {
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
      bytes.append(chunk, n);
      poll();
      if (exit_requested()) break;
    }
    // Retry reads the file again from its start.
    if (exit_requested() || !std::ferror(f) || !retry_after(errno)) break;
    std::clearerr(f);
    std::rewind(f);
    bytes.clear();
  }
  ReadStatus status = ReadStatus::Read;
  if (exit_requested())
    status = ReadStatus::Interrupted;
  else if (std::ferror(f))
    status = ReadStatus::ReadError;
  std::fclose(f);
  if (status != ReadStatus::Read) bytes.clear();
  return status;
}

bool delete_file(const std::string& name) {
  std::string path = find_file(name);
  return !path.empty() && ::unlink(path.c_str()) == 0;
}

std::string path_directory(const std::string& path) {
  size_t i = path.find_last_of("/\\");
  if (i == std::string::npos) {
    if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);  // a drive, "A:"
    return "";
  }
  return path.substr(0, i + 1);
}

std::string path_file_name(const std::string& path) {
  return path.substr(path_directory(path).size());
}

std::string path_extension(const std::string& path) {
  std::string file = path_file_name(path);
  size_t dot = file.find_last_of('.');
  if (dot == std::string::npos || dot == 0) return "";
  return file.substr(dot);
}

std::string path_join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  char last = dir.back();
  if (is_separator(last) || last == ':') return dir + name;
  bool backslashes = dir.find('\\') != std::string::npos && dir.find('/') == std::string::npos;
  return dir + (backslashes ? '\\' : '/') + name;
}

std::string host_path(const std::string& path) {
  std::string s = path;
  for (char& c : s) {
    if (c == '\\') c = '/';
  }
  return s;
}

}  // namespace plat
