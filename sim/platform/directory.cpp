/*
 * Gives DOS-style listings, wildcard matching, deletion and drive answers over POSIX calls.
 * Listing, deleting and changing directory look names up with find_file, which falls back on a
 * match ignoring case. read_directory filters names with wildcard_match and fills each entry
 * through describe_entry, whose attributes also let delete_one_file refuse folders and read-only
 * files.
 */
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
    // A star tries each tail of the name in turn: for "*.c" against "a.b.c", the tail ".b.c" fails
    // and ".c" matches.
    if (*pattern == '*') {
      while (*pattern == '*') ++pattern;
      if (*pattern == '\0') return true;
      for (; *name != '\0'; ++name) {
        if (match_from(name, pattern)) return true;
      }
      // The empty tail needs its own try: it lets "*.*" accept "README", with ".*" left over for
      // the end-of-name test.
      return match_from(name, pattern);
    }
    if (*pattern == '\0') return *name == '\0';
    // With the name used up, a leftover "." or ".*" still counts as a match, so "README." finds
    // "README".
    if (*name == '\0') return std::strcmp(pattern, ".") == 0 || std::strcmp(pattern, ".*") == 0;
    if (*pattern != '?' && std::toupper(static_cast<unsigned char>(*pattern)) !=
                               std::toupper(static_cast<unsigned char>(*name))) {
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
  // A name that was not found is still passed to opendir, so that errno supplies the text for the
  // caller.
  if (path.empty()) path = host_path(dir);
  DIR* d = ::opendir(path.c_str());
  if (d == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  while (dirent* e = ::readdir(d)) {
    if (!wildcard_match(e->d_name, pattern)) continue;
    out.push_back(describe_entry(path + "/" + e->d_name, e->d_name));
  }
  ::closedir(d);
  // Names compare by byte value, so "B" sorts before "a".
  std::sort(out.begin(), out.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return true;
}

DirectoryEntry describe_entry(const std::string& path, const std::string& name) {
  DirectoryEntry entry;
  entry.name = name;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {  // follows links; a broken one stays a plain entry
    if (S_ISDIR(st.st_mode)) entry.attributes |= attr::Directory;
    if (S_ISREG(st.st_mode)) entry.size = static_cast<uint64_t>(st.st_size);
    if (::access(path.c_str(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      entry.attributes |= attr::ReadOnly;
    }
  }
  if (name[0] == '.' && name != "." && name != "..") entry.attributes |= attr::Hidden;
  return entry;
}

bool delete_one_file(const std::string& name) {
  const std::string path = find_file(name);
  if (path.empty()) return false;
  const DirectoryEntry entry = describe_entry(path, path_file_name(path));
  if (entry.attributes & (attr::Directory | attr::ReadOnly)) return false;
  // unlink removes a symbolic link itself, although the attributes tested above are those of its
  // target.
  return ::unlink(path.c_str()) == 0;
}

std::string current_directory() {
  char buf[4096];
  return ::getcwd(buf, sizeof buf) != nullptr ? std::string(buf) : std::string();
}

bool current_directory(std::string& dir, std::string& error) {
  char buf[4096];
  if (::getcwd(buf, sizeof buf) == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  dir = buf;
  return true;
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
  // f_bavail counts the blocks open to unprivileged users, in units of f_frsize; widening first
  // keeps the product in 64 bits.
  return static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
}

}  // namespace plat
