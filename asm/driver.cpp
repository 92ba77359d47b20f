// The top level: the source, object and listing files of each named file,
// the two passes, the banners and the totals. The driver alone ends a run:
// fatal errors and failed writes come back to it from the stages.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "zeb.h"

namespace zeb {

namespace {

constexpr int StatusFatal = 253;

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

// `path` with its extension replaced: the lower-case form when the extension
// (or, without one, the file's name) has lower-case letters.
std::string renamed(const std::string& path, const char* lower, const char* upper) {
  size_t base = 0;
  for (size_t i = 0; i < path.size(); ++i)
    if (is_separator(path[i])) base = i + 1;
  size_t dot = extension_at(path);
  std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
  std::string ext = dot == std::string::npos ? path.substr(base) : path.substr(dot);
  return stem + (has_lower(ext) ? lower : upper);
}

// True when the text begins with an S-record: "S", a record type digit, a
// count of the hexadecimal byte pairs that follow, and a right checksum.
// No line of assembly source has that form by chance.
bool looks_like_object(const SourceStream& s) {
  const char* p = s.data;
  const char* end = p + s.size;
  const char* nl = static_cast<const char*>(std::memchr(p, '\n', s.size));
  if (nl) end = nl;
  if (end - p < 10 || p[0] != 'S' || !is_digit(p[1]) || (end - p) % 2 != 0) return false;
  unsigned sum = 0;
  size_t pairs = size_t(end - p - 2) / 2;
  for (size_t i = 0; i < pairs; ++i) {
    int hi = hex_digit(p[2 + 2 * i]), lo = hex_digit(p[3 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    sum += unsigned(hi * 16 + lo);
  }
  unsigned count = unsigned(hex_digit(p[2]) * 16 + hex_digit(p[3]));
  return count == pairs - 1 && (sum & 0xFF) == 0xFF;
}

// The header clock: the local time, or the SOURCE_DATE_EPOCH time (UTC)
// taken by check_source_date_epoch.
void format_date(Context& z) {
  static const char* const Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t t = z.epoch_set ? z.epoch : std::time(nullptr);
  struct tm tmv;
  bool ok = z.epoch_set ? gmtime_r(&t, &tmv) != nullptr : localtime_r(&t, &tmv) != nullptr;
  if (!ok) std::memset(&tmv, 0, sizeof tmv);
  std::snprintf(z.date_text, sizeof z.date_text, "%s %s %02d %02d:%02d:%02d %4d\n",
                Days[(tmv.tm_wday % 7 + 7) % 7], Months[(tmv.tm_mon % 12 + 12) % 12], tmv.tm_mday,
                tmv.tm_hour, tmv.tm_min, tmv.tm_sec, tmv.tm_year + 1900);
}

void write_header(Context& z) {
  format_date(z);
  char buf[160];
  std::snprintf(buf, sizeof buf, "ZEB - Motorola 6800 family cross assembler V%s     %s\n",
                ZebVersion, z.date_text);
  out_str(z.out.listing, buf);
}

// True when `path` names the file already open as the source: writing it
// would destroy the source (a source named PROG.M68 or PROG.LST).
bool is_source_file(const std::string& path, const std::string& source) {
  struct stat a, b;
  return stat(path.c_str(), &a) == 0 && stat(source.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

void discard_temp(char* temp) {
  forget_on_signal(temp);
  if (temp[0]) std::remove(temp);
  temp[0] = 0;
}

void discard_object_temp(Output& o) { discard_temp(o.object_temp); }

// A name that is a symbolic link stands for the file it points to: the
// object is renamed over that file, and the link stays.
std::string through_link(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> target(realpath(path.c_str(), nullptr), &std::free);
  if (target) return target.get();
  // a link to a file not made yet: its text, relative to the link's folder
  char text[2048];
  const ssize_t n = readlink(path.c_str(), text, sizeof text - 1);
  if (n <= 0) return path;
  text[n] = 0;
  const size_t slash = path.rfind('/');
  if (text[0] == '/' || slash == std::string::npos) return text;
  return path.substr(0, slash + 1) + text;
}

// The object (and the symbol file) is written under a temporary name beside
// its own and renamed when complete, so that a run that fails leaves no
// file cut short. `temp` (2048 characters) receives the temporary name. An
// existing name that is no regular file (a folder, a device, a FIFO) is
// refused: the rename would put the object in its place.
FILE* create_temp_file(char* temp, const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return nullptr;
  std::snprintf(temp, 2048, "%s.XXXXXX", path.c_str());
  int fd = mkstemp(temp);
  if (fd < 0) {
    temp[0] = 0;
    return nullptr;
  }
  remove_on_signal(temp);
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  FILE* f = fdopen(fd, "wb");
  if (!f) {
    close(fd);
    discard_temp(temp);
  }
  return f;
}

FILE* open_source_file(const std::string& name, std::string& disk) {
  char found[2048];
  if (!find_file_nocase(name.c_str(), found, sizeof found)) return nullptr;
  disk = found;
  return std::fopen(found, "rb");
}

// Opens the source and creates its object and listing. False when the
// source cannot be opened, or after a fatal error (z.fatal set).
bool open_source(Context& z, const char* arg) {
  upper_copy(z.current_arg, sizeof z.current_arg, arg);
  std::string shown = z.current_arg;
  std::string disk;
  FILE* f = open_source_file(arg, disk);
  if (!f) {
    if (extension_at(shown) != std::string::npos) {
      console_printf(z, "ZEB: can't open %s\n", shown.c_str());
      return false;
    }
    shown += ".ASM";
    f = open_source_file(std::string(arg) + ".asm", disk);
    if (!f) {
      console_printf(z, "ZEB: can't open %s\n", shown.c_str());
      return false;
    }
  }
  bool loaded = stream_load(z.src.source, f);
  std::fclose(f);
  if (!loaded) {
    console_printf(z, "ZEB: can't open %s\n", shown.c_str());
    return false;
  }
  std::snprintf(z.source_path, sizeof z.source_path, "%s", shown.c_str());

  size_t slash = disk.rfind('/');
  std::string dir = slash == std::string::npos ? "" : disk.substr(0, slash + 1);
  std::snprintf(z.src.source_dir, sizeof z.src.source_dir, "%s", dir.empty() ? "." : dir.c_str());
  // object and listing beside the source, named after its base name on disk,
  // unless -o and -l name them; the symbol file beside the object
  const CommandLine* options = z.options;
  std::string object_path = options && !options->object_path.empty()
                                ? options->object_path
                                : renamed(disk, ".m68", ".M68");
  bool listing_wanted = !options || !options->no_listing;
  std::string listing_path = options && !options->listing_path.empty()
                                 ? options->listing_path
                                 : renamed(disk, ".lst", ".LST");
  std::string symbol_path = renamed(object_path, ".sym", ".SYM");
  text_number(z, disk.c_str());  // the source is text 1

  // a source that would be overwritten by its object, or that is one
  if (looks_like_object(z.src.source) ||
      (options && options->object_path.empty() && is_source_file(object_path, disk))) {
    std::fflush(z.console);
    std::fprintf(z.errors ? z.errors : stderr, "zeb: %s looks like an object file\n", disk.c_str());
    stream_free(z.src.source);
    return false;
  }
  Output& o = z.out;
  if (is_source_file(object_path, disk)) {
    fatal_error(z, msg::CantCreateObject);
    return false;
  }
  if (listing_wanted && is_source_file(listing_path, disk)) {
    fatal_error(z, msg::CantCreateList);
    return false;
  }
  object_path = through_link(object_path);
  symbol_path = through_link(symbol_path);
  std::snprintf(o.object_path, sizeof o.object_path, "%s", object_path.c_str());
  std::snprintf(o.listing_path, sizeof o.listing_path, "%s", listing_path.c_str());
  if (z.sym.wanted && is_source_file(symbol_path, disk)) {
    fatal_error(z, msg::CantCreateSymbols);
    return false;
  }
  FILE* obj = create_temp_file(o.object_temp, object_path);
  if (!obj) {
    fatal_error(z, msg::CantCreateObject);
    return false;
  }
  out_open_file(o.object, obj);
  if (listing_wanted) {
    FILE* lst = std::fopen(listing_path.c_str(), "wb");
    if (!lst) {
      fatal_error(z, msg::CantCreateList);
      return false;
    }
    out_open_file(o.listing, lst);
  }
  if (z.sym.wanted) {
    std::snprintf(z.sym.path, sizeof z.sym.path, "%s", symbol_path.c_str());
    z.sym.file = create_temp_file(z.sym.temp, symbol_path);
    if (!z.sym.file) {
      fatal_error(z, msg::CantCreateSymbols);
      return false;
    }
  }
  write_header(z);
  return true;
}

void run_pass(Context& z) {
  while (!z.fatal && next_line(z)) {
    z.out.show_address = false;
    if (accept_line(z)) process_line(z);
    if (z.Pass == 2) {
      if (z.out.listing_on) list_line(z);
      if (!note_line_bytes(z)) fatal_error(z, msg::NoMemoryForSymbols);
    }
    z.out.line_byte_count = 0;
    z.out.line_emitted = 0;
    z.out.line_cycles = 0;
  }
  flush_record(z);
}

// Both passes over the open source; pass 2 only after an error-free pass 1.
void assemble_open_file(Context& z) {
  console_printf(z, "Assembling: %s\n", z.source_path);
  char buf[1100];
  std::snprintf(buf, sizeof buf, "Source file: %s\n\n", z.source_path);
  out_str(z.out.listing, buf);
  z.src.LineNumber = 0;
  run_pass(z);
  if (z.fatal) return;
  bool second_pass = z.ErrorCount == 0;
  if (second_pass) {
    z.Pass = 2;
    reset_pass_state(z);
    z.src.source.pos = 0;
    z.src.LineNumber = 0;
    run_pass(z);
    if (z.fatal) return;
    std::snprintf(buf, sizeof buf, "\nErrors: %ld\n", z.ErrorCount);
    out_str(z.out.listing, buf);
    if (z.out.listing.open) print_symbol_list(z);
  }
  out_str(z.out.object, "S9030000FC\n");
  if (!write_symbol_file(z, second_pass) && !z.sym.error) z.sym.error = errno ? errno : EIO;
}

// Each file is assembled on its own: it starts with an empty symbol table
// and no forward references, so that it gives what it gives alone.
void start_file(Context& z) {
  z.ErrorCount = 0;
  z.src.text_names.clear();
  z.printed_warnings.clear();
  free_symbol_map(z.sym);
  clear_symbols(z.symbols);
  z.fwd.pos = 0;
  z.fwd.next = {0, 0, 0, 0};
  reset_line_stages(z);
  // the -D symbols, defined before pass 1 of every file
  if (z.options)
    for (const Define& d : z.options->defines)
      if (!define_command_line_symbol(z, d.name.c_str(), d.value))
        fatal_error(z, msg::SymbolTableFull);
}

// A failed write ends the run: the message names the file and the reason.
void report_write_failure(Context& z, const char* path, int error) {
  std::fprintf(z.errors, "ZEB: can't write %s: %s\n", path, std::strerror(error));
  z.write_failed = true;
}

// Closes the symbol file; false (with the reason in sym.error) when a write
// or the close failed.
bool close_symbol_file(SymbolFile& s) {
  if (!s.file) return s.error == 0;
  errno = 0;
  if ((std::fflush(s.file) != 0 || std::ferror(s.file)) && !s.error) s.error = errno ? errno : EIO;
  errno = 0;
  if (std::fclose(s.file) != 0 && !s.error) s.error = errno ? errno : EIO;
  s.file = nullptr;
  return s.error == 0;
}

// Closes the outputs; the object and the symbol file take their names only
// when all were written, and never after a fatal error. Every file that could
// not be written is named.
void close_outputs(Context& z) {
  Output& o = z.out;
  bool object_ok = out_close(o.object);
  bool listing_ok = out_close(o.listing);
  bool symbols_ok = close_symbol_file(z.sym);
  if (!o.object_temp[0]) {
    discard_temp(z.sym.temp);
    return;
  }
  if (!z.fatal) {  // else the fatal message is the one the run ends with
    if (!object_ok) report_write_failure(z, o.object_path, o.object.error);
    if (!listing_ok) report_write_failure(z, o.listing_path, o.listing.error);
    if (!symbols_ok) report_write_failure(z, z.sym.path, z.sym.error);
    if (object_ok && listing_ok && symbols_ok) {
      if (std::rename(o.object_temp, o.object_path) != 0) {
        report_write_failure(z, o.object_path, errno);
      } else {
        forget_on_signal(o.object_temp);
        o.object_temp[0] = 0;
        if (z.sym.temp[0] && std::rename(z.sym.temp, z.sym.path) != 0) {
          report_write_failure(z, z.sym.path, errno);
        } else {
          forget_on_signal(z.sym.temp);
          z.sym.temp[0] = 0;
        }
      }
    }
  }
  discard_object_temp(o);
  discard_temp(z.sym.temp);
  z.sym.error = 0;
}

void end_file(Context& z) {
  stream_free(z.src.source);
  if (z.src.use_open) close_use_file(z);
  close_outputs(z);
  z.Pass = 1;
  reset_pass_state(z);
  z.total_errors += z.ErrorCount;
}

void release_context(Context& z) {
  clear_symbols(z.symbols);
  free_macros(z.mac);
  free_forward_refs(z.fwd);
  stream_free(z.src.source);
  stream_free(z.src.use_file);
  out_close(z.out.object);
  out_close(z.out.listing);
  discard_object_temp(z.out);
  close_symbol_file(z.sym);
  discard_temp(z.sym.temp);
  free_symbol_map(z.sym);
}

// Reproducible builds: a SOURCE_DATE_EPOCH that is set must be a time the
// header can show, or the run fails before any file is touched. An empty
// value counts as unset.
bool check_source_date_epoch(Context& z, bool report) {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  z.epoch_set = false;
  if (!epoch || !*epoch) return true;
  if (!parse_source_date_epoch(epoch, z.epoch)) {
    if (report)
      std::fprintf(z.errors,
                   "ZEB: SOURCE_DATE_EPOCH=\"%s\" is not a decimal number of seconds from 1970 "
                   "to the end of 9999\n",
                   epoch);
    return false;
  }
  z.epoch_set = true;
  return true;
}

// Ends the run after a fatal error: the message on the error output; the
// files written so far stay as they are.
int end_fatal(Context& z) {
  std::fflush(z.console);
  std::fprintf(z.errors, "%s\n", z.fatal);
  release_context(z);
  return StatusFatal;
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

int assemble_run(int argc, char** argv, FILE* console, FILE* errors) {
  CommandLine line = read_command_line(argc, argv);
  switch (line.request) {
    case Request::Help: print_help(console); return 0;
    case Request::Version: print_version(console); return 0;
    case Request::UsageError:
      std::fprintf(errors, "zeb: %s\nTry 'zeb --help'.\n", line.problem.c_str());
      return 2;
    case Request::Assemble: break;
  }
  argc = int(line.files.size());
  argv = line.files.data();
  auto context = std::make_unique<Context>();
  Context& z = *context;
  z.console = console;
  z.errors = errors;
  z.settings.long_labels_option = line.long_labels;
  z.settings.no_skipped_option = line.no_skipped;
  z.sym.wanted = line.symbols;
  z.options = &line;
  z.strict = line.strict;
  z.cpu_option = z.cpu = line.cpu;
  z.src.include_dirs = line.include_dirs;
  if (!line.quiet)
    console_printf(z, "\n\nZEB - Motorola 6800 family cross assembler V%s\n", ZebVersion);
  if (argc < 2) {
    console_printf(z, "    Usage: %s [files]\n", argc > 0 ? argv[0] : "zeb");
    return 1;
  }
  if (!forward_refs_init(z.fwd)) {
    fatal_error(z, msg::NoMemoryForFwdRefs);
    return end_fatal(z);
  }
  if (!check_source_date_epoch(z, true)) {
    release_context(z);
    return 2;
  }
  z.file_count = argc - 1;
  int unopened = 0;  // sources that could not be opened fail the run too
  for (int i = 1; i < argc; ++i) {
    z.FileNumber = uint32_t(i);
    start_file(z);
    if (!z.fatal && open_source(z, argv[i]))
      assemble_open_file(z);
    else if (!z.fatal)
      ++unopened;
    end_file(z);
    if (z.fatal) return end_fatal(z);
    if (z.write_failed) {
      release_context(z);
      return 2;
    }
  }
  console_printf(z, "\nErrors: %ld\n", z.total_errors);
  long total = z.total_errors;
  release_context(z);
  return total == 0 && unopened == 0 ? 0 : 2;
}

long assemble_memory(const char* text, size_t size, OutFile* object_out, OutFile* listing_out,
                     FILE* console) {
  auto context = std::make_unique<Context>();
  Context& z = *context;
  z.console = console;
  z.errors = nullptr;  // the messages in the editors' form are not wanted here
  if (!forward_refs_init(z.fwd)) return -1;
  check_source_date_epoch(z, false);
  z.file_count = 1;
  z.FileNumber = 1;
  start_file(z);
  std::snprintf(z.current_arg, sizeof z.current_arg, "MEMORY");
  std::snprintf(z.source_path, sizeof z.source_path, "MEMORY");
  text_number(z, "MEMORY");
  if (!stream_load_text(z.src.source, text, size)) {
    release_context(z);
    return -1;
  }
  out_open_memory(z.out.object);
  out_open_memory(z.out.listing);
  write_header(z);
  assemble_open_file(z);
  long errors = z.fatal ? -1 : z.ErrorCount;
  z.out.object.open = z.out.listing.open = false;
  if (object_out)
    *object_out = z.out.object;
  else
    std::free(z.out.object.buf);
  if (listing_out)
    *listing_out = z.out.listing;
  else
    std::free(z.out.listing.buf);
  z.out.object = OutFile{};
  z.out.listing = OutFile{};
  end_file(z);
  release_context(z);
  return errors;
}

}  // namespace zeb
