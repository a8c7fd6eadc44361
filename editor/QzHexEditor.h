// TCustomQzHexEditor: the hex editor control. Its methods live in several files by concern; this
// header declares the data core (document state, file and stream I/O, hex text, modified-byte map)
// and the view hooks that the data core calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/ModifiedByteMap.h"
#include "editor/QzHMemoryStream.h"
#include "platform/Cursor.h"

class TCustomQzHexEditor;

enum TQzHProgressKind : uint8_t { pkLoad, pkSave };

// Called during a transfer; setting cancel stops it with "Operation Cancelled".
using TQzHProgressEvent =
    std::function<void(TCustomQzHexEditor& sender, TQzHProgressKind progressType,
                       const std::string& aName, uint8_t percent, bool& cancel)>;

using TQzHNotifyEvent = std::function<void(TCustomQzHexEditor& sender)>;

class TCustomQzHexEditor {
public:
    // The FileName of an editor whose document has not been started yet.
    static constexpr const char* kNoDocumentName = "---";

    TCustomQzHexEditor();
    virtual ~TCustomQzHexEditor();
    TCustomQzHexEditor(const TCustomQzHexEditor&) = delete;
    TCustomQzHexEditor& operator=(const TCustomQzHexEditor&) = delete;

    // Ends every change of the data or the document (not saving): fires OnChange.
    virtual void Changed();
    // Called by SaveToFile before it overwrites the document's own file. Raises EFOpenError
    // "Cannot save readonly file %s." while FileReadOnly is set.
    virtual void PrepareOverwrite();

    // Document state.
    int32_t DataSize() const;
    const std::string& FileName() const { return fileName_; }
    bool Modified() const { return modified_; }
    void SetModified(bool value) { modified_ = value; }
    bool FileReadOnly() const { return fileReadOnly_; }
    bool SwapNibbles() const { return swapNibbles_ != 0; }
    void SetSwapNibbles(bool value);
    // Modified and (there is data, or a file named FileName exists).
    bool HasUnsavedChanges() const;
    // The first data byte; null when DataSize is 0. Valid until the next change of the data.
    uint8_t* DataPointer();
    const uint8_t* DataPointer() const;

    // Modified-byte map. IsByteModified is false for every byte while InsertMode is on;
    // SetByteModified clears the whole map first while InsertMode is on.
    bool IsByteModified(int32_t offset) const;
    void SetByteModified(int32_t offset, bool value);

    // File and stream I/O, in chunks of 61440 bytes with OnLoadSaveProgress.
    void LoadFromFile(const std::string& fileName);
    void LoadFromStream(TQzHStream& stream);
    void SaveToFile(const std::string& fileName, bool makeCurrent);
    void SaveToStream(TQzHStream& stream);
    // Empties the data and starts a read-only document named title, or "Untitled".
    void NewDocument(const std::string& title);

    // The whole data as hex text; writing replaces the whole data with the decoded bytes.
    std::string AsHex() const;
    void SetAsHex(std::string_view text);

    // Show the wait cursor around long operations; pops restore in reverse order.
    void PushWaitCursor();
    void PopWaitCursor();

    // View hooks that the data core calls.
    bool InsertMode() const;
    void RecalcGrid();
    void Invalidate();
    void ClearUndo();
    void CancelSelection(bool repaint);

    TQzHNotifyEvent OnChange;
    TQzHProgressEvent OnLoadSaveProgress;

protected:
    // Every change of the buffer's size calls this, so that DataSize reads the buffer again.
    void InvalidateDataSize() { cachedDataSize_ = -1; }

    // View hooks that only the data core calls.
    void MoveCaretToFirstHexCell();
    void ClearSelectionExtension();

private:
    friend void CopyWithProgress(TCustomQzHexEditor& editor, TQzHStream& source, TQzHStream& dest,
                                 TQzHProgressKind kind);

    // Copies the whole of stream into the buffer, which has been emptied.
    void CopyStreamIntoBuffer(TQzHStream& stream);
    // The document state after a load, also after a failed one.
    void FinishLoad();
    // Replaces the whole data by count bytes: the change that writing AsHex makes.
    void ReplaceWholeData(const uint8_t* bytes, int32_t count);

    // -1: DataSize reads the size from dataBuffer_.
    mutable int32_t cachedDataSize_ = -1;
    TQzHMemoryStream dataBuffer_;
    // 0 or 1: painting uses the number as a digit-cell index.
    int32_t swapNibbles_ = 0;
    bool fileReadOnly_ = true;
    std::string fileName_ = kNoDocumentName;
    ModifiedByteMap modifiedBytes_;
    bool modified_ = false;
    std::vector<platform::CursorId> waitCursors_;
    // The name that progress events report while LoadFromFile or SaveToFile runs; else empty.
    std::string progressFileName_;
};

// True when the file exists and can be opened for reading. readOnly is true unless the file can
// also be opened for reading and writing with no sharing. On false, the system's last error
// tells why.
bool CheckFileAccess(const std::string& fileName, bool& readOnly);

// Copies source, from its position to its end, to dest in chunks of 61440 bytes. Before a chunk,
// when the rounded percentage has changed or the chunk is the last, calls the editor's
// OnLoadSaveProgress (with 100 for the last chunk); a handler that sets cancel stops the copy with
// EQzHException "Operation Cancelled".
void CopyWithProgress(TCustomQzHexEditor& editor, TQzHStream& source, TQzHStream& dest,
                      TQzHProgressKind kind);
