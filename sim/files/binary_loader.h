// Loading a binary image: the n-th byte of the file goes to offset + n.
#pragma once
#include <cstdint>
#include <string_view>

struct Core;

// Stores the bytes of a file from `offset` on, stopping after the byte
// stored at the top of RAM or at FFFF: the load never wraps to address 0.
void load_binary_image(Core& core, std::string_view bytes, uint16_t offset);
