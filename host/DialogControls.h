#pragma once
// The controls of a dialog window as a user sees them: found by a label's text or a control's
// caption, described one line each, and acted on through the messages a user's input gives.
#include <windows.h>

#include <string>

namespace host {

// The window property in which the plug-in's forms keep a control's name ("Edit1").
constexpr const char* kControlNameProperty = "BitraControlName";

// The dialog's direct child named CONTROL: by its name, a button's caption, or a label's text
// (then the next visible control after the label that is not a label). Accelerator marks (&)
// and a trailing colon do not count. Null when there is none.
HWND FindDialogControl(HWND dialog, const std::string& control);

// The dialog's caption and client size, then one line per direct child: kind, name, position,
// size, text, items, colour, and whether it is visible, enabled and checked.
std::string DescribeDialog(HWND dialog);

// The text of a window.
std::string WindowTextOf(HWND window);

} // namespace host
