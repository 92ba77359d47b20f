// The calculator (the C command): a pop-up in which each typed line is
// evaluated and shown in decimal, hexadecimal and binary; an empty line
// closes it.
#pragma once

void run_calculator();
