// TCustomQzHexEditor: the data core's document state, file and stream I/O, and hex text.
#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "editor/HexText.h"
#include "editor/QzHExceptions.h"
#include "editor/QzHFileStream.h"
#include "editor/QzHexEditor.h"
#include "editor/ReplacementFile.h"
#include "editor/WaitCursorScope.h"
#include "platform/FileSystem.h"

namespace {

constexpr int32_t kTransferChunkSize = 0xF000;
constexpr uint8_t kNoPercentYet = 255;

// done / total as a percentage rounded to the nearest integer, halves to even. In 64 bits:
// done * 100 overflows 32 bits for transfers past 21 MB.
uint8_t RoundedPercent(int32_t done, int32_t total)
{
    const int64_t scaled = static_cast<int64_t>(done) * 100;
    const int64_t quotient = scaled / total;
    const int64_t twiceRemainder = (scaled % total) * 2;
    const bool roundUp = twiceRemainder > total || (twiceRemainder == total && quotient % 2 != 0);
    return static_cast<uint8_t>(quotient + (roundUp ? 1 : 0));
}

// Sets a string for its lifetime and empties it afterwards.
class TemporaryName {
public:
    TemporaryName(std::string& target, const std::string& value) : target_(target)
    {
        target_ = value;
    }
    ~TemporaryName() { target_.clear(); }
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;

private:
    std::string& target_;
};

// Copies chunks from source to dest. When one side is a memory stream with room for the chunk,
// the other side reads into or writes from its block directly, so a file is not copied a
// second time through a chunk buffer; otherwise the chunk goes through one reused buffer.
class ChunkTransfer {
public:
    ChunkTransfer(TQzHStream& source, TQzHStream& dest)
        : source_(source), dest_(dest), memorySource_(dynamic_cast<TQzHMemoryStream*>(&source)),
          memoryDest_(dynamic_cast<TQzHMemoryStream*>(&dest))
    {
    }

    void Copy(int32_t chunk)
    {
        if (memoryDest_ != nullptr && memoryDest_->Size() - memoryDest_->Position() >= chunk) {
            source_.ReadBuffer(memoryDest_->Memory() + memoryDest_->Position(), chunk);
            memoryDest_->Seek(chunk, soCurrent);
        } else if (memorySource_ != nullptr) {
            dest_.WriteBuffer(memorySource_->Memory() + memorySource_->Position(), chunk);
            memorySource_->Seek(chunk, soCurrent);
        } else {
            if (!buffer_) buffer_ = std::make_unique_for_overwrite<uint8_t[]>(kTransferChunkSize);
            source_.ReadBuffer(buffer_.get(), chunk);
            dest_.WriteBuffer(buffer_.get(), chunk);
        }
    }

private:
    TQzHStream& source_;
    TQzHStream& dest_;
    TQzHMemoryStream* memorySource_;
    TQzHMemoryStream* memoryDest_;
    std::unique_ptr<uint8_t[]> buffer_;
};

} // namespace

void TCustomQzHexEditor::Changed()
{
    if (OnChange) {
        OnChange(*this);
    }
}

void TCustomQzHexEditor::PrepareOverwrite()
{
    if (fileReadOnly_) {
        throw EFOpenError(FormatMessageText("Cannot save readonly file %s.", {fileName_}));
    }
}

int32_t TCustomQzHexEditor::DataSize() const
{
    if (cachedDataSize_ < 0) {
        cachedDataSize_ = dataBuffer_.Size();
    }
    return cachedDataSize_;
}

void TCustomQzHexEditor::SetSwapNibbles(bool value)
{
    const int32_t stored = value ? 1 : 0;
    if (stored != swapNibbles_) {
        swapNibbles_ = stored;
        Invalidate();
    }
}

bool TCustomQzHexEditor::HasUnsavedChanges() const
{
    return modified_ && (DataSize() > 0 || platform::FileExists(fileName_));
}

uint8_t* TCustomQzHexEditor::DataPointer()
{
    return DataSize() > 0 ? dataBuffer_.Memory() : nullptr;
}

const uint8_t* TCustomQzHexEditor::DataPointer() const
{
    return DataSize() > 0 ? dataBuffer_.Memory() : nullptr;
}

bool TCustomQzHexEditor::IsByteModified(int32_t offset) const
{
    return !InsertMode() && modifiedBytes_.Get(offset);
}

void TCustomQzHexEditor::SetByteModified(int32_t offset, bool value)
{
    if (InsertMode()) {
        modifiedBytes_.Clear();
    }
    modifiedBytes_.Set(offset, value);
}

bool CheckFileAccess(const std::string& fileName, bool& readOnly)
{
    readOnly = true;
    if (!platform::FileExists(fileName) || !platform::File::OpenForRead(fileName).IsOpen()) {
        return false;
    }
    readOnly = !platform::File::OpenForReadWriteExclusive(fileName).IsOpen();
    return true;
}

void TCustomQzHexEditor::LoadFromFile(const std::string& fileName)
{
    bool readOnly = true;
    const bool accessible = CheckFileAccess(fileName, readOnly);
    fileReadOnly_ = readOnly;
    if (!accessible) {
        throw EFOpenError(FormatMessageText("Cannot open %s.\r\n(%s.)",
                                            {fileName, platform::LastSystemErrorText()}));
    }
    try {
        // Opening also refuses a file past the size limit.
        TQzHFileStream file = TQzHFileStream::OpenForRead(fileName);
        TemporaryName progressName(progressFileName_, fileName);
        LoadFromStream(file);
    } catch (...) {
        // After any failed load the document is read-only, as after a failed access check: the
        // buffer may hold part of another file under the old FileName, which must not be saved
        // over that name's file.
        fileReadOnly_ = true;
        throw;
    }
    fileName_ = fileName;
}

void TCustomQzHexEditor::LoadFromStream(TQzHStream& stream)
{
    dataBuffer_.Clear();
    InvalidateDataSize();
    WaitCursorScope waitCursor(*this);
    try {
        CopyStreamIntoBuffer(stream);
    } catch (...) {
        FinishLoad();
        throw;
    }
    FinishLoad();
}

void TCustomQzHexEditor::CopyStreamIntoBuffer(TQzHStream& stream)
{
    stream.SetPosition(0);
    dataBuffer_.SetSize(stream.Size());
    InvalidateDataSize();
    dataBuffer_.SetPosition(0);
    CopyWithProgress(*this, stream, dataBuffer_, pkLoad);
    dataBuffer_.SetPosition(0);
}

void TCustomQzHexEditor::FinishLoad()
{
    ClearUndo();
    modifiedBytes_.Clear();
    RecalcGrid();
    modified_ = false;
    // Also clears the selection-extension flag. A move into empty data cancels nothing itself.
    CancelSelection(false);
    MoveCaretToFirstHexCell();
    Changed();
}

void TCustomQzHexEditor::SaveToFile(const std::string& fileName, bool makeCurrent)
{
    if (fileName == fileName_) {
        PrepareOverwrite();
    }
    // Written beside the file and put in its place only when complete: a save that fails or is
    // cancelled leaves the file as it was.
    ReplacementFile replacement(fileName);
    TQzHFileStream file(replacement.TakeOutput(), fileName);
    {
        TemporaryName progressName(progressFileName_, fileName);
        SaveToStream(file);
    }
    // Closing reports a late write failure before the document could count as saved.
    file.Close();
    replacement.Commit();
    if (makeCurrent) {
        modifiedBytes_.Clear();
        modified_ = false;
        fileReadOnly_ = false;
        fileName_ = fileName;
        dataBuffer_.SetPosition(0);
        ClearUndo();
    }
}

void TCustomQzHexEditor::SaveToStream(TQzHStream& stream)
{
    WaitCursorScope waitCursor(*this);
    try {
        dataBuffer_.SetPosition(0);
        stream.SetSize(DataSize());
        stream.SetPosition(0);
        CopyWithProgress(*this, dataBuffer_, stream, pkSave);
    } catch (...) {
        Invalidate();
        throw;
    }
    Invalidate();
}

void CopyWithProgress(TCustomQzHexEditor& editor, TQzHStream& source, TQzHStream& dest,
                      TQzHProgressKind kind)
{
    const int32_t total = source.Size() - source.Position();
    if (total <= 0) {
        return;
    }
    // A copy: the handler may change the editor's names while the transfer runs.
    const std::string name =
        editor.progressFileName_.empty() ? editor.fileName_ : editor.progressFileName_;
    ChunkTransfer transfer(source, dest);
    bool cancel = false;
    uint8_t last = kNoPercentYet;
    for (int32_t remaining = total; remaining > 0;) {
        const bool lastChunk = remaining <= kTransferChunkSize;
        const uint8_t percent = RoundedPercent(total - remaining, total);
        if (percent != last || lastChunk) {
            last = lastChunk ? 100 : percent;
            if (editor.OnLoadSaveProgress) {
                editor.OnLoadSaveProgress(editor, kind, name, last, cancel);
                if (cancel) {
                    throw EQzHException("Operation Cancelled");
                }
            }
        }
        const int32_t chunk = std::min(remaining, kTransferChunkSize);
        transfer.Copy(chunk);
        remaining -= chunk;
    }
}

void TCustomQzHexEditor::NewDocument(const std::string& title)
{
    std::string name = title.empty() ? "Untitled" : title;
    dataBuffer_.Clear();
    InvalidateDataSize();
    fileName_ = std::move(name);
    ClearUndo();
    CancelSelection(false);
    modifiedBytes_.Clear();
    RecalcGrid();
    modified_ = false;
    fileReadOnly_ = true;
    MoveCaretToFirstHexCell();
    Changed();
}

std::string TCustomQzHexEditor::AsHex() const
{
    const int32_t size = DataSize();
    if (size <= 0) {
        return {};
    }
    // BytesToHexText's terminating NUL lands on the string's own terminator.
    std::string text(static_cast<size_t>(size) * 2, '\0');
    BytesToHexText(dataBuffer_.Memory(), size, text.data(), SwapNibbles());
    return text;
}

namespace {

int32_t HexTextLength(std::string_view text)
{
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw EQzHException("Hex text too long");
    }
    return static_cast<int32_t>(text.size());
}

} // namespace

void TCustomQzHexEditor::SetAsHex(std::string_view text)
{
    const int32_t length = HexTextLength(text);
    const auto bytes = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(length / 2));
    int32_t count = 0;
    HexTextToBytes(text.data(), length, bytes.get(), count, SwapNibbles());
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
