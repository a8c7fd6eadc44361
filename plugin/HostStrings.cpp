/*
 * Host strings are allocated with GlobalAlloc and released with GlobalFree. Each one has a NUL one
 * byte past its text.
 */
#include "plugin/HostStrings.h"

#include <windows.h>

#include <cstring>
#include <new>

namespace bitra {

void HostStringAssign(char*& variable, std::string_view text)
{
    // The old string is freed first. If the allocation then fails, the variable is left null
    // rather than pointing at freed memory.
    HostStringRelease(variable);
    auto* copy = static_cast<char*>(GlobalAlloc(0, text.size() + 1));
    if (copy == nullptr) throw std::bad_alloc();
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    variable = copy;
}

HostStringBuffer::HostStringBuffer(size_t length)
    : text_(static_cast<char*>(GlobalAlloc(0, length + 1)))
{
    if (text_ == nullptr) throw std::bad_alloc();
    // Only the terminator is set here; the caller fills the length bytes before it.
    text_[length] = '\0';
}

void HostStringRelease(char*& variable)
{
    if (variable != nullptr) GlobalFree(variable);
    variable = nullptr;
}

} // namespace bitra
