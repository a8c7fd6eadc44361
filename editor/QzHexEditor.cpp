// TCustomQzHexEditor: its properties and operations. What it reacts to (the window, the input,
// the document's changes, painting) is in QzHexEditorEvents.cpp, which calls into this file and
// never the other way.
#include "editor/QzHexEditor.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "editor/FileAccess.h"
#include "editor/FileStream.h"
#include "editor/HexText.h"
#include "editor/QzHExceptions.h"
#include "editor/ReplacementFile.h"
#include "editor/WaitCursorScope.h"
#include "editor/paged/PagedFile.h"
#include "platform/FileSystem.h"

namespace {

bool ChangesSize(TQzHUndoKind kind, int32_t count, int32_t replacedCount)
{
    switch (kind) {
    case ukRemoveData:
    case ukInsertBuffer:
    case ukAppendBuffer:
    case ukInsertNibble:
    case ukDeleteNibble:
        return true;
    case ukReplaceSelection:
        return count != replacedCount;
    default:
        return false;
    }
}

editor::CaretPlan PlanOf(platform::GridCoord cell)
{
    return {cell.col, cell.row};
}

std::span<const uint8_t> BytesOf(const uint8_t* buffer, int32_t size)
{
    return size > 0 ? std::span(buffer, static_cast<size_t>(size)) : std::span<const uint8_t>();
}

int32_t HexTextLength(std::string_view text)
{
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw EQzHException("Hex text too long");
    }
    return static_cast<int32_t>(text.size());
}

} // namespace

// ---- The document as the editor shows it: its state, file and stream I/O, hex text.

void TCustomQzHexEditor::Changed()
{
    if (OnChange) {
        OnChange(*this);
    }
}

void TCustomQzHexEditor::PrepareOverwrite()
{
    CheckWritable();
}

void TCustomQzHexEditor::CheckWritable() const
{
    if (FileReadOnly()) {
        throw EFOpenError(editor::FormatMessageText("Cannot save readonly file %s.", {FileName()}));
    }
}

void TCustomQzHexEditor::SetSwapNibbles(bool value)
{
    if (value == options_.swapNibbles) return;
    options_.swapNibbles = value;
    Invalidate();
}

bool TCustomQzHexEditor::HasUnsavedChanges() const
{
    return Modified() && (DataSize() > 0 || platform::FileExists(FileName()));
}

void TCustomQzHexEditor::LoadFromFile(const std::string& fileName)
{
    // The editor's own hold of the file must not count as another program's, which would make a
    // reload read-only: it is let go first, and held again when the load fails.
    const bool reloadsHeldFile = ReadsFromFile() && document_.HeldFile()->Name() == fileName;
    if (reloadsHeldFile) document_.ReleaseFile();
    try {
        LoadFile(fileName);
    } catch (...) {
        if (reloadsHeldFile) {
            try {
                document_.ReacquireFile();
            } catch (...) {
                // The reads then say the file is not held; the load's own error is the one told.
            }
        }
        throw;
    }
}

void TCustomQzHexEditor::LoadFile(const std::string& fileName)
{
    bool readOnly = true;
    const bool accessible = editor::CheckFileAccess(fileName, readOnly);
    document_.SetReadOnly(readOnly);
    if (!accessible) {
        throw EFOpenError(editor::FormatMessageText("Cannot open %s.\r\n(%s.)",
                                                    {fileName, platform::LastSystemErrorText()}));
    }
    try {
        // Opening also refuses a file past the size limit.
        editor::FileStream file = editor::FileStream::OpenForRead(fileName);
        if (file.Size() >= kPagedFileSize) {
            file.Close();
            document_.Open(editor::PagedFile::Open(fileName));
        } else {
            LoadFrom(file, fileName);
        }
    } catch (...) {
        // After any failed load the document is read-only, as after a failed access check: the
        // buffer may hold part of another file under the old FileName, which must not be saved
        // over that name's file.
        document_.SetReadOnly(true);
        throw;
    }
    document_.SetFileName(fileName);
}

void TCustomQzHexEditor::LoadFrom(TQzHStream& stream, const std::string& fileName)
{
    WaitCursorScope waitCursor(*this);
    // Also after a failed load, the document tells a new document.
    document_.Load(stream, ProgressFor(pkLoad, fileName));
}

editor::TransferProgress TCustomQzHexEditor::ProgressFor(TQzHProgressKind kind,
                                                         std::string fileName)
{
    // The name is a copy: the handler may change the editor's names while the transfer runs.
    return [this, kind, name = std::move(fileName)](uint8_t percent, bool& cancel) {
        if (OnLoadSaveProgress) OnLoadSaveProgress(*this, kind, name, percent, cancel);
    };
}

void TCustomQzHexEditor::SaveToFile(const std::string& fileName, bool makeCurrent)
{
    const bool ownFile = fileName == FileName();
    // A held file cannot be renamed into a backup before it is let go, which waits until the
    // new bytes, read from it, are written.
    const bool heldTarget = ownFile && ReadsFromFile() && document_.HeldFile()->Name() == fileName;
    if (heldTarget) {
        CheckWritable();
    } else if (ownFile) {
        PrepareOverwrite();
    }
    // Written beside the file and put in its place only when complete: a save that fails or is
    // cancelled leaves the file, and the document, as they were.
    ReplacementFile replacement(fileName, heldTarget);
    replacement.CheckFreeSpace(DataSize());
    editor::FileStream file(replacement.TakeOutput(), fileName);
    SaveTo(file, fileName);
    // Closing reports a late write failure before the document could count as saved.
    file.Close();
    if (heldTarget) {
        ReplaceHeldFile(replacement);
        return;
    }
    replacement.Commit();
    if (!makeCurrent) return;
    // The file held is always the document's own: the saved file, which holds exactly the
    // bytes, takes the old one's place.
    if (ReadsFromFile()) document_.ReadFrom(editor::PagedFile::Open(fileName));
    document_.MarkSavedAs(fileName);
}

void TCustomQzHexEditor::ReplaceHeldFile(ReplacementFile& replacement)
{
    document_.ReleaseFile();
    try {
        PrepareOverwrite();
        replacement.Commit();
    } catch (...) {
        // Holding the file again fails only when it is gone, as after a backup whose
        // replacement failed; the reads then say the file is not held.
        try {
            document_.ReacquireFile();
        } catch (...) {
        }
        throw;
    }
    // The file now holds exactly the bytes: they are read from it, and the pieces of the file it
    // replaced, with the history that may name them, are gone.
    document_.ReadFrom(editor::PagedFile::Open(replacement.TargetName()));
    document_.MarkSavedAs(replacement.TargetName());
}

void TCustomQzHexEditor::SaveTo(TQzHStream& stream, const std::string& fileName)
{
    WaitCursorScope waitCursor(*this);
    try {
        document_.Save(stream, ProgressFor(pkSave, fileName));
    } catch (...) {
        Invalidate();
        throw;
    }
    Invalidate();
}

void TCustomQzHexEditor::NewDocument(const std::string& title)
{
    document_.New(title.empty() ? "Untitled" : title);
}

std::string TCustomQzHexEditor::AsHex() const
{
    const int32_t size = DataSize();
    if (size <= 0) {
        return {};
    }
    // Read in chunks through the document. Each chunk's terminating NUL lands where the next
    // chunk starts, the last one on the string's own terminator.
    constexpr int32_t kChunk = 0x10000;
    std::string text(static_cast<size_t>(size) * 2, '\0');
    std::vector<uint8_t> chunk(static_cast<size_t>(std::min(size, kChunk)));
    for (int32_t done = 0; done < size;) {
        const int32_t count = std::min(size - done, kChunk);
        ReadBytes(chunk.data(), done, count);
        editor::BytesToHexText(chunk.data(), count, text.data() + static_cast<size_t>(done) * 2,
                               SwapNibbles());
        done += count;
    }
    return text;
}

void TCustomQzHexEditor::SetAsHex(std::string_view text)
{
    const int32_t length = HexTextLength(text);
    const auto bytes = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(length / 2));
    int32_t count = 0;
    editor::HexTextToBytes(text.data(), length, bytes.get(), count, SwapNibbles());
    ReplaceAllWith(bytes.get(), count);
}

void TCustomQzHexEditor::ReplaceAllWith(const uint8_t* bytes, int32_t count)
{
    // Everything selected is replaced; with no data, the bytes are inserted.
    if (DataSize() > 0) {
        SetSelectionStart(0);
        SetSelectionEnd(DataSize() - 1);
    }
    ReplaceSelection(bytes, count);
}

void TCustomQzHexEditor::PushWaitCursor()
{
    waitCursors_.push_back(platform::CurrentCursor());
    platform::ShowWaitCursor();
}

void TCustomQzHexEditor::PopWaitCursor()
{
    if (waitCursors_.empty()) {
        return;
    }
    const platform::CursorId cursor = waitCursors_.back();
    waitCursors_.pop_back();
    platform::RestoreCursor(cursor);
}

// ---- The editing operations: the editor's checks, then one call into the document.

bool TCustomQzHexEditor::SizeChangeAllowed(TQzHUndoKind kind, int32_t count,
                                           int32_t replacedCount) const
{
    return !modes_.noSizeChange || !ChangesSize(kind, count, replacedCount);
}

bool TCustomQzHexEditor::PrepareChange(TQzHUndoKind kind, int32_t offset, int32_t count,
                                       int32_t replacedCount, std::string_view description)
{
    if (!SizeChangeAllowed(kind, count, replacedCount) ||
        !document_.Record(kind, offset, count, replacedCount, description))
        return false;
    // The bookmarks behind a removed range move down with it; the caller's primitives move no
    // bookmark.
    if (kind == ukRemoveData) AdjustBookmarks(offset + count, -count);
    return true;
}

void TCustomQzHexEditor::ChangeByte(uint8_t oldValue, uint8_t newValue, int32_t offset, int32_t row,
                                    std::string_view description)
{
    if (oldValue == newValue) return;
    document_.Apply({ukChangeByte, offset, 1, std::span(&newValue, 1), description,
                     editor::CaretPlan{-1, row}, !InsertMode()});
}

editor::SelectionRange TCustomQzHexEditor::SelectedRange() const
{
    editor::SelectionRange range;
    if (HasSelection()) {
        range.start = selection_.Start();
        range.end = selection_.End() + 1;
        range.cell = CellAtOffset(range.start, InCharPane());
    } else {
        range.start = OffsetAtCell(Col(), Row()).offset;
        range.end = range.start + 1;
        range.cell = CurrentCell();
    }
    return range;
}

editor::SelectionRange TCustomQzHexEditor::GetSelectionRange()
{
    const editor::SelectionRange range = SelectedRange();
    document_.CutMarks(range.start);
    return range;
}

void TCustomQzHexEditor::DeleteSelection(std::string_view description)
{
    editor::SelectionRange range = GetSelectionRange();
    const int32_t size = DataSize();
    // On the append position there is no byte at the caret: the last byte goes instead, as with
    // the Delete key there.
    if (range.end > size && size > 0) {
        range.start = size - 1;
        range.end = size;
    }
    const int32_t count = range.end - range.start;
    if (!SizeChangeAllowed(ukRemoveData, count, 0)) return;
    document_.Apply({ukRemoveData, range.start, count, {}, description, PlanOf(range.cell)});
}

void TCustomQzHexEditor::InsertBuffer(const uint8_t* buffer, int32_t size, int32_t offset,
                                      std::string_view description)
{
    document_.CheckInsertion(buffer, size, offset);
    if (!SizeChangeAllowed(ukInsertBuffer, size, 0)) return;
    document_.Apply(
        {ukInsertBuffer, offset, 0, BytesOf(buffer, size), description, PlanOf(CurrentCell())});
}

void TCustomQzHexEditor::AppendBuffer(const uint8_t* buffer, int32_t size,
                                      std::string_view description)
{
    if (buffer == nullptr || size <= 0 || !SizeChangeAllowed(ukAppendBuffer, size, 0)) return;
    document_.Apply(
        {ukAppendBuffer, DataSize(), 0, BytesOf(buffer, size), description, PlanOf(CurrentCell())});
}

void TCustomQzHexEditor::ReplaceSelection(const uint8_t* buffer, int32_t size,
                                          std::string_view description)
{
    if (!HasSelection()) {
        InsertBuffer(buffer, size, SelectionStart(), description);
        return;
    }
    document_.CheckInsertion(buffer, size, selection_.Start());
    if (modes_.noSizeChange) FitSelectionToSize(size);
    const int32_t replaced = SelectionLength();
    if (!SizeChangeAllowed(ukReplaceSelection, size, replaced)) return;
    const editor::SelectionRange range = SelectedRange();
    document_.Apply({ukReplaceSelection, range.start, replaced, BytesOf(buffer, size), description,
                     PlanOf(range.cell)});
}

void TCustomQzHexEditor::FitSelectionToSize(int32_t& size)
{
    const int32_t length = SelectionLength();
    if (size > length) {
        size = length;
    } else if (size > 0 && size < length) {
        const int32_t low = std::min(SelectionStart(), SelectionEnd());
        SetSelectionStart(low);
        SetSelectionEnd(low + size - 1);
    }
}

// ---- Layout: the properties, the grid's widths, heights and rows, the gutter's text.

void TCustomQzHexEditor::SetBytesPerRow(int32_t value)
{
    if (value == layout_.BytesPerRow()) return;
    const editor::Selection kept = selection_;
    editor::CellOffset caret = OffsetAtCell(Col(), Row());
    const bool onSecondDigit = Col() != CellAtOffset(caret.offset, caret.inCharPane).col;

    layout_.SetBytesPerRow(value); // raises before anything is stored
    RecalcGrid();

    caret.offset = std::min(caret.offset, DataSize() - 1);
    platform::GridCoord target = CellAtOffset(caret.offset, caret.inCharPane);
    if (onSecondDigit) ++target.col;
    MoveCurrentCell(target.col, target.row);
    StoreSelection(kept.Anchor(), kept.Start(), kept.End());
}

void TCustomQzHexEditor::SetBytesPerColumn(int32_t value)
{
    if (value == layout_.BytesPerColumn()) return;
    layout_.SetBytesPerColumn(value); // raises before anything is stored
    RecalcMetrics();
    Invalidate();
}

void TCustomQzHexEditor::SetGutterWidth(int32_t value)
{
    if (value == layout_.GutterWidth()) return;
    layout_.SetGutterWidth(value);
    RecalcGutterWidth();
    Invalidate();
}

void TCustomQzHexEditor::SetShowRuler(bool value)
{
    if (value == layout_.ShowRuler()) return;
    layout_.SetShowRuler(value);
    RecalcMetrics();
}

void TCustomQzHexEditor::SetHexLowerCase(bool value)
{
    if (value == layout_.HexLowerCase()) return;
    layout_.SetHexLowerCase(value);
    Invalidate();
}

void TCustomQzHexEditor::SetOffsetFormat(const std::string& text)
{
    if (text == offsetFormat_.FormatText()) return;
    offsetFormat_ = TOffsetFormatRecord::Parse(text); // raises before anything is stored
    RecalcGutterWidth();
    Invalidate();
}

std::string TCustomQzHexEditor::GetOffsetText(uint32_t offset) const
{
    return editor::GetOffsetText(offsetFormat_, offset, BytesPerRow(), BytesPerColumn(),
                                 HexLowerCase());
}

std::string TCustomQzHexEditor::GetPositionText(uint32_t offset) const
{
    return editor::GetPositionText(offsetFormat_, offset, BytesPerRow(), BytesPerColumn(),
                                   HexLowerCase());
}

void TCustomQzHexEditor::RecalcGrid()
{
    SetRowCount(layout_.RequiredRowCount(DataSize(), InsertMode()));
    SetColCount(layout_.ColumnCount());
    SetFixedCols(2);
    SetFixedRows(2);
    document_.CutMarks(DataSize());
    RecalcMetrics();
}

void TCustomQzHexEditor::RecalcMetrics()
{
    platform::Canvas& canvas = MeasuringCanvas();
    canvas.SetFont(Font());
    layout_.SetMetrics(canvas.TextWidth("w"), canvas.TextHeight("yY") + 2);
    RecalcGutterWidth();
    for (int32_t col = 1; col < layout_.ColumnCount(); ++col)
        SetColWidth(col, layout_.ColumnWidth(col));
    SetDefaultRowHeight(layout_.RowHeight());
    SetRowHeight(1, 0);
    SetRowHeight(0, layout_.RulerRowHeight());
}

void TCustomQzHexEditor::RecalcGutterWidth()
{
    // The widest offset is the last row's first one.
    const uint32_t lastRowOffset = layout_.RowStartOffset(RowCount() - 1);
    offsetFormat_.RecalcAutomaticMinimumDigits(lastRowOffset, BytesPerRow(), BytesPerColumn());
    layout_.SetGutterDigits(static_cast<int32_t>(GetOffsetText(lastRowOffset).size()) + 1);
    SetColWidth(0, layout_.ColumnWidth(0));
}

void TCustomQzHexEditor::SetInCharPane(bool value)
{
    if (DataSize() > 0 && value != InCharPane()) MoveCurrentCell(OtherPaneColumn(Col()), Row());
}

// ---- Editing modes.

void TCustomQzHexEditor::SetInsertMode(bool value)
{
    if (value == modes_.insert || !modes_.allowInsert || modes_.readOnlyView || modes_.noSizeChange)
        return;
    const int32_t size = DataSize();
    const bool caretOnAppendPosition = OffsetAtCell(Col(), Row()).offset >= size;
    modes_.insert = value;
    if (caret_.Kind() == ckAuto && Focused()) RebuildCaret();
    if (size < 1) return;
    // The append position's row comes and goes.
    SetRowCount(layout_.RequiredRowCount(size, InsertMode()));
    if (!value && caretOnAppendPosition) SetSelectionStart(size - 1);
    // The map's flags mean nothing across a change of mode.
    document_.ClearMarks();
    Invalidate();
}

void TCustomQzHexEditor::SetAllowInsertMode(bool value)
{
    if (modes_.noSizeChange || modes_.readOnlyView) {
        modes_.allowInsert = false;
        return;
    }
    if (!value && modes_.insert) SetInsertMode(false);
    modes_.allowInsert = value;
}

void TCustomQzHexEditor::SetNoSizeChange(bool value)
{
    if (value == modes_.noSizeChange) return;
    SetInsertMode(false);
    modes_.noSizeChange = value;
}

// ---- The caret, the selection and the bookmarks.

int32_t TCustomQzHexEditor::SelectionStart() const
{
    return HasSelection() ? selection_.Anchor() : OffsetAtCell(Col(), Row()).offset;
}

void TCustomQzHexEditor::SetSelectionStart(int32_t offset)
{
    if (offset < 0 || offset >= DataSize()) throw EQzHException("Invalid selection start");
    CancelSelection(true);
    const platform::GridCoord cell = CellAtOffset(offset, layout_.IsCharPaneColumn(Col()));
    MoveCurrentCell(cell.col, cell.row);
}

int32_t TCustomQzHexEditor::SelectionEnd() const
{
    return HasSelection() ? selection_.OtherEnd() : OffsetAtCell(Col(), Row()).offset;
}

void TCustomQzHexEditor::SetSelectionEnd(int32_t offset)
{
    if (offset < -1 || offset >= DataSize()) throw EQzHException("Invalid selection end");
    CancelSelection(true);
    if (offset < 0) return;
    const platform::GridCoord cell = CellAtOffset(offset, layout_.IsCharPaneColumn(Col()));
    ExtendSelection(Col(), Row(), cell.row, cell.col);
}

void TCustomQzHexEditor::StoreSelection(int32_t anchor, int32_t start, int32_t end)
{
    selection_.Store(anchor, start, end, DataSize());
}

void TCustomQzHexEditor::InvalidateSelectionChange(int32_t oldStart, int32_t oldEnd)
{
    const int32_t start = selection_.Start(), end = selection_.End();
    if (oldStart >= 0 && start >= 0)
        InvalidateRange(std::min(oldStart, start), std::max(oldStart, start));
    if (oldEnd >= 0 && end >= 0) InvalidateRange(std::min(oldEnd, end), std::max(oldEnd, end));
}

void TCustomQzHexEditor::SelectRange(int32_t anchor, int32_t other)
{
    const bool hadSelection = HasSelection();
    const int32_t oldStart = selection_.Start(), oldEnd = selection_.End();
    selection_.StoreRange(anchor, other, DataSize());
    if (!hadSelection) {
        if (HasSelection()) InvalidateRange(selection_.Start(), selection_.End());
    } else {
        InvalidateSelectionChange(oldStart, oldEnd);
    }
}

void TCustomQzHexEditor::ExtendSelection(int32_t fromCol, int32_t fromRow, int32_t toRow,
                                         int32_t toCol)
{
    const int32_t target = OffsetAtCell(toCol, toRow).offset;
    if (!HasSelection()) {
        selection_.StoreRange(OffsetAtCell(fromCol, fromRow).offset, target, DataSize());
        if (HasSelection()) InvalidateRange(selection_.Start(), selection_.End());
        return;
    }
    const int32_t oldStart = selection_.Start(), oldEnd = selection_.End();
    selection_.StoreRange(selection_.Anchor(), target, DataSize());
    InvalidateSelectionChange(oldStart, oldEnd);
}

void TCustomQzHexEditor::CancelSelection(bool repaint)
{
    const int32_t oldStart = selection_.Start(), oldEnd = selection_.End();
    selection_.Cancel();
    if (repaint && oldStart >= 0) InvalidateRange(oldStart, oldEnd);
}

void TCustomQzHexEditor::InvalidateRange(int32_t firstOffset, int32_t lastOffset)
{
    InvalidateBlock(2, RowAtOffset(firstOffset), ColCount() - 1, RowAtOffset(lastOffset));
}

void TCustomQzHexEditor::SelectAll()
{
    const int32_t size = DataSize();
    if (size < 1) return;
    MoveCaretToLastPosition();
    SelectRange(0, size - 1);
}

int32_t TCustomQzHexEditor::Seek(int32_t offset, int32_t origin)
{
    const int32_t size = DataSize();
    if (size <= 0) return -1;
    // 32-bit wrap-around, as an offset added to a position.
    auto add = [](int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    };
    int32_t target = CaretOffset();
    if (origin == 0)
        target = offset;
    else if (origin == 1)
        target = add(CaretOffset(), offset);
    else if (origin == 2)
        target = add(size - 1, offset);
    target = std::clamp(target, 0, size - 1);
    SetSelectionStart(target);
    return target;
}

void TCustomQzHexEditor::SetBookmark(int32_t index, int32_t offset, bool inCharPane)
{
    bookmarks_.Toggle(index, offset, inCharPane);
    Invalidate();
}

void TCustomQzHexEditor::MoveCaretToLastPosition()
{
    const platform::GridCoord last =
        CellAtOffset(inputModel_.LastPosition(), layout_.IsCharPaneColumn(Col()));
    MoveCurrentCell(last.col, last.row);
}

// ---- What the mouse handling asks of a client point.

editor::MousePoint TCustomQzHexEditor::AdjustMousePoint(int32_t x, int32_t y) const
{
    editor::MousePoint result{{x, y}, MouseToCell(x, y)};
    const int32_t perRow = BytesPerRow(), w = layout_.CharWidth();
    // Data rows only: the ruler's part of the last column holds no byte to move past.
    if (!InsertMode() || result.cell.col != Layout().LastColumn() || result.cell.row < 2)
        return result;
    if (x - CellRect(result.cell.col, result.cell.row).left <= w) return result;
    result.point = {x - w * perRow, y + layout_.RowHeight()};
    result.cell = {result.cell.col - perRow, result.cell.row + 1};
    return result;
}

bool TCustomQzHexEditor::IsPointInSelection(int32_t x, int32_t y) const
{
    if (!HasSelection() || DataSize() == 0) return false;
    const platform::GridCoord cell = MouseToCell(x, y);
    // The gutter, the ruler and their spacers show no byte, whatever offset their cells map to.
    if (cell.col < 2 || cell.row < 2) return false;
    const int32_t offset = OffsetAtCell(cell.col, cell.row).offset;
    return offset < DataSize() && selection_.Contains(offset);
}

bool TCustomQzHexEditor::IsMouseOverSelection() const
{
    const platform::Point pointer = CursorClientPos();
    return IsPointInSelection(pointer.x, pointer.y);
}

bool TCustomQzHexEditor::IsPointInGutterOrRuler(int32_t x, int32_t y) const
{
    const platform::GridCoord cell = MouseToCell(x, y);
    return cell.col == 0 || cell.row == 0;
}

// ---- The caret's shape and place, and the drop marker.

void TCustomQzHexEditor::ShowDropMarker(platform::GridCoord cell)
{
    if (dropMarkerCell_ == cell) return;
    if (dropMarkerCell_) InvalidateCell(dropMarkerCell_->col, dropMarkerCell_->row);
    dropMarkerCell_ = cell;
    InvalidateCell(cell.col, cell.row);
}

void TCustomQzHexEditor::HideDropMarker()
{
    dropMarkerCell_.reset();
    Invalidate();
}

void TCustomQzHexEditor::PlaceCaret(int32_t x, int32_t y)
{
    caret_.Place(x, y);
}

// Shaped for CaretKind and the stored insert flag, which ckAuto follows.
void TCustomQzHexEditor::RebuildCaret()
{
    caret_.Rebuild(modes_.insert);
}

void TCustomQzHexEditor::SetBookmarkBitmap(const platform::Bitmap* bitmap)
{
    if (bookmarkIcons_.SetStrip(bitmap))
        InvalidateBlock(0, TopRow(), 0, TopRow() + VisibleRowCount());
}

// ---- The properties that change only how the editor looks.

void TCustomQzHexEditor::SetTranslation(TQzHTranslationKind value)
{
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
    if (!Focused()) return;
    RebuildCaret();
    caret_.Park();
    Invalidate();
}

void TCustomQzHexEditor::SetHideSelection(bool value)
{
    if (value == options_.hideSelection) return;
    options_.hideSelection = value;
    if (!Focused() && HasSelection()) Invalidate();
}

void TCustomQzHexEditor::SetGraySelectionIfNotFocused(bool value)
{
    if (value == options_.graySelectionIfNotFocused) return;
    options_.graySelectionIfNotFocused = value;
    if (!Focused() && HasSelection() && !options_.hideSelection) Invalidate();
}
