// One S1 or S9 record: character check, length checks, data stored byte by
// byte as it is read, then the checksum. Nothing stored is ever taken back.
#include "cpu/memory.h"
#include "files/srecord.h"

SRecordFlags SRecordState;

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// The byte whose two digits start at character `pos` (numbered from 1).
uint8_t byte_at(std::string_view text, size_t pos) {
  return static_cast<uint8_t>(hex_value(text[pos - 1]) << 4 | hex_value(text[pos]));
}

}  // namespace

int store_s_record(std::string_view text, uint16_t offset, LoadNotes& notes) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  for (char c : text) {
    if (!is_hex_digit(static_cast<unsigned char>(c))) {
      notes.push_back({LoadMessage::IllegalCharacter});
      return -1;
    }
  }
  if (text.size() < 8) {
    if (SRecordState.s9_seen) {
      notes.push_back({LoadMessage::S9TooShort});
      return 1;
    }
    notes.push_back({LoadMessage::S1TooShort});
    return -1;
  }
  unsigned count = byte_at(text, 1);
  uint8_t high = byte_at(text, 3);
  uint8_t low = byte_at(text, 5);
  uint16_t address = static_cast<uint16_t>(high << 8 | low);
  if (!SRecordState.s9_seen) SRecordState.no_data = false;
  if (SRecordState.s9_seen) SRecordState.start_address = address;
  unsigned sum = count + high + low;

  for (unsigned i = 0; i + 3 < count; ++i) {
    if (text.size() < 8 + 2 * i) {
      notes.push_back({LoadMessage::DataMissing});
      return -1;
    }
    uint8_t value = byte_at(text, 7 + 2 * i);
    const uint16_t at = static_cast<uint16_t>(address + offset);
    write_memory(at, value);
    if (at < SRecordState.lowest) SRecordState.lowest = at;
    address = static_cast<uint16_t>(address + 1);
    sum += value;
  }
  if (text.size() < 2 * count + 2) {
    notes.push_back({LoadMessage::ChecksumCorrupted});
    return -1;
  }
  unsigned checksum = byte_at(text, 2 * count + 1);
  if ((sum + checksum + 1) % 256 != 0) notes.push_back({LoadMessage::ChecksumError});
  return 1;
}
