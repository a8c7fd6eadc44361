// TCustomQzHexEditor: the control's input handlers hand every event to the input chain.
#include "editor/QzHexEditor.h"
#include "editor/input/GridInput.h"
#include "editor/input/KeyCommands.h"
#include "editor/input/MouseSelection.h"
#include "editor/input/TypingKeys.h"

using namespace platform;

// The chain owns each link. keyCommands_ keeps a plain pointer to the key commands link, so
// Navigate and EnableShortcuts rely on InstallInput having run and on that link staying installed.
void TCustomQzHexEditor::InstallInput()
{
    auto keys = std::make_unique<editor::KeyCommands>(*this, inputModel_);
    keyCommands_ = keys.get();
    inputChain_.Install(editor::InputRole::Keys, std::move(keys));
    inputChain_.Install(editor::InputRole::Typing,
                        std::make_unique<editor::TypingKeys>(*this, inputModel_));
    inputChain_.Install(editor::InputRole::MouseSelection,
                        std::make_unique<editor::MouseSelection>(*this, inputModel_, dragCheck_));
    inputChain_.Install(editor::InputRole::Grid, std::make_unique<editor::GridInput>(*this));
}

bool TCustomQzHexEditor::Navigate(ShiftState shift, KeyCode key)
{
    // Dereferences keyCommands_ without a check.
    return keyCommands_->Navigate(shift, key);
}

void TCustomQzHexEditor::EnableShortcuts(editor::ClipboardShortcuts& clipboard)
{
    keyCommands_->EnableShortcuts(clipboard);
}

void TCustomQzHexEditor::KeyDown(KeyCode& key, ShiftState shift)
{
    inputChain_.KeyDown(key, shift);
}

void TCustomQzHexEditor::KeyUp(KeyCode& key, ShiftState shift)
{
    // CellGrid's own handling runs only when no link in the chain reports the key as handled.
    if (!inputChain_.KeyUp(key, shift)) CellGrid::KeyUp(key, shift);
}

void TCustomQzHexEditor::KeyPress(char& key)
{
    // The OnKeyPress handler may change key or set it to 0. A 0 means the key is consumed, and the
    // chain never sees it.
    if (OnKeyPress) OnKeyPress(*this, key);
    if (key != 0) inputChain_.KeyPress(key);
}

DialogKeys TCustomQzHexEditor::WantedDialogKeys() const
{
    // Arrows, all keys and characters are always claimed; Tab only while wantTabs is on.
    return kWantArrows | kWantAllKeys | kWantChars | (modes_.wantTabs ? kWantTab : 0);
}

void TCustomQzHexEditor::TopLeftChanged()
{
    // The grid updates its own state before the event, so a handler reads the new top-left
    // position.
    CellGrid::TopLeftChanged();
    if (OnTopLeftChanged) OnTopLeftChanged(*this);
}

void TCustomQzHexEditor::MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    // Mouse, wheel, timer and scroll events all go to the chain unchanged; the wheel handlers
    // return the chain's answer.
    inputChain_.MouseDown(button, shift, x, y);
}

void TCustomQzHexEditor::MouseMove(ShiftState shift, int32_t x, int32_t y)
{
    inputChain_.MouseMove(shift, x, y);
}

void TCustomQzHexEditor::MouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
    inputChain_.MouseUp(button, shift, x, y);
}

bool TCustomQzHexEditor::MouseWheel(ShiftState shift, int32_t delta, Point point)
{
    return inputChain_.MouseWheel(shift, delta, point);
}

bool TCustomQzHexEditor::MouseWheelDown(ShiftState shift, Point point)
{
    return inputChain_.MouseWheelDown(shift, point);
}

bool TCustomQzHexEditor::MouseWheelUp(ShiftState shift, Point point)
{
    return inputChain_.MouseWheelUp(shift, point);
}

void TCustomQzHexEditor::Timer(uint32_t id)
{
    inputChain_.Timer(id);
}

void TCustomQzHexEditor::Scroll(ScrollBarKind bar, ScrollCode code, int32_t position)
{
    inputChain_.Scroll(bar, code, position);
}
