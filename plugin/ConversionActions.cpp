// Binary files to hex text and back, streamed block by block without an editor (see
// editor/HexFileConversion.h). The variable actions build the host's string in place, and decode
// the host's own text, so that neither holds a second copy of the text.
#include "plugin/Actions.h"
#include "plugin/HostServices.h"
#include "plugin/HostStrings.h"

#include "editor/HexFileConversion.h"

namespace bitra {

void BitraFileToHex(const ActionParams& params)
{
    editor::ConvertFileToHexFile(params.Value(1), params.Value(2));
}

void BitraToFile(const ActionParams& params)
{
    editor::ConvertHexFileToFile(params.Value(1), params.Value(2));
}

void BitraFileToHexVar(const ActionParams& params)
{
    const std::string fileName = params.Value(1);
    platform::File source = editor::OpenConversionSource(fileName);
    const auto length = static_cast<size_t>(editor::VariableTextLength(source, fileName));
    HostStringBuffer text(length);
    editor::EncodeFileToText(source, text.Data(), length);
    source.Close();
    Host().setVariable(params.VariableName(2), text.Data());
}

void BitraVarToFile(const ActionParams& params)
{
    editor::ConvertHexTextToFile(HostVariableText(params.VariableName(1)), params.Value(2));
}

} // namespace bitra
