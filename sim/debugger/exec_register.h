// The register and flag names of the R command.
#pragma once
#include <string>

// True for a name that R accepts (PC, IX, IY, SP, A, B, D, CCR and the flag
// letters C V Z N I H X S), given in upper case.
bool is_register_name(const std::string& name);
