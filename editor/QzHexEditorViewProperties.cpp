// TCustomQzHexEditor: the properties that change only how the editor looks.
#include "editor/QzHexEditor.h"

void TCustomQzHexEditor::SetTranslation(TQzHTranslationKind value)
{
    if (value == translation_) return;
    translation_ = value;
    Invalidate();
}

void TCustomQzHexEditor::SetMaskChar(uint8_t value)
{
    if (value == maskChar_) return;
    maskChar_ = value;
    Invalidate();
}

void TCustomQzHexEditor::SetDrawGridLines(bool value)
{
    if (value == drawGridLines_) return;
    drawGridLines_ = value;
    Invalidate();
}

void TCustomQzHexEditor::SetDrawGutter3D(bool value)
{
    if (value == drawGutter3D_) return;
    drawGutter3D_ = value;
    Repaint();
}

void TCustomQzHexEditor::SetFocusFrame(bool value)
{
    if (value == focusFrame_) return;
    focusFrame_ = value;
    Invalidate();
}

void TCustomQzHexEditor::SetCaretKind(TQzHCaretKind value)
{
    if (value == caret_.Kind()) return;
    caret_.SetKind(value);
    if (!Focused()) return;
    RebuildCaret();
    caret_.Park();
    Invalidate();
}

void TCustomQzHexEditor::SetHideSelection(bool value)
{
    if (value == hideSelection_) return;
    hideSelection_ = value;
    if (!Focused() && HasSelection()) Invalidate();
}

void TCustomQzHexEditor::SetGraySelectionIfNotFocused(bool value)
{
    if (value == graySelectionIfNotFocused_) return;
    graySelectionIfNotFocused_ = value;
    if (!Focused() && HasSelection() && !hideSelection_) Invalidate();
}
