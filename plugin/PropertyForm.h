#pragma once
// A property dialog of one action: its form, which control each slot fills and is written back
// from, and what its picture buttons and clickable boxes do.
#include "platform/ModalForm.h"

#include <map>
#include <string>
#include <vector>

namespace bitra {

// How a slot's text travels to its control and back.
enum class SlotBinding : uint8_t {
    Text,    // an edit's text, unchanged
    Integer, // integer text into a spin edit; its value back as decimal text
    Color,   // colour text into a colour box; its colour back as colour text
};

struct SlotControl {
    std::string control; // the control's name
    SlotBinding binding = SlotBinding::Text;
};

enum class ButtonRole : uint8_t {
    ObjectSelection,   // the host picks an object (interface-access request 8)
    VariableSelection, // the host picks a variable (interface-access request 14)
    OpenFile,          // the open-file dialog; the path chosen
    FontChoice,        // the font dialog; the font's name chosen
};

struct ButtonAction {
    ButtonRole role = ButtonRole::ObjectSelection;
    std::string target; // the name of the box that the button fills
    std::string title;  // the open-file dialog's title; "": the system's
};

struct PropertyForm {
    platform::FormDescription form;
    // Slot k + 1 is bound to slots[k]; the action's parameter count of them.
    std::vector<SlotControl> slots;
    // By the name of the button, or of the edit whose click runs it.
    std::map<std::string, ButtonAction> buttons;
    // Slots after the first are filled only when the first slot's control holds text.
    bool fillsRestOnlyWithObject = false;

    // Adds a control named name with the next free id; the new control, to adjust.
    platform::FormControl& Add(platform::FormControlKind kind, const char* name, int32_t left,
                               int32_t top, int32_t width, int32_t height,
                               const std::string& text = "");
    // The control named name; raises std::logic_error when there is none.
    platform::FormControl& Control(const std::string& name);
    const platform::FormControl& Control(const std::string& name) const;
    // The control with that id, null when none.
    const platform::FormControl* ControlById(int32_t id) const;
};

// The form of action number, its adjustments applied, with its designed values; for a number
// outside the table, std::out_of_range.
PropertyForm PropertyFormFor(int32_t action);

} // namespace bitra
