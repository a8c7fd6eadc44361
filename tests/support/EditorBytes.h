// Filling an editor with bytes and reading them back, as the document would after a load.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/QzHMemoryStream.h"
#include "editor/QzHexEditor.h"

// Replaces the editor's data with bytes through LoadFromStream.
inline void LoadBytes(TCustomQzHexEditor& editor, const std::vector<uint8_t>& bytes)
{
    TQzHMemoryStream source;
    source.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    editor.LoadFromStream(source);
}

// The editor's data.
inline std::vector<uint8_t> EditorBytes(const TCustomQzHexEditor& editor)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(editor.DataSize()));
    editor.ReadBytes(bytes.data(), 0, editor.DataSize());
    return bytes;
}
