// The user's documents against the program: every command letter korval
// takes is described in korval(1) and in the README's command table, and so
// are the commands of more than one letter.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "korval_run.h"

namespace {

std::string source_file(const std::string& name) {
  std::ifstream in(std::string(KORVAL_SOURCE_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The words of the font macro lines (.B, .BI, .BR) of the man page's
// COMMANDS section, quotes and font escapes removed.
std::vector<std::string> man_command_words() {
  const std::string page = source_file("docs/man/korval.1");
  const size_t start = page.find("\n.SH COMMANDS\n");
  const size_t end = page.find("\n.SH ", start + 1);
  std::istringstream lines(page.substr(start, end - start));
  std::vector<std::string> words;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".B ", 0) != 0 && line.rfind(".BI ", 0) != 0 && line.rfind(".BR ", 0) != 0)
      continue;
    std::string plain;
    for (size_t i = line.find(' '); i < line.size(); ++i) {
      if (line[i] == '\\' && i + 2 < line.size() && line[i + 1] == 'f') {
        i += 2;  // \fR, \fP, \fI
        continue;
      }
      plain += line[i] == '"' ? ' ' : line[i];
    }
    std::istringstream in(plain);
    for (std::string w; in >> w;) words.push_back(w);
  }
  return words;
}

// The commands of the README's command table: the first word of each row's
// first cell.
std::vector<std::string> readme_command_words() {
  const std::string readme = source_file("README.md");
  const size_t start = readme.find("### Commands");
  const size_t end = readme.find("\n###", start + 1);
  std::istringstream lines(readme.substr(start, end - start));
  std::vector<std::string> words;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("| `", 0) != 0) continue;
    words.push_back(line.substr(3, line.find_first_of(" `", 3) - 3));
  }
  return words;
}

bool has_word(const std::vector<std::string>& words, const std::string& w) {
  for (const std::string& x : words)
    if (x == w) return true;
  return false;
}

bool has_word_starting(const std::vector<std::string>& words, char letter) {
  for (const std::string& x : words)
    if (!x.empty() && x[0] == letter) return true;
  return false;
}

}  // namespace

class Documents : public KorvalTest {};

TEST_F(Documents, EveryCommandIsDescribed) {
  const std::vector<std::string> man = man_command_words();
  const std::vector<std::string> readme = readme_command_words();
  ASSERT_FALSE(man.empty());
  ASSERT_FALSE(readme.empty());
  int known = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    fresh();
    type(std::string(1, letter) + "\r");
    run();
    if (rows_containing("Unknown command.") > 0) continue;
    ++known;
    EXPECT_TRUE(has_word_starting(man, letter)) << letter << " is not in korval(1)";
    EXPECT_TRUE(has_word_starting(readme, letter)) << letter << " is not in the README";
  }
  EXPECT_GE(known, 20);
  for (const char* form : {"DIR", "DEL", "HELP", "RESET", "TS", "ML"}) {
    EXPECT_TRUE(has_word(man, form)) << form << " is not in korval(1)";
    EXPECT_TRUE(has_word(readme, form)) << form << " is not in the README";
  }
}

// The man pages as man reads them: no control character but the line end
// (a form feed typed for a font escape shows as garbage), and no filled
// text line that begins with a blank (troff breaks the paragraph there;
// the examples between .nf and .fi keep their blanks).
TEST(ManPages, HoldOnlyPlainTroffText) {
  for (const char* page : {"docs/man/korval.1", "docs/man/zeb.1"}) {
    SCOPED_TRACE(page);
    const std::string text = source_file(page);
    ASSERT_FALSE(text.empty());
    std::istringstream lines(text);
    std::string line;
    bool filled = true;
    for (int number = 1; std::getline(lines, line); ++number) {
      if (line.rfind(".nf", 0) == 0 || line.rfind(".EX", 0) == 0) filled = false;
      if (line.rfind(".fi", 0) == 0 || line.rfind(".EE", 0) == 0) filled = true;
      EXPECT_TRUE(std::none_of(line.begin(), line.end(),
                               [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
          << "line " << number << ": " << line;
      if (filled) {
        EXPECT_NE(line.rfind(' ', 0), 0u) << "line " << number << ": " << line;
      }
    }
  }
}
