// OLE objects as portable code sees them: opaque handles that only the win32 backend opens (an
// IDataObject*, IDropTarget* or IDropSource* there), and the error that a failing OLE call raises.
// The objects themselves are COM objects made by the files that implement them; the clipboard and
// drag-and-drop seams pass the handles to the system and never look inside.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

// Incomplete on purpose: a handle is an interface pointer on Win32 and an identity elsewhere.
struct DataObject;
struct DropTarget;
struct DropSource;

// Result codes that the seams raise, as the system numbers them.
inline constexpr uint32_t kOleInvalidArgument = 0x80070057;        // E_INVALIDARG
inline constexpr uint32_t kDragDropNotRegistered = 0x80040100;     // DRAGDROP_E_NOTREGISTERED
inline constexpr uint32_t kDragDropAlreadyRegistered = 0x80040101; // DRAGDROP_E_ALREADYREGISTERED
inline constexpr uint32_t kDragDropInvalidWindow = 0x80040102;     // DRAGDROP_E_INVALIDHWND

// An OLE call that failed: its result code, and what() the system's text for it.
class OleError : public std::runtime_error {
public:
    OleError(uint32_t code, const std::string& text) : std::runtime_error(text), code_(code) {}
    uint32_t Code() const { return code_; }

private:
    uint32_t code_;
};

// "OLE error 80040101": the text for a code that the system has no words for.
std::string OleErrorCodeText(uint32_t code);

} // namespace platform
