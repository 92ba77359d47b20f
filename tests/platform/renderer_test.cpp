// Drawing screen memory as terminal output.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/renderer.h"
#include "platform/terminal.h"
#include "platform/video.h"

namespace {

// Checks the bytes that turn screen memory into terminal output: the glyph table, the colour
// sequences and the frames. The renderer remembers what it last drew, so frame() changes state: a
// first call draws the whole screen and later ones send only differences, which is why some tests
// call it and drop the result. SetUp fixes the size at 80 by 25 and invalidates, so that a test
// does not inherit the size or picture of another.
class Renderer : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless_reset();
    plat::render::set_terminal_size(80, 25);
    plat::render::invalidate();
  }
  static std::string frame() {
    std::string out;
    plat::render::draw(out);
    return out;
  }
};

// Codes below 0x20 and 0x7F must come out as printable glyphs, since a terminal would act on the
// raw bytes; 0x00 is drawn as a blank.
TEST(Cp437, GlyphsOfTheCharactersKorvalDraws) {
  struct Case {
    unsigned char c;
    const char* utf8;
  };
  // clang-format off
  const Case cases[] = {
      {0xC9, "╔"}, {0xBB, "╗"}, {0xC8, "╚"}, {0xBC, "╝"}, {0xCD, "═"}, {0xBA, "║"},
      {0xB9, "╣"}, {0xCA, "╩"}, {0xCF, "╧"}, {0xD1, "╤"}, {0xC7, "╟"}, {0xB3, "│"},
      {0xC4, "─"}, {0xD9, "┘"}, {0xDB, "█"}, {0xDC, "▄"}, {0xDF, "▀"}, {0xB0, "░"},
      {0xFE, "■"}, {0x19, "↓"}, {0x1A, "→"}, {0xAE, "«"}, {0xAF, "»"}, {0x00, " "},
      {0x01, "☺"}, {0x7F, "⌂"}, {0x80, "Ç"}, {0xE1, "ß"}, {0xFB, "√"}, {'A', "A"},
      {' ', " "}, {'~', "~"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_STREQ(plat::cp437_utf8(c.c), c.utf8) << int(c.c);
}

TEST(Cp437, EveryCharacterIsOneUnicodeCharacter) {
  for (int c = 0; c < 256; ++c) {
    const unsigned char* s =
        reinterpret_cast<const unsigned char*>(plat::cp437_utf8(static_cast<unsigned char>(c)));
    ASSERT_NE(s[0], 0) << c;
    // The first byte of a UTF-8 character tells its length: ╔ starts with E2, which is below F0,
    // so it has three bytes.
    int len = s[0] < 0x80 ? 1 : s[0] < 0xE0 ? 2 : s[0] < 0xF0 ? 3 : 4;
    EXPECT_EQ(std::char_traits<char>::length(reinterpret_cast<const char*>(s)),
              static_cast<size_t>(len))
        << c;
    if (c >= 0x20 && c < 0x7F) {
      EXPECT_EQ(s[0], c);
    }
  }
}

// In the attribute, bits 0-2 are the colour, 3 brightness, 4-6 the background and 7 blinking. PC
// colours count blue as 1 and red as 4, ANSI the other way round, so 0x40 gives background 41.
// 0x8D is colour 5 and bright, hence 95, then 40 for the black background and 5 for blinking.
TEST(Sgr, ColourAndMonochromeAttributes) {
  struct Case {
    uint8_t attr;
    const char* colour;
    const char* mono;
  };
  // clang-format off
  const Case cases[] = {
      {0x07, "\x1b[0;37;40m", "\x1b[0m"},        // light grey
      {0x03, "\x1b[0;36;40m", "\x1b[0m"},        // cyan
      {0x05, "\x1b[0;35;40m", "\x1b[0m"},        // magenta
      {0x0A, "\x1b[0;92;40m", "\x1b[0;1m"},      // light green: bright
      {0x0E, "\x1b[0;93;40m", "\x1b[0;1m"},      // yellow
      {0x09, "\x1b[0;94;40m", "\x1b[0;4;1m"},    // light blue: bright underline
      {0x01, "\x1b[0;34;40m", "\x1b[0;4m"},      // blue: underline
      {0x70, "\x1b[0;30;47m", "\x1b[0;7m"},      // black on grey: inverse
      {0x40, "\x1b[0;30;41m", "\x1b[0m"},        // black on red
      {0x8D, "\x1b[0;95;40;5m", "\x1b[0;1;5m"},  // blinking light magenta
      {0x1F, "\x1b[0;97;44m", "\x1b[0;1m"},
      {0x00, "\x1b[0;30;40m", "\x1b[0m"},        // invisible on mono
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(plat::render::sgr(c.attr, false), c.colour) << int(c.attr);
    EXPECT_EQ(plat::render::sgr(c.attr, true), c.mono) << int(c.attr);
  }
  EXPECT_TRUE(plat::render::mono_invisible(0x00));
  // Brightness and blinking do not count: 0x88 has both set, but its two colours are 0.
  EXPECT_TRUE(plat::render::mono_invisible(0x88));
  EXPECT_FALSE(plat::render::mono_invisible(0x07));
}

TEST_F(Renderer, FirstFrameDrawsAllThenOnlyChanges) {
  plat::put_cell(1, 1, 0xC9, 0x05);
  std::string first = frame();
  // rfind with position 0 matches only at the start, so the reset and clear must come first.
  EXPECT_EQ(first.rfind("\x1b[0m\x1b[2J", 0), 0u);
  EXPECT_NE(first.find("\x1b[0;35;40m╔"), std::string::npos);
  EXPECT_NE(first.find("\x1b[25;1H"), std::string::npos) << "the last row is drawn";

  std::string idle = frame();
  EXPECT_EQ(idle.find('H'), std::string::npos) << "nothing changed, nothing drawn: " << idle;

  plat::put_cell(10, 3, 'Q', 0x0A);
  plat::put_cell(11, 3, 'R', 0x0A);
  plat::put_cell(40, 20, 0xDB, 0x07);
  std::string diff = frame();
  // Neighbours with the same attribute share a single move and colour sequence. The sequence names
  // the row first, put_cell the column.
  EXPECT_NE(diff.find("\x1b[3;10H\x1b[0;92;40mQR"), std::string::npos) << diff;
  EXPECT_NE(diff.find("\x1b[20;40H\x1b[0;37;40m█"), std::string::npos) << diff;
  EXPECT_LT(diff.size(), 80u) << "only the changed cells: " << diff;
}

TEST_F(Renderer, CursorFollowsTheWindowAndBellsAreSent) {
  frame();
  plat::set_window(1, 15, 80, 21);
  plat::put_string("ab");
  plat::put_char('\a');
  std::string out = frame();
  EXPECT_NE(out.find('\a'), std::string::npos);
  // Window row 1 is screen row 15, and two characters leave the cursor in column 3.
  EXPECT_NE(out.find("\x1b[15;3H\x1b[?25h"), std::string::npos) << out;
  EXPECT_EQ(frame().find('\a'), std::string::npos) << "a bell is sent once";
  plat::set_cursor_visible(false);
  EXPECT_NE(frame().find("\x1b[?25l"), std::string::npos);
}

TEST_F(Renderer, MonochromeAdapterDrawsWithoutColour) {
  plat::VideoBase = 0;
  // Uses up the full frame, so that the next one holds only the two changed cells.
  frame();
  plat::put_cell(5, 5, 'M', 0x70);
  plat::put_cell(6, 5, 'X', 0x00);  // invisible: drawn as a blank
  std::string out = frame();
  EXPECT_NE(out.find("\x1b[5;5H\x1b[0;7mM\x1b[0m "), std::string::npos);
  EXPECT_EQ(out.find(";40m"), std::string::npos) << "no colour codes";
}

TEST_F(Renderer, ClipsToASmallTerminalAndRedrawsAfterAResize) {
  plat::put_cell(80, 25, 'Z', 0x07);
  plat::render::set_terminal_size(60, 20);
  std::string small = frame();
  EXPECT_EQ(small.find("\x1b[21;"), std::string::npos);
  EXPECT_EQ(small.find(";61H"), std::string::npos);
  plat::render::set_terminal_size(120, 40);  // bigger: drawn at the top left
  std::string big = frame();
  // The new size alone forces a full redraw; invalidate() is not called here.
  EXPECT_EQ(big.rfind("\x1b[0m\x1b[2J", 0), 0u);
  size_t last_row = big.find("\x1b[25;1H");
  ASSERT_NE(last_row, std::string::npos);
  EXPECT_NE(big.find('Z', last_row), std::string::npos);
}

}  // namespace
