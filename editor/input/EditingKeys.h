// The editing keys, met before navigation: Insert switches the insert mode; Backspace and Delete
// remove the selection or one byte. In a read-only view Backspace becomes the Left arrow and
// Delete passes on unchanged.
#pragma once

#include "editor/input/InputLink.h"
#include "editor/input/InputModel.h"

class TCustomQzHexEditor;

namespace editor {

class EditingKeys final : public KeyInput {
public:
    EditingKeys(TCustomQzHexEditor& editor, const editor::InputModel& model)
        : editor_(editor), model_(model)
    {
    }

    bool KeyDown(platform::KeyCode& key, platform::ShiftState shift) override;

private:
    // Hands a key this link consumed (now 0) on along the chain, and answers consumed.
    bool PassConsumedKey(platform::KeyCode& key, platform::ShiftState shift);
    void Backspace();
    void Delete(platform::ShiftState shift);
    // Removes the byte at the caret (Delete), or the byte before it (Backspace) and moves the
    // caret back onto the gap.
    void RemoveByte(bool backspace);
    // One byte at offset as a "Remove Data" step, the caret kept on its cell when it can.
    bool RemoveOneByte(int32_t offset);

    TCustomQzHexEditor& editor_;
    const editor::InputModel& model_;
};

} // namespace editor
