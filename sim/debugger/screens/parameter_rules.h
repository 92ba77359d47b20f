// The rules of the run-time parameters, as pure functions: where the PIA's
// registers go for a base address, how typed digits build a value, and the
// order in which the stepping parameters go round.
#pragma once
#include <cstdint>

// Where the four PIA registers of base `base` lie in RAM of top address
// `top`: 1 with `physical` set when they all fit (at the base, or for a base
// above the top at the base modulo top + 1); -1 when they would straddle the
// top of memory (nothing set). Computed without 16-bit wrap.
int place_pia_registers(uint16_t base, uint16_t top, uint16_t& physical);

// Appends a digit to a value being typed: decimal while the result stays
// within 65535, hexadecimal while the value is at most FFF. False (value
// unchanged) when the digit would carry it past the limit.
bool append_decimal_digit(uint16_t& value, int digit);
bool append_hex_digit(uint16_t& value, int digit);
// The digit's value, or -1: decimal 0-9; hexadecimal 0-9, A-F, a-f.
int decimal_digit(int key);
int hex_digit_value(int key);

// 6800 -> 6801/6803 -> 68HC11 -> 6800 (variant numbers 0, 1, 3).
uint8_t next_cpu_variant(uint8_t variant);
// AUTOMATIC -> S1-RECORD -> BINARY -> AUTOMATIC (0, 1, 2).
uint8_t next_load_type(uint8_t type);
