/*
 * Ties the hex editor to its host object. On a click it writes the trimmed caret-offset text into
 * PositionVariable. It sizes its window to the parent's client area on request. It answers the
 * host control message, whose LParam selects a request code and whose WParam carries that
 * request's argument.
 */
#include "plugin/BitraEditor.h"

#include "plugin/HostServices.h"

#include <windows.h>

namespace bitra {
namespace {

// Request codes carried in LParam of kHostControlMessage. kQuery has no case of its own in
// CustomMessage.
enum HostRequest : intptr_t { kResize = 4, kPaint = 5, kQuery = 6, kDisable = 7, kEnable = 8 };

// The text without leading and trailing characters of code 32 or less.
std::string TrimControlsAndBlanks(const std::string& text)
{
    // Comparing as unsigned char keeps bytes 128 to 255 from counting as blanks where char is
    // signed.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    // An empty or all-blank text makes first meet last, which gives an empty string. "  12\r\n"
    // gives "12".
    return text.substr(first, last - first);
}

} // namespace

void BitraEditor::FillParent()
{
    HWND window = reinterpret_cast<HWND>(Handle());
    RECT client{};
    GetClientRect(GetParent(window), &client);
    // A parent client rect of 0,0,400,300 gives bounds 0,0,400,300. The control's bounds and the
    // native window get the same size.
    SetBounds({0, 0, client.right - client.left, client.bottom - client.top});
    SetWindowPos(window, HWND_TOP, 0, 0, client.right - client.left, client.bottom - client.top,
                 SWP_SHOWWINDOW);
    SetVisible(true);
}

// Replaces the grid's own click handling: the host hears of every caret move.
void BitraEditor::Click()
{
    SetHostVariable(PositionVariable.c_str(),
                    TrimControlsAndBlanks(GetPositionText(static_cast<uint32_t>(CaretOffset()))));
}

bool BitraEditor::CustomMessage(uint32_t message, uintptr_t wParam, intptr_t lParam,
                                intptr_t& result)
{
    // Only the host control message is handled here; every other message goes on to the base
    // editor unchanged.
    if (message != kHostControlMessage)
        return TQzHexEditorEx::CustomMessage(message, wParam, lParam, result);
    switch (lParam) {
    case kResize:
        FillParent();
        break;
    case kPaint:
        // WParam is the device context to paint into, at origin 0,0. When it is 0 nothing is
        // painted.
        if (wParam != 0) PaintTo(static_cast<platform::NativeDeviceContext>(wParam), {0, 0});
        break;
    case kDisable:
        SetEnabled(false);
        break;
    case kEnable:
        SetEnabled(true);
        break;
    default:
        break; // kQuery and unknown codes: nothing but the result 0
    }
    // Every host request, including unknown codes, is answered 0 and marked handled, so the base
    // editor never sees this message.
    result = 0;
    return true;
}

} // namespace bitra
