// The form of BitraConfigure and BitraGetSettings: the object, then nine setting rows. Each row
// holds a configure box and a variable box at the same place, and their buttons; the action
// shows one set.
#include "plugin/PropertyFormParts.h"
#include "plugin/PropertyForms.h"

#include <array>

namespace bitra {
namespace {

using platform::FormControlKind;

// The action number of BitraGetSettings. Every other number builds the BitraConfigure form.
constexpr int32_t kBitraGetSettings = 6;
// The vertical distance between rows. Row 0's label sits at 120 and row 8's at 120 + 56 * 8 = 568.
constexpr int32_t kRowPitch = 56;

// Each row has one label with a text for each action, a configure box with its kind and designed
// value, and a variable box. Only the edit rows carry a configure button, and every row has a
// variable button.
struct SettingRow {
    const char* label;
    const char* configureText;
    const char* getSettingsText;
    const char* configureBox;
    FormControlKind configureKind;
    const char* designedValue;
    const char* configureButton; // null: none
    const char* variableBox;
    const char* variableButton;
};

// The order matters: SlotsOf lists the rows' boxes in this same order after Edit1.
constexpr std::array<SettingRow, 9> kRows = {{
    {"Label8", "&Bytes Per Row:", "Variable to Store &Bytes Per Row:", "Edit2",
     FormControlKind::Edit, "16", "ImageButton1", "Edit7", "ImageButton9"},
    {"Label2", "&Byt&es Per Column:", "Variable to Store Bytes P&er Column:", "Edit3",
     FormControlKind::Edit, "1", "ImageButton3", "Edit8", "ImageButton10"},
    {"Label3", "Border &Width:", "Variable to Store Border &Width:", "Edit4", FormControlKind::Edit,
     "-1", "ImageButton4", "Edit9", "ImageButton11"},
    {"Label4", "C&urrent Offset Color:", "Variable to Store C&urrent Offset Color:", "ColorBox1",
     FormControlKind::ColorBox, "", nullptr, "Edit10", "ImageButton12"},
    {"Label5", "&Current Offset Background Color:",
     "Variable to Store &Current Offset Background Color:", "ColorBox2", FormControlKind::ColorBox,
     "", nullptr, "Edit11", "ImageButton13"},
    {"Label7", "&Odd Text Column Color:", "Variable to Store &Odd Text Column Color:", "ColorBox3",
     FormControlKind::ColorBox, "", nullptr, "Edit12", "ImageButton14"},
    {"Label9", "&Even Text Column Color:", "Variable to Store &Even Text Column Color:",
     "ColorBox4", FormControlKind::ColorBox, "", nullptr, "Edit13", "ImageButton15"},
    {"Label10", "Font:", "Variable to Store &Font:", "Edit6", FormControlKind::Edit, "Courier New",
     "ImageButton8", "Edit14", "ImageButton16"},
    {"Label11", "Font Size:", "Variable to Store Font &Size:", "Edit5", FormControlKind::Edit, "11",
     "ImageButton6", "Edit15", "ImageButton17"},
}};

// The row's label, then the box and button that the action shows, then the covered ones,
// hidden: a box under another would still take the focus and typing, unseen.
void AddRow(PropertyForm& form, const SettingRow& row, int32_t index, bool getSettings)
{
    // Row 2, for example, puts its label at 120 + 112 = 232, its box at 252 and its buttons at
    // 250.
    const int32_t labelTop = 120 + kRowPitch * index;
    const int32_t boxTop = labelTop + 20;
    const int32_t buttonTop = labelTop + 18;
    AddLabel(form, row.label, 12, labelTop, getSettings ? row.getSettingsText : row.configureText);
    // A color box shows "Custom..." at a height of 22, and an edit shows its designed value at 21.
    // Either way the box fills the same place as the variable edit it covers.
    const bool isColor = row.configureKind == FormControlKind::ColorBox;
    platform::FormControl& configureBox =
        form.Add(row.configureKind, row.configureBox, 12, boxTop, 333, isColor ? 22 : 21,
                 isColor ? "Custom..." : row.designedValue);
    configureBox.visible = !getSettings;
    if (row.configureKind == FormControlKind::ColorBox) configureBox.itemHeight = 16;
    AddEdit(form, row.variableBox, 12, boxTop, 333, 21).visible = getSettings;
    // Color rows have no configure button, so in BitraConfigure they show the color box alone.
    if (row.configureButton != nullptr)
        AddPictureButton(form, row.configureButton, 351, buttonTop,
                         SelectVariable(row.configureBox))
            .visible = !getSettings;
    AddPictureButton(form, row.variableButton, 351, buttonTop, SelectVariable(row.variableBox))
        .visible = getSettings;
}

// Lists the boxes whose values fill the action's slots: Edit1 first, then one box per row.
// BitraGetSettings uses the variable boxes; BitraConfigure uses the configure boxes, with color
// boxes bound as colors.
std::vector<SlotControl> SlotsOf(bool getSettings)
{
    std::vector<SlotControl> slots = {{"Edit1"}};
    for (const SettingRow& row : kRows) {
        if (getSettings)
            slots.push_back({row.variableBox});
        else if (row.configureKind == FormControlKind::ColorBox)
            slots.push_back({row.configureBox, SlotBinding::Color});
        else
            slots.push_back({row.configureBox});
    }
    return slots;
}

} // namespace

PropertyForm AppearanceForm(int32_t action)
{
    const bool getSettings = action == kBitraGetSettings;
    PropertyForm form = NewPropertyForm("EditForm7", 384, 662, "MS Sans Serif", 11);
    form.form.caption = getSettings ? "BitraGetSettings Properties" : "BitraConfigure Properties";
    AddLabel(form, "Label1", 12, 12, "&Rectangle Object With Hex Editor Control:");
    AddEdit(form, "Edit1", 12, 32, 333, 21);
    AddPictureButton(form, "ImageButton2", 352, 32, SelectObject("Edit1"));
    AddInfoPicture(form);
    // Both notes sit at the same place, and only the one written for the current action is
    // visible.
    AddNote(form, "Label6", 52, 61, 321, 59,
            "The object specified above must be a NeoBook Rectangle object with a Bitra Editor "
            "attached. This action will not configure other objects.")
        .visible = !getSettings;
    AddNote(form, "Label12", 52, 61, 321, 59,
            "The object specified above must be a NeoBook Rectangle object with a Bitra Editor "
            "attached. This action will not recieve settings from other objects.")
        .visible = getSettings;
    for (int32_t index = 0; index < static_cast<int32_t>(kRows.size()); ++index)
        AddRow(form, kRows[static_cast<size_t>(index)], index, getSettings);
    // The OK and Cancel row sits at 628, below the last box, which starts at 568 + 20 = 588 and is
    // 21 high.
    AddOkCancel(form, 628);
    // The font edit reports clicks only in BitraConfigure, and its buttons entry gives it the
    // FontChoice role. In BitraGetSettings Edit6 is hidden anyway.
    form.Control("Edit6").notifiesClick = !getSettings;
    form.buttons["Edit6"] = ButtonAction{ButtonRole::FontChoice, "Edit6", ""};
    form.slots = SlotsOf(getSettings);
    form.fillsRestOnlyWithObject = true;
    return form;
}

} // namespace bitra
