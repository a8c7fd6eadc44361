/*
 * Converts an attached editor's appearance to and from action-slot text. ConfigureAppearance reads
 * slots 2 to 10 and assigns each one, and AppearanceTexts writes the same nine values back in the
 * same order. The font is changed through two local helpers. Each helper reads the whole font,
 * alters one field and sets it back.
 */
#include "plugin/AppearanceSettings.h"

#include "plugin/ColorText.h"
#include "plugin/IntegerText.h"

namespace bitra {
namespace {

void SetFontName(TCustomQzHexEditor& editor, const std::string& name)
{
    // Name and size both live in the one font value, so each helper keeps the field it does not
    // set as it was.
    platform::Font font = editor.Font();
    font.name = name;
    editor.SetFont(font);
}

void SetFontSize(TCustomQzHexEditor& editor, int32_t size)
{
    platform::Font font = editor.Font();
    font.size = size;
    editor.SetFont(font);
}

} // namespace

void ApplyAttachedEditorModes(TCustomQzHexEditor& editor)
{
    editor.SetDrawGridLines(true);
    editor.SetDrawGutter3D(true);
    editor.SetReadOnlyView(false); // first: a read-only view refuses insert mode
    editor.SetInsertMode(true);
}

void ConfigureAppearance(TCustomQzHexEditor& editor, const ActionParams& params)
{
    editor.SetShowRuler(true);
    ApplyAttachedEditorModes(editor);
    editor.SetBytesPerRow(IntegerText(params.Value(2)));
    editor.SetBytesPerColumn(IntegerText(params.Value(3)));
    editor.SetGutterWidth(IntegerText(params.Value(4)));
    // A non-const reference to the editor's colour set, so each setter below changes the editor's
    // colours directly.
    TQzHColors& colors = editor.Colors();
    colors.SetCurrentOffset(ColorText(params.Value(5)));
    colors.SetCurrentOffsetBackground(ColorText(params.Value(6)));
    colors.SetOddColumn(ColorText(params.Value(7)));
    colors.SetEvenColumn(ColorText(params.Value(8)));
    // Name goes first, then size. Because both helpers read the current font, the size call keeps
    // the new name.
    SetFontName(editor, params.Value(9));
    SetFontSize(editor, IntegerText(params.Value(10)));
}

std::array<std::string, kSettingCount> AppearanceTexts(const TCustomQzHexEditor& editor)
{
    const TQzHColors& colors = editor.Colors();
    // Array index i holds slot kFirstSettingSlot + i, so index 0 is slot 2 and index 8 is slot 10.
    // A negative font size comes out as, say, "-11".
    return {
        std::to_string(editor.BytesPerRow()),
        std::to_string(editor.BytesPerColumn()),
        std::to_string(editor.GutterWidth()),
        ColorToText(colors.CurrentOffset()),
        ColorToText(colors.CurrentOffsetBackground()),
        ColorToText(colors.OddColumn()),
        ColorToText(colors.EvenColumn()),
        editor.Font().name,
        std::to_string(editor.Font().size),
    };
}

} // namespace bitra
