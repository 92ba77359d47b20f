// The register panel's value fields, drawn from the machine state as
// characters straight into screen memory (the attributes stay as the
// panel's redraw left them). The run commands draw them at every frame of a
// G run, after every T step and at every stop.
#pragma once

enum RegisterField : int {
  FieldPC = 0,
  FieldIX = 1,
  FieldIY = 2,
  FieldSP = 3,
  FieldA = 4,
  FieldB = 5,
  FieldCCR = 7
};

// One field from Machine.
void refresh_register_field(int field);
// Every field the selected CPU shows (IY only on the 68HC11).
void draw_register_fields();
