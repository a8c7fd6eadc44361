// A large document for the benchmarks: size bytes of a repeating pattern, loaded into an editor
// through a stream as a file load would be.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "editor/QzHMemoryStream.h"
#include "editor/QzHexEditor.h"

inline void LoadPatternedDocument(TCustomQzHexEditor& editor, int32_t size)
{
    TQzHMemoryStream stream;
    std::vector<uint8_t> chunk(1 << 20);
    for (size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<uint8_t>(i * 7);
    for (int32_t left = size; left > 0;) {
        const int32_t count = std::min<int32_t>(left, static_cast<int32_t>(chunk.size()));
        stream.Write(chunk.data(), count);
        left -= count;
    }
    editor.LoadFromStream(stream);
}
