/*
 * Builds the pieces the property forms have in common: each helper appends one control through
 * PropertyForm::Add with fixed sizes, fonts or pictures, and AddPictureButton also records in the
 * form's button map what a click does. The Select and OpenFile helpers only produce the
 * ButtonAction values it stores.
 */
#include "plugin/PropertyFormParts.h"

#include "plugin/FormBuilding.h"
#include "plugin/FormPictures.h"

namespace bitra {
namespace {

using platform::FormControlKind;

constexpr int32_t kPictureButtonSize = 24;
constexpr int32_t kButtonWidth = 65;
constexpr int32_t kButtonHeight = 25;

} // namespace

PropertyForm NewPropertyForm(const char* caption, int32_t clientWidth, int32_t clientHeight,
                             const char* fontName, int32_t fontPixelHeight)
{
    PropertyForm form;
    form.form.caption = caption;
    form.form.clientWidth = clientWidth;
    form.form.clientHeight = clientHeight;
    // The font is given by its character height in pixels, as PixelFont builds it.
    form.form.font = PixelFont(fontName, fontPixelHeight);
    // Every property dialog opens centred on the screen.
    form.form.centeredOnScreen = true;
    return form;
}

platform::FormControl& AddLabel(PropertyForm& form, const char* name, int32_t left, int32_t top,
                                const std::string& text)
{
    // Width and height 0: autoSize makes the label as large as its text.
    platform::FormControl& label = form.Add(FormControlKind::Label, name, left, top, 0, 0, text);
    label.autoSize = true;
    return label;
}

platform::FormControl& AddNote(PropertyForm& form, const char* name, int32_t left, int32_t top,
                               int32_t width, int32_t height, const std::string& text)
{
    platform::FormControl& note =
        form.Add(FormControlKind::Label, name, left, top, width, height, text);
    note.wordWrap = true;
    // Notes use Arial of 11 pixels whatever the form's font.
    note.font = PixelFont("Arial", 11);
    return note;
}

platform::FormControl& AddEdit(PropertyForm& form, const char* name, int32_t left, int32_t top,
                               int32_t width, int32_t height, const std::string& text)
{
    return form.Add(FormControlKind::Edit, name, left, top, width, height, text);
}

platform::FormControl& AddPictureButton(PropertyForm& form, const char* name, int32_t left,
                                        int32_t top, ButtonAction action)
{
    platform::FormControl& button = form.Add(FormControlKind::PictureButton, name, left, top,
                                             kPictureButtonSize, kPictureButtonSize);
    // Every picture button shows the same picture set.
    button.picture = kButtonPictures;
    // Stored by name: a second button of the same name replaces the first one's action.
    form.buttons[name] = std::move(action);
    return button;
}

void AddInfoPicture(PropertyForm& form)
{
    // At 12, 62 and 37 by 39, beside the notes that start at left 52.
    form.Add(FormControlKind::Picture, "Image1", 12, 62, 37, 39).picture = kInfoPicture;
}

void AddOkCancel(PropertyForm& form, int32_t top)
{
    platform::FormControl& ok =
        form.Add(FormControlKind::Button, "OKBtn", 223, top, kButtonWidth, kButtonHeight, "OK");
    ok.isDefault = true;
    ok.modalResult = platform::ModalResult::Ok;
    // CancelBtn, 76 right of OK, ends the form with ModalResult::Cancel.
    form.Add(FormControlKind::Button, "CancelBtn", 299, top, kButtonWidth, kButtonHeight, "Cancel")
        .modalResult = platform::ModalResult::Cancel;
}

ButtonAction SelectObject(const std::string& target)
{
    // An empty title, as the host's pick uses none.
    return ButtonAction{ButtonRole::ObjectSelection, target, ""};
}

ButtonAction SelectVariable(const std::string& target)
{
    return ButtonAction{ButtonRole::VariableSelection, target, ""};
}

ButtonAction OpenFile(const std::string& target, const std::string& title)
{
    return ButtonAction{ButtonRole::OpenFile, target, title};
}

} // namespace bitra
