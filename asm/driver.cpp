// The top level: the command line, the source, object and listing files of
// each named file, the two passes, the banners and the totals.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "zeb.h"

namespace zeb {

Zeb Z;

namespace {

void discard_object_temp() {
  if (Z.object_temp[0]) std::remove(Z.object_temp);
  Z.object_temp[0] = 0;
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

void upper_copy(char* dst, size_t size, const char* src) {
  size_t i = 0;
  for (; src[i] && i + 1 < size; ++i) dst[i] = to_upper(src[i]);
  dst[i] = 0;
}

// Position of the extension (its '.') in the last component, or npos.
size_t extension_at(const std::string& path) {
  size_t base = 0;
  for (size_t i = 0; i < path.size(); ++i)
    if (is_separator(path[i])) base = i + 1;
  size_t dot = path.rfind('.');
  return (dot == std::string::npos || dot < base) ? std::string::npos : dot;
}

bool has_lower(const std::string& s) {
  for (char c : s)
    if (c >= 'a' && c <= 'z') return true;
  return false;
}

// The header clock: the local time, or the SOURCE_DATE_EPOCH time (UTC)
// taken by check_source_date_epoch.
void format_date() {
  static const char* const Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t t = Z.epoch_set ? Z.epoch : std::time(nullptr);
  struct tm tmv;
  bool ok = Z.epoch_set ? gmtime_r(&t, &tmv) != nullptr : localtime_r(&t, &tmv) != nullptr;
  if (!ok) std::memset(&tmv, 0, sizeof tmv);
  std::snprintf(Z.date_text, sizeof Z.date_text, "%s %s %02d %02d:%02d:%02d %4d\n",
                Days[(tmv.tm_wday % 7 + 7) % 7], Months[(tmv.tm_mon % 12 + 12) % 12], tmv.tm_mday,
                tmv.tm_hour, tmv.tm_min, tmv.tm_sec, tmv.tm_year + 1900);
}

void write_header() {
  format_date();
  char buf[160];
  std::snprintf(buf, sizeof buf, "ZEB - Motorola 6800 family cross assembler V%s     %s\n",
                ZebVersion, Z.date_text);
  out_str(Z.listing, buf);
}

// True when `path` names the file already open as the source: writing it
// would destroy the source (a source named PROG.M68 or PROG.LST).
bool is_source_file(const std::string& path, const std::string& source) {
  struct stat a, b;
  return stat(path.c_str(), &a) == 0 && stat(source.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

// The object is written under a temporary name beside its own and renamed
// when complete, so that a run that fails leaves no object cut short.
FILE* create_object_file(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return nullptr;
  std::snprintf(Z.object_temp, sizeof Z.object_temp, "%s.XXXXXX", path.c_str());
  int fd = mkstemp(Z.object_temp);
  if (fd < 0) {
    Z.object_temp[0] = 0;
    return nullptr;
  }
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  FILE* f = fdopen(fd, "wb");
  if (!f) {
    close(fd);
    discard_object_temp();
  }
  return f;
}

FILE* open_source_file(const std::string& name, std::string& disk) {
  char found[2048];
  if (!find_file_nocase(name.c_str(), found, sizeof found)) return nullptr;
  disk = found;
  return std::fopen(found, "rb");
}

bool open_source(const char* arg) {
  upper_copy(Z.current_arg, sizeof Z.current_arg, arg);
  std::string shown = Z.current_arg;
  std::string disk;
  FILE* f = open_source_file(arg, disk);
  if (!f) {
    if (extension_at(shown) != std::string::npos) {
      console_printf("ZEB: can't open %s\n", shown.c_str());
      return false;
    }
    shown += ".ASM";
    f = open_source_file(std::string(arg) + ".asm", disk);
    if (!f) {
      console_printf("ZEB: can't open %s\n", shown.c_str());
      return false;
    }
  }
  bool loaded = stream_load(Z.source, f);
  std::fclose(f);
  if (!loaded) {
    console_printf("ZEB: can't open %s\n", shown.c_str());
    return false;
  }
  std::snprintf(Z.source_path, sizeof Z.source_path, "%s", shown.c_str());

  // object and listing beside the source, named after its base name on disk
  size_t slash = disk.rfind('/');
  std::string dir = slash == std::string::npos ? "" : disk.substr(0, slash + 1);
  std::snprintf(Z.source_dir, sizeof Z.source_dir, "%s", dir.empty() ? "." : dir.c_str());
  size_t dot = extension_at(disk);
  std::string base = dot == std::string::npos ? disk : disk.substr(0, dot);
  std::string ext_source = dot == std::string::npos ? disk.substr(dir.size()) : disk.substr(dot);
  bool lower = has_lower(ext_source);
  std::string object_path = base + (lower ? ".m68" : ".M68");
  std::string listing_path = base + (lower ? ".lst" : ".LST");

  if (is_source_file(object_path, disk)) fatal_error(msg::CantCreateObject);
  if (is_source_file(listing_path, disk)) fatal_error(msg::CantCreateList);
  std::snprintf(Z.object_path, sizeof Z.object_path, "%s", object_path.c_str());
  std::snprintf(Z.listing_path, sizeof Z.listing_path, "%s", listing_path.c_str());
  FILE* obj = create_object_file(object_path);
  if (!obj) fatal_error(msg::CantCreateObject);
  out_open_file(Z.object, obj);
  FILE* lst = std::fopen(listing_path.c_str(), "wb");
  if (!lst) fatal_error(msg::CantCreateList);
  out_open_file(Z.listing, lst);
  write_header();
  return true;
}

void run_pass() {
  while (read_line()) {
    Z.show_address = false;
    int kind = split_line();
    if (kind == SplitLine) process_line();
    if (Z.Pass == 2 && Z.listing_on) list_line();
    Z.line_byte_count = 0;
    Z.line_cycles = 0;
  }
  flush_record();
}

// Both passes over the open source; pass 2 only after an error-free pass 1.
void assemble_open_file() {
  console_printf("Assembling: %s\n", Z.source_path);
  char buf[1100];
  std::snprintf(buf, sizeof buf, "Source file: %s\n\n", Z.source_path);
  out_str(Z.listing, buf);
  Z.LineNumber = 0;
  run_pass();
  if (Z.ErrorCount == 0) {
    Z.Pass = 2;
    reset_pass_state();
    Z.source.pos = 0;
    Z.LineNumber = 0;
    run_pass();
    std::snprintf(buf, sizeof buf, "\nErrors: %ld\n", Z.ErrorCount);
    out_str(Z.listing, buf);
    print_symbol_list();
  }
  out_str(Z.object, "S9030000FC\n");
}

// Each file is assembled on its own: it starts with an empty symbol table
// and no forward references, so that it gives what it gives alone.
void start_file() {
  Z.ErrorCount = 0;
  clear_symbols();
  Z.fwd_pos = 0;
  Z.fwd_next = {0, 0, 0};
}

// A failed write ends the run: the message names the file and the reason.
void report_write_failure(const char* path, int error) {
  std::fprintf(Z.errors ? Z.errors : stderr, "ZEB: can't write %s: %s\n", path,
               std::strerror(error));
  Z.write_failed = true;
}

// Closes both outputs; the object takes its name only when both were written.
void close_outputs() {
  bool object_ok = out_close(Z.object);
  int object_error = Z.object.error;
  bool listing_ok = out_close(Z.listing);
  if (!Z.object_temp[0]) return;
  if (!object_ok) {
    report_write_failure(Z.object_path, object_error);
  } else if (!listing_ok) {
    report_write_failure(Z.listing_path, Z.listing.error);
  } else if (std::rename(Z.object_temp, Z.object_path) != 0) {
    report_write_failure(Z.object_path, errno);
  } else {
    Z.object_temp[0] = 0;
  }
  discard_object_temp();
}

void end_file() {
  stream_free(Z.source);
  if (Z.use_open) close_use_file();
  close_outputs();
  Z.Pass = 1;
  reset_pass_state();
  Z.total_errors += Z.ErrorCount;
}

void reset_context() {
  FILE* console = Z.console;
  FILE* errors = Z.errors;
  clear_symbols();
  free_forward_refs();
  stream_free(Z.source);
  stream_free(Z.use_file);
  Z = Zeb{};
  Z.OperandCursor = Z.operand;
  Z.console = console;
  Z.errors = errors;
  if (!forward_refs_init()) fatal_error(msg::NoMemoryForFwdRefs);
}

void release_context() {
  clear_symbols();
  free_forward_refs();
  stream_free(Z.source);
  stream_free(Z.use_file);
}

}  // namespace

bool parse_source_date_epoch(const char* text, std::time_t& seconds) {
  // 9999-12-31 23:59:59 UTC: the header prints the year in four digits
  constexpr long long Last = 253402300799LL;
  if (!*text) return false;
  long long v = 0;
  for (const char* p = text; *p; ++p) {
    if (!is_digit(*p)) return false;
    v = v * 10 + (*p - '0');
    if (v > Last) return false;
  }
  seconds = std::time_t(v);
  return true;
}

// Reproducible builds: a SOURCE_DATE_EPOCH that is set must be a time the
// header can show, or the run fails before any file is touched. An empty
// value counts as unset.
static bool check_source_date_epoch() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  Z.epoch_set = false;
  if (!epoch || !*epoch) return true;
  if (!parse_source_date_epoch(epoch, Z.epoch)) {
    std::fprintf(Z.errors ? Z.errors : stderr,
                 "ZEB: SOURCE_DATE_EPOCH=\"%s\" is not a decimal number of seconds from 1970 to "
                 "the end of 9999\n",
                 epoch);
    return false;
  }
  Z.epoch_set = true;
  return true;
}

int assemble_run(int argc, char** argv) {
  console_printf("\n\nZEB - Motorola 6800 family cross assembler V%s\n", ZebVersion);
  if (argc < 2) {
    console_printf("    Usage: %s [files]\n", argc > 0 ? argv[0] : "zeb");
    return 1;
  }
  reset_context();
  if (!check_source_date_epoch()) {
    release_context();
    return 2;
  }
  Z.file_count = argc - 1;
  Z.file_list = argv + 1;
  int unopened = 0;  // sources that could not be opened fail the run too
  for (int i = 1; i < argc; ++i) {
    Z.FileNumber = uint32_t(i);
    start_file();
    if (open_source(argv[i]))
      assemble_open_file();
    else
      ++unopened;
    end_file();
    if (Z.write_failed) {
      release_context();
      return 2;
    }
  }
  console_printf("\nErrors: %ld\n", Z.total_errors);
  long total = Z.total_errors;
  release_context();
  return total == 0 && unopened == 0 ? 0 : 2;
}

long assemble_memory(const char* text, size_t size, OutFile* object_out, OutFile* listing_out) {
  reset_context();
  if (!check_source_date_epoch()) Z.epoch_set = false;
  Z.file_count = 1;
  Z.FileNumber = 1;
  start_file();
  std::snprintf(Z.current_arg, sizeof Z.current_arg, "MEMORY");
  std::snprintf(Z.source_path, sizeof Z.source_path, "MEMORY");
  if (!stream_load_text(Z.source, text, size)) return -1;
  out_open_memory(Z.object);
  out_open_memory(Z.listing);
  write_header();
  assemble_open_file();
  long errors = Z.ErrorCount;
  Z.object.open = Z.listing.open = false;
  if (object_out) *object_out = Z.object;
  else std::free(Z.object.buf);
  if (listing_out) *listing_out = Z.listing;
  else std::free(Z.listing.buf);
  Z.object = OutFile{};
  Z.listing = OutFile{};
  end_file();
  release_context();
  return errors;
}

}  // namespace zeb
