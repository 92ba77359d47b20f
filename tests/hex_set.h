// Opcode lists written as text in the tests: hexadecimal bytes parted by
// blanks, read into a set.
#pragma once
#include <set>
#include <sstream>
#include <string>

inline std::set<int> hex_set(const char* text) {
  std::set<int> s;
  std::istringstream in(text);
  std::string t;
  while (in >> t) s.insert(std::stoi(t, nullptr, 16));
  return s;
}
