// Growing a malloc'd array in place: the tables that fill as a pass reads
// the source (macro bodies, the symbol file's line map) double their room
// when it runs out, and report a failed allocation instead of throwing.
#pragma once

#include <cstddef>
#include <cstdlib>

namespace zeb {

// Makes room for `need` elements in `*block` (of `*cap`), doubling from 64;
// false, with the array as it was, when the memory cannot be had.
template <typename T, typename N>
bool grow_array(T** block, N* cap, size_t need) {
  if (need <= size_t(*cap)) return true;
  size_t n = *cap ? size_t(*cap) : 64;
  while (n < need) n *= 2;
  void* p = std::realloc(*block, n * sizeof(T));
  if (!p) return false;
  *block = static_cast<T*>(p);
  *cap = N(n);
  return true;
}

}  // namespace zeb
