// Shows an editor's wait cursor for the lifetime of a scope, also when it ends by an exception.
// Editor: anything with PushWaitCursor and PopWaitCursor, such as TCustomQzHexEditor.
#pragma once

template <typename Editor>
class WaitCursorScope {
public:
    explicit WaitCursorScope(Editor& editor) : editor_(editor) { editor_.PushWaitCursor(); }
    ~WaitCursorScope() { editor_.PopWaitCursor(); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;

private:
    Editor& editor_;
};
