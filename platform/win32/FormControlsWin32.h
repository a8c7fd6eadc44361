// The controls of a Win32 form, made from the system's window classes: what each kind is made of,
// and the drawing of the owner-drawn ones (picture buttons and colour boxes).
#pragma once

#include <windows.h>

#include "platform/ModalForm.h"

namespace platform::win32 {

// The notification code with which an edit that notifies clicks tells its form of a click.
constexpr UINT kEditClicked = 0x7F01;

// Creates control as a visible or hidden child of form, in font; its bitmap, if any, is
// bitmap, which the caller keeps alive as long as the control. Raises std::runtime_error when the
// system cannot make it.
HWND CreateFormControl(HWND form, const FormControl& control, HFONT font, HBITMAP bitmap);

// WM_DRAWITEM of a picture button drawn from the strip bitmap.
void DrawPictureButton(const DRAWITEMSTRUCT& item, HBITMAP strip);
// WM_DRAWITEM of a colour box's entry: a swatch of its colour and its text.
void DrawColorBoxItem(const DRAWITEMSTRUCT& item);

// The arrows of a spin edit; null for any other window.
HWND SpinButtonOf(HWND edit);
// A spin edit's value: its whole text when that is an integer in its range, else the value it
// opened with. A text typed on the way (the "2" of "20" deleted) is never its value.
int32_t SpinValue(HWND edit);

// The colour of a colour box's entry, and setting it.
bool IsColorBox(HWND control);
TColor ColorBoxColor(HWND box);
void SetColorBoxColor(HWND box, TColor color);
// Runs the system's colour dialog for the box over its form; the colour chosen becomes the box's.
void ChooseColorBoxColor(HWND box);

} // namespace platform::win32
