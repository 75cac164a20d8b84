#include "hud/mail/TownScreenHooks.h"

namespace Orvik
{
TownScreenHooks& GetTownScreenHooks()
{
    static TownScreenHooks hooks = ClosedTownScreenHooks();
    return hooks;
}

TownScreenHooks ClosedTownScreenHooks()
{
    TownScreenHooks hooks;
    hooks.isOpen = [] { return false; };
    hooks.hideTownMainUI = [] {};
    hooks.showTownMainUI = [] {};
    hooks.isInReview = [] { return false; }; // the review layout is the open screen's
    return hooks;
}
} // namespace Orvik
