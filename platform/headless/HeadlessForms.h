// Headless modal forms, for tests: every form shown is recorded, and a form is answered by the
// script that AnswerNextForm left for its caption, run when the form is shown. A form with no
// script waiting, or one that its script leaves open, raises std::logic_error: on Win32 it would
// wait for a user forever.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/ModalForm.h"

namespace platform::headless {

// The system's open-file and font dialogs are headless forms too, captioned as the dialog's title
// ("Open" by default, "Font"), with one edit of the file or font name and OK and Cancel buttons.
inline constexpr int32_t kChoiceNameEdit = 3;
inline constexpr int32_t kChoiceOkButton = 4;
inline constexpr int32_t kChoiceCancelButton = 5;

// The screen that ScreenSize reports.
inline constexpr int32_t kScreenWidth = 1024;
inline constexpr int32_t kScreenHeight = 768;

// Every form shown, first one first.
const std::vector<FormDescription>& ShownForms();

// The scripts still waiting for their form.
size_t WaitingFormScripts();

// No forms shown, no scripts waiting.
void ResetForms();

} // namespace platform::headless
