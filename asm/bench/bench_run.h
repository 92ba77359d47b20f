// Shared by zeb's benchmarks: a generated source is written to a scratch
// folder and assembled seven times by assemble_run (two passes, listing on),
// each run timed; the listing of the last run is kept for the figures.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "zeb.h"

struct BenchRuns {
  int status = 1;              // of the last run; 1 when the source could not be written
  std::vector<double> rates;   // lines per second of each run, sorted
  std::string listing;         // the listing of the last run
};

inline BenchRuns time_assembly(const std::string& source, const char* base, long lines) {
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

inline void print_rates(const char* tag, const std::vector<double>& rates) {
  std::printf("%s: %.2f million lines/s best, %.2f million lines/s median of %zu runs\n", tag,
              rates.back() / 1e6, rates[rates.size() / 2] / 1e6, rates.size());
}
