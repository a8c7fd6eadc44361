/*
 * Loads the plug-in library and resolves its nine named exports into a list of name and address
 * pairs. Every export call goes through Call, which finds the address by name and passes the
 * arguments on to CallRegister. An export that is not in the list makes Call throw a script error
 * naming it: one Load has not resolved, or any export after Unload has cleared the list. Each call
 * resets gStackImbalance first and reports a fault if the callee left the stack unbalanced. The
 * typed wrappers only turn pointers and numbers into register-sized words.
 */
#include "host/PluginModule.h"

#include "host/HostWorld.h"
#include "host/RegisterCall.h"
#include "host/Statements.h"

namespace host {
namespace {

// The order matters to Unload, which keeps the first entry's address as a point inside the
// library's code.
constexpr const char* kExportNames[] = {
    "nbInitPlugIn",
    "nbRegisterPlugIn",
    "nbRegisterScriptProcessor",
    "nbRegisterInterfaceAccess",
    "nbRegisterStreamAccess",
    "nbExecAction",
    "nbEditAction",
    "nbMessage",
    "nbAbout",
};

uintptr_t Word(const void* pointer)
{
    return reinterpret_cast<uintptr_t>(pointer);
}

} // namespace

bool PluginModule::Load(const std::string& path, std::string& error)
{
    module_ = LoadLibraryA(path.c_str());
    if (module_ == nullptr) {
        error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    for (const char* name : kExportNames) {
        FARPROC address = GetProcAddress(module_, name);
        if (address == nullptr) {
            error = path + " does not export " + name;
            return false;
        }
        exports_.emplace_back(name, address);
    }
    return true;
}

uintptr_t PluginModule::Call(const char* name, uintptr_t a1, uintptr_t a2, uintptr_t a3,
                             std::vector<uintptr_t> stackArgs)
{
    const void* address = nullptr;
    // The whole list is searched; with no entry for name the address stays null, as it does after
    // Unload.
    for (const auto& [exportName, exportAddress] : exports_)
        if (exportName == name) address = reinterpret_cast<const void*>(exportAddress);
    if (address == nullptr) throw ScriptError(std::string("the plug-in is unloaded: no ") + name);
    // Cleared before each call, so a value left by an earlier call is never reported against this
    // one.
    gStackImbalance = 0;
    const uintptr_t result = CallRegister(address, a1, a2, a3, stackArgs.size(), stackArgs.data());
    if (gStackImbalance != 0) Fault(std::string(name) + " returned with an unbalanced stack");
    return result;
}

void PluginModule::InitPlugIn(uint32_t hostValue, char** name, char** author, char** description)
{
    // The fourth argument has no register of its own, so it goes in stackArgs; on x86-64 it
    // becomes the fourth ordinary argument.
    Call("nbInitPlugIn", hostValue, Word(name), Word(author), {Word(description)});
}

void PluginModule::RegisterAll(bool withInterfaceAccess)
{
    // The second host pointer means nothing to the plug-in; a recognisable value shows misuse.
    static const char kSecondHostPointer[] = "host";
    Call("nbRegisterPlugIn", Word(reinterpret_cast<const void*>(&AddActionEntry)),
         Word(kSecondHostPointer), Word(reinterpret_cast<const void*>(&GetVariableEntry)),
         {Word(reinterpret_cast<const void*>(&SetVariableEntry))});
    RegisterInterfaceAccess(withInterfaceAccess);
    Call("nbRegisterScriptProcessor", 0x5C0001);
    Call("nbRegisterStreamAccess", 0x5C0002);
}

void PluginModule::RegisterInterfaceAccess(bool present)
{
    // The Host NoInterfaceAccess statement calls this again after RegisterAll with present false,
    // passing 0 in place of the entry's address.
    Call("nbRegisterInterfaceAccess",
         present ? Word(reinterpret_cast<const void*>(&InterfaceAccessEntry)) : 0);
}

uintptr_t PluginModule::ExecAction(int32_t number, char** slots)
{
    return Call("nbExecAction", static_cast<uintptr_t>(number), Word(slots));
}

uintptr_t PluginModule::EditAction(int32_t number, char** slots)
{
    return Call("nbEditAction", static_cast<uintptr_t>(number), Word(slots));
}

void PluginModule::Message(int32_t code)
{
    Call("nbMessage", static_cast<uintptr_t>(code));
}

void PluginModule::About()
{
    Call("nbAbout");
}

bool PluginModule::Unload()
{
    if (module_ == nullptr || exports_.empty()) throw ScriptError("the plug-in is unloaded");
    // The address is taken before the list is cleared, so that it can be looked up after
    // FreeLibrary.
    const auto code = reinterpret_cast<LPCSTR>(exports_.front().second);
    exports_.clear();
    FreeLibrary(module_);
    module_ = nullptr;
    HMODULE stillThere = nullptr;
    // With UNCHANGED_REFCOUNT the lookup takes no reference, so asking does not keep the library
    // alive. It succeeds only if a module still maps that address.
    return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              code, &stillThere) != FALSE;
}

} // namespace host
