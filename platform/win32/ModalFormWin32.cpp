// Modal forms on Win32: a dialog from an empty in-memory template, whose controls are made in
// client pixels when it initialises. The dialog procedure is a thunk: the session is bound at
// WM_INITDIALOG (DWLP_USER) and every later message goes to it; nothing escapes the procedure.
#include "platform/ModalForm.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/win32/FormControlsWin32.h"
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
// The colour on which pictures are drawn (resources/make_dialog_pictures.py), as a 32-bit DIB
// pixel: magenta, which no artwork uses.
constexpr uint32_t kPictureKey = 0x00FF00FF;
// The height of a colour box's entries in its drop-down list, unless its description gives one.
constexpr UINT kColorBoxItemHeight = 16;

class FormSession {
public:
    FormSession(const FormDescription& form, const FormButtonHandler& onButton,
                const FormListBoxHandler& onListBox)
        : form_(form), onButton_(onButton), onListBox_(onListBox)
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
            return session->HandleMessage(form, message, wParam, lParam);
        } catch (...) {
            session->failure = std::current_exception();
            ::EndDialog(form, IDCANCEL);
            return TRUE;
        }
    }

    INT_PTR HandleMessage(HWND form, UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message) {
        case WM_INITDIALOG:
            Build(form);
            // Focus is set by Build.
            return FALSE;
        case WM_COMMAND:
            return Command(form, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
        case WM_MEASUREITEM:
            return MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
        case WM_DRAWITEM:
            return DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
        case WM_DESTROY:
            // The controls still exist: they go after their form.
            CaptureValues(form);
            ForgetNames(form);
            return FALSE;
        default:
            return FALSE;
        }
    }

    void Build(HWND form)
    {
        ::SetWindowTextA(form, form_.caption.c_str());
        HWND firstTabStop = nullptr;
        for (const FormControl& control : form_.controls) {
            const HWND window =
                win32::CreateFormControl(form, control, FontFor(control), BitmapFor(control));
            ::SetPropA(window, kControlNameProperty, const_cast<char*>(control.name.c_str()));
            const bool isTabStop = (::GetWindowLongPtrA(window, GWL_STYLE) & WS_TABSTOP) != 0;
            if (firstTabStop == nullptr && isTabStop && control.visible) {
                firstTabStop = window;
            }
        }
        Place(form);
        if (firstTabStop != nullptr) {
            ::SetFocus(firstTabStop);
        }
    }

    // The system font of control: its own or the form's, made once per description.
    HFONT FontFor(const FormControl& control)
    {
        const Font& font = control.font.value_or(form_.font);
        for (const auto& [made, handle] : fonts_) {
            if (made == font) {
                return handle.Get();
            }
        }
        const HDC screen = ::GetDC(nullptr);
        const LOGFONTA logFont = win32::ToLogFont(screen, font);
        ::ReleaseDC(nullptr, screen);
        win32::GdiObject<HFONT> handle(::CreateFontIndirectA(&logFont));
        const HFONT result = handle.Get();
        fonts_.emplace_back(font, std::move(handle));
        return result;
    }

    // The bitmap of a picture or picture button, kept until the form is gone.
    HBITMAP BitmapFor(const FormControl& control)
    {
        if (control.picture.empty()) {
            return nullptr;
        }
        win32::GdiObject<HBITMAP> bitmap(static_cast<HBITMAP>(
            ::LoadImageA(win32::ModuleInstance(), control.picture.c_str(), IMAGE_BITMAP, 0, 0, 0)));
        if (bitmap.Get() == nullptr) {
            throw std::runtime_error("Error loading picture " + control.picture);
        }
        if (control.kind == FormControlKind::Picture) {
            ShowFaceThroughKey(bitmap.Get());
        }
        const HBITMAP result = bitmap.Get();
        bitmaps_.emplace(control.id, std::move(bitmap));
        return result;
    }

    // A picture's artwork stands on the key colour; the form's face, as this system paints it,
    // takes its place, so the picture has no square of another grey around it.
    static void ShowFaceThroughKey(HBITMAP bitmap)
    {
        BITMAP header{};
        ::GetObjectA(bitmap, sizeof header, &header);
        const BITMAPINFO info = win32::TopDownDibInfo(header.bmWidth, header.bmHeight);
        std::vector<uint32_t> pixels(static_cast<size_t>(header.bmWidth) *
                                     static_cast<size_t>(header.bmHeight));
        const HDC screen = ::GetDC(nullptr);
        BITMAPINFO reading = info;
        if (::GetDIBits(screen, bitmap, 0, static_cast<UINT>(header.bmHeight), pixels.data(),
                        &reading, DIB_RGB_COLORS) == header.bmHeight) {
            const uint32_t face = win32::SwapRedAndBlue(::GetSysColor(COLOR_BTNFACE));
            std::replace(pixels.begin(), pixels.end(), kPictureKey, face);
            ::SetDIBits(screen, bitmap, 0, static_cast<UINT>(header.bmHeight), pixels.data(), &info,
                        DIB_RGB_COLORS);
        }
        ::ReleaseDC(nullptr, screen);
    }

    // The list's entries; the selection field is fitted once the box exists.
    bool MeasureItem(MEASUREITEMSTRUCT& item) const
    {
        const FormControl* control = Find(static_cast<int32_t>(item.CtlID));
        if (item.CtlType != ODT_COMBOBOX || control == nullptr) {
            return false;
        }
        item.itemHeight =
            control->itemHeight > 0 ? static_cast<UINT>(control->itemHeight) : kColorBoxItemHeight;
        return true;
    }

    bool DrawItem(const DRAWITEMSTRUCT& item) const
    {
        if (item.CtlType == ODT_COMBOBOX) {
            win32::DrawColorBoxItem(item);
            return true;
        }
        const auto bitmap = bitmaps_.find(static_cast<int32_t>(item.CtlID));
        if (item.CtlType != ODT_BUTTON || bitmap == bitmaps_.end()) {
            return false;
        }
        win32::DrawPictureButton(item, bitmap->second.Get());
        return true;
    }

    // The form's window sized to its client size (or its window height) and centred over its
    // owner, or on the screen when it has none or asks to be.
    void Place(HWND form) const
    {
        RECT frame{0, 0, form_.clientWidth, form_.clientHeight};
        ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrA(form, GWL_STYLE)),
                             FALSE, static_cast<DWORD>(::GetWindowLongPtrA(form, GWL_EXSTYLE)));
        const int width = frame.right - frame.left;
        const int height = form_.windowHeight > 0 ? form_.windowHeight : frame.bottom - frame.top;
        const Point screen = ScreenSize();
        RECT area{0, 0, screen.x, screen.y};
        const HWND owner = ::GetWindow(form, GW_OWNER);
        if (owner != nullptr && !form_.centeredOnScreen) {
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
        if (control->kind == FormControlKind::ColorBox && code == CBN_SELENDOK) {
            win32::ChooseColorBoxColor(::GetDlgItem(form, id));
            return true;
        }
        if (control->kind == FormControlKind::ListBox) {
            return ListBoxCommand(form, id, code);
        }
        const bool isClick =
            (control->kind == FormControlKind::Button && code == BN_CLICKED) ||
            (control->kind == FormControlKind::PictureButton && code == BN_CLICKED) ||
            (control->kind == FormControlKind::Edit && control->notifiesClick &&
             code == win32::kEditClicked);
        if (!isClick) {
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

    bool ListBoxCommand(HWND form, int32_t id, UINT code)
    {
        if (code != LBN_SELCHANGE && code != LBN_DBLCLK) {
            return false;
        }
        if (onListBox_) {
            win32::Win32RunningForm running(form);
            onListBox_(running, id,
                       code == LBN_DBLCLK ? ListBoxEvent::DoubleClick : ListBoxEvent::Click);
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

    void ForgetNames(HWND form) const
    {
        for (const FormControl& control : form_.controls) {
            ::RemovePropA(::GetDlgItem(form, control.id), kControlNameProperty);
        }
    }

    const FormDescription& form_;
    const FormButtonHandler& onButton_;
    const FormListBoxHandler& onListBox_;
    std::vector<std::pair<Font, win32::GdiObject<HFONT>>> fonts_;
    std::map<int32_t, win32::GdiObject<HBITMAP>> bitmaps_;
};

} // namespace

FormOutcome ShowModalForm(NativeWindow owner, const FormDescription& form,
                          const FormButtonHandler& onButton, const FormListBoxHandler& onListBox)
{
    FormSession session(form, onButton, onListBox);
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

Point ScreenSize()
{
    return Point{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

} // namespace platform
