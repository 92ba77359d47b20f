// The last ten command lines, oldest first, with the recall position that Up
// and Down move.
#pragma once
#include <string>

inline constexpr int HistorySlots = 10;

struct CommandHistoryState {
  std::string lines[HistorySlots];  // oldest first
  int count = 0;
  int recall = 0;  // 0..count; count = after the newest line
};
extern CommandHistoryState CommandHistory;

void reset_history();
void store_history_line(const std::string& line);  // drops the oldest of eleven
void recall_from_end();                            // the position after the newest line
// Up and Down: change `buffer` as the recall position moves. With no stored
// line they leave it alone.
void recall_older(std::string& buffer);
void recall_newer(std::string& buffer);
