// The editor's input chain: role order, consumption, replacement, and the grid as the last link.
#include "editor/QzHexEditor.h"
#include "editor/input/InputChain.h"
#include "platform/RecordingWindow.h"
#include "tests/support/EditorBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::KeyCode;
using platform::MouseButton;
using platform::ShiftState;

namespace {

// Records each key and press it meets under its name; consumes the keys in `consumes`.
class RecordingLink final : public editor::KeyInput, public editor::MouseInput {
public:
    // With consumes left empty the link passes every key on.
    RecordingLink(std::string name, std::vector<std::string>& log,
                  std::vector<KeyCode> consumes = {})
        : name_(std::move(name)), log_(log), consumes_(std::move(consumes))
    {
    }

    // Logs before deciding, so the log shows every link a key reached, the consuming one included.
    bool KeyDown(KeyCode& key, ShiftState shift) override
    {
        log_.push_back(name_);
        for (KeyCode consumed : consumes_) {
            if (key == consumed) {
                // A consumed key is set to 0, and the tests below expect key == 0 exactly when the
                // chain reports it consumed.
                key = 0;
                return true;
            }
        }
        // Keys it does not consume go to the base KeyDown; the tests rely on that neither
        // consuming them nor changing them.
        return KeyInput::KeyDown(key, shift);
    }

    bool MouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y) override
    {
        log_.push_back(name_);
        // Public so a test can switch, between presses, whether they stop here.
        return consumesPresses_ || MouseInput::MouseDown(button, shift, x, y);
    }

    // When true, every press stops at this link.
    bool consumesPresses_ = false;

private:
    std::string name_;
    std::vector<std::string>& log_;
    std::vector<KeyCode> consumes_;
};

// Records each key it meets and takes nothing else.
class KeysOnlyLink final : public editor::KeyInput {
public:
    // Only a KeyInput, so the chain passes it no mouse events.
    explicit KeysOnlyLink(std::vector<std::string>& log) : log_(log) {}

    bool KeyDown(KeyCode& key, ShiftState shift) override
    {
        log_.push_back("keys only");
        return KeyInput::KeyDown(key, shift);
    }

private:
    std::vector<std::string>& log_;
};

std::unique_ptr<RecordingLink> Link(const std::string& name, std::vector<std::string>& log,
                                    std::vector<KeyCode> consumes = {})
{
    return std::make_unique<RecordingLink>(name, log, std::move(consumes));
}

} // namespace

TEST(InputChain, EventsMeetTheControllersInRoleOrderWhateverTheInstallOrder)
{
    std::vector<std::string> log;
    editor::InputChain chain;
    // Installed in the reverse of role order.
    chain.Install(editor::InputRole::Grid, Link("grid", log));
    chain.Install(editor::InputRole::Typing, Link("typing", log));
    chain.Install(editor::InputRole::MouseSelection, Link("mouse", log));
    chain.Install(editor::InputRole::Keys, Link("keys", log));
    KeyCode key = platform::kKeyDown;
    EXPECT_FALSE(chain.KeyDown(key, 0));
    // Keys, Typing, MouseSelection, Grid: the role sets the visiting order, not the order of
    // Install.
    EXPECT_EQ(log, (std::vector<std::string>{"keys", "typing", "mouse", "grid"}));
    EXPECT_EQ(key, platform::kKeyDown);
}

TEST(InputChain, AConsumingLinkStopsTheEventThere)
{
    std::vector<std::string> log;
    editor::InputChain chain;
    // navigation consumes only Left and shortcuts only 'C'.
    chain.Install(editor::InputRole::Keys, Link("navigation", log, {platform::kKeyLeft}));
    chain.Install(editor::InputRole::Typing, Link("shortcuts", log, {'C'}));
    chain.Install(editor::InputRole::Grid, Link("grid", log));
    struct Case {
        KeyCode key;
        std::vector<std::string> reached;
    };
    const Case cases[] = {
        {platform::kKeyLeft, {"navigation"}},
        {'C', {"navigation", "shortcuts"}},
        {platform::kKeyDown, {"navigation", "shortcuts", "grid"}},
    };
    for (const Case& c : cases) {
        log.clear();
        KeyCode key = c.key;
        const bool consumed = chain.KeyDown(key, 0);
        EXPECT_EQ(log, c.reached) << c.key;
        // A key consumed before the grid reaches fewer than all three links.
        EXPECT_EQ(consumed, c.reached.size() < 3) << c.key;
        EXPECT_EQ(key == 0, consumed) << c.key;
    }
}

TEST(InputChain, InstallingReplacesARoleAndNullEmptiesIt)
{
    std::vector<std::string> log;
    editor::InputChain chain;
    chain.Install(editor::InputRole::Keys, Link("first", log));
    chain.Install(editor::InputRole::Grid, Link("grid", log));
    // A second Install for Keys replaces the first link, which then sees no events.
    chain.Install(editor::InputRole::Keys, Link("second", log));
    KeyCode key = platform::kKeyUp;
    chain.KeyDown(key, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "grid"}));
    // nullptr empties the role, and the chain skips it.
    chain.Install(editor::InputRole::Keys, nullptr);
    EXPECT_EQ(chain.Controller(editor::InputRole::Keys), nullptr);
    log.clear();
    chain.KeyDown(key, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"grid"}));
}

TEST(InputChain, EachKindOfInputMeetsOnlyTheLinksImplementingItsInterface)
{
    std::vector<std::string> log;
    editor::InputChain chain;
    chain.Install(editor::InputRole::Keys, std::make_unique<KeysOnlyLink>(log));
    chain.Install(editor::InputRole::Grid, Link("grid", log));
    KeyCode key = platform::kKeyDown;
    chain.KeyDown(key, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"keys only", "grid"}));
    log.clear();
    // The keys-only link is not visited for the press.
    chain.MouseDown(MouseButton::Left, platform::kShiftLeftButton, 5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"grid"}));
    // Neither link overrides the wheel handler, so the chain reports the wheel unconsumed.
    EXPECT_FALSE(chain.MouseWheelDown(0, {5, 5})) << "no link takes the wheel";
}

namespace {

// Makes the InputChain accessor public so the tests can reach the editor's chain.
class ChainEditor : public TCustomQzHexEditor {
public:
    using TCustomQzHexEditor::InputChain;
};

// An editor with 100 bytes on a recording window; the caret starts on byte 0.
struct EditorWithChain {
    EditorWithChain()
    {
        editor.CreateHandle(std::make_unique<platform::RecordingWindow>(editor), 0);
        editor.SetBounds({0, 0, 800, 600});
        // 100 bytes of 0x41 give the grid enough rows for the caret to move down and back.
        LoadBytes(editor, std::vector<uint8_t>(100, 0x41));
    }
    ChainEditor editor;
};

} // namespace

// The editor's own handlers feed the chain, and what no earlier link consumes reaches the grid.
TEST(InputChain, EditorKeysReachTheGridUnlessAnEarlierLinkConsumesThem)
{
    EditorWithChain f;
    // The editor installs its own grid link.
    ASSERT_NE(f.editor.InputChain().Controller(editor::InputRole::Grid), nullptr);
    const platform::GridCoord start = f.editor.CurrentCell();
    KeyCode down = platform::kKeyDown;
    f.editor.KeyDown(down, 0);
    EXPECT_EQ(f.editor.CurrentCell().row, start.row + 1);
    // The grid consumed Down and set it to 0.
    EXPECT_EQ(down, 0);

    std::vector<std::string> log;
    f.editor.InputChain().Install(editor::InputRole::Keys,
                                  Link("navigation", log, {platform::kKeyDown}));
    KeyCode again = platform::kKeyDown;
    f.editor.KeyDown(again, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"navigation"}));
    // The row has not moved again: navigation consumed Down before the grid saw it.
    EXPECT_EQ(f.editor.CurrentCell().row, start.row + 1);

    KeyCode up = platform::kKeyUp;
    f.editor.KeyDown(up, 0);
    // navigation does not consume Up, so it reaches the grid and moves the caret back to the start
    // row.
    EXPECT_EQ(f.editor.CurrentCell().row, start.row);
}

TEST(InputChain, EditorPressesReachTheGridUnlessAnEarlierLinkConsumesThem)
{
    EditorWithChain f;
    const platform::Rect target = f.editor.CellRect(2, 5);
    ASSERT_GT(target.right, target.left);
    std::vector<std::string> log;
    auto link = Link("mouse", log);
    // Kept as a raw pointer because ownership moves into the chain; it stays valid while the chain
    // holds the link.
    RecordingLink* mouse = link.get();
    f.editor.InputChain().Install(editor::InputRole::MouseSelection, std::move(link));

    mouse->consumesPresses_ = true;
    f.editor.MouseDown(MouseButton::Left, platform::kShiftLeftButton, target.left + 1,
                       target.top + 1);
    EXPECT_EQ(f.editor.CurrentCell().row, 2);

    mouse->consumesPresses_ = false;
    f.editor.MouseDown(MouseButton::Left, platform::kShiftLeftButton, target.left + 1,
                       target.top + 1);
    EXPECT_EQ(f.editor.CurrentCell(), (platform::GridCoord{2, 5}));
    // Both presses reached the mouse link, consumed or not, since it comes before the grid.
    EXPECT_EQ(log.size(), 2u);
}
