#pragma once
// The host's page: a top-level window whose children are the project's Rectangle objects.
#include <windows.h>

namespace host {

// Creates the page window once; returns it.
HWND PageWindow();

// A visible Rectangle object: a child window of the page at the given client position.
HWND CreateRectangle(int left, int top, int width, int height);

// A square child window of the page above all its objects, for a drag to start from; null when
// it cannot be made. The caller destroys it.
HWND CreateDragSourceWindow(int left, int top, int size);

// Dispatches every pending message, as a GUI host's loop does between actions.
void PumpMessages();

} // namespace host
