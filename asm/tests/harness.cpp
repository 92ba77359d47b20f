/*
 * Runs the assembler inside the test process and turns its output into values that tests can
 * compare. A source goes into a scratch folder, run_zeb calls zeb::assemble_run there with both
 * output streams captured in memory, and the listing and object files are then read back and
 * parsed. The working directory belongs to the whole process, so runs must not overlap.
 */
#include "harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "zeb.h"

namespace zebtest {

TempDir::TempDir() {
  char tmpl[] = "/tmp/zebtest.XXXXXX";
  char* p = mkdtemp(tmpl);
  path = p ? p : "/tmp";
}

TempDir::~TempDir() {
  // With an error_code a failed removal is ignored instead of throwing from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

void TempDir::write(const std::string& name, const std::string& text) const {
  std::ofstream out(file(name), std::ios::binary);
  out << text;
}

// A file that cannot be opened reads as an empty string, so use file_exists to tell it from an
// empty one.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool file_exists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // A last line without LF still counts, but "a\n" gives one line, not two.
  if (!cur.empty()) out.push_back(cur);
  return out;
}

static int hex_byte(const std::string& s, size_t at) {
  return std::stoi(s.substr(at, 2), nullptr, 16);
}

std::vector<Record> parse_records(const std::string& object) {
  std::vector<Record> out;
  for (const std::string& line : lines_of(object)) {
    // S9 records are skipped, so an object holding just the end record yields nothing. Ten
    // characters are an S1 record without data: type, count, address and checksum.
    if (line.size() < 10 || line[0] != 'S' || line[1] != '1') continue;
    int count = hex_byte(line, 2);
    Record r;
    r.address = uint16_t(hex_byte(line, 4) * 256 + hex_byte(line, 6));
    // The count includes two address bytes and the checksum: S104000001FA has count 4, hence one
    // data byte, 01. The checksum is not verified.
    for (int i = 0; i < count - 3; ++i)
      r.bytes.push_back(uint8_t(hex_byte(line, 8 + 2 * size_t(i))));
    out.push_back(r);
  }
  return out;
}

static std::vector<std::string> console_messages(const std::string& console) {
  std::vector<std::string> out;
  for (const std::string& line : lines_of(console)) {
    if (line.find(": ") == std::string::npos) continue;
    if (line.rfind("Assembling: ", 0) == 0 || line.rfind("Errors: ", 0) == 0 ||
        line.rfind("USEing: ", 0) == 0 || line.rfind("ZEB", 0) == 0)
      continue;
    out.push_back(line);
  }
  return out;
}

ZebRun run_zeb(const std::vector<std::string>& args, const std::string& cwd) {
  std::vector<std::string> storage = {"zeb"};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers refer into storage, which must not grow after this loop.
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  char* buf = nullptr;
  size_t len = 0;
  FILE* mem = open_memstream(&buf, &len);
  char* err_buf = nullptr;
  size_t err_len = 0;
  FILE* err = open_memstream(&err_buf, &err_len);
  char old[4096];
  if (!getcwd(old, sizeof old)) old[0] = 0;
  if (chdir(cwd.c_str()) != 0) std::abort();
  ZebRun r;
  r.status = zeb::assemble_run(int(storage.size()), argv.data(), mem, err);
  // Closing a memory stream brings its buffer and length up to date, so both closes come before
  // the reads; the buffers are then ours to free.
  std::fclose(mem);
  std::fclose(err);
  r.errors.assign(err_buf, err_len);
  std::free(err_buf);
  if (old[0] && chdir(old) != 0) std::abort();
  r.console.assign(buf, len);
  std::free(buf);
  r.messages = console_messages(r.console);
  return r;
}

Assembly assemble_in(const TempDir& dir, const std::string& name, const std::string& base) {
  Assembly a;
  // Assigns just the ZebRun part; the file contents are filled in below.
  static_cast<ZebRun&>(a) = run_zeb({name}, dir.path);
  a.listing = read_file(dir.file(base + ".lst"));
  a.object = read_file(dir.file(base + ".m68"));
  a.records = parse_records(a.object);
  // Addresses are dropped here, so a gap between records shows only in records.
  for (const Record& r : a.records) a.bytes.insert(a.bytes.end(), r.bytes.begin(), r.bytes.end());
  return a;
}

Assembly assemble(const std::string& source) {
  TempDir dir;
  dir.write("t.asm", source);
  return assemble_in(dir, "t.asm", "t");
}

Assembly assemble_with(const std::vector<std::string>& options, const std::string& source) {
  TempDir dir;
  dir.write("t.asm", source);
  std::vector<std::string> args = options;
  args.push_back("t.asm");
  Assembly a;
  static_cast<ZebRun&>(a) = run_zeb(args, dir.path);
  a.listing = read_file(dir.file("t.lst"));
  a.object = read_file(dir.file("t.m68"));
  a.records = parse_records(a.object);
  for (const Record& r : a.records) a.bytes.insert(a.bytes.end(), r.bytes.begin(), r.bytes.end());
  return a;
}

std::vector<std::string> listed_source(const std::string& listing) {
  std::vector<std::string> all = lines_of(listing), out;
  size_t i = 0;
  while (i < all.size() && all[i].rfind("Source file:", 0) != 0) ++i;
  // Steps over the header and the line after it; without a header the result is empty.
  for (i += 2; i < all.size() && all[i].rfind("Errors:", 0) != 0; ++i) out.push_back(all[i]);
  if (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

// Keeps the first occurrence of each message, in order, for errors reported more than once.
std::vector<std::string> Assembly::unique_messages() const {
  std::vector<std::string> out;
  for (const std::string& m : messages) {
    bool seen = false;
    for (const std::string& o : out) seen = seen || o == m;
    if (!seen) out.push_back(m);
  }
  return out;
}

std::string Assembly::hex() const {
  std::string out;
  char b[4];
  for (uint8_t v : bytes) {
    std::snprintf(b, sizeof b, "%02X", v);
    if (!out.empty()) out += ' ';
    out += b;
  }
  return out;
}

// Matches the end of a message, so the line number may be left out: "Division by zero" finds "1:
// Division by zero".
bool Assembly::has_message(const std::string& text) const {
  for (const std::string& m : messages)
    if (m.size() >= text.size() && m.compare(m.size() - text.size(), text.size(), text) == 0)
      return true;
  return false;
}

}  // namespace zebtest
