// The cursor interface on Win32: the thread's cursor through GetCursor and SetCursor.
#include "platform/Cursor.h"

#include <windows.h>

namespace platform {

CursorId CurrentCursor()
{
    return reinterpret_cast<CursorId>(::GetCursor());
}

CursorId WaitCursor()
{
    return reinterpret_cast<CursorId>(::LoadCursor(nullptr, IDC_WAIT));
}

void ShowWaitCursor()
{
    ::SetCursor(reinterpret_cast<HCURSOR>(WaitCursor()));
}

void RestoreCursor(CursorId cursor)
{
    ::SetCursor(reinterpret_cast<HCURSOR>(cursor));
}

} // namespace platform
