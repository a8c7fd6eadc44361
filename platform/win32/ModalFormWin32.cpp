// Modal forms on Win32: a dialog from an empty in-memory template, whose controls are made in
// client pixels when it initialises. The dialog procedure is a thunk: the session is bound at
// WM_INITDIALOG (DWLP_USER) and every later message goes to it; nothing escapes the procedure.
#include "platform/ModalForm.h"

#include <cstddef>
#include <exception>
#include <stdexcept>

#include "platform/win32/FormDriver.h"
#include "platform/win32/GdiBitmap.h"
#include "platform/win32/GdiCanvas.h"
#include "platform/win32/GdiHandles.h"
#include "platform/win32/Win32RunningForm.h"

namespace platform {

namespace {

// A dialog template with no controls, no menu, the default class and an empty title: caption,
// size and controls are set in pixels afterwards. The system wants it DWORD-aligned.
struct alignas(DWORD) EmptyFormTemplate {
    DLGTEMPLATE dialog;
    WORD menu;
    WORD windowClass;
    WCHAR title;
};
static_assert(offsetof(EmptyFormTemplate, menu) == sizeof(DLGTEMPLATE));

constexpr DWORD kFormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// A combo box's window includes its drop-down list: this many rows of the control's height.
constexpr int32_t kComboDropDownRows = 8;

struct ControlWindowStyle {
    const char* className;
    DWORD style;
    DWORD extendedStyle;
};

ControlWindowStyle WindowStyleOf(const FormControl& control)
{
    switch (control.kind) {
    case FormControlKind::Label:
        return {"STATIC", SS_LEFT, 0};
    case FormControlKind::Edit:
        return {"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case FormControlKind::Button: {
        const DWORD type = control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        return {"BUTTON", type | WS_TABSTOP, 0};
    }
    case FormControlKind::CheckBox:
        return {"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case FormControlKind::ListBox:
        return {"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                WS_EX_CLIENTEDGE};
    case FormControlKind::ComboBox:
        return {"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    }
    throw std::invalid_argument("unknown form control kind");
}

class FormSession {
public:
    FormSession(const FormDescription& form, const FormButtonHandler& onButton)
        : form_(form), onButton_(onButton)
    {
    }

    // Runs the form's modal loop; the result as the dialog ended.
    INT_PTR Run(NativeWindow owner)
    {
        EmptyFormTemplate formTemplate{};
        formTemplate.dialog.style = kFormStyle;
        return ::DialogBoxIndirectParamA(win32::ModuleInstance(), &formTemplate.dialog,
                                         reinterpret_cast<HWND>(owner), Procedure,
                                         reinterpret_cast<LPARAM>(this));
    }

    std::map<int32_t, ControlValue> values;
    // What a handler threw; the form closed because of it.
    std::exception_ptr failure;

private:
    static INT_PTR CALLBACK Procedure(HWND form, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITDIALOG) {
            ::SetWindowLongPtrA(form, DWLP_USER, lParam);
        }
        auto* session = reinterpret_cast<FormSession*>(::GetWindowLongPtrA(form, DWLP_USER));
        if (session == nullptr) {
            return FALSE;
        }
        try {
            return session->HandleMessage(form, message, wParam);
        } catch (...) {
            session->failure = std::current_exception();
            ::EndDialog(form, IDCANCEL);
            return TRUE;
        }
    }

    INT_PTR HandleMessage(HWND form, UINT message, WPARAM wParam)
    {
        switch (message) {
        case WM_INITDIALOG:
            Build(form);
            // Focus is set by Build.
            return FALSE;
        case WM_COMMAND:
            return Command(form, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
        case WM_DESTROY:
            // The controls still exist: they go after their form.
            CaptureValues(form);
            return FALSE;
        default:
            return FALSE;
        }
    }

    void Build(HWND form)
    {
        ::SetWindowTextA(form, form_.caption.c_str());
        const HDC screen = ::GetDC(nullptr);
        const LOGFONTA logFont = win32::ToLogFont(screen, form_.font);
        ::ReleaseDC(nullptr, screen);
        font_.Reset(::CreateFontIndirectA(&logFont));
        HWND firstTabStop = nullptr;
        for (const FormControl& control : form_.controls) {
            const HWND window = CreateControl(form, control);
            if (firstTabStop == nullptr && (::GetWindowLongPtrA(window, GWL_STYLE) & WS_TABSTOP)) {
                firstTabStop = window;
            }
        }
        Place(form);
        if (firstTabStop != nullptr) {
            ::SetFocus(firstTabStop);
        }
    }

    HWND CreateControl(HWND form, const FormControl& control)
    {
        const ControlWindowStyle style = WindowStyleOf(control);
        const int32_t height = control.kind == FormControlKind::ComboBox
                                   ? control.bounds.Height() * (1 + kComboDropDownRows)
                                   : control.bounds.Height();
        const HWND window =
            ::CreateWindowExA(style.extendedStyle, style.className, control.text.c_str(),
                              WS_CHILD | WS_VISIBLE | style.style, control.bounds.left,
                              control.bounds.top, control.bounds.Width(), height, form,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)),
                              win32::ModuleInstance(), nullptr);
        if (window == nullptr) {
            throw std::runtime_error("Error creating form control");
        }
        ::SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
        Fill(form, control);
        return window;
    }

    static void Fill(HWND form, const FormControl& control)
    {
        const HWND window = ::GetDlgItem(form, control.id);
        const bool isList = control.kind == FormControlKind::ListBox;
        const bool isCombo = control.kind == FormControlKind::ComboBox;
        for (const std::string& item : control.items) {
            if (isList || isCombo) {
                ::SendMessageA(window, isList ? LB_ADDSTRING : CB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(item.c_str()));
            }
        }
        if (isList || isCombo) {
            ::SendMessageA(window, isList ? LB_SETCURSEL : CB_SETCURSEL,
                           static_cast<WPARAM>(control.itemIndex), 0);
        }
        if (control.kind == FormControlKind::CheckBox) {
            ::SendMessageA(window, BM_SETCHECK, control.checked ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        if (control.kind == FormControlKind::Button && control.isDefault) {
            ::SendMessageA(form, DM_SETDEFID, static_cast<WPARAM>(control.id), 0);
        }
    }

    // The form's window sized to its client size and centred over its owner (or the screen).
    void Place(HWND form) const
    {
        RECT frame{0, 0, form_.clientWidth, form_.clientHeight};
        ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrA(form, GWL_STYLE)),
                             FALSE, static_cast<DWORD>(::GetWindowLongPtrA(form, GWL_EXSTYLE)));
        const int width = frame.right - frame.left;
        const int height = frame.bottom - frame.top;
        RECT area{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
        const HWND owner = ::GetWindow(form, GW_OWNER);
        if (owner != nullptr) {
            ::GetWindowRect(owner, &area);
        }
        const int left = area.left + (area.right - area.left - width) / 2;
        const int top = area.top + (area.bottom - area.top - height) / 2;
        ::SetWindowPos(form, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    const FormControl* Find(int32_t id) const
    {
        for (const FormControl& control : form_.controls) {
            if (control.id == id) {
                return &control;
            }
        }
        return nullptr;
    }

    // True when the command was the form's to handle.
    bool Command(HWND form, int32_t id, UINT code)
    {
        const FormControl* control = Find(id);
        if (control == nullptr) {
            // Escape and the close box arrive as IDCANCEL.
            if (id == IDCANCEL) {
                ::EndDialog(form, IDCANCEL);
                return true;
            }
            return false;
        }
        if (control->kind != FormControlKind::Button || code != BN_CLICKED) {
            return false;
        }
        if (control->modalResult != ModalResult::None) {
            ::EndDialog(form, static_cast<INT_PTR>(control->modalResult));
        } else if (onButton_) {
            win32::Win32RunningForm running(form);
            onButton_(running, id);
        }
        return true;
    }

    void CaptureValues(HWND form)
    {
        const win32::Win32RunningForm running(form);
        for (const FormControl& control : form_.controls) {
            values[control.id] = running.ValueOf(control.id);
        }
    }

    const FormDescription& form_;
    const FormButtonHandler& onButton_;
    win32::GdiObject<HFONT> font_;
};

} // namespace

FormOutcome ShowModalForm(NativeWindow owner, const FormDescription& form,
                          const FormButtonHandler& onButton)
{
    FormSession session(form, onButton);
    const INT_PTR result = session.Run(owner);
    if (result == -1) {
        throw std::runtime_error("Error creating form");
    }
    if (session.failure) {
        std::rethrow_exception(session.failure);
    }
    if (const std::exception_ptr scriptFailure = win32::TakeFormScriptFailure()) {
        std::rethrow_exception(scriptFailure);
    }
    return FormOutcome{static_cast<ModalResult>(result), std::move(session.values)};
}

} // namespace platform
