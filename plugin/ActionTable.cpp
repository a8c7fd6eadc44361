/*
 * Holds the list of actions and group headers that the host is told about. Each row pairs an
 * action number with a name, a description, an array of parameter kinds and a parameter count.
 * RegisterActions hands every row, headers included, to the add-action service in array order.
 * ActionRows exposes the same array to readers such as the about box, which starts a new group at
 * each number-0 row. Row order does not follow action numbers, because ExecAction finds actions by
 * number, not by row position.
 */
#include "plugin/ActionTable.h"

#include "plugin/HostServices.h"

namespace bitra {
namespace {

// Short aliases keep each kind array readable: V is a value used as it stands, and N names a host
// variable.
constexpr uint8_t V = kValueParam;
constexpr uint8_t N = kVariableParam;

// A header has a single zero kind. So the last index the host gets is 0, matching the header's
// count of 0.
constexpr uint8_t kGroup[] = {0};
// Four values and then one variable name. The last index sent is 4 and the count is 5.
constexpr uint8_t kCreate[] = {V, V, V, V, N};
constexpr uint8_t kOneValue[] = {V};
constexpr uint8_t kTwoValues[] = {V, V};
constexpr uint8_t kValueThenVariable[] = {V, N};
constexpr uint8_t kVariableThenValue[] = {N, V};
// The two graphical actions pass eleven kinds with a count of ten, as hosts have always seen.
constexpr uint8_t kConfigure[] = {V, V, V, V, V, V, V, V, V, V, V};
// Slot 1 takes the object name as a value. The ten variable names after it receive the settings.
constexpr uint8_t kGetSettings[] = {V, N, N, N, N, N, N, N, N, N, N};
constexpr uint8_t kFourValuesThenVariable[] = {V, V, V, V, N};
constexpr uint8_t kThreeValues[] = {V, V, V};
constexpr uint8_t kValueThenThreeVariables[] = {V, N, N, N};

// In registration order; strings and kind arrays live as long as the library.
constexpr ActionRow kRows[] = {
    {0, "General Functions:", "", kGroup, 0},
    {1, "BitraCreate",
     "Attaches a Hex Editor control to an existing NeoBook Rectangle object and provides a "
     "series of commands for non-visual editing.",
     kCreate, 5},
    {2, "BitraRemove", "Removes the Hex editor attached to a Rectangle object.", kOneValue, 1},
    {3, "BitraLoad", "Reads the Hex data from a binary file and enable editing.", kTwoValues, 2},
    {4, "BitraSave",
     "Compiles the Hex data from a Hex Editor object into a Binary file and saves it.", kTwoValues,
     2},
    {7, "BitraFileToHex",
     "BitraFileToHex Saves a file's content as hex so that it can be edited with "
     "\"FileWrite\"/Etc. The original file will not be modified.",
     kTwoValues, 2},
    {8, "BitraToFile",
     "BitraToFile Converts a hex output-file (created with BitraFileToHex) to it's original "
     "format.",
     kTwoValues, 2},
    {11, "BitraFileToHexVar",
     "Loads a file into a variable as hex so it can be edited without creating temporary files "
     "and then recompiled/built with \"BitraVarToFile\"",
     kValueThenVariable, 2},
    {12, "BitraVarToFile",
     "Saves a variables hex content in it's original format, used to compile/rebuild files "
     "loaded with \"BitraFileToHexVar\".",
     kVariableThenValue, 2},
    {9, "BitraUndo", "Undos edits to the selected Hex Editor.", kOneValue, 1},
    {10, "BitraRedo", "Redos edits to the selected Hex Editor.", kOneValue, 1},
    {0, "Graphical Functions:", "", kGroup, 0},
    {5, "BitraConfigure", "Configures the appearance of a Hex Editor object.", kConfigure, 10},
    {6, "BitraGetSettings",
     "Retrieves the settings from a Hex Editor object and stores them in specified variables.",
     kGetSettings, 10},
    {0, "Search and Selection:", "", kGroup, 0},
    {13, "BitraFind",
     "Finds hex bytes or text in a Hex Editor object, selects the match and stores its offset, "
     "or counts the matches.",
     kFourValuesThenVariable, 5},
    {14, "BitraReplaceAll",
     "Replaces every match of hex bytes or text in a Hex Editor object as one undoable step and "
     "stores the number of replacements.",
     kFourValuesThenVariable, 5},
    {15, "BitraGoTo", "Moves the caret of a Hex Editor object to an offset, or by a distance.",
     kTwoValues, 2},
    {16, "BitraSelect", "Selects a range of bytes in a Hex Editor object.", kThreeValues, 3},
    {17, "BitraGetSelection",
     "Stores the start, the length and the hex text of the selection of a Hex Editor object.",
     kValueThenThreeVariables, 4},
    {18, "BitraReadValue",
     "Reads a number (an integer of 8 to 64 bits, or a float) at an offset of a Hex Editor object "
     "into a variable.",
     kFourValuesThenVariable, 5},
};

} // namespace

// The span covers all of kRows, so its size counts the three headers as well as the actions.
std::span<const ActionRow> ActionRows()
{
    return kRows;
}

// The last index sent is kinds.size() - 1. For example, kCreate gives 4 and kTwoValues gives 1,
// while both eleven-entry graphical arrays give 10, which equals their count.
void RegisterActions()
{
    for (const ActionRow& row : kRows)
        CallAddAction(Host().addAction, row.number, row.name, row.description, row.kinds.data(),
                      static_cast<int32_t>(row.kinds.size()) - 1, row.count);
}

} // namespace bitra
