#include "editor/SearchOperations.h"

#include <algorithm>
#include <string>

#include "editor/QzHExceptions.h"
#include "editor/search/ReplaceAll.h"

namespace editor {
namespace {

std::string DataHolds(int32_t size)
{
    return "the data holds " + std::to_string(size) + (size == 1 ? " byte." : " bytes.");
}

// The caret on offset in its pane, scrolled into view, without a selection.
void PlaceCaret(TCustomQzHexEditor& editor, int32_t offset)
{
    editor.SetSelectionStart(offset);
}

int32_t FindMatch(const TCustomQzHexEditor& editor, const ByteSearch& search, FindFrom from)
{
    const int32_t size = editor.DataSize();
    const uint8_t* data = editor.DataPointer();
    if (size == 0) return -1;
    switch (from) {
    case FindFrom::First:
        return search.FindForward(data, size, 0);
    case FindFrom::Next:
        return search.FindForward(data, size, std::min(editor.CaretOffset() + 1, size));
    case FindFrom::Previous:
        return search.FindBackward(data, size, editor.CaretOffset() - 1);
    case FindFrom::Last:
        return search.FindBackward(data, size, size - 1);
    }
    return -1;
}

} // namespace

int32_t FindAndSelect(TCustomQzHexEditor& editor, const ByteSearch& search, FindFrom from)
{
    const int32_t at = FindMatch(editor, search, from);
    if (at < 0) return -1;
    PlaceCaret(editor, at);
    editor.SelectRange(at, at + search.Length() - 1);
    editor.Click();
    return at;
}

int32_t CountMatchesIn(const TCustomQzHexEditor& editor, const ByteSearch& search)
{
    return search.CountMatches(editor.DataPointer(), editor.DataSize());
}

int32_t ReplaceAllMatches(TCustomQzHexEditor& editor, const ByteSearch& search,
                          std::span<const uint8_t> replacement)
{
    if (editor.ReadOnlyView())
        throw EQzHException("The editor is read-only: nothing was replaced.");
    const auto replacementLength = static_cast<int32_t>(replacement.size());
    if (replacementLength != search.Length() && editor.NoSizeChange())
        throw EQzHException("The editor may not change its size, and the replacement is " +
                            std::to_string(replacementLength) +
                            " bytes long where the pattern is " + std::to_string(search.Length()) +
                            ": nothing was replaced.");
    const ReplaceAllResult result =
        ReplaceAll(editor.DataPointer(), editor.DataSize(), search, replacement);
    if (result.count == 0) return 0;
    PlaceCaret(editor, result.rangeStart);
    editor.SelectRange(result.rangeStart, result.rangeEnd - 1);
    if (result.bytes.empty())
        editor.DeleteSelection("Replace All");
    else
        editor.ReplaceSelection(result.bytes.data(), static_cast<int32_t>(result.bytes.size()),
                                "Replace All");
    if (editor.DataSize() > 0)
        PlaceCaret(editor, std::min(result.rangeStart, editor.DataSize() - 1));
    editor.Click();
    return result.count;
}

void GoToOffset(TCustomQzHexEditor& editor, int32_t offset)
{
    const int32_t size = editor.DataSize();
    if (offset < 0 || offset >= size)
        throw EQzHException("Offset " + std::to_string(offset) +
                            " is outside the data: " + DataHolds(size));
    PlaceCaret(editor, offset);
    editor.Click();
}

void SelectBytes(TCustomQzHexEditor& editor, int32_t start, int32_t length)
{
    const int32_t size = editor.DataSize();
    if (length < 0) throw EQzHException("The length " + std::to_string(length) + " is negative.");
    const int64_t end = int64_t{start} + std::max(length, 1);
    if (start < 0 || end > size)
        throw EQzHException("The range of " + std::to_string(length) + " bytes from offset " +
                            std::to_string(start) + " is outside the data: " + DataHolds(size));
    PlaceCaret(editor, start);
    if (length > 0) editor.SelectRange(start, start + length - 1);
    editor.Click();
}

} // namespace editor
