// TFormatSelDialog: when data offers several accepted formats, the user picks one in a small
// dialog ("Select Data Format"): a list of the formats, a "Hex Text" check box for the two text
// formats, OK and Cancel. The choice is remembered for the process and preselected next time.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/clipboard/QzHFormatEnum.h"
#include "platform/ModalForm.h"

namespace format_sel_dialog {
inline constexpr const char* kCaption = "Select Data Format";
inline constexpr int32_t kFormatList = 10;
inline constexpr int32_t kHexTextBox = 11;
inline constexpr int32_t kOkButton = 12;
inline constexpr int32_t kCancelButton = 13;
} // namespace format_sel_dialog

namespace editor {

// The format last chosen in the dialog, -1 before the first choice.
int32_t RememberedFormatChoice();
void SetRememberedFormatChoice(int32_t format);

// The dialog's form for formats (at least one) with the check mark hexText, laid out on a
// screen of screenSize.
platform::FormDescription FormatSelDialogForm(const std::vector<platform::ClipboardFormat>& formats,
                                              bool hexText, platform::Point screenSize);

// Shows the dialog over owner. True when the user chose a format with OK: chosen is it, hexText
// the check box's state when it is a text format (else untouched), and the choice is remembered.
bool ShowFormatSelDialog(platform::NativeWindow owner,
                         const std::vector<platform::ClipboardFormat>& formats, bool& hexText,
                         platform::ClipboardFormat& chosen);

// The formats of accepted that offered holds: none gives false; exactly one is chosen without a
// dialog; several go to the dialog.
bool ChooseFormat(platform::NativeWindow owner,
                  const std::vector<platform::ClipboardFormat>& accepted,
                  const TFormatEnum& offered, bool& hexText, platform::ClipboardFormat& chosen);

} // namespace editor
