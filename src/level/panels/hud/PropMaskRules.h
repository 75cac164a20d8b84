#pragma once
// The aiming overlay's rules: when a booster event opens it, how it dresses for the armed
// booster, and what closing it leaves armed (an unconfirmed shuffle is cancelled).

#include <algorithm>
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

// The height of the booster's tip card's centre (panel space, y up). It stands in the band between
// the level's top bar and the board, clear of both, when it fits there with the margin; else just
// under the bar, over the board's top rim, so it never covers the bar's goals and moves.
inline float PropTipCardY(float barBottom, float boardTop, float cardHeight, float margin)
{
    if (barBottom - boardTop >= cardHeight + 2.0f * margin) return (barBottom + boardTop) / 2.0f;
    return barBottom - margin - cardHeight / 2.0f;
}

// The tip card's one line: the title, then the description, centred together (x of each centre
// and its width, card centre 0). Each takes its measured width; a description too long for what
// the title leaves gets that room (its text shrinks into it), a title no more than titleRoom.
struct PropTipLine
{
    float titleX = 0, titleWidth = 0, desX = 0, desWidth = 0;
};
inline PropTipLine PropTipLineFor(float titleWidth, float desWidth, float cardWidth, float titleRoom, float padding,
                                  float gap)
{
    PropTipLine line;
    line.titleWidth = std::clamp(titleWidth, 0.0f, titleRoom);
    line.desWidth = std::clamp(desWidth, 0.0f, std::max(0.0f, cardWidth - 2.0f * padding - line.titleWidth - gap));
    const float left = -(line.titleWidth + gap + line.desWidth) / 2.0f;
    line.titleX = left + line.titleWidth / 2.0f;
    line.desX = left + line.titleWidth + gap + line.desWidth / 2.0f;
    return line;
}

// The armed booster after the overlay closes.
inline int UsePropIdAfterClose(int usePropId, bool isRefresh)
{
    return usePropId == 3007 && !isRefresh ? 0 : usePropId;
}

} // namespace Orvik::Level
