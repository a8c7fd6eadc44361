// Freeing a control whose own handler is still running. A handler may call out (a click calls the
// host, say) and the code it calls may free the control; the handler's frames would then run on
// freed memory. The window procedure marks every handler call with a HandlerScope;
// ReleaseControl frees a control at once when no handler is running, and otherwise hides it and
// frees it when the outermost handler returns. User-interface thread only.
#pragma once

#include <memory>

#include "platform/Control.h"

namespace platform {

// Marks a handler call for as long as it lives; scopes nest.
class HandlerScope {
public:
    HandlerScope();
    // The outermost scope frees the controls released while it lived.
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// True while a HandlerScope lives.
bool HandlerRunning();

// Frees control now, or, while a handler runs, hides it and frees it when the outermost handler
// returns. Null does nothing.
void ReleaseControl(std::unique_ptr<Control> control);

} // namespace platform
