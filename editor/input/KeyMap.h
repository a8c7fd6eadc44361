// Every key the editor binds, in one table (KeyMap.cpp), and the rules that rewrite a key before it
// is looked up. A binding names a key, or a run of keys such as the ten digits, the modifier bits
// it looks at and the values those must have; the first binding that matches gives the command
// and the key's place in the run. The keys the table leaves unbound go on to typing and to the
// grid's own keys.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Input.h"

namespace editor {

enum class KeyCommand : uint8_t {
    // Editing, met before everything else.
    ToggleInsertMode,
    Backspace,
    Delete,
    // Navigation.
    SwitchPane,
    ArmSelection,
    PageUp,
    ViewTop,
    PageDown,
    ViewBottom,
    RowEnd,
    DataEnd,
    RowStart,
    DataStart,
    Left,
    Right,
    LastColumn,
    Up,
    Down,
    // Consumes the key and does nothing (Ctrl+Up, Ctrl+Down).
    Stay,
    SetBookmark,
    JumpToBookmark,
    // The extended editor's shortcuts: bound only where it switches them on.
    SelectAll,
    Copy,
    Cut,
    Paste,
    Undo,
    Redo,
};

struct BoundKey {
    KeyCommand command;
    // The key's place in its binding's run of keys (a bookmark's digit).
    int32_t index;
};

bool IsEditingCommand(KeyCommand command);
bool IsShortcut(KeyCommand command);

// The binding of key with shift, shortcuts left out unless withShortcuts; editing commands left
// out unless withEditing.
std::optional<BoundKey> FindKeyCommand(platform::KeyCode key, platform::ShiftState shift,
                                       bool withEditing, bool withShortcuts);

// ---- The rules that rewrite a key.
// Backspace that may not remove anything (overwrite mode, or a read-only view) acts as the Left
// arrow.
platform::KeyCode RewrittenKey(platform::KeyCode key, bool inserting, bool readOnlyView);
// Before the navigation looks a key up, a key without modifiers cancels the selection in
// overwrite mode; Shift itself does not. (Insert, consumed first, never gets there; Backspace and
// Delete, once they acted, get there as no key.)
bool CancelsSelection(platform::KeyCode key, platform::ShiftState shift, bool inserting);

} // namespace editor
