// editor::PagedFile: a file a document reads its bytes from while it is open. The file is held so
// that other programs may read it but not change, rename or delete it: the bytes under the
// document must not change behind it. Small reads go through a cache of 16 pages of 64 KiB; large
// ones read straight into their destination.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/FileSystem.h"

namespace editor {

class PagedFile {
public:
    static constexpr int32_t kPageSize = 0x10000;
    static constexpr int kPageCount = 16;

    // Raises EFOpenError "Cannot open %s.\r\n(%s.)" when the file cannot be held (also when
    // another program holds it for writing), and EQzHException when it holds more than
    // 2147483647 bytes.
    static std::shared_ptr<PagedFile> Open(const std::string& name);

    PagedFile(const PagedFile&) = delete;
    PagedFile& operator=(const PagedFile&) = delete;

    const std::string& Name() const { return name_; }
    int32_t Size() const { return size_; }

    // Copies count bytes from offset; the range lies inside the file. Raises EStreamError "Cannot
    // read %s. (%s.)" with the system's reason when the file cannot deliver them, or when it is
    // released.
    void Read(uint8_t* dest, int64_t offset, int32_t count) const;

    // Lets the file go, so that it may be replaced; Reacquire holds it again, raising as Open
    // when it cannot or when its size changed meanwhile.
    void Release();
    void Reacquire();

private:
    struct Page {
        int64_t index = -1;
        uint32_t lastUse = 0;
        std::unique_ptr<uint8_t[]> bytes;
    };

    PagedFile(platform::File file, std::string name, int32_t size);
    static platform::File Hold(const std::string& name, int32_t& size);
    // Reads exactly count bytes at offset from the file itself.
    void ReadFromFile(uint8_t* dest, int64_t offset, int32_t count) const;
    const Page& PageAt(int64_t index) const;

    mutable platform::File file_;
    std::string name_;
    int32_t size_ = 0;
    mutable std::array<Page, kPageCount> pages_;
    mutable uint32_t useClock_ = 0;
};

} // namespace editor
