// Directories and drives as DOS shows them, on the host's file system. The
// host has one drive, C:, which is always the current one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// DOS attribute bits.
namespace attr {
inline constexpr uint8_t ReadOnly = 0x01, Hidden = 0x02, System = 0x04, Directory = 0x10,
                         Archive = 0x20;
}

// Attributes on Linux: Directory for a folder (a symbolic link counts as what
// it points to); Hidden for a name beginning with "." other than "." and "..";
// ReadOnly for what the user may not write, or what has no write permission
// for anyone (so that a protected file shows as such to root too). System
// and Archive are never set.
struct DirectoryEntry {
  std::string name;
  uint8_t attributes = 0;
  uint64_t size = 0;  // bytes of a regular file; 0 for anything else, a broken link included
};

// Entries of `dir` ("" for the current directory) matching the DOS wildcard
// `pattern` ("*.*" for all; matched ignoring case), "." and ".." included,
// sorted by name. Returns false with `error` set to the system's description
// when the directory cannot be read.
bool read_directory(const std::string& dir, const std::string& pattern,
                    std::vector<DirectoryEntry>& out, std::string& error);
// DOS wildcard match: '*' any run, '?' any one character, ignoring case;
// "*.*" also matches names without a dot.
bool wildcard_match(const std::string& name, const std::string& pattern);

// The attributes and size of one entry, as read_directory gives them.
DirectoryEntry describe_entry(const std::string& path, const std::string& name);

// Deletes one file (found as typed first, then case-insensitively). Folders,
// even empty ones, and read-only files are refused; false when nothing was
// deleted.
bool delete_one_file(const std::string& name);

std::string current_directory();
// The same, with the system's description of the error when it fails.
bool current_directory(std::string& dir, std::string& error);
// Changes the current directory (found case-insensitively, either separator).
bool change_directory(const std::string& path, std::string& error);

// Drives: 0 = A, 1 = B, 2 = C. Only C exists.
int current_drive();
bool set_current_drive(int drive);  // false (and nothing changes) for any other drive

// Free bytes on the file system holding `dir` ("" for the current directory).
uint64_t free_space(const std::string& dir);

}  // namespace plat
