#include "debugger/startup.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  int rc = plat::terminal_start();
  if (rc != 0) return rc;
  rc = korval_main(argc, argv);
  plat::terminal_stop();
  return rc;
}
