// Long random sequences of edits, caret moves, selections, bookmarks and mode switches on random
// data, with and without a MaxUndo bound: every Undo must bring back exactly the state before the
// step it reverts (bookmarks included), a Redo at any later point before the next change the
// state before the Undo, and undoing everything the bytes the sequence started from. Along the
// way the descriptions, the OnChange notifications and the changed-byte map are checked too.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor/QzHexEditor.h"
#include "tests/support/EditingTestSupport.h"

namespace {

using namespace editing_test;

constexpr int kActions = 400;

struct Scenario {
    uint32_t seed;
    bool insertMode;
    int32_t bytesPerRow;
    // 0: no bound.
    int32_t maxUndo;
};

using Bookmarks = std::array<editor::Bookmark, TCustomQzHexEditor::kBookmarkCount>;

// What an Undo must put back besides EditorState.
struct FullState {
    EditorState editor;
    Bookmarks bookmarks{};

    bool operator==(const FullState& other) const
    {
        if (!(editor == other.editor)) return false;
        for (size_t k = 0; k < bookmarks.size(); ++k) {
            if (bookmarks[k].offset != other.bookmarks[k].offset ||
                (bookmarks[k].offset >= 0 &&
                 bookmarks[k].inCharPane != other.bookmarks[k].inCharPane))
                return false;
        }
        return true;
    }
};

void PrintTo(const FullState& state, std::ostream* out)
{
    PrintTo(state.editor, out);
    *out << " bookmarks:";
    for (const editor::Bookmark& bookmark : state.bookmarks) {
        *out << ' ' << bookmark.offset << (bookmark.inCharPane ? "c" : "");
    }
}

class Session {
public:
    explicit Session(const Scenario& scenario) : random_(scenario.seed)
    {
        editor_.SetBytesPerRow(scenario.bytesPerRow);
        editor_.SetMaxUndo(scenario.maxUndo);
        LoadBytes(editor_, RandomBytes(Uniform(0, 40)));
        editor_.SetInsertMode(scenario.insertMode);
        editor_.OnChange = [this](TCustomQzHexEditor&) { ++changes_; };
    }

    TCustomQzHexEditor& Editor() { return editor_; }
    // Whether MaxUndo dropped any record so far.
    bool DroppedSteps() const { return dropped_; }

    void RunRandomAction()
    {
        switch (Uniform(0, 17)) {
        case 0:
        case 1:
            Unrecorded([this] { MoveCaretSomewhere(); });
            break;
        case 2:
            Unrecorded([this] { SelectSomething(); });
            break;
        case 3:
            Unrecorded([this] {
                if (Uniform(0, 3) == 0)
                    editor_.SetInsertMode(!editor_.InsertMode());
                else
                    editor_.SetModified(false);
            });
            break;
        case 4:
        case 5:
            ChangeSomeByte();
            break;
        case 6:
            Record("Remove Data", [this] { editor_.DeleteSelection(); });
            break;
        case 7: {
            const Bytes bytes = RandomBytes(Uniform(0, 8));
            const int32_t offset = Uniform(0, editor_.DataSize());
            Record("Insert Buffer",
                   [&] { editor_.InsertBuffer(bytes.data(), Size(bytes), offset); });
            break;
        }
        case 8: {
            const Bytes bytes = RandomBytes(Uniform(0, 8));
            Record("Append Buffer", [&] { editor_.AppendBuffer(bytes.data(), Size(bytes)); });
            break;
        }
        case 9:
        case 10: {
            const Bytes bytes = RandomBytes(Uniform(0, 8));
            const char* description =
                editor_.HasSelection() ? "Replace Selection" : "Insert Buffer";
            Record(description, [&] { editor_.ReplaceSelection(bytes.data(), Size(bytes)); });
            break;
        }
        case 11:
            Group(Uniform(1, 3));
            break;
        case 12:
        case 13:
            Unrecorded([this] { PlaceSomeBookmark(); });
            break;
        case 14:
            RedoIfPossible();
            break;
        default:
            UndoNewestAndMaybeRedo();
            break;
        }
        if (testing::Test::HasFatalFailure()) return;
        FollowDroppedRecords();
        CheckBookmarksInsideTheData();
        ASSERT_EQ(editor_.CanRedo(), redo_.has_value());
        ASSERT_EQ(editor_.UndoDescription(), steps_.empty() ? "" : steps_.back().description);
    }

    void UndoEverything()
    {
        while (editor_.CanUndo()) {
            ASSERT_FALSE(steps_.empty());
            const Step step = steps_.back();
            editor_.Undo();
            steps_.pop_back();
            if (!step.partial) {
                ASSERT_EQ(StateNow(), step.before);
            }
        }
        EXPECT_TRUE(steps_.empty());
    }

private:
    // A step on the undo stack.
    struct Step {
        FullState before;
        // The changed-byte map before the step (IsByteModified of every byte).
        std::vector<bool> modifiedBefore;
        std::string description;
        // The records it spans, and how many of them change data (not group records).
        int32_t records = 1;
        int32_t leaves = 1;
        // The offset of a "Change Byte" step, whose mark Undo puts back exactly; -1 otherwise.
        int32_t changedByte = -1;
        // MaxUndo dropped some of its records: its Undo cannot bring back the state before it.
        bool partial = false;
    };

    // What Redo applies: the step that the last Undo removed and the state before that Undo.
    struct RedoModel {
        Step step;
        FullState after;
        std::vector<bool> modifiedAfter;
    };

    int32_t Uniform(int32_t low, int32_t high)
    {
        return std::uniform_int_distribution<int32_t>(low, high)(random_);
    }

    static int32_t Size(const Bytes& bytes) { return static_cast<int32_t>(bytes.size()); }

    Bytes RandomBytes(int32_t count)
    {
        Bytes bytes(static_cast<size_t>(count));
        for (uint8_t& b : bytes) {
            b = static_cast<uint8_t>(Uniform(0, 255));
        }
        return bytes;
    }

    FullState StateNow() const
    {
        FullState state{StateOf(editor_), {}};
        for (int32_t k = 0; k < TCustomQzHexEditor::kBookmarkCount; ++k) {
            state.bookmarks[static_cast<size_t>(k)] = editor_.Bookmark(k);
        }
        return state;
    }

    std::vector<bool> ModifiedNow() const
    {
        std::vector<bool> map(static_cast<size_t>(editor_.DataSize()));
        for (int32_t i = 0; i < editor_.DataSize(); ++i) {
            map[static_cast<size_t>(i)] = editor_.IsByteModified(i);
        }
        return map;
    }

    // Undo and Redo never mark a byte that was not marked in the state they bring back; the byte
    // of a "Change Byte" step gets exactly its earlier mark back.
    void CheckModifiedBytes(const std::vector<bool>& expected, int32_t changedByte) const
    {
        const std::vector<bool> now = ModifiedNow();
        ASSERT_EQ(now.size(), expected.size());
        for (size_t i = 0; i < now.size(); ++i) {
            ASSERT_TRUE(!now[i] || expected[i]) << "byte " << i << " marked";
        }
        if (changedByte >= 0) {
            ASSERT_EQ(now[static_cast<size_t>(changedByte)],
                      expected[static_cast<size_t>(changedByte)]);
        }
    }

    void CheckBookmarksInsideTheData() const
    {
        for (int32_t k = 0; k < TCustomQzHexEditor::kBookmarkCount; ++k) {
            ASSERT_LE(editor_.Bookmark(k).offset, editor_.DataSize()) << "bookmark " << k;
        }
    }

    // Records dropped from the bottom of the stack by MaxUndo take their steps with them.
    void FollowDroppedRecords()
    {
        int32_t records = 0;
        for (const Step& step : steps_) records += step.records;
        int32_t dropped = records - editor_.Document().UndoStorage().Count();
        ASSERT_GE(dropped, 0);
        if (dropped > 0) dropped_ = true;
        while (dropped > 0 && !steps_.empty() && steps_.front().records <= dropped) {
            dropped -= steps_.front().records;
            steps_.pop_front();
        }
        if (dropped > 0) {
            ASSERT_FALSE(steps_.empty());
            steps_.front().records -= dropped;
            steps_.front().partial = true;
        }
    }

    void MoveCaretSomewhere()
    {
        const int32_t size = editor_.DataSize();
        const int32_t last = editor_.InsertMode() ? size : size - 1;
        const int32_t offset = last < 0 ? 0 : Uniform(0, last);
        const bool charPane = Uniform(0, 1) == 1;
        const bool secondDigit = !charPane && offset < size && Uniform(0, 1) == 1;
        const platform::GridCoord cell = CaretCell(editor_, offset, charPane, secondDigit);
        ASSERT_TRUE(editor_.MoveCurrentCell(cell.col, cell.row));
    }

    void SelectSomething()
    {
        const int32_t size = editor_.DataSize();
        if (size > 0) editor_.SelectRange(Uniform(0, size - 1), Uniform(0, size - 1));
    }

    void PlaceSomeBookmark()
    {
        editor_.SetBookmark(Uniform(0, TCustomQzHexEditor::kBookmarkCount - 1),
                            Uniform(0, editor_.DataSize()), Uniform(0, 1) == 1);
    }

    void ChangeSomeByte()
    {
        const int32_t size = editor_.DataSize();
        if (size == 0) return;
        const int32_t offset = Uniform(0, size - 1);
        const auto value = static_cast<uint8_t>(Uniform(0, 255));
        Record(
            "Change Byte",
            [&] {
                editor_.ChangeByte(editor_.GetByte(offset), value, offset,
                                   editor_.RowAtOffset(offset));
            },
            offset);
    }

    // A change that records nothing keeps the redo step and fires no OnChange.
    template <class Change>
    void Unrecorded(const Change& change)
    {
        const int32_t count = editor_.Document().UndoStorage().Count();
        changes_ = 0;
        change();
        ASSERT_EQ(editor_.Document().UndoStorage().Count(), count);
        ASSERT_EQ(changes_, 0);
    }

    // Runs an undoable operation and remembers the state before it when it recorded a step; a
    // refused one must leave the state as it was. Either way OnChange fires once per step.
    template <class Change>
    void Record(const char* description, const Change& change, int32_t changedByte = -1)
    {
        Step step{StateNow(), ModifiedNow(), description, 1, 1, changedByte, false};
        const int32_t count = editor_.Document().UndoStorage().Count();
        changes_ = 0;
        change();
        // With MaxUndo a recorded step may drop as many records as it adds.
        if (editor_.Document().UndoStorage().Count() != count || changes_ != 0) {
            ASSERT_EQ(changes_, 1);
            steps_.push_back(step);
            redo_.reset();
        } else {
            ASSERT_EQ(editor_.Document().UndoStorage().Count(), count);
            ASSERT_EQ(StateNow(), step.before);
            ASSERT_EQ(changes_, 0);
        }
    }

    // The group's Undo brings back the state before the first step it groups; its record lies
    // on top of theirs.
    void Group(int32_t count)
    {
        if (count > static_cast<int32_t>(editor_.Document().UndoStorage().Count()) ||
            count > static_cast<int32_t>(steps_.size()))
            return;
        const std::string description = "Group " + std::to_string(Uniform(0, 99));
        ASSERT_TRUE(editor_.GroupUndoSteps(count, description));
        const size_t first = steps_.size() - static_cast<size_t>(count);
        Step group = steps_[first];
        group.description = description;
        group.records = 1;
        group.leaves = 0;
        group.changedByte = -1;
        for (size_t i = first; i < steps_.size(); ++i) {
            group.records += steps_[i].records;
            group.leaves += steps_[i].leaves;
            group.partial = group.partial || steps_[i].partial;
        }
        steps_.resize(first);
        steps_.push_back(group);
        redo_.reset();
    }

    void UndoNewestAndMaybeRedo()
    {
        if (!editor_.CanUndo()) return;
        ASSERT_FALSE(steps_.empty());
        const Step step = steps_.back();
        const FullState after = StateNow();
        const std::vector<bool> modifiedAfter = ModifiedNow();
        const bool group =
            editor_.Document().UndoStorage().NewestRecord()->kind == ukMultipleModification;
        changes_ = 0;
        editor_.Undo();
        steps_.pop_back();
        if (!step.partial) {
            ASSERT_EQ(StateNow(), step.before);
            CheckModifiedBytes(step.modifiedBefore, step.changedByte);
            ASSERT_EQ(changes_, step.leaves);
        }
        ASSERT_EQ(editor_.CanRedo(), !group);
        if (group) {
            redo_.reset();
            return;
        }
        ASSERT_EQ(editor_.RedoDescription(), step.description);
        redo_ = RedoModel{step, after, modifiedAfter};
        if (Uniform(0, 2) == 0) RedoIfPossible();
    }

    // Redo brings back the state before the last Undo, however the caret, the selection, the
    // modes or the bookmarks moved since.
    void RedoIfPossible()
    {
        if (!redo_) {
            changes_ = 0;
            editor_.Redo();
            ASSERT_EQ(changes_, 0);
            return;
        }
        changes_ = 0;
        editor_.Redo();
        ASSERT_EQ(changes_, 1);
        ASSERT_EQ(StateNow(), redo_->after);
        CheckModifiedBytes(redo_->modifiedAfter, -1);
        ASSERT_FALSE(editor_.CanRedo());
        ASSERT_EQ(editor_.RedoDescription(), "");
        steps_.push_back(redo_->step);
        redo_.reset();
    }

    std::mt19937 random_;
    TCustomQzHexEditor editor_;
    int changes_ = 0;
    bool dropped_ = false;
    // Oldest first.
    std::deque<Step> steps_;
    std::optional<RedoModel> redo_;
};

class UndoPropertyTest : public testing::TestWithParam<Scenario> {};

TEST_P(UndoPropertyTest, EveryUndoRestoresTheStateBeforeItsStep)
{
    Session session(GetParam());
    const Bytes initial = EditorBytes(session.Editor());
    for (int i = 0; i < kActions; ++i) {
        SCOPED_TRACE(testing::Message() << "action " << i);
        session.RunRandomAction();
        if (HasFatalFailure()) return;
    }
    session.UndoEverything();
    if (!session.DroppedSteps()) {
        EXPECT_EQ(EditorBytes(session.Editor()), initial);
    }
    EXPECT_FALSE(session.Editor().CanUndo());
}

std::vector<Scenario> Scenarios()
{
    std::vector<Scenario> scenarios;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        for (const bool insertMode : {false, true}) {
            for (const int32_t bytesPerRow : {16, 3, 1}) {
                // A bound that drops records every few steps, and none.
                for (const int32_t maxUndo : {0, 300}) {
                    scenarios.push_back({seed, insertMode, bytesPerRow, maxUndo});
                }
            }
        }
    }
    return scenarios;
}

INSTANTIATE_TEST_SUITE_P(RandomEdits, UndoPropertyTest, testing::ValuesIn(Scenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             return "seed" + std::to_string(info.param.seed) +
                                    (info.param.insertMode ? "_insert" : "_overwrite") + "_row" +
                                    std::to_string(info.param.bytesPerRow) + "_max" +
                                    std::to_string(info.param.maxUndo);
                         });

} // namespace
