#pragma once
// Pictures of windows for tests and the demo: drawn into a memory DC, saved as 24-bit BMP.
#include <windows.h>

#include <functional>
#include <string>

namespace host {

// Draws into a width x height memory DC through draw(dc) and saves the picture to file.
// False when the file cannot be written.
bool SaveDrawing(const std::string& file, int width, int height,
                 const std::function<void(HDC)>& draw);

} // namespace host
