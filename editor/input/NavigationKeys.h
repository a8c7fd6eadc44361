// The navigation link: arrows, Home, End, Page Up and Down with and without Ctrl, Tab and Ctrl+T
// between the panes, the Shift key that arms the selection extension, and the bookmark keys
// (Ctrl+Shift+digit sets or clears, Ctrl+digit jumps), bound to their commands by the table in
// the .cpp file. Every caret move goes through the grid's MoveCurrentCell, so the editor's cell
// selection check applies to it.
#pragma once

#include <cstdint>

#include "editor/input/InputLink.h"
#include "editor/input/InputModel.h"

class TCustomQzHexEditor;

namespace editor {

class NavigationKeys final : public KeyInput {
public:
    NavigationKeys(TCustomQzHexEditor& editor, const editor::InputModel& model)
        : editor_(editor), model_(model)
    {
    }

    // Consumes what Navigate handles; passes on the rest (Ctrl+Left, unset bookmarks, letters).
    bool KeyDown(platform::KeyCode& key, platform::ShiftState shift) override;

    // The editor's navigation for one key; true when it handled the key.
    bool Navigate(platform::ShiftState shift, platform::KeyCode key);

    // What a bound key does; index is the key's place in its binding (the bookmark's digit).
    enum class Command : uint8_t;

private:
    // False when the command found nothing to do and the key passes on (an unset bookmark).
    bool Run(Command command, int32_t index);
    void SwitchPane();
    void PageUp(bool ctrl);
    void PageDown(bool ctrl);
    void End(bool ctrl);
    void Home(bool ctrl);
    void Left();
    void Right();
    void ToggleBookmark(int32_t index);
    // False when the bookmark is unset.
    bool JumpToBookmark(int32_t index);
    void MoveTo(int32_t col, int32_t row);

    TCustomQzHexEditor& editor_;
    const editor::InputModel& model_;
};

} // namespace editor
