#pragma once
// Small helpers that describe the controls of the plug-in's forms in the terms of their designs:
// a left, top corner and a width and height in client pixels.
#include "platform/ModalForm.h"

#include <string>

namespace bitra {

// A font of a character height in pixels.
inline platform::Font PixelFont(const char* name, int32_t pixelHeight)
{
    platform::Font font;
    font.name = name;
    font.size = -pixelHeight;
    return font;
}

inline platform::FormControl FormItem(platform::FormControlKind kind, int32_t id, const char* name,
                                      int32_t left, int32_t top, int32_t width, int32_t height,
                                      const std::string& text = "")
{
    platform::FormControl control;
    control.kind = kind;
    control.id = id;
    control.name = name;
    control.bounds = platform::Rect{left, top, left + width, top + height};
    control.text = text;
    return control;
}

} // namespace bitra
