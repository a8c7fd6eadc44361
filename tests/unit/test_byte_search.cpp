/*
 * Tests ByteSearch and ReplaceAll. ByteSearch finds a BytePattern, one byte set per position, in a
 * buffer forward or backward, and counts matches that do not overlap. ReplaceAll builds one block
 * that replaces the span of every match. Patterns are written as readable strings and turned into
 * ByteSet lists by Pattern, and data is copied into a vector of exactly its length. Tables cover
 * the edge cases; one test places a lone match around 16- and 64-byte block edges among near
 * misses; a seeded random test compares each result with NaiveSearch, which checks every start
 * position with Accepts.
 */
#include "editor/search/ByteSearch.h"
#include "editor/search/ReplaceAll.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using editor::BytePattern;
using editor::ByteSearch;
using editor::ByteSet;
using Bytes = std::vector<uint8_t>;

// A pattern written readably: ? accepts any value, [xyz] accepts x, y or z, any other character
// accepts itself.
BytePattern Pattern(std::string_view written)
{
    // One ByteSet per pattern position, in order. For example, "a?[xy]" gives {a}, then every
    // value, then {x, y}.
    std::vector<ByteSet> positions;
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '?') {
            positions.push_back(editor::AnyByte());
        } else if (written[i] == '[') {
            ByteSet set;
            // The scan starts past the '[' and stops on the ']', which the outer ++i then skips.
            // Every '[' needs a closing ']', because the scan checks for no end. "[]" gives an
            // empty set, which BytePattern refuses.
            for (++i; written[i] != ']'; ++i) set.set(static_cast<uint8_t>(written[i]));
            positions.push_back(set);
        } else {
            positions.push_back(editor::SingleByte(static_cast<uint8_t>(written[i])));
        }
    }
    return BytePattern(positions);
}

// Exactly the text's bytes, in a block of their size, so that the sanitizers catch a read past
// the data.
Bytes DataOf(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

// from is where the search starts; found is the expected start of the match, or -1 when there is
// none.
struct FindCase {
    std::string data;
    std::string pattern;
    int32_t from;
    int32_t found;
};

TEST(BytePattern, HoldsWhatEachPositionAccepts)
{
    // Only a position with a single accepted value is exact, so the wildcard and the two-value set
    // both report false.
    const BytePattern pattern = Pattern("a?[xy]");
    EXPECT_EQ(pattern.Length(), 3);
    EXPECT_TRUE(pattern.IsExact(0));
    EXPECT_EQ(pattern.ExactValue(0), 'a');
    EXPECT_FALSE(pattern.IsExact(1));
    EXPECT_FALSE(pattern.IsExact(2));
    EXPECT_TRUE(pattern.Accepts(1, 0x00) && pattern.Accepts(1, 0xFF));
    EXPECT_TRUE(pattern.Accepts(2, 'y'));
    EXPECT_FALSE(pattern.Accepts(2, 'z'));
    EXPECT_FALSE(pattern.IsAllExact());
    const uint8_t bytes[] = {1, 2, 0xFF};
    EXPECT_TRUE(BytePattern::Exact(bytes).IsAllExact());
}

TEST(BytePattern, RefusesNoPositionsAndAPositionThatAcceptsNothing)
{
    // An empty position list, Exact of no bytes, and any position whose set is empty all throw
    // std::invalid_argument.
    EXPECT_THROW(BytePattern(std::vector<ByteSet>{}), std::invalid_argument);
    EXPECT_THROW(BytePattern::Exact({}), std::invalid_argument);
    EXPECT_THROW(BytePattern({editor::SingleByte(1), ByteSet()}), std::invalid_argument);
}

TEST(ByteSearch, FindsTheFirstWholeMatchAtOrAfterFrom)
{
    // A match must end inside the data: in "abcab" from 1, the "ab" at 3 is no match. A negative
    // from starts at 0, and a from at or past the end finds nothing.
    const FindCase cases[] = {
        {"", "a", 0, -1},        {"ab", "abc", 0, -1},        {"abc", "abc", 0, 0},
        {"xxabc", "abc", 0, 2},  {"xxabc", "abc", 2, 2},      {"xxabc", "abc", 3, -1},
        {"xxabc", "abc", 5, -1}, {"abcab", "abc", 1, -1},     {"aaaaa", "aaa", 1, 1},
        {"aaaaa", "aaa", -4, 0}, {"xaZcaYc", "a?c", 0, 1},    {"xaZcaYc", "a?c", 2, 4},
        {"bac", "[ab]c", 0, 1},  {"acbc", "[ab]c", 1, 2},     {"xyz", "???", 0, 0},
        {"xyz", "????", 0, -1},  {"xyz", "[xyz][xyz]", 1, 1},
    };
    for (const auto& c : cases) {
        const Bytes data = DataOf(c.data);
        EXPECT_EQ(ByteSearch(Pattern(c.pattern))
                      .FindForward(data.data(), static_cast<int32_t>(data.size()), c.from),
                  c.found)
            << '"' << c.data << "\" \"" << c.pattern << "\" from " << c.from;
    }
}

TEST(ByteSearch, FindsTheLastWholeMatchAtOrBeforeFrom)
{
    // Backward returns the last start at or before from whose whole match fits. From 99, past the
    // end of "xxabc", it still finds 2; from 3 it finds the match at 2, which covers from; a
    // negative from finds nothing.
    const FindCase cases[] = {
        {"", "a", 0, -1},         {"ab", "abc", 1, -1},     {"abc", "abc", 2, 0},
        {"xxabc", "abc", 4, 2},   {"xxabc", "abc", 3, 2},   {"xxabc", "abc", 2, 2},
        {"xxabc", "abc", 1, -1},  {"xxabc", "abc", 99, 2},  {"abcxabc", "abc", 5, 4},
        {"abcxabc", "abc", 3, 0}, {"abc", "abc", -1, -1},   {"aaaaa", "aaa", 4, 2},
        {"xaZcaYc", "a?c", 6, 4}, {"xaZcaYc", "a?c", 3, 1}, {"bcac", "[ab]c", 3, 2},
        {"xyz", "??", 2, 1},
    };
    for (const auto& c : cases) {
        const Bytes data = DataOf(c.data);
        EXPECT_EQ(ByteSearch(Pattern(c.pattern))
                      .FindBackward(data.data(), static_cast<int32_t>(data.size()), c.from),
                  c.found)
            << '"' << c.data << "\" \"" << c.pattern << "\" from " << c.from;
    }
}

TEST(ByteSearch, CountsMatchesThatDoNotOverlap)
{
    // Counting resumes after the end of each match. So "aaaaa" holds two "aa" and one "aaa", and
    // 101 'a's hold 50 "aa" with one byte left over.
    const struct {
        std::string data;
        std::string pattern;
        int32_t count;
    } cases[] = {
        {"", "a", 0},          {"abc", "abcd", 0},
        {"aaaaa", "aaa", 1},   {"aaaaa", "aa", 2},
        {"aaaaaa", "aa", 3},   {"abcabcab", "abc", 2},
        {"a.b.c.", "?.", 3},   {std::string(101, 'a'), "aa", 50},
        {"xAyBzC", "[AB]", 2}, {"abab", "??", 2},
    };
    for (const auto& c : cases) {
        const Bytes data = DataOf(c.data);
        EXPECT_EQ(ByteSearch(Pattern(c.pattern))
                      .CountMatches(data.data(), static_cast<int32_t>(data.size())),
                  c.count)
            << '"' << c.data << "\" \"" << c.pattern << '"';
    }
}

// One match in longer data, at offsets on and next to the vector scan's 16- and 64-byte block
// edges and at both ends, among decoys that pass some of the pattern's tests but not all.
TEST(ByteSearch, FindsALoneMatchAtEveryOffsetFromBothDirections)
{
    const struct {
        std::string pattern;
        std::string match;
        std::string decoy;
    } cases[] = {
        {"Q", "Q", "q"},
        {"QRST", "QRST", "QRSx"},
        {"Q??T", "QxyT", "Qxyx"},
        {"[Qq]R[Ss]T", "qRST", "QRsx"},
        {"??Q", "abQ", "abq"},
        {"Q?", "Qz", "qz"},
        {std::string("\0\0Q", 3), std::string("\0\0Q", 3), std::string("\0\0q", 3)},
    };
    // 300 bytes of 'x' reach past every block edge tested. A decoy every 11 bytes lands at varying
    // offsets within the blocks.
    constexpr int32_t kSize = 300;
    constexpr int32_t kDecoyEvery = 11;
    for (const auto& c : cases) {
        const ByteSearch search(Pattern(c.pattern));
        const auto length = static_cast<int32_t>(c.match.size());
        for (const int32_t at :
             {0, 1, 15, 16, 17, 63, 64, 65, 127, 150, kSize - length - 1, kSize - length}) {
            Bytes data(kSize, 'x');
            // Decoys go only where they clear the match: at least two bytes before it, or more
            // than length bytes past its start. So none overlaps or touches it. The loop bound
            // keeps each decoy inside the data, as every decoy has the match's length.
            for (int32_t i = 0; i + length <= kSize; i += kDecoyEvery) {
                if (i + length + 1 < at || i > at + length) {
                    std::copy(c.decoy.begin(), c.decoy.end(), data.begin() + i);
                }
            }
            // The match is written last, so it overwrites whatever 'x' or decoy bytes lay at its
            // place.
            std::copy(c.match.begin(), c.match.end(), data.begin() + at);
            const std::string where = c.match + " at " + std::to_string(at);
            // Searching from either side of at, and counting, shows that no decoy is taken for a
            // match. For at 0, at - 1 is -1, which finds nothing backward as the table above
            // shows.
            EXPECT_EQ(search.FindForward(data.data(), kSize, 0), at) << where;
            EXPECT_EQ(search.FindForward(data.data(), kSize, at + 1), -1) << where;
            EXPECT_EQ(search.FindBackward(data.data(), kSize, kSize - 1), at) << where;
            EXPECT_EQ(search.FindBackward(data.data(), kSize, at - 1), -1) << where;
            EXPECT_EQ(search.CountMatches(data.data(), kSize), 1) << where;
        }
    }
}

// The search against the plainest model, on random data of few values (so that matches and near
// matches abound) and random patterns of exact values, wildcards and sets.
class NaiveSearch {
public:
    explicit NaiveSearch(const BytePattern& pattern) : pattern_(pattern) {}

    // Starts that are negative, or too close to the end for the whole pattern, are no match. So
    // Forward and Backward may be given any from without clamping it.
    bool MatchesAt(const Bytes& data, int32_t start) const
    {
        if (start < 0 || start + pattern_.Length() > static_cast<int32_t>(data.size())) {
            return false;
        }
        for (int32_t i = 0; i < pattern_.Length(); ++i) {
            if (!pattern_.Accepts(i, data[start + i])) return false;
        }
        return true;
    }

    // A negative from walks through starts that MatchesAt refuses, and so acts as 0.
    int32_t Forward(const Bytes& data, int32_t from) const
    {
        for (int32_t p = from; p < static_cast<int32_t>(data.size()); ++p) {
            if (MatchesAt(data, p)) return p;
        }
        return -1;
    }

    int32_t Backward(const Bytes& data, int32_t from) const
    {
        for (int32_t p = from; p >= 0; --p) {
            if (MatchesAt(data, p)) return p;
        }
        return -1;
    }

private:
    BytePattern pattern_;
};

BytePattern RandomPattern(std::mt19937& random, uint8_t values)
{
    // One to six positions. Kind 0 (one draw in eight) accepts every value; kinds 1 to 5 accept
    // one value; kinds 6 and 7 take two draws, which may coincide. Values come from the same
    // 0..values-1 range as the data, and no set is left empty, so BytePattern accepts the result.
    std::vector<ByteSet> positions(1 + random() % 6);
    for (ByteSet& accepted : positions) {
        const uint32_t kind = random() % 8;
        if (kind == 0) {
            accepted.set();
        } else {
            for (uint32_t n = kind < 6 ? 1 : 2; n > 0; --n) accepted.set(random() % values);
        }
    }
    return BytePattern(positions);
}

TEST(ByteSearch, AgreesWithANaiveSearchOnRandomData)
{
    // A fixed seed replays the same rounds on every run, so a reported round number identifies the
    // failing data.
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        // Two to five distinct values, in data of 0 to 399 bytes. from runs from 0 up to the size
        // itself, so forward searches also start at the very end.
        const auto values = static_cast<uint8_t>(2 + random() % 4);
        Bytes data(random() % 400);
        for (uint8_t& b : data) b = static_cast<uint8_t>(random() % values);
        const BytePattern pattern = RandomPattern(random, values);
        const ByteSearch search(pattern);
        const NaiveSearch naive(pattern);
        const auto size = static_cast<int32_t>(data.size());
        const auto from = static_cast<int32_t>(random() % (data.size() + 1));
        EXPECT_EQ(search.FindForward(data.data(), size, from), naive.Forward(data, from)) << round;
        // Held at 0 or more because from may be 0. Otherwise it is from - 1, so the backward
        // search starts just before the forward one.
        const int32_t backwardFrom = std::max(from - 1, 0);
        EXPECT_EQ(search.FindBackward(data.data(), size, backwardFrom),
                  naive.Backward(data, backwardFrom))
            << round;
    }
}

// rangeStart and rangeEnd bound the span from the first match's start to the last match's end,
// both -1 without a match. bytes is what replaces that span.
struct ReplaceCase {
    std::string data;
    std::string pattern;
    std::string replacement;
    int32_t count;
    int32_t rangeStart;
    int32_t rangeEnd;
    std::string bytes;
};

TEST(ReplaceAll, BuildsTheRangeFromTheFirstMatchToTheEndOfTheLastWithEveryMatchReplaced)
{
    // For "xxabxxabxx" the matches start at 2 and 6, so the range is 2..8 and bytes is "XYZ" +
    // "xx" + "XYZ". Replacements are not searched again ("ab" by "abab" counts 2). "aaaaa" with
    // "aa" matches at 0 and 2 only, leaving the last 'a' outside the range.
    const ReplaceCase cases[] = {
        {"xxabxxabxx", "ab", "XYZ", 2, 2, 8, "XYZxxXYZ"},
        {"xxabxxabxx", "ab", "Q", 2, 2, 8, "QxxQ"},
        {"xxabxxabxx", "ab", "", 2, 2, 8, "xx"},
        {"abab", "ab", "abab", 2, 0, 4, "abababab"},
        {"aaaaa", "aa", "b", 2, 0, 4, "bb"},
        {"aaaaa", "aa", "aaa", 2, 0, 4, "aaaaaa"},
        {std::string(101, 'a'), "aa", "b", 50, 0, 100, std::string(50, 'b')},
        {"abcadc", "a?c", "X", 2, 0, 6, "XX"},
        {"-Ab-aB-", "[Aa][Bb]", "ab", 2, 1, 6, "ab-ab"},
        {"xyz", "ab", "Q", 0, -1, -1, ""},
        {"", "ab", "Q", 0, -1, -1, ""},
    };
    for (const auto& c : cases) {
        const Bytes data = DataOf(c.data);
        const Bytes replacement = DataOf(c.replacement);
        const editor::ReplaceAllResult result =
            editor::ReplaceAll(data.data(), static_cast<int32_t>(data.size()),
                               ByteSearch(Pattern(c.pattern)), replacement);
        const std::string where =
            '"' + c.data + "\" \"" + c.pattern + "\" by \"" + c.replacement + '"';
        EXPECT_EQ(result.count, c.count) << where;
        EXPECT_EQ(result.rangeStart, c.rangeStart) << where;
        EXPECT_EQ(result.rangeEnd, c.rangeEnd) << where;
        EXPECT_EQ(std::string(result.bytes.begin(), result.bytes.end()), c.bytes) << where;
    }
}

TEST(ReplaceAll, RefusesToGrowTheDataPastTheLargestSize)
{
    // Each of the 2^20 bytes matches "a" and would become 4096 bytes, a result of 2^32 bytes, more
    // than an int32_t size holds. ReplaceAll throws std::length_error instead of building it.
    const Bytes data(1 << 20, 'a');
    const Bytes replacement(4096, 'b');
    EXPECT_THROW(editor::ReplaceAll(data.data(), static_cast<int32_t>(data.size()),
                                    ByteSearch(Pattern("a")), replacement),
                 std::length_error);
}

} // namespace
