#include "files/load_messages.h"

#include <cstdio>

namespace {

// What a message text needs filled in.
enum class Fill : uint8_t {
  None,            // printed as it stands
  Type,            // %c: the record type
  TypeAndAddress,  // %c and %s: the address in its record's digits
  TypeAndCounts,   // %c and %s: the count of the record and the records read
  Address,         // %s: a 16-bit address
  Unsupported,     // the type character (if it is one) and the end of the text
};
// A warning leaves the load standing; an error means the file did not load
// as it should.
enum class Severity : uint8_t { Error, Warning, News };
struct MessageText {
  const char* text;
  Fill fill;
  Severity severity;
};

// Indexed by LoadMessage.
// clang-format off
const MessageText LoadMessageText[] = {
    {"ERROR: S-record expected\r\n but not found.\n\r\n", Fill::None, Severity::Error},
    {"WARNING: File continues after\r\n last record (S9)\n\r\n", Fill::None, Severity::Warning},
    {"WARNING: S0 (header) record\r\n found after first S-record\n\r\n", Fill::None, Severity::Warning},
    {"ERROR: Unsuppoted S-record\r\n (viz. S", Fill::Unsupported, Severity::Error},
    {"ERROR: illegal character\r\n in file\n\r\n", Fill::None, Severity::Error},
    {"WARNING: S%c-record too short\n\r\n", Fill::Type, Severity::Warning},
    {"ERROR: S%c-record too short\n\r\n", Fill::Type, Severity::Error},
    {"ERROR: data missing\n\r\n", Fill::None, Severity::Error},
    {"ERROR: checksum corrupted.\n\r\n", Fill::None, Severity::Error},
    {"WARNING: checksum error\n\r\n", Fill::None, Severity::Warning},
    {"WARNING: S9 not found\n\r\n", Fill::None, Severity::Warning},
    {"ERROR: no S1 (data)\r\n records found\n\r\n", Fill::None, Severity::Error},
    {"ERROR: S%c record at address %s:\r\n only 16-bit addresses load\n\r\n", Fill::TypeAndAddress, Severity::Error},
    {"WARNING: S%c record counts %s\n\r\n", Fill::TypeAndCounts, Severity::Warning},
    {"PC set to the start address %s\n\r\n", Fill::Address, Severity::News},
};
// clang-format on

}  // namespace

bool is_load_error(LoadMessage message) {
  return LoadMessageText[static_cast<int>(message)].severity == Severity::Error;
}

std::string load_message_text(const LoadNote& note) {
  const MessageText& m = LoadMessageText[static_cast<int>(note.message)];
  char detail[64] = "";
  char text[160];
  switch (m.fill) {
    case Fill::None: return m.text;
    case Fill::Unsupported: {
      // A line that ends right after the S shows no type character rather
      // than a raw line feed.
      std::string s = m.text;
      if (static_cast<unsigned char>(note.type) >= 0x20) s += note.type;
      return s + ") found.\n\r\n";
    }
    case Fill::Type: std::snprintf(text, sizeof text, m.text, note.type); return text;
    case Fill::TypeAndAddress:
      std::snprintf(detail, sizeof detail, "%0*lX", note.digits,
                    static_cast<unsigned long>(note.value));
      break;
    case Fill::TypeAndCounts:
      std::snprintf(detail, sizeof detail, "%lu data\r\n records, %lu were read",
                    static_cast<unsigned long>(note.value), static_cast<unsigned long>(note.read));
      break;
    case Fill::Address:
      std::snprintf(detail, sizeof detail, "%04lX", static_cast<unsigned long>(note.value));
      std::snprintf(text, sizeof text, m.text, detail);
      return text;
  }
  std::snprintf(text, sizeof text, m.text, note.type, detail);
  return text;
}
