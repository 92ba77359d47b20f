// Assembles a generated source of 1,000,000 lines of which a third come from
// macro expansions (macros with arguments, \@ and local labels, and IFs), with
// the listing on, and prints lines per second: written and expanded lines
// both count, each once although both passes read it.
#include <cstdio>
#include <string>

#include "bench_run.h"

namespace {

constexpr long TargetLines = 1000000;

// Written lines of a block and the lines its three calls expand to.
constexpr long WrittenPerBlock = 14;
constexpr long ExpandedPerBlock = 7;

std::string generate(long* lines, long* expanded) {
  std::string s;
  s.reserve(size_t(TargetLines) * 20);
  long written = 0;
  auto line = [&](const std::string& text) {
    s += text;
    s += '\n';
    ++written;
  };
  line("* generated benchmark source: macros for a third of the lines");
  line("PORT    equ     $1004");
  line("SAVE    macro");
  line("        psha");
  line("        pshb");
  line("        endm");
  line("RESTORE macro");
  line("        pulb");
  line("        pula");
  line("        endm");
  line("DELAY   macro");
  line("        ldab    #\\1");
  line(".d\\@    decb");
  line("        bne     .d\\@");
  line("        endm");
  long blocks = (TargetLines - written) / (WrittenPerBlock + ExpandedPerBlock);
  for (long b = 0; b < blocks; ++b) {
    std::string k = std::to_string(b);
    if (b % 1000 == 0) line("        org     $1000");
    line("L" + k + "      ldaa    #$12");
    line("        SAVE");
    line("        ldab    $40");
    line("        staa    PORT");
    line("        DELAY   10");
    line("        ldx     #MSG" + k);
    line("        jsr     SUB" + k);
    line("        RESTORE");
    line("        bne     L" + k);
    line("        ifdef   FAST");
    line("        nop");
    line("        endc");
    line("MSG" + k + "    fcb     1,2,3");
    line("SUB" + k + "    rts");
  }
  *expanded = blocks * ExpandedPerBlock;
  *lines = written + *expanded;
  return s;
}

}  // namespace

int main() {
  long lines = 0, expanded = 0;
  std::string source = generate(&lines, &expanded);
  BenchRuns r = time_assembly(source, "macros", lines);
  if (r.status != 0 || r.listing.find("+        psha") == std::string::npos) {
    std::printf("zeb_macro_bench: the generated source did not assemble cleanly (status %d)\n",
                r.status);
    return 1;
  }
  std::printf("zeb macros: %ld lines (%ld of them expanded), two passes, listing on (%zu bytes)\n",
              lines, expanded, r.listing.size());
  print_rates("zeb macros", r.rates);
  return 0;
}
