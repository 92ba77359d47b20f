#include "files/load_messages.h"

namespace {

// Indexed by LoadMessage.
// clang-format off
const char* const LoadMessageText[] = {
    "ERROR: S-record expected\r\n but not found.\n\r\n",
    "WARNING: File continues after\r\n last record (S9)\n\r\n",
    "WARNING: S0 (header) record\r\n found after first S-record\n\r\n",
    "ERROR: Unsuppoted S-record\r\n (viz. S",
    "ERROR: illegal character\r\n in file\n\r\n",
    "WARNING: S9-record too short\n\r\n",
    "ERROR: S1-record too short\n\r\n",
    "ERROR: data missing\n\r\n",
    "ERROR: checksum corrupted.\n\r\n",
    "WARNING: checksum error\n\r\n",
    "WARNING: S9 not found\n\r\n",
    "ERROR: no S1 (data)\r\n records found\n\r\n",
};
// clang-format on

}  // namespace

std::string load_message_text(const LoadNote& note) {
  std::string text = LoadMessageText[static_cast<int>(note.message)];
  if (note.message == LoadMessage::Unsupported) {
    // A line that ends right after the S shows no type character rather
    // than a raw line feed.
    if (static_cast<unsigned char>(note.type) >= 0x20) text += note.type;
    text += ") found.\n\r\n";
  }
  return text;
}
