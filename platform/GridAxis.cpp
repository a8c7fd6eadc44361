/*
 * Lays out one grid axis in pixels from a default size plus a sparse map of exceptions. Every
 * query rests on Span, which sums sizes over an index range, and on the two CountFitting walks,
 * which count whole cells fitting a pixel budget by stepping over runs of default-sized cells.
 * Nothing is cached: each query recomputes Extents, so the setters only keep the fields inside
 * their invariants.
 */
#include "platform/GridAxis.h"

#include <algorithm>
#include <iterator>

namespace platform {

GridAxis::GridAxis(int32_t count, int32_t fixedCount, int32_t defaultSize)
    : count_(std::max(count, 1)), fixedCount_(0), defaultSize_(std::max(defaultSize, 0)), first_(0)
{
    SetFixedCount(fixedCount);
}

void GridAxis::SetCount(int32_t count)
{
    count_ = std::max(count, 1);
    // Entries at or above the new count are dropped so no size outlives its cell; fixedCount_ and
    // first_ are then pulled below the new count.
    sizes_.erase(sizes_.lower_bound(count_), sizes_.end());
    fixedCount_ = std::min(fixedCount_, count_ - 1);
    first_ = std::clamp(first_, fixedCount_, count_ - 1);
}

void GridAxis::SetFixedCount(int32_t fixedCount)
{
    fixedCount_ = std::clamp(fixedCount, 0, count_ - 1);
    first_ = std::clamp(first_, fixedCount_, count_ - 1);
}

void GridAxis::SetDefaultSize(int32_t size)
{
    defaultSize_ = std::max(size, 0);
    // Clearing the map is what gives every cell the new size, and it keeps any entry from
    // equalling the default.
    sizes_.clear();
}

int32_t GridAxis::Size(int32_t index) const
{
    const auto found = sizes_.find(index);
    return found == sizes_.end() ? defaultSize_ : found->second;
}

void GridAxis::SetSize(int32_t index, int32_t size)
{
    if (index < 0 || index >= count_) {
        return;
    }
    size = std::max(size, 0);
    // A size equal to the default erases the entry, so the map holds exceptions only.
    if (size == defaultSize_) {
        sizes_.erase(index);
    } else {
        sizes_[index] = size;
    }
}

void GridAxis::SetFirstWithinCells(int32_t first)
{
    first_ = std::clamp(first, fixedCount_, count_ - 1);
}

int64_t GridAxis::Span(int32_t from, int32_t to) const
{
    if (to <= from) {
        return 0;
    }
    // Counts every cell as default, then corrects for each set entry in range: default 20, [0, 5)
    // with cell 2 at 50 gives 100 + 30 = 130.
    int64_t sum = int64_t{defaultSize_} * (int64_t{to} - from);
    for (auto it = sizes_.lower_bound(from); it != sizes_.end() && it->first < to; ++it) {
        sum += it->second - defaultSize_;
    }
    return sum;
}

int32_t GridAxis::CountFittingForward(int32_t from, int64_t budget) const
{
    int32_t next = from;
    auto setSize = sizes_.lower_bound(from);
    while (next < count_) {
        // Cells [next, runEnd) have the default size.
        const int32_t runEnd = setSize == sizes_.end() ? count_ : setSize->first;
        const int64_t run = runEnd - next;
        // A run of zero-size cells fits whole at no cost; otherwise budget / defaultSize_ of its
        // cells fit. Default 20, set {3: 50}, from 0, budget 100: cells 0..2 take 60, leaving 40,
        // cell 3 does not fit, giving 3.
        const int64_t taken = defaultSize_ == 0 ? run : std::min(run, budget / defaultSize_);
        next += static_cast<int32_t>(taken);
        budget -= taken * defaultSize_;
        // Stops on a run cut short, on the last cell, or on a set cell larger than what remains.
        if (taken < run || setSize == sizes_.end() || setSize->second > budget) {
            break;
        }
        budget -= setSize->second;
        ++next;
        ++setSize;
    }
    return next - from;
}

int32_t GridAxis::CountFittingBackward(int32_t last, int64_t budget, int32_t lowest) const
{
    int32_t next = last;
    // The entries of sizes_ above `next` have been passed; std::prev(above) is the next one down.
    auto above = sizes_.upper_bound(last);
    while (next >= lowest) {
        const bool setBelow = above != sizes_.begin() && std::prev(above)->first >= lowest;
        // Cells [runStart, next] have the default size.
        const int32_t runStart = setBelow ? std::prev(above)->first + 1 : lowest;
        const int64_t run = next - runStart + 1;
        const int64_t taken = defaultSize_ == 0 ? run : std::min(run, budget / defaultSize_);
        next -= static_cast<int32_t>(taken);
        budget -= taken * defaultSize_;
        if (taken < run || !setBelow) {
            break;
        }
        --above;
        if (above->second > budget) {
            break;
        }
        budget -= above->second;
        --next;
    }
    return last - next;
}

AxisExtents GridAxis::Extents(int32_t clientExtent) const
{
    AxisExtents extents;
    extents.clientExtent = clientExtent;
    extents.first = first_;
    extents.fixedBoundary = FixedExtent();
    // When the fixed cells fill the client extent, fullCount is 0: lastFullyVisible becomes first
    // - 1 and fullBoundary the fixed boundary.
    const int64_t available = int64_t{clientExtent} - extents.fixedBoundary;
    const int32_t fullCount = available > 0 ? CountFittingForward(first_, available) : 0;
    extents.lastFullyVisible = first_ + fullCount - 1;
    extents.fullBoundary =
        extents.fixedBoundary + static_cast<int32_t>(Span(first_, first_ + fullCount));
    extents.lastInView = extents.lastFullyVisible;
    extents.gridBoundary = extents.fullBoundary;
    // At most one partly visible cell follows, and only when pixels remain after the whole ones.
    if (extents.lastInView + 1 < count_ && extents.fullBoundary < clientExtent) {
        ++extents.lastInView;
        extents.gridBoundary += Size(extents.lastInView);
    }
    return extents;
}

int32_t GridAxis::MaxFirst(int32_t clientExtent) const
{
    const int64_t available = std::max<int64_t>(int64_t{clientExtent} - FixedExtent(), 0);
    const int32_t fitting = CountFittingBackward(count_ - 1, available, fixedCount_);
    // Counting at least one cell keeps the last cell reachable when it alone is larger than the
    // space.
    return std::max(fixedCount_, count_ - std::max(fitting, 1));
}

int32_t GridAxis::FirstToShow(int32_t index, int32_t clientExtent) const
{
    if (index < fixedCount_ || index >= count_) {
        return first_;
    }
    if (index < first_) {
        return index;
    }
    if (index <= Extents(clientExtent).lastFullyVisible) {
        return first_;
    }
    const int64_t available = std::max<int64_t>(int64_t{clientExtent} - FixedExtent(), 0);
    const int32_t fitting = CountFittingBackward(index, available, fixedCount_);
    // Otherwise index becomes the last fully visible cell: the cells that fit, ending at index,
    // start at index - fitting + 1.
    return fitting == 0 ? index : index - fitting + 1;
}

std::vector<CellSpan> GridAxis::CellsInView(int32_t clientExtent) const
{
    std::vector<CellSpan> cells;
    int32_t position = 0;
    for (int32_t index = 0; index < fixedCount_ && position < clientExtent; ++index) {
        const int32_t size = Size(index);
        cells.push_back(CellSpan{index, PixelSpan{position, position + size}});
        position += size;
    }
    const AxisExtents extents = Extents(clientExtent);
    position = extents.fixedBoundary;
    for (int32_t index = first_; index <= extents.lastInView; ++index) {
        const int32_t size = Size(index);
        cells.push_back(CellSpan{index, PixelSpan{position, position + size}});
        position += size;
    }
    return cells;
}

std::optional<PixelSpan> GridAxis::VisiblePixels(int32_t from, int32_t to,
                                                 int32_t clientExtent) const
{
    from = std::max(from, 0);
    to = std::min(to, count_ - 1);
    if (from > to) {
        return std::nullopt;
    }
    std::optional<PixelSpan> span;
    const int32_t fixedStart = static_cast<int32_t>(Span(0, from));
    // The fixed part exists only when from is a fixed cell starting inside the view; it ends at
    // the last fixed cell in from..to.
    if (from < fixedCount_ && fixedStart < clientExtent) {
        const int32_t fixedLast = std::min(to, fixedCount_ - 1);
        span = PixelSpan{fixedStart, static_cast<int32_t>(Span(0, fixedLast + 1))};
    }
    const AxisExtents extents = Extents(clientExtent);
    const int32_t low = std::max(from, first_);
    const int32_t high = std::min(to, extents.lastInView);
    if (low <= high) {
        const int32_t end = extents.fixedBoundary + static_cast<int32_t>(Span(first_, high + 1));
        // The span starts in the scrolling part only when no fixed cell began it; its end is that
        // of the last requested cell in view.
        if (!span) {
            span = PixelSpan{extents.fixedBoundary + static_cast<int32_t>(Span(first_, low)), end};
        }
        span->end = end;
    }
    return span;
}

int32_t GridAxis::IndexAt(int32_t pixel, int32_t clientExtent) const
{
    if (pixel < 0 || pixel >= clientExtent) {
        return -1;
    }
    const int32_t fixedBoundary = FixedExtent();
    if (pixel < fixedBoundary) {
        // The number of whole cells before pixel is the index of the cell covering it: default 20,
        // pixel 45 gives 2, the cell over 40..59.
        return CountFittingForward(0, pixel);
    }
    const int32_t index = first_ + CountFittingForward(first_, pixel - fixedBoundary);
    return index < count_ ? index : -1;
}

} // namespace platform
