// DOS-like file names on a case-sensitive file system.
#include "platform/files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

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

// Resolves the components of `path` case-insensitively. With `all_but_last`
// the last component is kept as written. "" when a component is missing.
std::string resolve(const std::string& path, bool all_but_last) {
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

std::FILE* open_file(const std::string& name, const char* mode) {
  std::string path = find_file(name);
  if (path.empty()) {
    if (mode[0] == 'r') return nullptr;
    path = resolve(name, true);  // the directories must exist; the file is new
    if (path.empty()) return nullptr;
  }
  return std::fopen(path.c_str(), mode);
}

ReadStatus read_file(const std::string& name, std::string& bytes) {
  bytes.clear();
  std::FILE* f = open_file(name, "rb");
  if (!f) return ReadStatus::CannotOpen;
  char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  return failed ? ReadStatus::ReadError : ReadStatus::Read;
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
