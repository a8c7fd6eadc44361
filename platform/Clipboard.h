// The system clipboard through OLE: put a data object on it, get what it holds, flush or clear
// it, ask whether an object is still the one on it, and clipboard formats by name. One
// implementation per backend: win32 (OleSetClipboard and friends) and headless (a recording
// clipboard that tests drive, platform/headless/HeadlessClipboard.h).
//
// Every call happens on the user-interface thread, in OLE's single-threaded apartment; a failing
// system call raises OleError with its result code.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/OleObject.h"

namespace platform {

// A clipboard format number: a standard one such as kClipboardText, or one registered by name.
using ClipboardFormat = uint32_t;

inline constexpr ClipboardFormat kClipboardText = 1; // CF_TEXT

// Drops one reference to object (IUnknown::Release on Win32).
void ReleaseDataObject(DataObject* object);

// One counted reference to a data object, dropped with the owner. Move-only; may be empty.
class DataObjectRef {
public:
    DataObjectRef() = default;
    // Takes over a reference that the caller holds, such as one that the system handed out.
    static DataObjectRef Adopt(DataObject* object) { return DataObjectRef(object); }
    DataObjectRef(DataObjectRef&& other) noexcept : object_(std::exchange(other.object_, nullptr))
    {
    }
    DataObjectRef& operator=(DataObjectRef&& other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    DataObjectRef(const DataObjectRef&) = delete;
    DataObjectRef& operator=(const DataObjectRef&) = delete;
    ~DataObjectRef()
    {
        if (object_ != nullptr) {
            ReleaseDataObject(object_);
        }
    }

    // The object, valid while this reference lives; null for an empty reference.
    DataObject* Get() const { return object_; }

private:
    explicit DataObjectRef(DataObject* object) : object_(object) {}

    DataObject* object_ = nullptr;
};

// Puts data (not null) on the clipboard, replacing what it held; the clipboard keeps its own
// reference to data until it is replaced, cleared or flushed.
void PutOnClipboard(DataObject* data);

// Empties the clipboard.
void ClearClipboard();

// Renders the data of the object that this process put on the clipboard onto the clipboard and
// lets go of the object: the data stays after the object is gone. Without such an object nothing
// changes.
void FlushClipboard();

// True when data is on the clipboard now: put there by PutOnClipboard and neither replaced (by
// anyone), cleared nor flushed since.
bool IsOnClipboard(DataObject* data);

// What the clipboard holds, as a data object; an owned reference. The system gives an object
// offering no formats for an empty clipboard, the headless backend an empty reference.
DataObjectRef ClipboardContents();

// The format registered under name, registered now when it is new: the same name (in any a-z
// case) gives the same number, in this process and in every other one.
ClipboardFormat RegisteredClipboardFormat(const std::string& name);

// The name a format was registered under; empty for a standard format or an unknown number.
std::string ClipboardFormatName(ClipboardFormat format);

} // namespace platform
