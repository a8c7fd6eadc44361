// The search and selection actions on an attached editor: find, replace all, go to, select, read
// the selection and read a number. Offsets in slots and results are decimal text, as NeoBook's
// arithmetic needs; a slot also takes hexadecimal integer text.
#include "plugin/Actions.h"
#include "plugin/EditorRegistry.h"
#include "plugin/HostServices.h"
#include "plugin/HostStrings.h"
#include "plugin/IntegerText.h"
#include "plugin/SearchSlots.h"
#include "plugin/ValueText.h"

#include "editor/HexFileConversion.h"
#include "editor/HexText.h"
#include "editor/SearchOperations.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace bitra {
namespace {

// Builds the pattern with the editor's own translation and mask character, so a text pattern
// matches bytes as this editor's character pane shows them.
editor::ByteSearch SearchFor(const BitraEditor& editor, const std::string& pattern, SearchKind kind)
{
    return editor::ByteSearch(
        SearchPattern(pattern, kind, editor.Translation(), editor.MaskChar()));
}

// Next and Count both fall to the default; BitraFind handles Count before it would reach this
// mapping.
editor::FindFrom FindFromDirection(FindDirection direction)
{
    switch (direction) {
    case FindDirection::Previous:
        return editor::FindFrom::Previous;
    case FindDirection::First:
        return editor::FindFrom::First;
    case FindDirection::Last:
        return editor::FindFrom::Last;
    default:
        return editor::FindFrom::Next;
    }
}

// Gives two hex digits for each byte from start to start + length; a length of 0 gives an empty
// string.
std::string HexOf(const BitraEditor& editor, int32_t start, int32_t length)
{
    // As BitraFileToHexVar: the hex text of more bytes would not fit a variable.
    if (length > kMaxVariableFileSize)
        throw std::length_error(
            "The selection is too large for a variable: the limit is 1073741823 bytes.");
    // One character more than the digits holds the NUL that the last chunk writes: 3 bytes give a
    // string of 7, which is cut to 6 below.
    std::string text(2 * static_cast<size_t>(length) + 1, '\0');
    // Read in chunks through the editor: each chunk's terminating NUL lands where the next one's
    // text starts, the last one's on the string's own.
    constexpr int32_t kChunk = 0x10000;
    std::vector<uint8_t> scratch;
    // Reads in chunks of 65536 bytes: a length of 70000 reads 65536 and then 4464 bytes, and the
    // second chunk is written from character 131072. The one scratch vector is handed to every
    // ViewBytes call.
    for (int32_t done = 0; done < length; done += kChunk) {
        const int32_t count = std::min(length - done, kChunk);
        editor::BytesToHexText(editor.ViewBytes(start + done, count, scratch), count,
                               text.data() + 2 * static_cast<size_t>(done), false);
    }
    // Drops the NUL slot; with length 0 the loop never runs, and this leaves the empty string.
    text.pop_back();
    return text;
}

} // namespace

// Slots: 1 is the object, 2 the pattern, 3 the kind, 4 the direction and 5 the result variable.
// For count the variable gets the match count, otherwise what FindAndSelect returns, as decimal
// text.
void BitraFind(const ActionParams& params)
{
    BitraEditor& editor = RequireEditor(params.Value(1));
    const SearchKind kind = SearchKindText(params.Value(3));
    const FindDirection direction = FindDirectionText(params.Value(4));
    const editor::ByteSearch search = SearchFor(editor, params.Value(2), kind);
    const int32_t result =
        direction == FindDirection::Count
            ? editor::CountMatchesIn(editor, search)
            : editor::FindAndSelect(editor, search, FindFromDirection(direction));
    SetHostVariable(params.VariableName(5), std::to_string(result));
}

void BitraReplaceAll(const ActionParams& params)
{
    BitraEditor& editor = RequireEditor(params.Value(1));
    const SearchKind kind = SearchKindText(params.Value(3));
    const editor::ByteSearch search = SearchFor(editor, params.Value(2), kind);
    // The replacement is read under the same kind and translation as the pattern but without the
    // mask character, so it holds no wildcards.
    const std::vector<uint8_t> replacement =
        ReplacementBytes(params.Value(4), kind, editor.Translation());
    const int32_t count = editor::ReplaceAllMatches(editor, search, replacement);
    SetHostVariable(params.VariableName(5), std::to_string(count));
}

void BitraGoTo(const ActionParams& params)
{
    BitraEditor& editor = RequireEditor(params.Value(1));
    // A leading + or - moves relative to the current caret; any other text is an absolute offset.
    editor::GoToOffset(editor, OffsetText(params.Value(2), editor.CaretOffset()));
}

void BitraSelect(const ActionParams& params)
{
    BitraEditor& editor = RequireEditor(params.Value(1));
    const int32_t start = IntegerText(params.Value(2));
    editor::SelectBytes(editor, start, IntegerText(params.Value(3)));
}

void BitraGetSelection(const ActionParams& params)
{
    const BitraEditor& editor = RequireEditor(params.Value(1));
    const bool selected = editor.HasSelection();
    const int32_t start = selected ? editor.SelectionStart() : editor.CaretOffset();
    const int32_t length = selected ? editor.SelectionLength() : 0;
    // The hex is made before any variable is set, so a selection too large for a variable raises
    // with all three variables unchanged. With no selection, the start is the caret, the length is
    // 0 and the hex is empty.
    const std::string hex = HexOf(editor, start, length);
    SetHostVariable(params.VariableName(2), std::to_string(start));
    SetHostVariable(params.VariableName(3), std::to_string(length));
    SetHostVariable(params.VariableName(4), hex);
}

void BitraReadValue(const ActionParams& params)
{
    const BitraEditor& editor = RequireEditor(params.Value(1));
    const std::string offsetText = params.Value(2);
    // Only a strictly empty slot reads at the caret; text of blanks only is not empty and goes to
    // IntegerText.
    const int32_t offset = offsetText.empty() ? editor.CaretOffset() : IntegerText(offsetText);
    const ValueType type = ValueTypeText(params.Value(3));
    const bool bigEndian = BigEndianText(params.Value(4));
    const int32_t size = ValueSize(type);
    // The check is written as a subtraction so no sum can overflow. With 10 bytes of data and an
    // int32 (4 bytes), offsets 0 to 6 pass and 7 raises; data shorter than size rejects every
    // offset.
    if (offset < 0 || offset > editor.DataSize() - size)
        throw std::out_of_range("There are not " + std::to_string(size) + " bytes at offset " +
                                std::to_string(offset) + ": the data holds " +
                                std::to_string(editor.DataSize()) + " bytes.");
    // Eight bytes hold the largest types: int64, uint64 and double.
    uint8_t bytes[8];
    editor.ReadBytes(bytes, offset, size);
    SetHostVariable(params.VariableName(5), ValueText(bytes, type, bigEndian));
}

} // namespace bitra
