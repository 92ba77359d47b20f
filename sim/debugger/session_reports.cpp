/*
 * Brackets a session with execution counting and turns the counts into the files asked for.
 * Counting starts only if a coverage or profile file is named, and the finishing step does nothing
 * unless counting is on. Each file is handled separately, so a failure with the coverage file is
 * reported and the profile is still written.
 */
#include "debugger/session_reports.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "debugger/execution_counts.h"
#include "debugger/execution_reports.h"
#include "platform/files.h"
#include "platform/stream_console.h"

namespace {

void write_report(const std::string& name, const std::string& text) {
  std::FILE* f = plat::open_file(name, "wb");
  if (f == nullptr) {
    plat::error_line("cannot write %s: %s", name.c_str(), std::strerror(errno));
    return;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Buffered data may reach the disk only in fclose, so its result counts as much as that of
  // fwrite. It stands first in the condition so that the file is closed even after a short write.
  if (std::fclose(f) != 0 || !written)
    plat::error_line("cannot write %s: %s", name.c_str(), std::strerror(errno));
}

}  // namespace

void begin_session_reports(const SessionOptions& options) {
  if (!options.coverage.empty() || !options.profile.empty()) start_recording();
}

void finish_session_reports(const SessionOptions& options, const SymbolTable& symbols) {
  if (!recording_executions()) return;
  // Counting ends before either report is built, so both are made from the same final counts.
  stop_recording();
  if (!options.coverage.empty()) {
    if (has_line_map(symbols))
      write_report(options.coverage, coverage_tracefile(symbols, execution_counts()));
    else
      plat::error_line(
          "no line map for the coverage (a NAME.SYM from zeb -s, or an ELF "
          "file with line information): %s not written",
          options.coverage.c_str());
  }
  if (!options.profile.empty())
    write_report(options.profile, profile_report(symbols, execution_counts()));
}
