// The form controls beyond the standard ones on real windows: spin edits, colour boxes, picture
// buttons, pictures, clicking edits, hidden controls and control fonts.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/ModalForm.h"
#include "tests/support/Win32TestSupport.h"

namespace {

using platform::FormControl;
using platform::FormControlKind;
using platform::ModalResult;
using platform::RunningForm;

// The caption the driver and FormControlWindow find the form by.
constexpr const char* kCaption = "Bitra Control Form";
constexpr int32_t kSpin = 3;
constexpr int32_t kColors = 4;
constexpr int32_t kPictureButton = 5;
constexpr int32_t kPicture = 6;
constexpr int32_t kClickingEdit = 7;
constexpr int32_t kHiddenLabel = 8;
constexpr int32_t kOk = 9;
constexpr int32_t kCancel = 10;

// Builds a control with only kind, id, bounds and text set; the rest keep FormControl's defaults.
FormControl Item(FormControlKind kind, int32_t id, platform::Rect bounds, const char* text = "")
{
    FormControl control;
    control.kind = kind;
    control.id = id;
    control.bounds = bounds;
    control.text = text;
    return control;
}

platform::FormDescription ControlForm()
{
    platform::FormDescription form;
    form.caption = kCaption;
    form.clientWidth = 300;
    form.clientHeight = 200;
    // The spin opens at 16 and accepts -5 to 100; its bounds are 10, 10 to 81, 34.
    FormControl spin = Item(FormControlKind::SpinEdit, kSpin, {10, 10, 81, 34}, "16");
    spin.minimum = -5;
    spin.maximum = 100;
    FormControl colors = Item(FormControlKind::ColorBox, kColors, {10, 40, 200, 62}, "Custom...");
    colors.color = 0x000000FF;
    FormControl button = Item(FormControlKind::PictureButton, kPictureButton, {210, 40, 234, 64});
    button.picture = "DIALOGBUTTON";
    FormControl picture = Item(FormControlKind::Picture, kPicture, {10, 70, 47, 109});
    picture.picture = "DIALOGINFO";
    FormControl edit = Item(FormControlKind::Edit, kClickingEdit, {60, 70, 200, 91}, "click me");
    // A click in this edit calls the form's button handler with its id.
    edit.notifiesClick = true;
    FormControl hidden = Item(FormControlKind::Label, kHiddenLabel, {60, 100, 200, 120}, "hidden");
    // Hidden, and given its own font, so both settings are applied to a control that never shows.
    hidden.visible = false;
    hidden.font = platform::Font{};
    hidden.font->name = "Arial";
    hidden.font->size = -19;
    FormControl ok = Item(FormControlKind::Button, kOk, {200, 160, 265, 185}, "OK");
    ok.modalResult = ModalResult::Ok;
    // No cancel button here; SpinEditTakesItsWholeTypedTextOnlyWhenItIsAValidValue appends one
    // when it needs it.
    form.controls = {spin, colors, button, picture, edit, hidden, ok};
    return form;
}

HWND FormControlWindow(int32_t id)
{
    // Null if the form is not open.
    return ::GetDlgItem(::FindWindowA("#32770", kCaption), id);
}

TEST(ModalFormControls, SpinEditGivesItsTypedValueOrItsOpeningOne)
{
    struct Case {
        const char* typed;
        const char* value;
    };
    // Only whole integers within -5 to 100 replace the opening 16; "101" is above the maximum, and
    // "abc", "" and "7x" are not integers.
    const std::vector<Case> cases = {{"42", "42"},  {"-5", "-5"}, {"101", "16"},
                                     {"abc", "16"}, {"", "16"},   {"7x", "16"}};
    for (const Case& tested : cases) {
        platform::AnswerNextForm(kCaption, [&](RunningForm& form) {
            form.SetText(kSpin, tested.typed);
            form.Press(kOk);
        });
        const platform::FormOutcome outcome = platform::ShowModalForm(0, ControlForm());
        EXPECT_EQ(outcome.values.at(kSpin).text, tested.value) << tested.typed;
    }
}

// Keys as a user types them into an edit: each character a WM_CHAR, '\b' a Backspace; the edit
// tells its form of every change on the way.
void TypeInto(HWND edit, bool overAll, const std::string& keys)
{
    // overAll selects 0 to -1, the whole text, so the first key replaces it; otherwise the
    // selection is empty at the end, so keys append.
    const LPARAM end = overAll ? -1 : ::GetWindowTextLengthA(edit);
    ::SendMessageA(edit, EM_SETSEL, overAll ? 0 : static_cast<WPARAM>(end), end);
    for (const char key : keys) {
        ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(key), 1);
    }
}

TEST(ModalFormControls, SpinEditTakesItsWholeTypedTextOnlyWhenItIsAValidValue)
{
    struct Case {
        const char* opened;
        bool limited; // -5 to 100, or any integer
        bool overAll; // typed over the selected text, or at its end
        const char* keys;
        // Which button closes the form; a cancelled form still reports the spin's value.
        ModalResult closedWith;
        const char* value;
    };
    // Most keys pass through texts that are valid values on their way to one that is not.
    const std::vector<Case> cases = {
        {"20", false, true, "2147483648", ModalResult::Ok, "20"},
        {"20", false, false, "\b\babc", ModalResult::Ok, "20"},
        {"20", false, true, "-2147483648", ModalResult::Ok, "-2147483648"},
        {"20", false, false, "\b7", ModalResult::Ok, "27"},
        {"16", true, true, "150", ModalResult::Ok, "16"},
        {"16", true, true, "-51", ModalResult::Ok, "16"},
        {"16", true, true, "-5", ModalResult::Ok, "-5"},
        {"16", true, false, "\b\b", ModalResult::Ok, "16"},
        {"16", true, true, "150", ModalResult::Cancel, "16"},
        // A box opens with its value clamped to the range.
        {"200", true, false, "x", ModalResult::Ok, "100"},
    };
    // Worked through: "20", then "\b7", gives "2" and then "27"; "2147483648" overflows a 32-bit
    // integer and keeps 20; "200" opens clamped to 100, and "100x" is invalid, so 100 stays.
    for (const Case& tested : cases) {
        platform::FormDescription description = ControlForm();
        FormControl cancel = Item(FormControlKind::Button, kCancel, {100, 160, 165, 185}, "Cancel");
        cancel.modalResult = ModalResult::Cancel;
        // Appended before the spin reference is taken, because push_back can reallocate and would
        // leave an earlier reference dangling.
        description.controls.push_back(cancel);
        // The spin is the first control ControlForm lists.
        FormControl& spin = description.controls.front();
        spin.text = tested.opened;
        if (!tested.limited) {
            // Unlimited means the full 32-bit range, so only overflow or non-digits are invalid.
            spin.minimum = std::numeric_limits<int32_t>::min();
            spin.maximum = std::numeric_limits<int32_t>::max();
        }
        platform::AnswerNextForm(kCaption, [&](RunningForm& form) {
            TypeInto(FormControlWindow(kSpin), tested.overAll, tested.keys);
            form.Press(tested.closedWith == ModalResult::Ok ? kOk : kCancel);
        });
        const platform::FormOutcome outcome = platform::ShowModalForm(0, description);
        EXPECT_EQ(outcome.result, tested.closedWith) << tested.keys;
        EXPECT_EQ(outcome.values.at(kSpin).text, tested.value)
            << tested.opened << " then " << tested.keys;
    }
}

// A window's bounds in its parent's client pixels.
RECT BoundsInParent(HWND window)
{
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

TEST(ModalFormControls, SpinEditBoxAndArrowsFillItsBoundsSideBySide)
{
    platform::AnswerNextForm(kCaption, [](RunningForm& form) {
        const HWND edit = FormControlWindow(kSpin);
        // The arrows are the window right after the edit in z-order.
        const HWND arrows = ::GetWindow(edit, GW_HWNDNEXT);
        const RECT box = BoundsInParent(edit);
        const RECT buttons = BoundsInParent(arrows);
        // The designed bounds: 10, 10 to 81, 34.
        EXPECT_EQ(box.left, 10);
        EXPECT_EQ(box.top, 10);
        EXPECT_EQ(box.bottom, 34);
        // The box and its arrows share the designed bounds with no gap: the box runs from 10 and
        // the arrows end at 81.
        EXPECT_EQ(buttons.left, box.right) << "the arrows begin where the box ends";
        EXPECT_EQ(buttons.right, 81);
        EXPECT_EQ(buttons.top, 10);
        EXPECT_EQ(buttons.bottom, 34);
        EXPECT_GT(buttons.right - buttons.left, 0);
        form.Press(kOk);
    });
    platform::ShowModalForm(0, ControlForm());
}

TEST(ModalFormControls, ColorBoxKeepsItsColourAndHiddenControlsStayHidden)
{
    platform::AnswerNextForm(kCaption, [](RunningForm& form) {
        EXPECT_FALSE(::IsWindowVisible(FormControlWindow(kHiddenLabel)));
        EXPECT_TRUE(::IsWindowVisible(FormControlWindow(kPicture)));
        RECT picture{};
        ::GetClientRect(FormControlWindow(kPicture), &picture);
        // 37 by 39 is the designed bounds, 47 - 10 by 109 - 70, so the picture has no border.
        EXPECT_EQ(picture.right, 37);
        EXPECT_EQ(picture.bottom, 39);
        RECT box{};
        ::GetWindowRect(FormControlWindow(kColors), &box);
        // 62 - 40 = 22 pixels.
        EXPECT_EQ(box.bottom - box.top, 22) << "the closed colour box is as high as designed";
        form.Press(kOk);
    });
    const platform::FormOutcome outcome = platform::ShowModalForm(0, ControlForm());
    // The colour and the text come back as described, unchanged by the form.
    EXPECT_EQ(outcome.values.at(kColors).color, 0x000000FFu);
    EXPECT_EQ(outcome.values.at(kColors).text, "Custom...");
}

// The colour of a control's pixel as the screen shows it.
COLORREF ScreenPixel(HWND control, int x, int y)
{
    ::RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const HDC dc = ::GetDC(control);
    const COLORREF pixel = ::GetPixel(dc, x, y);
    ::ReleaseDC(control, dc);
    return pixel;
}

TEST(ModalFormControls, PictureShowsTheFormsFaceAroundItsArtwork)
{
    // DIALOGINFO: a blue disc with a white "i", standing on the picture's key colour.
    platform::AnswerNextForm(kCaption, [](RunningForm& form) {
        const HWND picture = FormControlWindow(kPicture);
        const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
        // The last pixels of the 37 by 39 picture are at 36 and 38.
        for (const POINT corner : {POINT{0, 0}, POINT{36, 0}, POINT{0, 38}, POINT{36, 38}}) {
            EXPECT_EQ(ScreenPixel(picture, corner.x, corner.y), face)
                << "corner " << corner.x << "," << corner.y;
        }
        EXPECT_EQ(ScreenPixel(picture, 8, 19), RGB(0, 70, 160)) << "the disc";
        EXPECT_EQ(ScreenPixel(picture, 18, 20), RGB(255, 255, 255)) << "the letter";
        form.Press(kOk);
    });
    platform::ShowModalForm(0, ControlForm());
}

TEST(ModalFormControls, PictureButtonsAndClickingEditsCallTheHandler)
{
    std::vector<int32_t> called;
    const platform::FormButtonHandler onButton = [&](RunningForm& form, int32_t id) {
        called.push_back(id);
        // Only the edit's click closes the form; the picture button press is just recorded.
        if (id == kClickingEdit) form.Close(ModalResult::Ok);
    };
    platform::AnswerNextForm(kCaption, [](RunningForm& form) {
        form.Press(kPictureButton);
        // A click into the edit: the edit tells its form from the form's message loop.
        const HWND edit = FormControlWindow(kClickingEdit);
        ::SendMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        ::SendMessageA(edit, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    });
    EXPECT_EQ(platform::ShowModalForm(0, ControlForm(), onButton).result, ModalResult::Ok);
    // The handler is called in the order the two controls were used.
    EXPECT_EQ(called, (std::vector<int32_t>{kPictureButton, kClickingEdit}));
}

// The colour of the picture button's pixel as the screen shows it.
COLORREF ButtonPixel(int x, int y)
{
    return ScreenPixel(FormControlWindow(kPictureButton), x, y);
}

TEST(ModalFormControls, PictureButtonShowsItsFourStates)
{
    // DIALOGBUTTON: a grey face, light blue when hovered, a dark blue ring when focused, and
    // sunk with its dots one pixel down and right when pressed.
    const COLORREF face = RGB(192, 192, 192);
    const COLORREF hovered = RGB(205, 228, 250);
    const COLORREF ring = RGB(0, 0, 128);
    const COLORREF black = RGB(0, 0, 0);
    platform::AnswerNextForm(kCaption, [&](RunningForm& form) {
        const HWND button = FormControlWindow(kPictureButton);
        EXPECT_EQ(ButtonPixel(4, 4), face);
        // (6, 14) is one of the artwork's black dots while the button is up.
        EXPECT_EQ(ButtonPixel(6, 14), black);

        ::SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        // A mouse move over the button paints it hovered, and WM_MOUSELEAVE restores the face.
        EXPECT_EQ(ButtonPixel(4, 4), hovered);
        ::SendMessageA(button, WM_MOUSELEAVE, 0, 0);
        EXPECT_EQ(ButtonPixel(4, 4), face);

        ::SetFocus(button);
        // Focus draws the ring, which covers (2, 4).
        EXPECT_EQ(ButtonPixel(2, 4), ring);

        ::SendMessageA(button, BM_SETSTATE, TRUE, 0);
        // Pressed, the dots move one pixel down and right, so (6, 14) shows face and (7, 15)
        // black.
        EXPECT_EQ(ButtonPixel(6, 14), face);
        EXPECT_EQ(ButtonPixel(7, 15), black);
        ::SendMessageA(button, BM_SETSTATE, FALSE, 0);
        form.Press(kOk);
    });
    platform::ShowModalForm(0, ControlForm());
}

} // namespace
