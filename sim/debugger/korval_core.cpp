/*
 * Gives storage to the one core that the header's references alias.
 */
#include "debugger/korval_core.h"

Core KorvalCore;
