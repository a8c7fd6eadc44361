// The document on its own, without an editor or a window: its bytes, its transfers and its file
// state. The editor's use of it (names, wait cursor, read-only rules) is tested in
// test_document.cpp.
#include "editor/Document.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "editor/QzHExceptions.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Pattern(int32_t size)
{
    Bytes bytes(static_cast<size_t>(size));
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

// A stream of bytes, positioned off its start: a load reads the whole stream whatever its position.
void Fill(TQzHMemoryStream& stream, const Bytes& bytes)
{
    stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    stream.SetPosition(1);
}

Bytes Saved(editor::Document& document)
{
    TQzHMemoryStream out;
    document.Save(out, [](uint8_t, bool&) {});
    return Bytes(out.Memory(), out.Memory() + out.Size());
}

TEST(EditorDocument, LoadsEditsAndSavesItsBytesWithoutAView)
{
    // Two chunks: one report before each, the last always 100.
    const Bytes source = Pattern(61440 + 3);
    TQzHMemoryStream stream;
    Fill(stream, source);
    editor::Document document;
    std::vector<int> reports;
    document.Load(stream, [&](uint8_t percent, bool&) { reports.push_back(percent); });
    EXPECT_EQ(reports, (std::vector<int>{0, 100}));
    ASSERT_EQ(document.Size(), 61443);

    const uint8_t inserted[] = {0xAA, 0xBB};
    document.InsertBytes(inserted, 2, 1);
    document.RemoveBytes(0, 1);
    // The end beyond the data is cut to it.
    document.RemoveBytes(document.Size() - 2, document.Size() + 50);

    Bytes expected = {0xAA, 0xBB};
    expected.insert(expected.end(), source.begin() + 1, source.end() - 2);
    EXPECT_EQ(Saved(document), expected);
    EXPECT_EQ(document.GetByte(0), 0xAA);
    EXPECT_THROW(document.GetByte(document.Size()), EQzHException);
}

TEST(EditorDocument, AnInsertThatCannotGrowTakesBackTheStepRecordedForIt)
{
    TQzHMemoryStream stream;
    Fill(stream, Pattern(4));
    editor::Document document;
    document.Load(stream, [](uint8_t, bool&) {});
    const int32_t size = std::numeric_limits<int32_t>::max() - 3;
    // A span that claims more bytes than exist: the growth check refuses before any is read.
    const uint8_t byte = 0;
    const editor::Edit grow{
        ukInsertBuffer,     4, 0, std::span(&byte, static_cast<size_t>(size)), "grow",
        editor::CaretPlan{}};
    EXPECT_THROW(document.Apply(grow), EStreamTooLarge);
    EXPECT_EQ(document.UndoStorage().Count(), 0);
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(Saved(document), Pattern(4));
}

TEST(EditorDocument, ClearingKeepsTheFileStateAndSavingAsResetsIt)
{
    TQzHMemoryStream stream;
    Fill(stream, Pattern(8));
    editor::Document document;
    document.Load(stream, [](uint8_t, bool&) {});
    document.SetFileName("a.bin");
    document.SetModified(true);
    document.MarkByte(2, true, false);
    ASSERT_TRUE(document.Record(ukChangeByte, 2, 1, 0, ""));

    document.MarkSavedAs("b.bin");
    EXPECT_EQ(document.FileName(), "b.bin");
    EXPECT_FALSE(document.Modified());
    EXPECT_FALSE(document.ReadOnly());
    EXPECT_FALSE(document.ModifiedBytes().Get(2));
    EXPECT_EQ(document.UndoStorage().Count(), 0);
    EXPECT_EQ(document.Size(), 8);

    document.SetModified(true);
    document.MarkByte(1, true, false);
    document.Clear();
    EXPECT_EQ(document.Size(), 0);
    EXPECT_FALSE(document.ModifiedBytes().Get(1));
    EXPECT_EQ(document.FileName(), "b.bin");
    EXPECT_TRUE(document.Modified());
}

} // namespace
