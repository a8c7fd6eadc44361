// TCustomQzHexEditor: the control's input handlers hand every event to the input chain.
#include "editor/QzHexEditor.h"
#include "editor/input/TQzHGridInput.h"

using namespace platform;

void TCustomQzHexEditor::InstallGridInput()
{
    inputChain_.Install(TQzHInputRole::Grid, std::make_unique<TQzHGridInput>(*this));
}

void TCustomQzHexEditor::KeyDown(KeyCode& key, ShiftState shift)
{
    inputChain_.KeyDown(key, shift);
}

void TCustomQzHexEditor::KeyPress(char& key)
{
    inputChain_.KeyPress(key);
}

void TCustomQzHexEditor::MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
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
