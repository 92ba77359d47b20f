/*
 * Gives each test a scratch folder as its current directory and runs debugger sessions there in
 * three ways: a batch script in this process, typed keys on the headless console, or the korval
 * program through the shell. File names are relative, so scripts, inputs and captured output land
 * in that folder and go with it at teardown.
 */
#include "session/session_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "debugger/sessions.h"
#include "debugger/startup.h"
#include "platform/headless.h"
#include "platform/terminal.h"
#include "platform/video.h"

namespace {

// Shared with the row callback, which takes no context argument; screen_rows empties it before
// each session.
std::vector<std::string> Recorded;

void record_row(const uint8_t* chars, int len) {
  Recorded.push_back(StreamSession::utf8(
      std::string(reinterpret_cast<const char*>(chars), static_cast<size_t>(len))));
}

std::string quote(const std::string& s) { return "'" + s + "'"; }

}  // namespace

void StreamSession::SetUp() {
  unsetenv("KORVAL_FREE_MEMORY");
  unsetenv("NO_COLOR");
  // The old directory must be known before chdir, since TearDown returns there before it deletes
  // the scratch folder.
  char buf[4096];
  old_dir_ = getcwd(buf, sizeof buf) ? buf : ".";
  char templ[] = "/tmp/korval_session_XXXXXX";
  dir_ = mkdtemp(templ);
  ASSERT_EQ(chdir(dir_.c_str()), 0);
}

void StreamSession::TearDown() {
  if (chdir(old_dir_.c_str()) != 0) std::perror("chdir");
  std::filesystem::remove_all(dir_);
}

void StreamSession::write_file(const std::string& name, const std::string& bytes) {
  std::ofstream f(name, std::ios::binary);
  f << bytes;
}

void StreamSession::write_bytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  write_file(name, std::string(bytes.begin(), bytes.end()));
}

std::string StreamSession::read_file(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string StreamSession::utf8(const std::string& cp437) {
  std::string out;
  for (char c : cp437) out += plat::cp437_utf8(static_cast<unsigned char>(c));
  return out;
}

// A final newline adds no empty row, but blank lines inside the text stay: "a\n\nb\n" gives "a",
// "", "b".
std::vector<std::string> StreamSession::lines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

StreamSession::Result StreamSession::batch(const std::string& script,
                                           const std::vector<std::string>& args) {
  write_file("session.script", script);
  SessionOptions options;
  options.mode = SessionMode::Batch;
  options.script = "session.script";
  // The entries point into the strings of args, which outlive the call.
  std::vector<const char*> argv{"korval"};
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--keep-going") {
      options.keep_going = true;
    } else if (args[i] == "--input" && i + 1 < args.size()) {
      // Takes the next argument as its value; an --input in last place has none and is passed on
      // like any other switch.
      options.input = args[++i];
    } else {
      argv.push_back(args[i].c_str());
    }
  }
  std::FILE* out = std::tmpfile();
  options.out = out;
  Result result;
  result.status = batch_main(options, static_cast<int>(argv.size()), argv.data());
  // The session left the position at the end of its output, so reading has to start over from the
  // top.
  std::rewind(out);
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) result.out.append(buf, n);
  std::fclose(out);
  return result;
}

std::vector<std::string> StreamSession::screen_rows(const std::string& keys,
                                                    const std::vector<std::string>& args) {
  plat::headless_reset();
  Recorded.clear();
  plat::set_row_sink(record_row);
  plat::script_bytes(keys);
  std::vector<const char*> argv{"korval"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  korval_main(static_cast<int>(argv.size()), argv.data());
  // Detached so that rows ended after this session are not recorded.
  plat::set_row_sink(nullptr);
  return Recorded;
}

StreamSession::Result StreamSession::korval(const std::string& args,
                                            const std::string& stdin_file) {
  const std::string cmd = std::string(KORVAL_BINARY) + " " + args + " <" +
                          (stdin_file.empty() ? "/dev/null" : quote(stdin_file)) +
                          " >korval.out 2>korval.err";
  Result result;
  const int raw = std::system(cmd.c_str());
  // system() returns a wait status, not the exit code, so the code is extracted; -1 stands for a
  // shell that did not exit normally.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = read_file("korval.out");
  result.err = read_file("korval.err");
  return result;
}
