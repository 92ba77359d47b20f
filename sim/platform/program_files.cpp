// The executable's folder from /proc/self/exe, and stat() for a file's kind
// and size.
#include "platform/program_files.h"

#include <sys/stat.h>
#include <unistd.h>

namespace plat {

std::string executable_directory() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  // readlink writes no terminating zero, so the length has to come from its result.
  std::string path(buf, static_cast<std::size_t>(n));
  const std::size_t slash = path.find_last_of('/');
  // The slash is kept, so "/opt/x/prog" gives "/opt/x/" and a file name can be appended directly.
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

bool is_regular_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool file_size(const std::string& path, uint64_t& size) {
  struct stat st {};
  // On failure size is left as the caller had it.
  if (::stat(path.c_str(), &st) != 0) return false;
  size = static_cast<uint64_t>(st.st_size);
  return true;
}

}  // namespace plat
