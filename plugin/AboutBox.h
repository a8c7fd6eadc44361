#pragma once
// The about box: the plug-in's emblem, name, version and its actions in their groups.

namespace bitra {

// Shows the about box modally over the host's active window until the user closes it.
void ShowAboutBox();

} // namespace bitra
