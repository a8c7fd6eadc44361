/*
 * Finds and describes a dialog's direct child controls by reading their class names, styles, the
 * control-name property and list messages. FindDialogControl tries three rules in turn: a
 * control's name, a visible button's caption, and then a visible label's text. Captions and label
 * text are compared after Spoken strips accelerator marks and trailing colons. DescribeDialog
 * writes one line per child through DescribeControl, which combines Kind, the shown text, list
 * items, colour and state. Only query messages are sent, so nothing in the dialog changes.
 */
#include "host/DialogControls.h"

#include "host/ScriptText.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace host {
namespace {

// Class names longer than 63 characters are cut short; a failed call gives "".
std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool ClassIs(HWND window, const char* name)
{
    return lstrcmpiA(ClassOf(window).c_str(), name) == 0;
}

LONG_PTR StyleOf(HWND window)
{
    return GetWindowLongPtrA(window, GWL_STYLE);
}

// Bitmap and icon statics are pictures, not labels, so they never name the control that follows
// them.
bool IsLabel(HWND window)
{
    const LONG_PTR type = StyleOf(window) & SS_TYPEMASK;
    return ClassIs(window, "Static") && type != SS_BITMAP && type != SS_ICON;
}

// A label's or caption's words as a user reads them: "&&" is "&", a single "&" marks the
// accelerator, and a trailing colon and blanks go.
std::string Spoken(const std::string& text)
{
    // For example, "&Name:" becomes "Name" and "A && B" becomes "A & B". A lone '&' at the very
    // end stays, and any mix of trailing colons and blanks goes, so "Size: :" becomes "Size".
    std::string spoken;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        spoken += text[i];
    }
    while (!spoken.empty() && (spoken.back() == ':' || spoken.back() == ' ')) spoken.pop_back();
    return spoken;
}

// Empty when the property is missing or holds an empty string.
std::string NameOf(HWND window)
{
    const auto* name = static_cast<const char*>(GetPropA(window, kControlNameProperty));
    return name != nullptr && *name != '\0' ? name : "";
}

// Direct children only, in Z order; controls nested inside a child window are not listed.
std::vector<HWND> Children(HWND dialog)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// Button styles other than the ones listed, such as the check-box and three-state styles, report
// "checkbox". Classes not handled here report their class name in lower case, so "Edit" becomes
// "edit".
std::string Kind(HWND window)
{
    const LONG_PTR style = StyleOf(window);
    if (ClassIs(window, "Static")) {
        const LONG_PTR type = style & SS_TYPEMASK;
        return type == SS_BITMAP || type == SS_ICON ? "picture" : "label";
    }
    if (ClassIs(window, "Button")) {
        switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            return "button";
        case BS_OWNERDRAW:
            return "picturebutton";
        case BS_GROUPBOX:
            return "group";
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return "radio";
        default:
            return "checkbox";
        }
    }
    // The plug-in's forms draw only their colour boxes themselves.
    if (ClassIs(window, "ComboBox"))
        return (style & CBS_OWNERDRAWFIXED) != 0 && !NameOf(window).empty() ? "colorbox"
                                                                            : "combobox";
    if (ClassIs(window, "msctls_updown32")) return "updown";
    std::string kind = ClassOf(window);
    for (char& c : kind) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return kind;
}

// List boxes and combo boxes use different message constants for counting items, measuring one,
// fetching one and reading the selection.
struct ListMessages {
    UINT count, textLength, text, current;
};

const ListMessages* ListMessagesOf(HWND window)
{
    static const ListMessages listBox{LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_GETCURSEL};
    static const ListMessages comboBox{CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_GETCURSEL};
    if (ClassIs(window, "ListBox")) return &listBox;
    if (ClassIs(window, "ComboBox")) return &comboBox;
    return nullptr;
}

std::string ItemText(HWND list, const ListMessages& messages, LRESULT index)
{
    // A negative result (an error) or a zero length gives "". The buffer holds one extra char for
    // the terminator.
    const LRESULT length = SendMessageA(list, messages.textLength, index, 0);
    if (length <= 0) return "";
    std::vector<char> text(static_cast<size_t>(length) + 1);
    SendMessageA(list, messages.text, index, reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

// The text a user sees in the control: a list's selected item, else the window text.
std::string ShownText(HWND window)
{
    const ListMessages* list = ListMessagesOf(window);
    // CBS_DROPDOWNLIST covers the bits of CBS_SIMPLE, so the whole mask is compared. A simple or
    // drop-down combo shows its edit field's text rather than its selected item.
    const bool editsText =
        ClassIs(window, "ComboBox") && (StyleOf(window) & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST;
    if (list == nullptr || editsText) return WindowTextOf(window);
    const LRESULT current = SendMessageA(window, list->current, 0, 0);
    // A negative result means nothing is selected.
    return current < 0 ? "" : ItemText(window, *list, current);
}

// Empty for other controls. Otherwise the result looks like ` items=["Red" "Blue"]`, with each
// item escaped.
std::string Items(HWND window)
{
    const ListMessages* list = ListMessagesOf(window);
    if (list == nullptr) return "";
    std::string items = " items=[";
    const LRESULT count = SendMessageA(window, list->count, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        items += (i > 0 ? " \"" : "\"") + Escape(ItemText(window, *list, i)) + "\"";
    return items + "]";
}

// Reads the item data of item 0 and prints it as eight hex digits, for example " color=$000000ff".
std::string ColorOf(HWND window)
{
    if (Kind(window) != "colorbox") return "";
    char text[32];
    std::snprintf(text, sizeof text, " color=$%08lx",
                  static_cast<unsigned long>(SendMessageA(window, CB_GETITEMDATA, 0, 0)));
    return text;
}

std::string DescribeControl(HWND dialog, HWND window)
{
    RECT bounds{};
    GetWindowRect(window, &bounds);
    // Converts both corners from screen coordinates to the dialog's client coordinates.
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&bounds), 2);
    const std::string name = NameOf(window);
    const bool checkable = Kind(window) == "checkbox" || Kind(window) == "radio";
    char geometry[96];
    std::snprintf(geometry, sizeof geometry, " at %ld,%ld size %ldx%ld", bounds.left, bounds.top,
                  bounds.right - bounds.left, bounds.bottom - bounds.top);
    // An example line: `edit Edit1 at 10,20 size 100x21 "abc" visible enabled`. A control without
    // a name shows "-".
    return Kind(window) + " " + (name.empty() ? "-" : name) + geometry + " \"" +
           Escape(ShownText(window)) + "\"" + Items(window) + ColorOf(window) +
           (IsWindowVisible(window) ? " visible" : " hidden") +
           (IsWindowEnabled(window) ? " enabled" : " disabled") +
           (checkable && SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED ? " checked" : "");
}

// The control a label names: the next visible sibling that is no label.
HWND LabelledControl(HWND label)
{
    // Hidden controls are skipped. When a label has no later control that qualifies, the result is
    // null.
    for (HWND next = GetWindow(label, GW_HWNDNEXT); next != nullptr;
         next = GetWindow(next, GW_HWNDNEXT))
        if (IsWindowVisible(next) && !IsLabel(next)) return next;
    return nullptr;
}

} // namespace

std::string WindowTextOf(HWND window)
{
    const int length = GetWindowTextLengthA(window);
    std::vector<char> text(static_cast<size_t>(length) + 1);
    GetWindowTextA(window, text.data(), length + 1);
    return text.data();
}

// The passes run in order of precedence, so a name match beats a caption match anywhere in the
// dialog. Names are compared exactly, without Spoken.
HWND FindDialogControl(HWND dialog, const std::string& control)
{
    const std::vector<HWND> children = Children(dialog);
    for (HWND child : children)
        if (NameOf(child) == control) return child;
    const std::string spoken = Spoken(control);
    for (HWND child : children)
        if (ClassIs(child, "Button") && IsWindowVisible(child) &&
            Spoken(WindowTextOf(child)) == spoken)
            return child;
    for (HWND child : children)
        if (IsLabel(child) && IsWindowVisible(child) && Spoken(WindowTextOf(child)) == spoken)
            return LabelledControl(child);
    return nullptr;
}

std::string DescribeDialog(HWND dialog)
{
    // A client rectangle always starts at 0,0, so right and bottom give the width and height.
    RECT client{};
    GetClientRect(dialog, &client);
    std::string lines = "dialog \"" + Escape(WindowTextOf(dialog)) + "\" client " +
                        std::to_string(client.right) + "x" + std::to_string(client.bottom) + "\n";
    for (HWND child : Children(dialog)) lines += DescribeControl(dialog, child) + "\n";
    return lines;
}

} // namespace host
