// What the search and selection actions do to an editor, through its public operations: find a
// pattern and select the match, count the matches, replace them all as one undo step, go to an
// offset, select a range. Each that moves the caret raises Click afterwards, so that whoever
// follows the caret hears of the move as of a user's click.
#pragma once

#include <cstdint>
#include <span>

#include "editor/QzHexEditor.h"
#include "editor/search/ByteSearch.h"

namespace editor {

// Where a find starts: after the caret's byte, before it, at the data's start or at its end.
enum class FindFrom : uint8_t { Next, Previous, First, Last };

// Selects the match that from finds, with the caret on its first byte in the caret's pane,
// scrolled into view; its offset, or -1 when there is none (and then nothing moves). Next finds
// the first match that starts after the caret's byte, Previous the last that starts before it.
int32_t FindAndSelect(TCustomQzHexEditor& editor, const ByteSearch& search, FindFrom from);

// The matches that do not overlap, from the data's start; nothing moves.
int32_t CountMatchesIn(const TCustomQzHexEditor& editor, const ByteSearch& search);

// Replaces every match that CountMatchesIn counts with replacement, as one undo step "Replace
// All", and puts the caret on the first replaced byte (on the last byte when the replacement
// took the data's end away) without a selection; the count. Raises EQzHException, changing
// nothing, in a read-only view, and when the lengths differ in a view that may not change size.
int32_t ReplaceAllMatches(TCustomQzHexEditor& editor, const ByteSearch& search,
                          std::span<const uint8_t> replacement);

// Puts the caret on byte offset in its pane, without a selection, scrolled into view. Raises
// EQzHException for an offset outside the data.
void GoToOffset(TCustomQzHexEditor& editor, int32_t offset);

// Selects length bytes from start with the caret on start, scrolled into view; length 0 puts the
// caret on start without a selection. Raises EQzHException for a range outside the data.
void SelectBytes(TCustomQzHexEditor& editor, int32_t start, int32_t length);

} // namespace editor
