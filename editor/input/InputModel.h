// editor::InputModel: what the input controllers read of the editor, and nothing else: the caret's
// cell and the rows in view (the grid), the layout, the bytes, the selection, the bookmarks, the
// editing modes and the view's switches. It refers to the editor's parts, so each read gives what
// they hold at that moment; the editor outlives it. What a controller changes, it changes through
// the editor's operations, the same entry points as the editor's public interface.
#pragma once

#include <cstdint>

#include "editor/BookmarkSet.h"
#include "editor/Document.h"
#include "editor/EditModes.h"
#include "editor/Layout.h"
#include "editor/Selection.h"
#include "editor/ViewOptions.h"
#include "platform/CellGrid.h"

namespace editor {

struct InputModel {
    const platform::CellGrid& grid;
    const editor::Layout& layout;
    const editor::Document& document;
    const editor::Selection& selection;
    const editor::BookmarkSet& bookmarks;
    const editor::EditModes& modes;
    const editor::ViewOptions& options;

    int32_t DataSize() const { return document.Size(); }
    bool Inserting() const { return modes.Inserting(); }
    // The caret cell's byte and pane; the append position is DataSize.
    CellOffset CaretCell() const { return layout.OffsetAtCell(grid.Col(), grid.Row()); }
    // The caret's byte, kept inside the data (0 when it is empty).
    int32_t CaretOffset() const;
    // The caret stands in the character pane of data that is not empty.
    bool InCharPane() const;
    // The last position the caret may take: DataSize in insert mode, else DataSize - 1 (never
    // below 0).
    int32_t LastPosition() const;
};

} // namespace editor
