#pragma once
// Statements that reach an editor's window inside a Rectangle object: the host's control
// message, real mouse clicks, resizing the rectangle, and pictures of the editor.
#include "host/PluginModule.h"
#include "host/StatementArgs.h"

namespace host {

// The window of the named Rectangle object; a script error when there is none.
HWND ObjectWindow(const std::string& name);
// The editor attached to the object: the rectangle's child window.
HWND EditorWindow(const std::string& name);
// Lets input travel through the X server and Wine, dispatching until nothing but timer ticks
// and repaints arrives; after 20 s of activity it says so on stderr and returns, so that a
// statement never waits without end.
void PumpUntilIdle();
// One real mouse input (SendInput) of the MOUSEEVENTF_* flags, with data for the wheel.
void SendMouse(DWORD flags, DWORD data = 0);
// A real press of the left button that the system never takes as the second half of a double
// click: when the host's previous press was sooner, it first waits out the double-click time.
void PressLeftButton();
// Puts the pointer on a screen point and sends a real move there.
void MovePointerToScreen(POINT screen);
// The same for a client point of window.
void MovePointerTo(HWND window, POINT client);

// Message OBJECT CODE WPARAM [FILE.bmp]: sends the control message; WPARAM "dc" passes a memory
// DC of the editor's size, saved to FILE.bmp afterwards. Prints the message's result.
void MessageStatement(PluginModule& plugin, const Args& args);
// Click OBJECT X Y: a real left click at client pixel (X, Y) of the editor window.
void ClickStatement(PluginModule& plugin, const Args& args);
// ClickByte OBJECT OFFSET BYTESPERROW BYTESPERCOLUMN GUTTERWIDTH: a real click on the byte's
// first digit cell, computed from the layout values and the font as measured by the host;
// GUTTERWIDTH -1 is the automatic width of the default offset format.
void ClickByteStatement(PluginModule& plugin, const Args& args);
// Resize OBJECT WIDTH HEIGHT: resizes the rectangle's window.
void ResizeStatement(PluginModule& plugin, const Args& args);
// Children OBJECT: prints how many child windows the rectangle holds (attached editors).
void ChildrenStatement(PluginModule& plugin, const Args& args);
// Render OBJECT FILE.bmp: the editor's client area as a 24-bit BMP.
void RenderStatement(PluginModule& plugin, const Args& args);

} // namespace host
