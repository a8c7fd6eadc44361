// The editor's exceptions. Each carries its exact message text; what() returns it unchanged.
#pragma once

#include <initializer_list>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

// The editor's own errors, each with one of the editor's fixed message texts.
class EQzHException : public std::runtime_error {
public:
    explicit EQzHException(const std::string& message) : std::runtime_error(message) {}
};

// A value that cannot be converted or assigned.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message) : std::runtime_error(message) {}
};

// Errors of the stream library: files that cannot be opened or created, short reads and writes.
class EStreamError : public std::runtime_error {
public:
    explicit EStreamError(const std::string& message) : std::runtime_error(message) {}
};

// A file cannot be opened, or may not be overwritten.
class EFOpenError : public EStreamError {
public:
    explicit EFOpenError(const std::string& message) : EStreamError(message) {}
};

// A file cannot be created or truncated.
class EFCreateError : public EStreamError {
public:
    explicit EFCreateError(const std::string& message) : EStreamError(message) {}
};

// A stream delivered fewer bytes than were asked for.
class EReadError : public EStreamError {
public:
    EReadError() : EStreamError("Stream read error") {}
};

// A stream accepted fewer bytes than were given.
class EWriteError : public EStreamError {
public:
    EWriteError() : EStreamError("Stream write error") {}
};

// A stream would grow past the 32-bit signed size limit. Derives std::bad_alloc so that callers
// treat it like any other failure to grow the buffer.
class EStreamTooLarge : public std::bad_alloc {
public:
    const char* what() const noexcept override
    {
        return "Out of memory: a stream cannot hold more than 2147483647 bytes";
    }
};

namespace editor {

// Replaces each "%s" of pattern, in order, by the next argument. Arguments are inserted verbatim:
// they are never read as a pattern themselves, so outside text (file names, system messages)
// cannot inject placeholders. A "%s" without an argument left stays as it is.
inline std::string FormatMessageText(std::string_view pattern,
                                     std::initializer_list<std::string_view> arguments)
{
    std::string text;
    auto next = arguments.begin();
    size_t start = 0;
    for (size_t mark = pattern.find("%s");
         mark != std::string_view::npos && next != arguments.end();
         mark = pattern.find("%s", start)) {
        text.append(pattern.substr(start, mark - start));
        text.append(*next++);
        start = mark + 2;
    }
    text.append(pattern.substr(start));
    return text;
}

} // namespace editor
