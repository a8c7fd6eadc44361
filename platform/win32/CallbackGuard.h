// The one way a function that Windows or OLE calls back (a window, subclass or dialog procedure,
// a timer or enumeration callback, a COM method) keeps exceptions in: no exception may unwind into
// a system frame. On i686, whose DWARF unwinder cannot cross such a frame, one that does ends in
// terminate, even when a catch waits beyond it.
#pragma once

namespace platform::win32 {

// body's answer; failed when body throws anything.
template <typename Answer, typename Body>
Answer AnswerOr(Answer failed, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        return failed;
    }
}

} // namespace platform::win32
