// The modal form seam on real windows: a form built from standard controls at run time, run
// modally, driven by the timer-based test driver that finds it, reads and sets its controls and
// presses its buttons.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ModalForm.h"
#include "tests/support/PlatformPrinters.h"
#include "tests/support/SampleForm.h"
#include "tests/support/Win32TestSupport.h"

namespace {

using platform::ModalResult;
using platform::Rect;
using platform::RunningForm;
using namespace sample_form;

HWND SampleFormWindow()
{
    // "#32770" is the standard dialog window class; this finds the sample form while it is open
    // and gives null once it is gone.
    return ::FindWindowA("#32770", kCaption);
}

// A control's rectangle in its form's client pixels.
Rect ControlBounds(HWND form, int32_t id)
{
    RECT r{};
    ::GetWindowRect(::GetDlgItem(form, id), &r);
    ::MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&r), 2);
    return Rect{r.left, r.top, r.right, r.bottom};
}

TEST(ModalForm, DriverReadsChangesAndConfirmsTheForm)
{
    // The answer is registered before ShowModalForm, which blocks; the driver runs the callback on
    // the form that opens with this caption.
    platform::AnswerNextForm(kCaption, [](RunningForm& form) {
        EXPECT_EQ(form.Caption(), kCaption);
        EXPECT_EQ(form.Text(kNameLabel), "Name:");
        EXPECT_EQ(form.Text(kNameEdit), "before");
        EXPECT_FALSE(form.Checked(kUpperCaseBox));
        EXPECT_EQ(form.Text(kGreekList), "alpha");
        // -1: no combo item is chosen when the form opens.
        EXPECT_EQ(form.ItemIndex(kNumberCombo), -1);
        FillInAndConfirm(form);
    });
    const platform::FormOutcome outcome = platform::ShowModalForm(0, Description());

    EXPECT_EQ(outcome.result, ModalResult::Ok);
    // The values are read from the controls at closing, so they hold what the driver set.
    EXPECT_EQ(outcome.values.at(kNameEdit).text, "typed");
    EXPECT_TRUE(outcome.values.at(kUpperCaseBox).checked);
    EXPECT_EQ(outcome.values.at(kGreekList).itemIndex, 2);
    EXPECT_EQ(outcome.values.at(kGreekList).text, "gamma");
    EXPECT_EQ(outcome.values.at(kNumberCombo).text, "two");
    EXPECT_EQ(SampleFormWindow(), nullptr) << "the form is gone";
}

TEST(ModalForm, ClientSizeAndControlsAreInPixels)
{
    platform::AnswerNextForm(kCaption, [](RunningForm& form) {
        const HWND window = SampleFormWindow();
        ASSERT_NE(window, nullptr);
        RECT client{};
        ::GetClientRect(window, &client);
        // The client area is exactly the described size in pixels.
        EXPECT_EQ(client.right, kClientWidth);
        EXPECT_EQ(client.bottom, kClientHeight);
        for (const platform::FormControl& control : Description().controls) {
            if (control.kind != platform::FormControlKind::ComboBox) {
                EXPECT_EQ(ControlBounds(window, control.id), control.bounds) << control.id;
            }
        }
        // The Cancel button closes with ModalResult::Cancel.
        form.Press(kCancelButton);
    });
    EXPECT_EQ(platform::ShowModalForm(0, Description()).result, ModalResult::Cancel);
}

TEST(ModalForm, ButtonWithoutResultRunsTheHandlerWhichMayClose)
{
    std::vector<int32_t> pressed;
    // The fill button has no modal result of its own, so pressing it calls this handler, which
    // sets the edit and closes the form itself.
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

TEST(ModalForm, FailuresCloseTheFormAndLeaveShowModalForm)
{
    platform::AnswerNextForm(kCaption,
                             [](RunningForm& form) { form.SetText(kGreekList, "delta"); });
    EXPECT_THROW(platform::ShowModalForm(0, Description()), std::out_of_range);

    platform::AnswerNextForm(kCaption, [](RunningForm& form) { form.Press(kFillButton); });
    // A handler's exception also leaves ShowModalForm.
    EXPECT_THROW(platform::ShowModalForm(
                     0, Description(),
                     [](RunningForm&, int32_t) { throw std::runtime_error("handler failed"); }),
                 std::runtime_error);
    // After both failures no sample form window is left open.
    EXPECT_EQ(SampleFormWindow(), nullptr);
}

TEST(ModalForm, DriverAnswersTheSystemsMessageBoxToo)
{
    // The driver finds a system MessageBox by its caption too, and presses its No button.
    platform::AnswerNextForm("Bitra question", [](RunningForm& form) { form.Press(IDNO); });
    EXPECT_EQ(::MessageBoxA(nullptr, "Go on?", "Bitra question", MB_YESNO), IDNO);
}

TEST(ModalFormListBox, ClicksEnableControlsAndADoubleClickConfirms)
{
    platform::AnswerNextForm(kCaption, ClickThroughTheList);
    const platform::FormOutcome outcome =
        platform::ShowModalForm(0, DescriptionWithDisabledControls(), {}, EnableOnBeta);
    EXPECT_EQ(outcome.result, ModalResult::Ok);
    EXPECT_EQ(outcome.values.at(kGreekList).itemIndex, 1);
}

} // namespace
