// Byte streams: the abstract stream that files and memory share, and the growable memory stream
// that holds an editor's data (and, derived, its undo storage).
#pragma once

#include <cstdint>
#include <memory>

enum TQzHSeekOrigin : uint8_t { soBeginning, soCurrent, soEnd };

// A byte stream with a size and a read/write position, both 32-bit signed.
class TQzHStream {
public:
    virtual ~TQzHStream() = default;

    // Reads up to count bytes at the position and advances it; fewer only at the end. Returns the
    // number read.
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    // Writes count bytes at the position and advances it, growing the stream as needed. Returns
    // the number written.
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    // Moves the position and returns it. A position before the start or past 2147483647 raises
    // EStreamError and leaves the position unchanged; a position past the end is allowed.
    virtual int32_t Seek(int32_t offset, TQzHSeekOrigin origin) = 0;
    virtual int32_t Size() const = 0;
    // Bytes that a larger size adds read as zero. The position is unchanged.
    virtual void SetSize(int32_t size) = 0;

    int32_t Position() { return Seek(0, soCurrent); }
    void SetPosition(int32_t position) { Seek(position, soBeginning); }

    // Read exactly count bytes, or raise EReadError.
    void ReadBuffer(void* buffer, int32_t count);
    // Write exactly count bytes, or raise EWriteError.
    void WriteBuffer(const void* buffer, int32_t count);
    // Copies count bytes from source's position; count 0 copies the whole of source from its
    // start. Returns the number copied. Raises EReadError or EWriteError on a short transfer.
    int32_t CopyFrom(TQzHStream& source, int32_t count);

protected:
    TQzHStream() = default;
    TQzHStream(const TQzHStream&) = default;
    TQzHStream(TQzHStream&&) = default;
    TQzHStream& operator=(const TQzHStream&) = default;
    TQzHStream& operator=(TQzHStream&&) = default;

    // The position that Seek's arguments give, or EStreamError when outside 0..2147483647.
    static int32_t ResolveSeek(int64_t offset, TQzHSeekOrigin origin, int64_t position,
                               int64_t size);
};

// A contiguous block of memory with a size and a position.
// Invariant: size_ <= capacity_; the bytes of block_ below size_ are the stream's contents.
class TQzHMemoryStream : public TQzHStream {
public:
    TQzHMemoryStream() = default;
    TQzHMemoryStream(const TQzHMemoryStream&) = delete;
    TQzHMemoryStream& operator=(const TQzHMemoryStream&) = delete;

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int32_t Seek(int32_t offset, TQzHSeekOrigin origin) override;
    int32_t Size() const override { return size_; }
    // Growing reserves geometrically; a failed allocation raises std::bad_alloc and leaves the
    // stream as it was. A negative size raises EStreamError.
    void SetSize(int32_t size) override;

    // Size 0, position 0, memory released.
    void Clear();

    // The first byte; null while nothing was ever allocated. Valid until the next size change.
    uint8_t* Memory() { return block_.get(); }
    const uint8_t* Memory() const { return block_.get(); }

private:
    // Makes room for at least required bytes, keeping the contents.
    void Reserve(int32_t required);
    // SetSize for a size computed in 64 bits: past 2147483647 raises EStreamTooLarge.
    void GrowTo(int64_t size);

    std::unique_ptr<uint8_t[]> block_;
    int32_t capacity_ = 0;
    int32_t size_ = 0;
    int32_t position_ = 0;
};
