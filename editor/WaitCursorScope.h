// Shows the editor's wait cursor for the lifetime of a scope, also when it ends by an exception.
#pragma once

#include "editor/QzHexEditor.h"

class WaitCursorScope {
public:
    explicit WaitCursorScope(TCustomQzHexEditor& editor) : editor_(editor)
    {
        editor_.PushWaitCursor();
    }
    ~WaitCursorScope() { editor_.PopWaitCursor(); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;

private:
    TCustomQzHexEditor& editor_;
};
