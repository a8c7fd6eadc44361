// RunningForm over any dialog window of this thread: the forms that ShowModalForm makes, and the
// system's own dialogs (a message box) that a test script answers. Controls are told apart by
// their window class, so nothing but the window is needed.
#pragma once

#include <windows.h>

#include "platform/ModalForm.h"

namespace platform::win32 {

class Win32RunningForm final : public RunningForm {
public:
    explicit Win32RunningForm(HWND form) : form_(form) {}

    std::string Caption() const override;
    std::string Text(int32_t id) const override;
    void SetText(int32_t id, const std::string& text) override;
    bool Checked(int32_t id) const override;
    void SetChecked(int32_t id, bool checked) override;
    int32_t ItemIndex(int32_t id) const override;
    void SetItemIndex(int32_t id, int32_t index) override;
    void Press(int32_t id) override;
    void Close(ModalResult result) override;
    std::optional<std::string> ChooseOpenFile(const std::string& title) override;
    std::optional<std::string> ChooseFontName(const Font& initial) override;
    bool Enabled(int32_t id) const override;
    void SetEnabled(int32_t id, bool enabled) override;
    void ClickItem(int32_t id, int32_t index) override;
    void DoubleClickItem(int32_t id, int32_t index) override;

    // The state of control id, as FormOutcome reports it.
    ControlValue ValueOf(int32_t id) const;

private:
    HWND Control(int32_t id) const;
    // Selects index in list box id and sends the form the notifications a click gives.
    void ClickListItem(int32_t id, int32_t index, bool twice);

    HWND form_;
};

// The text of a window.
std::string WindowText(HWND window);

} // namespace platform::win32
