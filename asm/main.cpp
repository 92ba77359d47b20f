// zeb: assembles the source files named on the command line.
#include "zeb.h"

int main(int argc, char** argv) {
  zeb::install_signal_cleanup();
  return zeb::assemble_run(argc, argv);
}
