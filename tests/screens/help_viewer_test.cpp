// The help viewer through the headless console: loading and its messages,
// the index, topics by letter, paging with PgDn and PgUp, "!" lines, tabs,
// lines clipped to the window, and where the file is looked for.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "debugger/command.h"
#include "debugger/korval_run.h"
#include "debugger/screens/help_file.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace {

class Help : public KorvalTest {
 protected:
  // The help file's lines, joined with CR LF.
  static void help_file(const std::vector<std::string>& lines, const char* name = "KORVAL.HLP") {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    write_file(name, text);
  }
  static void snapshot() { plat::script_snapshot(); }
  // Rows 1-16 of the pop-up's text window (columns 6-73), trailing blanks
  // removed, of the n-th snapshot.
  static std::vector<std::string> window(std::size_t n) {
    std::vector<std::string> rows;
    const auto& shots = plat::screen_snapshots();
    if (n >= shots.size()) return rows;
    for (int row = 6; row <= 21; ++row) {
      std::string r = shots[n].row(row).substr(5, 68);
      r.erase(r.find_last_not_of(' ') + 1);
      rows.push_back(r);
    }
    return rows;
  }
  static std::vector<std::string> page(const std::vector<std::string>& top) {
    std::vector<std::string> rows = top;
    rows.resize(16);
    return rows;
  }
};

std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> lines;
  for (int i = from; i <= to; ++i) lines.push_back(prefix + std::to_string(i));
  return lines;
}

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A short index from row 1, blank rows below; PgDn and PgUp refused there;
// ESC gives back the screen as it was, with the typed line untouched.
TEST_F(Help, ShortIndexStandsFromTheTopAndRefusesPaging) {
  help_file({" index line one", "!Heading", " index line three", ".", "A", " topic a", "."});
  type("Y\rG 1");
  snapshot();
  type("?");
  snapshot();
  key(plat::scan::PgDn);
  snapshot();
  key(plat::scan::PgUp);
  snapshot();
  type("\x1b");
  snapshot();
  run();
  ASSERT_EQ(plat::screen_snapshots().size(), 5u);
  const auto index = page({" index line one", " Heading", " index line three"});
  EXPECT_EQ(window(1), index);
  EXPECT_EQ(window(2), index) << "PgDn refused at the end of the index";
  EXPECT_EQ(window(3), index) << "PgUp refused with no page ahead";
  EXPECT_EQ(plat::screen_snapshots()[1].row(5).substr(13, 13), " KORVAL Help ");
  const auto& before = plat::screen_snapshots()[0];
  const auto& after = plat::screen_snapshots()[4];
  EXPECT_EQ(std::memcmp(before.chars, after.chars, sizeof before.chars), 0) << "screen given back";
  EXPECT_EQ(std::memcmp(before.attrs, after.attrs, sizeof before.attrs), 0);
  int typed_rows = 0;
  for (int row = 1; row <= 8; ++row)
    typed_rows += before.row(row).find("command >G 1") != std::string::npos;
  EXPECT_EQ(typed_rows, 1) << "the typed line on the screen in both";
}

// Text lines in the screen's normal attribute, "!" lines in high intensity
// with the "!" as a blank; tabs to the stops 1, 9, 17; long lines clipped at
// the window's edge (frame and the cells beside it untouched, no wrap).
TEST_F(Help, LineAttributesTabsAndClipping) {
  const std::string long_line = " " + std::string(78, 'x');
  help_file(
      {"\tx\t\ty", "ab\tc", "!" + std::string(78, 'h'), long_line, "\t\t\t\t\t\t\t\t\t\tz", "."});
  type("HELP\r");
  snapshot();
  run();
  ASSERT_EQ(plat::screen_snapshots().size(), 1u);
  const auto& s = plat::screen_snapshots()[0];
  const auto w = window(0);
  EXPECT_EQ(w[0], std::string(8, ' ') + "x" + std::string(15, ' ') + "y");
  EXPECT_EQ(w[1], "ab      c");
  EXPECT_EQ(w[2], " " + std::string(67, 'h'));
  EXPECT_EQ(w[3], long_line.substr(0, 68));
  EXPECT_EQ(w[4], "") << "ten tabs reach column 73, past the window";
  EXPECT_EQ(w[5], "") << "the long lines did not wrap";
  EXPECT_EQ(s.attrs[6 - 1][6 - 1], 0x07) << "text line: the normal attribute";
  EXPECT_EQ(s.attrs[8 - 1][7 - 1], 0x0A) << "\"!\" line: high intensity";
  for (int row : {8, 9}) {
    EXPECT_EQ(s.chars[row - 1][74 - 1], 0xBA) << "frame kept, row " << row;
    EXPECT_EQ(s.chars[row - 1][75 - 1], ' ') << "cleared column kept, row " << row;
  }
}

// With NO_COLOR (the monochrome screen) a "!" line still stands out: high
// intensity is drawn bold, the normal lines are not.
TEST_F(Help, ExclamationLinesStandOutWithoutColour) {
  setenv("NO_COLOR", "1", 1);
  help_file({"!bold", " plain", "."});
  type("HELP\r");
  snapshot();
  run();
  ASSERT_EQ(plat::screen_snapshots().size(), 1u);
  const auto& s = plat::screen_snapshots()[0];
  EXPECT_TRUE(s.attrs[6 - 1][7 - 1] & 0x08);
  EXPECT_FALSE(s.attrs[7 - 1][7 - 1] & 0x08);
}

// Letters find their topic (either case); a letter without a marker, and
// a marker on the very first line of the file, give the index; ENTER goes
// back to the index; a Ctrl-Z ends the text.
TEST_F(Help, TopicsByLetter) {
  help_file({"B first line", " index", ".", "A topic a", " a text", ".", "c not a marker",
             "C topic c", " c text", ".", "D", " d text", "\x1a", "E", " e text", "."});
  type("HELP\r");
  const char keys[] = {'a', 'C', 'Q', 'B', 'A', '\r', 'D', 'E'};
  for (char k : keys) {
    type(std::string(1, k));
    snapshot();
  }
  run();
  ASSERT_EQ(plat::screen_snapshots().size(), std::size(keys));
  const auto index = page({"B first line", " index"});
  const std::vector<std::string> expected[] = {
      page({" a text"}),
      page({" c text"}),
      index,
      index,
      page({" a text"}),
      index,
      page({" d text"}),
      index,
  };
  for (std::size_t i = 0; i < std::size(keys); ++i)
    EXPECT_EQ(window(i), expected[i]) << "key " << keys[i];
}

// A topic of 20 lines: 16 lines, PgDn, lines 17-20 from row 1 with PgDn
// refused there, PgUp the first 16 again, PgDn the last page once more.
TEST_F(Help, TwentyLineTopicPages) {
  help_file(joined({{" index", ".", "T marker"}, numbered(" line ", 1, 20), {"."}}));
  type("HELP\rt");
  snapshot();
  key(plat::scan::PgDn);
  snapshot();
  key(plat::scan::PgDn);
  snapshot();
  key(plat::scan::PgUp);
  snapshot();
  key(plat::scan::PgUp);
  snapshot();
  key(plat::scan::PgDn);
  snapshot();
  run();
  ASSERT_EQ(plat::screen_snapshots().size(), 6u);
  const auto first = numbered(" line ", 1, 16);
  const auto last = page(numbered(" line ", 17, 20));
  EXPECT_EQ(window(0), first);
  EXPECT_EQ(window(1), last);
  EXPECT_EQ(window(2), last) << "PgDn refused at the end of the topic";
  EXPECT_EQ(window(3), first);
  EXPECT_EQ(window(4), first) << "no more pages back";
  EXPECT_EQ(window(5), last);
}

// A letter or ENTER on a full page starts the new text from row 1, with no
// line of the old page left over.
TEST_F(Help, LetterOnAFullPageLeavesNothingBehind) {
  help_file(joined({numbered(" index ", 1, 30), {".", "K", " k1", " k2", "."}}));
  type("HELP\r");
  snapshot();
  type("k");
  snapshot();
  type("\r");
  snapshot();
  run();
  ASSERT_EQ(plat::screen_snapshots().size(), 3u);
  EXPECT_EQ(window(0), numbered(" index ", 1, 16));
  EXPECT_EQ(window(1), page({" k1", " k2"}));
  EXPECT_EQ(window(2), numbered(" index ", 1, 16));
}

// Without a usable file: the message in the pop-up, a key, the pop-up
// closes and the command letter is 0, so an empty line does nothing.
TEST_F(Help, FilesThatCannotBeLoaded) {
  const struct {
    const char* what;
    void (*make)();
    std::string message;
    // clang-format off
  } cases[] = {
      {"missing", [] {}, "Can't open KORVAL.HLP - press any key to continue"},
      {"a folder", [] { mkdir("korval.hlp", 0755); }, "Can't open KORVAL.HLP - press any key to continue"},
      {"too big", [] { write_file("KORVAL.HLP", std::string(65534, ' ')); },
       "KORVAL.HLP to big to load - press any key to continue"},
  };
  // clang-format on
  for (const auto& c : cases) {
    fresh();
    std::filesystem::remove_all("korval.hlp");
    std::filesystem::remove_all("KORVAL.HLP");
    c.make();
    type("Y\rHELP\r");
    snapshot();
    type("x");
    type("\r");
    snapshot();
    run();
    ASSERT_EQ(plat::screen_snapshots().size(), 2u) << c.what;
    EXPECT_EQ(plat::screen_snapshots()[0].row(9).substr(6, c.message.size()), c.message) << c.what;
    EXPECT_EQ(CommandLine.letter, 0) << c.what;
    EXPECT_EQ(rows_containing("IY = 0000"), 1) << c.what << ": the empty line did not repeat Y";
  }
}

// The largest file that loads; the name is matched regardless of case.
TEST_F(Help, LargestFileAndNameInAnyCase) {
  std::string text = " big index\r\n.\r\n";
  text += std::string(65533 - text.size(), ' ');
  write_file("korval.hlp", text);
  type("HELP\r");
  snapshot();
  run();
  EXPECT_EQ(window(0), page({" big index"}));
}

// The '?' key of the line editor shows help; the typed line stays as it was
// and runs. Without a help file the line is given up.
TEST_F(Help, QuestionMarkInTheLineEditor) {
  help_file({" the index", "."});
  type("Y?");
  snapshot();
  type("\x1b");
  type("Z\r");
  run();
  EXPECT_EQ(window(0), page({" the index"}));
  EXPECT_EQ(rows_containing("command >YZ"), 1);
  EXPECT_EQ(rows_containing("IY = 0000"), 1) << "the line ran";

  fresh();
  std::filesystem::remove("KORVAL.HLP");
  type("Y?");
  type("x");
  type("\r");
  run();
  EXPECT_EQ(rows_containing("IY = 0000"), 0) << "the line was given up, the empty line did nothing";
}

// Where the file is looked for: the current folder, beside the program,
// then ../share/korval from the program's folder; regular files only.
TEST_F(Help, LookupOrder) {
  namespace fs = std::filesystem;
  fs::create_directories("bin");
  fs::create_directories("share/korval");
  const std::string here = fs::current_path().string() + "/";
  const std::string program = here + "bin/";
  const struct {
    bool current, beside, share, current_is_folder;
    std::string found;
    // clang-format off
  } cases[] = {
      {true, true, true, false, "KORVAL.HLP"},
      {false, true, true, false, program + "KORVAL.HLP"},
      {false, false, true, false, program + "../share/korval/KORVAL.HLP"},
      {false, false, false, false, ""},
      {false, true, false, true, program + "KORVAL.HLP"},
  };
  // clang-format on
  for (const auto& c : cases) {
    fs::remove_all("KORVAL.HLP");
    fs::remove_all("bin/KORVAL.HLP");
    fs::remove_all("share/korval/KORVAL.HLP");
    if (c.current) write_file("KORVAL.HLP", ".");
    if (c.current_is_folder) fs::create_directory("KORVAL.HLP");
    if (c.beside) write_file("bin/KORVAL.HLP", ".");
    if (c.share) write_file("share/korval/KORVAL.HLP", ".");
    EXPECT_EQ(find_help_file(program), c.found);
  }
  fs::remove_all("KORVAL.HLP");
  fs::remove_all("bin/KORVAL.HLP");
  write_file("bin/korval.hlp", ".");
  EXPECT_EQ(find_help_file(program), program + "korval.hlp") << "any case beside the program";
}

}  // namespace
