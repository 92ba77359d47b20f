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

struct DirectoryEntry {
  std::string name;
  uint8_t attributes = 0;  // regular files carry Archive; names starting with '.' Hidden;
                           // entries that are neither file nor directory System
  uint32_t size = 0;       // bytes, capped at FFFFFFFFh; 0 for directories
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

std::string current_directory();
// Changes the current directory (found case-insensitively, either separator).
bool change_directory(const std::string& path, std::string& error);

// Drives: 0 = A, 1 = B, 2 = C. Only C exists.
int current_drive();
bool set_current_drive(int drive);  // false (and nothing changes) for any other drive

// Free bytes on the file system holding `dir` ("" for the current directory).
uint64_t free_space(const std::string& dir);

}  // namespace plat
