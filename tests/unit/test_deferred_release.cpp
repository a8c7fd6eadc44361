// A control released while one of its handlers runs must outlive that handler.
#include "platform/DeferredRelease.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "platform/RecordingWindow.h"

namespace {

// A control on a recording window that reports when it is freed, and whose click handler runs
// whatever the test gives it, as a host callback would.
class WatchedControl : public platform::Control {
public:
    explicit WatchedControl(bool& freed) : freed_(freed)
    {
        auto port = std::make_unique<platform::RecordingWindow>(*this);
        window = port.get();
        CreateHandle(std::move(port), 0);
        SetVisible(true);
    }
    ~WatchedControl() override { freed_ = true; }

    // The handler's own work after the callback: it touches the control's state.
    void Click() override
    {
        onClick();
        ++clicks;
    }

    std::function<void()> onClick;
    int clicks = 0;
    platform::RecordingWindow* window = nullptr; // owned by the control

private:
    bool& freed_;
};

TEST(DeferredRelease, WithoutARunningHandlerTheControlIsFreedAtOnce)
{
    bool freed = false;
    EXPECT_FALSE(platform::HandlerRunning());
    platform::ReleaseControl(std::make_unique<WatchedControl>(freed));
    EXPECT_TRUE(freed);
    platform::ReleaseControl(nullptr);
}

TEST(DeferredRelease, AControlReleasedByItsOwnHandlerIsFreedWhenTheOutermostHandlerReturns)
{
    bool freed = false;
    auto owner = std::make_unique<WatchedControl>(freed);
    WatchedControl* control = owner.get();
    control->onClick = [&] { platform::ReleaseControl(std::move(owner)); };
    {
        platform::HandlerScope outer;
        {
            platform::HandlerScope inner; // a message sent while the outer one is handled
            control->Click();
            EXPECT_FALSE(freed);
            EXPECT_EQ(control->clicks, 1) << "the handler ran to its end on a live control";
            EXPECT_FALSE(control->window->Visible()) << "released: hidden at once";
        }
        EXPECT_FALSE(freed) << "an outer handler is still running";
        EXPECT_TRUE(platform::HandlerRunning());
    }
    EXPECT_TRUE(freed);
    EXPECT_FALSE(platform::HandlerRunning());
}

// Freeing a parked control may release another (an owner freeing what it holds): that one goes
// too, before the scope's end returns.
TEST(DeferredRelease, ControlsReleasedWhileParkedOnesAreFreedGoToo)
{
    bool firstFreed = false, secondFreed = false;
    auto second = std::make_unique<WatchedControl>(secondFreed);
    {
        platform::HandlerScope handler;
        struct Holder : WatchedControl {
            using WatchedControl::WatchedControl;
            ~Holder() override
            {
                platform::HandlerScope closing; // the window's last messages
                platform::ReleaseControl(std::move(held));
            }
            std::unique_ptr<WatchedControl> held;
        };
        auto holder = std::make_unique<Holder>(firstFreed);
        holder->held = std::move(second);
        platform::ReleaseControl(std::move(holder));
        EXPECT_FALSE(firstFreed);
    }
    EXPECT_TRUE(firstFreed);
    EXPECT_TRUE(secondFreed);
}

} // namespace
