// Files with DOS semantics on a case-sensitive file system: names are found
// case-insensitively (the typed, upper-cased "PROG.M68" finds prog.m68), new
// files are created with the name as given, and both / and \ separate path
// components.
#pragma once
#include <cstdio>
#include <string>

namespace plat {

// The name of an existing file matching `name` case-insensitively (each path
// component looked up in turn), or "" when there is none.
std::string find_file(const std::string& name);
bool file_exists(const std::string& name);

// Opens like fopen() (modes "r", "rb", "w", "wb", "a", "ab"): reading modes
// find the file case-insensitively; writing modes reuse an existing file of
// that name in any case, else create the name as given. nullptr on failure.
std::FILE* open_file(const std::string& name, const char* mode);
bool delete_file(const std::string& name);

// Reads the whole of a file, found as open_file finds a file for reading.
enum class ReadStatus { Read, CannotOpen, ReadError };
ReadStatus read_file(const std::string& name, std::string& bytes);

// Path helpers accepting / and \ as separators.
std::string path_directory(const std::string& path);  // "" or ending in a separator
std::string path_file_name(const std::string& path);  // last component
std::string path_extension(const std::string& path);  // ".M68" or ""
std::string path_join(const std::string& dir, const std::string& name);
// Converts \ separators to / for the host.
std::string host_path(const std::string& path);

}  // namespace plat
