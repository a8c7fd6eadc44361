/*
 * Declares the functions behind the host's action numbers. ExecAction puts them in its table by
 * number, from BitraCreate at 1 to BitraReadValue at 18, so that table, not the order here,
 * decides which number runs which function. Each function reads its slots through ActionParams.
 */
#pragma once
// The eighteen actions. Each raises on failure; the dispatch turns the error into "[LastError]".
#include "plugin/ActionParams.h"

namespace bitra {

using Action = void (*)(const ActionParams&);

void BitraCreate(const ActionParams& params);
void BitraRemove(const ActionParams& params);
void BitraLoad(const ActionParams& params);
void BitraSave(const ActionParams& params);
// BitraConfigure and BitraGetSettings run the same three checks, in this order: the host version,
// the named object's window, then its attached editor. Only after those checks pass do they touch
// any settings.
void BitraConfigure(const ActionParams& params);
void BitraGetSettings(const ActionParams& params);
void BitraFileToHex(const ActionParams& params);
void BitraToFile(const ActionParams& params);
void BitraUndo(const ActionParams& params);
void BitraRedo(const ActionParams& params);
void BitraFileToHexVar(const ActionParams& params);
void BitraVarToFile(const ActionParams& params);
void BitraFind(const ActionParams& params);
void BitraReplaceAll(const ActionParams& params);
void BitraGoTo(const ActionParams& params);
void BitraSelect(const ActionParams& params);
void BitraGetSelection(const ActionParams& params);
void BitraReadValue(const ActionParams& params);

} // namespace bitra
