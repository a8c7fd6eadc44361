// TCustomQzHexEditor: the properties that change only how the editor looks.
#include "editor/QzHexEditor.h"

void TCustomQzHexEditor::SetTranslation(TQzHTranslationKind value)
{
    // Each setter returns early when the value is unchanged, so setting the same value never
    // repaints.
    if (value == options_.translation) return;
    options_.translation = value;
    Invalidate();
}

void TCustomQzHexEditor::SetMaskChar(uint8_t value)
{
    if (value == options_.maskChar) return;
    options_.maskChar = value;
    Invalidate();
}

void TCustomQzHexEditor::SetDrawGridLines(bool value)
{
    if (value == options_.drawGridLines) return;
    options_.drawGridLines = value;
    Invalidate();
}

void TCustomQzHexEditor::SetDrawGutter3D(bool value)
{
    if (value == options_.drawGutter3D) return;
    options_.drawGutter3D = value;
    Repaint();
}

void TCustomQzHexEditor::SetFocusFrame(bool value)
{
    if (value == options_.focusFrame) return;
    options_.focusFrame = value;
    Invalidate();
}

void TCustomQzHexEditor::SetCaretKind(TQzHCaretKind value)
{
    if (value == caret_.Kind()) return;
    caret_.SetKind(value);
    // Without focus, only the stored kind changes here, and the caret is not rebuilt.
    if (!Focused()) return;
    // The caret is rebuilt in the new kind before it is parked and the control repainted.
    RebuildCaret();
    caret_.Park();
    Invalidate();
}

void TCustomQzHexEditor::SetHideSelection(bool value)
{
    if (value == options_.hideSelection) return;
    options_.hideSelection = value;
    // Hiding the selection changes the screen only when the control lacks focus and something is
    // selected, so only then is a repaint needed.
    if (!Focused() && HasSelection()) Invalidate();
}

void TCustomQzHexEditor::SetGraySelectionIfNotFocused(bool value)
{
    if (value == options_.graySelectionIfNotFocused) return;
    options_.graySelectionIfNotFocused = value;
    // Graying is visible only for an unfocused selection that is not hidden, so the repaint is
    // limited to that case.
    if (!Focused() && HasSelection() && !options_.hideSelection) Invalidate();
}
