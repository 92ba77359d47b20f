// Runs zeb in-process on sources written to a scratch folder and collects
// what it produced: console text, listing, object records and their bytes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zebtest {

struct Record {
  uint16_t address;
  std::vector<uint8_t> bytes;
};

struct ZebRun {
  int status = -1;
  std::string console;
  std::string errors;                 // what went to the error output
  std::vector<std::string> messages;  // "N: text" lines of the console, in order
};

struct Assembly : ZebRun {
  std::string listing;  // with CR LF line ends as written
  std::string object;
  std::vector<Record> records;
  std::vector<uint8_t> bytes;  // the data bytes of all records, in order
  std::vector<std::string> unique_messages() const;
  std::string hex() const;  // bytes as "86 41"
  bool has_message(const std::string& text) const;
};

// A scratch folder, removed at the end of the test.
struct TempDir {
  TempDir();
  ~TempDir();
  std::string path;
  std::string file(const std::string& name) const { return path + "/" + name; }
  void write(const std::string& name, const std::string& text) const;
};

std::string read_file(const std::string& path);
bool file_exists(const std::string& path);
std::vector<std::string> lines_of(const std::string& text);  // splits at LF, drops CR
std::vector<Record> parse_records(const std::string& object);

// Runs zeb with the arguments (program name added) in the folder `cwd`.
ZebRun run_zeb(const std::vector<std::string>& args, const std::string& cwd);
// Writes `source` as t.asm into a fresh folder and assembles it.
Assembly assemble(const std::string& source);
// Writes `source` as t.asm and assembles it with the options before its name.
Assembly assemble_with(const std::vector<std::string>& options, const std::string& source);
// The listing lines of the source, between the "Source file:" header and
// "Errors:".
std::vector<std::string> listed_source(const std::string& listing);
// The same with the files already in `dir`; `name` is the argument.
Assembly assemble_in(const TempDir& dir, const std::string& name, const std::string& base);

}  // namespace zebtest
