// The table of pieces and the paged file under it: long seeded runs of edits and undo-like
// removals and put-backs against a plain vector, then the cases a run seldom meets by chance:
// reads across pages and past the cache, typing that must not grow the table, pieces from outside
// their source, growth past 2147483647 bytes, and a file let go and held again.
#include "editor/FileStream.h"
#include "editor/QzHExceptions.h"
#include "editor/paged/PagedFile.h"
#include "editor/paged/PieceTable.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;
using editor::PagedFile;
using editor::Piece;
using editor::PieceTable;

constexpr int32_t kPage = PagedFile::kPageSize;
constexpr int32_t kMaxSize = std::numeric_limits<int32_t>::max();
// Over three pages, ending inside a fourth: reads cross pages and may span more than two.
constexpr int32_t kLargeFileSize = 3 * kPage + 1234;

std::shared_ptr<PagedFile> OpenFile(const std::string& name, const Bytes& bytes)
{
    WriteWholeFile(name, bytes);
    return PagedFile::Open(name);
}

Bytes ReadRange(const PieceTable& table, int32_t offset, int32_t count)
{
    Bytes bytes(static_cast<size_t>(count));
    table.Read(bytes.data(), offset, count);
    return bytes;
}

Bytes Contents(const PieceTable& table)
{
    return ReadRange(table, 0, table.Size());
}

Bytes Slice(const Bytes& bytes, int32_t offset, int32_t count)
{
    return Bytes(bytes.begin() + offset, bytes.begin() + offset + count);
}

// Compares without printing megabytes: the sizes and the first offset that differs.
::testing::AssertionResult SameBytes(const Bytes& actual, const Bytes& expected)
{
    if (actual == expected) return ::testing::AssertionSuccess();
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << actual.size() << " bytes where " << expected.size() << " were expected";
    }
    const auto differ = std::mismatch(actual.begin(), actual.end(), expected.begin());
    return ::testing::AssertionFailure()
           << "byte " << (differ.first - actual.begin()) << " is " << int{*differ.first}
           << " where " << int{*differ.second} << " was expected";
}

bool SamePieces(const std::vector<Piece>& a, const std::vector<Piece>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Piece& x, const Piece& y) {
        return x.source == y.source && x.start == y.start && x.length == y.length;
    });
}

// Pieces that continue each other in their source must have been joined, and none is empty: a
// table that misses a join still reads right but grows with every keystroke.
::testing::AssertionResult IsJoined(const PieceTable& table)
{
    const std::vector<Piece> pieces = table.PiecesOf(0, table.Size());
    if (static_cast<int32_t>(pieces.size()) != table.PieceCount()) {
        return ::testing::AssertionFailure()
               << table.PieceCount() << " pieces, but " << pieces.size() << " hold the data";
    }
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (pieces[k].length <= 0) {
            return ::testing::AssertionFailure() << "piece " << k << " is empty";
        }
        if (k > 0 && pieces[k - 1].source == pieces[k].source &&
            pieces[k - 1].start + pieces[k - 1].length == pieces[k].start) {
            return ::testing::AssertionFailure()
                   << "pieces " << k - 1 << " and " << k << " continue each other";
        }
    }
    return ::testing::AssertionSuccess();
}

// --- The model run -------------------------------------------------------------------------------

struct ModelRunCase {
    uint32_t seed;
    int32_t fileSize;
    int operations;
};

// Drives a table and a vector through the same random edits, checking after every one. The
// undo-like steps keep the pieces of a range they remove, and put them back later at the same
// offset (or at the end, when the data has shrunk below it) after other edits ran in between.
class ModelRun {
public:
    ModelRun(PieceTable& table, Bytes model, uint32_t seed)
        : table_(table), model_(std::move(model)), random_(seed),
          sizeLimit_(static_cast<int32_t>(model_.size()) * 2 + 8192)
    {
    }

    void Step()
    {
        const int choice = Uniform(0, 99);
        // Growth and shrinking balance around the limit, so that the data neither vanishes nor
        // piles up.
        const bool tooLarge = Size() > sizeLimit_;
        if (choice < 25) {
            tooLarge ? RemoveRange() : InsertBytes();
        } else if (choice < 45) {
            RemoveRange();
        } else if (choice < 65) {
            WriteBytes();
        } else if (choice < 80) {
            KeepPieces();
        } else {
            tooLarge ? KeepPieces() : PutBack();
        }
    }

    const Bytes& Model() const { return model_; }

private:
    struct Kept {
        int32_t offset;
        std::vector<Piece> pieces;
        Bytes bytes;
    };

    int32_t Size() const { return static_cast<int32_t>(model_.size()); }

    int32_t Uniform(int32_t low, int32_t high)
    {
        return std::uniform_int_distribution<int32_t>(low, high)(random_);
    }

    // Mostly a few bytes, as typed; now and then a paste, seldom pages.
    int32_t Length(int32_t most)
    {
        if (most <= 0) return 0;
        const int kind = Uniform(0, 99);
        const int32_t cap = kind < 80 ? 16 : kind < 97 ? 2000 : 3 * kPage;
        return Uniform(1, std::min(most, cap));
    }

    // An offset from 0 to last; the ends come up more often than by chance.
    int32_t Offset(int32_t last)
    {
        const int kind = Uniform(0, 19);
        if (kind == 0) return 0;
        if (kind == 1) return last;
        return Uniform(0, last);
    }

    Bytes RandomBytes(int32_t count)
    {
        Bytes bytes(static_cast<size_t>(count));
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(Uniform(0, 255));
        return bytes;
    }

    void InsertBytes()
    {
        const int32_t offset = Offset(Size());
        const Bytes bytes = RandomBytes(Length(4 * kPage));
        table_.Insert(bytes.data(), static_cast<int32_t>(bytes.size()), offset);
        model_.insert(model_.begin() + offset, bytes.begin(), bytes.end());
        Check(offset, static_cast<int32_t>(bytes.size()));
    }

    void RemoveRange()
    {
        if (Size() == 0) return;
        const int32_t start = Offset(Size() - 1);
        const int32_t end = start + Length(Size() - start);
        table_.Remove(start, end);
        model_.erase(model_.begin() + start, model_.begin() + end);
        Check(start, 0);
    }

    void WriteBytes()
    {
        if (Size() == 0) return;
        const int32_t offset = Offset(Size() - 1);
        const Bytes bytes = RandomBytes(Length(Size() - offset));
        table_.Write(bytes.data(), offset, static_cast<int32_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), model_.begin() + offset);
        Check(offset, static_cast<int32_t>(bytes.size()));
    }

    void KeepPieces()
    {
        if (Size() == 0) return;
        const int32_t offset = Offset(Size() - 1);
        const int32_t count = Length(Size() - offset);
        // One in five is undone right away, and must give back the very table from before, not
        // only its bytes.
        const bool undoAtOnce = Uniform(0, 4) == 0;
        const std::vector<Piece> before =
            undoAtOnce ? table_.PiecesOf(0, Size()) : std::vector<Piece>{};
        Kept kept{offset, table_.PiecesOf(offset, count), Slice(model_, offset, count)};
        int64_t held = 0;
        for (const Piece& piece : kept.pieces) held += piece.length;
        EXPECT_EQ(held, count) << "the pieces of " << count << " bytes at " << offset;
        table_.Remove(offset, offset + count);
        model_.erase(model_.begin() + offset, model_.begin() + offset + count);
        Check(offset, 0);
        if (undoAtOnce) {
            table_.InsertPieces(kept.pieces, offset);
            model_.insert(model_.begin() + offset, kept.bytes.begin(), kept.bytes.end());
            Check(offset, count);
            EXPECT_TRUE(SamePieces(table_.PiecesOf(0, Size()), before))
                << "the pieces differ after putting back " << count << " bytes at " << offset;
            return;
        }
        kept_.push_back(std::move(kept));
        if (kept_.size() > 8) kept_.erase(kept_.begin());
    }

    void PutBack()
    {
        if (kept_.empty()) {
            KeepPieces();
            return;
        }
        const auto index = static_cast<size_t>(Uniform(0, static_cast<int32_t>(kept_.size()) - 1));
        const Kept kept = std::move(kept_[index]);
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(index));
        const int32_t offset = std::min(kept.offset, Size());
        table_.InsertPieces(kept.pieces, offset);
        model_.insert(model_.begin() + offset, kept.bytes.begin(), kept.bytes.end());
        Check(offset, static_cast<int32_t>(kept.bytes.size()));
    }

    // The size; the bytes around the edit and in a random range, through Read and GetByte; and
    // the table's joins.
    void Check(int32_t offset, int32_t count)
    {
        ASSERT_EQ(table_.Size(), Size());
        const int32_t from = std::max(0, offset - 40);
        const int32_t to = std::min(Size(), offset + count + 40);
        EXPECT_TRUE(SameBytes(ReadRange(table_, from, to - from), Slice(model_, from, to - from)))
            << "around the edit, bytes " << from << " to " << to;
        if (Size() == 0) return;
        const int32_t start = Uniform(0, Size() - 1);
        const int32_t length =
            Uniform(0, 9) == 0 ? Uniform(1, Size() - start) : Length(Size() - start);
        EXPECT_TRUE(SameBytes(ReadRange(table_, start, length), Slice(model_, start, length)))
            << length << " bytes at " << start;
        for (const int32_t at :
             {offset - 1, offset, offset + count - 1, offset + count, Uniform(0, Size() - 1)}) {
            if (at >= 0 && at < Size()) {
                EXPECT_EQ(table_.GetByte(at), model_[static_cast<size_t>(at)]) << "byte " << at;
            }
        }
        EXPECT_TRUE(IsJoined(table_));
    }

    PieceTable& table_;
    Bytes model_;
    std::mt19937 random_;
    int32_t sizeLimit_;
    std::vector<Kept> kept_;
};

TEST(PieceTable, RandomEditsAndPutBacksReadAsAVectorModel)
{
    const ModelRunCase cases[] = {
        {11, 3000, 3000},           {12, 5000, 3000},           {13, 0, 2000},
        {14, kLargeFileSize, 3000}, {15, kLargeFileSize, 3000},
    };
    for (const ModelRunCase& run : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "seed " << run.seed << ", file of " << run.fileSize << " bytes");
        TempDir dir;
        const Bytes original = PatternBytes(static_cast<size_t>(run.fileSize), run.seed);
        PieceTable table(OpenFile(dir.Path("model.bin"), original));
        ModelRun driver(table, original, run.seed);
        for (int step = 0; step < run.operations && !::testing::Test::HasFailure(); ++step) {
            SCOPED_TRACE(::testing::Message() << "operation " << step);
            driver.Step();
        }
        EXPECT_TRUE(SameBytes(Contents(table), driver.Model()));
        // The edits never touch the file.
        EXPECT_TRUE(SameBytes(ReadWholeFile(dir.Path("model.bin")), original));
    }
}

// --- Reads ---------------------------------------------------------------------------------------

struct ReadCase {
    int32_t offset;
    int32_t count;
};

// Through the cache (under two pages) and straight from the file (two pages and more), across
// page boundaries and up to the short last page.
constexpr ReadCase kReadCases[] = {
    {0, 1},
    {kPage - 1, 2},
    {kPage - 100, kPage + 200},
    {1, 2 * kPage - 1},
    {0, 2 * kPage},
    {kPage / 2, 2 * kPage + 7},
    {kLargeFileSize - 2 * kPage - 3, 2 * kPage + 3},
    {3 * kPage - 5, kLargeFileSize - 3 * kPage + 5},
    {kLargeFileSize - 1, 1},
    {0, kLargeFileSize},
};

TEST(PagedFile, ReadsAcrossPagesAndOfSeveralPagesEqualTheFile)
{
    TempDir dir;
    const Bytes bytes = PatternBytes(kLargeFileSize, 21);
    const std::shared_ptr<PagedFile> file = OpenFile(dir.Path("large.bin"), bytes);
    ASSERT_EQ(file->Size(), kLargeFileSize);
    const PieceTable table(file);
    // Twice: the first pass fills the cache, the second reads from it.
    for (int pass = 0; pass < 2; ++pass) {
        for (const ReadCase& read : kReadCases) {
            SCOPED_TRACE(::testing::Message()
                         << "pass " << pass << ", " << read.count << " bytes at " << read.offset);
            const Bytes expected = Slice(bytes, read.offset, read.count);
            Bytes direct(static_cast<size_t>(read.count));
            file->Read(direct.data(), read.offset, read.count);
            EXPECT_TRUE(SameBytes(direct, expected));
            EXPECT_TRUE(SameBytes(ReadRange(table, read.offset, read.count), expected));
        }
    }
}

TEST(PagedFile, SmallReadsOverMorePagesThanTheCacheHoldsEqualTheFile)
{
    TempDir dir;
    const int32_t size = (PagedFile::kPageCount + 4) * kPage + 321;
    const Bytes bytes = PatternBytes(static_cast<size_t>(size), 22);
    const std::shared_ptr<PagedFile> file = OpenFile(dir.Path("many.bin"), bytes);
    std::mt19937 random(22);
    for (int k = 0; k < 3000 && !::testing::Test::HasFailure(); ++k) {
        const int32_t offset = std::uniform_int_distribution<int32_t>(0, size - 1)(random);
        const int32_t most = std::min(size - offset, 2 * kPage - 1);
        const int32_t count =
            std::uniform_int_distribution<int32_t>(1, std::min(most, 300))(random);
        Bytes read(static_cast<size_t>(count));
        file->Read(read.data(), offset, count);
        EXPECT_TRUE(SameBytes(read, Slice(bytes, offset, count)))
            << count << " bytes at " << offset;
    }
}

TEST(PagedFile, RefusesAMissingFileAndOneOver2147483647Bytes)
{
    TempDir dir;
    EXPECT_THROW(PagedFile::Open(dir.Path("missing.bin")), EFOpenError);
    const std::string name = dir.Path("sparse.bin");
    for (const int64_t size : {int64_t{kMaxSize}, int64_t{kMaxSize} + 1}) {
        {
            platform::File file = platform::File::CreateExclusive(name);
            ASSERT_TRUE(file.SetSize(size)); // sparse: no disk space, no time
        }
        if (size <= kMaxSize) {
            EXPECT_EQ(PagedFile::Open(name)->Size(), kMaxSize);
            continue;
        }
        try {
            PagedFile::Open(name);
            ADD_FAILURE() << "a file of " << size << " bytes was opened";
        } catch (const EQzHException& error) {
            EXPECT_EQ(error.what(), editor::FileTooLargeMessage(name));
        }
    }
}

TEST(PagedFile, ALetGoFileRefusesReadsUntilHeldAgain)
{
    TempDir dir;
    const std::string name = dir.Path("held.bin");
    const Bytes bytes = PatternBytes(kLargeFileSize, 23);
    const std::shared_ptr<PagedFile> file = OpenFile(name, bytes);
    // One goes straight to the file, one to a page not read yet, one to a page read before the
    // file was let go: none of it may be read while the file is not held.
    const ReadCase uncached[] = {{0, 2 * kPage}, {3 * kPage + 5, 100}, {kPage + 1, 10}};
    Bytes cached(10);
    file->Read(cached.data(), kPage + 1, 10);
    file->Release();
    for (const ReadCase& read : uncached) {
        Bytes dest(static_cast<size_t>(read.count));
        try {
            file->Read(dest.data(), read.offset, read.count);
            ADD_FAILURE() << read.count << " bytes at " << read.offset << " were read";
        } catch (const EStreamError& error) {
            EXPECT_EQ(error.what(), "Cannot read " + name + ". (It is not held open.)");
        }
    }
    file->Reacquire();
    for (const ReadCase& read : uncached) {
        Bytes dest(static_cast<size_t>(read.count));
        file->Read(dest.data(), read.offset, read.count);
        EXPECT_TRUE(SameBytes(dest, Slice(bytes, read.offset, read.count)))
            << read.count << " bytes at " << read.offset;
    }
    // A file whose size changed while it was let go is not taken back.
    file->Release();
    WriteWholeFile(name, PatternBytes(kLargeFileSize + 1, 24));
    EXPECT_THROW(file->Reacquire(), EFOpenError);
}

// --- Joins ---------------------------------------------------------------------------------------

struct TypingCase {
    const char* what;
    bool overwrite;
    int32_t start;
    int32_t count;
    // Added bytes appended (and removed again) before the typing, to move it across the end of
    // a chunk of the added bytes.
    int32_t before;
    // The pieces at the end: the file before the typed bytes, the typed bytes as one piece, the
    // file after them; fewer when the typing starts at the start or ends at the end.
    int32_t pieces;
};

TEST(PieceTable, TypingAtConsecutiveOffsetsKeepsOnePieceForTheTypedBytes)
{
    constexpr int32_t kFileSize = 4096;
    const TypingCase cases[] = {
        {"insert in the middle", false, 1000, 300, 0, 3},
        {"insert at the start", false, 0, 300, 0, 2},
        {"insert at the end", false, kFileSize, 300, 0, 2},
        {"insert across a chunk of added bytes", false, 1000, 300, kPage - 100, 3},
        {"insert of more than a chunk", false, 2000, kPage + 500, 0, 3},
        {"overwrite in the middle", true, 1000, 300, 0, 3},
        {"overwrite at the start", true, 0, 300, 0, 2},
        {"overwrite up to the end", true, kFileSize - 300, 300, 0, 2},
        {"overwrite across a chunk of added bytes", true, 1000, 300, kPage - 100, 3},
    };
    for (const TypingCase& typing : cases) {
        SCOPED_TRACE(typing.what);
        TempDir dir;
        Bytes model = PatternBytes(kFileSize, 31);
        PieceTable table(OpenFile(dir.Path("typed.bin"), model));
        if (typing.before > 0) {
            const Bytes filler(static_cast<size_t>(typing.before), 0xEE);
            table.Insert(filler.data(), typing.before, 0);
            table.Remove(0, typing.before);
            ASSERT_EQ(table.PieceCount(), 1);
        }
        const Bytes typed = PatternBytes(static_cast<size_t>(typing.count), 32);
        for (int32_t k = 0; k < typing.count; ++k) {
            const int32_t at = typing.start + k;
            if (typing.overwrite) {
                table.Write(&typed[static_cast<size_t>(k)], at, 1);
                model[static_cast<size_t>(at)] = typed[static_cast<size_t>(k)];
            } else {
                table.Insert(&typed[static_cast<size_t>(k)], 1, at);
                model.insert(model.begin() + at, typed[static_cast<size_t>(k)]);
            }
            ASSERT_LE(table.PieceCount(), 3) << "after " << k + 1 << " bytes";
        }
        EXPECT_EQ(table.PieceCount(), typing.pieces);
        EXPECT_TRUE(SameBytes(Contents(table), model));
    }
}

// --- Refusals ------------------------------------------------------------------------------------

struct PutBackCase {
    const char* what;
    std::vector<Piece> pieces;
    bool accepted;
};

TEST(PieceTable, PiecesOutsideTheirSourceAreRefusedChangingNothing)
{
    constexpr int32_t kFileSize = 1000;
    constexpr int32_t kAdded = 100;
    constexpr auto kFile = Piece::Source::File;
    constexpr auto kAddedBytes = Piece::Source::Added;
    const PutBackCase cases[] = {
        {"the file's last byte", {{kFile, kFileSize - 1, 1}}, true},
        {"nothing at the file's end", {{kFile, kFileSize, 0}}, true},
        {"the last added byte", {{kAddedBytes, kAdded - 1, 1}}, true},
        {"the whole file and all added bytes",
         {{kFile, 0, kFileSize}, {kAddedBytes, 0, kAdded}},
         true},
        {"one byte past the file's end", {{kFile, kFileSize - 1, 2}}, false},
        {"a byte at the file's end", {{kFile, kFileSize, 1}}, false},
        {"a byte before the file's start", {{kFile, -1, 1}}, false},
        {"a negative length", {{kFile, 10, -1}}, false},
        {"one byte past the added bytes", {{kAddedBytes, 0, kAdded + 1}}, false},
        {"a byte after the added bytes", {{kAddedBytes, kAdded, 1}}, false},
        {"bytes before the added bytes' start", {{kAddedBytes, -5, 3}}, false},
        {"a start whose end overflows",
         {{kAddedBytes, std::numeric_limits<int64_t>::max(), 1}},
         false},
        {"a good piece before a bad one", {{kFile, 0, 10}, {kAddedBytes, kAdded, 1}}, false},
        {"a bad piece before a good one", {{kFile, kFileSize, 1}, {kAddedBytes, 0, 1}}, false},
    };
    for (const PutBackCase& putBack : cases) {
        SCOPED_TRACE(putBack.what);
        TempDir dir;
        const Bytes fileBytes = PatternBytes(kFileSize, 41);
        const Bytes addedBytes = PatternBytes(kAdded, 42);
        PieceTable table(OpenFile(dir.Path("source.bin"), fileBytes));
        table.Insert(addedBytes.data(), kAdded, 500);
        const Bytes before = Contents(table);
        const std::vector<Piece> piecesBefore = table.PiecesOf(0, table.Size());
        // Inside the file's piece: a put-back there splits it, unless it is refused first.
        constexpr int32_t kAt = 250;
        if (putBack.accepted) {
            table.InsertPieces(putBack.pieces, kAt);
            Bytes expected = before;
            Bytes inserted;
            for (const Piece& piece : putBack.pieces) {
                const Bytes& source = piece.source == kFile ? fileBytes : addedBytes;
                const auto start = static_cast<int32_t>(piece.start);
                inserted.insert(inserted.end(), source.begin() + start,
                                source.begin() + start + piece.length);
            }
            expected.insert(expected.begin() + kAt, inserted.begin(), inserted.end());
            EXPECT_TRUE(SameBytes(Contents(table), expected));
            EXPECT_TRUE(IsJoined(table));
            continue;
        }
        try {
            table.InsertPieces(putBack.pieces, kAt);
            ADD_FAILURE() << "the pieces were put back";
        } catch (const EQzHException& error) {
            EXPECT_STREQ(error.what(), "Invalid memory index");
        }
        EXPECT_TRUE(SamePieces(table.PiecesOf(0, table.Size()), piecesBefore));
        EXPECT_TRUE(SameBytes(Contents(table), before));
    }
}

struct GrowthCase {
    const char* what;
    void (*grow)(PieceTable& table);
};

TEST(PieceTable, GrowthPast2147483647BytesIsRefusedChangingNothing)
{
    TempDir dir;
    const std::string name = dir.Path("sparse.bin");
    {
        platform::File file = platform::File::CreateExclusive(name);
        ASSERT_TRUE(file.SetSize(kMaxSize - 3)); // sparse: no disk space, no time
    }
    PieceTable table(PagedFile::Open(name));
    static const uint8_t kTail[] = {1, 2, 3, 4};
    // One byte more than there is room for.
    EXPECT_THROW(table.Insert(kTail, 4, 0), EStreamTooLarge);
    ASSERT_EQ(table.Size(), kMaxSize - 3);
    table.Insert(kTail, 3, kMaxSize - 3);
    ASSERT_EQ(table.Size(), kMaxSize);

    const GrowthCase cases[] = {
        {"a byte at the start", [](PieceTable& t) { t.Insert(kTail, 1, 0); }},
        {"a byte at the end", [](PieceTable& t) { t.Insert(kTail, 1, t.Size()); }},
        // From a buffer of four bytes: the check must come before any byte is read.
        {"the largest count",
         [](PieceTable& t) { t.Insert(kTail, std::numeric_limits<int32_t>::max(), 5); }},
        {"a piece of a byte",
         [](PieceTable& t) {
             t.InsertPieces({{Piece::Source::File, 0, 1}}, 7);
         }},
        {"the whole file again",
         [](PieceTable& t) {
             t.InsertPieces({{Piece::Source::File, 0, std::numeric_limits<int32_t>::max() - 3}}, 0);
         }},
        // Near 4 GiB together: a sum kept in 32 bits would wrap around to a size that fits.
        {"the whole file twice",
         [](PieceTable& t) {
             const Piece whole{Piece::Source::File, 0, std::numeric_limits<int32_t>::max() - 3};
             t.InsertPieces({whole, whole}, 0);
         }},
        {"an empty piece and a byte",
         [](PieceTable& t) {
             t.InsertPieces({{Piece::Source::Added, 3, 0}, {Piece::Source::Added, 0, 1}}, 9);
         }},
    };
    for (const GrowthCase& growth : cases) {
        SCOPED_TRACE(growth.what);
        EXPECT_THROW(growth.grow(table), EStreamTooLarge);
        EXPECT_EQ(table.Size(), kMaxSize);
        EXPECT_EQ(table.PieceCount(), 2);
        EXPECT_TRUE(SameBytes(ReadRange(table, kMaxSize - 5, 5), Bytes{0, 0, 1, 2, 3}));
    }
    // Room made is room to use.
    table.Remove(0, 1);
    table.Insert(&kTail[3], 1, 0);
    EXPECT_EQ(table.Size(), kMaxSize);
    EXPECT_EQ(table.GetByte(0), 4);
}

} // namespace
