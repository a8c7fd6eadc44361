// The mouse cursor around long operations: remember the current one, show the wait cursor, and put
// the remembered one back. One implementation per backend: win32 and headless (records only).
#pragma once

#include <cstdint>

namespace platform {

// Identifies a cursor (an HCURSOR on Win32).
using CursorId = std::intptr_t;

// The cursor shown now.
CursorId CurrentCursor();

// The platform's wait (hourglass) cursor.
CursorId WaitCursor();

// Shows the wait cursor.
void ShowWaitCursor();

// Shows a cursor that CurrentCursor returned earlier.
void RestoreCursor(CursorId cursor);

} // namespace platform
