// Running the CPU for the run commands: slices of instructions between two
// polls of the keyboard and the clock, what the screen shows of the machine
// (register fields, PIA panel, observer lines) drawn from its state at every
// poll (the frames the terminal is sent) and at every stop, and the services
// the CPU asks for (the trap instructions' output and input, the waits of
// WAI and STOP, the illegal-instruction and stack-limit reports).
#pragma once
#include <cstdint>

// The debugger's requests, set by the reports, the traps, the keyboard hook
// and the timer tick and read at every test: a run is to stop, ABORT and
// RESET are pressed and wait for the next tick, a listing or trace is to end
// (AbortFlag, cleared before every command).
extern uint16_t StopRequest;
extern uint8_t AbortRequest;
extern uint8_t ResetRequest;
extern uint16_t AbortFlag;
// Start-up: no request.
void reset_run_requests();

// G: runs until StopRequest, the cycle limit or an exit request. Returns
// the address of the last instruction run (PC when none ran).
uint16_t run_until_stop();

// T and TS: one instruction by the exact step, with its services. Returns
// its address.
uint16_t trace_instruction();

// The register fields, the PIA panel and the observer lines, from the
// machine state.
void draw_live_state();

// Does what the StopBits of an instruction ask; sets StopRequest where the
// run has to end.
void serve_stops(unsigned stops);
