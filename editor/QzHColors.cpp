/*
 * Builds the editor's default colour set and routes every change through one path, Store, which
 * writes a value only when it differs and then runs the owner's callback. Assign goes through the
 * same setters, so copying a set notifies the owner once for each colour that actually changed.
 * Colours are TColor values: Rgb packs red into the low byte and blue into the third, and
 * SystemColor sets the top byte over a system-colour index.
 */
#include "editor/QzHColors.h"

#include <utility>

namespace {

constexpr TColor SystemColor(uint32_t index)
{
    // Index 5 becomes 0xFF000005.
    return 0xFF000000u | index;
}

constexpr TColor Rgb(uint32_t red, uint32_t green, uint32_t blue)
{
    // Red goes in the low byte and blue in the third: Rgb(255, 255, 168) is 0x00A8FFFF.
    return red | (green << 8) | (blue << 16);
}

// Windows system colour indexes.
constexpr uint32_t kColorWindow = 5;
constexpr uint32_t kColorBtnFace = 15;
constexpr uint32_t kColorBtnShadow = 16;
constexpr uint32_t kColorBtnHighlight = 20;

} // namespace

// The fields are set directly, so construction runs no callback; the offset background and the
// grid share the button-face system colour.
TQzHColors::TQzHColors(std::function<void()> ownerChanged)
    : ownerChanged_(std::move(ownerChanged)), background_(SystemColor(kColorWindow)),
      changedBackground_(Rgb(255, 255, 168)), changedText_(Rgb(128, 0, 0)),
      cursorFrame_(Rgb(0, 0, 128)), offset_(Rgb(0, 0, 0)), oddColumn_(Rgb(0, 0, 255)),
      evenColumn_(Rgb(0, 0, 128)), currentOffsetBackground_(SystemColor(kColorBtnShadow)),
      offsetBackGround_(SystemColor(kColorBtnFace)),
      currentOffset_(SystemColor(kColorBtnHighlight)), grid_(SystemColor(kColorBtnFace))
{
}

void TQzHColors::Assign(const TQzHColors& source)
{
    SetBackground(source.Background());
    SetChangedText(source.ChangedText());
    SetCursorFrame(source.CursorFrame());
    SetOffset(source.Offset());
    SetOddColumn(source.OddColumn());
    SetEvenColumn(source.EvenColumn());
    SetChangedBackground(source.ChangedBackground());
    SetCurrentOffsetBackground(source.CurrentOffsetBackground());
    SetCurrentOffset(source.CurrentOffset());
    SetOffsetBackGround(source.OffsetBackGround());
    SetGrid(source.Grid());
}

void TQzHColors::SetBackground(TColor value)
{
    Store(background_, value);
}
void TQzHColors::SetChangedBackground(TColor value)
{
    Store(changedBackground_, value);
}
void TQzHColors::SetChangedText(TColor value)
{
    Store(changedText_, value);
}
void TQzHColors::SetCursorFrame(TColor value)
{
    Store(cursorFrame_, value);
}
void TQzHColors::SetOffset(TColor value)
{
    Store(offset_, value);
}
void TQzHColors::SetOddColumn(TColor value)
{
    Store(oddColumn_, value);
}
void TQzHColors::SetEvenColumn(TColor value)
{
    Store(evenColumn_, value);
}
void TQzHColors::SetCurrentOffsetBackground(TColor value)
{
    Store(currentOffsetBackground_, value);
}
void TQzHColors::SetOffsetBackGround(TColor value)
{
    Store(offsetBackGround_, value);
}
void TQzHColors::SetCurrentOffset(TColor value)
{
    Store(currentOffset_, value);
}
void TQzHColors::SetGrid(TColor value)
{
    Store(grid_, value);
}

void TQzHColors::Store(TColor& field, TColor value)
{
    // An equal value returns before the callback, so unchanged sets never notify the owner.
    if (field == value) {
        return;
    }
    field = value;
    // With the default empty callback the value is stored without notice.
    if (ownerChanged_) {
        ownerChanged_();
    }
}
