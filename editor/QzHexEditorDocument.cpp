// TCustomQzHexEditor: the document's state as the editor shows it, file and stream I/O, and hex
// text.
#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "editor/FileStream.h"
#include "editor/HexText.h"
#include "editor/QzHExceptions.h"
#include "editor/QzHexEditor.h"
#include "editor/ReplacementFile.h"
#include "editor/WaitCursorScope.h"
#include "platform/FileSystem.h"

void TCustomQzHexEditor::Changed()
{
    if (OnChange) {
        OnChange(*this);
    }
}

void TCustomQzHexEditor::PrepareOverwrite()
{
    if (FileReadOnly()) {
        throw EFOpenError(FormatMessageText("Cannot save readonly file %s.", {FileName()}));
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

bool TCustomQzHexEditor::IsByteModified(int32_t offset) const
{
    return !InsertMode() && document_.ModifiedBytes().Get(offset);
}

void TCustomQzHexEditor::SetByteModified(int32_t offset, bool value)
{
    document_.MarkByte(offset, value, InsertMode());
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
    document_.SetReadOnly(readOnly);
    if (!accessible) {
        throw EFOpenError(FormatMessageText("Cannot open %s.\r\n(%s.)",
                                            {fileName, platform::LastSystemErrorText()}));
    }
    try {
        // Opening also refuses a file past the size limit.
        editor::FileStream file = editor::FileStream::OpenForRead(fileName);
        LoadFrom(file, fileName);
    } catch (...) {
        // After any failed load the document is read-only, as after a failed access check: the
        // buffer may hold part of another file under the old FileName, which must not be saved
        // over that name's file.
        document_.SetReadOnly(true);
        throw;
    }
    document_.SetFileName(fileName);
}

void TCustomQzHexEditor::LoadFromStream(TQzHStream& stream)
{
    LoadFrom(stream, FileName());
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
    if (fileName == FileName()) {
        PrepareOverwrite();
    }
    // Written beside the file and put in its place only when complete: a save that fails or is
    // cancelled leaves the file as it was.
    ReplacementFile replacement(fileName);
    editor::FileStream file(replacement.TakeOutput(), fileName);
    SaveTo(file, fileName);
    // Closing reports a late write failure before the document could count as saved.
    file.Close();
    replacement.Commit();
    if (makeCurrent) {
        document_.MarkSavedAs(fileName);
    }
}

void TCustomQzHexEditor::SaveToStream(TQzHStream& stream)
{
    SaveTo(stream, FileName());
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
        BytesToHexText(chunk.data(), count, text.data() + static_cast<size_t>(done) * 2,
                       SwapNibbles());
        done += count;
    }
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
