// editor::ViewOptions: the switches that change only how the editor shows its bytes.
#pragma once

#include <cstdint>

#include "editor/Translation.h"

namespace editor {

struct ViewOptions {
    TQzHTranslationKind translation = tkAsIs;
    // The character shown for control characters; 0 shows them as they are.
    uint8_t maskChar = '.';
    // The second digit cell shows a byte's high nibble, the first its low one.
    bool swapNibbles = false;
    bool drawGridLines = false;
    bool drawGutter3D = true;
    bool focusFrame = true;
    bool hideSelection = false;
    bool graySelectionIfNotFocused = false;
};

} // namespace editor
