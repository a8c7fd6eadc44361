// Binary files to hex text and back, through a transient editor's data core.
#include "plugin/Actions.h"
#include "plugin/HostServices.h"
#include "plugin/TransientEditor.h"
#include "plugin/WholeFile.h"

namespace bitra {

void BitraFileToHex(const ActionParams& params)
{
    TransientEditor editor;
    editor->LoadFromFile(params.Value(1));
    WriteWholeFile(params.Value(2), editor->AsHex());
}

void BitraToFile(const ActionParams& params)
{
    TransientEditor editor;
    editor->SetAsHex(ReadWholeFile(params.Value(1)));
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
    editor->SetAsHex(GetHostVariable(params.VariableName(1)));
    editor->SaveToFile(params.Value(2), true);
}

} // namespace bitra
