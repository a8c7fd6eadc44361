#pragma once
#include <cstddef>
#include <string_view>

namespace bitra {

// Strings the plug-in hands the host for keeps are GlobalAlloc memory (fixed, flags 0); the
// host frees them with GlobalFree, and frees this way what it leaves in such a variable.

// Frees the variable's old string, if any, then stores a fresh copy of text with its NUL.
void HostStringAssign(char*& variable, std::string_view text);

// Frees the variable's string, if any, and sets it to null.
void HostStringRelease(char*& variable);

} // namespace bitra

#include <string>

namespace bitra {

// A host string of length characters and its NUL, filled in place by the caller and freed when it
// goes out of scope: text handed to the host for one call, built without a second copy.
class HostStringBuffer {
public:
    explicit HostStringBuffer(size_t length);
    ~HostStringBuffer() { HostStringRelease(text_); }
    HostStringBuffer(const HostStringBuffer&) = delete;
    HostStringBuffer& operator=(const HostStringBuffer&) = delete;

    char* Data() { return text_; }

private:
    char* text_ = nullptr;
};

// The string-pointer variable of one interface-access request: starts null or with a host
// string copy of its text, and is released when it goes out of scope, also on an exception.
class HostVariable {
public:
    HostVariable() = default;
    explicit HostVariable(std::string_view text) { HostStringAssign(value_, text); }
    ~HostVariable() { HostStringRelease(value_); }
    HostVariable(const HostVariable&) = delete;
    HostVariable& operator=(const HostVariable&) = delete;

    char** Address() { return &value_; }
    bool IsNull() const { return value_ == nullptr; }
    std::string Text() const { return value_ != nullptr ? value_ : ""; }

private:
    char* value_ = nullptr;
};

} // namespace bitra
