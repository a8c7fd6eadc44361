// Keyboard and mouse input as the control handlers receive it. Key codes are the Windows virtual
// key codes on every backend, so the portable code names keys once.
#pragma once

#include <cstdint>

namespace platform {

// The modifier keys and mouse buttons held during an input event, as a set of bits; "exactly
// Ctrl" is shift == kShiftCtrl.
using ShiftState = uint8_t;
constexpr ShiftState kShiftShift = 0x01;
constexpr ShiftState kShiftAlt = 0x02;
constexpr ShiftState kShiftCtrl = 0x04;
constexpr ShiftState kShiftLeftButton = 0x08;
constexpr ShiftState kShiftRightButton = 0x10;
constexpr ShiftState kShiftMiddleButton = 0x20;
// Set on the press that completes a double click.
constexpr ShiftState kShiftDoubleClick = 0x40;

enum class MouseButton : uint8_t { Left, Right, Middle };

// A key code; 0 means no key (a handler that consumes a key sets it to 0).
using KeyCode = uint16_t;
constexpr KeyCode kKeyBack = 0x08;
constexpr KeyCode kKeyTab = 0x09;
constexpr KeyCode kKeyReturn = 0x0D;
constexpr KeyCode kKeyShift = 0x10;
constexpr KeyCode kKeyControl = 0x11;
constexpr KeyCode kKeyMenu = 0x12; // Alt
constexpr KeyCode kKeyEscape = 0x1B;
constexpr KeyCode kKeyPrior = 0x21; // Page Up
constexpr KeyCode kKeyNext = 0x22;  // Page Down
constexpr KeyCode kKeyEnd = 0x23;
constexpr KeyCode kKeyHome = 0x24;
constexpr KeyCode kKeyLeft = 0x25;
constexpr KeyCode kKeyUp = 0x26;
constexpr KeyCode kKeyRight = 0x27;
constexpr KeyCode kKeyDown = 0x28;
constexpr KeyCode kKeyInsert = 0x2D;
constexpr KeyCode kKeyDelete = 0x2E;
// The digit keys '0'..'9' and letter keys 'A'..'Z' have their character codes.

// The keys a control asks its dialog to leave to it, as a set of bits (WM_GETDLGCODE).
using DialogKeys = uint8_t;
constexpr DialogKeys kWantArrows = 0x01;
constexpr DialogKeys kWantTab = 0x02;
constexpr DialogKeys kWantChars = 0x04;
constexpr DialogKeys kWantAllKeys = 0x08;

// One notch of a mouse wheel, in the units of the wheel messages.
constexpr int32_t kWheelDelta = 120;

} // namespace platform
