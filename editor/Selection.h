// editor::Selection: which bytes are selected, and the state that decides how the next caret move
// changes that. No window: the editor repaints what a change touches.
#pragma once

#include <cstdint>

namespace editor {

// Each value lies in -1 .. DataSize - 1 of the data it was stored for; an anchor of -1 means that
// nothing is selected.
class Selection {
public:
    bool Exists() const { return anchor_ >= 0; }
    // The offset the selection grows from, and the lower and higher selected offsets (inclusive);
    // -1 without a selection.
    int32_t Anchor() const { return anchor_; }
    int32_t Start() const { return start_; }
    int32_t End() const { return end_; }
    // The end that is not the anchor: the start when the anchor is the end.
    int32_t OtherEnd() const { return anchor_ == end_ ? start_ : end_; }
    int32_t Length() const { return Exists() ? end_ - start_ + 1 : 0; }
    bool Contains(int32_t offset) const
    {
        return anchor_ >= 0 && offset >= start_ && offset <= end_;
    }

    // Stores the three values, each clamped into -1 .. dataSize - 1.
    void Store(int32_t anchor, int32_t start, int32_t end, int32_t dataSize);
    // Selects anchor .. other in either order, clamped as Store does.
    void StoreRange(int32_t anchor, int32_t other, int32_t dataSize);
    // Nothing selected, the extension flag off and the origin unset.
    void Cancel();

    // On: the next caret move extends the selection instead of cancelling it.
    bool Extension() const { return extension_; }
    void SetExtension(bool value) { extension_ = value; }
    // The gap at which an insert-mode selection began; -1 when unset.
    int32_t Origin() const { return origin_; }
    void SetOrigin(int32_t value) { origin_ = value; }

private:
    int32_t anchor_ = -1;
    int32_t start_ = -1;
    int32_t end_ = -1;
    bool extension_ = false;
    int32_t origin_ = -1;
};

} // namespace editor
