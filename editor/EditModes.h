// editor::EditModes: the editing modes as the editor stores them. The insert flag is the user's
// choice; it takes effect only while insertion is allowed and the editor may change both the data's
// size and its bytes.
#pragma once

namespace editor {

struct EditModes {
    bool insert = false;
    bool allowInsert = true;
    bool noSizeChange = false;
    bool readOnlyView = false;
    bool wantTabs = true;

    // The effective insert mode.
    bool Inserting() const { return insert && allowInsert && !noSizeChange && !readOnlyView; }
};

} // namespace editor
