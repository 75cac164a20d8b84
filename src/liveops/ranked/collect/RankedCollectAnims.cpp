/*
 * Fills the animation data for a gain and queues the matching panel in one shared group. A zero
 * gain or a missing UI component ends the call before anything is queued.
 */
#include "liveops/ranked/collect/RankedCollectAnims.h"

#include "frame/core/Framework.h"
#include "ui/core/UGUIComponent.h"
#include "ui/widgets/CommonMainGetAnim.h"

namespace Orvik::Ranked
{
namespace
{
constexpr int TownGroup = 1;
}

void QueueSailingRaceAnim(int gain, std::function<void()> onOpened, std::function<void()> onFinished)
{
    // Neither callback runs on this return, so a caller must not wait for them when the gain is 0.
    if (gain == 0 || !Framework::HasUGUI()) return;
    CommonAnimData data;
    data.ImgPath = "Assets/GameMain/UI/UguiSprite/CompetitiveStreak/Level1.png";
    data.LocalScale = 0.5f;
    data.IconSingleCount = 1;
    data.IconDoubleCount = 2;
    data.TextSingleCount = gain;
    data.TextDoubleCount = 2 * gain;
    data.IsDouble = false;
    data.LastDisappearAction = std::move(onFinished); // the panel closes first, then calls it
    Framework::UGUI().OpenQueuePanel(UIName::SailingRaceAnimPanel, UIConfig::UILayer::Panel, std::move(onOpened), data,
                                     false, TownGroup);
}

void QueueOneHourMatchAnim(int balls, bool isDouble)
{
    if (balls == 0 || !Framework::HasUGUI()) return;
    CommonAnimData data;
    data.ImgPath = "Assets/GameMain/Sprites/Item/icon2004.png";
    data.LocalScale = 0.5f;
    data.IconSingleCount = 1;
    data.IconDoubleCount = 2;
    data.TextSingleCount = balls;
    // The caller passes the undoubled number: 3 balls give the texts 3 and 6, and isDouble goes
    // along unchanged.
    data.TextDoubleCount = 2 * balls;
    data.IsDouble = isDouble;
    Framework::UGUI().OpenQueuePanel(UIName::OneHourMatchAnimPanel, UIConfig::UILayer::Panel, {}, data, false,
                                     TownGroup);
}
} // namespace Orvik::Ranked
