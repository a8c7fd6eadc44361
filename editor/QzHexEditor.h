// TCustomQzHexEditor: the hex editor control, the view of an editor::Document. Its methods live in
// several files by concern: construction, document (file and stream I/O, hex text), layout,
// position and selection, editing modes, editing operations, undo and redo, input, mouse queries,
// painting. Its parts are classes of their own: the document, the undo history (editor::History),
// the layout arithmetic (editor::Layout), the selection, the bookmarks (editor::BookmarkSet), the
// system caret (editor::Caret), the editing modes (editor::EditModes) and the view options
// (editor::ViewOptions). An editor::Painter draws it from an editor::ViewModel; the input
// controllers of its chain read an editor::InputModel.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/BookmarkIcons.h"
#include "editor/BookmarkSet.h"
#include "editor/Caret.h"
#include "editor/Document.h"
#include "editor/DocumentChange.h"
#include "editor/EditModes.h"
#include "editor/Layout.h"
#include "editor/OffsetFormat.h"
#include "editor/QzHColors.h"
#include "editor/Selection.h"
#include "editor/Translation.h"
#include "editor/ViewModel.h"
#include "editor/ViewOptions.h"
#include "editor/input/DragCheck.h"
#include "editor/input/InputChain.h"
#include "editor/input/InputModel.h"
#include "platform/CellGrid.h"
#include "platform/Cursor.h"
#include "platform/ImageList.h"

class ReplacementFile;
class TCustomQzHexEditor;

enum TQzHProgressKind : uint8_t { pkLoad, pkSave };

// Called during a transfer; setting cancel stops it with "Operation Cancelled".
using TQzHProgressEvent =
    std::function<void(TCustomQzHexEditor& sender, TQzHProgressKind progressType,
                       const std::string& aName, uint8_t percent, bool& cancel)>;

using TQzHNotifyEvent = std::function<void(TCustomQzHexEditor& sender)>;

// Runs before a typed character is acted on; the handler may change key, or set it to 0.
using TQzHKeyPressEvent = std::function<void(TCustomQzHexEditor& sender, char& key)>;

namespace editor {
class ClipboardShortcuts;
class KeyCommands;

// A client point as the mouse handling uses it, and the grid cell under it ((-1, -1) for none).
struct MousePoint {
    platform::Point point;
    platform::GridCoord cell;
};

// The bytes that the selection operations act on, start to end (exclusive), and the cell from
// which the caret is placed after they are removed.
struct SelectionRange {
    int32_t start = 0;
    int32_t end = 0;
    platform::GridCoord cell;
};

} // namespace editor

// The hex editor control: a cell grid with an offset gutter (column 0), a spacer (column 1), two
// digit cells per byte, a pane separator, one character cell per byte; a ruler (row 0), a spacer
// (row 1) and one row per BytesPerRow bytes from row 2.
class TCustomQzHexEditor : public platform::CellGrid, private editor::DocumentView {
public:
    // The FileName of an editor whose document has not been started yet.
    static constexpr const char* kNoDocumentName = editor::Document::kNoName;
    static constexpr int32_t kBookmarkCount = editor::kBookmarkCount;

    TCustomQzHexEditor();
    ~TCustomQzHexEditor() override;

    // Ends every change of the data or the document (not saving): fires OnChange.
    virtual void Changed();
    // Called by SaveToFile before the new bytes, written beside the document's own file, take its
    // place. Raises EFOpenError "Cannot save readonly file %s." while FileReadOnly is set (which
    // SaveToFile checks before it writes, too).
    virtual void PrepareOverwrite();
    // The gutter text of an offset under OffsetFormat.
    virtual std::string GetOffsetText(uint32_t offset) const;
    // GetOffsetText, or plain upper-case hex when no offset format is set.
    virtual std::string GetPositionText(uint32_t offset) const;

    // ---- Document state. The document holds the bytes, their marks, the undo history and the
    // file's state; the editor is its view.
    const editor::Document& Document() const { return document_; }
    int32_t DataSize() const { return document_.Size(); }
    const std::string& FileName() const { return document_.FileName(); }
    bool Modified() const { return document_.Modified(); }
    void SetModified(bool value) { document_.SetModified(value); }
    bool FileReadOnly() const { return document_.ReadOnly(); }
    bool SwapNibbles() const { return options_.swapNibbles; }
    void SetSwapNibbles(bool value);
    // Modified and (there is data, or a file named FileName exists).
    bool HasUnsavedChanges() const;
    // The count bytes from offset in one block, for a reader that scans them: the document's own
    // memory, or scratch filled with a copy when the bytes are read from a file. Valid until the
    // next change, or the next use of scratch. The range lies inside the data.
    const uint8_t* ViewBytes(int32_t offset, int32_t count, std::vector<uint8_t>& scratch) const
    {
        return document_.View(offset, count, scratch);
    }
    // True while the bytes are read from the document's file, held open (a file of
    // kPagedFileSize bytes or more); false when they are in memory.
    bool ReadsFromFile() const { return document_.HeldFile() != nullptr; }

    // Modified-byte map. IsByteModified is false for every byte while InsertMode is on;
    // SetByteModified clears the whole map first while InsertMode is on.
    bool IsByteModified(int32_t offset) const
    {
        return !InsertMode() && document_.ModifiedBytes().Get(offset);
    }
    void SetByteModified(int32_t offset, bool value)
    {
        document_.MarkByte(offset, value, InsertMode());
    }

    // A file of this many bytes or more is not read into memory: the document reads the pages it
    // needs from the file, which stays held open (others may read it, not change or delete it)
    // until another document replaces it.
    static constexpr int32_t kPagedFileSize = 64 * 1024 * 1024;

    // File and stream I/O, in chunks of 61440 bytes with OnLoadSaveProgress.
    void LoadFromFile(const std::string& fileName);
    void LoadFromStream(TQzHStream& stream) { LoadFrom(stream, FileName()); }
    void SaveToFile(const std::string& fileName, bool makeCurrent);
    void SaveToStream(TQzHStream& stream) { SaveTo(stream, FileName()); }
    // Empties the data and starts a read-only document named title, or "Untitled".
    void NewDocument(const std::string& title);

    // The whole data as hex text; writing replaces the whole data with the decoded bytes, as one
    // undoable step (ReplaceSelection of everything).
    std::string AsHex() const;
    void SetAsHex(std::string_view text);

    // Show the wait cursor around long operations; pops restore in reverse order.
    void PushWaitCursor();
    void PopWaitCursor();

    // ---- Layout.
    int32_t BytesPerRow() const { return layout_.BytesPerRow(); }
    // 1..256, else "Invalid bytes per line argument"; keeps the caret's byte, pane and digit
    // cell and the selection.
    void SetBytesPerRow(int32_t value);
    int32_t BytesPerColumn() const { return layout_.BytesPerColumn(); }
    // 1..256, else "Invalid bytes per column argument".
    void SetBytesPerColumn(int32_t value);
    // Column 0's width in pixels, or -1 for the automatic width.
    int32_t GutterWidth() const { return layout_.GutterWidth(); }
    void SetGutterWidth(int32_t value);
    bool ShowRuler() const { return layout_.ShowRuler(); }
    void SetShowRuler(bool value);
    bool HexLowerCase() const { return layout_.HexLowerCase(); }
    void SetHexLowerCase(bool value);
    const std::string& OffsetFormat() const { return offsetFormat_.FormatText(); }
    // Raises the format's error for a text that does not parse; the previous format stays.
    void SetOffsetFormat(const std::string& text);
    TQzHColors& Colors() { return colors_; }
    const TQzHColors& Colors() const { return colors_; }
    void SetColors(const TQzHColors& colors) { colors_.Assign(colors); }
    static std::string Version() { return "October 25, 2002"; }

    void RecalcMetrics();
    void RecalcGrid();
    void RecalcGutterWidth();

    // The grid's arithmetic; the members below forward to it, and the rest of it is reached
    // through Layout().
    const editor::Layout& Layout() const { return layout_; }
    editor::CellOffset OffsetAtCell(int32_t col, int32_t row) const
    {
        return layout_.OffsetAtCell(col, row);
    }
    platform::GridCoord CellAtOffset(int32_t offset, bool inCharPane) const
    {
        return layout_.CellAtOffset(offset, inCharPane);
    }
    int32_t RowAtOffset(int32_t offset) const { return layout_.RowAtOffset(offset); }
    // The twin cell's column in the other pane: a character cell's first digit cell, or a digit
    // cell's character cell.
    int32_t OtherPaneColumn(int32_t col) const { return layout_.OtherPaneColumn(col); }
    bool InCharPane() const { return inputModel_.InCharPane(); }
    void SetInCharPane(bool value);

    // ---- Caret and selection. The selection's own queries are reached through Selection().
    const editor::Selection& Selection() const { return selection_; }
    int32_t CaretOffset() const { return inputModel_.CaretOffset(); }
    bool HasSelection() const { return selection_.Exists(); }
    int32_t SelectionStart() const;
    // 0 .. DataSize - 1, else "Invalid selection start"; cancels the selection and moves the caret.
    void SetSelectionStart(int32_t offset);
    int32_t SelectionEnd() const;
    // -1 .. DataSize - 1, else "Invalid selection end"; selects from the caret's byte.
    void SetSelectionEnd(int32_t offset);
    int32_t SelectionLength() const { return selection_.Length(); }
    void SelectRange(int32_t anchor, int32_t other);
    void ExtendSelection(int32_t fromCol, int32_t fromRow, int32_t toRow, int32_t toCol);
    void CancelSelection(bool repaint);
    void InvalidateRange(int32_t firstOffset, int32_t lastOffset);
    void SelectAll();
    int32_t Seek(int32_t offset, int32_t origin);
    // Stores the selection with each value clamped into -1 .. DataSize - 1.
    void StoreSelection(int32_t anchor, int32_t start, int32_t end);
    // Armed by Shift: the caret's next move extends the selection.
    void SetSelectionExtension(bool value) { selection_.SetExtension(value); }

    // ---- Bookmarks.
    const editor::Bookmark& Bookmark(int32_t index) const { return bookmarks_.Entries().at(index); }
    const editor::Bookmarks& Bookmarks() const { return bookmarks_.Entries(); }
    // Index 0..9, else "Invalid bookmark index"; setting the same offset and pane again clears it.
    void SetBookmark(int32_t index, int32_t offset, bool inCharPane);
    // After data was inserted (delta > 0) or removed (delta < 0) at from.
    void AdjustBookmarks(int32_t from, int32_t delta)
    {
        bookmarks_.Adjust(from, delta, DataSize());
    }

    // ---- Editing modes.
    // The effective insert mode: the stored flag, allowed and neither size-fixed nor read-only.
    bool InsertMode() const { return modes_.Inserting(); }
    void SetInsertMode(bool value);
    bool AllowInsertMode() const { return modes_.allowInsert; }
    void SetAllowInsertMode(bool value);
    bool NoSizeChange() const { return modes_.noSizeChange; }
    void SetNoSizeChange(bool value);
    bool ReadOnlyView() const { return modes_.readOnlyView; }
    void SetReadOnlyView(bool value) { modes_.readOnlyView = value; }
    bool WantTabs() const { return modes_.wantTabs; }
    void SetWantTabs(bool value) { modes_.wantTabs = value; }

    // ---- View properties.
    TQzHTranslationKind Translation() const { return options_.translation; }
    void SetTranslation(TQzHTranslationKind value);
    // The character shown for control characters; 0 shows them as they are.
    uint8_t MaskChar() const { return options_.maskChar; }
    void SetMaskChar(uint8_t value);
    bool DrawGridLines() const { return options_.drawGridLines; }
    void SetDrawGridLines(bool value);
    bool DrawGutter3D() const { return options_.drawGutter3D; }
    void SetDrawGutter3D(bool value);
    bool FocusFrame() const { return options_.focusFrame; }
    void SetFocusFrame(bool value);
    TQzHCaretKind CaretKind() const { return caret_.Kind(); }
    void SetCaretKind(TQzHCaretKind value);
    bool HideSelection() const { return options_.hideSelection; }
    void SetHideSelection(bool value);
    bool GraySelectionIfNotFocused() const { return options_.graySelectionIfNotFocused; }
    void SetGraySelectionIfNotFocused(bool value);

    // ---- View hooks that the painting code fills in.
    // Moves the system caret to client pixels (x, y) while the editor has the focus.
    void PlaceCaret(int32_t x, int32_t y);
    void RebuildCaret();
    // Moves the caret to the top-left of its cell, or parks it at (-50, -50) while the cell is
    // not in view.
    void PlaceCaretOnItsCell() { caret_.PlaceOnCell(Col(), Row()); }

    // ---- Editing operations.
    // Each applies the editor's checks (NoSizeChange, the selection), then hands the change to the
    // document, which checks it again, records it, makes it and tells the editor; a refused
    // change leaves everything as it was and fires nothing. They do not look at ReadOnlyView:
    // their callers do. A buffer passed in must not point into this editor's data.

    // For a change its caller makes itself through the primitives: applies the guards (empty data
    // admits only kinds 2 and 4, and a group over existing steps; NoSizeChange refuses every
    // change of DataSize), then records the step and sets Modified. True when the change may go
    // ahead.
    bool PrepareChange(TQzHUndoKind kind, int32_t offset, int32_t count, int32_t replacedCount,
                       std::string_view description = {});
    // Sets the byte at offset (in grid row row) to newValue, marking it in overwrite mode.
    // Nothing when oldValue equals newValue.
    void ChangeByte(uint8_t oldValue, uint8_t newValue, int32_t offset, int32_t row,
                    std::string_view description = {});
    // Removes the selection, or the caret's byte; on the append position, the last byte.
    void DeleteSelection(std::string_view description = {});
    // Inserts size bytes at offset (0 .. DataSize, else "Invalid memory index") and selects them,
    // the caret on the last.
    void InsertBuffer(const uint8_t* buffer, int32_t size, int32_t offset,
                      std::string_view description = {});
    // Replaces the selection by size bytes, selected and anchored at their last byte; without a
    // selection, InsertBuffer at the caret. Under NoSizeChange the bytes are cut to the selection's
    // length, or the selection to theirs, and an empty buffer changes nothing.
    void ReplaceSelection(const uint8_t* buffer, int32_t size, std::string_view description = {});
    // Appends size bytes and selects them, the caret on the first. Nothing for no bytes.
    void AppendBuffer(const uint8_t* buffer, int32_t size, std::string_view description = {});
    // Makes the count steps recorded last one step, which Undo reverts whole.
    bool GroupUndoSteps(int32_t count, std::string_view description = {})
    {
        return PrepareChange(ukMultipleModification, 0, count, 0, description);
    }

    // Primitives: no guards, no undo step, no Changed. GetByte and SetByte raise EQzHException
    // "Invalid memory index" for an offset outside the data; the others expect their ranges inside
    // it (an insertion offset of at most DataSize).
    uint8_t GetByte(int32_t offset) const { return document_.GetByte(offset); }
    void SetByte(int32_t offset, uint8_t value) { document_.SetByte(offset, value); }
    void ReadBytes(uint8_t* dest, int32_t offset, int32_t count) const
    {
        document_.ReadBytes(dest, offset, count);
    }
    void WriteBytes(const uint8_t* source, int32_t offset, int32_t count)
    {
        document_.WriteBytes(source, offset, count);
    }
    // The ranges may overlap.
    void MoveBytes(int32_t from, int32_t to, int32_t count)
    {
        document_.MoveBytes(from, to, count);
    }
    // Growing past 2147483647 bytes, or out of memory, raises std::bad_alloc before anything
    // changes.
    void InsertBytes(const uint8_t* buffer, int32_t size, int32_t offset)
    {
        document_.InsertBytes(buffer, size, offset);
    }
    void AppendBytes(const uint8_t* buffer, int32_t size) { InsertBytes(buffer, size, DataSize()); }
    // Removes start .. end - 1 (cut to the data) and places the caret from cell (col, row): on the
    // first cell of its pane when the data is now empty, on the last position when that cell lies
    // beyond the data, else on the cell itself; col -1 leaves it alone unless the data is empty.
    void RemoveRange(int32_t start, int32_t end, int32_t col, int32_t row)
    {
        document_.RemoveBytes(start, end, editor::CaretPlan{col, row});
    }
    // The selection, or the caret's byte. Cuts the modified-byte map at the range's start.
    editor::SelectionRange GetSelectionRange();

    // ---- Undo and redo.
    // Reverts the newest step (a group step with all its steps); Redo applies the step undone last
    // again. Both fire Changed when they change something.
    void Undo() { document_.Undo(); }
    void Redo() { document_.Redo(); }
    // Drops the undo history and the redo step.
    void ClearUndo() { document_.ClearUndo(); }
    bool CanUndo() const { return document_.CanUndo(); }
    bool CanRedo() const { return document_.CanRedo(); }
    const std::string& UndoDescription() const { return document_.UndoStorage().UndoDescription(); }
    const std::string& RedoDescription() const { return document_.UndoStorage().RedoDescription(); }
    // The bound, in bytes, of the undo history; 0 or less: none. Older steps are dropped to keep
    // it before each new one is recorded.
    int32_t MaxUndo() const { return document_.MaxUndo(); }
    void SetMaxUndo(int32_t value) { document_.SetMaxUndo(value); }

    TQzHNotifyEvent OnChange;
    TQzHProgressEvent OnLoadSaveProgress;
    // A typed character that gives no byte: not a hex digit in the hex pane, or without a byte
    // in the translation in the character pane.
    TQzHNotifyEvent OnInvalidKey;
    // After the view scrolled.
    TQzHNotifyEvent OnTopLeftChanged;
    TQzHKeyPressEvent OnKeyPress;

    // ---- Input. Every key, character, mouse and wheel event goes through the input chain,
    // whose last link is the grid's own handling.
    void KeyDown(platform::KeyCode& key, platform::ShiftState shift) override;
    void KeyUp(platform::KeyCode& key, platform::ShiftState shift) override;
    // OnKeyPress first; the character it leaves goes through the chain.
    void KeyPress(char& key) override;
    // Arrows, all keys and characters; Tab while WantTabs is on.
    platform::DialogKeys WantedDialogKeys() const override;
    // The keyboard's navigation for one key, as the chain's keys link runs it after the editing
    // keys; true when the key was handled. Typing calls it to move on. It includes the shortcuts
    // once the extended editor has switched them on.
    virtual bool Navigate(platform::ShiftState shift, platform::KeyCode key);
    void MouseDown(platform::MouseButton button, platform::ShiftState shift, int32_t x,
                   int32_t y) override;
    void MouseMove(platform::ShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(platform::MouseButton button, platform::ShiftState shift, int32_t x,
                 int32_t y) override;
    bool MouseWheel(platform::ShiftState shift, int32_t delta, platform::Point point) override;
    bool MouseWheelDown(platform::ShiftState shift, platform::Point point) override;
    bool MouseWheelUp(platform::ShiftState shift, platform::Point point) override;
    // The grid's auto-scroll timer and the scroll bars, through the chain as well.
    void Timer(uint32_t id) override;
    void Scroll(platform::ScrollBarKind bar, platform::ScrollCode code, int32_t position) override;

    // Mouse queries, in client pixels.
    // The point and its cell; in insert mode a point more than one character width into the
    // double-width last cell of a data row is moved to the first character cell of the next row
    // (the append side of the row's end), its column reported as the pane separator's.
    editor::MousePoint AdjustMousePoint(int32_t x, int32_t y) const;
    // True when the point lies on a data cell whose byte is selected.
    bool IsPointInSelection(int32_t x, int32_t y) const;
    // IsPointInSelection at the pointer's current position.
    bool IsMouseOverSelection() const;
    // True over the offset gutter (column 0) or the ruler (row 0).
    bool IsPointInGutterOrRuler(int32_t x, int32_t y) const;

    // Grid hooks.
    bool SelectCell(int32_t col, int32_t row) override;
    void TopLeftChanged() override;
    void HandleCreated() override;
    void FontChanged() override;

    // ---- Painting.
    // Draws the ruler, the gutter and the data cells that meet the update region, then the fills
    // beyond the last column and row and the 3D or grid-line edges of the gutter and the ruler.
    void Paint(platform::Canvas& canvas, const platform::Rect& updateRect) override;
    // What drawing reads, for one paint.
    editor::ViewModel View() const;
    // Focus gain rebuilds and places the caret; focus loss destroys it and clears the
    // selection-extension flag. Both repaint the editor.
    void FocusGained() override;
    void FocusLost() override;
    // Posts kPlaceCaretMessage, which places the caret once the new size is in force.
    void Resize() override;
    bool CustomMessage(uint32_t message, uintptr_t wParam, intptr_t lParam,
                       intptr_t& result) override;
    // Posted to itself on every resize: with wParam kPlaceCaretMessageParam the caret is placed on
    // its cell (or parked) without being rebuilt; other wParam values are ignored.
    static constexpr uint32_t kPlaceCaretMessage = 0x0400 + 3;
    static constexpr uintptr_t kPlaceCaretMessageParam = 7;

    // ---- The drop marker of drag and drop.
    const std::optional<platform::GridCoord>& DropMarkerCell() const { return dropMarkerCell_; }
    // Moves the marker to cell, repainting the cells it leaves and reaches.
    void ShowDropMarker(platform::GridCoord cell);
    // Hides the marker and repaints the editor.
    void HideDropMarker();

    // The strip of bookmark icons the gutter shows, and its images; see editor::BookmarkIcons.
    const platform::Bitmap& BookmarkBitmap() const { return bookmarkIcons_.Strip(); }
    void SetBookmarkBitmap(const platform::Bitmap* bitmap);
    const platform::ImageList& BookmarkIcons() const { return bookmarkIcons_.Images(); }

protected:
    // Where a derived editor installs its controllers (the extended editor's shortcuts, drops).
    editor::InputChain& InputChain() { return inputChain_; }
    const editor::InputChain& InputChain() const { return inputChain_; }
    // What the controllers read.
    const editor::InputModel& InputModel() const { return inputModel_; }
    // Binds the key map's shortcuts: select all, undo and redo on this editor, the clipboard keys
    // on clipboard, which outlives the editor's input chain.
    void EnableShortcuts(editor::ClipboardShortcuts& clipboard);

    // The cell where drag and drop shows its drop marker (a 2-pixel line at the cell's left edge),
    // or nullopt while none is shown. The caller invalidates the cells concerned.
    void SetDropMarkerCell(std::optional<platform::GridCoord> cell) { dropMarkerCell_ = cell; }
    // Whether a press became a drag and whether it runs; the mouse link keeps it up to date.
    const editor::DragCheck& DragState() const { return dragCheck_; }
    editor::DragCheck& DragState() { return dragCheck_; }

private:
    // Puts the keyboard's links and the grid's own handling into the input chain.
    void InstallInput();

    editor::BookmarkIcons bookmarkIcons_;
    std::optional<platform::GridCoord> dropMarkerCell_;
    editor::DragCheck dragCheck_;
    editor::InputChain inputChain_;
    // Owned by inputChain_.
    editor::KeyCommands* keyCommands_ = nullptr;

    // LoadFromFile once the editor's own hold of the file, if any, is let go.
    void LoadFile(const std::string& fileName);
    // The document's progress for a transfer of kind, reported as the file name.
    editor::TransferProgress ProgressFor(TQzHProgressKind kind, std::string fileName);
    // LoadFromStream and SaveToStream, their progress reporting fileName.
    void LoadFrom(TQzHStream& stream, const std::string& fileName);
    void SaveTo(TQzHStream& stream, const std::string& fileName);
    // SaveToFile's last step over the document's own file while it is held: the file is let go,
    // PrepareOverwrite runs (the backup), the written replacement takes its place and is held
    // and read from, as one piece, with the document saved as it. On failure the old file is
    // held again.
    void ReplaceHeldFile(ReplacementFile& replacement);
    // Raises EFOpenError "Cannot save readonly file %s." while FileReadOnly is set.
    void CheckWritable() const;
    // Writing AsHex: the decoded bytes replace the whole data.
    void ReplaceAllWith(const uint8_t* bytes, int32_t count);

    // ---- The one reaction to the document's changes (editor::DocumentView).
    void DocumentChanged(const editor::DocumentChange& change) override;
    editor::ViewState CurrentViewState() const override;
    // A loaded or new document: the rows for its size, no selection, the caret on the first cell.
    void ShowNewDocument();
    void ShowPrimitiveChange(const editor::DocumentChange& change);
    void ShowEdit(const editor::DocumentChange& change);
    void ShowReplay(const editor::DocumentChange& change);
    // The new bytes first .. last selected and anchored at anchor, the caret on caretOffset in
    // the pane; a repaint.
    void SelectNewBytes(int32_t first, int32_t last, int32_t caretOffset, int32_t anchor,
                        bool inCharPane);
    // After bytes went: the caret placed from cell (RemoveRange's rules), the rows, no selection,
    // a repaint.
    void ShowRemoval(platform::GridCoord cell);
    // The bookmarks behind an edit move with its bytes; none is left beyond the data.
    void MoveBookmarksWith(const editor::DocumentChange& change);
    // The state an undo step kept, put back; then the byte's mark and the repaint.
    void RestoreView(const editor::DocumentChange& change);
    void MoveCaretToRecordedCell(uint16_t flags, int32_t caretOffset);
    // The byte's two digit cells and its character cell in grid row row.
    void RepaintByte(int32_t offset, int32_t row);
    // NoSizeChange refuses a change of kind that changes DataSize.
    bool SizeChangeAllowed(TQzHUndoKind kind, int32_t count, int32_t replacedCount) const;
    // GetSelectionRange without cutting the marks.
    editor::SelectionRange SelectedRange() const;

    void MoveCaretToFirstHexCell();
    // The last position of the current pane: DataSize in insert mode, else DataSize - 1.
    void MoveCaretToLastPosition();
    // The rules of SelectCell once the data is not empty; false refuses the move.
    bool AcceptCaretMove(int32_t col, int32_t row);
    // Repaints the cells that show where the caret is: its twin cell, its gutter cell and,
    // with the ruler on, the ruler.
    void InvalidateCaretMarks(int32_t col, int32_t row);
    void ExtendSelectionInInsertMode(int32_t target, int32_t col);
    // Invalidates the rows between the old and new start and between the old and new end.
    void InvalidateSelectionChange(int32_t oldStart, int32_t oldEnd);

    editor::Document document_;
    std::vector<platform::CursorId> waitCursors_;

    editor::Layout layout_;
    TOffsetFormatRecord offsetFormat_;
    TQzHColors colors_;
    editor::Caret caret_{*this, layout_};

    editor::Selection selection_;
    editor::BookmarkSet bookmarks_;
    // Set while the rules of SelectCell run: moves they make themselves skip those rules.
    bool inSelectCell_ = false;

    editor::EditModes modes_;
    editor::ViewOptions options_;
    const editor::InputModel inputModel_{
        .grid = *this,
        .layout = layout_,
        .document = document_,
        .selection = selection_,
        .bookmarks = bookmarks_,
        .modes = modes_,
        .options = options_,
    };

    // Editing and undo internals.

    void PlaceCaretAfterRemoval(int32_t col, int32_t row);
    // Under NoSizeChange: cuts size to the selection's length, or the selection to size bytes from
    // its lower end. No bytes leave the selection as it is (PrepareChange refuses the change):
    // shrunk to none, the caret's byte would be replaced instead.
    void FitSelectionToSize(int32_t& size);
};
