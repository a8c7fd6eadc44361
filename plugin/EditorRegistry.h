#pragma once
// The editors attached by BitraCreate, in the order they were attached. The registry owns
// them: an editor is freed exactly when it leaves. Module-wide; user-interface thread only.
#include "plugin/BitraEditor.h"

#include <memory>
#include <string>

namespace bitra {

// Index of the first editor whose object name matches (a-z folded), -1 when none does.
int32_t FindEditor(const std::string& objectName);
// The editor attached under the name; raises the missing-editor message when there is none.
BitraEditor& RequireEditor(const std::string& objectName);
// Removes and frees the editor, emptying its position variable first; false when there is none.
bool RemoveEditor(const std::string& objectName);
// Adds the editor last; an editor already attached to its object leaves and is freed, silently.
void AddEditor(std::unique_ptr<BitraEditor> editor);

std::string MissingEditorMessage(const std::string& objectName);

} // namespace bitra
