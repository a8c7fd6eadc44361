// TQzHColors: the eleven colours of the editor's view.
#pragma once

#include <cstdint>
#include <functional>

// The Windows colour encoding: 0x00BBGGRR for an RGB colour, 0xFF000000 plus the index for a
// system colour.
using TColor = uint32_t;

class TQzHColors {
public:
    // ownerChanged runs after every stored change, in the owner's place: the owner copies
    // Background into its own background colour and invalidates itself.
    explicit TQzHColors(std::function<void()> ownerChanged = {});

    // Bound to its owner: copy the values with Assign.
    TQzHColors(const TQzHColors&) = delete;
    TQzHColors& operator=(const TQzHColors&) = delete;

    // Copies all eleven values through the setters, so the owner hears of each changed one.
    void Assign(const TQzHColors& source);

    TColor Background() const { return background_; }
    void SetBackground(TColor value);
    TColor ChangedBackground() const { return changedBackground_; }
    void SetChangedBackground(TColor value);
    TColor ChangedText() const { return changedText_; }
    void SetChangedText(TColor value);
    TColor CursorFrame() const { return cursorFrame_; }
    void SetCursorFrame(TColor value);
    TColor Offset() const { return offset_; }
    void SetOffset(TColor value);
    TColor OddColumn() const { return oddColumn_; }
    void SetOddColumn(TColor value);
    TColor EvenColumn() const { return evenColumn_; }
    void SetEvenColumn(TColor value);
    TColor CurrentOffsetBackground() const { return currentOffsetBackground_; }
    void SetCurrentOffsetBackground(TColor value);
    TColor OffsetBackGround() const { return offsetBackGround_; }
    void SetOffsetBackGround(TColor value);
    TColor CurrentOffset() const { return currentOffset_; }
    void SetCurrentOffset(TColor value);
    TColor Grid() const { return grid_; }
    void SetGrid(TColor value);

private:
    // Stores a value that differs from the field and tells the owner; an equal value does nothing.
    void Store(TColor& field, TColor value);

    std::function<void()> ownerChanged_;
    TColor background_;
    TColor changedBackground_;
    TColor changedText_;
    TColor cursorFrame_;
    TColor offset_;
    TColor oddColumn_;
    TColor evenColumn_;
    TColor currentOffsetBackground_;
    TColor offsetBackGround_;
    TColor currentOffset_;
    TColor grid_;
};
