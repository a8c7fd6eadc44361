// Modal forms without a system: the form lives in memory while its script runs against it.
#include <algorithm>
#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/ModalForm.h"
#include "platform/headless/HeadlessForms.h"

namespace platform {

namespace {

struct AwaitedForm {
    std::string caption;
    FormScript script;
};

// shownForms holds copies of every form shown. awaited holds the scripts still waiting, in the
// order AnswerNextForm added them.
std::vector<FormDescription> shownForms;
std::deque<AwaitedForm> awaited;

// List and combo boxes keep a selected index instead of text; every other kind stores -1 as its
// index.
bool HasItems(const FormControl& control)
{
    return control.kind == FormControlKind::ListBox || control.kind == FormControlKind::ComboBox;
}

// Holds one shown form's live state while its script runs. It keeps references to the description
// and handlers, so it must not outlive the ShowModalForm call that made it. values_ and enabled_
// are keyed by control id and seeded from the description.
class HeadlessRunningForm final : public RunningForm {
public:
    HeadlessRunningForm(const FormDescription& form, const FormButtonHandler& onButton,
                        const FormListBoxHandler& onListBox)
        : form_(form), onButton_(onButton), onListBox_(onListBox)
    {
        for (const FormControl& control : form.controls) {
            values_[control.id] =
                ControlValue{control.text, control.checked,
                             HasItems(control) ? control.itemIndex : -1, control.color};
            enabled_[control.id] = control.enabled;
        }
    }

    std::string Caption() const override { return form_.caption; }

    // For controls with items, the text is the selected item: with items {"a","b"} and index 1 it
    // is "b"; index -1 gives an empty string.
    std::string Text(int32_t id) const override
    {
        const FormControl& control = Control(id);
        if (!HasItems(control)) {
            return values_.at(id).text;
        }
        const int32_t index = values_.at(id).itemIndex;
        return index < 0 ? std::string() : control.items[static_cast<size_t>(index)];
    }

    // On a list or combo box, this selects the first item equal to text, or throws out_of_range if
    // there is none.
    void SetText(int32_t id, const std::string& text) override
    {
        const FormControl& control = Control(id);
        if (!HasItems(control)) {
            values_[id].text = text;
            return;
        }
        const auto found = std::find(control.items.begin(), control.items.end(), text);
        if (found == control.items.end()) {
            throw std::out_of_range("control " + std::to_string(id) + " has no item " + text);
        }
        values_[id].itemIndex = static_cast<int32_t>(found - control.items.begin());
    }

    bool Checked(int32_t id) const override
    {
        // The Control call is kept for its throw: an unknown id raises out_of_range, and in the
        // setters it stops operator[] from adding an entry.
        Control(id);
        return values_.at(id).checked;
    }

    void SetChecked(int32_t id, bool checked) override
    {
        Control(id);
        values_[id].checked = checked;
    }

    int32_t ItemIndex(int32_t id) const override
    {
        Control(id);
        return values_.at(id).itemIndex;
    }

    void SetItemIndex(int32_t id, int32_t index) override
    {
        const FormControl& control = Control(id);
        if (!HasItems(control)) {
            throw std::invalid_argument("control " + std::to_string(id) + " has no items");
        }
        // As the system does, an index outside the items selects none.
        const bool valid = index >= 0 && index < static_cast<int32_t>(control.items.size());
        // With three items, index 3 or -1 both leave the selection at -1.
        values_[id].itemIndex = valid ? index : -1;
    }

    // Checks run in order: kind, then enabled, then closed. A button with a modal result closes
    // the form without calling onButton; otherwise the handler runs and may itself Close.
    void Press(int32_t id) override
    {
        const FormControl& control = Control(id);
        if (control.kind != FormControlKind::Button &&
            control.kind != FormControlKind::PictureButton) {
            throw std::invalid_argument("control " + std::to_string(id) + " is no push button");
        }
        if (!enabled_.at(id)) {
            throw std::logic_error("the disabled button " + std::to_string(id) + " was pressed");
        }
        if (closedWith_) {
            throw std::logic_error("a button of the closed form \"" + form_.caption +
                                   "\" was pressed");
        }
        if (control.modalResult != ModalResult::None) {
            closedWith_ = control.modalResult;
        } else if (onButton_) {
            onButton_(*this, id);
        }
    }

    // Nothing refuses a second Close; the last result given wins.
    void Close(ModalResult result) override { closedWith_ = result; }

    // This shows a nested headless form, so the test must have a script waiting for the title, or
    // for "Open" when the title is empty.
    std::optional<std::string> ChooseOpenFile(const std::string& title) override
    {
        return ChooseName(title.empty() ? "Open" : title, "");
    }

    std::optional<std::string> ChooseFontName(const Font& initial) override
    {
        return ChooseName("Font", initial.name);
    }

    bool Enabled(int32_t id) const override
    {
        Control(id);
        return enabled_.at(id);
    }

    void SetEnabled(int32_t id, bool enabled) override
    {
        Control(id);
        enabled_[id] = enabled;
    }

    void ClickItem(int32_t id, int32_t index) override
    {
        ClickListItem(id, index, {ListBoxEvent::Click});
    }

    void DoubleClickItem(int32_t id, int32_t index) override
    {
        ClickListItem(id, index, {ListBoxEvent::Click, ListBoxEvent::DoubleClick});
    }

    bool Closed() const { return closedWith_.has_value(); }
    // value() would throw on an open form; ShowModalForm checks Closed before calling this.
    FormOutcome Outcome() const { return FormOutcome{closedWith_.value(), values_}; }

private:
    const FormControl& Control(int32_t id) const
    {
        for (const FormControl& control : form_.controls) {
            if (control.id == id) {
                return control;
            }
        }
        throw std::out_of_range("the form has no control " + std::to_string(id));
    }

    // Builds an edit, OK and Cancel form and shows it through ShowModalForm, so it is recorded and
    // needs its own script. Only an Ok result returns the edit's text; any other result gives
    // nullopt.
    static std::optional<std::string> ChooseName(const std::string& caption,
                                                 const std::string& initial)
    {
        using headless::kChoiceCancelButton;
        using headless::kChoiceNameEdit;
        using headless::kChoiceOkButton;
        FormDescription choice;
        choice.caption = caption;
        choice.controls.resize(3);
        choice.controls[0].kind = FormControlKind::Edit;
        choice.controls[0].id = kChoiceNameEdit;
        choice.controls[0].text = initial;
        choice.controls[1].kind = FormControlKind::Button;
        choice.controls[1].id = kChoiceOkButton;
        choice.controls[1].modalResult = ModalResult::Ok;
        choice.controls[2].kind = FormControlKind::Button;
        choice.controls[2].id = kChoiceCancelButton;
        choice.controls[2].modalResult = ModalResult::Cancel;
        const FormOutcome outcome = ShowModalForm(0, choice);
        if (outcome.result != ModalResult::Ok) {
            return std::nullopt;
        }
        return outcome.values.at(kChoiceNameEdit).text;
    }

    // This accepts list boxes only, not combo boxes. It selects first, then sends the events in
    // order, stopping once a handler has closed the form. So a Click handler that closes the form
    // suppresses the DoubleClick.
    void ClickListItem(int32_t id, int32_t index, std::initializer_list<ListBoxEvent> events)
    {
        const FormControl& control = Control(id);
        if (control.kind != FormControlKind::ListBox) {
            throw std::invalid_argument("control " + std::to_string(id) + " is no list box");
        }
        if (!enabled_.at(id)) {
            throw std::logic_error("the disabled list box " + std::to_string(id) + " was clicked");
        }
        SetItemIndex(id, index);
        for (const ListBoxEvent event : events) {
            if (closedWith_) return;
            if (onListBox_) onListBox_(*this, id, event);
        }
    }

    const FormDescription& form_;
    const FormButtonHandler& onButton_;
    const FormListBoxHandler& onListBox_;
    std::map<int32_t, ControlValue> values_;
    std::map<int32_t, bool> enabled_;
    std::optional<ModalResult> closedWith_;
};

// Takes the first waiting script whose caption matches, not simply the front; scripts for other
// captions keep their places. Removing it means each script answers one form.
FormScript TakeScriptFor(const std::string& caption)
{
    const auto found = std::find_if(awaited.begin(), awaited.end(), [&](const AwaitedForm& form) {
        return form.caption == caption;
    });
    if (found == awaited.end()) {
        throw std::logic_error("no script answers the form \"" + caption + "\"");
    }
    FormScript script = std::move(found->script);
    awaited.erase(found);
    return script;
}

} // namespace

FormOutcome ShowModalForm(NativeWindow, const FormDescription& form,
                          const FormButtonHandler& onButton, const FormListBoxHandler& onListBox)
{
    // The form is recorded before its script is looked up, so a form with no script still appears
    // in ShownForms.
    shownForms.push_back(form);
    const FormScript script = TakeScriptFor(form.caption);
    HeadlessRunningForm running(form, onButton, onListBox);
    // The script runs synchronously and may show nested forms, which take their own scripts.
    script(running);
    if (!running.Closed()) {
        throw std::logic_error("the script left the form \"" + form.caption + "\" open");
    }
    return running.Outcome();
}

Point ScreenSize()
{
    return Point{headless::kScreenWidth, headless::kScreenHeight};
}

void AnswerNextForm(const std::string& caption, FormScript script)
{
    // Two scripts for the same caption answer its forms in the order they were added.
    awaited.push_back(AwaitedForm{caption, std::move(script)});
}

namespace headless {

const std::vector<FormDescription>& ShownForms()
{
    return shownForms;
}

size_t WaitingFormScripts()
{
    return awaited.size();
}

void ResetForms()
{
    shownForms.clear();
    awaited.clear();
}

} // namespace headless

} // namespace platform
