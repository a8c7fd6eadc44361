// The forms of the conversion actions: two boxes, each for a file or a variable.
#include "plugin/PropertyFormParts.h"
#include "plugin/PropertyForms.h"

namespace bitra {
namespace {

// Action numbers that change the forms. Any other number passed to ConversionForm gets the
// BitraFileToHex layout and texts.
constexpr int32_t kBitraToFile = 8;
constexpr int32_t kBitraFileToHexVar = 11;
constexpr int32_t kBitraVarToFile = 12;

// One client size is shared by both layouts.
constexpr int32_t kClientWidth = 383;
constexpr int32_t kClientHeight = 161;

// TEditForm9, and TEditForm40 from it.
PropertyForm FileToHexForm(int32_t action)
{
    // Builds the BitraFileToHex layout first. BitraToFile and BitraFileToHexVar then change only
    // the caption and label texts, so their controls sit where this layout puts them.
    PropertyForm form = NewPropertyForm("BitraFileToHex Properties", kClientWidth, kClientHeight,
                                        "MS Sans Serif", 11);
    AddLabel(form, "Label1", 12, 12, "&File or Variable With File Path to Convert to Hex:");
    AddEdit(form, "Edit1", 12, 32, 309, 21);
    AddPictureButton(form, "ImageButton5", 327, 32, OpenFile("Edit1"));
    AddPictureButton(form, "ImageButton3", 354, 32, SelectVariable("Edit1"));
    AddLabel(form, "Label2", 12, 72, "File or &Variable With File Path to Save Hex Output:");
    // A variable target needs no open-file button. Edit2 then widens from 309 to 335 pixels,
    // ending at 347, just left of the variable button at 354.
    const bool toVariable = action == kBitraFileToHexVar;
    AddEdit(form, "Edit2", 12, 92, toVariable ? 335 : 309, 21);
    // Without this button, the only control on Edit2's row other than the edit is the variable
    // button at 354.
    if (!toVariable) AddPictureButton(form, "ImageButton4", 327, 90, OpenFile("Edit2"));
    AddPictureButton(form, "ImageButton1", 354, 90, SelectVariable("Edit2"));
    AddOkCancel(form, 132);
    // BitraToFile keeps both file buttons on both rows; only its caption and labels differ.
    if (action == kBitraToFile) {
        form.form.caption = "BitraToFile Properties";
        form.Control("Label1").text = "&File or Variable With Hex Output Location:";
        form.Control("Label2").text = "File or &Variable With File Path to Save Converted File:";
    } else if (toVariable) {
        form.form.caption = "BitraFileToHexVar Properties";
        form.Control("Label1").text =
            "&File or Variable With File Path to Convert to Hex Variable:";
        form.Control("Label2").text = "&Variable to Load Hex Data Into:";
    }
    return form;
}

// TEditForm44.
PropertyForm VarToFileForm()
{
    PropertyForm form = NewPropertyForm("BitraVarToFile Properties", kClientWidth, kClientHeight,
                                        "MS Sans Serif", 11);
    AddLabel(form, "Label1", 12, 12, "&Variable Containing Hex Data:");
    AddEdit(form, "Edit1", 12, 32, 335, 21);
    AddPictureButton(form, "ImageButton1", 354, 32, SelectVariable("Edit1"));
    AddLabel(form, "Label2", 12, 72,
             "&File or Variable With File Path to Save Hex as Original Format:");
    AddEdit(form, "Edit2", 12, 92, 309, 21);
    AddPictureButton(form, "ImageButton4", 327, 92, OpenFile("Edit2"));
    AddPictureButton(form, "ImageButton3", 354, 92, SelectVariable("Edit2"));
    AddOkCancel(form, 132);
    return form;
}

} // namespace

PropertyForm ConversionForm(int32_t action)
{
    // Only action 12 gets the variable-source layout; every other number goes to FileToHexForm.
    PropertyForm form = action == kBitraVarToFile ? VarToFileForm() : FileToHexForm(action);
    // Every layout names its two edits Edit1 and Edit2, so this one slot list serves all
    // conversion forms.
    form.slots = {{"Edit1"}, {"Edit2"}};
    return form;
}

} // namespace bitra
