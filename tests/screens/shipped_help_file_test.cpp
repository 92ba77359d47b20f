// The help file that korval ships, read as the viewer reads it: its size,
// the widths of its lines after tabs, its index and topics, every command
// letter and the keys reaching their own topic.
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "debugger/korval_run.h"
#include "debugger/screens/help_file.h"
#include "platform/headless.h"

namespace {

class ShippedHelpFile : public KorvalTest {
 protected:
  void SetUp() override {
    KorvalTest::SetUp();
    std::ifstream in(std::string(KORVAL_SOURCE_DIR) + "/sim/debugger/screens/KORVAL.HLP",
                     std::ios::binary);
    ASSERT_TRUE(in);
    text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::string line;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') continue;
      if (text_[i] == '\n' || text_[i] == '\r') {
        lines_.push_back(line);
        line.clear();
      } else {
        line += text_[i];
      }
    }
    if (!line.empty()) lines_.push_back(line);
  }
  // A line as the viewer shows it: tabs to the stops 1, 9, 17, ..., "!" as
  // a blank, trailing blanks dropped.
  static std::string shown(const std::string& line) {
    std::string out;
    for (char c : line) {
      if (c == '\t')
        out.append(8 - out.size() % 8, ' ');
      else
        out += c;
    }
    if (!out.empty() && out[0] == '!') out[0] = ' ';
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
  }
  std::string text_;
  std::vector<std::string> lines_;
};

TEST_F(ShippedHelpFile, StructureAndWidths) {
  EXPECT_LE(text_.size(), HelpMaxSize);
  EXPECT_EQ(text_.find('\x1a'), std::string::npos) << "a Ctrl-Z would end the text early";
  // Index, then topics: after each end line comes a marker line (its
  // letter in upper case); every other line is text, which must not begin
  // with an upper-case letter, or the viewer could take it for a marker.
  std::map<char, int> markers;
  bool next_is_marker = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string& l = lines_[i];
    EXPECT_LE(shown(l).size(), 68u) << "line " << i + 1 << " wider than the window";
    if (!l.empty() && l[0] == '.') {
      next_is_marker = true;
      continue;
    }
    if (next_is_marker) {
      ASSERT_FALSE(l.empty()) << "line " << i + 1;
      EXPECT_TRUE(l[0] >= 'A' && l[0] <= 'Z') << "marker expected at line " << i + 1 << ": " << l;
      ++markers[l[0]];
      next_is_marker = false;
      continue;
    }
    EXPECT_FALSE(!l.empty() && l[0] >= 'A' && l[0] <= 'Z')
        << "text line " << i + 1 << " looks like a marker: " << l;
  }
  EXPECT_EQ(lines_.back(), ".") << "the last topic has its end line";
  for (const auto& [letter, count] : markers) EXPECT_EQ(count, 1) << "topic " << letter;
  for (char letter : std::string("ABCDEFGHILMOPQRSTUWY") + "K")
    EXPECT_EQ(markers.count(letter), 1u) << "no topic for " << letter;
}

// The index's first page (16 lines, what the viewer shows first) names
// every topic, and its last line says that PgDn shows more of the index.
TEST_F(ShippedHelpFile, FirstIndexPageNamesEveryTopicAndHintsAtTheNext) {
  std::size_t index_end = 0;
  while (index_end < lines_.size() && (lines_[index_end].empty() || lines_[index_end][0] != '.'))
    ++index_end;
  ASSERT_GT(index_end, 16u) << "the index has a second page";
  std::string page;
  for (std::size_t i = 0; i < 16; ++i) page += shown(lines_[i]) + "\n";
  for (std::size_t i = index_end; i + 1 < lines_.size(); ++i) {
    if (lines_[i].empty() || lines_[i][0] != '.') continue;
    const char letter = lines_[i + 1][0];
    EXPECT_NE(page.find(std::string("  ") + letter + "  "), std::string::npos)
        << "topic " << letter << " not on the first page\n"
        << page;
  }
  EXPECT_NE(shown(lines_[15]).find("PgDn"), std::string::npos) << shown(lines_[15]);
}

// Each topic letter, pressed in the viewer, shows the first line of that
// topic; the keys topic names every key korval takes outside the line editor.
TEST_F(ShippedHelpFile, EveryTopicReachedThroughTheViewer) {
  write_file("KORVAL.HLP", text_);
  std::vector<std::pair<char, std::string>> topics;  // letter, first text line
  std::string keys_topic;
  for (std::size_t i = 1; i + 1 < lines_.size(); ++i) {
    if (lines_[i - 1].empty() || lines_[i - 1][0] != '.') continue;
    topics.emplace_back(lines_[i][0], shown(lines_[i + 1]));
    if (lines_[i][0] == 'K')
      for (std::size_t j = i + 1; j < lines_.size() && lines_[j][0] != '.'; ++j)
        keys_topic += lines_[j] + "\n";
  }
  ASSERT_FALSE(topics.empty());
  type("HELP\r");
  for (const auto& t : topics) {
    type(std::string(1, static_cast<char>(t.first + 'a' - 'A')));
    plat::script_snapshot();
  }
  run();
  ASSERT_EQ(plat::screen_snapshots().size(), topics.size());
  for (std::size_t i = 0; i < topics.size(); ++i) {
    std::string row = plat::screen_snapshots()[i].row(6).substr(5, 68);
    row.erase(row.find_last_not_of(' ') + 1);
    EXPECT_EQ(row, topics[i].second.substr(0, 68)) << "topic " << topics[i].first;
  }
  for (const char* key : {"F1-F10", "F12", "Scroll Lock", "Ctrl+A", "Ctrl+N", "Ctrl+R", "Ctrl+C"})
    EXPECT_NE(keys_topic.find(key), std::string::npos) << key;
}

}  // namespace
