#include "plugin/EditorRegistry.h"

#include "platform/DeferredRelease.h"
#include "plugin/HostServices.h"
#include "plugin/LibraryLifetime.h"
#include "plugin/ObjectName.h"

#include <stdexcept>
#include <vector>

namespace bitra {
namespace {

// Created with the first editor and kept until the process ends, as the library is from then on:
// the editors still in it then are not freed (their windows may already be gone with the host's).
std::vector<std::unique_ptr<BitraEditor>>* registry = nullptr;

// Takes the editor at index out of the registry; the caller frees it.
std::unique_ptr<BitraEditor> TakeEditor(int32_t index)
{
    const auto entry = registry->begin() + index;
    std::unique_ptr<BitraEditor> taken = std::move(*entry);
    registry->erase(entry);
    return taken;
}

} // namespace

std::string MissingEditorMessage(const std::string& objectName)
{
    return "There is no hex editor control attached to an object named " + objectName + ".";
}

int32_t FindEditor(const std::string& objectName)
{
    if (registry == nullptr) return -1;
    for (size_t i = 0; i < registry->size(); ++i)
        if (SameObjectName((*registry)[i]->ObjectName, objectName)) return static_cast<int32_t>(i);
    return -1;
}

BitraEditor& RequireEditor(const std::string& objectName)
{
    const int32_t index = FindEditor(objectName);
    if (index < 0) throw std::runtime_error(MissingEditorMessage(objectName));
    return *(*registry)[static_cast<size_t>(index)];
}

bool RemoveEditor(const std::string& objectName)
{
    const int32_t index = FindEditor(objectName);
    if (index < 0) return false;
    // Out of the registry before the host is called: its answer may run actions on it.
    std::unique_ptr<BitraEditor> removed = TakeEditor(index);
    if (!removed->PositionVariable.empty()) SetHostVariable(removed->PositionVariable.c_str(), "");
    // The removal may come from the host's answer to the editor's own click: then the editor is
    // freed only when its handler has returned.
    platform::ReleaseControl(std::move(removed));
    return true;
}

void AddEditor(std::unique_ptr<BitraEditor> editor)
{
    if (registry == nullptr) registry = new std::vector<std::unique_ptr<BitraEditor>>();
    KeepLibraryLoaded();
    // The host's answer to an emptied position variable may have attached an editor to this
    // object meanwhile: the one added last takes its place, so that an object never holds two.
    // The object keeps an editor, so the host is not told of a removal.
    const int32_t index = FindEditor(editor->ObjectName);
    if (index >= 0) platform::ReleaseControl(TakeEditor(index));
    registry->push_back(std::move(editor));
}

} // namespace bitra
