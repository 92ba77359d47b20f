// Files the program reads from where it is installed, and what the
// directory says about a file: the folder of the running executable (found
// from the executable itself, not from a path compiled in), whether a name
// is a regular file, and its size.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

// The folder of the running executable, ending in '/'; "" when it cannot be
// found.
std::string executable_directory();
// True when `path` (a host path, symbolic links followed) is a regular file.
bool is_regular_file(const std::string& path);
// The size of `path` from the directory; false when it cannot be read.
bool file_size(const std::string& path, uint64_t& size);

}  // namespace plat
