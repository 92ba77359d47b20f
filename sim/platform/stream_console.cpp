// The stream console: korval without a terminal. Time is virtual (a
// millisecond per poll, so delays cost nothing and a session gives the same
// output every time). Keys come only when a reader waits for one: a line
// editor or prompt gets the next script line and Enter, a question that one
// key answers gets the line's first character, and a pop-up gets its
// dismissing key after its text has been printed once.
#include "platform/stream_console.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/internal.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "platform/terminal.h"
#include "platform/video.h"

namespace plat {

namespace {

StreamConsoleSetup Setup;
uint64_t VirtualUs = 0;
KeyDecoder Decoder;

uint64_t virtual_us() { return VirtualUs; }
void one_ms_passes() { VirtualUs += 1000; }
void nothing_drawn(bool) {}
void time_passes(unsigned max_ms) { VirtualUs += static_cast<uint64_t>(max_ms) * 1000; }

void write_text(const char* text, size_t len) {
  if (Setup.out != nullptr) std::fwrite(text, 1, len, Setup.out);
}

void write_utf8_row(const uint8_t* chars, int len) {
  for (int i = 0; i < len; ++i) {
    const char* glyph = cp437_utf8(chars[i]);
    write_text(glyph, std::strlen(glyph));
  }
  write_text("\n", 1);
}

// The overlay's rows, the blank ones at its bottom left out.
void print_overlay(const Overlay& o) {
  uint8_t text[MaxCols];
  int last = o.bottom;
  while (last >= o.top && row_chars(o.left, o.right, last, text) == 0) --last;
  for (int row = o.top; row <= last; ++row)
    write_utf8_row(text, row_chars(o.left, o.right, row, text));
}

// The session ends: at the end of the script, or at an error unless told to
// keep going. The status is 1 when an error was noted.
bool session_may_go_on() {
  if (errors_noted() != 0 && !Setup.keep_going) {
    request_exit(1);
    return false;
  }
  return true;
}

bool read_script_line(std::string& line) {
  line.clear();
  if (Setup.script == nullptr) return false;
  int c = std::fgetc(Setup.script);
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    line.push_back(static_cast<char>(c));
    c = std::fgetc(Setup.script);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void end_of_script() { request_exit(errors_noted() != 0 ? 1 : 0); }

void type(std::string_view bytes) {
  Decoder.feed(bytes);
  Decoder.flush_pending();
}

bool stream_key_wanted() {
  if (Overlay* o = current_overlay()) {
    if (!o->shown && Setup.transcript) print_overlay(*o);
    o->shown = true;
    const char key = static_cast<char>(o->dismiss);
    type(std::string_view(&key, 1));
    return true;
  }
  std::string line;
  if (!session_may_go_on()) return false;
  if (!read_script_line(line)) {
    end_of_script();
    return false;
  }
  if (answer_key_wanted()) {
    type(line.empty() ? std::string_view("\r") : std::string_view(line.data(), 1));
    return true;
  }
  type(line);
  type("\r");
  return true;
}

// No interpreter is started without a terminal.
bool no_shell(const char* message) {
  if (message != nullptr && Setup.transcript) write_text(message, std::strlen(message));
  return detail::refuse_shell(ENOTTY);
}

int stream_program_key(bool (*give_up)()) {
  if (give_up != nullptr && give_up()) return -1;
  if (Setup.input == nullptr) return KeyEndOfInput;
  const int c = std::fgetc(Setup.input);
  return c == EOF ? KeyEndOfInput : c;
}

void stream_transcript(const char* line) {
  if (!Setup.transcript) return;
  write_text(line, std::strlen(line));
  write_text("\n", 1);
}

constexpr ConsoleBackend StreamConsole{virtual_us,         one_ms_passes,     nothing_drawn,
                                       time_passes,        stream_key_wanted, no_shell,
                                       stream_program_key, stream_transcript, false};

}  // namespace

std::FILE* open_stream(const std::string& name) {
  if (name == "-") return stdin;
  const std::string found = find_file(name);
  std::FILE* f = std::fopen(host_path(found.empty() ? name : found).c_str(), "rb");
  if (f == nullptr) return nullptr;
  struct stat st {};
  if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    return nullptr;
  }
  return f;
}

void start_stream_console(const StreamConsoleSetup& setup) {
  Setup = setup;
  VirtualUs = 0;
  Decoder = KeyDecoder();
  detail::reset_keyboard();
  detail::reset_clock();
  detail::reset_system();
  detail::reset_shell();
  set_console_backend(StreamConsole);
  set_row_sink(setup.transcript ? write_utf8_row : nullptr);
}

void stop_stream_console() {
  flush_output();
  set_row_sink(nullptr);
  Setup = StreamConsoleSetup{};
}

bool next_script_line(std::string& line) {
  flush_keys();
  if (!session_may_go_on()) return false;
  if (!read_script_line(line)) {
    end_of_script();
    return false;
  }
  return true;
}

void write_cp437(const uint8_t* bytes, size_t len) {
  for (size_t i = 0; i < len; ++i) {
    const uint8_t c = bytes[i];
    if (c < 0x20) {
      const char control = static_cast<char>(c);
      write_text(&control, 1);
    } else {
      const char* glyph = cp437_utf8(c);
      write_text(glyph, std::strlen(glyph));
    }
  }
}

void flush_output() {
  if (Setup.out != nullptr) std::fflush(Setup.out);
}

void error_line(const char* fmt, ...) {
  flush_output();
  std::fputs("korval: ", stderr);
  va_list args;
  va_start(args, fmt);
  std::vfprintf(stderr, fmt, args);
  va_end(args);
  std::fputs("\n", stderr);
}

}  // namespace plat
