// Reading an outside data object on Win32: its enumerator for the offered formats, GetData for
// one of them, and the GDI objects written as their files.
#include "platform/DataObjectReader.h"

#include "platform/FileList.h"
#include "platform/PictureFiles.h"
#include "platform/win32/OleHandles.h"

namespace platform {

namespace {

// A medium that GetData filled, released with its owner.
class HeldMedium {
public:
    // The medium starts zeroed, as TYMED_NULL, which ReleaseStgMedium leaves alone, so destruction
    // after a failed GetData frees nothing.
    HeldMedium() = default;
    HeldMedium(const HeldMedium&) = delete;
    HeldMedium& operator=(const HeldMedium&) = delete;
    ~HeldMedium() { ::ReleaseStgMedium(&medium); }
    STGMEDIUM medium{};
};

// A global memory block locked while its owner lives.
class LockedBlock {
public:
    // GlobalLock may return null; then Bytes is empty and the destructor skips GlobalUnlock.
    explicit LockedBlock(HGLOBAL block)
        : block_(block), bytes_(static_cast<const uint8_t*>(::GlobalLock(block)))
    {
    }
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;
    ~LockedBlock()
    {
        if (bytes_ != nullptr) ::GlobalUnlock(block_);
    }
    std::span<const uint8_t> Bytes() const
    {
        // The span is GlobalSize long, which can exceed the bytes the provider wrote.
        return bytes_ == nullptr ? std::span<const uint8_t>()
                                 : std::span<const uint8_t>(bytes_, ::GlobalSize(block_));
    }

private:
    HGLOBAL block_;
    const uint8_t* bytes_;
};

// The bitmap as a packed DIB of its own colour depth, written as a BMP file. The bitmap stays
// the medium's: its release frees it.
std::vector<uint8_t> BitmapFile(HBITMAP bitmapHandle)
{
    // A failed GetObjectA, or a zero or negative width or height, yields no file.
    BITMAP bitmap{};
    if (::GetObjectA(bitmapHandle, sizeof bitmap, &bitmap) == 0 || bitmap.bmWidth <= 0 ||
        bitmap.bmHeight <= 0)
        return {};
    WORD bits = static_cast<WORD>(bitmap.bmBitsPixel * bitmap.bmPlanes);
    // The depth is bits per pixel times planes; any other product, such as 2 from two 1-bit
    // planes, is read as 24 bits.
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) bits = 24;
    // Only depths up to 8 bits carry a colour table: 8 bits gives 256 entries, 4 bits gives 16.
    const size_t colors = bits <= 8 ? size_t{1} << bits : 0;
    // Rows are padded to 4 bytes: a width of 10 at 24 bits is 240 bits, (240+31)/32 = 8, so 32
    // bytes.
    const size_t stride = ((static_cast<size_t>(bitmap.bmWidth) * bits + 31) / 32) * 4;
    // For 8 bits the header is 40 + 256*4 = 1064 bytes, and the pixels follow it.
    const size_t header = sizeof(BITMAPINFOHEADER) + colors * sizeof(RGBQUAD);
    std::vector<uint8_t> dib(header + stride * static_cast<size_t>(bitmap.bmHeight));
    auto* info = reinterpret_cast<BITMAPINFO*>(dib.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = bitmap.bmWidth;
    info->bmiHeader.biHeight = bitmap.bmHeight;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = bits;
    info->bmiHeader.biCompression = BI_RGB;
    const HDC screen = ::GetDC(nullptr);
    const int lines = ::GetDIBits(screen, bitmapHandle, 0, static_cast<UINT>(bitmap.bmHeight),
                                  dib.data() + header, info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    // Zero lines copied means failure, and no file is made.
    if (lines == 0) return {};
    // GetDIBits may have filled in a colour count of its own; the table we sized stays.
    info->bmiHeader.biClrUsed = static_cast<DWORD>(colors);
    info->bmiHeader.biSizeImage = static_cast<DWORD>(dib.size() - header);
    // When BitmapFileBytes gives nothing, the result is an empty vector.
    return BitmapFileBytes(dib).value_or(std::vector<uint8_t>());
}

std::vector<uint8_t> PaletteFile(HPALETTE palette)
{
    WORD count = 0;
    // For a palette, GetObjectA writes its entry count as a WORD; an empty palette yields no file.
    if (::GetObjectA(palette, sizeof count, &count) == 0 || count == 0) return {};
    std::vector<PaletteEntry> entries(count);
    const UINT got =
        ::GetPaletteEntries(palette, 0, count, reinterpret_cast<PALETTEENTRY*>(entries.data()));
    // Fewer entries returned trims the list, down to none.
    entries.resize(got);
    return LogPaletteBytes(entries);
}

std::vector<uint8_t> MetafileBits(HMETAFILE metafile)
{
    const UINT size = ::GetMetaFileBitsEx(metafile, 0, nullptr);
    std::vector<uint8_t> bits(size);
    // The first call measures the size; a second call that copies a different size gives an empty
    // result. A size of 0 returns an empty vector.
    if (size != 0 && ::GetMetaFileBitsEx(metafile, size, bits.data()) != size) return {};
    return bits;
}

std::vector<uint8_t> EnhancedMetafileFile(HENHMETAFILE metafile)
{
    const UINT size = ::GetEnhMetaFileBits(metafile, 0, nullptr);
    std::vector<uint8_t> bits(size);
    if (size != 0 && ::GetEnhMetaFileBits(metafile, size, bits.data()) != size) return {};
    return bits;
}

// The picture's header block, and the bits of the metafile it names.
void ReadMetafilePicture(const LockedBlock& picture, ReceivedMedium& received)
{
    // The block keeps the whole METAFILEPICT. The metafile bits are read only when the block can
    // hold that header.
    received.block = picture.Bytes();
    if (received.block.size() >= sizeof(METAFILEPICT)) {
        const auto* header = reinterpret_cast<const METAFILEPICT*>(received.block.data());
        received.objectBytes = MetafileBits(header->hMF);
    }
}

} // namespace

// Null data, a failed EnumFormatEtc, or no enumerator gives an empty list.
std::vector<OfferedFormat> OfferedFormats(DataObject* data)
{
    std::vector<OfferedFormat> offered;
    IEnumFORMATETC* formats = nullptr;
    if (data == nullptr || FAILED(win32::ToCom(data)->EnumFormatEtc(DATADIR_GET, &formats)) ||
        formats == nullptr)
        return offered;
    FORMATETC entry{};
    while (formats->Next(1, &entry, nullptr) == S_OK) {
        // Each entry's target device is task memory owned by the caller; it is freed and not kept.
        if (entry.ptd != nullptr) ::CoTaskMemFree(entry.ptd);
        offered.push_back(OfferedFormat{entry.cfFormat, entry.dwAspect, entry.lindex, entry.tymed});
    }
    formats->Release();
    return offered;
}

bool ReadOfferedFormat(DataObject* data, const OfferedFormat& format,
                       const std::function<void(const ReceivedMedium&)>& use)
{
    // The request repeats the offered entry's fields, with no target device.
    FORMATETC request{static_cast<CLIPFORMAT>(format.format), nullptr, format.aspect, format.index,
                      format.media};
    HeldMedium held;
    // On null data or a GetData failure, use is not called.
    if (data == nullptr || FAILED(win32::ToCom(data)->GetData(&request, &held.medium))) {
        return false;
    }
    STGMEDIUM& medium = held.medium;
    ReceivedMedium received;
    switch (medium.tymed) {
    case TYMED_HGLOBAL: {
        // received.block points into the locked medium and is valid only while use runs, before
        // the unlock and the release.
        const LockedBlock locked(medium.hGlobal);
        received.block = locked.Bytes();
        if (format.format == kFileListFormat)
            received.fileNames = FileListAnsiNames(received.block);
        use(received);
        return true;
    }
    case TYMED_MFPICT: {
        // For TYMED_MFPICT, the global block holds a METAFILEPICT header.
        const LockedBlock locked(medium.hMetaFilePict);
        ReadMetafilePicture(locked, received);
        use(received);
        return true;
    }
    case TYMED_GDI:
        // GDI media carry the handle in hBitmap, and for CF_PALETTE that handle is a palette.
        received.objectBytes = format.format == CF_PALETTE
                                   ? PaletteFile(reinterpret_cast<HPALETTE>(medium.hBitmap))
                                   : BitmapFile(medium.hBitmap);
        break;
    case TYMED_ENHMF:
        received.objectBytes = EnhancedMetafileFile(medium.hEnhMetaFile);
        break;
    // Streams, storages and files leave received empty; use is still called and true returned.
    default:
        break;
    }
    // Here objectBytes are copies, so they outlive the released medium.
    use(received);
    return true;
}

} // namespace platform
