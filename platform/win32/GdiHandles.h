// Owners of GDI resources, so that every exit path frees them: a GDI object (pen, brush, font,
// bitmap, region) deleted with DeleteObject, a memory device context deleted with DeleteDC, and
// an object selected into a device context for a scope.
#pragma once

#include <windows.h>

#include <utility>

namespace platform::win32 {

// Owns a GDI object; an owner of null owns nothing. The object must not be selected into a device
// context when the owner lets it go.
template <typename Handle>
class GdiObject {
public:
    explicit GdiObject(Handle handle = nullptr) : handle_(handle) {}
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        Reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    ~GdiObject() { Reset(nullptr); }

    Handle Get() const { return handle_; }
    void Reset(Handle handle)
    {
        if (handle_ != nullptr) {
            ::DeleteObject(handle_);
        }
        handle_ = handle;
    }

private:
    Handle handle_;
};

// A memory device context compatible with another one (or with the screen for null).
class MemoryDc {
public:
    explicit MemoryDc(HDC compatibleWith) : dc_(::CreateCompatibleDC(compatibleWith)) {}
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    ~MemoryDc()
    {
        if (dc_ != nullptr) {
            ::DeleteDC(dc_);
        }
    }

    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// Selects an object into a device context and selects the previous one back at the end of scope.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() { ::SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace platform::win32
