// File names as DOS matched them: without regard to case. Each component of a
// path is looked up in its directory; / and \ both separate components.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "zeb.h"

namespace zeb {

static bool is_separator(char c) { return c == '/' || c == '\\'; }

static std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

static bool exists(const std::string& p, bool want_dir) {
  struct stat st;
  if (stat(p.c_str(), &st) != 0) return false;
  return want_dir ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

// The entry of `dir` whose name equals `name` without regard to case; the
// exact name wins, and among several others the first in byte order.
static bool match_in_dir(const std::string& dir, const std::string& name, bool want_dir,
                         std::string& found) {
  std::string exact = join(dir, name);
  if (exists(exact, want_dir)) {
    found = name;
    return true;
  }
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool any = false;
  while (struct dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) != 0) continue;
    std::string full = join(dir, e->d_name);
    if (!exists(full, want_dir)) continue;
    if (!any || std::strcmp(e->d_name, found.c_str()) < 0) found = e->d_name;
    any = true;
  }
  closedir(d);
  return any;
}

bool find_file_nocase(const char* path, char* out, size_t out_size) {
  std::string result;
  const char* p = path;
  if (is_separator(*p)) {
    result = "/";
    while (is_separator(*p)) ++p;
  }
  if (!*p) return false;
  while (*p) {
    const char* start = p;
    while (*p && !is_separator(*p)) ++p;
    std::string comp(start, size_t(p - start));
    while (is_separator(*p)) ++p;
    bool last = *p == 0;
    std::string found;
    if (comp == "." || comp == "..") {
      found = comp;
      if (last) return false;
    } else if (!match_in_dir(result, comp, !last, found)) {
      return false;
    }
    result = join(result, found);
  }
  if (result.size() + 1 > out_size) return false;
  std::memcpy(out, result.c_str(), result.size() + 1);
  return true;
}

FILE* open_use_file(const Context& z, const char* name, std::string& disk) {
  char found[2048];
  bool ok = find_file_nocase(name, found, sizeof found);
  // not beside the working directory: look beside the including source file
  if (!ok && !is_separator(name[0]) && z.src.source_dir[0]) {
    std::string dir = z.src.source_dir;
    std::string alt = dir == "." ? name : dir + (dir.back() == '/' ? "" : "/") + name;
    ok = find_file_nocase(alt.c_str(), found, sizeof found);
  }
  // then in the folders named with -I, in order
  for (size_t i = 0; !ok && !is_separator(name[0]) && i < z.src.include_dirs.size(); ++i) {
    const std::string& dir = z.src.include_dirs[i];
    std::string alt = dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
    ok = find_file_nocase(alt.c_str(), found, sizeof found);
  }
  if (!ok) return nullptr;
  disk = found;
  return std::fopen(found, "rb");
}

}  // namespace zeb
