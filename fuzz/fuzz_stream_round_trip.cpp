// Bytes through an editor and back: LoadFromStream from a memory stream, SaveToStream into
// another, and AsHex written into a second editor, must all give the input bytes unchanged.
//
// Input: byte 0 bit 0 sets SwapNibbles on both editors, bits 1..7 pick the read position of the
// source stream before the load (which must not matter); the rest is the data. The destination
// stream starts longer than the data and with other bytes, so SaveToStream must resize it exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "editor/QzHMemoryStream.h"
#include "editor/QzHexEditor.h"

namespace {
// The editor's bytes, read through it.
std::vector<uint8_t> EditorBytes(const TCustomQzHexEditor& editor)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(editor.DataSize()));
    editor.ReadBytes(bytes.data(), 0, editor.DataSize());
    return bytes;
}
} // namespace

namespace {

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

bool SameBytes(const uint8_t* a, const uint8_t* b, size_t count)
{
    return count == 0 || std::memcmp(a, b, count) == 0;
}

// The data loaded into editor from a stream positioned away from its start. Returns the number of
// load progress events seen.
int LoadThroughStream(TCustomQzHexEditor& editor, const uint8_t* data, int32_t size,
                      int32_t startPosition)
{
    TQzHMemoryStream source;
    source.WriteBuffer(data, size);
    source.SetPosition(startPosition);
    int events = 0;
    editor.OnLoadSaveProgress = [&events](TCustomQzHexEditor&, TQzHProgressKind kind,
                                          const std::string&, uint8_t percent, bool&) {
        Check(kind == pkLoad && percent <= 100);
        ++events;
    };
    editor.LoadFromStream(source);
    editor.OnLoadSaveProgress = nullptr;
    return events;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t inputSize)
{
    if (inputSize == 0 || inputSize > (1u << 24)) {
        return 0;
    }
    const bool swap = (input[0] & 1) != 0;
    const uint8_t* data = input + 1;
    const auto size = static_cast<int32_t>(inputSize - 1);
    const int32_t startPosition = size == 0 ? 0 : (input[0] >> 1) % (size + 1);

    TCustomQzHexEditor editor;
    editor.SetSwapNibbles(swap);
    const int loadEvents = LoadThroughStream(editor, data, size, startPosition);
    // One event per new rounded percentage plus the final 100; a single chunk reports only 100.
    Check(size == 0        ? loadEvents == 0
          : size <= 0xF000 ? loadEvents == 1
                           : loadEvents >= 2 && loadEvents <= 102);
    Check(editor.DataSize() == size && !editor.Modified());
    Check(EditorBytes(editor) == std::vector<uint8_t>(data, data + size));

    TQzHMemoryStream dest;
    const std::string stale(static_cast<size_t>(size) + 7, '\xA5');
    dest.WriteBuffer(stale.data(), static_cast<int32_t>(stale.size()));
    dest.SetPosition(3);
    editor.SaveToStream(dest);
    Check(dest.Size() == size);
    Check(SameBytes(dest.Memory(), data, static_cast<size_t>(size)));

    const std::string hex = editor.AsHex();
    Check(hex.size() == 2 * static_cast<size_t>(size));
    TCustomQzHexEditor second;
    second.SetSwapNibbles(swap);
    second.SetAsHex(std::string_view(hex));
    Check(second.DataSize() == size);
    Check(EditorBytes(second) == std::vector<uint8_t>(data, data + size));
    Check(second.AsHex() == hex);
    return 0;
}
