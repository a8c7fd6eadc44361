/*
 * Lets the user choose which offered format a paste or drop reads. ChooseFormat narrows the
 * accepted formats to the offered ones and decides without a dialog when zero or one remain;
 * otherwise ShowFormatSelDialog builds the form with FormatSelDialogForm and runs it modally. The
 * list preselects the format chosen last, kept in a file-wide variable across calls. A Hex Text
 * check box, enabled only while a text format is selected, sets whether the chosen text is read as
 * hex digits.
 */
#include "editor/clipboard/QzHFormatSelDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "editor/clipboard/ClipboardFormats.h"

using namespace platform;
using namespace format_sel_dialog;

namespace {

constexpr int32_t kButtonHeight = 25;
constexpr int32_t kCheckBoxHeight = 17;

// -1 means nothing has been chosen yet; otherwise it holds the format number last chosen in the
// dialog.
int32_t rememberedChoice = -1;

FormControl MakeControl(FormControlKind kind, int32_t id, std::string name, Rect bounds,
                        std::string text = {})
{
    FormControl control;
    control.kind = kind;
    control.id = id;
    control.name = std::move(name);
    control.bounds = bounds;
    control.text = std::move(text);
    return control;
}

// The check box may be ticked only while a text format is selected.
void ApplyClickRule(RunningForm& form, const std::vector<ClipboardFormat>& formats)
{
    // ItemIndex can be -1 or beyond the list, which counts as no text format.
    const int32_t index = form.ItemIndex(kFormatList);
    const bool text = index >= 0 && static_cast<size_t>(index) < formats.size() &&
                      editor::IsTextFormat(formats[static_cast<size_t>(index)]);
    form.SetEnabled(kHexTextBox, text);
}

int32_t PreselectedItem(const std::vector<ClipboardFormat>& formats)
{
    const auto found =
        std::find(formats.begin(), formats.end(), static_cast<ClipboardFormat>(rememberedChoice));
    // With formats {own, 1, 8} and 8 remembered, index 2 is preselected; an unset or unlisted
    // choice preselects the first item.
    return rememberedChoice >= 0 && found != formats.end()
               ? static_cast<int32_t>(found - formats.begin())
               : 0;
}

} // namespace

namespace editor {

int32_t RememberedFormatChoice()
{
    return rememberedChoice;
}

void SetRememberedFormatChoice(int32_t format)
{
    rememberedChoice = format;
}

FormDescription FormatSelDialogForm(const std::vector<ClipboardFormat>& formats, bool hexText,
                                    Point screenSize)
{
    FormDescription form;
    form.caption = kCaption;
    // A quarter of the screen each way: a 1920 by 1080 screen gives a 480 by 270 client area.
    form.clientWidth = screenSize.x / 4;
    form.clientHeight = screenSize.y / 4;
    form.centeredOnScreen = true;
    const int32_t width = form.clientWidth;
    const int32_t height = form.clientHeight;
    const int32_t buttonWidth = width / 2 - 32;
    const int32_t buttonTop = height - kButtonHeight - 8;
    const int32_t checkTop = buttonTop - kCheckBoxHeight - 8;
    // For 480 by 270: buttons 208 wide at top 237 (OK from 16, Cancel from 256), check box at 212
    // and a list 204 high, leaving 8-pixel gaps between them.
    const int32_t listHeight = height - kButtonHeight - kCheckBoxHeight - 24;

    FormControl list =
        MakeControl(FormControlKind::ListBox, kFormatList, "FormatList", {0, 0, width, listHeight});
    for (const ClipboardFormat format : formats)
        list.items.push_back(ClipboardFormatDisplayName(format));
    list.itemIndex = PreselectedItem(formats);
    // formats must not be empty, since the preselected item is read here; ShowFormatSelDialog
    // returns before building the form for an empty list.
    const bool text = IsTextFormat(formats[static_cast<size_t>(list.itemIndex)]);

    FormControl check = MakeControl(FormControlKind::CheckBox, kHexTextBox, "HexTextBox",
                                    {16, checkTop, width, checkTop + kCheckBoxHeight}, "Hex Text");
    check.checked = hexText;
    // The box starts disabled unless the preselected format is text; ApplyClickRule updates it as
    // the selection moves.
    check.enabled = text;
    FormControl ok =
        MakeControl(FormControlKind::Button, kOkButton, "OKButton",
                    {16, buttonTop, 16 + buttonWidth, buttonTop + kButtonHeight}, "OK");
    ok.modalResult = ModalResult::Ok;
    ok.isDefault = true;
    const int32_t cancelLeft = width - buttonWidth - 16;
    FormControl cancel = MakeControl(
        FormControlKind::Button, kCancelButton, "CancelButton",
        {cancelLeft, buttonTop, cancelLeft + buttonWidth, buttonTop + kButtonHeight}, "Cancel");
    cancel.modalResult = ModalResult::Cancel;
    form.controls = {list, check, ok, cancel};
    return form;
}

bool ShowFormatSelDialog(NativeWindow owner, const std::vector<ClipboardFormat>& formats,
                         bool& hexText, ClipboardFormat& chosen)
{
    // An empty list shows nothing and leaves hexText and chosen untouched.
    if (formats.empty()) return false;
    const FormDescription form = FormatSelDialogForm(formats, hexText, ScreenSize());
    const auto onListBox = [&](RunningForm& running, int32_t, ListBoxEvent event) {
        // A double click accepts the item like OK; every other list event re-applies the check box
        // rule.
        if (event == ListBoxEvent::DoubleClick)
            running.Close(ModalResult::Ok);
        else
            ApplyClickRule(running, formats);
    };
    const FormOutcome outcome = ShowModalForm(owner, form, {}, onListBox);
    const int32_t index = outcome.values.at(kFormatList).itemIndex;
    // Cancel, or no valid selection, returns false with hexText, chosen and the remembered choice
    // unchanged.
    if (outcome.result != ModalResult::Ok || index < 0 ||
        static_cast<size_t>(index) >= formats.size())
        return false;
    chosen = formats[static_cast<size_t>(index)];
    // The box's state counts only for a text format; for any other format hexText keeps its value.
    if (IsTextFormat(chosen)) hexText = outcome.values.at(kHexTextBox).checked;
    rememberedChoice = static_cast<int32_t>(chosen);
    return true;
}

bool ChooseFormat(NativeWindow owner, const std::vector<ClipboardFormat>& accepted,
                  const TFormatEnum& offered, bool& hexText, ClipboardFormat& chosen)
{
    const std::vector<ClipboardFormat> collected = offered.OfferedOf(accepted);
    if (collected.empty()) return false;
    // A single candidate is taken without a dialog, leaving hexText and the remembered choice as
    // they were.
    if (collected.size() == 1) {
        chosen = collected.front();
        return true;
    }
    return ShowFormatSelDialog(owner, collected, hexText, chosen);
}

} // namespace editor
