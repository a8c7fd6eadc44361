/*
 * Typing link: KeyPress turns a printable character into a byte at the caret offset that model_
 * reports. It writes through editor_'s change, insert, append or replace-selection calls, then
 * moves the caret right through Navigate. model_ is only read here; every change goes through
 * editor_. KeyUp sets altCode_, which TypeCharacter reads to choose the OEM conversion and clears
 * once it accepts a byte.
 */
#include "editor/input/TypingKeys.h"

#include "editor/QzHexEditor.h"
#include "platform/CodePage.h"

#include <optional>

using namespace platform;

namespace {

constexpr uint8_t kFirstPrintable = 32;

std::optional<uint8_t> HexDigitValue(uint8_t character)
{
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return std::nullopt;
}

// The byte with the nibble that digit cell cellIndex (0 first, 1 second) shows replaced by value.
uint8_t WithNibble(uint8_t byte, int32_t cellIndex, int32_t swapNibbles, uint8_t value)
{
    // With swapNibbles 0, cell 0 sets the high nibble; with 1 the cells swap. Example: byte 0x3C,
    // cell 1, swap 0, value 0xA gives (0x3C & 0xF0) | 0xA = 0x3A.
    const bool high = (cellIndex - swapNibbles) == 0;
    return high ? static_cast<uint8_t>((byte & 0x0F) | (value << 4))
                : static_cast<uint8_t>((byte & 0xF0) | value);
}

} // namespace

namespace editor {

bool TypingKeys::KeyUp(KeyCode& key, ShiftState shift)
{
    altCode_ = key == kKeyMenu;
    return KeyInput::KeyUp(key, shift);
}

bool TypingKeys::KeyPress(char& key)
{
    const auto character = static_cast<uint8_t>(key);
    if (model_.modes.readOnlyView || character < kFirstPrintable) return KeyInput::KeyPress(key);
    key = 0;
    const editor::CellOffset at = model_.CaretCell();
    // At or past the end in overwrite mode the character is consumed and nothing is written.
    if (at.offset >= model_.DataSize() && !model_.Inserting()) return true;
    if (at.inCharPane)
        TypeCharacter(character, at.offset);
    else
        TypeHexDigit(character, at.offset);
    return true;
}

void TypingKeys::TypeCharacter(uint8_t character, int32_t pos)
{
    const uint8_t value =
        altCode_ ? AnsiToOemChar(character) : CharToByte(model_.options.translation, character);
    // A translated value below 32 is rejected unless it came from an Alt code.
    if (value < kFirstPrintable && !altCode_) {
        InvalidKey();
        return;
    }
    altCode_ = false;
    if (!model_.Inserting()) {
        editor_.CancelSelection(true);
        ChangeAt(pos, value);
    } else {
        InsertAt(pos, value, pos == model_.DataSize());
    }
    MoveOn();
}

void TypingKeys::TypeHexDigit(uint8_t character, int32_t pos)
{
    const std::optional<uint8_t> digit = HexDigitValue(character);
    if (!digit) {
        InvalidKey();
        return;
    }
    const bool insert = model_.Inserting();
    if (!insert) editor_.CancelSelection(true);
    const int32_t swap = model_.options.swapNibbles ? 1 : 0;
    // With a selection the digit is the one of the byte's first digit cell.
    const int32_t cellIndex = model_.selection.Exists() ? 0 : (model_.grid.Col() - 2) % 2;
    const uint8_t typed = WithNibble(ByteAt(pos), cellIndex, swap, *digit);
    // In insert mode the first digit inserts a new byte with only its nibble set, and the second
    // digit then changes that byte in place. Example with swap 0: '4' inserts 0x40, then '1'
    // changes it to 0x41.
    if (!insert || (cellIndex == 1 && !model_.selection.Exists()))
        ChangeAt(pos, typed);
    else
        InsertAt(pos, WithNibble(0, 0, swap, *digit), model_.DataSize() == 0);
    MoveOn();
}

void TypingKeys::ChangeAt(int32_t pos, uint8_t newValue)
{
    editor_.ChangeByte(ByteAt(pos), newValue, pos, model_.grid.Row());
}

void TypingKeys::InsertAt(int32_t pos, uint8_t value, bool append)
{
    if (model_.selection.Exists()) {
        editor_.ReplaceSelection(&value, 1);
        return;
    }
    if (append)
        editor_.AppendBuffer(&value, 1);
    else
        editor_.InsertBuffer(&value, 1, pos);
    // After a plain insert or append, extension is turned off.
    editor_.SetSelectionExtension(false);
}

void TypingKeys::MoveOn()
{
    // A capital letter is typed with Shift held, and pressing Shift armed the selection
    // extension: the move would select the byte just typed, for the next key to replace.
    const bool extension = model_.selection.Extension();
    editor_.SetSelectionExtension(false);
    editor_.Navigate(0, kKeyRight);
    editor_.SetSelectionExtension(extension);
}

uint8_t TypingKeys::ByteAt(int32_t pos) const
{
    // Past the end this reads 0, the base a new byte is built on.
    return pos < model_.DataSize() ? model_.document.GetByte(pos) : 0;
}

void TypingKeys::InvalidKey()
{
    if (editor_.OnInvalidKey) editor_.OnInvalidKey(editor_);
}

} // namespace editor
