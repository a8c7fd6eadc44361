// A form with one control of every kind, shown by the form tests of both backends, so that the
// same script gives the same outcome on each.
#pragma once

#include "platform/ModalForm.h"

namespace sample_form {

inline constexpr int32_t kNameLabel = 3;
inline constexpr int32_t kNameEdit = 10;
inline constexpr int32_t kUpperCaseBox = 11;
inline constexpr int32_t kGreekList = 12;
inline constexpr int32_t kNumberCombo = 13;
inline constexpr int32_t kOkButton = 20;
inline constexpr int32_t kCancelButton = 21;
inline constexpr int32_t kFillButton = 22;

inline constexpr const char* kCaption = "Bitra Sample Form";
inline constexpr int32_t kClientWidth = 320;
inline constexpr int32_t kClientHeight = 200;

inline platform::FormDescription Description()
{
    using platform::FormControlKind;
    using platform::ModalResult;
    platform::FormDescription form;
    form.caption = kCaption;
    form.clientWidth = kClientWidth;
    form.clientHeight = kClientHeight;
    form.font.name = "MS Sans Serif";
    form.font.size = 8;
    form.controls = {
        {FormControlKind::Label, kNameLabel, {10, 12, 80, 28}, "Name:", {}, -1, false},
        {FormControlKind::Edit, kNameEdit, {90, 10, 300, 31}, "before", {}, -1, false},
        {FormControlKind::CheckBox, kUpperCaseBox, {10, 40, 200, 60}, "Upper case", {}, -1, false},
        {FormControlKind::ListBox,
         kGreekList,
         {10, 70, 150, 150},
         "",
         {"alpha", "beta", "gamma"},
         0,
         false},
        {FormControlKind::ComboBox,
         kNumberCombo,
         {160, 70, 300, 91},
         "",
         {"one", "two"},
         -1,
         false},
        {FormControlKind::Button,
         kOkButton,
         {70, 165, 150, 190},
         "OK",
         {},
         -1,
         false,
         ModalResult::Ok,
         true},
        {FormControlKind::Button,
         kCancelButton,
         {160, 165, 240, 190},
         "Cancel",
         {},
         -1,
         false,
         ModalResult::Cancel},
        {FormControlKind::Button, kFillButton, {250, 165, 310, 190}, "Fill", {}, -1, false},
    };
    return form;
}

// Changes every control the way a user would, then presses OK.
inline void FillInAndConfirm(platform::RunningForm& form)
{
    form.SetText(kNameEdit, "typed");
    form.SetChecked(kUpperCaseBox, true);
    form.SetText(kGreekList, "gamma");
    form.SetItemIndex(kNumberCombo, 1);
    form.Press(kOkButton);
}

} // namespace sample_form
