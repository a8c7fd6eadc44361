#include "platform/DeferredRelease.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

int handlerDepth = 0;

// Released while a handler ran; freed when the outermost one returns.
std::vector<std::unique_ptr<Control>>& Parked()
{
    static std::vector<std::unique_ptr<Control>> parked;
    return parked;
}

void FreeParked() noexcept
{
    // Freeing a control may run handlers (its window's last messages) that release more.
    while (!Parked().empty()) {
        std::vector<std::unique_ptr<Control>> batch = std::move(Parked());
        Parked().clear();
        batch.clear();
    }
}

} // namespace

HandlerScope::HandlerScope()
{
    ++handlerDepth;
}

HandlerScope::~HandlerScope()
{
    if (--handlerDepth == 0) FreeParked();
}

bool HandlerRunning()
{
    return handlerDepth > 0;
}

void ReleaseControl(std::unique_ptr<Control> control)
{
    if (control == nullptr || !HandlerRunning()) return; // freed here, with control
    control->SetVisible(false);
    Parked().push_back(std::move(control));
}

} // namespace platform
