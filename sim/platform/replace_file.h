// Writing a file so that a failed write never destroys the file it
// replaces: the bytes go to a temporary file beside the target (in its
// folder, so that a rename can put it in place), which takes the target's
// name only once every byte is written, flushed and closed. On failure the
// temporary file is removed and the old file stays as it was.
#pragma once
#include <cstdio>
#include <string>

namespace plat {

struct Replacement {
  std::FILE* file = nullptr;  // where the new contents are written
  std::string target;         // the file that is replaced or created
  std::string temp;
};

// Opens `name` for replacement. The target is found as open_file finds a
// file for writing: an existing regular file (regardless of case; a symbolic
// link stands for the file it points to), else the name as given in its
// existing folder. With `append` the temporary file starts with the old
// contents. False, and nothing left behind, when the target is not a regular
// file, its folder is missing or the temporary file cannot be made.
bool begin_replacement(const std::string& name, bool append, Replacement& r);
// With `complete`, flushes, syncs and closes the temporary file and renames
// it over the target; without, or when any of that fails, removes it. True
// when the target now holds the new contents.
bool end_replacement(Replacement& r, bool complete);

}  // namespace plat
