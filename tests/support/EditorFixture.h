// An editor on a recording window, loaded with bytes, for tests of the view's logic.
#pragma once

#include "editor/QzHexEditor.h"
#include "platform/RecordingWindow.h"
#include "tests/support/EditorBytes.h"
#include "tests/support/RecordingEditor.h"

#include <cstdint>
#include <memory>
#include <vector>

class EditorFixture {
public:
    EditorFixture() : window(OpenRecordingWindow(editor)) {}

    // Replaces the data with count bytes 0, 1, 2, ... (mod 256).
    void Load(int32_t count) { LoadBytes(editor, CountingBytes(count)); }

    // The caret's cell as (col, row).
    platform::GridCoord Caret() const { return editor.CurrentCell(); }

    TCustomQzHexEditor editor;
    platform::RecordingWindow* window; // owned by the editor
};
