// The graphical actions: the appearance of an attached editor, set and read.
#include "plugin/Actions.h"
#include "plugin/AppearanceSettings.h"
#include "plugin/EditorRegistry.h"
#include "plugin/HostServices.h"

#include <stdexcept>

namespace bitra {
namespace {

// The checks of both graphical actions, in this order: the host's version, the object, the
// editor. The object's window is only checked, never used.
BitraEditor& RequireEditorOfExistingObject(const std::string& objectName)
{
    RequireNewerHost();
    if (LookupObjectWindow(objectName) == 0)
        throw std::runtime_error(MissingObjectMessage(objectName));
    return RequireEditor(objectName);
}

} // namespace

void BitraConfigure(const ActionParams& params)
{
    ConfigureAppearance(RequireEditorOfExistingObject(params.Value(1)), params);
}

void BitraGetSettings(const ActionParams& params)
{
    const BitraEditor& editor = RequireEditorOfExistingObject(params.Value(1));
    const auto texts = AppearanceTexts(editor);
    for (int i = 0; i < kSettingCount; ++i)
        SetHostVariable(params.VariableName(kFirstSettingSlot + i), texts[i]);
}

} // namespace bitra
