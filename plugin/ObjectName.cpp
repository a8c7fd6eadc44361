/*
 * SameObjectName compares two names character by character after folding only ASCII a-z, so other
 * letters must match exactly.
 */
#include "plugin/ObjectName.h"

namespace bitra {
namespace {

char FoldAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool SameObjectName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAsciiLetter(a[i]) != FoldAsciiLetter(b[i])) return false;
    return true;
}

} // namespace bitra
