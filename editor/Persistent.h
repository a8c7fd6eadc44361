// TPersistent: an object whose published state another object of its kind can copy with
// Assign; assigning from another kind, or from nothing, raises "Cannot assign a %s to a %s".
#pragma once

#include "editor/QzHExceptions.h"

#include <string>

class TPersistent {
public:
    virtual ~TPersistent() = default;
    virtual std::string ClassName() const = 0;

    // The default accepts no source.
    virtual void Assign(const TPersistent* source)
    {
        throw EConvertError(editor::FormatMessageText(
            "Cannot assign a %s to a %s", {source ? source->ClassName() : "nil", ClassName()}));
    }
};
