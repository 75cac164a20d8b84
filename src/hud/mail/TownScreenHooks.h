#pragma once
// What the mail and settings panels ask of the town main screen, filled by the town screen
// when it opens (and emptied when it closes): slide it out while a panel covers it and back
// in afterwards (the settings red dot is refreshed then). Unset hooks do nothing.

#include <functional>

namespace Orvik
{
struct TownScreenHooks
{
    std::function<bool()> isOpen;
    std::function<void()> hideTownMainUI;
    std::function<void()> showTownMainUI;
    // The store-review switch of the live events (review layouts hide some controls).
    std::function<bool()> isInReview;
};
TownScreenHooks& GetTownScreenHooks();
} // namespace Orvik
