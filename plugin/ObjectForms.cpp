// The forms of the actions that name an attached editor's object: attach and remove, load and
// save, undo and redo.
#include "plugin/PropertyFormParts.h"
#include "plugin/PropertyForms.h"

namespace bitra {
namespace {

using platform::FormControlKind;

// AttachForm gives any number but kBitraCreate the remove layout, LoadSaveForm gives any but
// kBitraLoad the save layout, and HistoryForm retitles only for kBitraRedo.
constexpr int32_t kBitraCreate = 1;
constexpr int32_t kBitraLoad = 3;
constexpr int32_t kBitraRedo = 10;

// The object label that the load, save, undo and redo forms share.
constexpr const char* kObjectWithEditor = "&Rectangle Object With Hex Editor Control:";

platform::FormControl& AddSpinEdit(PropertyForm& form, const char* name, int32_t left, int32_t top,
                                   int32_t width, int32_t value)
{
    // Always 24 high; the designed value is held as decimal text, which a slot's valid integer
    // text later replaces.
    return form.Add(FormControlKind::SpinEdit, name, left, top, width, 24, std::to_string(value));
}

// Label1, Edit1 and its object selection ImageButton2, as the forms of an attached editor start.
void AddObjectBox(PropertyForm& form, const char* label, int32_t editHeight)
{
    AddLabel(form, "Label1", 12, 12, label);
    AddEdit(form, "Edit1", 12, 32, 333, editHeight);
    // The picture button sits just right of the 333-wide box and fills it with the host's object
    // pick.
    AddPictureButton(form, "ImageButton2", 352, 32, SelectObject("Edit1"));
}

// BitraRemove shows only the object: the controls below stay where they are, outside the
// shortened window.
void AdjustForRemove(PropertyForm& form)
{
    // The remove layout is the create form with controls hidden rather than removed, so every
    // lookup by name still finds them.
    form.form.caption = "BitraRemove Properties";
    form.form.windowHeight = 201;
    for (const char* hidden :
         {"AdvSpinEdit1", "AdvSpinEdit2", "Label1", "Label2", "Label3", "Label4"})
        form.Control(hidden).visible = false;
    for (const char* shown : {"Label5", "Label6"}) form.Control(shown).visible = true;
    for (const char* button : {"OKBtn", "CancelBtn"}) {
        platform::Rect& bounds = form.Control(button).bounds;
        // Each button keeps its left, right and height and moves to top 132; with a height of 25
        // it spans 132 to 157.
        bounds = platform::Rect{bounds.left, 132, bounds.right, 132 + bounds.Height()};
    }
    // FillSlots and WriteSlots index this list with at, so it must hold an entry for each of the
    // action's parameters.
    form.slots = {{"Edit1"}};
}

} // namespace

PropertyForm AttachForm(int32_t action)
{
    PropertyForm form = NewPropertyForm("Action Properties", 385, 318, "Arial", 12);
    AddLabel(form, "Label1", 12, 12, "&Rectangle Object to Attach Hex Editor:");
    // Hidden on the create form at the same place as Label1; the remove layout shows it in
    // Label1's stead.
    AddLabel(form, "Label5", 12, 12, "Rectangle Object to Remove Hex Editor From:").visible = false;
    AddEdit(form, "Edit1", 12, 32, 333, 23);
    AddPictureButton(form, "ImageButton2", 352, 32, SelectObject("Edit1"));
    AddInfoPicture(form);
    AddNote(form, "Label2", 52, 62, 321, 49,
            "The object specified above must be a NeoBook Rectangle object. Attaching controls "
            "to other types of objects is not recommended. This action requires NeoBook version "
            "4.0.9 or higher.");
    // Label6 likewise stands in for Label2 on the remove layout.
    AddNote(form, "Label6", 52, 61, 321, 59,
            "The object specified above must be a NeoBook Rectangle object. Attempting to Remove "
            "controls from other types of objects is not recommended. This action requires "
            "NeoBook version 4.0.9 or higher.")
        .visible = false;
    AddLabel(form, "Label3", 12, 124, "&Bytes Per Row:");
    AddSpinEdit(form, "AdvSpinEdit1", 108, 120, 71, 16);
    AddLabel(form, "Label4", 12, 156, "Byt&es Per Column:");
    AddSpinEdit(form, "AdvSpinEdit2", 124, 152, 61, 1);
    AddLabel(form, "Label7", 12, 188, "Border &Width");
    // The border width's designed value is -1.
    AddSpinEdit(form, "AdvSpinEdit3", 108, 184, 70, -1);
    AddLabel(form, "Label8", 12, 224, "Name of &Variable to Store Position of this Hex Editor:");
    AddEdit(form, "Edit2", 12, 244, 333, 23);
    AddPictureButton(form, "ImageButton1", 354, 242, SelectVariable("Edit2"));
    AddOkCancel(form, 284);
    // Only kBitraCreate keeps the full layout; every other number goes to the remove layout.
    if (action != kBitraCreate) {
        AdjustForRemove(form);
        return form;
    }
    form.form.caption = "BitraCreate Properties";
    // Only the create caption and window height are set here; the client size stays 385 by 318
    // from NewPropertyForm.
    form.form.windowHeight = 352;
    // Five slots in parameter order: object, bytes per row, bytes per column, border width,
    // position variable; the three spin edits bind as Integer, so a slot of "$10" shows as 16 and
    // goes back as "16".
    form.slots = {{"Edit1"},
                  {"AdvSpinEdit1", SlotBinding::Integer},
                  {"AdvSpinEdit2", SlotBinding::Integer},
                  {"AdvSpinEdit3", SlotBinding::Integer},
                  {"Edit2"}};
    return form;
}

PropertyForm LoadSaveForm(int32_t action)
{
    const bool load = action == kBitraLoad;
    // The load form is 211 high and the save form 209.
    PropertyForm form =
        NewPropertyForm("Action Properties", 383, load ? 211 : 209, "MS Sans Serif", 11);
    AddObjectBox(form, kObjectWithEditor, 21);
    AddInfoPicture(form);
    if (load) {
        AddNote(form, "Label6", 52, 61, 321, 59,
                "The object specified above must be a NeoBook Rectangle object with a BITRA "
                "Editor attached. Attempting to load binary files into other types of objects is "
                "not recommended.");
        AddLabel(form, "Label8", 12, 120, "File or &Variable With File Path to Load:");
    } else {
        AddNote(form, "Label3", 52, 61, 321, 59,
                "The object specified above must be a NeoBook Rectangle object with a BITRA "
                "Editor atached. Selecting other objects will result in nothing.");
        AddLabel(form, "Label2", 12, 120, "File or &Variable With File Path to Save:");
    }
    AddEdit(form, "Edit2", 12, 140, 309, 21);
    // Load and save differ in the button's name and in the open-file dialog's title: "Save" for
    // save, the system's own for load.
    AddPictureButton(form, load ? "ImageButton3" : "ImageButton4", 327, 138,
                     OpenFile("Edit2", load ? "" : "Save"));
    // Both buttons fill Edit2, which takes either a file path or a variable.
    AddPictureButton(form, "ImageButton1", 354, 138, SelectVariable("Edit2"));
    AddOkCancel(form, 180);
    form.form.caption = load ? "BitraLoad Properties" : "BitraSave Properties";
    // Two slots: the object, then the file path or variable.
    form.slots = {{"Edit1"}, {"Edit2"}};
    return form;
}

PropertyForm HistoryForm(int32_t action)
{
    // Built as BitraUndo; only kBitraRedo changes the caption afterwards.
    PropertyForm form = NewPropertyForm("BitraUndo Properties", 383, 135, "MS Sans Serif", 11);
    AddObjectBox(form, kObjectWithEditor, 21);
    AddInfoPicture(form);
    AddNote(form, "Label6", 52, 61, 321, 28,
            "The object specified above must be a NeoBook Rectangle object with a BITRA Editor "
            "attached.");
    AddOkCancel(form, 104);
    if (action == kBitraRedo) form.form.caption = "BitraRedo Properties";
    form.slots = {{"Edit1"}};
    return form;
}

} // namespace bitra
