// Assembles a large generated source (ordinary instructions, labels, forward
// and backward branches, data; listing on) and prints source lines per second.
#include <cstdio>
#include <string>

#include "bench_run.h"

static std::string generate(int blocks, long* lines) {
  std::string s;
  s.reserve(size_t(blocks) * 400);
  long n = 0;
  auto line = [&](const std::string& text) {
    s += text;
    s += '\n';
    ++n;
  };
  line("* generated benchmark source");
  line("PORT    equ     $1004");
  for (int b = 0; b < blocks; ++b) {
    std::string k = std::to_string(b);
    if (b % 1000 == 0) line("        org     $1000");
    line("L" + k + "      ldaa    #$12");
    line("        ldab    $40");
    line("        staa    PORT");
    line("        ldx     #MSG" + k + "      forward");
    line("        jsr     SUB" + k);
    line("        adda    3,x");
    line("        ldy     4,y");
    line("        bne     L" + k);
    line("        beq     F" + k);
    line("        bset    $10 $01");
    line("MSG" + k + "    fcc     /HELLO/");
    line("        fcb     1,2,3,$0D,$0A,0");
    line("        fdb     $1234,L" + k);
    line("* a comment line");
    line("F" + k + "      inx");
    line("SUB" + k + "    rts");
  }
  *lines = n;
  return s;
}

int main() {
  long lines = 0;
  std::string source = generate(6500, &lines);
  BenchRuns r = time_assembly(source, "bench", lines);
  if (r.status != 0) {
    std::printf("zeb_bench: the generated source did not assemble cleanly (status %d)\n", r.status);
    return 1;
  }
  std::printf("zeb: %ld source lines, two passes, listing on (%zu bytes)\n", lines,
              r.listing.size());
  print_rates("zeb", r.rates);
  return 0;
}
