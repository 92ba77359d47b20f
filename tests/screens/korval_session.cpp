// The screens' tests start korval in the headless console with the same
// fixture as the debugger's tests.
#include "debugger/korval_run.cpp"
