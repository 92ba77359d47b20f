// Runs a libFuzzer-style target without libFuzzer: feeds it each file named
// after the count as it is, then the count of seeded pseudo-random inputs,
// each a mutation of the previous one or of those files, so that the
// target's own checks and the sanitizers see many damaged variants of
// realistic input. Arguments beginning with '-' are libFuzzer's flags and
// are left to the target (which may read -artifact_prefix=).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  long runs = argc > 1 ? std::atol(argv[1]) : 10000;
  std::vector<std::vector<uint8_t>> seeds;
  for (int i = 2; i < argc; ++i) {
    if (argv[i][0] == '-') continue;
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 2;
    }
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (const std::vector<uint8_t>& seed : seeds) LLVMFuzzerTestOneInput(seed.data(), seed.size());
  if (seeds.empty()) seeds.push_back({});
  std::mt19937 rng(12345);
  std::vector<uint8_t> cur;
  for (long r = 0; r < runs; ++r) {
    if (r % 64 == 0) cur = seeds[rng() % seeds.size()];
    switch (rng() % 5) {
      case 0:
        if (!cur.empty()) cur[rng() % cur.size()] = static_cast<uint8_t>(rng());
        break;
      case 1:
        cur.insert(cur.begin() + (cur.empty() ? 0 : rng() % cur.size()),
                   static_cast<uint8_t>(rng()));
        break;
      case 2:
        if (!cur.empty()) cur.erase(cur.begin() + rng() % cur.size());
        break;
      case 3: {
        const char* frag[] = {"S1", "S9", "\r\n", "\n", " ", "FF", "00", "0", "$", ",X", "'", "*"};
        std::string f = frag[rng() % 12];
        cur.insert(cur.begin() + (cur.empty() ? 0 : rng() % cur.size()), f.begin(), f.end());
        break;
      }
      default:
        if (cur.size() > 1) cur.resize(rng() % cur.size());
        break;
    }
    if (cur.size() > 4096) cur.resize(4096);
    LLVMFuzzerTestOneInput(cur.data(), cur.size());
  }
  std::printf("%ld runs done\n", runs);
  return 0;
}
