// The U command's listing position, kept between commands.
#pragma once
#include <cstdint>

extern uint16_t UnassembleAddress;

// Start-up: listing position 0, listing to the screen.
void reset_unassembler();
