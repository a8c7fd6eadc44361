// The clipboard's data rules without OLE: what the editor's data object renders and answers, the
// virtual file's name, the own format's reader, and every received medium turned into bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "editor/clipboard/ClipboardData.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/QzHFormatEnum.h"
#include "editor/clipboard/QzHOwnFormat.h"
#include "editor/clipboard/ReceivedData.h"
#include "platform/PictureFiles.h"

namespace {

using Bytes = std::vector<uint8_t>;
using platform::ClipboardFormat;

Bytes Render(const editor::ClipboardData& data, ClipboardFormat format, uint64_t fileTime = 0)
{
    Bytes block(data.RenderedSize(format));
    data.Render(format, block, fileTime);
    return block;
}

Bytes FromText(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

Bytes Converted(ClipboardFormat format, const Bytes& block, const Bytes& objectBytes = {})
{
    platform::ReceivedMedium medium;
    medium.block = block;
    medium.objectBytes = objectBytes;
    const editor::ReceivedBytes received = editor::ConvertReceivedMedium(format, medium);
    return Bytes(received.Bytes().begin(), received.Bytes().end());
}

const Bytes kSample = {0x41, 0x00, 0x42};

// kSample holds a zero byte in the middle, so a plain-text rendering ends after its first byte,
// while the own and file-contents formats carry all three bytes.
TEST(ClipboardRendering, TextOwnFormatAndContentsOfThreeBytes)
{
    struct Case {
        bool hexText;
        bool swap;
        std::string text; // CF_TEXT without its terminator
    };
    // Worked values: as hex text, 41 00 42 becomes "410042"; with swap, each byte's two nibbles
    // trade places first (41 to 14, 42 to 24), giving "140024". Plain text stops at the 0x00 after
    // "A" whether or not swap is set.
    const Case cases[] = {
        {false, false, "A"},
        {false, true, "A"},
        {true, false, "410042"},
        {true, true, "140024"},
    };
    const editor::ClipboardFormats& formats = editor::QzHClipboardFormats();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const editor::ClipboardData data(kSample.data(), 3, c.hexText, c.swap, "a.bin");
        Bytes text = FromText(c.text);
        // The CF_TEXT rendering includes its terminating zero byte.
        text.push_back(0);
        EXPECT_EQ(Render(data, platform::kClipboardText), text);
        // The own format is the magic "QZTH", four version bytes, a 32-bit little-endian count (3)
        // and the raw bytes. Neither hexText nor swap alters it.
        EXPECT_EQ(Render(data, formats.own),
                  Bytes({'Q', 'Z', 'T', 'H', 1, 0, 1, 0, 3, 0, 0, 0, 0x41, 0x00, 0x42}));
        EXPECT_EQ(Render(data, formats.fileContents), kSample);
    }
}

// The rendered block is a count of 1 at offset 0 followed by one 332-byte file descriptor, 336
// bytes in all. The flags word sits at offset 4, the last-write time at 60, the low size word at
// 72 and the name at 76.
TEST(ClipboardRendering, FileGroupDescriptorLayout)
{
    const editor::ClipboardData data(kSample.data(), 3, false, false, "C:\\data\\boot.rom");
    const uint64_t fileTime = 0x01D9'1234'5678'9ABCull;
    const Bytes block = Render(data, editor::QzHClipboardFormats().fileGroupDescriptor, fileTime);
    ASSERT_EQ(block.size(), 336u);
    Bytes expected(336, 0);
    expected[0] = 1;
    expected[4] = 0x60;
    // The file time is stored little-endian, lowest byte first, in the eight bytes from offset 60.
    for (int i = 0; i < 8; ++i) expected[60 + i] = static_cast<uint8_t>(fileTime >> (8 * i));
    expected[72] = 3;
    const std::string name = "Dump of boot.bin";
    std::memcpy(expected.data() + 76, name.data(), name.size());
    EXPECT_EQ(block, expected);
}

TEST(ClipboardRendering, VirtualFileNames)
{
    // Worked rules: the directory part is dropped, whether it ends in a backslash, a slash or a
    // drive colon. Only the last extension is replaced by ".bin", or ".bin" is added when there is
    // none, and "Dump of " is prefixed. For 300 n's plus ".rom", the name is cut to 255 characters
    // (8 + 247), which loses the extension.
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\data\\boot.rom", "Dump of boot.bin"},
        {"report.final.dat", "Dump of report.final.bin"},
        {"Untitled", "Dump of Untitled.bin"},
        {"/home/u/x.tar.gz", "Dump of x.tar.bin"},
        {"C:noext", "Dump of noext.bin"},
        {std::string(300, 'n') + ".rom", "Dump of " + std::string(247, 'n')},
    };
    for (const auto& [file, name] : cases) {
        EXPECT_EQ(editor::VirtualFileNameFor(file), name) << file;
    }
}

TEST(ClipboardRendering, NoBytesMeansNoDataAndNoName)
{
    // A null pointer or a negative count both give no bytes: a zero count, an empty name, and text
    // that is only the terminator.
    const editor::ClipboardData none(nullptr, 5, false, false, "x.bin");
    const editor::ClipboardData negative(kSample.data(), -1, false, false, "x.bin");
    for (const editor::ClipboardData* data : {&none, &negative}) {
        EXPECT_EQ(data->Count(), 0);
        EXPECT_EQ(data->VirtualFileName(), "");
        EXPECT_EQ(Render(*data, platform::kClipboardText), Bytes({0}));
    }
}

TEST(ClipboardRendering, CopiesTheBytesAtConstruction)
{
    Bytes source = kSample;
    const editor::ClipboardData data(source.data(), 3, false, false, "x");
    // Changing the source after construction leaves the rendered bytes as they were, so the data
    // object must hold its own copy.
    source[0] = 0x5A;
    EXPECT_EQ(Render(data, editor::QzHClipboardFormats().fileContents), kSample);
}

TEST(ClipboardQuery, AnswersInOrder)
{
    const editor::ClipboardFormats& formats = editor::QzHClipboardFormats();
    const editor::ClipboardData data(kSample.data(), 3, false, false, "x");
    constexpr uint32_t kStream = 4; // TYMED_ISTREAM
    struct Case {
        editor::FormatRequest request;
        editor::QueryAnswer answer;
    };
    // Checks run in this order. Aspect 4 is refused before the bad index 5 can be seen, and an
    // index of 7 is refused before the unregistered Unicode format is. fileContents accepts index
    // 5 while text refuses it. A stream-only medium is refused, but one that also includes bit 1
    // is accepted.
    const Case cases[] = {
        {{formats.fileContents, 1, 1, 5}, editor::QueryAnswer::Ok},
        {{platform::kClipboardText, 1, 1, 5}, editor::QueryAnswer::BadIndex},
        {{platform::kClipboardText, 1, kStream, -1}, editor::QueryAnswer::BadMedium},
        {{platform::kClipboardText, 1, kStream | 1, 0}, editor::QueryAnswer::Ok},
        {{platform::kClipboardText, 4, kStream, 5}, editor::QueryAnswer::BadAspect},
        {{formats.own, 1, 1, -1}, editor::QueryAnswer::Ok},
        {{formats.fileGroupDescriptor, 1, 1, -1}, editor::QueryAnswer::Ok},
        {{kCfUnicodeText, 1, 1, -1}, editor::QueryAnswer::BadFormat},
        {{kCfUnicodeText, 1, 1, 7}, editor::QueryAnswer::BadIndex},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data.Query(c.request), c.answer)
            << c.request.format << " aspect " << c.request.aspect << " media " << c.request.media
            << " index " << c.request.index;
    }
}

TEST(ClipboardFormatsRegistered, SixNamesDistinctAndStable)
{
    const editor::ClipboardFormats formats = editor::QzHClipboardFormats();
    // Each of the six registered numbers must lie in the registered range that starts at 0xC000,
    // and no two may be equal.
    const std::array<ClipboardFormat, 6> numbers = {formats.own,
                                                    formats.richText,
                                                    formats.fileContents,
                                                    formats.fileGroupDescriptor,
                                                    formats.performedDropEffect,
                                                    formats.logicalPerformedDropEffect};
    for (size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_GE(numbers[i], 0xC000u);
        for (size_t j = i + 1; j < numbers.size(); ++j) EXPECT_NE(numbers[i], numbers[j]);
    }
    EXPECT_EQ(platform::ClipboardFormatName(formats.own), "TQzHexeditor Clipboard Format");
    // Registering again must keep the same numbers, so registration can be repeated safely.
    editor::RegisterQzHClipboardFormats();
    EXPECT_EQ(editor::QzHClipboardFormats().own, formats.own);
}

TEST(ClipboardFormatsRegistered, DisplayNames)
{
    EXPECT_EQ(editor::ClipboardFormatDisplayName(1), "Text");
    EXPECT_EQ(editor::ClipboardFormatDisplayName(9), "Color Palete");
    EXPECT_EQ(editor::ClipboardFormatDisplayName(16), "Text Locale");
    EXPECT_EQ(editor::ClipboardFormatDisplayName(editor::QzHClipboardFormats().richText),
              "Rich Text Format");
    // Names of registered formats are shown with surrounding spaces trimmed. A number without a
    // known name is shown in parentheses.
    EXPECT_EQ(editor::ClipboardFormatDisplayName(
                  platform::RegisteredClipboardFormat("  Bitra Padded Format  ")),
              "Bitra Padded Format");
    EXPECT_EQ(editor::ClipboardFormatDisplayName(17), "(17)");
}

TEST(OwnFormatReader, AcceptsItsLayoutAndRefusesDamage)
{
    struct Case {
        const char* what;
        Bytes block;
        std::optional<Bytes> data;
    };
    // Every case shares the magic and version. The tests vary only the 32-bit count and the bytes
    // after it.
    const Bytes header = {'Q', 'Z', 'T', 'H', 1, 0, 1, 0};
    auto with = [&](Bytes count, Bytes rest) {
        Bytes block = header;
        block.insert(block.end(), count.begin(), count.end());
        block.insert(block.end(), rest.begin(), rest.end());
        return block;
    };
    // Bytes beyond the count are ignored, and a zero count gives an empty result. A count larger
    // than the remaining bytes, including 0xFFFFFFFF, is refused. So is a block shorter than the
    // 12-byte header, a different magic or a different version.
    const Case cases[] = {
        {"exact", with({2, 0, 0, 0}, {7, 8}), Bytes{7, 8}},
        {"block rounded up", with({1, 0, 0, 0}, {7, 8, 9}), Bytes{7}},
        {"no data", with({0, 0, 0, 0}, {}), Bytes{}},
        {"count beyond block", with({3, 0, 0, 0}, {7, 8}), std::nullopt},
        {"huge count", with({0xFF, 0xFF, 0xFF, 0xFF}, {7}), std::nullopt},
        {"short header", Bytes{'Q', 'Z', 'T', 'H', 1, 0, 1, 0, 0, 0, 0}, std::nullopt},
        {"empty", Bytes{}, std::nullopt},
        {"wrong magic", Bytes{'Q', 'Z', 'T', 'X', 1, 0, 1, 0, 1, 0, 0, 0, 7}, std::nullopt},
        {"version 0x00010002", Bytes{'Q', 'Z', 'T', 'H', 2, 0, 1, 0, 1, 0, 0, 0, 7}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto data = editor::OwnFormatData(c.block);
        ASSERT_EQ(data.has_value(), c.data.has_value());
        if (data) {
            EXPECT_EQ(Bytes(data->begin(), data->end()), *c.data);
        }
        // Converting a received own-format medium gives the reader's bytes, or an empty result
        // where the reader refuses the block.
        EXPECT_EQ(Converted(editor::QzHClipboardFormats().own, c.block), c.data.value_or(Bytes{}));
    }
}

TEST(ReceivedMediumConversion, EachFormatsRule)
{
    const editor::ClipboardFormats& formats = editor::QzHClipboardFormats();
    const Bytes text = FromText("AB\0CD");
    // After 'A', 0 and 'B', 0x20, a zero 16-bit unit ends the text. The kept units are checked as
    // pairs, so 'B' with 0x20 survives as one unit.
    const Bytes unicode = {'A', 0, 'B', 0x20, 0, 0, 'C', 0};
    const Bytes object = {0xEE, 0xFF};
    struct Case {
        const char* what;
        ClipboardFormat format;
        Bytes block;
        Bytes expected;
    };
    // Text formats, including OEM and rich text, are cut at the first zero byte. Unicode text is
    // cut at its first zero unit and loses a trailing odd byte. The locale keeps exactly two
    // bytes, or none if fewer arrive. Image, sound and unknown formats keep the whole block.
    // Bitmap, palette and both metafile formats ignore the block and take the medium's object
    // bytes.
    const Case cases[] = {
        {"text to its zero", kCfText, {'A', 'B', 0, 'C'}, {'A', 'B'}},
        {"text without a zero", kCfText, {'A', 'B'}, {'A', 'B'}},
        {"oem text", kCfOemText, {0x82, 0, 1}, {0x82}},
        {"rich text as text", formats.richText, {'{', '\\', 0, '}'}, {'{', '\\'}},
        {"unicode to its zero unit", kCfUnicodeText, unicode, {'A', 0, 'B', 0x20}},
        {"unicode odd byte dropped", kCfUnicodeText, {'A', 0, 'B'}, {'A', 0}},
        {"locale: two bytes", kCfLocale, {0x09, 0x04, 0, 0}, {0x09, 0x04}},
        {"locale too short", kCfLocale, {0x09}, {}},
        {"tiff whole block", kCfTiff, {'I', 'I', 0, 42}, {'I', 'I', 0, 42}},
        {"riff whole block", kCfRiff, {'R', 0, 'F'}, {'R', 0, 'F'}},
        {"wave whole block", kCfWave, {1, 2}, {1, 2}},
        {"unknown whole block", 0xC123, {0, 1}, {0, 1}},
        {"bitmap from the object", kCfBitmap, {9, 9}, object},
        {"palette from the object", kCfPalette, {}, object},
        {"metafile from the object", kCfMetafilePict, {9}, object},
        {"enhanced metafile from the object", kCfEnhMetafile, {}, object},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Converted(c.format, c.block, object), c.expected) << c.what;
    }
}

// A 2x1 DIB of 8 bits with a 2-colour table.
Bytes SmallDib()
{
    // The size is a 40-byte info header, plus two 4-byte colour entries, plus one 4-byte pixel row
    // (two 8-bit pixels padded to four bytes).
    Bytes dib(40 + 8 + 4, 0);
    dib[0] = 40;
    dib[4] = 2;     // width
    dib[8] = 1;     // height
    dib[12] = 1;    // planes
    dib[14] = 8;    // bits
    dib[32] = 2;    // colours used
    dib[40] = 0xFF; // first colour: blue
    dib[48] = 1;    // pixels
    return dib;
}

TEST(ReceivedMediumConversion, DibBecomesABitmapFile)
{
    const Bytes dib = SmallDib();
    const Bytes file = Converted(kCfDib, dib);
    // A 14-byte file header is put before the DIB. After "BM" comes the total size, 66 = 14 + 52,
    // then four zero bytes, then the pixel offset, 62 = 14 + 48.
    ASSERT_EQ(file.size(), 14 + dib.size());
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 14),
              Bytes({'B', 'M', 66, 0, 0, 0, 0, 0, 0, 0, 14 + 48, 0, 0, 0}));
    EXPECT_EQ(Bytes(file.begin() + 14, file.end()), dib);
}

TEST(ReceivedMediumConversion, DamagedDibGivesNothing)
{
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
        size_t keep; // bytes kept of the DIB
    };
    // Each change breaks one rule: a header size of 41 is unknown, and 7 bits per pixel is not a
    // valid depth. A colour count of 200 needs an 800-byte table. Keeping 48 bytes leaves no
    // pixels after the table, and 30 bytes is shorter than the header. A bit count of 0 is refused
    // without compression.
    const Case cases[] = {
        {"unknown header size", 0, 41, 52},     {"bit count 7", 14, 7, 52},
        {"table past the block", 32, 200, 52},  {"no pixels", 0, 40, 48},
        {"shorter than its header", 0, 40, 30}, {"bit count 0 uncompressed", 14, 0, 52},
    };
    for (const Case& c : cases) {
        Bytes dib = SmallDib();
        dib[c.at] = c.value;
        dib.resize(c.keep);
        EXPECT_EQ(Converted(kCfDib, dib), Bytes()) << c.what;
    }
}

TEST(PictureFiles, BitfieldMasksAndCoreHeadersMoveThePixels)
{
    // With bit fields, three 4-byte masks follow the 40-byte header, so pixels start at 52. A
    // 12-byte core header keeps its bit count at offset 10. At 1 bit that means two 3-byte
    // entries, so pixels start at 12 + 6 = 18.
    Bytes masked(40 + 12 + 4, 0);
    masked[0] = 40;
    masked[14] = 32;
    masked[16] = 3; // BI_BITFIELDS
    EXPECT_EQ(platform::DibPixelOffset(masked), 52u);
    Bytes core(12 + 2 * 3 + 4, 0);
    core[0] = 12;
    core[10] = 1; // 1 bit: two RGBTRIPLEs
    EXPECT_EQ(platform::DibPixelOffset(core), 18u);
}

TEST(PictureFiles, JpegAndPngDibsHaveBitCountZeroAndBecomeFiles)
{
    // For compression values 4 and 5, a bit count of 0 is accepted and there is no colour table.
    // The embedded image starts right after the 40-byte header.
    for (const uint8_t compression : {uint8_t{4}, uint8_t{5}}) {
        SCOPED_TRACE(compression == 4 ? "BI_JPEG" : "BI_PNG");
        Bytes dib(40, 0);
        dib[0] = 40;
        dib[16] = compression;
        const Bytes image = {0xFF, 0xD8, 0x89, 'P', 'N', 'G'};
        dib.insert(dib.end(), image.begin(), image.end());
        EXPECT_EQ(platform::DibPixelOffset(dib), 40u);
        const Bytes file = Converted(kCfDib, dib);
        ASSERT_EQ(file.size(), 14 + dib.size());
        EXPECT_EQ(file[10], 14 + 40) << "the image follows the info header";
        EXPECT_EQ(Bytes(file.begin() + 14, file.end()), dib);
    }
}

TEST(PictureFiles, LogPaletteOfTwoEntriesIsTwelveBytes)
{
    const std::array<platform::PaletteEntry, 2> entries = {{{1, 2, 3, 0}, {4, 5, 6, 1}}};
    // The palette starts with the version 0x300 and the entry count, each as 16-bit little-endian,
    // followed by four bytes per entry. No entries give no bytes at all, not even a header.
    EXPECT_EQ(platform::LogPaletteBytes(entries),
              Bytes({0x00, 0x03, 2, 0, 1, 2, 3, 0, 4, 5, 6, 1}));
    EXPECT_EQ(platform::LogPaletteBytes({}), Bytes());
}

TEST(HexTextReading, SkipsNonDigitsAndDropsAnUnpairedDigit)
{
    // Only hex digits count, so the 'x', the space and the comma are skipped. The digits
    // 0,4,1,4,2,4 pair up as 04 14 24, or as 40 41 42 when each pair is swapped. In "zz 7" the
    // single digit has no partner and is dropped.
    EXPECT_EQ(editor::HexTextBytes(FromText("0x41 42,4"), false), Bytes({0x04, 0x14, 0x24}));
    EXPECT_EQ(editor::HexTextBytes(FromText("0x41 42,4"), true), Bytes({0x40, 0x41, 0x42}));
    EXPECT_EQ(editor::HexTextBytes(FromText("zz 7"), false), Bytes());
}

TEST(AcceptedFormatList, OrderOfPreference)
{
    const editor::ClipboardFormats& formats = editor::QzHClipboardFormats();
    // Without the flag only the own format and file drops are accepted. With it, text, picture,
    // sound and locale formats follow in this order of preference.
    EXPECT_EQ(editor::AcceptedFormats(false),
              std::vector<ClipboardFormat>({formats.own, kCfHDrop}));
    EXPECT_EQ(editor::AcceptedFormats(true),
              std::vector<ClipboardFormat>({formats.own, kCfHDrop, kCfText, formats.richText,
                                            kCfUnicodeText, kCfBitmap, kCfPalette, kCfMetafilePict,
                                            kCfTiff, kCfOemText, kCfDib, kCfRiff, kCfWave,
                                            kCfEnhMetafile, kCfLocale}));
}

TEST(OfferedFormatSnapshot, AcceptedOnesInPreferenceOrderAndTheFirstEntryOfEach)
{
    const TFormatEnum offered(
        {{kCfLocale}, {kCfOemText}, {kCfUnicodeText, 1, 3}, {kCfText}, {kCfUnicodeText, 1, -1, 4}});
    // The result follows the accepted list's order, not the offered order. Each format appears
    // once, even though Unicode text is offered twice.
    EXPECT_EQ(offered.OfferedOf(editor::AcceptedFormats(true)),
              std::vector<ClipboardFormat>({kCfText, kCfUnicodeText, kCfOemText, kCfLocale}));
    EXPECT_EQ(offered.OfferedOf(editor::AcceptedFormats(false)), std::vector<ClipboardFormat>());
    ASSERT_NE(offered.FirstOffered(kCfUnicodeText), nullptr);
    // The earlier Unicode entry, with index 3, is returned ahead of the later one.
    EXPECT_EQ(offered.FirstOffered(kCfUnicodeText)->index, 3);
    EXPECT_FALSE(offered.Offers(kCfHDrop));
    // An enumerator built from a null pointer offers no formats.
    EXPECT_FALSE(TFormatEnum(nullptr).Offers(kCfText));
}

} // namespace
