// The observer window: at most two lines at the foot of the screen (rows
// 22-25) that keep showing 16 bytes of memory, either at a fixed address or
// at the address held in IX, IY or SP. The lines are drawn from the machine
// state: at every frame of a G run, after every T step, at every stop and
// after every command, so every write into an open range, and every move of
// a watched register, shows by the next frame.
#pragma once
#include <cstdint>

enum ObserverKind : int16_t { ObserveFixed = -1, ObserveIX = 1, ObserveIY = 2, ObserveSP = 3 };
inline constexpr int ObserverSlots = 2;

// Opens the next observer (kind and, for a fixed one, its start address),
// draws the frame, the title and its line. The first one moves the output
// window's last lines up above row 22 first. False when both slots are
// taken.
bool open_observer(ObserverKind kind, uint16_t fixed_start);
// Closes the most recently opened observer; false when none is open.
bool close_last_observer();

// The first address an open observer shows: the register's value now for a
// register observer.
uint16_t observer_start(int slot);

// Rewrites every open observer's address and 16 bytes (hex and characters,
// attributes unchanged) from the machine state. Bytes are peeked, never
// read through a device, so that a display over device registers changes
// nothing in them.
void draw_observers();
// The whole observer window again (frame, title, lines), for a new layout.
void redraw_observer_window();

// Start-up: no observer open.
void reset_observers();
