// Files with DOS semantics on a case-sensitive file system: names are found
// as given first, then case-insensitively ("PROG.M68" finds prog.m68), new
// files are created with the name as given, and both / and \ separate path
// components. A leading "~/" stands for the home folder (HOME; with HOME
// unset or empty "~" is an ordinary character). Only regular files are read
// or written: a directory, FIFO, device or socket (a symbolic link counts as
// what it points to) is refused before it is opened, so nothing ever waits
// on it.
#pragma once
#include <cstdio>
#include <string>

namespace plat {

// The name of an existing file matching `name` case-insensitively (each path
// component looked up in turn), or "" when there is none.
std::string find_file(const std::string& name);
bool file_exists(const std::string& name);
// An existing regular file (a symbolic link followed).
bool regular_file_exists(const std::string& name);

// Opens like fopen() (modes "r", "rb", "w", "wb", "a", "ab"): reading modes
// find the file case-insensitively; writing modes reuse an existing file of
// that name in any case, else create the name as given. nullptr on failure.
std::FILE* open_file(const std::string& name, const char* mode);
bool delete_file(const std::string& name);
// The path open_file writes for `name`: the existing file it finds
// (`exists` true), else the name as given in its existing folder; "" when a
// folder on the way is missing.
std::string write_path(const std::string& name, bool& exists);

// Reads the whole of a file, found as open_file finds a file for reading.
// The terminal is polled between pieces, so Ctrl-Break can end the program
// in the middle (Interrupted: what was read is dropped).
enum class ReadStatus { Read, CannotOpen, ReadError, Interrupted };
ReadStatus read_file(const std::string& name, std::string& bytes);

// Device and media errors: a file operation that fails with one (EIO,
// ENXIO, ENOMEDIUM and the like) asks the critical-error handler, with the
// DOS critical-error code that stands for it, whether to try again. The
// handler returns true for retry; without one the operation fails.
using CriticalErrorHandler = bool (*)(int dos_code);
void set_critical_error_handler(CriticalErrorHandler handler);
// The DOS code for a device or media errno, or -1 for any other error.
int critical_error_code(int err);
// True when `err` is a device or media error and the handler asks to retry.
bool retry_after(int err);

// Path helpers accepting / and \ as separators.
std::string path_directory(const std::string& path);  // "" or ending in a separator
std::string path_file_name(const std::string& path);  // last component
std::string path_extension(const std::string& path);  // ".M68" or ""
std::string path_join(const std::string& dir, const std::string& name);
// Converts \ separators to / for the host.
std::string host_path(const std::string& path);

}  // namespace plat
