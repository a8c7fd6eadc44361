// The clipboard formats the editor uses: the standard numbers, and the six that it registers by
// name once per process (the own format, rich text, the virtual file's two parts and the two
// performed drop effects).
#pragma once

#include <string>

#include "platform/Clipboard.h"

inline constexpr platform::ClipboardFormat kCfText = platform::kClipboardText;
inline constexpr platform::ClipboardFormat kCfBitmap = 2;
inline constexpr platform::ClipboardFormat kCfMetafilePict = 3;
inline constexpr platform::ClipboardFormat kCfTiff = 6;
inline constexpr platform::ClipboardFormat kCfOemText = 7;
inline constexpr platform::ClipboardFormat kCfDib = 8;
inline constexpr platform::ClipboardFormat kCfPalette = 9;
inline constexpr platform::ClipboardFormat kCfRiff = 11;
inline constexpr platform::ClipboardFormat kCfWave = 12;
inline constexpr platform::ClipboardFormat kCfUnicodeText = 13;
inline constexpr platform::ClipboardFormat kCfEnhMetafile = 14;
inline constexpr platform::ClipboardFormat kCfHDrop = 15;
inline constexpr platform::ClipboardFormat kCfLocale = 16;

namespace editor {

// The two 8-bit text formats, whose text may carry hex digits.
inline bool IsTextFormat(platform::ClipboardFormat format)
{
    return format == kCfText || format == kCfOemText;
}

struct ClipboardFormats {
    platform::ClipboardFormat own = 0;
    platform::ClipboardFormat richText = 0;
    platform::ClipboardFormat fileContents = 0;
    platform::ClipboardFormat fileGroupDescriptor = 0;
    platform::ClipboardFormat performedDropEffect = 0;
    platform::ClipboardFormat logicalPerformedDropEffect = 0;
};

} // namespace editor

inline constexpr const char* kOwnClipboardFormatName = "TQzHexeditor Clipboard Format";

namespace editor {

// Registers the six names; the numbers stay for the process. Raises OleError when the system
// refuses a name.
void RegisterQzHClipboardFormats();

// The registered numbers; registers them first when that has not happened yet.
const editor::ClipboardFormats& QzHClipboardFormats();

// The name the format-selection dialog shows: the standard name for 1..16, else the registered
// name without surrounding blanks, else "(" + the number + ")".
std::string ClipboardFormatDisplayName(platform::ClipboardFormat format);

} // namespace editor
