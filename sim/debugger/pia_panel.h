// The PIA panel's live cells, drawn from the PIA's state at every frame of a
// run, after every T step, at every stop and after every command.
#pragma once

void draw_pia_panel();
