#include "platform/directory.h"

#include <dirent.h>
#include <errno.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/files.h"

namespace plat {

namespace {

bool match_from(const char* name, const char* pattern) {
  for (;; ++name, ++pattern) {
    if (*pattern == '*') {
      while (*pattern == '*') ++pattern;
      if (*pattern == '\0') return true;
      for (; *name != '\0'; ++name) {
        if (match_from(name, pattern)) return true;
      }
      return match_from(name, pattern);
    }
    if (*pattern == '\0') return *name == '\0';
    if (*name == '\0') return std::strcmp(pattern, ".") == 0 || std::strcmp(pattern, ".*") == 0;
    if (*pattern != '?' &&
        std::toupper(static_cast<unsigned char>(*pattern)) != std::toupper(static_cast<unsigned char>(*name))) {
      return false;
    }
  }
}

}  // namespace

bool wildcard_match(const std::string& name, const std::string& pattern) {
  return match_from(name.c_str(), pattern.c_str());
}

bool read_directory(const std::string& dir, const std::string& pattern,
                    std::vector<DirectoryEntry>& out, std::string& error) {
  out.clear();
  std::string path = dir.empty() ? "." : find_file(dir);
  if (path.empty()) path = host_path(dir);
  DIR* d = ::opendir(path.c_str());
  if (d == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  while (dirent* e = ::readdir(d)) {
    if (!wildcard_match(e->d_name, pattern)) continue;
    struct stat st {};
    DirectoryEntry entry;
    entry.name = e->d_name;
    if (::stat((path + "/" + e->d_name).c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) {
        entry.attributes |= attr::Directory;
      } else if (S_ISREG(st.st_mode)) {
        entry.attributes |= attr::Archive;
        entry.size = st.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu : static_cast<uint32_t>(st.st_size);
      } else {
        entry.attributes |= attr::System;
      }
      if ((st.st_mode & S_IWUSR) == 0) entry.attributes |= attr::ReadOnly;
    } else {
      entry.attributes |= attr::System;
    }
    if (e->d_name[0] == '.' && std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
      entry.attributes |= attr::Hidden;
    }
    out.push_back(entry);
  }
  ::closedir(d);
  std::sort(out.begin(), out.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return true;
}

std::string current_directory() {
  char buf[4096];
  return ::getcwd(buf, sizeof buf) != nullptr ? std::string(buf) : std::string();
}

bool change_directory(const std::string& path, std::string& error) {
  std::string found = find_file(path);
  if (found.empty()) found = host_path(path);
  if (::chdir(found.c_str()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

int current_drive() { return 2; }
bool set_current_drive(int drive) { return drive == 2; }

uint64_t free_space(const std::string& dir) {
  struct statvfs fs {};
  std::string path = dir.empty() ? "." : host_path(dir);
  if (::statvfs(path.c_str(), &fs) != 0) return 0;
  return static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
}

}  // namespace plat
