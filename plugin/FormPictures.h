#pragma once
// The bitmap resources of the dialogs (resources/make_dialog_pictures.py draws them).

namespace bitra {

// The picture buttons' four pictures, normal, hovered, pressed and focused, 24 x 24 each.
inline constexpr const char* kButtonPictures = "DIALOGBUTTON";
// The information picture of the property dialogs, 37 x 39.
inline constexpr const char* kInfoPicture = "DIALOGINFO";
// The about box's emblem, 33 x 33.
inline constexpr const char* kEmblemPicture = "ABOUTEMBLEM";

} // namespace bitra
