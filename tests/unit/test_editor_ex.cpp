/*
 * Tests the extended editor's file features on real files in a temporary folder: the backup made
 * when a changed document is saved over the file it came from, print options copied from another
 * object, the print font and the popup menu reference. Each backup test writes a file, loads and
 * edits it, saves it with SaveToFile and then reads the folder back to check which files exist and
 * what they hold. The failure tests block the backup's place or cancel the save from the progress
 * callback. They then check that the old data survives under one name or the other and that the
 * editor still counts as modified.
 */
#include "editor/QzHExceptions.h"
#include "editor/QzHexEditorEx.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using Bytes = std::vector<uint8_t>;

// Loads the file, replaces its data by text's bytes and saves it over itself.
void EditAndSave(TQzHexEditorEx& editor, const std::string& file, const std::string& hex)
{
    // Reloads only when the editor holds another file, so on a second call the document already
    // carries what the first save wrote.
    if (editor.FileName() != file) editor.LoadFromFile(file);
    // Replaces the whole data with the bytes the hex text stands for, "02" giving the single byte
    // 0x02; the change is what makes the save create a backup.
    editor.SetAsHex(hex);
    editor.SaveToFile(file, true);
}

TEST(Backup, SecondSaveKeepsTheFirstSavedVersion)
{
    TempDir dir;
    const std::string file = dir.Path("image.bin");
    WriteWholeFile(file, {0x01});
    TQzHexEditorEx editor;
    EditAndSave(editor, file, "02");
    // The first save moved the loaded contents, 0x01, into image.bin.bak.
    EXPECT_EQ(ReadWholeFile(file + ".bak"), Bytes({0x01}));
    EditAndSave(editor, file, "03");
    // The second save replaces the old backup with what the first save wrote, 0x02, so the backup
    // stays one save behind the file.
    EXPECT_EQ(ReadWholeFile(file + ".bak"), Bytes({0x02}));
    EXPECT_EQ(ReadWholeFile(file), Bytes({0x03}));
}

TEST(Backup, OnlyAChangedDocumentSavedOverItsOwnFileGetsOne)
{
    TempDir dir;
    const std::string file = dir.Path("data.bin");
    WriteWholeFile(file, {0x0A, 0x0B});
    TQzHexEditorEx editor;
    editor.LoadFromFile(file);
    editor.SaveToFile(file, true); // unchanged
    // Saving unchanged data over its own file makes no backup.
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
    editor.SetAsHex("0C");
    editor.SaveToFile(dir.Path("other.bin"), true); // another name
    // A changed document saved under another name gives neither the loaded file nor the new one a
    // backup.
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("other.bin.bak")));
}

TEST(Backup, ExtensionSwitchAndEmptyExtension)
{
    // Each case sets whether backups are made and the extension appended to the file's full name;
    // backupName is relative to the folder.
    struct Case {
        bool create;
        const char* extension;
        const char* backupName; // nullptr: no side file may appear
    };
    // With "~" the backup is f.bin~: the extension is appended as given, with no dot added.
    const Case cases[] = {
        {true, "~", "f.bin~"},
        {false, ".bak", nullptr},
        {true, "", nullptr}, // the file itself must survive; no backup is made
    };
    // A fresh folder and editor for each case, so the entries counted below belong to this case
    // alone.
    for (const Case& c : cases) {
        TempDir dir;
        const std::string file = dir.Path("f.bin");
        WriteWholeFile(file, {0x11});
        TQzHexEditorEx editor;
        editor.SetCreateBackup(c.create);
        editor.SetBackupExtension(c.extension);
        EditAndSave(editor, file, "22");
        EXPECT_EQ(ReadWholeFile(file), Bytes({0x22})) << c.extension;
        // Counting entries catches a stray file under any name: 2 means the file plus its backup,
        // 1 the file alone.
        size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path("")))
            ++entries;
        if (c.backupName != nullptr) {
            EXPECT_EQ(ReadWholeFile(dir.Path(c.backupName)), Bytes({0x11}));
            EXPECT_EQ(entries, 2u);
        } else {
            EXPECT_EQ(entries, 1u) << "no side file for extension '" << c.extension << "'";
        }
    }
}

TEST(Backup, ASaveThatFailsAfterTheBackupLeavesTheOldFileUnderTheBackupsName)
{
    TempDir dir;
    const std::string file = dir.Path("h.bin");
    WriteWholeFile(file, {0x01});
    TQzHexEditorEx editor;
    editor.LoadFromFile(file);
    editor.SetAsHex("0203");
    // Cancelling from the progress callback stops the save partway, after the backup has been
    // made.
    editor.OnLoadSaveProgress = [](TCustomQzHexEditor&, TQzHProgressKind, const std::string&,
                                   uint8_t, bool& cancel) { cancel = true; };
    EXPECT_THROW(editor.SaveToFile(file, true), EQzHException);
    // The old contents, 0x01, now exist only in h.bin.bak.
    EXPECT_EQ(ReadWholeFile(file + ".bak"), Bytes({0x01}));
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path("")))
        entries.push_back(entry.path().filename().string());
    // h.bin itself is gone: the failed save left neither a partly written file nor a temporary
    // one, only the backup.
    EXPECT_EQ(entries, std::vector<std::string>{"h.bin.bak"}) << "no partial file, no leftover";
    // The document still counts as changed, since its bytes reached no file.
    EXPECT_TRUE(editor.Modified());
}

// Saves a changed g.bin over itself with `blocker` prepared in the backup's place, and checks
// that the save fails with `fixedPart` plus the system's reason and leaves the file alone.
void ExpectBackupFailure(const std::function<void(const std::string&)>& blocker,
                         const std::string& fixedPart)
{
    TempDir dir;
    const std::string file = dir.Path("g.bin");
    WriteWholeFile(file, {0x01});
    // The blocker fills the backup's name before the editor loads, so the save finds it in the
    // way.
    blocker(file + ".bak");
    TQzHexEditorEx editor;
    editor.LoadFromFile(file);
    editor.SetAsHex("02");
    try {
        editor.SaveToFile(file, true);
        FAIL() << "saved although the backup could not be made";
    } catch (const EQzHException& e) {
        const std::string message = e.what();
        // The message must begin with the fixed text, a space, the backup's full path, a period, a
        // space and an opening parenthesis; the system's reason follows.
        const std::string fixed = fixedPart + " " + file + ".bak. (";
        // rfind starting at position 0 can only match at the start, so this is a prefix test.
        EXPECT_EQ(message.rfind(fixed, 0), 0u) << message;
        // At least two characters must follow the opening parenthesis, so an empty reason fails
        // the check.
        EXPECT_GT(message.size(), fixed.size() + 1) << "the system's reason is missing";
    }
    // The original file keeps 0x01.
    EXPECT_EQ(ReadWholeFile(file), Bytes({0x01}));
    EXPECT_TRUE(editor.Modified());
}

TEST(Backup, ADirectoryInTheBackupsPlaceStopsTheSave)
{
    ExpectBackupFailure(
        [](const std::string& backup) {
            std::filesystem::create_directory(backup);
            // The subfolder keeps the directory non-empty.
            std::filesystem::create_directory(backup + "/keep");
        },
        "Cannot create backup");
}

#ifdef _WIN32
// Windows refuses to delete a read-only file; POSIX does not look at the file's own mode.
TEST(Backup, ReadOnlyOldBackupStopsTheSave)
{
    ExpectBackupFailure(
        [](const std::string& backup) {
            WriteWholeFile(backup, {0x7F});
            // Leaves only the owner's read bit, which on Windows sets the file's read-only
            // attribute.
            std::filesystem::permissions(backup, std::filesystem::perms::owner_read);
        },
        "Cannot delete previous backup");
}
#endif

TEST(PrintOptions, AssignCopiesEverythingAndRefusesOtherSources)
{
    TQzHexEditorEx a, b;
    // Going by the checks below, margin index 1 is the left margin and 4 the bottom; text index 0
    // is the header and 1 the footer.
    a.PrintOptions().SetMargin(1, 7);
    a.PrintOptions().SetMargin(4, 9);
    a.PrintOptions().SetText(0, "head");
    a.PrintOptions().SetText(1, "foot");
    a.PrintOptions().SetFlags(pfSelectionOnly);
    b.SetPrintOptions(&a.PrintOptions());
    EXPECT_EQ(b.PrintOptions().MarginLeft(), 7);
    // a's top margin was never set, so 15 is a's own value, copied with the rest.
    EXPECT_EQ(b.PrintOptions().MarginTop(), 15);
    EXPECT_EQ(b.PrintOptions().MarginBottom(), 9);
    EXPECT_EQ(b.PrintOptions().PageHeader(), "head");
    EXPECT_EQ(b.PrintOptions().PageFooter(), "foot");
    EXPECT_EQ(b.PrintOptions().Flags(), pfSelectionOnly);

    // Any TPersistent that is not print options is refused, and the message names its class.
    class Other final : public TPersistent {
    public:
        std::string ClassName() const override { return "TOther"; }
    } other;
    TQzHexEditorEx c;
    try {
        c.SetPrintOptions(&other);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TOther to a TQzHPrintOptions");
    }
    // A null source is refused as well.
    EXPECT_THROW(c.SetPrintOptions(nullptr), EConvertError);
    // Neither refusal touched c: its left margin is still 20 and its flags pfSelectionBold |
    // pfMonochrome.
    EXPECT_EQ(c.PrintOptions().MarginLeft(), 20);
    EXPECT_EQ(c.PrintOptions().Flags(), pfSelectionBold | pfMonochrome);
}

TEST(EditorEx, PrintFontAndPopupMenuReference)
{
    TQzHexEditorEx editor;
    // Until a print font is set, printing follows the editor's font.
    EXPECT_TRUE(editor.UseEditorFontForPrinting());
    EXPECT_EQ(editor.PrintFont(), editor.Font());
    platform::Font font;
    font.name = "Arial";
    editor.SetPrintFont(font);
    // Setting a print font unlinks printing from the editor font.
    EXPECT_FALSE(editor.UseEditorFontForPrinting());
    EXPECT_EQ(editor.PrintFont().name, "Arial");

    auto menu = std::make_unique<platform::PopupMenu>();
    editor.SetOffsetPopupMenu(menu.get());
    EXPECT_EQ(editor.OffsetPopupMenu(), menu.get());
    // Destroying the menu clears the editor's reference, so the editor is not left pointing at
    // freed memory.
    menu.reset();
    EXPECT_EQ(editor.OffsetPopupMenu(), nullptr);
}

} // namespace
