// Draws the active page of screen memory as terminal output: only the cells
// that changed since the last frame, CP437 as UTF-8, attributes as ANSI SGR.
#pragma once
#include <cstdint>
#include <string>

namespace plat::render {

// Forgets the last frame: the next draw clears the terminal and draws every
// cell (after start-up, a resize, the shell).
void invalidate();
// The terminal's size: cells beyond it are not drawn.
void set_terminal_size(int cols, int rows);
// Appends to `out` what brings the terminal from the last frame to the
// current screen: changed cells, bells rung since, the cursor.
void draw(std::string& out);
// SGR sequence for a PC text attribute; `mono` renders as a monochrome
// adapter shows it (normal, bright, underline, inverse, blink, invisible).
std::string sgr(uint8_t attr, bool mono);
// True when a monochrome adapter does not show characters of this attribute.
bool mono_invisible(uint8_t attr);

}  // namespace plat::render
