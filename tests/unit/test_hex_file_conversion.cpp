// The streamed file conversions against the whole-buffer codec, in blocks of many sizes (down to
// one byte, so that block boundaries fall everywhere), and their failures: the old target stays
// intact and no temporary file is left behind.
#include "editor/HexFileConversion.h"
#include "editor/HexText.h"
#include "editor/QzHExceptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Block sizes for the streamed conversions: the tiny ones put block boundaries inside digit pairs
// and runs of noise, and the last is the library's own block size.
const size_t kBlockSizes[] = {1, 2, 3, 7, 64, kConversionBlockBytes};

Bytes AsBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

std::string WholeEncode(const Bytes& bytes)
{
    // One spare character beyond the two digits per byte, dropped after encoding, so any
    // terminator the encoder writes stays outside the result.
    std::string text(2 * bytes.size() + 1, 'x');
    editor::BytesToHexText(bytes.data(), static_cast<int32_t>(bytes.size()), text.data(), false);
    text.pop_back();
    return text;
}

Bytes WholeDecode(const Bytes& text)
{
    // Two digits per byte bounds how many bytes the text can decode to; count receives the number
    // actually decoded, and the vector is cut to it.
    Bytes bytes(text.size() / 2);
    int32_t count = -1;
    editor::HexTextToBytes(reinterpret_cast<const char*>(text.data()),
                           static_cast<int32_t>(text.size()), bytes.data(), count, false);
    bytes.resize(static_cast<size_t>(count));
    return bytes;
}

// Hex text with noise: line ends, blanks and other bytes between and inside digit pairs, and
// an odd digit count now and then.
Bytes NoisyHexText(std::mt19937& random, size_t length)
{
    const std::string digits = "0123456789abcdefABCDEF";
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<size_t> digit(0, digits.size() - 1);
    Bytes text(length);
    for (auto& c : text) {
        // About 5 percent line ends, 5 percent arbitrary bytes (which can also be digits) and 90
        // percent digits, so odd digit runs and noise inside pairs are common.
        const int roll = percent(random);
        c = static_cast<uint8_t>(roll < 5    ? '\n'
                                 : roll < 10 ? anyByte(random)
                                             : digits[digit(random)]);
    }
    return text;
}

std::set<std::string> Entries(const std::string& directory)
{
    // The set of names is compared before and after a conversion to show that no temporary file
    // was left.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Each test gets its own TempDir, so folder listings see only that test's files.
class HexFileConversionTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string Path(const std::string& name) const { return dir.Path(name); }
};

TEST_F(HexFileConversionTest, EncodesFilesLikeTheWholeBufferEncoderInBlocksOfAnySize)
{
    // Sizes around 64 and one just past a full block put the end of the data on a block boundary
    // and right next to one.
    for (const size_t size : {size_t{0}, size_t{1}, size_t{2}, size_t{63}, size_t{64}, size_t{65},
                              size_t{1000}, kConversionBlockBytes + 1}) {
        const Bytes bytes = PatternBytes(size, static_cast<uint32_t>(size));
        WriteWholeFile(Path("in.bin"), bytes);
        for (const size_t block : kBlockSizes) {
            // The existing comment gives the reason; large inputs are still checked with block
            // sizes of 8 or more.
            if (block < 8 && size > 1000) continue; // a one-byte read per byte is slow under ASan
            editor::ConvertFileToHexFile(Path("in.bin"), Path("out.hex"), block);
            EXPECT_EQ(ReadWholeFile(Path("out.hex")), AsBytes(WholeEncode(bytes)))
                << size << " bytes in blocks of " << block;
        }
    }
    // Only the input and the output remain after all the conversions onto out.hex.
    EXPECT_EQ(Entries(Path("")), (std::set<std::string>{"in.bin", "out.hex"}));
}

TEST_F(HexFileConversionTest, DecodesFilesAndTextLikeTheWholeBufferDecoderInBlocksOfAnySize)
{
    // A fixed seed makes the noisy texts the same on every run.
    std::mt19937 random(18);
    // Short texts with a lone digit, a non-digit inside a pair, blanks, blank lines and a trailing
    // odd digit.
    std::vector<Bytes> texts = {AsBytes(""),         AsBytes("7"),     AsBytes("007FFF\r\n"),
                                AsBytes("0g1 2"),    AsBytes("a B c"), AsBytes("A\r\n\r\nB"),
                                AsBytes("DEADBEEF7")};
    for (const size_t length : {size_t{129}, size_t{2000}, 2 * kConversionBlockBytes + 3}) {
        texts.push_back(NoisyHexText(random, length));
    }
    // Clean text for just over one block's worth of bytes.
    texts.push_back(AsBytes(WholeEncode(PatternBytes(kConversionBlockBytes + 5, 4))));
    for (const Bytes& text : texts) {
        // The whole-buffer decoder is the reference for both the file path and the in-memory text
        // path.
        const Bytes expected = WholeDecode(text);
        WriteWholeFile(Path("in.hex"), text);
        const std::string_view view(reinterpret_cast<const char*>(text.data()), text.size());
        for (const size_t block : kBlockSizes) {
            if (block < 8 && text.size() > 2000) continue;
            editor::ConvertHexFileToFile(Path("in.hex"), Path("out.bin"), block);
            EXPECT_EQ(ReadWholeFile(Path("out.bin")), expected)
                << text.size() << " characters in blocks of " << block;
            // The same text decoded straight from memory must give the same bytes as the file
            // path.
            editor::ConvertHexTextToFile(view, Path("text.bin"), block);
            EXPECT_EQ(ReadWholeFile(Path("text.bin")), expected)
                << text.size() << " characters in blocks of " << block;
        }
    }
}

TEST_F(HexFileConversionTest, ATargetThatIsItsOwnSourceIsReplacedByItsConversion)
{
    const Bytes bytes = PatternBytes(1000, 2);
    WriteWholeFile(Path("same"), bytes);
    // Source and target are one path: the result must still be the conversion of the old contents,
    // so the file is not overwritten while it is read.
    editor::ConvertFileToHexFile(Path("same"), Path("same"));
    EXPECT_EQ(ReadWholeFile(Path("same")), AsBytes(WholeEncode(bytes)));
    editor::ConvertHexFileToFile(Path("same"), Path("same"));
    EXPECT_EQ(ReadWholeFile(Path("same")), bytes);
    // Only the file remains; no temporary is left.
    EXPECT_EQ(Entries(Path("")), std::set<std::string>{"same"});
}

TEST_F(HexFileConversionTest, EncodesIntoMemoryUpToTheCapacity)
{
    const Bytes bytes = PatternBytes(300, 5);
    WriteWholeFile(Path("in.bin"), bytes);
    for (const size_t capacity :
         {size_t{0}, size_t{1}, size_t{2}, size_t{101}, size_t{600}, size_t{700}}) {
        platform::File source = editor::OpenConversionSource(Path("in.bin"));
        // The extra character leaves room for the zero that the check expects right after the
        // encoded text.
        std::string text(capacity + 1, 'x');
        const size_t length = editor::EncodeFileToText(source, text.data(), capacity, 7);
        // Two characters per byte: capacity / 2 bytes fit, but no more than the file holds;
        // capacity 101 gives 50 bytes and 100 characters, and 700 gives all 300 bytes as 600.
        const size_t encoded = std::min(capacity / 2, bytes.size());
        EXPECT_EQ(length, 2 * encoded) << "capacity " << capacity;
        EXPECT_EQ(text.c_str(), WholeEncode(Bytes(bytes.begin(), bytes.begin() + encoded)));
    }
}

TEST_F(HexFileConversionTest, RefusesAFileWhoseTextWouldNotFitAVariable)
{
    // One size at the limit and one just past it, both made as sparse files.
    for (const int64_t size : {kMaxVariableFileSize, kMaxVariableFileSize + 1}) {
        {
            platform::File file = platform::File::CreateExclusive(Path("sparse.bin"));
            ASSERT_TRUE(file.SetSize(size)); // sparse: no disk space, no time
        }
        const platform::File file = editor::OpenConversionSource(Path("sparse.bin"));
        if (size <= kMaxVariableFileSize) {
            // Two hex characters per byte: 2 × 1073741823 = 2147483646, which still fits in an
            // int32_t.
            EXPECT_EQ(editor::VariableTextLength(file, "sparse.bin"), 2147483646);
        } else {
            try {
                editor::VariableTextLength(file, "sparse.bin");
                ADD_FAILURE() << "a file of " << size << " bytes was accepted";
            } catch (const EQzHException& error) {
                EXPECT_STREQ(error.what(), "File sparse.bin is too large for a variable: the "
                                           "limit is 1073741823 bytes.");
            }
        }
    }
}

// Runs one conversion that must fail; checks its message's start and that the old target and
// the folder's other entries are as they were, with no temporary file left.
template <typename Conversion>
void ExpectFailureLeavesTargetIntact(const std::string& directory, const std::string& target,
                                     const std::string& messageStart, Conversion convert)
{
    // Snapshots taken before the call, so the comparisons afterwards show that the failure changed
    // nothing.
    const Bytes before = std::filesystem::is_regular_file(target) ? ReadWholeFile(target) : Bytes{};
    const std::set<std::string> entries = Entries(directory);
    try {
        convert();
        ADD_FAILURE() << "no error; expected " << messageStart;
    } catch (const std::exception& error) {
        // Only the start of the message is fixed; the system's reason that follows varies.
        EXPECT_EQ(std::string(error.what()).substr(0, messageStart.size()), messageStart)
            << error.what();
    }
    // The same entries as before: no temporary file and no new target.
    EXPECT_EQ(Entries(directory), entries);
    if (std::filesystem::is_regular_file(target)) {
        EXPECT_EQ(ReadWholeFile(target), before);
    }
}

TEST_F(HexFileConversionTest, AFailureBeforeWritingNamesTheFileAndLeavesNoTrace)
{
    WriteWholeFile(Path("in.bin"), PatternBytes(100));
    WriteWholeFile(Path("in.hex"), AsBytes("00FF"));
    WriteWholeFile(Path("old"), AsBytes("old contents"));
    std::filesystem::create_directory(Path("folder"));
    const std::string missing = Path("missing");
    // Each case fails before any output: a missing source, a folder as the source, or a target
    // that is a folder or lies in a folder that does not exist.
    const struct {
        std::string message;
        std::function<void()> convert;
    } cases[] = {
        {"Cannot open " + missing + ".\r\n(",
         [&] { editor::ConvertFileToHexFile(missing, Path("old")); }},
        {"Cannot open " + missing + ".\r\n(",
         [&] { editor::ConvertHexFileToFile(missing, Path("old")); }},
        {"Cannot open " + Path("folder") + ".\r\n(",
         [&] { editor::ConvertHexFileToFile(Path("folder"), Path("old")); }},
        {"Cannot create file \"" + Path("folder") + "\". ",
         [&] { editor::ConvertFileToHexFile(Path("in.bin"), Path("folder")); }},
        {"Cannot create file \"" + Path("folder") + "\". ",
         [&] { editor::ConvertHexTextToFile("0102", Path("folder")); }},
        {"Cannot create file \"" + Path("nodir/out") + "\". ",
         [&] { editor::ConvertHexFileToFile(Path("in.hex"), Path("nodir/out")); }},
    };
    for (const auto& c : cases) {
        ExpectFailureLeavesTargetIntact(Path(""), Path("old"), c.message, c.convert);
    }
}

TEST_F(HexFileConversionTest, LeftoverTemporaryFilesDoNotStopAConversion)
{
    // A file already sits under a temporary-looking name next to the target; the conversion must
    // still succeed and leave that file alone.
    WriteWholeFile(Path("out.hex.~0.tmp"), AsBytes("leftover"));
    WriteWholeFile(Path("in.bin"), Bytes{0xAB});
    editor::ConvertFileToHexFile(Path("in.bin"), Path("out.hex"));
    EXPECT_EQ(ReadWholeFile(Path("out.hex")), AsBytes("AB"));
    EXPECT_EQ(ReadWholeFile(Path("out.hex.~0.tmp")), AsBytes("leftover"));
    EXPECT_EQ(Entries(Path("")), (std::set<std::string>{"in.bin", "out.hex", "out.hex.~0.tmp"}));
}

#ifndef _WIN32

// Lowers the process's file size limit for its lifetime, so that writes past it fail with EFBIG
// (SIGXFSZ, which would end the process, is ignored meanwhile).
class FileSizeLimit {
public:
    // Saves the current limit, ignores SIGXFSZ and then lowers only the soft limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // Restores the limit and the old signal handler when the object goes out of scope.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // Not copyable, so the saved limit is restored only once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(HexFileConversionTest, AWriteThatFailsPartwayLeavesTheOldTargetAndNoTemporaryFile)
{
    const Bytes bytes = PatternBytes(3 * kConversionBlockBytes, 6);
    WriteWholeFile(Path("in.bin"), bytes);
    WriteWholeFile(Path("in.hex"), AsBytes(WholeEncode(bytes)));
    WriteWholeFile(Path("old"), AsBytes("old contents"));
    // The same encoded text, handed to the in-memory path.
    const std::string text = WholeEncode(bytes);
    // Room for more than one block, not for the whole output.
    FileSizeLimit limit(kConversionBlockBytes + 1000);
    // The encoder names the target and the system's reason after "Cannot write"; the two decoder
    // paths report a generic stream write error.
    ExpectFailureLeavesTargetIntact(
        Path(""), Path("old"), "Cannot write " + Path("old") + ".\r\n(",
        [&] { editor::ConvertFileToHexFile(Path("in.bin"), Path("old")); });
    ExpectFailureLeavesTargetIntact(Path(""), Path("old"), "Stream write error", [&] {
        editor::ConvertHexFileToFile(Path("in.hex"), Path("old"));
    });
    ExpectFailureLeavesTargetIntact(Path(""), Path("old"), "Stream write error",
                                    [&] { editor::ConvertHexTextToFile(text, Path("old")); });
}

TEST_F(HexFileConversionTest, AReadThatFailsLeavesTheOldTargetAndNoTemporaryFile)
{
    // Reading this process's memory from address 0 fails with EIO after the file has opened.
    const std::string unreadable = "/proc/self/mem";
    WriteWholeFile(Path("old"), AsBytes("old contents"));
    // Encoding reports a generic stream read error, while decoding names the source with the
    // system's reason.
    ExpectFailureLeavesTargetIntact(Path(""), Path("old"), "Stream read error",
                                    [&] { editor::ConvertFileToHexFile(unreadable, Path("old")); });
    ExpectFailureLeavesTargetIntact(Path(""), Path("old"), "Cannot read " + unreadable + ".\r\n(",
                                    [&] { editor::ConvertHexFileToFile(unreadable, Path("old")); });
}

#endif

} // namespace
