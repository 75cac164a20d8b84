/*
 * Keeps a slot's display fields in step with the owned count, the lock and the unlimited window,
 * and passes picks to the seams through AddItem and Remove. m_Unlock and m_IsInfinite must be set
 * before SetItemInfo, whose refresh already reads them. A tap runs through ClickContent or
 * ClickSelected into ChangeState, which chooses between video, buy panel and a changed pick.
 * RefreshView and PlayTimeAnim can reach each other when an unlimited window ends; m_IsInfinite is
 * cleared first, so the second pass takes the ordinary path.
 */
#include "level/panels/start/BoosterSlotModel.h"

#include "platform/core/SeamAudit.h"
#include "ui/util/UIUtils.h"

namespace Orvik::Level
{

std::string BoosterCountText(int count)
{
    return count > 99 ? std::string("99+") : std::to_string(count);
}

BoosterBadge BoosterBadgeFor(int count)
{
    if (count < 1) return BoosterBadge::None;
    return count < 10 ? BoosterBadge::Narrow : BoosterBadge::Wide;
}

// Zero parts are left out and seconds are dropped: 90061 gives "1d1h1m", 86400 gives "1d", and 45
// gives the empty text.
std::string GetLimitValue(int value)
{
    if (value < 1) return {};
    std::string text;
    if (value >= 86400) text += std::to_string(value / 86400) + "d";
    const int rest = value % 86400;
    if (rest >= 3600) text += std::to_string(rest / 3600) + "h";
    const int minutes = (rest % 3600) / 60;
    if (minutes != 0) text += std::to_string(minutes) + "m";
    return text;
}

void BoosterSlotModel::SetItemInfo(int id, int64_t nowMs)
{
    advertisingShown = false;
    m_Id = id;
    m_ItemData = {};
    m_Seams.GetBuffWindow(Bound(), m_ItemData);
    RefreshView(nowMs);
}

void BoosterSlotModel::RefreshView(int64_t nowMs)
{
    addShown = false;
    m_Num = m_Seams.GetItemNumByID(m_Id);
    if (m_IsInfinite)
    {
        m_ItemData = {};
        m_Seams.GetBuffWindow(Bound(), m_ItemData);
        selectedIndex = 1;
        badge = BoosterBadge::None;
        countdownRunning = true;
        PlayTimeAnim(nowMs);
        // The countdown step above may have found the window over and cleared the flag, so it is
        // tested again; otherwise the entry just removed would be added back.
        if (m_IsInfinite) m_Seams.AddItem(Bound(), 1);
        return;
    }
    if (!m_Unlock)
    {
        selectedIndex = 2;
        return;
    }
    if (selectedIndex == 1)
        badge = BoosterBadge::None;
    else if (m_Num < 1)
    {
        // Only item 3009 can be offered for a video; other empty slots, and 3009 without an offer,
        // get the plus sign.
        if (m_Id == 3009 && SEAM(m_Hooks, checkAdvertisementOpen).Or(false))
        {
            badge = BoosterBadge::None;
            advertisingShown = true;
        }
        else
        {
            badge = BoosterBadge::None;
            addShown = true;
        }
    }
    else
    {
        badge = BoosterBadgeFor(m_Num);
        countText = BoosterCountText(m_Num);
    }
}

void BoosterSlotModel::ChangeState(int index, bool isOpenShop, int itemId, int64_t nowMs)
{
    if (advertisingShown)
    {
        // One video at a time: a second tap is ignored until the first has failed or its reward
        // request has answered.
        if (videoPending || !SEAM(m_Hooks, showRewardVideo).Ready()) return;
        videoPending = true;
        // The callbacks hold only a weak reference, so they can tell that the slot is gone before
        // touching any member through this.
        std::weak_ptr<int> alive = m_Alive;
        m_Hooks.showRewardVideo(
            [this, alive, nowMs](bool watched)
            {
                if (alive.expired()) return;
                if (!watched)
                {
                    videoPending = false;
                    SEAM(m_Hooks, showTip)("Ad.NoAds");
                    return;
                }
                SEAM(m_Hooks, countVideoToday)();
                auto granted = [this, alive, nowMs](bool ok)
                {
                    if (alive.expired()) return;
                    videoPending = false;
                    // Only a reward the server confirmed grants the planes.
                    if (!ok)
                    {
                        SEAM(m_Hooks, showTip)("Ad.NoAds");
                        return;
                    }
                    advertisingShown = false;
                    selectedIndex = 1;
                    SEAM(m_Hooks, setLevelADState)(1);
                    m_Seams.AddItem(3009, 2);
                    RefreshView(nowMs);
                };
                if (SEAM(m_Hooks, requestAdvertReward).Ready())
                    m_Hooks.requestAdvertReward(granted);
                else
                    granted(false);
            });
        return;
    }
    const bool empty = m_Num < 1 && !m_IsInfinite;
    if (isOpenShop && empty)
    {
        SEAM(m_Hooks, openBuyPanel)(m_Id);
        selectedIndex = 0;
        return;
    }
    if (index == 1)
        m_Seams.AddItem(m_Id, m_Id == 3009 ? 2 : 1);
    else if (m_IsInfinite)
        m_Seams.AddItem(m_Id, 1);
    else
        m_Seams.Remove(itemId == -1 ? m_Id : itemId);
    if (!m_IsInfinite) RefreshView(nowMs);
}

void BoosterSlotModel::ClickContent(int64_t nowMs)
{
    if (selectedIndex == 2) return;
    selectedIndex = 1;
    ChangeState(1, true, -1, nowMs);
}

void BoosterSlotModel::ClickSelected(int64_t nowMs)
{
    if (selectedIndex == 2) return;
    if (m_IsInfinite)
    {
        static const char* tips[] = {"Level.Tip.1", "Level.Tip.2", "Level.Tip.3"};
        // The tips are indexed from item 3001, so 3003 shows "Level.Tip.3"; an unlimited slot with
        // another id stays selected without a tip.
        if (m_Id >= 3001 && m_Id <= 3003 && SEAM(m_Hooks, showTip).Ready()) m_Hooks.showTip(tips[m_Id - 3001]);
        return;
    }
    selectedIndex = 0;
    ChangeState(0, true, -1, nowMs);
}

void BoosterSlotModel::SuccessClick(int goodId, int64_t nowMs)
{
    if (goodId != m_Id || m_IsInfinite) return;
    m_Seams.AddItem(m_Id, m_Id == 3009 ? 2 : 1);
    selectedIndex = 1;
    RefreshView(nowMs);
}

int64_t BoosterSlotModel::PlayTimeAnim(int64_t nowMs)
{
    // Division drops the fraction: with 1500 ms left t is 1, with 500 ms left it is 0, which
    // already ends the unlimited state.
    int64_t t = (m_ItemData.EndTime - nowMs) / 1000;
    // A window that has not begun counts as over.
    if (nowMs < m_ItemData.BeginTime) t = -1;
    countText = UIUtils::CountdownRule(t);
    if (t < 3600 && t <= 0 && m_IsInfinite)
    {
        // Cleared before ChangeState, which would otherwise add the item instead of removing it.
        // The refresh inside ChangeState then replaces the countdown text with the count if any
        // are owned.
        m_IsInfinite = false;
        selectedIndex = 0;
        ChangeState(0, false, Bound(), nowMs);
    }
    if (t < 0) countdownRunning = false;
    return t;
}

} // namespace Orvik::Level
