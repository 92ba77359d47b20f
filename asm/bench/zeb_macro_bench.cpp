// Assembles a generated source of 1,000,000 lines of which a third come from
// macro expansions (macros with arguments, \@ and local labels, and IFs), with
// the listing on, and prints lines per second: written and expanded lines
// both count, each once although both passes read it.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "zeb.h"

namespace {

// The source is written to a scratch folder and assembled seven times by
// assemble_run, each run timed; the listing of the last run is kept.
struct BenchRuns {
  int status = 1;             // of the last run; 1 when the source could not be written
  std::vector<double> rates;  // lines per second of each run, sorted
  std::string listing;        // the listing of the last run
};

BenchRuns time_assembly(const std::string& source, const char* base, long lines) {
  BenchRuns r;
  char dir_template[] = "/tmp/zebbench.XXXXXX";
  const char* dir = mkdtemp(dir_template);
  if (!dir) return r;
  std::string stem = std::string(dir) + "/" + base;
  std::string path = stem + ".asm";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(source.data(), 1, source.size(), f);
    std::fclose(f);
    FILE* quiet = std::fopen("/dev/null", "w");
    for (int run = 0; run < 7; ++run) {
      std::string arg = path;
      char* argv[] = {const_cast<char*>("zeb"), arg.data(), nullptr};
      auto t0 = std::chrono::steady_clock::now();
      r.status = zeb::assemble_run(2, argv, quiet, stderr);
      auto t1 = std::chrono::steady_clock::now();
      r.rates.push_back(double(lines) / std::chrono::duration<double>(t1 - t0).count());
    }
    if (quiet) std::fclose(quiet);
    if (FILE* l = std::fopen((stem + ".lst").c_str(), "rb")) {
      char buf[1 << 16];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, l)) > 0) r.listing.append(buf, n);
      std::fclose(l);
    }
  }
  std::remove(path.c_str());
  std::remove((stem + ".lst").c_str());
  std::remove((stem + ".m68").c_str());
  rmdir(dir);
  std::sort(r.rates.begin(), r.rates.end());
  return r;
}

void print_rates(const char* tag, const std::vector<double>& rates) {
  std::printf("%s: %.2f million lines/s best, %.2f million lines/s median of %zu runs\n", tag,
              rates.back() / 1e6, rates[rates.size() / 2] / 1e6, rates.size());
}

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
