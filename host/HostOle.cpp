/*
 * OleInitialize runs only on the first call; its failure is kept and thrown on every call.
 */
#include "host/HostOle.h"

#include "host/Statements.h"

#include <ole2.h>

namespace host {

void EnsureOleStarted()
{
    static const HRESULT started = OleInitialize(nullptr);
    if (FAILED(started)) throw ScriptError("OLE does not start on the host's thread");
}

} // namespace host
