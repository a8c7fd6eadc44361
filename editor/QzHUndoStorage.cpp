/*
 * Packs each undo step into a self-delimiting record and stacks the records in the inherited
 * memory stream. Beside the stream, a deque holds one bookmark set per record. AddStep builds a
 * whole record, trims the oldest records against maxUndo, then appends. Undo reads the newest
 * record with NewestRecord and moves it into the single redo slot with PopNewest; Redo puts it
 * back with RestoreUndoneCopy and ends with FinishRedo. The deque's length is Count, so every
 * record push or pop is paired with one on the deque.
 */
#include "editor/QzHUndoStorage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "editor/QzHExceptions.h"
#include "platform/LittleEndian.h"

namespace {

// Indexed by TQzHUndoKind, so the order must match the enum's nine kinds.
constexpr std::string_view kDefaultDescriptions[] = {
    "Change Byte",   "Remove Data",   "Insert Buffer", "Replace Selection",     "Append Buffer",
    "Insert Nibble", "Delete Nibble", "Convert",       "Multiple Modification",
};
constexpr uint16_t kKindBits = 0x01FF;
constexpr size_t kMaxGroupDescription = 255;
constexpr int32_t kTrailerSize = 4;

// Field offsets inside a record.
constexpr int32_t kFlagsAt = 4;
constexpr int32_t kCaretOffsetAt = 6;
constexpr int32_t kOffsetAt = 10;
constexpr int32_t kCountAt = 14;
constexpr int32_t kReplacedCountAt = 18;
constexpr int32_t kTranslationAt = 22;
// A kept piece: its source, start and length.
constexpr int32_t kPieceSize = 13;

void PutInt32(uint8_t* at, int32_t value)
{
    platform::StoreUint32Le(at, static_cast<uint32_t>(value));
}

int32_t GetInt32(const uint8_t* at)
{
    return static_cast<int32_t>(platform::LoadUint32Le(at));
}

std::optional<TQzHUndoKind> KindOfFlags(uint16_t flags)
{
    const uint16_t bits = flags & kKindBits;
    if (bits == 0) {
        return std::nullopt;
    }
    int kind = 0;
    // Finds the lowest set bit. Flags 0x2008 keep 0x0008 and give kind 3, ukReplaceSelection.
    while ((bits & (1u << kind)) == 0) {
        ++kind;
    }
    return static_cast<TQzHUndoKind>(kind);
}

// The data bytes that a record needs for its kind; -1 when its counts are impossible.
int64_t NeededDataSize(const editor::UndoRecord& record)
{
    if ((record.flags & kUndoPieces) != 0) return 1;
    // A record without any kind bit is judged like a kind that copies nothing.
    switch (record.kind.value_or(ukConvert)) {
    case ukRemoveData:
        return record.count < 0 ? -1 : record.count;
    case ukReplaceSelection:
        return record.replacedCount < 0 ? -1 : record.replacedCount;
    case ukMultipleModification:
        // The first data byte is a group's description length. NewestRecord has already ensured
        // that dataSize is at least 1.
        return 1 + static_cast<int64_t>(record.data[0]);
    default:
        return 1;
    }
}

} // namespace

std::string_view editor::DefaultUndoDescription(TQzHUndoKind kind)
{
    // Values past kind 8 give an empty view instead of indexing past the table.
    return kind <= ukMultipleModification ? kDefaultDescriptions[kind] : std::string_view();
}

TQzHUndoStorage::TQzHUndoStorage() = default;

TQzHUndoStorage::~TQzHUndoStorage() = default;

void TQzHUndoStorage::SetSize(int32_t size)
{
    TQzHMemoryStream::SetSize(size);
    // A stream too short to hold a record counts as empty, so the deque is cleared to keep Count
    // at 0. Clear also reaches this code through the virtual SetSize.
    if (size < kReadableSize) {
        bookmarksBefore_.clear();
    }
}

int32_t TQzHUndoStorage::CopiedCount(TQzHUndoKind kind, int32_t count, int32_t replacedCount)
{
    switch (kind) {
    case ukChangeByte:
        return 1;
    case ukRemoveData:
        return count;
    case ukReplaceSelection:
        return replacedCount;
    default:
        return 0;
    }
}

void TQzHUndoStorage::AddStep(TQzHUndoKind kind, int32_t offset, int32_t count,
                              int32_t replacedCount, std::string_view description,
                              const editor::StepSnapshot& snapshot)
{
    // Built before anything changes, so a throw from BuildRecord or from copyBytes leaves the
    // history and the redo step intact.
    const std::vector<uint8_t> record =
        BuildRecord(kind, offset, count, replacedCount, description, snapshot);
    // The bound is checked before the new record is appended, so afterwards the stream may exceed
    // maxUndo by that record.
    while (snapshot.maxUndo > 0 && Count() > 0 && Size() > snapshot.maxUndo) {
        DropOldest();
    }
    // Pushed before the write and popped if the write fails, so Count matches the records either
    // way.
    bookmarksBefore_.push_back(snapshot.bookmarks);
    try {
        Seek(0, soEnd);
        WriteBuffer(record.data(), static_cast<int32_t>(record.size()));
    } catch (...) {
        bookmarksBefore_.pop_back();
        throw;
    }
    // The redo step is dropped only once the new record has been stored.
    ClearRedo();
    undoDescription_ = description.empty() ? editor::DefaultUndoDescription(kind) : description;
}

std::vector<uint8_t> TQzHUndoStorage::BuildRecord(TQzHUndoKind kind, int32_t offset, int32_t count,
                                                  int32_t replacedCount,
                                                  std::string_view description,
                                                  const editor::StepSnapshot& snapshot)
{
    uint16_t flags = static_cast<uint16_t>((1u << kind) | snapshot.stateFlags);
    if (snapshot.selection) flags |= kUndoSelection;
    if (snapshot.byteModified) flags |= kUndoByteModified;
    // The data: copied bytes of the data, a group's description, or one zero byte.
    const int32_t copyCount = CopiedCount(kind, count, replacedCount);
    // Cut to 255 characters so that its length fits the one-byte prefix.
    const std::string_view text = kind == ukMultipleModification
                                      ? description.substr(0, kMaxGroupDescription)
                                      : std::string_view();
    if (snapshot.pieces) flags |= kUndoPieces;
    const int64_t keptSize =
        snapshot.pieces ? static_cast<int64_t>(snapshot.pieces->size()) * kPieceSize : copyCount;
    // For example, kind 1 removing 5 bytes, with no pieces and no selection, gives 23 + 5 + 4 = 32
    // bytes. Kind 2 copies nothing and still stores one data byte, giving 28 bytes, which is
    // kMinimumRecordSize.
    const int64_t dataSize = kind == ukMultipleModification ? 1 + static_cast<int64_t>(text.size())
                                                            : std::max<int64_t>(1, keptSize);
    const int64_t recordSize =
        kHeaderSize + dataSize + (snapshot.selection ? kSelectionBlockSize : 0) + kTrailerSize;
    // Checked in 64 bits before allocating, because many pieces or a large copy could pass the
    // stream's limit.
    if (recordSize > std::numeric_limits<int32_t>::max()) {
        throw EStreamTooLarge();
    }

    // The vector is value-initialised, so the single zero data byte needs no explicit write.
    std::vector<uint8_t> record(static_cast<size_t>(recordSize));
    uint8_t* const at = record.data();
    platform::StoreUint32Le(at, static_cast<uint32_t>(recordSize));
    platform::StoreUint16Le(at + kFlagsAt, flags);
    PutInt32(at + kCaretOffsetAt, snapshot.caretOffset);
    PutInt32(at + kOffsetAt, offset);
    PutInt32(at + kCountAt, count);
    PutInt32(at + kReplacedCountAt, replacedCount);
    at[kTranslationAt] = snapshot.translation;
    uint8_t* const data = at + kHeaderSize;
    if (kind == ukMultipleModification) {
        data[0] = static_cast<uint8_t>(text.size());
        std::copy(text.begin(), text.end(), data + 1);
    } else if (snapshot.pieces) {
        uint8_t* piece = data;
        for (const editor::Piece& kept : *snapshot.pieces) {
            piece[0] = static_cast<uint8_t>(kept.source);
            // The 64-bit start is stored as its low half, then its high half.
            platform::StoreUint32Le(piece + 1, static_cast<uint32_t>(kept.start));
            platform::StoreUint32Le(piece + 5, static_cast<uint32_t>(kept.start >> 32));
            PutInt32(piece + 9, kept.length);
            piece += kPieceSize;
        }
    } else if (copyCount > 0) {
        snapshot.copyBytes(data, copyCount);
    }
    if (snapshot.selection) {
        uint8_t* const block = data + dataSize;
        PutInt32(block, snapshot.selection->start);
        PutInt32(block + 4, snapshot.selection->end);
        PutInt32(block + 8, snapshot.selection->anchor);
    }
    // This trailing copy of the size lets NewestRecord find the record's start from the end of the
    // stream.
    platform::StoreUint32Le(at + recordSize - kTrailerSize, static_cast<uint32_t>(recordSize));
    return record;
}

void TQzHUndoStorage::DropOldest()
{
    const int32_t size = Size();
    const uint32_t recordSize = size >= kTrailerSize ? platform::LoadUint32Le(Memory()) : 0;
    // If the leading size is too small to be a record or larger than the stream, the front cannot
    // be parsed, so the whole history is dropped.
    if (recordSize < static_cast<uint32_t>(kReadableSize) ||
        recordSize > static_cast<uint32_t>(size)) {
        SetSize(0);
        return;
    }
    const auto first = static_cast<int32_t>(recordSize);
    // Shifts the remaining records to offset 0 before shrinking, because records are always read
    // from the start of the block.
    std::memmove(Memory(), Memory() + first, static_cast<size_t>(size - first));
    if (!bookmarksBefore_.empty()) bookmarksBefore_.pop_front();
    SetSize(size - first);
}

void TQzHUndoStorage::Reset(bool keepRedo)
{
    // Clear dispatches to this class's SetSize, which also empties the deque.
    Clear();
    undoDescription_.clear();
    if (!keepRedo) {
        ClearRedo();
    }
}

void TQzHUndoStorage::ClearRedo()
{
    redoStep_.reset();
    undoneCopy_ = {};
    redoDescription_.clear();
}

std::optional<editor::UndoRecord> TQzHUndoStorage::NewestRecord() const
{
    const int32_t size = Size();
    if (size < kReadableSize) {
        return std::nullopt;
    }
    const uint32_t recordSize = platform::LoadUint32Le(Memory() + size - kTrailerSize);
    if (recordSize < static_cast<uint32_t>(kMinimumRecordSize) ||
        recordSize > static_cast<uint32_t>(size)) {
        return std::nullopt;
    }
    const uint8_t* const at = Memory() + size - recordSize;
    // The leading copy must match the trailing one. In a 60-byte stream whose trailer reads 32,
    // the field at byte 28 must also read 32.
    if (platform::LoadUint32Le(at) != recordSize) {
        return std::nullopt;
    }
    editor::UndoRecord record;
    record.flags = platform::LoadUint16Le(at + kFlagsAt);
    record.kind = KindOfFlags(record.flags);
    record.caretOffset = GetInt32(at + kCaretOffsetAt);
    record.offset = GetInt32(at + kOffsetAt);
    record.count = GetInt32(at + kCountAt);
    record.replacedCount = GetInt32(at + kReplacedCountAt);
    record.translation = static_cast<TQzHTranslationKind>(at[kTranslationAt]);
    const bool selected = (record.flags & kUndoSelection) != 0;
    record.data = at + kHeaderSize;
    // For example, a 44-byte record with a selection holds 44 - 23 - 4 - 12 = 5 data bytes.
    record.dataSize = static_cast<int32_t>(recordSize) - kHeaderSize - kTrailerSize -
                      (selected ? kSelectionBlockSize : 0);
    if (record.dataSize < 1) {
        return std::nullopt;
    }
    const int64_t needed = NeededDataSize(record);
    if (needed < 0 || needed > record.dataSize) {
        return std::nullopt;
    }
    if (selected) {
        const uint8_t* const block = record.data + record.dataSize;
        record.selection = {GetInt32(block), GetInt32(block + 4), GetInt32(block + 8)};
    }
    return record;
}

std::vector<editor::Piece> TQzHUndoStorage::PiecesOf(const editor::UndoRecord& record)
{
    // Uses integer division, so any trailing bytes that do not make a whole piece are ignored. One
    // data byte yields no pieces.
    std::vector<editor::Piece> pieces(static_cast<size_t>(record.dataSize / kPieceSize));
    const uint8_t* at = record.data;
    for (editor::Piece& piece : pieces) {
        piece.source = static_cast<editor::Piece::Source>(at[0]);
        piece.start = static_cast<int64_t>(platform::LoadUint32Le(at + 1)) |
                      static_cast<int64_t>(platform::LoadUint32Le(at + 5)) << 32;
        piece.length = GetInt32(at + 9);
        at += kPieceSize;
    }
    return pieces;
}

const editor::Bookmarks* TQzHUndoStorage::NewestBookmarks() const
{
    return bookmarksBefore_.empty() ? nullptr : &bookmarksBefore_.back();
}

std::vector<uint8_t> TQzHUndoStorage::CopyNewestRecord() const
{
    const int32_t size = Size();
    if (size < kReadableSize) {
        return {};
    }
    const uint32_t recordSize = platform::LoadUint32Le(Memory() + size - kTrailerSize);
    // Only the trailing size is checked here. The copy then takes exactly that many bytes back
    // from the end.
    if (recordSize > static_cast<uint32_t>(size)) {
        return {};
    }
    const uint8_t* const end = Memory() + size;
    return std::vector<uint8_t>(end - recordSize, end);
}

void TQzHUndoStorage::PopNewest(std::vector<uint8_t> undoneCopy,
                                std::unique_ptr<editor::RedoStep> redoStep)
{
    redoStep_ = std::move(redoStep);
    undoneCopy_ = std::move(undoneCopy);
    if (!bookmarksBefore_.empty()) undoneBookmarks_ = bookmarksBefore_.back();
    // The swap keeps the undone step's text as RedoDescription. RemoveNewest then replaces
    // UndoDescription.
    redoDescription_.swap(undoDescription_);
    RemoveNewest();
}

void TQzHUndoStorage::DiscardNewest()
{
    RemoveNewest();
}

void TQzHUndoStorage::RemoveNewest()
{
    const int32_t size = Size();
    const uint32_t recordSize =
        size >= kTrailerSize ? platform::LoadUint32Le(Memory() + size - kTrailerSize) : 0;
    const bool fits = recordSize >= static_cast<uint32_t>(kMinimumRecordSize) &&
                      recordSize < static_cast<uint32_t>(size);
    if (!bookmarksBefore_.empty()) bookmarksBefore_.pop_back();
    SetSize(fits ? size - static_cast<int32_t>(recordSize) : 0);
    if (Size() < kReadableSize) {
        // keepRedo is true so that the redo step PopNewest just stored survives the emptying.
        Reset(true);
        return;
    }
    // Read from the record now on top, so UndoDescription names what the next Undo reverts.
    undoDescription_ = NewestDescription();
}

std::string TQzHUndoStorage::NewestDescription() const
{
    const std::optional<editor::UndoRecord> record = NewestRecord();
    if (!record || !record->kind) {
        return {};
    }
    // A group recorded with an empty description falls back to the default text.
    if (record->kind == ukMultipleModification && record->data[0] > 0) {
        return std::string(reinterpret_cast<const char*>(record->data + 1), record->data[0]);
    }
    return std::string(editor::DefaultUndoDescription(*record->kind));
}

bool TQzHUndoStorage::RestoreUndoneCopy()
{
    if (undoneCopy_.empty()) {
        return false;
    }
    // Paired with the record as in AddStep, and rolled back if the append fails.
    bookmarksBefore_.push_back(undoneBookmarks_);
    try {
        Seek(0, soEnd);
        WriteBuffer(undoneCopy_.data(), static_cast<int32_t>(undoneCopy_.size()));
    } catch (...) {
        bookmarksBefore_.pop_back();
        throw;
    }
    // undoneCopy_ is still held here; FinishRedo clears it.
    return true;
}

void TQzHUndoStorage::FinishRedo()
{
    // Moved before ClearRedo, which empties redoDescription_.
    undoDescription_ = std::move(redoDescription_);
    ClearRedo();
}
