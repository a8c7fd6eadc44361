// Editors attached to NeoBook Rectangle objects: create, remove, load and save.
#include "plugin/Actions.h"
#include "plugin/AppearanceSettings.h"
#include "plugin/EditorRegistry.h"
#include "plugin/HostServices.h"
#include "plugin/IntegerText.h"

#include <memory>
#include <stdexcept>

namespace bitra {
namespace {

// The settings every attached editor starts with, slots 2 to 4 among them.
void ApplyCreateSettings(BitraEditor& editor, const ActionParams& params)
{
    editor.SetShowRuler(true);
    editor.SetBytesPerRow(IntegerText(params.Value(2)));
    editor.SetBytesPerColumn(IntegerText(params.Value(3)));
    editor.SetGutterWidth(IntegerText(params.Value(4)));
    ApplyAttachedEditorModes(editor);
    editor.SetVisible(true);
}

} // namespace

void BitraCreate(const ActionParams& params)
{
    RequireNewerHost();
    const std::string objectName = params.Value(1);
    RemoveEditor(objectName); // before the lookup: it goes even when the lookup fails
    const uintptr_t objectWindow = LookupObjectWindow(objectName);
    if (objectWindow == 0) throw std::runtime_error(MissingObjectMessage(objectName));

    // Owned here until it is registered, so a failing setting frees it and its window.
    auto editor = std::make_unique<BitraEditor>();
    editor->CreateHandle(objectWindow);
    editor->PositionVariable = params.Value(5);
    editor->ObjectName = objectName;
    ApplyCreateSettings(*editor, params);
    editor->FillParent();
    AddEditor(std::move(editor));
}

void BitraRemove(const ActionParams& params)
{
    const std::string objectName = params.Value(1);
    if (!RemoveEditor(objectName)) throw std::runtime_error(MissingEditorMessage(objectName));
}

void BitraLoad(const ActionParams& params)
{
    RequireEditor(params.Value(1)).LoadFromFile(params.Value(2));
}

void BitraSave(const ActionParams& params)
{
    RequireEditor(params.Value(1)).SaveToFile(params.Value(2), true);
}

} // namespace bitra
