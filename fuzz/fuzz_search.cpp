// The byte search and the replacement of every match against a plain model.
//
// The input's first bytes make a pattern of 1 to 8 positions (exact values, any value, small and
// large sets), a start for the searches and a replacement; the rest is the data. Pattern and
// data draw their values from one of a few small alphabets (or all 256 values), so that matches
// and near matches abound and the vector scan's masked and listed tests both get their turn. The
// data lies in a block of exactly its size, so the sanitizer sees any read past it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "editor/search/ByteSearch.h"
#include "editor/search/ReplaceAll.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Check(bool condition)
{
    if (!condition) std::abort();
}

// The input, read from the front; past its end every byte reads as 0.
class InputReader {
public:
    InputReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    std::span<const uint8_t> Rest() const { return {data_ + at_, size_ - std::min(at_, size_)}; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

struct Alphabet {
    uint8_t values[4];
    uint32_t size; // 0: every byte value
};

// Pairs one bit apart (0/1, A/a), pairs further apart (0x00/0xFF), and everything.
constexpr Alphabet kAlphabets[] = {
    {{0, 1}, 2}, {{0, 1, 2}, 3}, {{'A', 'a', 'B', 'b'}, 4}, {{0x00, 0xFF, 0x10, 0x90}, 4}, {{}, 0},
};

uint8_t InAlphabet(const Alphabet& alphabet, uint8_t b)
{
    return alphabet.size == 0 ? b : alphabet.values[b % alphabet.size];
}

editor::ByteSet ReadPosition(InputReader& input, const Alphabet& alphabet)
{
    const uint8_t kind = input.Next();
    editor::ByteSet accepted;
    switch (kind % 4) {
    case 0:
        return editor::SingleByte(InAlphabet(alphabet, input.Next()));
    case 1:
        return editor::AnyByte();
    case 2: // up to 4 values: still an anchor
        for (int32_t n = 1 + (kind >> 2) % 4; n > 0; --n) {
            accepted.set(InAlphabet(alphabet, input.Next()));
        }
        return accepted;
    default: // up to 12 values: too many for an anchor with the full alphabet
        for (int32_t n = 5 + (kind >> 2) % 8; n > 0; --n) {
            accepted.set(InAlphabet(alphabet, input.Next()));
        }
        return accepted;
    }
}

// The plain model: every start tested against every position.
class Model {
public:
    Model(const editor::BytePattern& pattern, const Bytes& data)
        : pattern_(pattern), data_(data), size_(static_cast<int32_t>(data.size()))
    {
    }

    bool MatchesAt(int32_t start) const
    {
        if (start < 0 || start + pattern_.Length() > size_) return false;
        for (int32_t i = 0; i < pattern_.Length(); ++i) {
            if (!pattern_.Accepts(i, data_[start + i])) return false;
        }
        return true;
    }

    int32_t Forward(int32_t from) const
    {
        for (int32_t start = std::max(from, 0); start < size_; ++start) {
            if (MatchesAt(start)) return start;
        }
        return -1;
    }

    int32_t Backward(int32_t from) const
    {
        for (int32_t start = std::min(from, size_ - 1); start >= 0; --start) {
            if (MatchesAt(start)) return start;
        }
        return -1;
    }

    // The starts of the matches taken from the front, none overlapping the one before.
    std::vector<int32_t> Matches() const
    {
        std::vector<int32_t> starts;
        for (int32_t start = Forward(0); start >= 0; start = Forward(start + pattern_.Length())) {
            starts.push_back(start);
        }
        return starts;
    }

private:
    const editor::BytePattern& pattern_;
    const Bytes& data_;
    int32_t size_;
};

void CheckReplaceAll(const editor::ByteSearch& search, const Model& model, const Bytes& data,
                     const uint8_t* block, const Bytes& replacement)
{
    const auto size = static_cast<int32_t>(data.size());
    const std::vector<int32_t> starts = model.Matches();
    const editor::ReplaceAllResult result = editor::ReplaceAll(block, size, search, replacement);
    Check(result.count == static_cast<int32_t>(starts.size()));
    if (starts.empty()) {
        Check(result.rangeStart == -1 && result.rangeEnd == -1 && result.bytes.empty());
        return;
    }
    Check(result.rangeStart == starts.front());
    Check(result.rangeEnd == starts.back() + search.Length());
    Bytes expected;
    int32_t copied = starts.front();
    for (const int32_t start : starts) {
        expected.insert(expected.end(), data.begin() + copied, data.begin() + start);
        expected.insert(expected.end(), replacement.begin(), replacement.end());
        copied = start + search.Length();
    }
    Check(result.bytes == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t inputSize)
{
    InputReader reader(input, inputSize);
    const uint8_t shape = reader.Next();
    const Alphabet& alphabet = kAlphabets[(shape >> 3) % std::size(kAlphabets)];
    std::vector<editor::ByteSet> positions(1 + shape % 8);
    for (editor::ByteSet& accepted : positions) accepted = ReadPosition(reader, alphabet);
    const int32_t fromSeed = reader.Next() | reader.Next() << 8;
    Bytes replacement(reader.Next() % 8);
    for (uint8_t& b : replacement) b = InAlphabet(alphabet, reader.Next());

    Bytes data;
    for (const uint8_t b : reader.Rest()) data.push_back(InAlphabet(alphabet, b));
    const auto size = static_cast<int32_t>(data.size());
    const auto block = std::make_unique<uint8_t[]>(data.size());
    std::copy(data.begin(), data.end(), block.get());

    const editor::BytePattern pattern(positions);
    const editor::ByteSearch search(pattern);
    const Model model(pattern, data);
    // from runs from -1 to size + 1: both ends and one beyond each.
    const int32_t from = fromSeed % (size + 3) - 1;
    Check(search.FindForward(block.get(), size, std::min(from, size)) ==
          model.Forward(std::min(from, size)));
    Check(search.FindBackward(block.get(), size, from) == model.Backward(from));
    Check(search.FindBackward(block.get(), size, size - 1) == model.Backward(size - 1));
    Check(search.CountMatches(block.get(), size) == static_cast<int32_t>(model.Matches().size()));
    CheckReplaceAll(search, model, data, block.get(), replacement);
    return 0;
}
