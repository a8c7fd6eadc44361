// The extended editor's shortcuts, met after navigation: Ctrl+A selects everything, Ctrl+Z undoes
// and Ctrl+Shift+Z redoes. The modifiers must match exactly; a key whose action cannot run now
// (nothing to undo) passes on to the grid.
//
// The clipboard keys (Ctrl+C, Ctrl+X, Ctrl+V) join this table with the clipboard. Their Insert
// variants cannot: the editing keys, met first, take Insert with any modifiers.
#pragma once

#include "editor/input/TQzHInputController.h"

class TCustomQzHexEditor;

class TQzHShortcutKeys final : public TQzHInputController {
public:
    explicit TQzHShortcutKeys(TCustomQzHexEditor& editor) : editor_(editor) {}

    bool KeyDown(platform::KeyCode& key, platform::ShiftState shift) override;

    // Runs the shortcut for key (matched on the low byte of its code); true when it ran.
    bool Handle(platform::ShiftState shift, platform::KeyCode key);

private:
    TCustomQzHexEditor& editor_;
};
