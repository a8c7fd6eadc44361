// TQzHPrintOptions: page margins, header and footer texts and flags, held for the component's
// interface; nothing in the editor prints with them.
#pragma once

#include "editor/Persistent.h"

#include <array>
#include <cstdint>
#include <string>

enum TQzHPrintFlag : uint8_t {
    pfSelectionOnly = 1 << 0,
    pfSelectionBold = 1 << 1,
    pfMonochrome = 1 << 2,
    pfUseBackgroundColor = 1 << 3,
};
using TQzHPrintFlags = uint8_t; // a set of TQzHPrintFlag bits

class TQzHPrintOptions final : public TPersistent {
public:
    std::string ClassName() const override { return "TQzHPrintOptions"; }
    // Copies the margins, texts and flags of another TQzHPrintOptions; any other source raises.
    void Assign(const TPersistent* source) override;

    // Margins by index: 1 left, 2 top, 3 right, 4 bottom.
    int32_t Margin(int32_t index) const { return margins_.at(static_cast<size_t>(index - 1)); }
    void SetMargin(int32_t index, int32_t value)
    {
        margins_.at(static_cast<size_t>(index - 1)) = value;
    }
    int32_t MarginLeft() const { return Margin(1); }
    int32_t MarginTop() const { return Margin(2); }
    int32_t MarginRight() const { return Margin(3); }
    int32_t MarginBottom() const { return Margin(4); }
    // Texts by index: 0 header, 1 footer.
    const std::string& Text(int32_t index) const { return texts_.at(static_cast<size_t>(index)); }
    void SetText(int32_t index, const std::string& value)
    {
        texts_.at(static_cast<size_t>(index)) = value;
    }
    const std::string& PageHeader() const { return Text(0); }
    const std::string& PageFooter() const { return Text(1); }
    TQzHPrintFlags Flags() const { return flags_; }
    void SetFlags(TQzHPrintFlags value) { flags_ = value; }

private:
    std::array<int32_t, 4> margins_{20, 15, 25, 25};
    std::array<std::string, 2> texts_;
    TQzHPrintFlags flags_ = pfSelectionBold | pfMonochrome;
};
