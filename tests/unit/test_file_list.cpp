// The file-list parser on blocks from other programs: well-formed lists in both character sizes,
// and damaged ones, which give no names instead of a read past the block.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/FileList.h"
#include "tests/support/FileListBlocks.h"

namespace {

using Bytes = std::vector<uint8_t>;
using platform::FileListAnsiNames;
using platform::ParseFileList;

// Blocks built by the test helpers must give back their names in the order written, for both
// character sizes.
TEST(FileList, WellFormedListsGiveTheirNamesInOrder)
{
    const Bytes ansi = test::AnsiFileListBlock({"C:\\a.bin", "D:\\dir\\b"});
    EXPECT_EQ(FileListAnsiNames(ansi), (std::vector<std::string>{"C:\\a.bin", "D:\\dir\\b"}));

    // The wide names hold an accented Latin letter and a character outside Latin-1, which tests
    // the ANSI conversion below.
    const Bytes wide = test::WideFileListBlock({u"C:\\caf\u00e9.bin", u"x\u4e2d"});
    const std::optional<platform::FileListNames> parsed = ParseFileList(wide);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->wide);
    EXPECT_EQ(parsed->wideNames, (std::vector<std::u16string>{u"C:\\caf\u00e9.bin", u"x\u4e2d"}));
    // A wide list fills wideNames and leaves ansiNames empty.
    EXPECT_TRUE(parsed->ansiNames.empty());
    // Latin-1 letters keep their code in the ANSI page; a character it lacks becomes '?'.
    EXPECT_EQ(FileListAnsiNames(wide), (std::vector<std::string>{"C:\\caf\xe9.bin", "x?"}));

    // The header here is 20 bytes and its names offset says 24, so the four 0xEE bytes are skipped
    // and the list is "n" followed by the empty name that ends it.
    Bytes padded = test::DropFilesHeader(24, false);
    padded.insert(padded.end(), {0xEE, 0xEE, 0xEE, 0xEE, 'n', 0, 0});
    EXPECT_EQ(FileListAnsiNames(padded), std::vector<std::string>{"n"})
        << "the names start at the header's offset, not right after the header";

    const std::optional<platform::FileListNames> empty = ParseFileList(test::AnsiFileListBlock({}));
    ASSERT_TRUE(empty) << "a list of no files is not damaged";
    EXPECT_TRUE(empty->ansiNames.empty());
}

TEST(FileList, DamagedListsGiveNoNames)
{
    // Each block must be rejected whole: the parse gives no value and the ANSI conversion gives no
    // names.
    struct Case {
        const char* what;
        Bytes block;
    };
    const Case cases[] = {
        {"empty block", {}},
        {"6 bytes, shorter than the header", {20, 0, 0, 0, 0, 0}},
        {"names offset far past a 24-byte block",
         test::RawFileListBlock(0x40000000, false, {'a', 0, 0, 0})},
        {"wide names offset near the top of the address space",
         test::RawFileListBlock(0xFFFFFF00, true, {'a', 0, 0, 0})},
        {"names offset at the block's end", test::RawFileListBlock(24, false, {'a', 0, 0, 0})},
        {"names offset inside the header", test::RawFileListBlock(4, false, {'a', 0, 0, 0})},
        {"a name without its zero", test::RawFileListBlock(20, false, {'a', 'b'})},
        {"no empty name ends the list", test::RawFileListBlock(20, false, {'a', 0, 'b', 0})},
        {"wide list cut inside its ending", test::RawFileListBlock(20, true, {'a', 0, 0, 0, 0})},
        {"wide list of an odd length without its ending",
         test::RawFileListBlock(20, true, {'a', 0, 0})},
    };
    // SCOPED_TRACE labels any failure with the case's description.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A damaged block gives no value at all, never a partial list.
        EXPECT_FALSE(ParseFileList(c.block).has_value());
        EXPECT_TRUE(FileListAnsiNames(c.block).empty());
    }
}

} // namespace
