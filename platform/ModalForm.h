// Modal forms built at run time from standard controls: labels, edits, push buttons, check
// boxes, list boxes and drop-down lists at given client pixels, with a caption, a client size and
// a font. ShowModalForm runs one until a button with a modal result, Escape or the close box ends
// it, and gives back how it ended and what its controls held. One implementation per backend:
// win32 (a dialog from an in-memory template, its controls made in pixels) and headless (forms
// recorded and answered by test scripts, platform/headless/HeadlessForms.h).
//
// Tests drive a running form with AnswerNextForm: on Win32 a timer finds the form among the
// thread's windows while its modal loop runs; headless the script runs when the form is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/WindowPort.h"

namespace platform {

// How a form ended, numbered as the system's dialog results (IDOK, IDCANCEL).
enum class ModalResult : int32_t { None = 0, Ok = 1, Cancel = 2 };

enum class FormControlKind : uint8_t { Label, Edit, Button, CheckBox, ListBox, ComboBox };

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
};

struct FormDescription {
    std::string caption;
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    Font font;
    std::vector<FormControl> controls;
};

// A form while it is shown: what a button handler or a test script may read and do. Every
// operation names a control by its id and raises std::out_of_range when the form has none.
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
};

// Runs for a pressed button whose modal result is None, with the form and the button's id.
using FormButtonHandler = std::function<void(RunningForm& form, int32_t buttonId)>;

// A control's state when its form closed.
struct ControlValue {
    std::string text;
    bool checked = false;
    int32_t itemIndex = -1;

    friend bool operator==(const ControlValue&, const ControlValue&) = default;
};

struct FormOutcome {
    ModalResult result = ModalResult::Cancel;
    // Every control of the description, by id.
    std::map<int32_t, ControlValue> values;
};

// Shows form modally over owner (0: none) and returns when it ends. onButton may read and change
// the form and close it; an exception from it closes the form and is raised again here. Throws
// std::runtime_error when the form cannot be made.
FormOutcome ShowModalForm(NativeWindow owner, const FormDescription& form,
                          const FormButtonHandler& onButton = {});

// Test driving: runs script on the next form shown with that caption, while it is shown. Scripts
// wait in order. A script that throws closes its form with Cancel, and ShowModalForm raises the
// exception.
using FormScript = std::function<void(RunningForm& form)>;
void AnswerNextForm(const std::string& caption, FormScript script);

} // namespace platform
