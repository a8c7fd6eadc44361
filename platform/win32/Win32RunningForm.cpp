// Reading and changing the controls of a running dialog through their window messages.
#include "platform/win32/Win32RunningForm.h"

#include <commdlg.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/FormControlsWin32.h"
#include "platform/win32/GdiCanvas.h"

namespace platform::win32 {

namespace {

// Room for a long path chosen in the open-file dialog.
constexpr size_t kPathCapacity = 32768;

// Controls are classified by their window class name, and buttons further by their style type.
enum class ControlClass : uint8_t { ListBox, ComboBox, PushButton, OtherButton, Other };

ControlClass ClassOf(HWND control)
{
    char name[32] = {};
    ::GetClassNameA(control, name, sizeof name);
    // Window class names compare without regard to case, hence lstrcmpiA. A name longer than the
    // buffer is cut short and matches nothing.
    if (::lstrcmpiA(name, "ListBox") == 0) {
        return ControlClass::ListBox;
    }
    if (::lstrcmpiA(name, "ComboBox") == 0) {
        return ControlClass::ComboBox;
    }
    if (::lstrcmpiA(name, "Button") == 0) {
        const LONG_PTR type = ::GetWindowLongPtrA(control, GWL_STYLE) & BS_TYPEMASK;
        // Owner-drawn buttons count as push buttons, so Press accepts the form's picture buttons.
        // Check boxes and radio buttons fall under OtherButton, the only kind whose checked state
        // ValueOf reports.
        const bool pushes =
            type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
        return pushes ? ControlClass::PushButton : ControlClass::OtherButton;
    }
    return ControlClass::Other;
}

// The messages of the two list classes that the form's operations use.
struct ListMessages {
    // The same five operations, named per class, let Text, SetText, ItemIndex and SetItemIndex
    // share one path for list boxes and combo boxes.
    UINT getCurrent, setCurrent, getTextLength, getText, findExact;
};

constexpr ListMessages kListBoxMessages{LB_GETCURSEL, LB_SETCURSEL, LB_GETTEXTLEN, LB_GETTEXT,
                                        LB_FINDSTRINGEXACT};
constexpr ListMessages kComboBoxMessages{CB_GETCURSEL, CB_SETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT,
                                         CB_FINDSTRINGEXACT};

// Null for any other class. Callers then fall back to window text, report -1, or throw.
const ListMessages* ListMessagesOf(HWND control)
{
    switch (ClassOf(control)) {
    case ControlClass::ListBox:
        return &kListBoxMessages;
    case ControlClass::ComboBox:
        return &kComboBoxMessages;
    default:
        return nullptr;
    }
}

int32_t SelectedItem(HWND list, const ListMessages& messages)
{
    const LRESULT index = ::SendMessageA(list, messages.getCurrent, 0, 0);
    // The error value returned when nothing is selected is negative and becomes -1.
    return index < 0 ? -1 : static_cast<int32_t>(index);
}

std::string ItemText(HWND list, const ListMessages& messages, int32_t index)
{
    const LRESULT length = ::SendMessageA(list, messages.getTextLength, index, 0);
    // A zero length, or an error for a bad index, gives an empty string.
    if (length <= 0) {
        return {};
    }
    // One more character than the length, for the terminator.
    std::vector<char> text(static_cast<size_t>(length) + 1);
    ::SendMessageA(list, messages.getText, index, reinterpret_cast<LPARAM>(text.data()));
    return std::string(text.data());
}

} // namespace

std::string WindowText(HWND window)
{
    const int length = ::GetWindowTextLengthA(window);
    // A length of 0 still allocates one character, so an empty title yields "".
    std::vector<char> text(static_cast<size_t>(length) + 1);
    ::GetWindowTextA(window, text.data(), length + 1);
    return std::string(text.data());
}

HWND Win32RunningForm::Control(int32_t id) const
{
    const HWND control = ::GetDlgItem(form_, id);
    // GetDlgItem returns null when the form has no child with that id.
    if (control == nullptr) {
        throw std::out_of_range("the form has no control " + std::to_string(id));
    }
    return control;
}

std::string Win32RunningForm::Caption() const
{
    return WindowText(form_);
}

std::string Win32RunningForm::Text(int32_t id) const
{
    const HWND control = Control(id);
    if (const ListMessages* list = ListMessagesOf(control)) {
        const int32_t selected = SelectedItem(control, *list);
        // For a list, the text of the selected item, or empty when none is selected.
        return selected < 0 ? std::string() : ItemText(control, *list, selected);
    }
    return WindowText(control);
}

void Win32RunningForm::SetText(int32_t id, const std::string& text)
{
    const HWND control = Control(id);
    if (const ListMessages* list = ListMessagesOf(control)) {
        // A start index of -1 searches the whole list. The match is exact but ignores case.
        const LRESULT index = ::SendMessageA(control, list->findExact, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(text.c_str()));
        // An unknown item throws and leaves the selection as it was.
        if (index < 0) {
            throw std::out_of_range("control " + std::to_string(id) + " has no item " + text);
        }
        ::SendMessageA(control, list->setCurrent, static_cast<WPARAM>(index), 0);
        return;
    }
    ::SetWindowTextA(control, text.c_str());
}

bool Win32RunningForm::Checked(int32_t id) const
{
    // Only a fully checked state reads as true; an indeterminate check box reads false.
    return ::SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32RunningForm::SetChecked(int32_t id, bool checked)
{
    ::SendMessageA(Control(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

int32_t Win32RunningForm::ItemIndex(int32_t id) const
{
    const HWND control = Control(id);
    const ListMessages* list = ListMessagesOf(control);
    // Controls without items report -1.
    return list == nullptr ? -1 : SelectedItem(control, *list);
}

void Win32RunningForm::SetItemIndex(int32_t id, int32_t index)
{
    const HWND control = Control(id);
    const ListMessages* list = ListMessagesOf(control);
    if (list == nullptr) {
        throw std::invalid_argument("control " + std::to_string(id) + " has no items");
    }
    ::SendMessageA(control, list->setCurrent, static_cast<WPARAM>(index), 0);
}

// The button is pressed only if it is a push or owner-drawn button and is enabled.
void Win32RunningForm::Press(int32_t id)
{
    const HWND button = Control(id);
    if (ClassOf(button) != ControlClass::PushButton) {
        throw std::invalid_argument("control " + std::to_string(id) + " is no push button");
    }
    if (!::IsWindowEnabled(button)) {
        throw std::logic_error("the disabled button " + std::to_string(id) + " was pressed");
    }
    // What a click makes the button send to its form.
    ::SendMessageA(form_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// EndDialog only records the result; the dialog ends once its modal loop regains control.
void Win32RunningForm::Close(ModalResult result)
{
    ::EndDialog(form_, static_cast<INT_PTR>(result));
}

std::optional<std::string> Win32RunningForm::ChooseOpenFile(const std::string& title)
{
    // The zero-filled buffer gives the dialog no initial file name.
    std::vector<char> path(kPathCapacity, '\0');
    OPENFILENAMEA choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = form_;
    choice.lpstrFile = path.data();
    choice.nMaxFile = static_cast<DWORD>(path.size());
    choice.lpstrTitle = title.empty() ? nullptr : title.c_str();
    choice.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    // Cancelling and failing both yield nullopt.
    if (!::GetOpenFileNameA(&choice)) {
        return std::nullopt;
    }
    return std::string(path.data());
}

std::optional<std::string> Win32RunningForm::ChooseFontName(const Font& initial)
{
    const HDC screen = ::GetDC(nullptr);
    // The initial font's size is converted with the screen's resolution, and
    // CF_INITTOLOGFONTSTRUCT makes the dialog open on it. Only the chosen face name is returned;
    // the size and effects picked are dropped.
    LOGFONTA logFont = ToLogFont(screen, initial);
    ::ReleaseDC(nullptr, screen);
    CHOOSEFONTA choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = form_;
    choice.lpLogFont = &logFont;
    choice.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
    if (!::ChooseFontA(&choice)) {
        return std::nullopt;
    }
    return std::string(logFont.lfFaceName);
}

bool Win32RunningForm::Enabled(int32_t id) const
{
    return ::IsWindowEnabled(Control(id)) != FALSE;
}

void Win32RunningForm::SetEnabled(int32_t id, bool enabled)
{
    ::EnableWindow(Control(id), enabled ? TRUE : FALSE);
}

void Win32RunningForm::ClickItem(int32_t id, int32_t index)
{
    ClickListItem(id, index, false);
}

void Win32RunningForm::DoubleClickItem(int32_t id, int32_t index)
{
    ClickListItem(id, index, true);
}

void Win32RunningForm::ClickListItem(int32_t id, int32_t index, bool twice)
{
    const HWND list = Control(id);
    if (ClassOf(list) != ControlClass::ListBox) {
        throw std::invalid_argument("control " + std::to_string(id) + " is no list box");
    }
    if (!::IsWindowEnabled(list)) {
        throw std::logic_error("the disabled list box " + std::to_string(id) + " was clicked");
    }
    ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // What a list box with LBS_NOTIFY sends its form for a click, and then for a double click.
    const auto lParam = reinterpret_cast<LPARAM>(list);
    ::SendMessageA(form_, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), lParam);
    // The handler of the selection change may have ended the form. The double click is sent only
    // while form_ still names a window.
    if (twice && ::IsWindow(form_)) {
        ::SendMessageA(form_, WM_COMMAND, MAKEWPARAM(id, LBN_DBLCLK), lParam);
    }
}

ControlValue Win32RunningForm::ValueOf(int32_t id) const
{
    const HWND control = Control(id);
    const ControlClass kind = ClassOf(control);
    // The checked state is read only for non-push buttons, so other controls report false.
    ControlValue value{Text(id), kind == ControlClass::OtherButton && Checked(id), ItemIndex(id)};
    // A control with a spin button reports the spin value as decimal text in place of its window
    // text.
    if (SpinButtonOf(control) != nullptr) {
        value.text = std::to_string(SpinValue(control));
    }
    if (IsColorBox(control)) {
        value.color = ColorBoxColor(control);
    }
    return value;
}

} // namespace platform::win32
