#include "editor/SearchOperations.h"

#include <algorithm>
#include <string>
#include <vector>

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

// The bytes are scanned in windows of this many match starts, each viewed in one block: a file
// read through pages is never copied whole, and bytes in memory are viewed where they lie.
constexpr int32_t kWindowStarts = 4 * 1024 * 1024;

// The first match that starts at or after from (0 .. size); -1 when none. A window holds the
// pattern's length - 1 bytes past its last start, so a match across windows is found.
int32_t FindForwardIn(const TCustomQzHexEditor& editor, const ByteSearch& search, int32_t from)
{
    const int32_t size = editor.DataSize();
    std::vector<uint8_t> scratch;
    for (int32_t start = std::max(from, 0); start <= size - search.Length();
         start += kWindowStarts) {
        const auto count = static_cast<int32_t>(
            std::min<int64_t>(size - start, int64_t{kWindowStarts} + search.Length() - 1));
        const int32_t at = search.FindForward(editor.ViewBytes(start, count, scratch), count, 0);
        if (at >= 0) return start + at;
    }
    return -1;
}

// The last match that starts at or before from; -1 when none.
int32_t FindBackwardIn(const TCustomQzHexEditor& editor, const ByteSearch& search, int32_t from)
{
    std::vector<uint8_t> scratch;
    for (int32_t last = std::min(from, editor.DataSize() - search.Length()); last >= 0;) {
        const int32_t first = std::max(0, last - kWindowStarts + 1);
        const int32_t count = last - first + search.Length();
        const int32_t at =
            search.FindBackward(editor.ViewBytes(first, count, scratch), count, last - first);
        if (at >= 0) return first + at;
        last = first - 1;
    }
    return -1;
}

int32_t FindMatch(const TCustomQzHexEditor& editor, const ByteSearch& search, FindFrom from)
{
    const int32_t size = editor.DataSize();
    if (size == 0) return -1;
    switch (from) {
    case FindFrom::First:
        return FindForwardIn(editor, search, 0);
    case FindFrom::Next:
        return FindForwardIn(editor, search, std::min(editor.CaretOffset() + 1, size));
    case FindFrom::Previous:
        return FindBackwardIn(editor, search, editor.CaretOffset() - 1);
    case FindFrom::Last:
        return FindBackwardIn(editor, search, size - 1);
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
    const int32_t size = editor.DataSize();
    std::vector<uint8_t> scratch;
    int32_t matches = 0;
    // next: the first start the next match may have, which the window after a match's end moves
    // past.
    for (int32_t next = 0; next <= size - search.Length();) {
        const auto count = static_cast<int32_t>(
            std::min<int64_t>(size - next, int64_t{kWindowStarts} + search.Length() - 1));
        int32_t end = next;
        search.ForEachMatch(editor.ViewBytes(next, count, scratch), count, 0, [&](int32_t at) {
            ++matches;
            end = next + at + search.Length();
            return true;
        });
        next = std::max(end, next + kWindowStarts);
    }
    return matches;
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
    // Only the range from the first match to the end of the last is viewed in one block.
    const int32_t first = FindForwardIn(editor, search, 0);
    if (first < 0) return 0;
    const int32_t length =
        FindBackwardIn(editor, search, editor.DataSize() - 1) + search.Length() - first;
    std::vector<uint8_t> scratch;
    ReplaceAllResult result =
        ReplaceAll(editor.ViewBytes(first, length, scratch), length, search, replacement);
    scratch = {};
    result.rangeStart += first;
    result.rangeEnd += first;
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
