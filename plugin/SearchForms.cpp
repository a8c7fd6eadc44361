// The forms of the search and selection actions: the object box, then one box a slot, each with
// its variable selection button, as the conversion forms lay theirs out.
#include "plugin/PropertyFormParts.h"
#include "plugin/PropertyForms.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace bitra {
namespace {

// Rows step 60 pixels down from 72, below the object box, which spans 12 to 53. Within a row the
// label sits at the row's top, the edit 20 lower and the button 18 lower.
constexpr int32_t kClientWidth = 383;
constexpr int32_t kRowHeight = 60;
constexpr int32_t kFirstRowTop = 72;

// Captions and labels for slots 2 on; SearchForm adds slot 1, the object box, the same way for
// every action.
struct SearchFormLayout {
    const char* caption;
    std::vector<const char*> labels; // slots 2 on
};

// Action numbers 13 to 18 are BitraFind, BitraReplaceAll, BitraGoTo, BitraSelect,
// BitraGetSelection and BitraReadValue; any other number raises std::out_of_range.
SearchFormLayout LayoutOf(int32_t action)
{
    switch (action) {
    case 13:
        return {"BitraFind Properties",
                {"&Pattern to Find (hex digits, ?? for any byte, or text):",
                 "&Kind: hex, text, textnocase or utf16:",
                 "&Direction: next, previous, first, last or count:",
                 "&Variable to Store the Offset Found (-1: none) or the Count:"}};
    case 14:
        return {"BitraReplaceAll Properties",
                {"&Pattern to Find (hex digits, ?? for any byte, or text):",
                 "&Kind: hex, text, textnocase or utf16:", "&Replacement, of the Same Kind:",
                 "&Variable to Store the Number of Replacements:"}};
    case 15:
        return {"BitraGoTo Properties", {"&Offset, or +n / -n Bytes From the Caret:"}};
    case 16:
        return {"BitraSelect Properties",
                {"&Offset of the First Byte to Select:", "&Length in Bytes (0: no selection):"}};
    case 17:
        return {"BitraGetSelection Properties",
                {"&Variable to Store the Selection's Offset:",
                 "Variable to Store the Selection's &Length:",
                 "Variable to Store the Selection's &Hex Text:"}};
    case 18:
        return {"BitraReadValue Properties",
                {"&Offset (empty: the caret's):",
                 "&Type: int8/16/32/64, uint8/16/32/64, float or double:", "&Byte Order: le or be:",
                 "&Variable to Store the Value:"}};
    default:
        throw std::out_of_range("no search action " + std::to_string(action));
    }
}

// The names carry the slot number, as in Label3, Edit3 and ImageButton3, and the button fills that
// row's edit with a chosen variable. Pushing the edit's name makes slot order follow call order.
void AddSlotRow(PropertyForm& form, int32_t slot, int32_t top, const char* label)
{
    const std::string labelName = "Label" + std::to_string(slot);
    const std::string editName = "Edit" + std::to_string(slot);
    const std::string buttonName = "ImageButton" + std::to_string(slot);
    AddLabel(form, labelName.c_str(), 12, top, label);
    AddEdit(form, editName.c_str(), 12, top + 20, 335, 21);
    AddPictureButton(form, buttonName.c_str(), 354, top + 18, SelectVariable(editName));
    form.slots.push_back({editName});
}

} // namespace

PropertyForm SearchForm(int32_t action)
{
    const SearchFormLayout layout = LayoutOf(action);
    const auto rows = static_cast<int32_t>(layout.labels.size());
    // The OK row sits one row height past the last slot. BitraFind's 4 rows give 72 + 240 = 312
    // and a client height of 341; BitraGoTo's 1 row gives 132 and 161.
    const int32_t okTop = kFirstRowTop + rows * kRowHeight;
    PropertyForm form =
        NewPropertyForm(layout.caption, kClientWidth, okTop + 29, "MS Sans Serif", 11);
    AddLabel(form, "Label1", 12, 12, "&Rectangle Object With Hex Editor Control:");
    AddEdit(form, "Edit1", 12, 32, 333, 21);
    AddPictureButton(form, "ImageButton1", 352, 32, SelectObject("Edit1"));
    // Edit1 goes first so it is slot 1, and row r becomes slot r + 2.
    form.slots.push_back({"Edit1"});
    for (int32_t row = 0; row < rows; ++row)
        AddSlotRow(form, row + 2, kFirstRowTop + row * kRowHeight, layout.labels[row]);
    AddOkCancel(form, okTop);
    return form;
}

} // namespace bitra
