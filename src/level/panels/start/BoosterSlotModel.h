#pragma once
// One pre-level booster slot: whether it is locked, unlimited, offered for a video or
// selected, its count badge, and how taps change the level helpers' pre-level selection.
// The plane booster's video reward counts only when the reward request succeeds.

#include "level/panels/PanelSeams.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvik::Level
{

enum class BoosterBadge : int
{
    None = 0,
    Narrow = 1, // numbg1: 1 to 9
    Wide = 2,   // numbg: 10 and more
};

// The badge text: the count up to 99, "99+" above.
std::string BoosterCountText(int count);
BoosterBadge BoosterBadgeFor(int count);
// Seconds as "1d1h1m"; the empty text below 1 second.
std::string GetLimitValue(int value);

class BoosterSlotModel
{
public:
#define BOOSTER_SLOT_HOOKS(X)                                                                                          \
    X(openBuyPanel, void(int itemId))                                                                                  \
    X(checkAdvertisementOpen, bool()) /* the video offer may show */                                                   \
    X(showTip, void(const std::string& key))                                                                           \
    X(showRewardVideo, void(std::function<void(bool watched)>)) /* Shows a rewarded video; the callback gets whether   \
                                                                   it was watched to its reward. */                    \
    X(requestAdvertReward,                                                                                             \
      void(std::function<void(bool ok)>)) /* The advert reward request for row 1; the callback gets its success. */    \
    X(countVideoToday, void())            /* "game_start_open_ad_times" + 1 */                                         \
    X(setLevelADState, void(int))                                                                                      \
    X(bindOf, int(int itemId)) /* the booster's unlimited buff id */

    struct Hooks
    {
        SEAM_TABLE(BoosterSlotModel::Hooks, BOOSTER_SLOT_HOOKS)
    };

    BoosterSlotModel(IPanelSeams& seams, Hooks hooks) : m_Seams(seams), m_Hooks(std::move(hooks)) {}

    void SetItemInfo(int id, int64_t nowMs);
    void RefreshView(int64_t nowMs);
    void ChangeState(int index, bool isOpenShop, int itemId, int64_t nowMs);
    // Taps on the unselected and the selected backgrounds.
    void ClickContent(int64_t nowMs);
    void ClickSelected(int64_t nowMs);
    // A booster bought for the level from the buy panel.
    void SuccessClick(int goodId, int64_t nowMs);
    // One countdown step of an unlimited slot; returns the seconds shown.
    int64_t PlayTimeAnim(int64_t nowMs);

    int m_Id = 0;
    bool m_IsInfinite = false;
    bool m_Unlock = true;
    int m_Num = 0;
    int selectedIndex = 0; // 0 unselected, 1 selected, 2 locked
    bool advertisingShown = false;
    bool addShown = false;
    BoosterBadge badge = BoosterBadge::None;
    std::string countText;
    bool countdownRunning = false;
    bool videoPending = false;

private:
    int Bound() const
    {
        return SEAM(m_Hooks, bindOf).Or(0, m_Id);
    }

    IPanelSeams& m_Seams;
    Hooks m_Hooks;
    Platform::SeamInstance<BoosterSlotModel::Hooks> m_Listed{m_Hooks, "BoosterSlotModel"};
    PanelBuffWindow m_ItemData;
    // The video and reward answers may come after the slot is gone.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

} // namespace Orvik::Level
