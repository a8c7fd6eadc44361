/*
 * Reads grid, layout and document on each call and caches nothing.
 */
#include "editor/input/InputModel.h"

#include <algorithm>

namespace editor {

int32_t InputModel::CaretOffset() const
{
    // With ten bytes and the caret on append cell 10, this gives 9; empty data gives 0.
    return std::clamp(CaretCell().offset, 0, std::max(0, DataSize() - 1));
}

bool InputModel::InCharPane() const
{
    return DataSize() > 0 && layout.IsCharPaneColumn(grid.Col());
}

int32_t InputModel::LastPosition() const
{
    return std::max(0, Inserting() ? DataSize() : DataSize() - 1);
}

} // namespace editor
