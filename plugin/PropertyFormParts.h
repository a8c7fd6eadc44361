#pragma once
// The parts that the property forms share: the common form settings, labels, notes, boxes,
// picture buttons, the information picture and the OK and Cancel buttons.
#include "plugin/PropertyForm.h"

#include <string>

namespace bitra {

// A form with the common settings: caption, client size and font of a character height in
// pixels.
PropertyForm NewPropertyForm(const char* caption, int32_t clientWidth, int32_t clientHeight,
                             const char* fontName, int32_t fontPixelHeight);

// A label as large as its text.
platform::FormControl& AddLabel(PropertyForm& form, const char* name, int32_t left, int32_t top,
                                const std::string& text);
// A word-wrapped explanation in Arial of 11 pixels.
platform::FormControl& AddNote(PropertyForm& form, const char* name, int32_t left, int32_t top,
                               int32_t width, int32_t height, const std::string& text);
platform::FormControl& AddEdit(PropertyForm& form, const char* name, int32_t left, int32_t top,
                               int32_t width, int32_t height, const std::string& text = "");
// A 24 x 24 picture button that does action.
platform::FormControl& AddPictureButton(PropertyForm& form, const char* name, int32_t left,
                                        int32_t top, ButtonAction action);
// The information picture at 12, 62.
void AddInfoPicture(PropertyForm& form);
// OKBtn (the default button) at 223 and CancelBtn at 299, both at top.
void AddOkCancel(PropertyForm& form, int32_t top);

// The selection buttons' actions for the box named target.
ButtonAction SelectObject(const std::string& target);
ButtonAction SelectVariable(const std::string& target);
ButtonAction OpenFile(const std::string& target, const std::string& title = "");

} // namespace bitra
