// The OLE handles of the portable seams on Win32: each handle is the interface pointer itself, so
// converting is a cast both ways. And failing result codes turned into OleError.
#pragma once

#include <ole2.h>
#include <windows.h>

#include "platform/OleObject.h"

namespace platform::win32 {

inline IDataObject* ToCom(DataObject* object)
{
    return reinterpret_cast<IDataObject*>(object);
}
inline IDropTarget* ToCom(DropTarget* target)
{
    return reinterpret_cast<IDropTarget*>(target);
}
inline IDropSource* ToCom(DropSource* source)
{
    return reinterpret_cast<IDropSource*>(source);
}
inline DataObject* ToHandle(IDataObject* object)
{
    return reinterpret_cast<DataObject*>(object);
}
inline DropTarget* ToHandle(IDropTarget* target)
{
    return reinterpret_cast<DropTarget*>(target);
}
inline DropSource* ToHandle(IDropSource* source)
{
    return reinterpret_cast<DropSource*>(source);
}

// The OleError for result, with the system's text for it when it has one.
OleError ToOleError(HRESULT result);

// Raises ToOleError(result) when result is a failure code.
inline void ThrowIfFailed(HRESULT result)
{
    if (FAILED(result)) {
        throw ToOleError(result);
    }
}

} // namespace platform::win32
