// The headless clipboard, for tests: what it holds and what happened to it. Data objects are
// identities here; the clipboard never calls them. Tests read this state, reset it between
// tests, and play another application with ReplaceClipboardFromOutside.
#pragma once

#include <cstdint>

#include "platform/OleObject.h"

namespace platform::headless {

struct ClipboardState {
    // The object put on the clipboard by this process and still there (IsOnClipboard).
    DataObject* owner = nullptr;
    // The object whose data the clipboard offers: owner, the object a flush rendered, or one that
    // another application put there; null when the clipboard is empty.
    DataObject* offered = nullptr;
    // How often FlushClipboard rendered an object's data.
    int32_t flushes = 0;
    // References that ClipboardContents handed out and that were not released yet.
    int32_t referencesOut = 0;
    // How often ClipboardContents was asked, the system clipboard opened each time.
    int32_t contentsReads = 0;
};

// The clipboard's state; one per process, like the system's.
ClipboardState& Clipboard();

// An empty clipboard, nothing counted, no references out; registered formats stay.
void ResetClipboard();

// Another application puts data on the clipboard: this process no longer owns it.
void ReplaceClipboardFromOutside(DataObject* data);

} // namespace platform::headless
