/*
 * Keeps the editor's registered clipboard format numbers in a process-wide cache that
 * QzHClipboardFormats fills on first use, and maps format numbers to the names the
 * format-selection dialog lists.
 */
#include "editor/clipboard/ClipboardFormats.h"

#include <array>
#include <optional>

namespace {

std::optional<editor::ClipboardFormats>& Registered()
{
    // A function-local static is built on its first call, so the cache does not depend on the
    // order in which other statics are initialized.
    static std::optional<editor::ClipboardFormats> formats;
    return formats;
}

// The names of the standard formats 1..16, as the dialog shows them.
constexpr std::array<const char*, 16> kStandardNames = {
    "Text",
    "Bitmap Picture",
    "Metafile Picture",
    "Microsoft Symbolic Link (SYLK) data",
    "Software Arts' Data Interchange Format",
    "Tagged Image File Format (TIFF) Picture",
    "OEM Text",
    "Device Independent Bitmap Picture",
    "Color Palete",
    "Pen Data",
    "RIFF Audio Data",
    "Wave Audio",
    "Unicode Text",
    "Enhanced Metafile Picture",
    "File List",
    "Text Locale",
};

std::string TrimBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Only spaces are trimmed; a text of spaces alone gives an empty name.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

namespace editor {

void RegisterQzHClipboardFormats()
{
    using platform::RegisteredClipboardFormat;
    // All six are registered into a local first, so a refusal that raises leaves the cache unset
    // and the next QzHClipboardFormats call tries again.
    editor::ClipboardFormats formats;
    formats.own = RegisteredClipboardFormat(kOwnClipboardFormatName);
    formats.richText = RegisteredClipboardFormat("Rich Text Format");
    formats.fileContents = RegisteredClipboardFormat("FileContents");
    formats.fileGroupDescriptor = RegisteredClipboardFormat("FileGroupDescriptor");
    formats.performedDropEffect = RegisteredClipboardFormat("Performed DropEffect");
    formats.logicalPerformedDropEffect = RegisteredClipboardFormat("Logical Performed DropEffect");
    Registered() = formats;
}

const editor::ClipboardFormats& QzHClipboardFormats()
{
    if (!Registered()) RegisterQzHClipboardFormats();
    return *Registered();
}

std::string ClipboardFormatDisplayName(platform::ClipboardFormat format)
{
    // Numbers 1..16 index the table from zero, so 15 gives "File List".
    if (format >= 1 && format <= kStandardNames.size()) return kStandardNames[format - 1];
    const std::string name = TrimBlanks(platform::ClipboardFormatName(format));
    // A registered name "  My Data  " shows as "My Data"; a format with no name shows its number
    // in parentheses.
    return name.empty() ? "(" + std::to_string(format) + ")" : name;
}

} // namespace editor
