#pragma once
// The reward fly-in panel over the town screen: it flies the whole pending reward list
// (coins onto the coin counter, one star onto the task coins, items onto Play or the lives
// button), holds the counters back until each piece lands and closes when all have landed.
// The count of running fly-ins is taken when the dispatch starts, so a list emptied in
// between closes the panel instead of leaving it open for good.

#include "platform/core/Lifetime.h"
#include "ui/core/PresenterBase.h"

#include <cstdint>

namespace Orvik::Communication
{
struct PropRef;
}

namespace Orvik::GameMain::UGUI
{
class TownMainAnim;
class TownMainUI;
} // namespace Orvik::GameMain::UGUI

namespace Platform
{
class SceneObject;
}

namespace Orvik::Hud
{
// A copy of the fly-item template shows the item's picture; a timed buff (2000..2999) also its
// duration in the badge, any other item no badge. Shared by the panel and the town screen's copy.
void DressFlyItem(Platform::SceneObject& item, int32_t itemId, int32_t num);
// Where a flying item lands on the town screen: unlimited lives (2001) on the lives button's
// heart, anything else on the Play button; the button itself when its picture is missing. Null
// without the screen.
Platform::SceneObject* FlyItemTarget(GameMain::UGUI::TownMainUI* town, int32_t itemId);

class TownMainAnimPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType) override { UIMaskType = Defines::UIMaskType::Lucency; }

    int Running() const { return _count; }

private:
    void Dispatch();
    // Five coins grow out of the coin root, dip and fly up into the coin counter, which shows
    // the full coins as each lands; the amount label rises and fades meanwhile.
    void CoinPlayAnimator(int64_t changeNum);
    // One star rises out of the star root and flies into the task-coin counter.
    void TaskPlayAnimator();
    // An item pops out in its grid cell, settles, then flies into the Play or lives button.
    void ItemPlayAnimator(const Communication::PropRef& entry, int index, float startDelay);
    static Platform::SceneObject* Burst(Platform::SceneObject* parent, const char* name, float size);
    // One fly-in ended; the last closes the panel that many seconds later.
    void Landed(float closeAfter);

    static constexpr int CoinCount = 5;
    static constexpr float CoinSize = 44.0f;
    static constexpr float CoinBurstSize = 70.0f;
    static constexpr const char* CoinSprite = "Assets/GameMain/Sprites/Item/icon1.png";

    GameMain::UGUI::TownMainAnim* uiView = nullptr;
    GameMain::UGUI::TownMainUI* _townMainUI = nullptr;
    int _count = 0;
    bool m_Closing = false;
    Platform::Lifetime m_Lifetime;
};
} // namespace Orvik::Hud
