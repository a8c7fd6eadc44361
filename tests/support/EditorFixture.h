// An editor on a recording window, loaded with bytes, for tests of the view's logic.
#pragma once

#include "editor/QzHexEditor.h"
#include "platform/RecordingWindow.h"
#include "tests/support/EditorBytes.h"

#include <cstdint>
#include <memory>
#include <vector>

class EditorFixture {
public:
    EditorFixture()
    {
        auto port = std::make_unique<platform::RecordingWindow>(editor);
        window = port.get();
        editor.CreateHandle(std::move(port), 0);
        editor.SetBounds({0, 0, 800, 600});
    }

    // Replaces the data with count bytes 0, 1, 2, ... (mod 256).
    void Load(int32_t count)
    {
        std::vector<uint8_t> bytes(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
        LoadBytes(editor, bytes);
    }

    // The caret's cell as (col, row).
    platform::GridCoord Caret() const { return editor.CurrentCell(); }

    TCustomQzHexEditor editor;
    platform::RecordingWindow* window = nullptr; // owned by the editor
};
