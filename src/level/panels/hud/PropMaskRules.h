#pragma once
// The aiming overlay's rules: when a booster event opens it, how it dresses for the armed
// booster, and what closing it leaves armed (an unconfirmed shuffle is cancelled).

#include <string>
#include <vector>

namespace Orvik::Level
{

// The HUD opens the overlay only with the drawer shut and no overlay open.
inline bool ShouldOpenPropMask(bool drawerOpen, bool overlayOpen)
{
    return !drawerOpen && !overlayOpen;
}

struct PropMaskDress
{
    bool found = false;
    int rowIndex = -1;   // position in the booster rows
    float maskAlpha = 0; // black at this alpha
    bool refreshShown = false;
    int siblingIndex = 0;  // of the chosen booster's copy in the bottom bar
    std::string animation; // "Level/Hammer", "Level/Dart", "Level/Glove", "Level/Refresh"
    bool buildDarkening = true;
};

// usePropId: the board's armed booster; gamePropId: the last tapped one, used when none is
// armed. propList: the booster ids 3004..3007 in table order.
PropMaskDress PropMaskDressFor(int usePropId, int gamePropId, const std::vector<int>& propList);

// The armed booster after the overlay closes.
inline int UsePropIdAfterClose(int usePropId, bool isRefresh)
{
    return usePropId == 3007 && !isRefresh ? 0 : usePropId;
}

} // namespace Orvik::Level
