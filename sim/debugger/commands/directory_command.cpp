// DIR: the directory browser. Lists a folder in the pop-up window in three
// sections (S-record files, subdirectories, other files), two entries to a
// row, pausing every 15 lines; DIR with a drive letter or a folder lists that
// and comes back to where it was.
#include <cctype>
#include <string>
#include <vector>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/commands/file_argument.h"
#include "debugger/screen.h"
#include "debugger/screens/popup.h"
#include "files/directory_format.h"
#include "platform/directory.h"
#include "platform/system.h"
#include "platform/video.h"

static_assert(listing_attr::ReadOnly == plat::attr::ReadOnly &&
              listing_attr::Hidden == plat::attr::Hidden &&
              listing_attr::System == plat::attr::System &&
              listing_attr::Directory == plat::attr::Directory &&
              listing_attr::Archive == plat::attr::Archive);

namespace {

constexpr int LinesPerPage = 15;
constexpr int RuleLength = 66;

// Output state of one listing.
struct Listing {
  int lines = 0;         // lines of the current page
  bool right = false;    // the next entry goes to the right column
  bool stopped = false;  // ESC or Q at a pause
};

void report_dos_error(const std::string& error) {
  plat::note_error();
  plat::print("%s: %s\n", " DOS error", error.c_str());
  plat::put_string("\r\n\n");
}

// Ends a line; every 15 lines waits at the pause prompt, where ESC or Q
// stops the listing. False once the listing is stopped.
bool end_line(Listing& out) {
  plat::put_string("\r\n");
  out.right = false;
  if (++out.lines < LinesPerPage) return true;
  plat::put_string("  **** press ENTER for more ****");
  const int key = read_key();
  if (key == 27 || key == 'q' || key == 'Q' || plat::exit_requested()) {
    out.stopped = true;
    return false;
  }
  plat::put_char('\r');
  plat::clear_to_eol();
  out.lines = 0;
  return true;
}

bool list_section(Listing& out, const std::vector<const plat::DirectoryEntry*>& entries) {
  for (const plat::DirectoryEntry* e : entries) {
    plat::put_string(entry_text(e->name, e->attributes, e->size, out.right).c_str());
    if (!out.right) {
      plat::put_string("  \xBA");
      out.right = true;
    } else if (!end_line(out)) {
      return false;
    }
  }
  return !out.right || end_line(out);
}

// The "---> " summary line and the rule under it.
bool close_section(Listing& out, const std::string& summary) {
  plat::put_string("---> ");
  plat::put_string(summary.c_str());
  if (!end_line(out)) return false;
  plat::put_char(' ');
  plat::put_string(std::string(RuleLength, '+').c_str());
  if (!end_line(out)) return false;
  plat::high_video();
  return true;
}

uint64_t total_size(const std::vector<const plat::DirectoryEntry*>& entries) {
  uint64_t total = 0;
  for (const plat::DirectoryEntry* e : entries) total += e->size;
  return total;
}

std::string count_text(size_t n, const char* one, const char* many) {
  if (n == 0) return std::string("no ") + many;
  if (n == 1) return std::string("1 ") + one;
  return std::to_string(n) + " " + many;
}

// The three sections of the current folder. False when it was stopped.
bool list_current_folder(Listing& out, const std::vector<plat::DirectoryEntry>& all) {
  std::vector<const plat::DirectoryEntry*> srecords, folders, others;
  for (const plat::DirectoryEntry& e : all) {
    if (e.attributes & plat::attr::Directory) {
      if (e.name[0] != '.') folders.push_back(&e);
    } else if (is_srecord_name(e.name)) {
      srecords.push_back(&e);
    } else {
      others.push_back(&e);
    }
  }

  if (!list_section(out, srecords)) return false;
  std::string summary = count_text(srecords.size(), "file", "files");
  if (srecords.size() > 1) summary += " occupying " + format_size(total_size(srecords));
  if (!close_section(out, summary)) return false;

  plat::put_string(" Subdirectories: ");
  plat::low_video();
  if (!end_line(out) || !list_section(out, folders)) return false;
  if (!close_section(out, count_text(folders.size(), "directory", "directories"))) return false;

  plat::put_string(" Other files: ");
  plat::low_video();
  if (!end_line(out) || !list_section(out, others)) return false;
  plat::print("---> %zu files occupying %s", others.size(),
              format_size(total_size(others)).c_str());
  return true;
}

}  // namespace

void show_directory() {
  const std::string argument = typed_file_argument();
  std::string folder = argument;
  int saved_drive = -1;
  if (argument.size() >= 2 && argument[1] == ':') {
    // Only drive C exists: naming another leaves C current, as DOS did for a
    // drive that is not there.
    saved_drive = plat::current_drive();
    plat::set_current_drive(std::toupper(static_cast<unsigned char>(argument[0])) - 'A');
    folder = argument.substr(2);
  }

  std::string saved_folder, error;
  const bool change = !folder.empty();
  if (change) {
    if (!plat::current_directory(saved_folder, error) || !plat::change_directory(folder, error)) {
      report_dos_error(error);
      if (saved_drive >= 0) plat::set_current_drive(saved_drive);
      return;
    }
  }

  std::vector<plat::DirectoryEntry> entries;
  if (plat::read_directory("", "*", entries, error)) {
    Listing out;
    popup_hooks_off();
    open_popup(PopupDirectory);
    plat::goto_xy(1, 1);
    plat::high_video();
    plat::print(" S-record files:                    Free space: %s",
                format_size(plat::free_space("")).c_str());
    ++out.lines;
    plat::low_video();
    plat::put_string("\r\n");
    if (list_current_folder(out, entries)) read_key();
    close_popup();
    select_region(RegionCommand);
    popup_hooks_on();
  } else {
    report_dos_error(error);
  }

  if (change && !plat::change_directory(saved_folder, error)) report_dos_error(error);
  if (saved_drive >= 0) plat::set_current_drive(saved_drive);
}
