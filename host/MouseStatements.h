#pragma once
// Statements that move, press and turn the mouse over an attached editor through real input
// (SendInput), then pump messages until idle, and that read what the pointer and the caret show.
// Points are client pixels of the editor window.
#include "host/PluginModule.h"
#include "host/StatementArgs.h"

namespace host {

// Drag OBJECT X1 Y1 X2 Y2: presses the left button at point 1, moves to point 2 in steps of at
// most 16 pixels, and releases there.
void DragStatement(PluginModule& plugin, const Args& args);
// DragHold OBJECT X1 Y1 X2 Y2 MS: as Drag, holding the button at point 2 for MS milliseconds
// before the release, with messages (and timers) running.
void DragHoldStatement(PluginModule& plugin, const Args& args);
// Wheel OBJECT X Y NOTCHES [MODIFIERS]: the pointer at the point, the editor focused, the wheel
// turned NOTCHES notches (negative: toward the user) with the modifiers (shift, ctrl, alt joined
// by '+') held.
void WheelStatement(PluginModule& plugin, const Args& args);
// ScrollTo OBJECT ROW: drags the vertical scroll bar's thumb with the mouse until the bar's
// position is ROW (the data row shown at the top, 0 for the first).
void ScrollToStatement(PluginModule& plugin, const Args& args);
// Pointer OBJECT X Y: moves the pointer to the point with nothing held and prints
// "Pointer OBJECT X Y -> arrow", "ibeam" or "other", the pointer shape shown there.
void PointerStatement(PluginModule& plugin, const Args& args);
// Caret OBJECT: prints "Caret OBJECT=X,Y", the system caret's position in the editor, or
// "Caret OBJECT=none" while the editor lacks the focus.
void CaretStatement(PluginModule& plugin, const Args& args);

} // namespace host
