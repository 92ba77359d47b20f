// The P command's two forms: the Parameters screen, and the compact
// parameter text ("D100HL") applied without a screen.
#pragma once
#include <cstdint>
#include <string>

// The steps a parameter letter takes, with their effects on the CPU core.
void step_instruction_set();  // I: the next variant, by the variant switch
void toggle_illegal_halt();   // H
void step_file_load_type();   // L
// P: moves the PIA to `base` when its registers fit; false (nothing
// changed) when they would straddle the top of memory.
bool set_pia_base(uint16_t base);

// The Parameters pop-up: lists the six parameters and changes one for each
// highlighted letter pressed, until ENTER or ESC.
void show_parameters_screen();
// Applies a parameter text letter by letter ("  Invalid paramter" ends it at
// a letter that names no parameter).
void apply_parameter_text(const std::string& text);
