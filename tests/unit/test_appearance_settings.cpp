/*
 * Checks how ConfigureAppearance turns the nine text settings of an action parameter block into
 * editor properties, and how AppearanceTexts writes those properties back as texts. Each test
 * makes a fresh editor through EditorFixture and packs the texts into a Slots block whose first
 * slot names the object. Results are read through AppearanceTexts or, where that function is
 * itself under test, through HeldValues, which reads the properties directly. The failing-slot
 * test relies on the settings being applied in slot order and on the action stopping at the first
 * one it rejects.
 */
#include "editor/QzHexEditor.h"
#include "plugin/AppearanceSettings.h"
#include "plugin/ColorText.h"

#include "tests/support/EditorFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

using Texts = std::array<std::string, bitra::kSettingCount>;

// An action parameter block: the object name in slot 1, the nine settings in slots 2 to 10.
class Slots {
public:
    // Slot 1 (index 0) takes the object name, and setting i goes to index i + 1. Texts holds
    // exactly nine strings, so all ten slots are filled.
    explicit Slots(const Texts& settings)
    {
        texts_[0] = "Rect1";
        for (size_t i = 0; i < settings.size(); ++i) texts_[i + 1] = settings[i];
        // pointers_ aim into the strings of this very object, so a Slots must stay in place while
        // Params is in use. A copy would still point into the original's strings.
        for (size_t i = 0; i < texts_.size(); ++i) pointers_[i] = texts_[i].data();
    }
    // The block only borrows pointers_, so it is valid only while this Slots lives. In Configure
    // both end with the call.
    bitra::ActionParams Params() { return bitra::ActionParams(pointers_.data()); }

private:
    std::array<std::string, 10> texts_;
    std::array<char*, 10> pointers_{};
};

void Configure(TCustomQzHexEditor& editor, const Texts& settings)
{
    Slots slots(settings);
    bitra::ConfigureAppearance(editor, slots.Params());
}

// The message ConfigureAppearance raised, or "" when it raised nothing.
std::string ConfigureError(TCustomQzHexEditor& editor, const Texts& settings)
{
    try {
        Configure(editor, settings);
    } catch (const std::exception& error) {
        // Any std::exception becomes its message, so the tests compare errors as text.
        return error.what();
    }
    return "";
}

// Every value differs from a fresh editor's. A test that configures kOther first can therefore
// tell an applied setting from one kept from the fixture.
const Texts kOther = {"8", "4", "60", "clRed", "$00123456", "clLime", "clAqua", "Lucida Console",
                      "14"};

TEST(AppearanceSettings, AppliesEverySlotToItsProperty)
{
    EditorFixture fixture;
    TCustomQzHexEditor& editor = fixture.editor;
    // Colours are taken as names in any letter case, as $ hex, as plain decimal and as 0x hex.
    // "CLRED" and "255" both end as 0x000000FF, and "0x00FF00" ends as 0x0000FF00.
    Configure(editor,
              {"8", "4", "60", "CLRED", "$00123456", "255", "0x00FF00", "Lucida Console", "14"});
    EXPECT_EQ(editor.BytesPerRow(), 8);
    EXPECT_EQ(editor.BytesPerColumn(), 4);
    EXPECT_EQ(editor.GutterWidth(), 60);
    EXPECT_EQ(editor.Colors().CurrentOffset(), 0x000000FFu);
    EXPECT_EQ(editor.Colors().CurrentOffsetBackground(), 0x00123456u);
    EXPECT_EQ(editor.Colors().OddColumn(), 0x000000FFu);
    EXPECT_EQ(editor.Colors().EvenColumn(), 0x0000FF00u);
    EXPECT_EQ(editor.Font().name, "Lucida Console");
    EXPECT_EQ(editor.Font().size, 14);
    // The other colours are not settings.
    EXPECT_EQ(editor.Colors().Offset(), 0x00000000u);
    EXPECT_EQ(editor.Colors().OffsetBackGround(), 0xFF00000Fu);
}

TEST(AppearanceSettings, TextsOfAFreshEditorReadBackToItsValues)
{
    EditorFixture fresh;
    fresh.editor.SetBytesPerColumn(1);
    // With one byte per column set, a fresh editor reads back as named colours and a gutter width
    // of -1.
    const Texts texts = bitra::AppearanceTexts(fresh.editor);
    EXPECT_EQ(texts, (Texts{"16", "1", "-1", "clBtnHighlight", "clBtnShadow", "clBlue", "clNavy",
                            "Courier New", "11"}));

    EditorFixture other;
    // kOther goes first, so every value checked afterwards was written by the second Configure and
    // not left over from the fixture.
    Configure(other.editor, kOther);
    Configure(other.editor, texts);
    EXPECT_EQ(bitra::AppearanceTexts(other.editor), texts);
    EXPECT_EQ(other.editor.GutterWidth(), -1);
    EXPECT_EQ(other.editor.Colors().CurrentOffset(), fresh.editor.Colors().CurrentOffset());
    EXPECT_EQ(other.editor.Font(), fresh.editor.Font());
}

TEST(AppearanceSettings, UnnamedColoursAndOddNumbersReadBack)
{
    EditorFixture fixture;
    // Edge values: 256 bytes per row and per column, a zero gutter, "-1" as a colour, an empty
    // font name and a negative size are all accepted.
    Configure(fixture.editor,
              {"256", "256", "0", "$00FF8000", "$ff000019", "-1", "$1ffffffe", "", "-9"});
    const Texts texts = bitra::AppearanceTexts(fixture.editor);
    // A colour without a name comes back as $ and eight lowercase hex digits, so "-1" reads back
    // as "$ffffffff". Numbers come back in decimal as given.
    EXPECT_EQ(texts, (Texts{"256", "256", "0", "$00ff8000", "$ff000019", "$ffffffff", "$1ffffffe",
                            "", "-9"}));
    EditorFixture other;
    Configure(other.editor, texts);
    EXPECT_EQ(bitra::AppearanceTexts(other.editor), texts);
    EXPECT_EQ(other.editor.Colors().OddColumn(), 0xFFFFFFFFu);
}

// The nine settings as the editor holds them, numbers in decimal: read apart from
// AppearanceTexts, so that a fault there cannot cancel out.
Texts HeldValues(const TCustomQzHexEditor& editor)
{
    const TQzHColors& colors = editor.Colors();
    // std::to_string writes a colour as an unsigned decimal, so $00123456 appears as "1193046".
    return {std::to_string(editor.BytesPerRow()),
            std::to_string(editor.BytesPerColumn()),
            std::to_string(editor.GutterWidth()),
            std::to_string(colors.CurrentOffset()),
            std::to_string(colors.CurrentOffsetBackground()),
            std::to_string(colors.OddColumn()),
            std::to_string(colors.EvenColumn()),
            editor.Font().name,
            std::to_string(editor.Font().size)};
}

// kOther as held: clRed, $00123456, clLime and clAqua as numbers.
const Texts kOtherHeld = {"8", "4", "60", "255", "1193046", "65280", "16776960", "Lucida Console",
                          "14"};

struct FailingSlot {
    int slot;
    const char* text;
    const char* message;
};

TEST(AppearanceSettings, AFailingSlotStopsTheActionAndKeepsTheSettingsBeforeIt)
{
    const FailingSlot cases[] = {
        {2, "abc", "'abc' is not a valid integer value"},
        {2, "0", "Invalid bytes per line argument"},
        {3, "letters", "'letters' is not a valid integer value"},
        {3, "257", "Invalid bytes per column argument"},
        {4, "", "'' is not a valid integer value"},
        {5, "clBogus", "'clBogus' is not a valid integer value"},
        {6, "#FF0000", "'#FF0000' is not a valid integer value"},
        {7, "red", "'red' is not a valid integer value"},
        {8, "$100000000", "'$100000000' is not a valid integer value"},
        {10, "11pt", "'11pt' is not a valid integer value"},
    };
    for (const FailingSlot& c : cases) {
        EditorFixture fixture;
        const Texts before = HeldValues(fixture.editor);
        Texts settings = kOther;
        // Slots count from kFirstSettingSlot. With slot 5 failing, index 3 fails, so indices 0 to
        // 2 (bytes per row, bytes per column, gutter width) must hold kOther's values.
        const size_t failing = static_cast<size_t>(c.slot - bitra::kFirstSettingSlot);
        settings[failing] = c.text;
        EXPECT_EQ(ConfigureError(fixture.editor, settings), c.message) << "slot " << c.slot;
        const Texts after = HeldValues(fixture.editor);
        // Settings before the failing one hold kOther's values. The failing one and every later
        // one keep the fresh editor's values, so the action stops at the rejection and undoes
        // nothing before it.
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], i < failing ? kOtherHeld[i] : before[i])
                << "slot " << c.slot << " failing, setting in slot " << i + 2;
    }
}

TEST(AppearanceSettings, RestoresTheModesOfAnAttachedEditorEvenWhenASettingFails)
{
    // Each pass starts from a fresh fixture with data loaded and five modes moved off the values
    // checked below. Both passes, one that succeeds and one that fails, must end with the same
    // modes.
    for (const bool failing : {false, true}) {
        EditorFixture fixture;
        TCustomQzHexEditor& editor = fixture.editor;
        fixture.Load(40);
        editor.SetInsertMode(false);
        editor.SetReadOnlyView(true);
        editor.SetShowRuler(false);
        editor.SetDrawGridLines(false);
        editor.SetDrawGutter3D(false);
        Texts settings = kOther;
        // "x" in the first setting slot fails before any setting is applied.
        if (failing) settings[0] = "x";
        ConfigureError(editor, settings);
        EXPECT_TRUE(editor.ShowRuler()) << failing;
        EXPECT_TRUE(editor.DrawGridLines()) << failing;
        EXPECT_TRUE(editor.DrawGutter3D()) << failing;
        EXPECT_FALSE(editor.ReadOnlyView()) << failing;
        EXPECT_TRUE(editor.InsertMode()) << failing;
    }
}

} // namespace
