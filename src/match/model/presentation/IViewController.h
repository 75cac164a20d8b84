#pragma once
// One layer's view of a cell (the item, chain or cover on top), as far as the board
// and its commands talk to it. The concrete views live in match/view; the kind tag
// replaces a runtime type test ("is the item layer a shovel view?").

#include "match/model/presentation/Vector3.h"

#include <cstdint>

namespace Orvik::Match
{

enum class ViewLayer : int32_t
{
    None = 0,
    BackGround = 1,
    Ice = 2,
    PortalExitItem = 3,
    ItemDestroy = 4,
    Item = 5,
    ItemMerge = 6,
    MiddleUpper = 7,
    Upper = 8,
};

enum class ViewControllerKind : int32_t
{
    Unknown = 0,
    BaseView,
    ExploderView,
    BlockerCurtainView,
    BlockerShovelView,
    BlockerCandleHolderView,
    BlockerJamView,
    BlockerChainView,
    BlockerButterflyView,
    OtherBlockerView,
};

class IViewController
{
public:
    virtual ~IViewController() = default;
    virtual ViewControllerKind Kind() const = 0;
    // Collectors (curtain, shovel): where collected pieces end their flight.
    virtual Vector3 GetTargetPosition() const { return {}; }
    // Collectors: lower the shown count by matchCount and play the collect effect.
    virtual void RefreshText(int originLevel, int matchCount) {}
    // Candle holder: the completion animation once its last candle is lit, and the
    // real destroy when its blast clears the holder (candles removed, burst at the cell).
    virtual void PlayDestroy() {}
    virtual void PlayRealDestroy() {}
};

} // namespace Orvik::Match
