// The top level: the command line, the source, object and listing files of
// each named file, the two passes, the banners and the totals.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "zeb.h"

namespace zeb {

Zeb Z;

namespace {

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

// The header clock: the local time, or SOURCE_DATE_EPOCH (UTC) when set.
void format_date() {
  static const char* const Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t t = std::time(nullptr);
  struct tm tmv;
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  bool fixed = false;
  if (epoch && *epoch) {
    char* end = nullptr;
    long long v = std::strtoll(epoch, &end, 10);
    if (end && *end == 0) {
      t = std::time_t(v);
      fixed = true;
    }
  }
  bool ok = fixed ? gmtime_r(&t, &tmv) != nullptr : localtime_r(&t, &tmv) != nullptr;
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
  FILE* obj = std::fopen(object_path.c_str(), "wb");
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
  Z.fwd_next = {0, 0, false};
}

void end_file() {
  stream_free(Z.source);
  if (Z.use_open) close_use_file();
  out_close(Z.object);
  out_close(Z.listing);
  Z.Pass = 1;
  reset_pass_state();
  Z.total_errors += Z.ErrorCount;
}

void reset_context() {
  FILE* console = Z.console;
  clear_symbols();
  free_forward_refs();
  stream_free(Z.source);
  stream_free(Z.use_file);
  Z = Zeb{};
  Z.OperandCursor = Z.operand;
  Z.console = console;
  if (!forward_refs_init()) fatal_error(msg::NoMemoryForFwdRefs);
}

void release_context() {
  clear_symbols();
  free_forward_refs();
  stream_free(Z.source);
  stream_free(Z.use_file);
}

}  // namespace

int assemble_run(int argc, char** argv) {
  console_printf("\n\nZEB - Motorola 6800 family cross assembler V%s\n", ZebVersion);
  if (argc < 2) {
    console_printf("    Usage: %s [files]\n", argc > 0 ? argv[0] : "zeb");
    return 1;
  }
  reset_context();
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
  }
  console_printf("\nErrors: %ld\n", Z.total_errors);
  long total = Z.total_errors;
  release_context();
  return total == 0 && unopened == 0 ? 0 : 2;
}

long assemble_memory(const char* text, size_t size, OutFile* object_out, OutFile* listing_out) {
  reset_context();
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
