// Long random sequences of edits, caret moves, selections and mode switches on random data: every
// Undo must bring back exactly the state before the step it reverts, a Redo right after it the
// state before the Undo, and undoing everything the bytes the sequence started from.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "editor/QzHexEditor.h"
#include "tests/unit/EditingTestSupport.h"

namespace {

using namespace editing_test;

constexpr int kActions = 400;

struct Scenario {
    uint32_t seed;
    bool insertMode;
    int32_t bytesPerRow;
};

class Session {
public:
    explicit Session(const Scenario& scenario) : random_(scenario.seed)
    {
        editor_.SetBytesPerRow(scenario.bytesPerRow);
        LoadBytes(editor_, RandomBytes(Uniform(0, 40)));
        editor_.SetInsertMode(scenario.insertMode);
    }

    TCustomQzHexEditor& Editor() { return editor_; }

    void RunRandomAction()
    {
        switch (Uniform(0, 15)) {
        case 0:
        case 1:
            MoveCaretSomewhere();
            break;
        case 2:
            SelectSomething();
            break;
        case 3:
            if (Uniform(0, 3) == 0)
                editor_.SetInsertMode(!editor_.InsertMode());
            else
                editor_.SetModified(false);
            break;
        case 4:
        case 5:
            ChangeSomeByte();
            break;
        case 6:
            Record([this] { editor_.DeleteSelection(); });
            break;
        case 7: {
            const Bytes bytes = RandomBytes(Uniform(0, 8));
            const int32_t offset = Uniform(0, editor_.DataSize());
            Record([&] { editor_.InsertBuffer(bytes.data(), Size(bytes), offset); });
            break;
        }
        case 8: {
            const Bytes bytes = RandomBytes(Uniform(0, 8));
            Record([&] { editor_.AppendBuffer(bytes.data(), Size(bytes)); });
            break;
        }
        case 9:
        case 10: {
            const Bytes bytes = RandomBytes(Uniform(0, 8));
            Record([&] { editor_.ReplaceSelection(bytes.data(), Size(bytes)); });
            break;
        }
        case 11:
            Group(Uniform(1, 3));
            break;
        default:
            UndoNewestAndMaybeRedo();
            break;
        }
        int32_t records = 0;
        for (const Step& step : steps_) records += step.records;
        ASSERT_EQ(editor_.UndoStorage().Count(), records);
    }

    void UndoEverything()
    {
        while (editor_.CanUndo()) {
            ASSERT_FALSE(steps_.empty());
            editor_.Undo();
            ASSERT_EQ(StateOf(editor_), steps_.back().before);
            steps_.pop_back();
        }
        EXPECT_TRUE(steps_.empty());
    }

private:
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

    void ChangeSomeByte()
    {
        const int32_t size = editor_.DataSize();
        if (size == 0) return;
        const int32_t offset = Uniform(0, size - 1);
        const auto value = static_cast<uint8_t>(Uniform(0, 255));
        Record([&] {
            editor_.ChangeByte(editor_.GetByte(offset), value, offset, editor_.RowAtOffset(offset));
        });
    }

    // Runs an undoable operation and remembers the state before it when it recorded a step; a
    // refused one must leave the state as it was.
    template <class Change>
    void Record(const Change& change)
    {
        const EditorState state = StateOf(editor_);
        const int32_t count = editor_.UndoStorage().Count();
        change();
        if (editor_.UndoStorage().Count() == count + 1) {
            steps_.push_back({state, 1});
        } else {
            ASSERT_EQ(editor_.UndoStorage().Count(), count);
            ASSERT_EQ(StateOf(editor_), state);
        }
    }

    // The group's Undo brings back the state before the first step it groups; its record lies
    // on top of theirs.
    void Group(int32_t count)
    {
        if (count > static_cast<int32_t>(steps_.size())) return;
        ASSERT_TRUE(editor_.GroupUndoSteps(count, "Group"));
        const size_t first = steps_.size() - static_cast<size_t>(count);
        Step group{steps_[first].before, 1};
        for (size_t i = first; i < steps_.size(); ++i) group.records += steps_[i].records;
        steps_.resize(first);
        steps_.push_back(group);
    }

    void UndoNewestAndMaybeRedo()
    {
        if (!editor_.CanUndo()) return;
        const EditorState after = StateOf(editor_);
        const bool group = editor_.UndoStorage().NewestRecord()->kind == ukMultipleModification;
        editor_.Undo();
        ASSERT_EQ(StateOf(editor_), steps_.back().before);
        ASSERT_EQ(editor_.CanRedo(), !group);
        if (!group && Uniform(0, 1) == 1) {
            editor_.Redo();
            ASSERT_EQ(StateOf(editor_), after);
            ASSERT_FALSE(editor_.CanRedo());
        } else {
            steps_.pop_back();
        }
    }

    // A step on the undo stack: the state before it and the records it spans.
    struct Step {
        EditorState before;
        int32_t records = 1;
    };

    std::mt19937 random_;
    TCustomQzHexEditor editor_;
    // Oldest first.
    std::vector<Step> steps_;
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
    EXPECT_EQ(EditorBytes(session.Editor()), initial);
    EXPECT_FALSE(session.Editor().CanUndo());
}

std::vector<Scenario> Scenarios()
{
    std::vector<Scenario> scenarios;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        for (const bool insertMode : {false, true}) {
            for (const int32_t bytesPerRow : {16, 3, 1}) {
                scenarios.push_back({seed, insertMode, bytesPerRow});
            }
        }
    }
    return scenarios;
}

INSTANTIATE_TEST_SUITE_P(RandomEdits, UndoPropertyTest, testing::ValuesIn(Scenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             return "seed" + std::to_string(info.param.seed) +
                                    (info.param.insertMode ? "_insert" : "_overwrite") + "_row" +
                                    std::to_string(info.param.bytesPerRow);
                         });

} // namespace
