#pragma once
// The property forms by family, each with its action's adjustments applied.
#include "plugin/PropertyForm.h"

namespace bitra {

// TEditForm1: BitraCreate (1) and BitraRemove (2).
PropertyForm AttachForm(int32_t action);
// TEditForm2 and TEditForm4: BitraLoad (3) and BitraSave (4).
PropertyForm LoadSaveForm(int32_t action);
// TEditForm11: BitraUndo (9) and BitraRedo (10).
PropertyForm HistoryForm(int32_t action);
// TEditForm7: BitraConfigure (5) and BitraGetSettings (6).
PropertyForm AppearanceForm(int32_t action);
// TEditForm9: BitraFileToHex (7) and BitraToFile (8); TEditForm40: BitraFileToHexVar (11);
// TEditForm44: BitraVarToFile (12).
PropertyForm ConversionForm(int32_t action);
// The search and selection forms: BitraFind (13), BitraReplaceAll (14), BitraGoTo (15),
// BitraSelect (16), BitraGetSelection (17) and BitraReadValue (18).
PropertyForm SearchForm(int32_t action);

} // namespace bitra
