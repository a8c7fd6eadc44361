#pragma once
// The appearance of an attached editor as BitraConfigure sets it and BitraGetSettings reads it:
// nine settings in slots 2 to 10 (bytes per row, bytes per column, gutter width, the
// current-offset, current-offset background, odd column and even column colours, font name, font
// size).
#include "editor/QzHexEditor.h"
#include "plugin/ActionParams.h"

#include <array>
#include <string>

namespace bitra {

constexpr int kFirstSettingSlot = 2;
constexpr int kSettingCount = 9;

// The modes every attached editor starts with and BitraConfigure restores: grid lines, the 3D
// gutter, editable, insert mode.
void ApplyAttachedEditorModes(TCustomQzHexEditor& editor);

// Shows the ruler, restores the attached editor's modes, then assigns the nine settings in slot
// order, each converted from its slot just before it is assigned. Raises at the first slot that is
// not valid text for its setting, or whose value the property rejects: the settings before it
// keep their new values, the ones from it on keep their old ones.
void ConfigureAppearance(TCustomQzHexEditor& editor, const ActionParams& params);

// The nine settings' current values, slot 2 first, as texts that ConfigureAppearance reads back to
// the same values: decimal numbers, colour text, the font name unchanged.
std::array<std::string, kSettingCount> AppearanceTexts(const TCustomQzHexEditor& editor);

} // namespace bitra
