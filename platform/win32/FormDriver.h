// Between the test driver of forms and ShowModalForm on Win32: a failing script closes its form,
// and ShowModalForm raises what the script threw.
#pragma once

#include <exception>

namespace platform::win32 {

// The exception of the last failing form script, taken (null when none failed since).
std::exception_ptr TakeFormScriptFailure();

} // namespace platform::win32
