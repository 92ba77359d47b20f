// One record after its type character: character check, length checks,
// data stored byte by byte as it is read, then the checksum. Nothing stored
// is ever taken back.
#include "cpu/memory.h"
#include "files/srecord.h"

SRecordFlags SRecordState;

namespace {

// clang-format off
const RecordType RecordTypes[] = {
    {'0', RecordKind::Header, 2},
    {'1', RecordKind::Data, 2},
    {'2', RecordKind::WideData, 3},
    {'3', RecordKind::WideData, 4},
    {'5', RecordKind::Count, 2},
    {'6', RecordKind::Count, 3},
    {'7', RecordKind::End, 4},
    {'8', RecordKind::End, 3},
    {'9', RecordKind::End, 2},
};
// clang-format on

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

const RecordType* find_record_type(char type) {
  for (const RecordType& t : RecordTypes)
    if (t.type == type) return &t;
  return nullptr;
}

int store_record(Core& core, std::string_view text, const RecordType& type, uint16_t offset,
                 LoadNotes& notes) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  for (char c : text) {
    if (!is_hex_digit(static_cast<unsigned char>(c))) {
      notes.push_back({LoadMessage::IllegalCharacter});
      return -1;
    }
  }
  const bool end = type.kind == RecordKind::End;
  // The count byte, the address and the checksum.
  const size_t fields = 4 + 2u * type.address_bytes;
  if (text.size() < fields) {
    if (end) {
      notes.push_back({LoadMessage::S9TooShort, type.type});
      return 1;
    }
    notes.push_back({LoadMessage::S1TooShort, type.type});
    return -1;
  }
  const unsigned count = byte_at(text, 1);
  unsigned sum = count;
  uint32_t address = 0;
  for (unsigned i = 0; i < type.address_bytes; ++i) {
    const uint8_t b = byte_at(text, 3 + 2 * i);
    address = address << 8 | b;
    sum += b;
  }
  // A wide address is refused before anything of the record is stored.
  if (type.kind == RecordKind::WideData || (end && address > 0xFFFF)) {
    notes.push_back({LoadMessage::WideAddress, type.type, address, 0, 2 * type.address_bytes});
    return -1;
  }
  if (type.kind == RecordKind::Data) {
    SRecordState.no_data = false;
    ++SRecordState.data_records;
    SRecordState.counted = false;
  }

  // The data bytes start after the address; a count record holds none that
  // count, but any it has are summed.
  const size_t first = 3 + 2u * type.address_bytes;
  const bool stores = type.kind != RecordKind::Count;
  uint16_t at = static_cast<uint16_t>(address);
  for (unsigned i = 0; i + type.address_bytes + 1 < count; ++i) {
    if (text.size() < first + 1 + 2 * i) {
      notes.push_back({LoadMessage::DataMissing});
      return -1;
    }
    const uint8_t value = byte_at(text, first + 2 * i);
    if (stores) {
      const uint16_t to = static_cast<uint16_t>(at + offset);
      write_memory(core, to, value);
      if (to < SRecordState.lowest) SRecordState.lowest = to;
    }
    at = static_cast<uint16_t>(at + 1);
    sum += value;
  }
  if (text.size() < 2 * count + 2) {
    notes.push_back({LoadMessage::ChecksumCorrupted});
    return -1;
  }
  const unsigned checksum = byte_at(text, 2 * count + 1);
  if ((sum + checksum + 1) % 256 != 0) notes.push_back({LoadMessage::ChecksumError});

  if (type.kind == RecordKind::Count) {
    SRecordState.counted = address == SRecordState.data_records;
    if (!SRecordState.counted)
      notes.push_back({LoadMessage::CountMismatch, type.type, address, SRecordState.data_records});
  }
  if (end && address != 0) {
    SRecordState.has_start = true;
    SRecordState.start_address = static_cast<uint16_t>(address + offset);
  }
  return 1;
}

int store_s_record(Core& core, std::string_view text, uint16_t offset, LoadNotes& notes) {
  return store_record(core, text, *find_record_type(SRecordState.s9_seen ? '9' : '1'), offset,
                      notes);
}
