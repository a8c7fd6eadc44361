// A form with one control of every kind, shown by the form tests of both backends, so that the
// same script gives the same outcome on each.
#pragma once

#include <gtest/gtest.h>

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

// The sample form with the check box and the OK button disabled.
inline platform::FormDescription DescriptionWithDisabledControls()
{
    platform::FormDescription form = Description();
    for (platform::FormControl& control : form.controls) {
        if (control.id == kUpperCaseBox || control.id == kOkButton) control.enabled = false;
    }
    return form;
}

// The list box handler of the enabling test: a click on "beta" enables the check box and OK, a
// click elsewhere disables them; a double click confirms the form.
inline void EnableOnBeta(platform::RunningForm& form, int32_t listId, platform::ListBoxEvent event)
{
    if (event == platform::ListBoxEvent::DoubleClick) {
        form.Close(platform::ModalResult::Ok);
        return;
    }
    const bool beta = form.Text(listId) == "beta";
    form.SetEnabled(kUpperCaseBox, beta);
    form.SetEnabled(kOkButton, beta);
}

// Clicks "gamma" (nothing enabled), then double-clicks "beta"; the form ends with OK.
inline void ClickThroughTheList(platform::RunningForm& form)
{
    EXPECT_FALSE(form.Enabled(kUpperCaseBox));
    EXPECT_FALSE(form.Enabled(kOkButton));
    EXPECT_TRUE(form.Enabled(kCancelButton));
    form.ClickItem(kGreekList, 2);
    EXPECT_EQ(form.ItemIndex(kGreekList), 2);
    EXPECT_FALSE(form.Enabled(kOkButton));
    form.ClickItem(kGreekList, 1);
    EXPECT_TRUE(form.Enabled(kUpperCaseBox));
    EXPECT_TRUE(form.Enabled(kOkButton));
    form.ClickItem(kGreekList, 0);
    EXPECT_FALSE(form.Enabled(kOkButton));
    EXPECT_ANY_THROW(form.Press(kOkButton)) << "a disabled button takes no press";
    form.DoubleClickItem(kGreekList, 1);
}

} // namespace sample_form
