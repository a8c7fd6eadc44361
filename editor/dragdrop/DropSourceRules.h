// What the editor's drop source answers the system's drag loop, apart from COM: TQzHDropSource
// (win32) maps these answers to its result codes.
#pragma once

#include <cstdint>

#include "platform/DragDrop.h"

// Key state bits, as the system numbers them (MK_*).
inline constexpr uint32_t kMkLeftButton = 0x0001;
inline constexpr uint32_t kMkShift = 0x0004;
inline constexpr uint32_t kMkControl = 0x0008;

namespace editor {

enum class DragStep : uint8_t { Continue, Drop, Cancel };

// Escape cancels; the left button still held goes on; its release drops.
editor::DragStep NextDragStep(bool escapePressed, uint32_t keyState);

// The system's own cursors for none, copy and move (the low three bits of effect); any other
// effect is no feedback this source gives (an invalid argument).
bool UsesDefaultCursors(platform::DropEffect effect);

} // namespace editor
