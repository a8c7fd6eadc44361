// The cursor interface without a display: records which cursor would be shown.
#include "platform/Cursor.h"

namespace platform {

namespace {

constexpr CursorId kArrowCursor = 1;
constexpr CursorId kWaitCursor = 2;

// One user-interface thread, as on Win32 where the cursor belongs to the thread.
CursorId shownCursor = kArrowCursor;

} // namespace

CursorId CurrentCursor()
{
    return shownCursor;
}

CursorId WaitCursor()
{
    return kWaitCursor;
}

void ShowWaitCursor()
{
    shownCursor = kWaitCursor;
}

void RestoreCursor(CursorId cursor)
{
    shownCursor = cursor;
}

} // namespace platform
