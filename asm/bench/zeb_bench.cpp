// Assembles a large generated source (ordinary instructions, labels, forward
// and backward branches, data; listing on) and prints source lines per second.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "zeb.h"

// Writes one synthetic program to a temporary directory, then times seven complete in-process runs
// of the assembler on it, so the rates include reading the source and writing both output files.
// The generator also returns its line count, which each run divides by its elapsed time; a line
// counts once although it is read in both passes. The files are removed before the status of the
// last run is checked, so a failed assembly leaves nothing behind either.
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
    // Restarts the addresses every 1000 blocks: at about 42 bytes a block, 1000 blocks end near
    // $B410, while 6500 in a row would overrun the 16-bit address space.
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
  // mkdtemp fills in the X's in place and returns this same buffer, so it has to be a writable
  // array.
  char dir_template[] = "/tmp/zebbench.XXXXXX";
  const char* dir = mkdtemp(dir_template);
  if (!dir) return 1;
  std::string path = std::string(dir) + "/bench.asm";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 1;
  std::fwrite(source.data(), 1, source.size(), f);
  std::fclose(f);

  FILE* quiet = std::fopen("/dev/null", "w");
  std::vector<double> rates;
  int status = 0;
  for (int run = 0; run < 7; ++run) {
    std::string arg = path;
    char* argv[] = {const_cast<char*>("zeb"), arg.data(), nullptr};
    auto t0 = std::chrono::steady_clock::now();
    status = zeb::assemble_run(2, argv, quiet, stderr);
    auto t1 = std::chrono::steady_clock::now();
    rates.push_back(double(lines) / std::chrono::duration<double>(t1 - t0).count());
  }
  std::fclose(quiet);
  std::string listing = std::string(dir) + "/bench.lst";
  FILE* l = std::fopen(listing.c_str(), "rb");
  long listing_size = 0;
  if (l) {
    std::fseek(l, 0, SEEK_END);
    listing_size = std::ftell(l);
    std::fclose(l);
  }
  std::remove(path.c_str());
  std::remove(listing.c_str());
  std::remove((std::string(dir) + "/bench.m68").c_str());
  // rmdir removes only an empty directory, so the files go first.
  rmdir(dir);
  if (status != 0) {
    std::printf("zeb_bench: the generated source did not assemble cleanly (status %d)\n", status);
    return 1;
  }
  // Ascending order puts the best rate last and, with 7 runs, the median at index 7 / 2 = 3.
  std::sort(rates.begin(), rates.end());
  std::printf("zeb: %ld source lines, two passes, listing on (%ld bytes)\n", lines, listing_size);
  std::printf("zeb: %.2f million lines/s best, %.2f million lines/s median of %zu runs\n",
              rates.back() / 1e6, rates[rates.size() / 2] / 1e6, rates.size());
  return 0;
}
