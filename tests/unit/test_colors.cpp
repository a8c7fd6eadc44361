/*
 * Tests the eleven colour properties of TQzHColors, reaching each property through getter and
 * setter member pointers held in kAssignOrder, so every test can loop over all of them. A
 * TQzHColors built with a callback calls it after a setter changes a value, but not when the value
 * stays the same. Assign copies through those setters in the kAssignOrder sequence. Take snapshots
 * all values in that same sequence, and the Assign test uses it inside the callback to see the
 * object part way through a copy.
 */
#include "editor/QzHColors.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Pairs a property's name, used in failure messages, with its getter and setter. Both are pointers
// to member functions and are called through ".*" on an object.
struct ColorProperty {
    const char* name;
    TColor (TQzHColors::*get)() const;
    void (TQzHColors::*set)(TColor);
};

// In the order Assign copies them.
const std::array<ColorProperty, 11> kAssignOrder = {{
    {"Background", &TQzHColors::Background, &TQzHColors::SetBackground},
    {"ChangedText", &TQzHColors::ChangedText, &TQzHColors::SetChangedText},
    {"CursorFrame", &TQzHColors::CursorFrame, &TQzHColors::SetCursorFrame},
    {"Offset", &TQzHColors::Offset, &TQzHColors::SetOffset},
    {"OddColumn", &TQzHColors::OddColumn, &TQzHColors::SetOddColumn},
    {"EvenColumn", &TQzHColors::EvenColumn, &TQzHColors::SetEvenColumn},
    {"ChangedBackground", &TQzHColors::ChangedBackground, &TQzHColors::SetChangedBackground},
    {"CurrentOffsetBackground", &TQzHColors::CurrentOffsetBackground,
     &TQzHColors::SetCurrentOffsetBackground},
    {"CurrentOffset", &TQzHColors::CurrentOffset, &TQzHColors::SetCurrentOffset},
    {"OffsetBackGround", &TQzHColors::OffsetBackGround, &TQzHColors::SetOffsetBackGround},
    {"Grid", &TQzHColors::Grid, &TQzHColors::SetGrid},
}};

using Snapshot = std::array<TColor, 11>;

// Element i of the snapshot is the property at kAssignOrder[i], so snapshots can be compared index
// by index with the order Assign follows.
Snapshot Take(const TQzHColors& colors)
{
    Snapshot values{};
    for (size_t i = 0; i < kAssignOrder.size(); ++i) {
        values[i] = (colors.*kAssignOrder[i].get)();
    }
    return values;
}

// Values with 0xFF in the high byte follow the system-colour form that ColorText names. For
// example, 0xFF000005 is clWindow and 0xFF00000F is clBtnFace.
TEST(QzHColors, StartWithTheViewDefaults)
{
    const TQzHColors colors;
    EXPECT_EQ(colors.Background(), 0xFF000005u);
    EXPECT_EQ(colors.ChangedBackground(), 0x00A8FFFFu);
    EXPECT_EQ(colors.ChangedText(), 0x00000080u);
    EXPECT_EQ(colors.CursorFrame(), 0x00800000u);
    EXPECT_EQ(colors.Offset(), 0x00000000u);
    EXPECT_EQ(colors.OddColumn(), 0x00FF0000u);
    EXPECT_EQ(colors.EvenColumn(), 0x00800000u);
    EXPECT_EQ(colors.CurrentOffsetBackground(), 0xFF000010u);
    EXPECT_EQ(colors.OffsetBackGround(), 0xFF00000Fu);
    EXPECT_EQ(colors.CurrentOffset(), 0xFF000014u);
    EXPECT_EQ(colors.Grid(), 0xFF00000Fu);
}

// Each property gets a fresh object, so the count starts at zero. Writing back the current value
// must not call the owner. A new value must call it exactly once. Writing that same new value
// again must add nothing.
TEST(QzHColors, EverySetterTellsTheOwnerOfAChangeOnly)
{
    for (const auto& property : kAssignOrder) {
        int changes = 0;
        TQzHColors colors([&changes] { ++changes; });
        const TColor initial = (colors.*property.get)();
        (colors.*property.set)(initial);
        EXPECT_EQ(changes, 0) << property.name;
        (colors.*property.set)(0x00123456);
        EXPECT_EQ((colors.*property.get)(), 0x00123456u) << property.name;
        EXPECT_EQ(changes, 1) << property.name;
        (colors.*property.set)(0x00123456);
        EXPECT_EQ(changes, 1) << property.name;
    }
}

// Each source value is 0x00010100 plus its index, which differs from every default and from every
// other source value. At the k-th callback, the properties at indexes 0 through k must already
// hold source values, and the rest must still hold their values from before. For example, at call
// 0 only Background has changed. This shows that each setter reports right after its own copy, in
// kAssignOrder order.
TEST(QzHColors, AssignCopiesEveryValueThroughTheSettersInItsOrder)
{
    TQzHColors source;
    for (size_t i = 0; i < kAssignOrder.size(); ++i) {
        (source.*kAssignOrder[i].set)(0x00010100 + static_cast<TColor>(i));
    }
    std::vector<Snapshot> seenByOwner;
    // The callback captures this pointer by reference and reads through it. The pointer can only
    // be set once colors exists, which is after the callback has been handed to the constructor.
    TQzHColors* target = nullptr;
    TQzHColors colors([&] { seenByOwner.push_back(Take(*target)); });
    target = &colors;
    const Snapshot before = Take(colors);

    colors.Assign(source);

    EXPECT_EQ(Take(colors), Take(source));
    ASSERT_EQ(seenByOwner.size(), kAssignOrder.size());
    for (size_t call = 0; call < seenByOwner.size(); ++call) {
        for (size_t i = 0; i < kAssignOrder.size(); ++i) {
            // At this call, property i has been copied if Assign has reached it, so it matches the
            // source; otherwise it still holds its earlier value.
            const TColor expected = i <= call ? Take(source)[i] : before[i];
            EXPECT_EQ(seenByOwner[call][i], expected)
                << "call " << call << " property " << kAssignOrder[i].name;
        }
    }
}

// Assigning equal values, including assigning the object to itself, must stay silent. Assigning
// from an object that differs in just Grid and Offset must report exactly twice, once per changed
// property.
TEST(QzHColors, AssignOfEqualValuesTellsTheOwnerNothing)
{
    int changes = 0;
    TQzHColors colors([&changes] { ++changes; });
    const TQzHColors equal;
    colors.Assign(equal);
    colors.Assign(colors);
    EXPECT_EQ(changes, 0);

    TQzHColors partly;
    partly.SetGrid(0x000000FF);
    partly.SetOffset(0x0000FF00);
    colors.Assign(partly);
    EXPECT_EQ(changes, 2);
}

} // namespace
