// Headless modal forms: forms are recorded, answered by the scripts that tests leave, and end as
// their buttons say; misuse that would hang or mislead a Win32 run raises instead.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/ModalForm.h"
#include "platform/headless/HeadlessForms.h"
#include "tests/support/SampleForm.h"

namespace {

using platform::ControlValue;
using platform::ModalResult;
using platform::RunningForm;
using namespace sample_form;

// Each test starts with no recorded forms and no queued scripts. TearDown fails the test if any
// script a test left with AnswerNextForm was never taken by a form, so a script that went unused
// cannot pass unnoticed.
class HeadlessFormTest : public testing::Test {
protected:
    void SetUp() override { platform::headless::ResetForms(); }
    void TearDown() override { EXPECT_EQ(platform::headless::WaitingFormScripts(), 0u); }
};

// The script runs inside ShowModalForm, before it returns. It first sees the description's
// starting values: a combo box with no item chosen reads -1 and empty text. FillInAndConfirm then
// changes the controls and confirms, so the outcome carries the new values and exactly one form is
// recorded.
TEST_F(HeadlessFormTest, ScriptReadsTheControlsChangesThemAndConfirms)
{
    platform::AnswerNextForm(kCaption, [](RunningForm& form) {
        EXPECT_EQ(form.Caption(), kCaption);
        EXPECT_EQ(form.Text(kNameLabel), "Name:");
        EXPECT_EQ(form.Text(kNameEdit), "before");
        EXPECT_FALSE(form.Checked(kUpperCaseBox));
        EXPECT_EQ(form.Text(kGreekList), "alpha");
        EXPECT_EQ(form.ItemIndex(kNumberCombo), -1);
        EXPECT_EQ(form.Text(kNumberCombo), "");
        FillInAndConfirm(form);
    });
    const platform::FormOutcome outcome = platform::ShowModalForm(0, Description());

    EXPECT_EQ(outcome.result, ModalResult::Ok);
    EXPECT_EQ(outcome.values.at(kNameEdit).text, "typed");
    EXPECT_TRUE(outcome.values.at(kUpperCaseBox).checked);
    EXPECT_EQ(outcome.values.at(kGreekList).itemIndex, 2);
    EXPECT_EQ(outcome.values.at(kNumberCombo).itemIndex, 1);
    ASSERT_EQ(platform::headless::ShownForms().size(), 1u);
    EXPECT_EQ(platform::headless::ShownForms()[0].controls.size(), Description().controls.size());
}

// Pressing kFillButton calls onButton with the form and the button id. The handler's SetText shows
// in the outcome because it comes before Close ends the form with Ok.
TEST_F(HeadlessFormTest, ButtonWithoutResultRunsTheHandlerWhichMayClose)
{
    std::vector<int32_t> pressed;
    const platform::FormButtonHandler onButton = [&](RunningForm& form, int32_t id) {
        pressed.push_back(id);
        form.SetText(kNameEdit, "filled");
        form.Close(ModalResult::Ok);
    };
    platform::AnswerNextForm(kCaption, [](RunningForm& form) { form.Press(kFillButton); });
    const platform::FormOutcome outcome = platform::ShowModalForm(0, Description(), onButton);

    EXPECT_EQ(pressed, std::vector<int32_t>{kFillButton});
    EXPECT_EQ(outcome.result, ModalResult::Ok);
    EXPECT_EQ(outcome.values.at(kNameEdit).text, "filled");
}

// Cancel hands back the starting values unchanged: the edit still reads "before", unchecked, with
// item index -1, and the list box stays on item 0.
TEST_F(HeadlessFormTest, CancelKeepsTheValuesAsTheyWere)
{
    platform::AnswerNextForm(kCaption, [](RunningForm& form) { form.Press(kCancelButton); });
    const platform::FormOutcome outcome = platform::ShowModalForm(0, Description());
    EXPECT_EQ(outcome.result, ModalResult::Cancel);
    EXPECT_EQ(outcome.values.at(kNameEdit), (ControlValue{"before", false, -1}));
    EXPECT_EQ(outcome.values.at(kGreekList).itemIndex, 0);
}

// Scripts are matched by caption, not by the order they were left in. The "Other" form takes the
// second script, and the two kCaption forms take theirs first in, first out, so answered reads
// other, first, second.
TEST_F(HeadlessFormTest, ScriptsAnswerTheFormsOfTheirCaptionInOrder)
{
    std::vector<std::string> answered;
    platform::FormDescription other = Description();
    other.caption = "Other";
    platform::AnswerNextForm(kCaption, [&](RunningForm& form) {
        answered.push_back("first");
        form.Press(kOkButton);
    });
    platform::AnswerNextForm("Other", [&](RunningForm& form) {
        answered.push_back("other");
        form.Press(kOkButton);
    });
    platform::AnswerNextForm(kCaption, [&](RunningForm& form) {
        answered.push_back("second");
        form.Press(kCancelButton);
    });
    EXPECT_EQ(platform::ShowModalForm(0, other).result, ModalResult::Ok);
    EXPECT_EQ(platform::ShowModalForm(0, Description()).result, ModalResult::Ok);
    EXPECT_EQ(platform::ShowModalForm(0, Description()).result, ModalResult::Cancel);
    EXPECT_EQ(answered, (std::vector<std::string>{"other", "first", "second"}));
}

TEST_F(HeadlessFormTest, MisuseRaises)
{
    // No script: on Win32 the form would wait for a user forever.
    EXPECT_THROW(platform::ShowModalForm(0, Description()), std::logic_error);

    // Leaving the form open, or pressing after Close, must raise a plain logic_error. A bad
    // control id, an item text that is not in the list, or an action that does not fit the
    // control's kind must raise out_of_range or invalid_argument. Both of these derive from
    // logic_error.
    const struct {
        const char* what;
        std::function<void(RunningForm&)> script;
        bool isLogicError;
    } cases[] = {
        {"left open", [](RunningForm&) {}, true},
        {"unknown control", [](RunningForm& form) { form.Text(99); }, false},
        {"no such item", [](RunningForm& form) { form.SetText(kGreekList, "delta"); }, false},
        {"press a check box", [](RunningForm& form) { form.Press(kUpperCaseBox); }, false},
        {"items of an edit", [](RunningForm& form) { form.SetItemIndex(kNameEdit, 0); }, false},
        {"press after close",
         [](RunningForm& form) {
             form.Press(kOkButton);
             form.Press(kCancelButton);
         },
         true},
    };
    // The catch takes every logic_error, and the dynamic_casts then sort out the narrower kinds,
    // so a case that raises the wrong kind still fails. A case that raises nothing is reported by
    // ADD_FAILURE.
    for (const auto& c : cases) {
        platform::AnswerNextForm(kCaption, c.script);
        try {
            platform::ShowModalForm(0, Description());
            ADD_FAILURE() << c.what << ": nothing raised";
        } catch (const std::logic_error& error) {
            const bool isOutOfDomain =
                dynamic_cast<const std::out_of_range*>(&error) != nullptr ||
                dynamic_cast<const std::invalid_argument*>(&error) != nullptr;
            EXPECT_EQ(!isOutOfDomain, c.isLogicError) << c.what << ": " << error.what();
        }
    }
}

// ShowModalForm does not swallow an exception thrown by the button handler; the caller receives it
// with its type intact.
TEST_F(HeadlessFormTest, HandlerExceptionLeavesShowModalForm)
{
    platform::AnswerNextForm(kCaption, [](RunningForm& form) { form.Press(kFillButton); });
    EXPECT_THROW(platform::ShowModalForm(
                     0, Description(),
                     [](RunningForm&, int32_t) { throw std::runtime_error("handler failed"); }),
                 std::runtime_error);
}

// Choices made inside a handler are forms of their own, answered by caption while the kCaption
// form stays open. ChooseOpenFile("Save") shows "Save", ChooseOpenFile("") shows "Open", and
// ChooseFontName shows "Font".
TEST_F(HeadlessFormTest, FileAndFontChoicesAreFormsThatScriptsAnswer)
{
    using platform::headless::kChoiceCancelButton;
    using platform::headless::kChoiceNameEdit;
    using platform::headless::kChoiceOkButton;
    std::optional<std::string> saved;
    std::optional<std::string> opened;
    std::optional<std::string> font;
    const platform::FormButtonHandler onButton = [&](RunningForm& form, int32_t) {
        saved = form.ChooseOpenFile("Save");
        opened = form.ChooseOpenFile("");
        platform::Font initial;
        initial.name = "Arial";
        font = form.ChooseFontName(initial);
        form.Close(ModalResult::Ok);
    };
    platform::AnswerNextForm(kCaption, [](RunningForm& form) { form.Press(kFillButton); });
    // In the choice forms, OK returns the text of kChoiceNameEdit and Cancel returns nullopt. The
    // font form starts with the initial font's name in that edit, which is why the script checks
    // for "Arial".
    platform::AnswerNextForm("Save", [](RunningForm& form) {
        form.SetText(kChoiceNameEdit, "C:\\out.bin");
        form.Press(kChoiceOkButton);
    });
    platform::AnswerNextForm("Open", [](RunningForm& form) { form.Press(kChoiceCancelButton); });
    platform::AnswerNextForm("Font", [](RunningForm& form) {
        EXPECT_EQ(form.Text(kChoiceNameEdit), "Arial");
        form.Press(kChoiceOkButton);
    });
    platform::ShowModalForm(0, Description(), onButton);

    EXPECT_EQ(saved, std::optional<std::string>("C:\\out.bin"));
    EXPECT_EQ(opened, std::nullopt);
    EXPECT_EQ(font, std::optional<std::string>("Arial"));
}

// ShowModalForm gets an empty button handler and EnableOnBeta as its fourth argument.
// ClickThroughTheList must end the form with Ok while kGreekList is on item 1.
TEST_F(HeadlessFormTest, ListBoxClicksEnableControlsAndADoubleClickConfirms)
{
    platform::AnswerNextForm(kCaption, ClickThroughTheList);
    const platform::FormOutcome outcome =
        platform::ShowModalForm(0, DescriptionWithDisabledControls(), {}, EnableOnBeta);
    EXPECT_EQ(outcome.result, ModalResult::Ok);
    EXPECT_EQ(outcome.values.at(kGreekList).itemIndex, 1);
}

} // namespace
