// The 68HC11's mnemonics beyond the 6801 map: the page-1 instructions only
// the 68HC11 has, and the three prefix pages (18, 1A, CD).
#pragma once
#include <cstdint>

// Page of a first byte: 2 for 18, 3 for 1A, 4 for CD, 1 for any other.
int prefix_page(uint8_t first_byte);
// Mnemonic of `opcode` on `page` (1 to 4) of the 68HC11; "" where the page
// defines no instruction (on page 1 also for the prefixes and the traps).
const char* hc11_mnemonic(int page, uint8_t opcode);
// Index register of the indexed forms of a page: 'Y' on pages 2 and 4.
char page_index_register(int page);
