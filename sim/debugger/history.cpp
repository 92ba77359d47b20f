// The command history: ten lines in time order and a recall position.
#include "debugger/history.h"

CommandHistoryState CommandHistory;

void reset_history() { CommandHistory = CommandHistoryState{}; }

void store_history_line(const std::string& line) {
  CommandHistoryState& h = CommandHistory;
  if (h.count == HistorySlots) {
    for (int i = 1; i < HistorySlots; ++i) h.lines[i - 1] = h.lines[i];
    --h.count;
  }
  h.lines[h.count++] = line;
  h.recall = h.count;
}

void recall_from_end() { CommandHistory.recall = CommandHistory.count; }

// Up from the position after the newest line gives the newest; Up on the
// oldest wraps to the newest.
void recall_older(std::string& buffer) {
  CommandHistoryState& h = CommandHistory;
  if (h.count == 0) return;
  h.recall = (h.recall == 0 ? h.count : h.recall) - 1;
  buffer = h.lines[h.recall];
}

// Down after the newest line empties the buffer and stays there.
void recall_newer(std::string& buffer) {
  CommandHistoryState& h = CommandHistory;
  if (h.count == 0) return;
  if (h.recall < h.count) ++h.recall;
  if (h.recall == h.count)
    buffer.clear();
  else
    buffer = h.lines[h.recall];
}
