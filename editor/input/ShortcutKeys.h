// The extended editor's shortcuts, met after navigation: Ctrl+A selects everything, Ctrl+C copies,
// Ctrl+X cuts, Ctrl+V pastes, Ctrl+Z undoes and Ctrl+Shift+Z redoes, bound by the table in the
// .cpp file. The modifiers must match exactly; a key whose action cannot run now (nothing to undo,
// nothing selected to copy) passes on to the grid.
//
// Ctrl+Insert, Shift+Insert and Shift+Delete are no clipboard keys here: the editing keys, met
// first, take Insert with any modifiers as the insert-mode switch and Shift+Delete as Delete.
#pragma once

#include <cstdint>

#include "editor/input/InputLink.h"

class TQzHexEditorEx;

namespace editor {

class ShortcutKeys final : public KeyInput {
public:
    explicit ShortcutKeys(TQzHexEditorEx& editor) : editor_(editor) {}

    bool KeyDown(platform::KeyCode& key, platform::ShiftState shift) override;

    // Runs the shortcut for key (matched on the low byte of its code); true when it ran.
    bool Handle(platform::ShiftState shift, platform::KeyCode key);

    enum class Command : uint8_t;

private:
    // False when the command cannot run now.
    bool Run(Command command);

    TQzHexEditorEx& editor_;
};

} // namespace editor
