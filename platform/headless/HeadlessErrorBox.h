// The headless error box: every text shown, in order, for tests to read.
#pragma once

#include <string>
#include <vector>

namespace platform::headless {

// The texts shown so far; one list per process.
std::vector<std::string>& ShownErrors();

} // namespace platform::headless
