#include "plugin/AboutBox.h"

#include "plugin/ActionTable.h"
#include "plugin/FormBuilding.h"
#include "plugin/FormPictures.h"

#include "platform/ModalForm.h"

#include <windows.h>

#include <string>
#include <vector>

namespace bitra {
namespace {

using platform::FormControl;
using platform::FormControlKind;

enum AboutControl : int32_t { kImage1 = 3, kLabel1, kListBox1, kButton1 };

// "Version 1.1.0:", an empty line, then the action table's rows with an empty line before every
// group header but the first.
std::vector<std::string> AboutLines()
{
    std::vector<std::string> lines = {"Version 1.1.0:"};
    for (const ActionRow& row : ActionRows()) {
        if (row.number == 0) lines.emplace_back();
        lines.emplace_back(row.name);
    }
    return lines;
}

platform::FormDescription AboutBoxForm()
{
    platform::FormDescription form;
    form.caption = "About BitraEdit";
    form.clientWidth = 313;
    form.clientHeight = 197;
    form.font = PixelFont("Arial", 12);
    form.centeredOnScreen = true;

    FormControl image = FormItem(FormControlKind::Picture, kImage1, "Image1", 144, 8, 33, 33);
    image.picture = kEmblemPicture;

    FormControl title =
        FormItem(FormControlKind::Label, kLabel1, "Label1", 104, 40, 118, 22, "BitraEditor");
    title.font = PixelFont("Arial", 19);

    FormControl list = FormItem(FormControlKind::ListBox, kListBox1, "ListBox1", 24, 64, 265, 97);
    list.items = AboutLines();
    list.font = PixelFont("MS Sans Serif", 12);
    list.itemHeight = 13;

    FormControl ok = FormItem(FormControlKind::Button, kButton1, "Button1", 120, 164, 75, 25, "OK");
    ok.isDefault = true;

    form.controls = {image, title, list, ok};
    return form;
}

} // namespace

void ShowAboutBox()
{
    // Button1 carries no modal result: its click closes the box, as the close box does.
    platform::ShowModalForm(
        reinterpret_cast<platform::NativeWindow>(GetActiveWindow()), AboutBoxForm(),
        [](platform::RunningForm& form, int32_t) { form.Close(platform::ModalResult::Cancel); });
}

} // namespace bitra
