#pragma once
// What the mail and settings panels ask of the town main screen, filled by the town screen
// when it opens (and emptied when it closes): slide it out while a panel covers it and back
// in afterwards (the settings red dot is refreshed then). Listed with the seam audit while
// filled; empty while no town screen is open.

#include "platform/core/SeamAudit.h"

#include <functional>

namespace Orvik
{
#define TOWN_SCREEN_HOOKS(X)                                                                                           \
    X(isOpen, bool())                                                                                                  \
    X(hideTownMainUI, void())                                                                                          \
    X(showTownMainUI, void())                                                                                          \
    X(isInReview, bool()) /* The store-review switch of the live events (review layouts hide some controls). */

struct TownScreenHooks
{
    SEAM_TABLE(TownScreenHooks, TOWN_SCREEN_HOOKS)
};
TownScreenHooks& GetTownScreenHooks();
} // namespace Orvik
