// GridAxis: one axis of a cell grid, the columns or the rows. It holds how many cells there are,
// how many leading ones are fixed (always shown), the size of every cell and the first scrolling
// cell in view, and answers where cells lie in pixels for a client extent.
//
// Sizes are a default plus the cells set otherwise, so an axis of millions of rows with the
// default height stores nothing per row and every query costs time in the number of cells set
// otherwise or in view, never in the count.
//
// Invariants: Count() >= 1; 0 <= FixedCount() < Count(); FixedCount() <= First() < Count();
// every size is >= 0; an entry of sizes_ never equals the default and lies below Count().
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace platform {

// The pixel layout of one axis for a client extent. Cells are "in view" when they start before
// the client extent, and fully visible when they also end within it.
struct AxisExtents {
    // Pixel end of the fixed cells.
    int32_t fixedBoundary = 0;
    // Pixel end of the last cell in view; fixedBoundary when no scrolling cell is in view. May
    // lie beyond clientExtent.
    int32_t gridBoundary = 0;
    // Pixel end of the last fully visible cell; fixedBoundary when none is.
    int32_t fullBoundary = 0;
    int32_t clientExtent = 0;
    // The first scrolling cell in view (LeftCol or TopRow).
    int32_t first = 0;
    // The last scrolling cell in view; first - 1 when none is.
    int32_t lastInView = 0;
    // The last fully visible scrolling cell; first - 1 when none is.
    int32_t lastFullyVisible = 0;
};

// A span of pixels [start, end).
struct PixelSpan {
    int32_t start = 0;
    int32_t end = 0;
};

// A cell in view and its pixels.
struct CellSpan {
    int32_t index = 0;
    PixelSpan pixels;
};

class GridAxis {
public:
    GridAxis(int32_t count, int32_t fixedCount, int32_t defaultSize);

    int32_t Count() const { return count_; }
    // Clamped to at least 1. Drops the sizes of removed cells; FixedCount and First are clamped
    // into the new range.
    void SetCount(int32_t count);
    int32_t FixedCount() const { return fixedCount_; }
    // Clamped into 0 .. Count() - 1; First is clamped to at least the new value.
    void SetFixedCount(int32_t fixedCount);
    int32_t DefaultSize() const { return defaultSize_; }
    // Every cell takes the size (at least 0), also those set otherwise before.
    void SetDefaultSize(int32_t size);
    // The size of cell index, which must lie in 0 .. Count() - 1.
    int32_t Size(int32_t index) const;
    // A negative size is taken as 0; an index outside 0 .. Count() - 1 is ignored.
    void SetSize(int32_t index, int32_t size);

    int32_t First() const { return first_; }
    // Clamped into FixedCount() .. Count() - 1 only; the view's own limit is MaxFirst.
    void SetFirstWithinCells(int32_t first);

    // The sum of the sizes of cells [from, to); 0 when to <= from.
    int64_t Span(int32_t from, int32_t to) const;

    AxisExtents Extents(int32_t clientExtent) const;
    // The largest First() that still fills clientExtent with whole cells up to the last one; at
    // least FixedCount(), and Count() - 1 when the last cell alone does not fit.
    int32_t MaxFirst(int32_t clientExtent) const;
    // The First() that shows cell index fully with the least scrolling (index itself when it
    // does not fit at all); First() unchanged when index is fixed or already fully visible.
    int32_t FirstToShow(int32_t index, int32_t clientExtent) const;
    // The cells in view in drawing order, the fixed ones first.
    std::vector<CellSpan> CellsInView(int32_t clientExtent) const;
    // The pixels covered by the cells from..to that are in view; nullopt when none is.
    std::optional<PixelSpan> VisiblePixels(int32_t from, int32_t to, int32_t clientExtent) const;
    // The cell in view that covers pixel; -1 for a pixel outside 0 .. clientExtent - 1 or beyond
    // the last cell.
    int32_t IndexAt(int32_t pixel, int32_t clientExtent) const;

private:
    // How many cells from `from` upwards fit whole into budget pixels (at most up to the last).
    int32_t CountFittingForward(int32_t from, int64_t budget) const;
    // How many cells from `last` downwards, not below `lowest`, fit whole into budget pixels.
    int32_t CountFittingBackward(int32_t last, int64_t budget, int32_t lowest) const;
    int32_t FixedExtent() const { return static_cast<int32_t>(Span(0, fixedCount_)); }

    int32_t count_;
    int32_t fixedCount_;
    int32_t defaultSize_;
    int32_t first_;
    // Cell index -> size, for the cells whose size differs from the default.
    std::map<int32_t, int32_t> sizes_;
};

} // namespace platform
