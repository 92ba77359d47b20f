// U on the 68HC11 over code that zeb assembled: each source line beside the
// line U must show for the bytes zeb wrote. zeb runs on the source, korval
// loads its object file and lists it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "debugger/startup.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "scratch_dir.h"

namespace {

// Drives the external assembler and the debugger end to end from one table. The test writes the
// source column to a file in a scratch directory, assembles it through a shell command, then
// starts korval once per group of rows with scripted keys and searches the screen for the second
// column. Row order matters: each address follows from the lengths of the instructions before it.
struct ListedLine {
  const char* source;
  // Must begin with the address as four hex digits, because the test cuts them out as arguments
  // for U.
  const char* u_line;
};

// Assembled from 1000 on, in this order.
// clang-format off
const ListedLine Program[] = {
    {"        ldy     #$1234", "1000  18 CE 12 34    LDY   #$1234"},
    {"        ldaa    5,y", "1004  18 A6 05       LDAA  $05,Y"},
    {"        cpd     #$ABCD", "1007  1A 83 AB CD    CPD   #$ABCD"},
    {"        bset    4,y $80", "100B  18 1C 04 80    BSET  $04,Y $80"},
    {"        brclr   6,y $01 *", "100F  18 1F 06 01 FB BRCLR $06,Y $01 $FB   (=$100F)"},
    {"        sty     $2000", "1014  18 FF 20 00    STY   $2000"},
    {"        xgdy", "1018  18 8F          XGDY"},
    {"        ldx     0,y", "101A  CD EE 00       LDX   Y"},
    {"        cpy     $10,x", "101D  1A AC 10       CPY   $10,X"},
    {"        brset   $20 $40 *+10", "1020  12 20 40 06    BRSET $20 $40 $06   (=$102A)"},
    {"        bclr    0,x $FF", "1024  1D 00 FF       BCLR  $00,X $FF"},
    {"        stx     $7F,y", "1027  CD EF 7F       STX   $7F,Y"},
    {"        cpd     $40", "102A  1A 93 40       CPD   $40"},
    {"        ldy     $30,x", "102D  1A EE 30       LDY   $30,X"},
    {"        jmp     2,y", "1030  18 6E 02       JMP   $02,Y"},
    {"        xgdx", "1033  8F             XGDX"},
};
// clang-format on

bool screen_contains(const std::string& text) {
  for (int r = 1; r <= plat::ScreenRows; ++r)
    if (plat::row_text(r).find(text) != std::string::npos) return true;
  return false;
}

class ZebListing : public scratch::ScratchDir {
 protected:
  void TearDown() override {
    // A failed expectation names only the source line, so the screen is printed to show what was
    // listed instead.
    if (HasFailure())
      for (int r = 1; r <= plat::ScreenRows; ++r) std::printf("|%s|\n", plat::row_text(r).c_str());
    ScratchDir::TearDown();
  }
};

TEST_F(ZebListing, UShowsWhatZebAssembled) {
  {
    // The enclosing block closes the file, flushing it before zeb reads it.
    std::ofstream src("HC11.ASM");
    src << "        org     $1000\n";
    for (const ListedLine& l : Program) src << l.source << "\n";
  }
  std::string command = std::string(ZEB_BINARY) + " HC11 > zeb.out 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ASSERT_TRUE(std::filesystem::exists("HC11.M68"));

  // Eight lines at a time fit the output window.
  const size_t count = sizeof Program / sizeof Program[0];
  for (size_t first = 0; first < count; first += 8) {
    // With 16 rows the groups are 0-7 and 8-15, giving U 1000 101A and then U 101D 1033. The end
    // address is where the last instruction starts, and U still lists it whole.
    size_t last = std::min(first + 8, count) - 1;
    std::string start(Program[first].u_line, 4), end(Program[last].u_line, 4);
    // Resetting drops unread keys, so it comes before the new script. The final N declines output
    // to a file, keeping the listing on screen.
    plat::headless_reset();
    plat::script_bytes(
        "\r"
        "U " +
        start + " " + end + "\rN");
    const char* args[] = {"korval", "/I-", "/ISHC11", "HC11.M68"};
    korval_main(4, args);
    for (size_t i = first; i <= last; ++i)
      EXPECT_TRUE(screen_contains(Program[i].u_line)) << Program[i].source;
  }
}

}  // namespace
