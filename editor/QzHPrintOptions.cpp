/*
 * Copies every print setting from another TQzHPrintOptions; any other source is handed to
 * TPersistent::Assign.
 */
#include "editor/QzHPrintOptions.h"

void TQzHPrintOptions::Assign(const TPersistent* source)
{
    const auto* options = dynamic_cast<const TQzHPrintOptions*>(source);
    if (options == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    margins_ = options->margins_;
    texts_ = options->texts_;
    flags_ = options->flags_;
}
