/*
 * Runs an action's property dialog: it looks up the action's parameter count, builds its form,
 * copies each slot's text into its bound control, shows the form modally and, on OK, writes every
 * bound control's value back into the slots as host strings. While the form is open, RunButton
 * answers clicks on picture buttons and clickable boxes by asking the host or a system dialog for
 * a value and putting it into the target box.
 */
#include "plugin/PropertyDialog.h"

#include "plugin/ActionTable.h"
#include "plugin/ColorText.h"
#include "plugin/FormBuilding.h"
#include "plugin/HostServices.h"
#include "plugin/HostStrings.h"
#include "plugin/IntegerText.h"
#include "plugin/PropertyForm.h"

#include <windows.h>

#include <optional>
#include <string>

namespace bitra {
namespace {

// The parameter count of action, none for a number outside the table.
std::optional<int32_t> ParameterCount(int32_t action)
{
    // Number 0 is refused before the table is searched.
    if (action == 0) return std::nullopt;
    for (const ActionRow& row : ActionRows())
        if (row.number == action) return row.count;
    return std::nullopt;
}

std::string SlotText(char** slots, size_t slot)
{
    return slots[slot] != nullptr ? slots[slot] : "";
}

// A slot's text into its control; a text the control cannot take leaves its designed value.
void FillSlot(PropertyForm& form, const SlotControl& binding, const std::string& text)
{
    // Raises std::logic_error when the form lacks the bound control.
    platform::FormControl& control = form.Control(binding.control);
    int32_t number = 0;
    platform::TColor color = 0;
    switch (binding.binding) {
    case SlotBinding::Text:
        control.text = text;
        break;
    case SlotBinding::Integer:
        // Valid integer text is shown in decimal, so "$FF" appears as 255.
        if (TryIntegerText(text, number)) control.text = std::to_string(number);
        break;
    case SlotBinding::Color:
        if (TryColorText(text, color)) control.color = color;
        break;
    }
}

void FillSlots(PropertyForm& form, char** slots, size_t count)
{
    for (size_t slot = 0; slot < count; ++slot) {
        const bool isFirst = slot == 0;
        // Edit1 is the control of the first slot; while it is empty, the later slots keep their
        // designed values.
        if (!isFirst && form.fillsRestOnlyWithObject && form.Control("Edit1").text.empty()) return;
        FillSlot(form, form.slots.at(slot), SlotText(slots, slot));
    }
}

std::string WrittenText(const SlotBinding binding, const platform::ControlValue& value)
{
    // Colour slots go back as colour text; text and integer slots go back as the control's text.
    return binding == SlotBinding::Color ? ColorToText(value.color) : value.text;
}

void WriteSlots(const PropertyForm& form, const platform::FormOutcome& outcome, char** slots,
                size_t count)
{
    for (size_t slot = 0; slot < count; ++slot) {
        const SlotControl& binding = form.slots.at(slot);
        // The outcome holds values by control id, so the name is turned into its id first.
        const platform::ControlValue& value = outcome.values.at(form.Control(binding.control).id);
        // Frees the slot's old string before storing the new copy.
        HostStringAssign(slots[slot], WrittenText(binding.binding, value));
    }
}

// The host's pick replaces the box's text when it answers true; without the service the button
// does nothing.
void AskHost(platform::RunningForm& running, HostRequest request, int32_t box)
{
    if (Host().interfaceAccess == nullptr) return;
    // Seeded with the box's current text and freed on every path, also when the host call raises.
    HostVariable variable(running.Text(box));
    if (Host().interfaceAccess(static_cast<int32_t>(request), variable.Address()))
        running.SetText(box, variable.Text());
}

void RunButton(const PropertyForm& form, platform::RunningForm& running, int32_t id)
{
    const platform::FormControl* control = form.ControlById(id);
    if (control == nullptr) return;
    const auto button = form.buttons.find(control->name);
    if (button == form.buttons.end()) return;
    const ButtonAction& action = button->second;
    const int32_t box = form.Control(action.target).id;
    std::optional<std::string> chosen;
    switch (action.role) {
    case ButtonRole::ObjectSelection:
        AskHost(running, HostRequest::ObjectSelection, box);
        return;
    case ButtonRole::VariableSelection:
        AskHost(running, HostRequest::VariableSelection, box);
        return;
    case ButtonRole::OpenFile:
        chosen = running.ChooseOpenFile(action.title);
        break;
    case ButtonRole::FontChoice:
        // The font dialog opens on MS Sans Serif of 11 pixels.
        chosen = running.ChooseFontName(PixelFont("MS Sans Serif", 11));
        break;
    }
    if (chosen) running.SetText(box, *chosen);
}

} // namespace

bool EditActionProperties(int32_t action, char** slots)
{
    // Yields no count for 0 and for any number missing from the table.
    const std::optional<int32_t> count = ParameterCount(action);
    // Without a parameter block there is nothing to fill or to write back.
    if (!count || slots == nullptr) return false;
    PropertyForm form = PropertyFormFor(action);
    const size_t slotCount = static_cast<size_t>(*count);
    FillSlots(form, slots, slotCount);
    // The click handler gets the form by reference, so it reads the same buttons and controls that
    // were filled.
    const platform::FormOutcome outcome = platform::ShowModalForm(
        reinterpret_cast<platform::NativeWindow>(GetActiveWindow()), form.form,
        [&form](platform::RunningForm& running, int32_t id) { RunButton(form, running, id); });
    // Cancel, Escape and the close box all leave the slots as they were.
    if (outcome.result != platform::ModalResult::Ok) return false;
    WriteSlots(form, outcome, slots, slotCount);
    return true;
}

} // namespace bitra
