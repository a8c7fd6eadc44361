// What drawing reads of a hex editor, and nothing else: the grid's geometry, the layout, the
// colours and font, the bytes with their changed marks, the selection, the bookmarks, the caret's
// cell and the view's switches. Gathered for one paint; it points into the editor, which outlives
// it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "editor/BookmarkSet.h"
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

    // The bytes; data is null when dataSize is 0.
    const uint8_t* data;
    int32_t dataSize;
    const ModifiedByteMap& modifiedBytes;
    // Changed bytes are marked in overwrite mode only.
    bool marksChangedBytes;
    const editor::Selection& selection;
    const editor::Bookmarks& bookmarks;
    const platform::ImageList& bookmarkIcons;
    // The gutter's text for the offset a row starts at.
    std::function<std::string(uint32_t offset)> offsetText;
    const editor::ViewOptions& options;

    bool IsByteModified(int32_t offset) const
    {
        return marksChangedBytes && modifiedBytes.Get(offset);
    }
};

} // namespace editor
