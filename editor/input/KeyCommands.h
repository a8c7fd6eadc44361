// The keys link of the input chain: it looks every key up in the key map (editor/input/KeyMap.h)
// and runs the command bound to it through the editor's operations, the same entry points as the
// editor's public interface. Every caret move goes through the grid's MoveCurrentCell, so the
// editor's cell selection check applies to it.
//
// A key meets the editing commands first (Insert switches the insert mode and stops there;
// Backspace and Delete remove the selection or one byte and go on as no key), then the
// navigation and, where the extended editor switched them on, its shortcuts. What no command
// consumes goes on along the chain. A command that cannot run now (an unset bookmark, nothing to
// undo or to copy) leaves the key unconsumed.
#pragma once

#include <cstdint>

#include "editor/input/InputLink.h"
#include "editor/input/InputModel.h"
#include "editor/input/KeyMap.h"

class TCustomQzHexEditor;

namespace editor {

// What the extended editor's clipboard shortcuts run; the base editor has none.
class ClipboardShortcuts {
public:
    virtual bool CanCopy() const = 0;
    virtual bool CanCut() const = 0;
    virtual bool CopyToClipboard() = 0;
    virtual bool CutToClipboard() = 0;
    // Pastes when the clipboard offers an accepted format, opening the clipboard once; false when
    // it offers none (nothing done).
    virtual bool PasteIfOffered() = 0;

protected:
    ~ClipboardShortcuts() = default;
};

class KeyCommands final : public KeyInput {
public:
    KeyCommands(TCustomQzHexEditor& editor, const editor::InputModel& model)
        : editor_(editor), model_(model)
    {
    }

    bool KeyDown(platform::KeyCode& key, platform::ShiftState shift) override;

    // The navigation and the shortcuts for one key, after the selection rule; true when a command
    // handled the key.
    bool Navigate(platform::ShiftState shift, platform::KeyCode key);

    // Switches the shortcuts on: select all, undo and redo on the editor, the clipboard keys on
    // clipboard, which outlives the link.
    void EnableShortcuts(ClipboardShortcuts& clipboard) { clipboard_ = &clipboard; }

private:
    // False when the command found nothing to do and the key passes on.
    bool Run(KeyCommand command, int32_t index);
    bool RunShortcut(KeyCommand command);
    // The navigation commands that move the caret (or, Stay, consume the key alone).
    void MoveCaret(KeyCommand command);

    // Editing.
    void Backspace();
    void Delete(platform::ShiftState shift);
    // Removes the byte at the caret (Delete), or the byte before it (Backspace) and moves the
    // caret back onto the gap.
    void RemoveByte(bool backspace);
    // One byte at offset as a "Remove Data" step, the caret kept on its cell when it can.
    bool RemoveOneByte(int32_t offset);

    // Navigation.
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
    ClipboardShortcuts* clipboard_ = nullptr;
};

} // namespace editor
