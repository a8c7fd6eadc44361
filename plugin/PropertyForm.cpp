/*
 * Describes one action's dialog: Add appends controls with ids in order of addition, Control and
 * ControlById look them up by name or id, and PropertyFormFor chooses the family builder for each
 * action number.
 */
#include "plugin/PropertyForm.h"

#include "plugin/FormBuilding.h"
#include "plugin/PropertyForms.h"

#include <stdexcept>

namespace bitra {
namespace {

// Ids 1 and 2 are the system's Enter and Escape commands.
constexpr int32_t kFirstControlId = 3;

} // namespace

platform::FormControl& PropertyForm::Add(platform::FormControlKind kind, const char* name,
                                         int32_t left, int32_t top, int32_t width, int32_t height,
                                         const std::string& text)
{
    // Ids follow position: the first control gets 3, the fifth 7; they stay unique because
    // controls are only ever appended.
    const int32_t id = kFirstControlId + static_cast<int32_t>(form.controls.size());
    form.controls.push_back(FormItem(kind, id, name, left, top, width, height, text));
    return form.controls.back();
}

platform::FormControl& PropertyForm::Control(const std::string& name)
{
    for (platform::FormControl& control : form.controls)
        if (control.name == name) return control;
    throw std::logic_error("the form has no control " + name);
}

const platform::FormControl& PropertyForm::Control(const std::string& name) const
{
    // Calls the non-const lookup, which only reads, so both overloads find and raise alike.
    return const_cast<PropertyForm*>(this)->Control(name);
}

const platform::FormControl* PropertyForm::ControlById(int32_t id) const
{
    for (const platform::FormControl& control : form.controls)
        if (control.id == id) return &control;
    return nullptr;
}

// Several numbers share one builder, which then tells them apart by action; numbers 1 to 18 are
// covered and any other raises.
PropertyForm PropertyFormFor(int32_t action)
{
    switch (action) {
    case 1:
    case 2:
        return AttachForm(action);
    case 3:
    case 4:
        return LoadSaveForm(action);
    case 5:
    case 6:
        return AppearanceForm(action);
    case 7:
    case 8:
    case 11:
    case 12:
        return ConversionForm(action);
    case 9:
    case 10:
        return HistoryForm(action);
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
        return SearchForm(action);
    default:
        throw std::out_of_range("no action " + std::to_string(action));
    }
}

} // namespace bitra
