// zeb: assembles the source files named on the command line.
#include "zeb.h"

int main(int argc, char** argv) { return zeb::assemble_run(argc, argv); }
