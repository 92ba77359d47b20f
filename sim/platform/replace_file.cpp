/*
 * Builds the new contents in a temporary file and renames it over the target, which stays
 * untouched until then. begin_replacement() fills the Replacement, the caller writes through its
 * file, and end_replacement() has to follow to close the stream and either rename or remove.
 * Failures in both go through remove_temp(), which goes by what is still set: an open stream, a
 * temporary name.
 */
#include "platform/replace_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

namespace plat {

namespace {

// Copies the old contents into the temporary file, for appending.
bool copy_contents(const std::string& from, std::FILE* to) {
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (in == nullptr) return false;
  char chunk[65536];
  size_t n;
  bool ok = true;
  while (ok && (n = std::fread(chunk, 1, sizeof chunk, in)) > 0)
    ok = std::fwrite(chunk, 1, n, to) == n;
  ok = ok && !std::ferror(in);
  std::fclose(in);
  return ok;
}

void remove_temp(Replacement& r) {
  if (r.file != nullptr) std::fclose(r.file);
  r.file = nullptr;
  if (!r.temp.empty()) ::unlink(r.temp.c_str());
  r.temp.clear();
}

}  // namespace

bool begin_replacement(const std::string& name, bool append, Replacement& r) {
  r = Replacement{};
  bool exists = false;
  std::string path = write_path(name, exists);
  if (path.empty()) return false;
  struct stat st {};
  if (exists) {
    // through a symbolic link the file it points to is replaced
    char real[PATH_MAX];
    if (::realpath(path.c_str(), real) == nullptr || ::stat(real, &st) != 0 || !S_ISREG(st.st_mode))
      return false;
    path = real;
  }
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temp = folder + "." + base + ".XXXXXX";
  int fd;
  while ((fd = ::mkstemp(temp.data())) < 0) {
    if (!retry_after(errno)) return false;
    // A failed mkstemp may have overwritten the X's, so each try needs a fresh template.
    temp = folder + "." + base + ".XXXXXX";
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  r.temp = temp;
  r.target = path;
  // the new file keeps the old one's permissions (and owner, where allowed)
  if (exists) {
    ::fchmod(fd, st.st_mode & 07777);
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
      // an ordinary user keeps the file as their own
    }
  } else {
    // umask can only be read by setting it, so it is put back at once. mkstemp made the file 0600;
    // with a mask of 022 it becomes 0644, as an ordinary new file would.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  r.file = ::fdopen(fd, "wb");
  if (r.file == nullptr) {
    ::close(fd);
    remove_temp(r);
    return false;
  }
  if (append && exists && !copy_contents(path, r.file)) {
    remove_temp(r);
    return false;
  }
  return true;
}

bool end_replacement(Replacement& r, bool complete) {
  if (r.file == nullptr) return false;
  bool ok = complete && std::fflush(r.file) == 0 && !std::ferror(r.file) &&
            ::fsync(::fileno(r.file)) == 0;
  // fclose stands first so that the stream is closed even when ok is already false; a write error
  // it reports still prevents the rename.
  ok = std::fclose(r.file) == 0 && ok;
  r.file = nullptr;
  ok = ok && ::rename(r.temp.c_str(), r.target.c_str()) == 0;
  if (ok)
    r.temp.clear();
  else
    remove_temp(r);
  return ok;
}

}  // namespace plat
