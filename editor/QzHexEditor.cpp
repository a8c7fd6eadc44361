// TCustomQzHexEditor: construction, the window's creation and the font.
#include "editor/QzHexEditor.h"

TCustomQzHexEditor::TCustomQzHexEditor()
    : offsetFormat_(TOffsetFormatRecord::Parse(kDefaultOffsetFormat)), colors_([this] {
          SetColor(colors_.Background());
          Invalidate();
      })
{
    SetThumbTracking(true);
    SetBorder(platform::BorderStyle::Single);
    SetPointer(platform::PointerShape::IBeam);
    SetDoubleBuffered(true);
    SetColor(colors_.Background());
    platform::Font font = Font();
    font.name = "Courier New";
    font.size = 11;
    SetFont(font);
    SetColCount(layout_.ColumnCount());
    SetRowCount(3);
    SetFixedCols(2);
    SetFixedRows(2);
    SetDefaultColWidth(0);
    SetDefaultRowHeight(0);
    InstallInput();
    document_.SetView(this);
}

// The window goes first, while every part its last messages may reach still exists.
TCustomQzHexEditor::~TCustomQzHexEditor()
{
    DestroyHandle();
}

void TCustomQzHexEditor::HandleCreated()
{
    CellGrid::HandleCreated();
    if (FileName() == kNoDocumentName)
        NewDocument("Untitled");
    else
        RecalcMetrics(); // measured without a window before: measure again on the real one
}

void TCustomQzHexEditor::FontChanged()
{
    CellGrid::FontChanged();
    if (!HandleAllocated()) return;
    RecalcMetrics();
    if (Focused()) RebuildCaret();
}
