// Form controls on Win32. The picture buttons and the click-notifying edits are subclassed (the
// subclass procedures catch everything); the owner-drawn items are drawn by the form, which
// receives WM_DRAWITEM and hands it here.
#include "platform/win32/FormControlsWin32.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/win32/CallbackGuard.h"
#include "platform/win32/GdiBitmap.h"
#include "platform/win32/GdiHandles.h"
#include "platform/win32/Win32RunningForm.h"

namespace platform::win32 {

namespace {

// The property that marks a picture button under the mouse.
constexpr const char* kHoveredProperty = "BitraHovered";
// The property of a spin edit that holds its value as the form opened.
constexpr const char* kSpinValueProperty = "BitraSpinValue";
// A picture button's strip bitmap holds this many pictures side by side, each a quarter of its
// width; the indices below pick one, and index 0, the normal picture, is used when none of them
// applies.
constexpr int kPictureStates = 4;
constexpr int kHoveredState = 1;
constexpr int kPressedState = 2;
constexpr int kFocusedState = 3;
// A combo box's window includes its drop-down list: this many rows of the control's height.
constexpr int32_t kComboDropDownRows = 8;
// A first guess of the frame around a drop-down list's selection field.
constexpr int32_t kComboFieldFrame = 6;
// The colour box's swatch is this wide; the padding insets it from the entry's edges, and twice
// the padding separates it from the text.
constexpr int kSwatchWidth = 24;
constexpr int kItemPadding = 2;

// Class and styles handed to CreateWindowExA; the child, visibility and disabled bits are added by
// CreateFormControl.
struct ControlWindowStyle {
    const char* className;
    DWORD style;
    DWORD extendedStyle;
};

// Edit and SpinEdit both become plain edits here, and Fill adds the spin's arrows later. The
// colour box is a selection-only combo whose entries the form draws through DrawColorBoxItem. The
// throw is reached only by a kind outside the listed enumerators.
ControlWindowStyle WindowStyleOf(const FormControl& control)
{
    switch (control.kind) {
    case FormControlKind::Label:
        return {"STATIC", control.wordWrap ? DWORD{SS_LEFT} : DWORD{SS_LEFTNOWORDWRAP}, 0};
    case FormControlKind::Edit:
    case FormControlKind::SpinEdit:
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
    case FormControlKind::Picture:
        return {"STATIC", SS_BITMAP, 0};
    case FormControlKind::PictureButton:
        return {"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0};
    case FormControlKind::ColorBox:
        return {"COMBOBOX",
                CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP,
                0};
    }
    throw std::invalid_argument("unknown form control kind");
}

// Both kinds are COMBOBOX windows, whose window height also covers the drop-down list (see
// WindowBounds).
bool IsCombo(FormControlKind kind)
{
    return kind == FormControlKind::ComboBox || kind == FormControlKind::ColorBox;
}

// The size of a label's text in font, accelerator marks taken out.
SIZE LabelTextSize(const std::string& text, HFONT font)
{
    // Measured on the screen's DC with the font selected. DT_CALCRECT only computes the rectangle,
    // and the previous font is selected back before the DC is released.
    const HDC screen = ::GetDC(nullptr);
    const HGDIOBJ previous = ::SelectObject(screen, font);
    RECT bounds{0, 0, 0, 0};
    ::DrawTextA(screen, text.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
    ::SelectObject(screen, previous);
    ::ReleaseDC(nullptr, screen);
    return SIZE{bounds.right, bounds.bottom};
}

// Hover is kept as a window property. The first mouse move sets it and asks for a WM_MOUSELEAVE,
// and the leave removes it. Each change repaints, so DrawPictureButton, which reads the property,
// shows the right picture. Every message still reaches the default procedure.
LRESULT CALLBACK PictureButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR subclassId, DWORD_PTR)
{
    return AnswerOr(LRESULT{0}, [&] {
        switch (message) {
        case WM_MOUSEMOVE:
            // Only the first move after entering requests tracking; later moves find the property
            // and do nothing. A leave request ends with its one WM_MOUSELEAVE, so removing the
            // property there lets the next entry ask again.
            if (::GetPropA(button, kHoveredProperty) == nullptr) {
                ::SetPropA(button, kHoveredProperty, reinterpret_cast<HANDLE>(1));
                TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, button, 0};
                ::TrackMouseEvent(&track);
                ::InvalidateRect(button, nullptr, FALSE);
            }
            break;
        case WM_MOUSELEAVE:
            ::RemovePropA(button, kHoveredProperty);
            ::InvalidateRect(button, nullptr, FALSE);
            break;
        // This is the last message the window gets: the property and the subclass are removed so
        // nothing stays attached to a destroyed handle.
        case WM_NCDESTROY:
            ::RemovePropA(button, kHoveredProperty);
            ::RemoveWindowSubclass(button, PictureButtonProc, subclassId);
            break;
        default:
            break;
        }
        return ::DefSubclassProc(button, message, wParam, lParam);
    });
}

// A click is a press and a release inside the edit; the form hears of it from its message loop.
LRESULT CALLBACK ClickingEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR subclassId, DWORD_PTR)
{
    return AnswerOr(LRESULT{0}, [&] {
        // Default handling runs first, so the edit has dealt with the release before the form
        // hears of it. The notification is posted in a control's WM_COMMAND form, with id and code
        // in wParam and the handle in lParam, so the form handles it after this procedure returns.
        const LRESULT result = ::DefSubclassProc(edit, message, wParam, lParam);
        if (message == WM_LBUTTONUP) {
            const int id = ::GetDlgCtrlID(edit);
            ::PostMessageA(::GetParent(edit), WM_COMMAND, MAKEWPARAM(id, kEditClicked),
                           reinterpret_cast<LPARAM>(edit));
        } else if (message == WM_NCDESTROY) {
            ::RemoveWindowSubclass(edit, ClickingEditProc, subclassId);
        }
        return result;
    });
}

// Adds nothing to the edit's behaviour; it only removes the stored opening value when the edit is
// destroyed.
LRESULT CALLBACK SpinEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                              UINT_PTR subclassId, DWORD_PTR)
{
    return AnswerOr(LRESULT{0}, [&] {
        if (message == WM_NCDESTROY) {
            ::RemovePropA(edit, kSpinValueProperty);
            ::RemoveWindowSubclass(edit, SpinEditProc, subclassId);
        }
        return ::DefSubclassProc(edit, message, wParam, lParam);
    });
}

// The value is kept in the property's handle itself, through intptr_t, so SpinValue's reverse cast
// gives back negative values too.
void StoreSpinValue(HWND edit, int32_t value)
{
    ::SetPropA(edit, kSpinValueProperty, reinterpret_cast<HANDLE>(static_cast<intptr_t>(value)));
}

// The edit's text as a value of the spin edit's range, none when it is no such integer.
std::optional<int32_t> TypedSpinValue(HWND edit, HWND arrows)
{
    // The range is read from the arrows on each call. With range 0 to 100, "20" and " 20" (strtoll
    // skips leading spaces) give 20. "200", "20a", "-" and a number too large for long long (errno
    // set) give none.
    int32_t minimum = 0;
    int32_t maximum = 0;
    ::SendMessageA(arrows, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&minimum),
                   reinterpret_cast<LPARAM>(&maximum));
    const std::string text = WindowText(edit);
    char* end = nullptr;
    errno = 0;
    const long long typed = std::strtoll(text.c_str(), &end, 10);
    // The empty test matters because strtoll on an empty text returns 0 with end at the
    // terminating nul, which would otherwise pass as 0.
    if (text.empty() || *end != '\0' || errno != 0 || typed < minimum || typed > maximum) {
        return std::nullopt;
    }
    return static_cast<int32_t>(typed);
}

// The up-down class is registered on the first call only. A failure is remembered, so every later
// call throws without retrying.
void EnsureCommonControls()
{
    static const bool initialised = [] {
        INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_UPDOWN_CLASS};
        return ::InitCommonControlsEx(&controls) != FALSE;
    }();
    if (!initialised) {
        throw std::runtime_error("Error creating form control");
    }
}

// The spin edit's arrows at the right inside its bounds, beside the box rather than over its
// border (as UDS_ALIGNRIGHT places them), with its range and value.
void AddSpinButton(HWND form, HWND edit, const FormControl& control)
{
    // The arrows take the scroll-bar width, at most the whole control. With width 80 and a
    // 17-pixel scroll bar, the edit keeps 63 and the arrows sit at left+63, 17 wide. They get no
    // id: SpinButtonOf finds them as the window after the edit whose buddy is the edit.
    EnsureCommonControls();
    const Rect bounds = control.bounds;
    const int32_t arrowsWidth = std::min(::GetSystemMetrics(SM_CXVSCROLL), bounds.Width());
    const int32_t boxWidth = bounds.Width() - arrowsWidth;
    const DWORD visible = control.visible ? WS_VISIBLE : 0;
    // UDS_SETBUDDYINT makes the arrows write their position into the edit's text. UDS_NOTHOUSANDS
    // keeps separators out of it, which TypedSpinValue would reject as trailing characters
    // ("1,000" stops at the comma).
    const HWND arrows =
        ::CreateWindowExA(0, UPDOWN_CLASSA, "",
                          WS_CHILD | visible | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0,
                          0, 0, 0, form, nullptr, ModuleInstance(), nullptr);
    if (arrows == nullptr) {
        throw std::runtime_error("Error creating form control");
    }
    ::SendMessageA(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
    // Placed after the buddy is set, which may size the arrows as the system likes them.
    ::SetWindowPos(edit, nullptr, 0, 0, boxWidth, bounds.Height(),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetWindowPos(arrows, nullptr, bounds.left + boxWidth, bounds.top, arrowsWidth,
                   bounds.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageA(arrows, UDM_SETRANGE32, static_cast<WPARAM>(control.minimum),
                   static_cast<LPARAM>(control.maximum));
    // strtol takes the leading integer of the text: "12abc" gives 12, and a text with no number
    // gives 0.
    const int32_t value = static_cast<int32_t>(std::strtol(control.text.c_str(), nullptr, 10));
    ::SendMessageA(arrows, UDM_SETPOS32, 0, static_cast<LPARAM>(value));
    // The position as the arrows hold it, clamped to the range: the value the box opens with.
    StoreSpinValue(edit, static_cast<int32_t>(::SendMessageA(arrows, UDM_GETPOS32, 0, 0)));
    ::SetWindowSubclass(edit, SpinEditProc, 0, 0);
}

// A drop-down list's closed height is its selection field's and a frame that the system decides:
// the field is set, then corrected by what the system made of it.
void FitSelectionField(HWND box, int32_t height)
{
    // The field starts at the height less the guessed frame, then moves by the difference between
    // the wanted and measured closed height. This runs at most three times and only while the
    // field is positive. With height 24 the field is 18; if the box measures 26, it becomes 16 and
    // is measured again. Without a match the last setting stays, and a height of 6 or less sets
    // nothing.
    const auto closedHeight = [box] {
        RECT bounds{};
        ::GetWindowRect(box, &bounds);
        return bounds.bottom - bounds.top;
    };
    LRESULT field = height - kComboFieldFrame;
    for (int attempt = 0; attempt < 3 && field > 0; ++attempt) {
        ::SendMessageA(box, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
        if (closedHeight() == height) {
            return;
        }
        field += height - closedHeight();
    }
}

// Entries go in the given order, since these styles do not sort, so itemIndex counts in
// control.items, and -1 selects nothing. LB_SETITEMHEIGHT at index 0 sets the height of every row
// of a fixed-height list.
void FillItems(HWND window, const FormControl& control)
{
    const bool isList = control.kind == FormControlKind::ListBox;
    for (const std::string& item : control.items) {
        ::SendMessageA(window, isList ? LB_ADDSTRING : CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(item.c_str()));
    }
    ::SendMessageA(window, isList ? LB_SETCURSEL : CB_SETCURSEL,
                   static_cast<WPARAM>(control.itemIndex), 0);
    if (isList && control.itemHeight > 0) {
        ::SendMessageA(window, LB_SETITEMHEIGHT, 0, static_cast<LPARAM>(control.itemHeight));
    }
}

// Per-kind setup that needs the created window. A colour box holds a single entry: its text comes
// from control.text and its colour is that entry's item data. The entry is selected so the closed
// box draws it, and the field is fitted only after the entry exists.
void Fill(HWND form, HWND window, const FormControl& control, HBITMAP bitmap)
{
    switch (control.kind) {
    case FormControlKind::ListBox:
    case FormControlKind::ComboBox:
        FillItems(window, control);
        break;
    case FormControlKind::ColorBox:
        ::SendMessageA(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(control.text.c_str()));
        ::SendMessageA(window, CB_SETCURSEL, 0, 0);
        SetColorBoxColor(window, control.color);
        FitSelectionField(window, control.bounds.Height());
        break;
    case FormControlKind::CheckBox:
        ::SendMessageA(window, BM_SETCHECK, control.checked ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case FormControlKind::Button:
        // The form's default id decides which button Enter presses; the BS_DEFPUSHBUTTON style
        // only draws the button as the default.
        if (control.isDefault) {
            ::SendMessageA(form, DM_SETDEFID, static_cast<WPARAM>(control.id), 0);
        }
        break;
    case FormControlKind::Picture:
        ::SendMessageA(window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
        // The picture control takes the bitmap's size: it is given its bounds again.
        ::SetWindowPos(window, nullptr, 0, 0, control.bounds.Width(), control.bounds.Height(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case FormControlKind::PictureButton:
        ::SetWindowSubclass(window, PictureButtonProc, 0, 0);
        break;
    case FormControlKind::SpinEdit:
        AddSpinButton(form, window, control);
        break;
    case FormControlKind::Edit:
        if (control.notifiesClick) {
            ::SetWindowSubclass(window, ClickingEditProc, 0, 0);
        }
        break;
    case FormControlKind::Label:
        break;
    }
}

// An auto-sized label keeps its top-left corner and takes its text's measured size. A combo's
// window adds eight control heights for its list, so a 21-high combo becomes a 189-high window.
Rect WindowBounds(const FormControl& control, HFONT font)
{
    Rect bounds = control.bounds;
    if (control.kind == FormControlKind::Label && control.autoSize) {
        const SIZE size = LabelTextSize(control.text, font);
        bounds.right = bounds.left + size.cx;
        bounds.bottom = bounds.top + size.cy;
    }
    if (IsCombo(control.kind)) {
        bounds.bottom += control.bounds.Height() * kComboDropDownRows;
    }
    return bounds;
}

} // namespace

// The id is passed as the menu handle, which makes it the child's control id that GetDlgCtrlID
// returns and WM_COMMAND carries. A colour box gets no window text because Fill puts its text in
// as its entry. The font is set without a redraw before Fill configures the kind.
HWND CreateFormControl(HWND form, const FormControl& control, HFONT font, HBITMAP bitmap)
{
    const ControlWindowStyle style = WindowStyleOf(control);
    const Rect bounds = WindowBounds(control, font);
    const DWORD visible = control.visible ? WS_VISIBLE : 0;
    const DWORD disabled = control.enabled ? 0 : WS_DISABLED;
    const char* text = control.kind == FormControlKind::ColorBox ? "" : control.text.c_str();
    const HWND window = ::CreateWindowExA(
        style.extendedStyle, style.className, text, WS_CHILD | visible | disabled | style.style,
        bounds.left, bounds.top, bounds.Width(), bounds.Height(), form,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), ModuleInstance(), nullptr);
    if (window == nullptr) {
        throw std::runtime_error("Error creating form control");
    }
    ::SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    Fill(form, window, control, bitmap);
    return window;
}

// The state is chosen in the order pressed, hovered, focused, else normal. Each picture is a
// quarter of the strip: a 128x32 strip gives 32-wide pictures, with the hovered one taken from
// x=32 and stretched over the whole button. The memory DC gets its previous object back after the
// copy.
void DrawPictureButton(const DRAWITEMSTRUCT& item, HBITMAP strip)
{
    int state = 0;
    if (item.itemState & ODS_SELECTED) {
        state = kPressedState;
    } else if (::GetPropA(item.hwndItem, kHoveredProperty) != nullptr) {
        state = kHoveredState;
    } else if (item.itemState & ODS_FOCUS) {
        state = kFocusedState;
    }
    const int width = item.rcItem.right - item.rcItem.left;
    const int height = item.rcItem.bottom - item.rcItem.top;
    BITMAP header{};
    ::GetObjectA(strip, sizeof header, &header);
    MemoryDc pictures(item.hDC);
    const HGDIOBJ previous = ::SelectObject(pictures.Get(), strip);
    const int pictureWidth = header.bmWidth / kPictureStates;
    ::StretchBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, pictures.Get(),
                 state * pictureWidth, 0, pictureWidth, header.bmHeight, SRCCOPY);
    ::SelectObject(pictures.Get(), previous);
}

// The background is filled first in the highlight or window colour. An item id of -1 means there
// is no entry to draw, so it gets the background alone. Otherwise a black-framed swatch of the
// entry's item-data colour follows, then the text and, when focused, a focus rectangle.
void DrawColorBoxItem(const DRAWITEMSTRUCT& item)
{
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const HDC dc = item.hDC;
    RECT area = item.rcItem;
    ::FillRect(dc, &area, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID == static_cast<UINT>(-1)) {
        return;
    }
    RECT swatch{area.left + kItemPadding, area.top + kItemPadding,
                area.left + kItemPadding + kSwatchWidth, area.bottom - kItemPadding};
    const GdiObject<HBRUSH> brush(
        ::CreateSolidBrush(ColorToRGB(static_cast<TColor>(item.itemData))));
    ::FillRect(dc, &swatch, brush.Get());
    ::FrameRect(dc, &swatch, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    const std::string text = [&] {
        const LRESULT length = ::SendMessageA(item.hwndItem, CB_GETLBTEXTLEN, item.itemID, 0);
        // The buffer is one byte longer than the text for the terminating nul, and a negative
        // length (an error) gives an empty text. Building the result from c_str cuts it at that
        // nul.
        std::string buffer(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
        ::SendMessageA(item.hwndItem, CB_GETLBTEXT, item.itemID,
                       reinterpret_cast<LPARAM>(buffer.data()));
        return std::string(buffer.c_str());
    }();
    // With the entry at left 0, the swatch spans 2 to 26 and the text starts at 30.
    RECT textArea{swatch.right + 2 * kItemPadding, area.top, area.right, area.bottom};
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    ::DrawTextA(dc, text.c_str(), -1, &textArea, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (item.itemState & ODS_FOCUS) {
        ::DrawFocusRect(dc, &area);
    }
}

// The window after the edit counts only if its class matches the up-down class, compared without
// case, and its buddy is this edit. A plain edit, or arrows buddied with another window, gives
// null.
HWND SpinButtonOf(HWND edit)
{
    const HWND next = ::GetWindow(edit, GW_HWNDNEXT);
    if (next == nullptr) {
        return nullptr;
    }
    char className[32] = {};
    ::GetClassNameA(next, className, sizeof className);
    const bool isArrows = ::lstrcmpiA(className, UPDOWN_CLASSA) == 0;
    return isArrows && reinterpret_cast<HWND>(::SendMessageA(next, UDM_GETBUDDY, 0, 0)) == edit
               ? next
               : nullptr;
}

// The typed text wins when it is a whole integer in range. Otherwise the value stored when the
// form opened is returned; arrow clicks do not change it, though they rewrite the text that is
// read first.
int32_t SpinValue(HWND edit)
{
    const HWND arrows = SpinButtonOf(edit);
    if (arrows == nullptr) {
        throw std::invalid_argument("the control is no spin edit");
    }
    if (const std::optional<int32_t> typed = TypedSpinValue(edit, arrows)) {
        return *typed;
    }
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(::GetPropA(edit, kSpinValueProperty)));
}

// Only the colour box kind is a combo box with CBS_OWNERDRAWFIXED; the plain ComboBox kind lacks
// that style.
bool IsColorBox(HWND control)
{
    char className[32] = {};
    ::GetClassNameA(control, className, sizeof className);
    return ::lstrcmpiA(className, "ComboBox") == 0 &&
           (::GetWindowLongPtrA(control, GWL_STYLE) & CBS_OWNERDRAWFIXED) != 0;
}

TColor ColorBoxColor(HWND box)
{
    return static_cast<TColor>(::SendMessageA(box, CB_GETITEMDATA, 0, 0));
}

// The colour is the item data of entry 0; invalidating with erase makes the box redraw that entry
// with the new swatch.
void SetColorBoxColor(HWND box, TColor color)
{
    ::SendMessageA(box, CB_SETITEMDATA, 0, static_cast<LPARAM>(color));
    ::InvalidateRect(box, nullptr, TRUE);
}

// The dialog is owned by the box's parent and opens on the box's colour (CC_RGBINIT). It changes
// the box only when the user confirms, and a cancel leaves it as it was. The sixteen custom
// colours start white and persist across calls.
void ChooseColorBoxColor(HWND box)
{
    // The user's custom colours live as long as the library, as the system's dialog expects.
    static std::array<COLORREF, 16> customColors = [] {
        std::array<COLORREF, 16> colors;
        colors.fill(RGB(255, 255, 255));
        return colors;
    }();
    CHOOSECOLORA choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = ::GetParent(box);
    choice.rgbResult = ColorToRGB(ColorBoxColor(box));
    choice.lpCustColors = customColors.data();
    choice.Flags = CC_RGBINIT;
    if (::ChooseColorA(&choice)) {
        SetColorBoxColor(box, static_cast<TColor>(choice.rgbResult));
    }
}

} // namespace platform::win32
