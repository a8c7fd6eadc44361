// What drawing reads of a hex editor, and nothing else: the grid's geometry, the layout, the
// colours and font, the bytes with their changed marks, the selection, the bookmarks, the caret's
// cell and the view's switches. Gathered for one paint; it points into the editor, which outlives
// it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/BookmarkSet.h"
#include "editor/Document.h"
#include "editor/Layout.h"
#include "editor/ModifiedByteMap.h"
#include "editor/QzHColors.h"
#include "editor/Selection.h"
#include "editor/ViewOptions.h"
#include "platform/CellGrid.h"
#include "platform/Font.h"
#include "platform/ImageList.h"

namespace editor {

struct ViewModel {
    // Column widths, row heights, the scroll position and the client size.
    const platform::CellGrid& grid;
    const editor::Layout& layout;
    const TQzHColors& colors;
    const platform::Font& font;
    // The control's background colour.
    TColor background;
    // Asked once: the window system answers it for the whole paint.
    bool focused;
    platform::GridCoord caretCell;

    // The bytes, read through the document's operations: the rows in view are copied once per
    // paint.
    const editor::Document& document;
    int32_t dataSize;
    // A copy of the bytes from visibleFirst on, as far as the rows in view reach.
    int32_t visibleFirst;
    std::vector<uint8_t> visibleBytes;
    const ModifiedByteMap& modifiedBytes;
    // Changed bytes are marked in overwrite mode only.
    bool marksChangedBytes;
    const editor::Selection& selection;
    const editor::Bookmarks& bookmarks;
    const platform::ImageList& bookmarkIcons;
    // The gutter's text for the offset a row starts at.
    std::function<std::string(uint32_t offset)> offsetText;
    const editor::ViewOptions& options;

    // The byte at offset, inside the data: from the copy, or through the document for a cell
    // beyond the rows in view.
    uint8_t ByteAt(int32_t offset) const
    {
        const int64_t at = int64_t{offset} - visibleFirst;
        if (at >= 0 && at < static_cast<int64_t>(visibleBytes.size()))
            return visibleBytes[static_cast<size_t>(at)];
        return document.GetByte(offset);
    }

    bool IsByteModified(int32_t offset) const
    {
        return marksChangedBytes && modifiedBytes.Get(offset);
    }
};

} // namespace editor
