/*
 * Runs a whole debugger session inside the test process and hands its screen back as text. A test
 * calls assemble() first, which writes the two sources and runs zeb on them, then run(), which
 * queues the keys and calls korval_main directly, then reads the result through rows(). The
 * console state lives behind the plat functions, not in the fixture, so rows() can be static and
 * shows whatever the last run left there.
 */
#include "zeb_session.h"

#include <cstdio>

#include "debugger/startup.h"
#include "platform/headless.h"
#include "platform/video.h"

namespace symtest {

// clang-format off
const char* const MainSource =
    "* a program to try symbols on\n"                         // 1
    "COUNT   equ     2\n"                                      // 2
    "ADD     equ     $20             named like a number\n"    // 3
    "        org     $0200\n"                                  // 4
    "START   lds     #$01FF\n"                                 // 5  0200
    "        ldab    #COUNT\n"                                 // 6  0203
    "LOOP    bsr     SHOWB\n"                                  // 7  0205
    "        jsr     OUTER\n"                                  // 8  0207
    "        decb\n"                                           // 9  020A
    "        bne     LOOP\n"                                   // 10 020B
    "        ldx     #TABLE\n"                                 // 11 020D
    "        ldaa    0,x\n"                                    // 12 0210
    "        ldab    1,x\n"                                    // 13 0212
    "        staa    RESULT\n"                                 // 14 0214
    "        stab    RESULT+1\n"                               // 15 0217
    "        fcb     0\n"                                      // 16 021A
    "        use     io.asm\n"                                 // 17
    "TABLE   fdb     1234\n"                                   // 18 0226
    "BEEF    fcb     $AA\n"                                    // 19 0228
    "RESULT  rmb     2\n";                                     // 20 0229

// Assembled at the "use" line of MainSource, so it starts at 021B, right after the zero byte at
// 021A. Its 11 bytes put TABLE at 0226; adding or removing an instruction here moves TABLE, BEEF
// and RESULT.
const char* const UseSource =
    "* subroutines\n"                                          // 1
    "SHOWB   pshb\n"                                           // 2  021B
    "        pulb\n"                                           // 3  021C
    "        rts\n"                                            // 4  021D
    "OUTER   bsr     INNER\n"                                  // 5  021E
    "        inca\n"                                           // 6  0220
    "        rts\n"                                            // 7  0221
    "INNER   inca\n"                                           // 8  0222
    "        nop\n"                                            // 9  0223
    "        rts\n"                                            // 10 0224
    "        nop\n";                                           // 11 0225
// clang-format on

void ZebSession::assemble(bool symbols) {
  scratch::write_file("prog.asm", MainSource);
  scratch::write_file("io.asm", UseSource);
  // A failed ASSERT leaves only assemble(), not the test that called it.
  ASSERT_TRUE(
      scratch::run_tool(std::string(ZEB_BINARY) + (symbols ? " -s" : "") + " prog", "zeb.out"))
      << scratch::read_file("zeb.out");
}

void ZebSession::run(const std::string& script, const std::string& program,
                     const std::vector<std::string>& switches, bool snapshot) {
  plat::headless_reset();
  plat::script_bytes("\r" + script);
  if (snapshot) plat::script_snapshot();
  std::vector<const char*> argv{"korval"};
  for (const std::string& s : switches) argv.push_back(s.c_str());
  argv.push_back(program.c_str());
  korval_main(int(argv.size()), argv.data());
  // Fails when korval returned with keys of the script still untaken.
  EXPECT_TRUE(plat::script_exhausted());
}

std::string ZebSession::rows(int from, int to, int cols) {
  std::string out;
  for (int r = from; r <= to; ++r) {
    std::string line = plat::row_text(r).substr(0, size_t(cols));
    // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    // Testing the row number, not whether out is empty, keeps a blank first row as an empty line.
    if (r != from) out += '\n';
    out += line;
  }
  return out;
}

void ZebSession::TearDown() {
  if (HasFailure()) std::printf("%s\n", screen().c_str());
  scratch::ScratchDir::TearDown();
}

}  // namespace symtest
