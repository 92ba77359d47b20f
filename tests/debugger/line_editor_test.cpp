// The line editor's keys, run directly on a screen row, and the command
// history through korval's prompt.
#include "debugger/line_editor.h"
#include "debugger/command.h"
#include "debugger/history.h"
#include "debugger/korval_core.h"
#include "korval_run.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace {

using plat::scan::AltB;
using plat::scan::Del;
using plat::scan::End;
using plat::scan::Home;
using plat::scan::Left;
using plat::scan::Right;

// A step of a key script: terminal bytes, or an extended key by scan code.
struct Step {
  const char* bytes;
  uint8_t scan;
};
Step T(const char* b) { return {b, 0}; }
Step K(uint8_t s) { return {nullptr, s}; }

struct EditCase {
  const char* name;
  std::vector<Step> steps;
  const char* initial;
  int result;
  const char* buffer;
};

// clang-format off
const EditCase EditCases[] = {
    {"typed", {T("G 100\r")}, "", 5, "G 100"},
    {"insert before the cursor", {T("C12"), K(Left), T("3\r")}, "", 4, "C132"},
    {"Home", {T("12"), K(Home), T("C\r")}, "", 3, "C12"},
    {"Alt+B is Home", {T("12"), K(AltB), T("C\r")}, "", 3, "C12"},
    {"End", {T("C12"), K(Home), K(End), T("3\r")}, "", 4, "C123"},
    {"Backspace at the end", {T("C123\x7f\r")}, "", 3, "C12"},
    {"Backspace inside", {T("C123"), K(Left), K(Left), T("\x7f\r")}, "", 3, "C23"},
    {"Backspace at the start", {T("C12"), K(Home), T("\x7f\r")}, "", 3, "C12"},
    {"Del inside", {T("C123"), K(Home), K(Del), T("\r")}, "", 3, "123"},
    {"Del at the end", {T("C12"), K(Del), T("\r")}, "", 3, "C12"},
    {"Left stops at the start", {T("C1"), K(Home), K(Left), T("X\r")}, "", 3, "XC1"},
    {"Right stops at the end", {T("C1"), K(Right), K(Right), T("2\r")}, "", 3, "C12"},
    {"other keys ignored", {T("C1\t"), K(0x3F), K(0x49), T("\x01" "2\r")}, "", 3, "C12"},
    {"30th character refused", {T("123456789012345678901234567890\r")}, "", 29,
     "12345678901234567890123456789"},
    {"given text shown, cursor at its start", {T("X\r")}, "C12", 4, "XC12"},
    {"Esc keeps the text", {T("C12\x1b")}, "", 27, "C12"},
    {"Up", {T("C1\x1b[A")}, "", 129, "C1"},
    {"Down", {T("C1\x1b[B")}, "", 130, "C1"},
    {"? without a help file", {T("C1?X\r")}, "", 0, "C1"},
    {"empty line", {T("\r")}, "", 0, ""},
};
// clang-format on

}  // namespace

class LineEditor : public KorvalTest {};

TEST_F(LineEditor, Keys) {
  for (const EditCase& c : EditCases) {
    fresh();
    for (const Step& s : c.steps)
      if (s.bytes)
        type(s.bytes);
      else
        key(s.scan);
    plat::put_string("command >");
    std::string buffer = c.initial;
    const int result = edit_line(buffer, 29);
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(buffer, c.buffer) << c.name;
    // Enter leaves the line on the row; Esc, Up and Down blank the field.
    const bool blanked = result == 27 || result == 129 || result == 130;
    EXPECT_EQ(rows(1, 1), std::string("command >") + (blanked ? "" : c.buffer)) << c.name;
  }
}

TEST_F(LineEditor, QuestionMarkGivesUpTheLine) {
  CommandLine.letter = 'G';
  type("G 100?");
  std::string buffer;
  EXPECT_EQ(edit_line(buffer, 29), 0);
  EXPECT_EQ(CommandLine.letter, 0);
}

class History : public KorvalTest {};

TEST_F(History, RecallOrder) {
  struct Recall {
    const char* keys;
    const char* arg1;
  };
  // After three stored lines H 1, H 2, H 3: the recall keys, then Enter.
  // clang-format off
  const Recall cases[] = {
      {"\x1b[A", "3"},
      {"\x1b[A\x1b[A", "2"},
      {"\x1b[A\x1b[A\x1b[A", "1"},
      {"\x1b[A\x1b[A\x1b[A\x1b[A", "3"},
      {"\x1b[B", ""},
      {"\x1b[A\x1b[B", ""},
      {"\x1b[A\x1b[A\x1b[B", "3"},
      {"\x1b[B\x1b[A", "3"},
  };
  // clang-format on
  for (const Recall& r : cases) {
    fresh();
    type("H 1\rH 2\rH 3\r");
    type(r.keys);
    type("\r");
    run();
    EXPECT_EQ(CommandLine.letter, 'H') << r.keys;
    EXPECT_EQ(CommandLine.arg1, r.arg1) << r.keys;
  }
}

TEST_F(History, WhatIsStored) {
  // One-letter lines and empty lines are not stored, nor a line given up
  // with Esc.
  type("H\rH 1\r\r");
  type("H 2\x1b");
  type("\x1b");
  run();
  ASSERT_EQ(CommandHistory.count, 1);
  EXPECT_EQ(CommandHistory.lines[0], "H 1");
}

TEST_F(History, EscGivesUpTheLineAndEditingGoesOn) {
  // Typed: nothing runs, and the next line is typed on the same row.
  type("M 77\x1b");
  type("M 5\r");
  run();
  EXPECT_EQ(CycleLimit, 5u);
  EXPECT_EQ(rows(1, 2, 53), "command >M 5\ncommand >");

  // Recalled with Up: the recalled line does not run again either.
  fresh();
  type("F 300 30F 77\rF 300 30F 0\r\x1b[A\x1b[A\x1b");
  run();
  EXPECT_EQ(read_memory(0x300), 0x00);
  EXPECT_EQ(read_memory(0x30F), 0x00);
  EXPECT_EQ(CommandHistory.count, 2);
}

TEST_F(History, EscTypedDuringARunDoesNotRepeatTheRun) {
  // BRA to itself until the cycle limit; the Esc arrives while it runs and
  // waits in the key queue for the prompt, where it must not submit the
  // empty line that repeats G.
  type("S 100 20\rS 101 FE\rM 100000\rG 100\r\x1b");
  run();
  EXPECT_EQ(rows_containing("Machine Cycle limit exceeded."), 1) << command_window();
}

TEST_F(History, EleventhLineDropsTheOldest) {
  for (int i = 0; i <= 10; ++i) type("H " + std::to_string(i) + "\r");
  run();
  ASSERT_EQ(CommandHistory.count, 10);
  EXPECT_EQ(CommandHistory.lines[0], "H 1");
  EXPECT_EQ(CommandHistory.lines[9], "H 10");
}

TEST_F(History, RecalledLongLineShownWhole) {
  const std::string line = "H 345678901234567890123456789";  // 29 characters
  ASSERT_EQ(line.size(), 29u);
  type(line + "\r\x1b[A");
  run();
  // The recalled line stands on the second prompt row, whole.
  EXPECT_EQ(rows(2, 2, 53), "command >" + line);
}

TEST_F(History, LowerCaseFoldedBeforeStoring) {
  type("h 'ab' x\r");
  run();
  ASSERT_EQ(CommandHistory.count, 1);
  EXPECT_EQ(CommandHistory.lines[0], "H 'ab' X");
}

TEST_F(History, QuestionMarkWithoutHelpGivesUpTheLine) {
  type("M 5?");
  type("x");   // the key after the viewer's message
  type("\r");  // an empty line on the next prompt: with the letter 0, nothing
  run();
  EXPECT_EQ(CycleLimit, 0u) << "the line was not carried out";
  EXPECT_EQ(CommandHistory.count, 0);
  EXPECT_EQ(CommandLine.letter, 0);
  EXPECT_EQ(rows(2, 3, 53), "command >\ncommand >");
}
