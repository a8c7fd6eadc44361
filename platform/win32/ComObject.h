// The reference counting and QueryInterface of a COM object that implements one interface:
// made with one reference (its maker's), freed by the last Release. A class derives from
// ComObject<Interface> and writes only the interface's own methods.
#pragma once

#include <objbase.h>
#include <windows.h>

#include <memory>

namespace platform::win32 {

template <typename Interface>
class ComObject : public Interface {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(Interface))) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override
    {
        return static_cast<ULONG>(::InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = ::InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // The references held now.
    LONG References() const { return references_; }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    LONG references_ = 1;
};

// Drops its maker's reference to a COM object at the end of a scope.
struct ComRelease {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Object>
using ComOwner = std::unique_ptr<Object, ComRelease>;

} // namespace platform::win32
