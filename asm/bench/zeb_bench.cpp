// Assembles a generated source of a million lines (ordinary instructions,
// labels, forward and backward branches, data; listing on) with zeb, and the
// same program in GNU as syntax with GNU as for the 68HC11 (m68hc11-as -a,
// Debian's binutils-m68hc1x) side by side in the same run, and prints both
// times and their ratio. Without m68hc11-as only zeb's figures are printed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "zeb.h"

extern char** environ;

namespace {

constexpr long TargetLines = 1000000;
constexpr int Runs = 5;

// One block of the program in both syntaxes: zeb's (Motorola) and GNU as's.
struct Program {
  std::string zeb, gas;
  long lines = 0;
};

Program generate() {
  Program p;
  p.zeb.reserve(size_t(TargetLines) * 26);
  p.gas.reserve(size_t(TargetLines) * 26);
  auto line = [&](const std::string& z, const std::string& g) {
    p.zeb += z;
    p.zeb += '\n';
    p.gas += g;
    p.gas += '\n';
    ++p.lines;
  };
  line("* generated benchmark source", "* generated benchmark source");
  line("PORT    equ     $1004", "PORT = 0x1004");
  for (long b = 0; p.lines < TargetLines; ++b) {
    std::string k = std::to_string(b);
    // zeb's addresses stay below 64 KB; GNU as leaves them to the linker
    if (b % 1000 == 0) line("        org     $1000", "* org");
    line("L" + k + "      ldaa    #$12", "L" + k + ":     ldaa    #0x12");
    line("        ldab    $40", "        ldab    *0x40");
    line("        staa    PORT", "        staa    PORT");
    line("        ldx     #MSG" + k + "      forward",
         "        ldx     #MSG" + k + "      ; forward");
    line("        jsr     SUB" + k, "        jsr     SUB" + k);
    line("        adda    3,x", "        adda    3,x");
    line("        ldy     4,y", "        ldy     4,y");
    line("        bne     L" + k, "        bne     L" + k);
    line("        beq     F" + k, "        beq     F" + k);
    line("        bset    $10 $01", "        bset    *0x10, #0x01");
    line("MSG" + k + "    fcc     /HELLO/", "MSG" + k + ":   .ascii  \"HELLO\"");
    line("        fcb     1,2,3,$0D,$0A,0", "        .byte   1,2,3,0x0D,0x0A,0");
    line("        fdb     $1234,L" + k, "        .word   0x1234,L" + k);
    line("* a comment line", "* a comment line");
    line("F" + k + "      inx", "F" + k + ":     inx");
    line("SUB" + k + "    rts", "SUB" + k + ":   rts");
  }
  return p;
}

bool write_file(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

long file_size(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return -1;
  std::fseek(f, 0, SEEK_END);
  long n = std::ftell(f);
  std::fclose(f);
  return n;
}

// Seconds of one run of `run`, or a negative number when it failed.
double time_run(const std::function<bool()>& run) {
  auto t0 = std::chrono::steady_clock::now();
  if (!run()) return -1;
  auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(t1 - t0).count();
}

// m68hc11-as -a=LISTING -o OBJECT SOURCE, with its messages dropped; false
// when it cannot be started or fails.
bool run_gas(const std::string& source, const std::string& listing, const std::string& object) {
  std::string a = "-a=" + listing;
  std::vector<std::string> args = {"m68hc11-as", a, "-o", object, source};
  std::vector<char*> argv;
  for (std::string& s : args) argv.push_back(s.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  int rc = posix_spawnp(&pid, "m68hc11-as", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main() {
  Program program = generate();
  char dir_template[] = "/tmp/zebbench.XXXXXX";
  const char* dir = mkdtemp(dir_template);
  if (!dir) return 1;
  std::string base = std::string(dir) + "/bench";
  std::string zeb_source = base + ".asm", gas_source = base + ".s";
  if (!write_file(zeb_source, program.zeb) || !write_file(gas_source, program.gas)) return 1;

  // the two take turns, so that both meet the same load of the machine
  FILE* quiet = std::fopen("/dev/null", "w");
  int status = 0;
  auto run_zeb = [&] {
    std::string arg = zeb_source;
    char* argv[] = {const_cast<char*>("zeb"), arg.data(), nullptr};
    status = zeb::assemble_run(2, argv, quiet, stderr);
    return status == 0;
  };
  auto gas_run = [&] { return run_gas(gas_source, base + ".gas.lst", base + ".o"); };
  std::vector<double> zeb, gas;
  bool gas_ok = true;
  for (int i = 0; i < Runs; ++i) {
    double z = time_run(run_zeb);
    if (z < 0) break;
    zeb.push_back(z);
    double g = gas_ok ? time_run(gas_run) : -1;
    gas_ok = g >= 0;
    if (gas_ok) gas.push_back(g);
  }
  std::fclose(quiet);
  if (zeb.size() < size_t(Runs)) zeb.clear();
  if (!gas_ok) gas.clear();
  std::sort(zeb.begin(), zeb.end());
  std::sort(gas.begin(), gas.end());
  long zeb_listing = file_size(base + ".lst");
  long gas_listing = file_size(base + ".gas.lst");
  for (const char* ext : {".asm", ".s", ".lst", ".m68", ".gas.lst", ".o"})
    std::remove((base + ext).c_str());
  rmdir(dir);

  if (zeb.empty()) {
    std::printf("zeb_bench: the generated source did not assemble cleanly (status %d)\n", status);
    return 1;
  }
  double zeb_median = zeb[zeb.size() / 2];
  std::printf("zeb: %ld source lines, two passes, listing on (%ld bytes)\n", program.lines,
              zeb_listing);
  std::printf("zeb: %.3f s median, %.3f s best of %d runs: %.2f million lines/s\n", zeb_median,
              zeb.front(), Runs, double(program.lines) / zeb_median / 1e6);
  if (gas.empty()) {
    std::printf("GNU as: m68hc11-as not found or failed (Debian package binutils-m68hc1x)\n");
    return 0;
  }
  double gas_median = gas[gas.size() / 2];
  std::printf("GNU as: m68hc11-as -a, the same program (listing %ld bytes)\n", gas_listing);
  std::printf("GNU as: %.3f s median, %.3f s best of %d runs\n", gas_median, gas.front(), Runs);
  std::printf("zeb is %.1fx as fast as GNU as (medians)\n", gas_median / zeb_median);
  return 0;
}
