// editor::Caret: the editor's system caret, shaped by CaretKind and placed on the caret's cell. The
// caret's position itself is the grid's current cell.
#pragma once

#include <cstdint>

#include "editor/Layout.h"
#include "platform/Bitmap.h"
#include "platform/CellGrid.h"

enum TQzHCaretKind : uint8_t { ckFull, ckLeft, ckBottom, ckAuto };

namespace editor {

// Protocol: the system caret exists only while the grid has the focus; Rebuild makes it on focus
// gain, Destroy ends it on focus loss, and Place does nothing without the focus.
class Caret {
public:
    // Both are the editor's own and outlive the caret.
    Caret(platform::CellGrid& grid, const Layout& layout) : grid_(grid), layout_(layout) {}

    TQzHCaretKind Kind() const { return kind_; }
    // Takes effect at the next Rebuild.
    void SetKind(TQzHCaretKind kind) { kind_ = kind; }

    // The caret's picture for one character cell, charWidth x (rowHeight - 2). White pixels invert
    // the screen, black ones leave it. insertFlag: the stored insert flag, which ckAuto follows.
    static platform::Bitmap Shape(TQzHCaretKind kind, bool insertFlag, int32_t charWidth,
                                  int32_t rowHeight);
    // Destroys the system caret, makes it again from Shape with the layout's metrics and shows it.
    void Rebuild(bool insertFlag);
    // Hides and destroys the system caret.
    void Destroy();
    // Moves the caret to client pixels (x, y) while the grid has the focus.
    void Place(int32_t x, int32_t y);
    // To the top-left of cell (col, row), or Park while the cell is not in view.
    void PlaceOnCell(int32_t col, int32_t row);
    // Out of sight, at (-50, -50).
    void Park();

private:
    platform::CellGrid& grid_;
    const Layout& layout_;
    TQzHCaretKind kind_ = ckAuto;
};

} // namespace editor
