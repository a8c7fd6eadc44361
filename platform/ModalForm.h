// Modal forms built at run time from standard controls: labels, edits, push buttons, check
// boxes, list boxes, drop-down lists, pictures, picture buttons, spin edits and colour boxes at
// given client pixels, with a caption, a client size and a font. ShowModalForm runs one until a
// button with a modal result, Escape or the close box ends it, and gives back how it ended and what
// its controls held. One implementation per backend: win32 (a dialog from an in-memory template,
// its controls made in pixels) and headless (forms recorded and answered by test scripts,
// platform/headless/HeadlessForms.h).
//
// Tests drive a running form with AnswerNextForm: on Win32 a timer finds the form among the
// thread's windows while its modal loop runs; headless the script runs when the form is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/WindowPort.h"

namespace platform {

// How a form ended, numbered as the system's dialog results (IDOK, IDCANCEL).
enum class ModalResult : int32_t { None = 0, Ok = 1, Cancel = 2 };

enum class FormControlKind : uint8_t {
    Label,
    Edit,
    Button,
    CheckBox,
    ListBox,
    ComboBox,
    // A bitmap resource shown at its bounds.
    Picture,
    // A push button drawn from four pictures: normal, hovered, pressed, focused.
    PictureButton,
    // An edit holding an integer, with up and down arrows at its right inside its bounds.
    SpinEdit,
    // A drop-down list whose items show a colour swatch beside their text. Choosing its custom
    // entry (the last item) opens the system's colour dialog; the colour chosen becomes that
    // entry's colour.
    ColorBox,
};

struct FormControl {
    FormControlKind kind = FormControlKind::Label;
    // Unique within the form and above 2 (1 and 2 are the system's Enter and Escape commands).
    int32_t id = 0;
    // In the form's client pixels. A combo box's drop-down list opens below it.
    Rect bounds;
    // The caption of a label, button or check box; the text of an edit.
    std::string text;
    // The items of a list or combo box, in this order, and the selected one (-1: none).
    std::vector<std::string> items;
    int32_t itemIndex = -1;
    // A check box's state.
    bool checked = false;
    // A button that ends the form with this result; a button with None calls the form's
    // button handler instead.
    ModalResult modalResult = ModalResult::None;
    // The button that Enter presses.
    bool isDefault = false;
    // What tests and drivers call the control (Edit1, ImageButton2); on Win32 the window property
    // kControlNameProperty holds it.
    std::string name{};
    bool visible = true;
    // The control's own font; none: the form's.
    std::optional<Font> font{};
    // A label as large as its text in its font: bounds give only its top left corner.
    bool autoSize = false;
    // A label that breaks its text into lines at its width.
    bool wordWrap = false;
    // A picture's bitmap resource; a picture button's holds its four pictures side by side, each
    // as large as the button, in the order normal, hovered, pressed, focused.
    std::string picture{};
    // A spin edit's range. Its value, when the form closes, is its whole text when that is an
    // integer in range, else the value it opened with (its text, clamped to the range).
    int32_t minimum = std::numeric_limits<int32_t>::min();
    int32_t maximum = std::numeric_limits<int32_t>::max();
    // The height of a list's or colour box's items in pixels; 0: the font's.
    int32_t itemHeight = 0;
    // A colour box's colour: the custom entry shows it.
    TColor color = kBlack;
    // An edit whose click calls the form's button handler with its id.
    bool notifiesClick = false;
    // A disabled control shows greyed and takes no input; scripts may still read it.
    bool enabled = true;
};

// The Win32 window property that holds a control's name.
inline constexpr const char* kControlNameProperty = "BitraControlName";

struct FormDescription {
    std::string caption;
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    Font font;
    std::vector<FormControl> controls;
    // When above 0, the window's outer height, frame and caption included, in place of
    // clientHeight.
    int32_t windowHeight = 0;
    // Centred on the screen rather than over the owner.
    bool centeredOnScreen = false;
};

// A form while it is shown: what a button handler or a test script may read and do. Every
// operation on a control names it by its id and raises std::out_of_range when the form has none.
class RunningForm {
public:
    virtual ~RunningForm() = default;

    virtual std::string Caption() const = 0;
    // An edit's text or a caption; for a list or combo box the selected item ("" for none).
    virtual std::string Text(int32_t id) const = 0;
    // Sets an edit's text or a caption; selects the list or combo box item that equals text
    // (std::out_of_range when none does).
    virtual void SetText(int32_t id, const std::string& text) = 0;
    virtual bool Checked(int32_t id) const = 0;
    virtual void SetChecked(int32_t id, bool checked) = 0;
    // The selected item of a list or combo box, -1 for none.
    virtual int32_t ItemIndex(int32_t id) const = 0;
    virtual void SetItemIndex(int32_t id, int32_t index) = 0;
    // Presses a push button as a click would (std::invalid_argument for another control).
    virtual void Press(int32_t id) = 0;
    // Ends the form with result.
    virtual void Close(ModalResult result) = 0;

    // The system's open-file dialog over the form, titled title ("": the system's title), with
    // no filter: the full path of the file chosen, none when the user cancelled.
    virtual std::optional<std::string> ChooseOpenFile(const std::string& title) = 0;
    // The system's font dialog over the form, starting at initial: the name of the font chosen,
    // none when the user cancelled.
    virtual std::optional<std::string> ChooseFontName(const Font& initial) = 0;
    virtual bool Enabled(int32_t id) const = 0;
    virtual void SetEnabled(int32_t id, bool enabled) = 0;
    // Selects item index of a list box as a click on it would, and notifies the form's list box
    // handler; the double click also notifies a double click after the click (std::invalid_argument
    // for another control).
    virtual void ClickItem(int32_t id, int32_t index) = 0;
    virtual void DoubleClickItem(int32_t id, int32_t index) = 0;
};

// Runs for a pressed button whose modal result is None, and for a click into an edit that
// notifies clicks, with the form and the control's id.
using FormButtonHandler = std::function<void(RunningForm& form, int32_t buttonId)>;

enum class ListBoxEvent : uint8_t { Click, DoubleClick };

// Runs when the user clicks or double-clicks an item of a list box, with the form and the list
// box's id; the clicked item is already selected.
using FormListBoxHandler = std::function<void(RunningForm& form, int32_t listId, ListBoxEvent)>;

// A control's state when its form closed.
struct ControlValue {
    std::string text;
    bool checked = false;
    int32_t itemIndex = -1;
    // A colour box's colour.
    TColor color = kBlack;

    friend bool operator==(const ControlValue&, const ControlValue&) = default;
};

struct FormOutcome {
    ModalResult result = ModalResult::Cancel;
    // Every control of the description, by id.
    std::map<int32_t, ControlValue> values;
};

// Shows form modally over owner (0: none) and returns when it ends. onButton and onListBox may
// read and change the form and close it; an exception from them closes the form and is raised
// again here. Throws std::runtime_error when the form cannot be made.
FormOutcome ShowModalForm(NativeWindow owner, const FormDescription& form,
                          const FormButtonHandler& onButton = {},
                          const FormListBoxHandler& onListBox = {});

// The primary screen's size in pixels (x: width, y: height), for sizing forms.
Point ScreenSize();

// Test driving: runs script on the next form shown with that caption, while it is shown. Scripts
// wait in order. A script that throws closes its form with Cancel, and ShowModalForm raises the
// exception.
using FormScript = std::function<void(RunningForm& form)>;
void AnswerNextForm(const std::string& caption, FormScript script);

} // namespace platform
