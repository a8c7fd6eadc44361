// The table of pieces against plain vectors: the document, the file and the added bytes.
//
// The input's first bytes make the file: up to 2 KiB taken from the input, or (for a quarter of
// the inputs) those bytes spread over two to four pages, so that reads cross pages and go straight
// to the file. The rest is a list of operations, each an opcode and its arguments: insert, remove,
// overwrite, typing byte after byte, keeping the pieces of a range while removing it and putting
// them back later (or at once, which must give back the very same pieces), and putting back pieces
// made up from the input, inside their source or just outside it, which must be refused without a
// change. After every operation the size, the bytes around it and the table's joins are checked;
// every few operations and at the end, every piece is read through the vectors and must give the
// document.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "editor/QzHExceptions.h"
#include "editor/paged/PagedFile.h"
#include "editor/paged/PieceTable.h"

namespace {

using Bytes = std::vector<uint8_t>;
using editor::PagedFile;
using editor::Piece;
using editor::PieceTable;

constexpr int32_t kPage = PagedFile::kPageSize;
constexpr int kMaxOperations = 256;
// Beyond this the operations that grow the data are skipped: larger data finds nothing new.
constexpr int32_t kMaxDataSize = 1 << 19;

void Check(bool condition)
{
    if (!condition) std::abort();
}

bool SamePieces(const std::vector<Piece>& a, const std::vector<Piece>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Piece& x, const Piece& y) {
        return x.source == y.source && x.start == y.start && x.length == y.length;
    });
}

// The input, read from the front; past its end every byte reads as 0.
class InputReader {
public:
    InputReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return at_ >= size_; }
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    uint32_t Next16() { return Next() | static_cast<uint32_t>(Next()) << 8; }
    uint32_t Next24() { return Next16() | static_cast<uint32_t>(Next()) << 16; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// One file for the process, rewritten for every input and removed at the exit.
class ScratchFile {
public:
    ScratchFile()
        : name_((std::filesystem::temp_directory_path() /
                 ("bitra-fuzz-piece-table-" + std::to_string(::getpid()) + ".bin"))
                    .string())
    {
    }
    ~ScratchFile()
    {
        std::error_code ignored;
        std::filesystem::remove(name_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& Write(const Bytes& bytes) const
    {
        std::ofstream file(name_, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        file.close();
        Check(file.good());
        return name_;
    }

private:
    std::string name_;
};

Bytes MakeFile(InputReader& input)
{
    const uint8_t shape = input.Next();
    Bytes taken(input.Next16() % 2049);
    for (uint8_t& byte : taken) byte = input.Next();
    // A quarter of the inputs: large files cost the most per run.
    if ((shape & 3) != 3) return taken;
    // Repeated over 2 to 4 pages by doubling, then stamped with its offset every 256 bytes so that
    // a misplaced run shows. Byte by byte, this would cost more than the rest of the run.
    const auto size = static_cast<size_t>(2 * kPage + (shape >> 2) * 2048 + shape);
    Bytes spread = taken.empty() ? Bytes{0} : std::move(taken);
    size_t filled = spread.size();
    spread.resize(size);
    while (filled < size) {
        const size_t part = std::min(filled, size - filled);
        std::memcpy(spread.data() + filled, spread.data(), part);
        filled += part;
    }
    for (size_t k = 0; k + 1 < size; k += 256) {
        spread[k] = static_cast<uint8_t>(k >> 8);
        spread[k + 1] = static_cast<uint8_t>(k >> 16);
    }
    return spread;
}

class Session {
public:
    Session(InputReader& input, const std::string& name, Bytes file)
        : input_(input), table_(PagedFile::Open(name)), file_(std::move(file)), data_(file_)
    {
        Check(table_.Size() == Size());
    }

    void Run()
    {
        for (int count = 0; count < kMaxOperations && !input_.AtEnd(); ++count) {
            Operate(input_.Next() % 8);
            if (count % 16 == 15) CheckEveryPiece();
        }
        CheckEveryPiece();
        Bytes all(data_.size());
        table_.Read(all.data(), 0, Size());
        Check(all == data_);
    }

private:
    struct Kept {
        int32_t offset;
        std::vector<Piece> pieces;
        Bytes bytes;
    };

    int32_t Size() const { return static_cast<int32_t>(data_.size()); }

    // From 0 to last.
    int32_t Offset(int32_t last) { return static_cast<int32_t>(input_.Next24() % (last + 1)); }

    // From 0 to most: mostly a few bytes, now and then up to three pages.
    int32_t Length(int32_t most)
    {
        const uint8_t kind = input_.Next();
        const auto length = kind < 0xF8 ? static_cast<int32_t>(kind % 17)
                                        : static_cast<int32_t>(input_.Next24() % (3 * kPage));
        return std::min(length, most);
    }

    // The first bytes from the input, the rest derived from them and their offset.
    Bytes NewBytes(int32_t count)
    {
        Bytes bytes(static_cast<size_t>(count));
        uint8_t seed[16];
        for (uint8_t& byte : seed) byte = input_.Next();
        for (size_t k = 0; k < bytes.size(); ++k)
            bytes[k] = static_cast<uint8_t>(seed[k % 16] + k / 16);
        return bytes;
    }

    void Operate(uint8_t operation)
    {
        switch (operation) {
        case 0:
            Insert();
            break;
        case 1:
            Remove();
            break;
        case 2:
            Write();
            break;
        case 3:
            Keep();
            break;
        case 4:
            PutBack();
            break;
        case 5:
            KeepAndPutBackAtOnce();
            break;
        case 6:
            Type();
            break;
        default:
            PutBackMadeUpPieces();
            break;
        }
    }

    void Insert()
    {
        if (Size() > kMaxDataSize) return;
        const int32_t offset = Offset(Size());
        const Bytes bytes = NewBytes(Length(3 * kPage));
        const auto count = static_cast<int32_t>(bytes.size());
        table_.Insert(bytes.data(), count, offset);
        data_.insert(data_.begin() + offset, bytes.begin(), bytes.end());
        added_.insert(added_.end(), bytes.begin(), bytes.end());
        CheckAround(offset, count);
    }

    void Remove()
    {
        const int32_t start = Offset(Size());
        const int32_t end = start + Length(Size() - start);
        table_.Remove(start, end);
        data_.erase(data_.begin() + start, data_.begin() + end);
        CheckAround(start, 0);
    }

    void Write()
    {
        const int32_t offset = Offset(Size());
        const Bytes bytes = NewBytes(Length(Size() - offset));
        const auto count = static_cast<int32_t>(bytes.size());
        table_.Write(bytes.data(), offset, count);
        std::copy(bytes.begin(), bytes.end(), data_.begin() + offset);
        added_.insert(added_.end(), bytes.begin(), bytes.end());
        CheckAround(offset, count);
    }

    Kept TakeOut()
    {
        const int32_t offset = Offset(Size());
        const int32_t count = Length(Size() - offset);
        Kept kept{offset, table_.PiecesOf(offset, count),
                  Bytes(data_.begin() + offset, data_.begin() + offset + count)};
        int64_t held = 0;
        for (const Piece& piece : kept.pieces) held += piece.length;
        Check(held == count);
        table_.Remove(offset, offset + count);
        data_.erase(data_.begin() + offset, data_.begin() + offset + count);
        CheckAround(offset, 0);
        return kept;
    }

    void Keep()
    {
        kept_.push_back(TakeOut());
        if (kept_.size() > 16) kept_.erase(kept_.begin());
    }

    void PutBackAt(const Kept& kept, int32_t offset)
    {
        table_.InsertPieces(kept.pieces, offset);
        data_.insert(data_.begin() + offset, kept.bytes.begin(), kept.bytes.end());
        CheckAround(offset, static_cast<int32_t>(kept.bytes.size()));
    }

    // At the offset they came from, or where the input says.
    void PutBack()
    {
        const uint8_t choice = input_.Next();
        if (kept_.empty() || Size() > kMaxDataSize) return;
        const size_t index = choice % kept_.size();
        const Kept kept = std::move(kept_[index]);
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(index));
        PutBackAt(kept, (choice & 0x80) != 0 ? Offset(Size()) : std::min(kept.offset, Size()));
    }

    // An undo straight after the change: the table must be the very one from before.
    void KeepAndPutBackAtOnce()
    {
        const std::vector<Piece> before = table_.PiecesOf(0, Size());
        const Kept kept = TakeOut();
        PutBackAt(kept, kept.offset);
        Check(SamePieces(table_.PiecesOf(0, Size()), before));
    }

    // Byte after byte at consecutive offsets: the typed bytes join into one piece, so the table
    // gains at most two, that piece and the rest of the one they were typed into.
    void Type()
    {
        const uint8_t shape = input_.Next();
        const bool overwrite = (shape & 1) != 0;
        const int32_t start = Offset(Size());
        const int32_t most = overwrite ? Size() - start : kMaxDataSize - Size();
        const int32_t count = std::min<int32_t>(1 + (shape >> 1), most);
        const int32_t piecesBefore = table_.PieceCount();
        for (int32_t k = 0; k < count; ++k) {
            const uint8_t byte = input_.Next();
            if (overwrite) {
                table_.Write(&byte, start + k, 1);
                data_[static_cast<size_t>(start + k)] = byte;
            } else {
                table_.Insert(&byte, 1, start + k);
                data_.insert(data_.begin() + start + k, byte);
            }
            added_.push_back(byte);
        }
        CheckAround(start, std::max(count, 0));
        Check(table_.PieceCount() <= piecesBefore + 2);
    }

    // One to three pieces inside the file or the added bytes; with the flag, one of them reaches
    // just outside its source, and the whole put-back must be refused, changing nothing.
    void PutBackMadeUpPieces()
    {
        const uint8_t shape = input_.Next();
        std::vector<Piece> pieces(1 + shape % 3);
        Bytes bytes;
        for (Piece& piece : pieces) {
            piece.source = (input_.Next() & 1) != 0 ? Piece::Source::Added : Piece::Source::File;
            const Bytes& source = piece.source == Piece::Source::File ? file_ : added_;
            const auto size = static_cast<int32_t>(source.size());
            const int32_t start = Offset(size);
            piece.start = start;
            piece.length = Length(size - start);
            bytes.insert(bytes.end(), source.begin() + start,
                         source.begin() + start + piece.length);
        }
        const int32_t offset = Offset(Size());
        if ((shape & 0x80) == 0) {
            if (Size() > kMaxDataSize) return;
            PutBackAt(Kept{offset, pieces, bytes}, offset);
            return;
        }
        Piece& bad = pieces[(shape >> 2) % pieces.size()];
        const int64_t sourceSize =
            static_cast<int64_t>(bad.source == Piece::Source::File ? file_.size() : added_.size());
        const int32_t by = 1 + input_.Next() % 4;
        switch ((shape >> 4) % 4) {
        case 0: // its end past the source's
            bad.length = std::max(bad.length, 1);
            bad.start = sourceSize - bad.length + by;
            break;
        case 1: // its start past the source's end
            bad.start = sourceSize + by - 1;
            bad.length = by;
            break;
        case 2:
            bad.start = -by;
            break;
        default:
            bad.length = -by;
            break;
        }
        const std::vector<Piece> before = table_.PiecesOf(0, Size());
        bool refused = false;
        try {
            table_.InsertPieces(pieces, offset);
        } catch (const EQzHException& error) {
            refused = std::strcmp(error.what(), "Invalid memory index") == 0;
        }
        Check(refused);
        Check(SamePieces(table_.PiecesOf(0, Size()), before));
        CheckAround(offset, 0);
    }

    // The size, the bytes around an edit (through Read and GetByte), and the table's joins: no
    // empty piece, and no two neighbours that continue each other in their source.
    void CheckAround(int32_t offset, int32_t count)
    {
        Check(table_.Size() == Size());
        const int32_t from = std::max(0, offset - 24);
        const int32_t to = std::min(Size(), offset + count + 24);
        Bytes read(static_cast<size_t>(to - from));
        table_.Read(read.data(), from, to - from);
        Check(std::equal(read.begin(), read.end(), data_.begin() + from));
        for (const int32_t at : {offset - 1, offset, offset + count - 1, offset + count}) {
            if (at >= 0 && at < Size()) Check(table_.GetByte(at) == data_[static_cast<size_t>(at)]);
        }
        const std::vector<Piece> pieces = table_.PiecesOf(0, Size());
        Check(static_cast<int32_t>(pieces.size()) == table_.PieceCount());
        for (size_t k = 0; k < pieces.size(); ++k) {
            Check(pieces[k].length > 0);
            if (k > 0) {
                const Piece& before = pieces[k - 1];
                Check(before.source != pieces[k].source ||
                      before.start + before.length != pieces[k].start);
            }
        }
    }

    // Every piece, read from the vectors, gives the document.
    void CheckEveryPiece()
    {
        int64_t at = 0;
        for (const Piece& piece : table_.PiecesOf(0, Size())) {
            const Bytes& source = piece.source == Piece::Source::File ? file_ : added_;
            Check(piece.start >= 0 && piece.start + piece.length <= std::ssize(source));
            Check(at + piece.length <= Size());
            Check(std::equal(source.begin() + piece.start,
                             source.begin() + piece.start + piece.length, data_.begin() + at));
            at += piece.length;
        }
        Check(at == Size());
    }

    InputReader& input_;
    PieceTable table_;
    Bytes file_;
    Bytes added_;
    Bytes data_;
    std::vector<Kept> kept_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t inputSize)
{
    static const ScratchFile scratch;
    InputReader reader(input, inputSize);
    Bytes file = MakeFile(reader);
    const std::string& name = scratch.Write(file);
    Session session(reader, name, std::move(file));
    session.Run();
    return 0;
}
