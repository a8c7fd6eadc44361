// Binary files to hex text and back, through a transient editor's data core.
#include "plugin/Actions.h"
#include "plugin/HostServices.h"
#include "plugin/TransientEditor.h"
#include "plugin/WholeFile.h"

#include "editor/HexText.h"

#include <memory>

namespace bitra {

void BitraFileToHex(const ActionParams& params)
{
    TransientEditor editor;
    editor->LoadFromFile(params.Value(1));
    // AsHex's text, without first filling a string of twice the data's size with zeros.
    const auto size = static_cast<size_t>(editor->DataSize());
    auto text = std::make_unique_for_overwrite<char[]>(2 * size + 1);
    BytesToHexText(editor->DataPointer(), editor->DataSize(), text.get(), editor->SwapNibbles());
    WriteWholeFile(params.Value(2), {text.get(), 2 * size});
}

void BitraToFile(const ActionParams& params)
{
    TransientEditor editor;
    editor->SetAsHexInPlace(ReadWholeFile(params.Value(1)));
    editor->SaveToFile(params.Value(2), true);
}

void BitraFileToHexVar(const ActionParams& params)
{
    TransientEditor editor;
    editor->LoadFromFile(params.Value(1));
    SetHostVariable(params.VariableName(2), editor->AsHex());
}

void BitraVarToFile(const ActionParams& params)
{
    TransientEditor editor;
    editor->SetAsHexInPlace(GetHostVariable(params.VariableName(1)));
    editor->SaveToFile(params.Value(2), true);
}

} // namespace bitra
