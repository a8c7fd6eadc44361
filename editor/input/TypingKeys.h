// The typing link: a character typed into the hex pane sets the nibble under the caret; one typed
// into the character pane becomes a byte through the editor's translation, or through the OEM
// code page when it was composed with Alt and the numeric keypad. In overwrite mode the byte
// changes in place; in insert mode it is inserted, appended or replaces the selection. Then the
// caret moves right. A character that gives no byte raises OnInvalidKey.
#pragma once

#include "editor/input/InputLink.h"
#include "editor/input/InputModel.h"

#include <cstdint>

class TCustomQzHexEditor;

namespace editor {

class TypingKeys final : public KeyInput {
public:
    TypingKeys(TCustomQzHexEditor& editor, const editor::InputModel& model)
        : editor_(editor), model_(model)
    {
    }

    // Consumes every character it acts on; characters below 32 and any character in a read-only
    // view pass on.
    bool KeyPress(char& key) override;
    // Releasing Alt arms the Alt-code flag for the character that follows; any other key
    // disarms it.
    bool KeyUp(platform::KeyCode& key, platform::ShiftState shift) override;

    bool AltCodePending() const { return altCode_; }

private:
    void TypeCharacter(uint8_t character, int32_t pos);
    void TypeHexDigit(uint8_t character, int32_t pos);
    // The byte value changes in place at pos (overwrite mode, or a second digit in insert mode).
    void ChangeAt(int32_t pos, uint8_t newValue);
    // Insert mode: value replaces the selection, or is appended (append) or inserted at pos.
    void InsertAt(int32_t pos, uint8_t value, bool append);
    uint8_t ByteAt(int32_t pos) const;
    // The caret one cell on after a typed character, selecting nothing.
    void MoveOn();
    void InvalidKey();

    TCustomQzHexEditor& editor_;
    const editor::InputModel& model_;
    // True from the release of Alt until the next accepted character in the character pane.
    bool altCode_ = false;
};

} // namespace editor
