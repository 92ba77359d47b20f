// Loading a binary image: the n-th byte of the file goes to offset + n.
#pragma once
#include <cstdint>
#include <cstdio>

// Stores the bytes of an open file from `offset` on, stopping after the byte
// stored at TopOfRam or at FFFF: the load never wraps to address 0.
void load_binary_image(std::FILE* file, uint16_t offset);
