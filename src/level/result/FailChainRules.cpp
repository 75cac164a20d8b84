/*
 * Decides the fail panels' questions from the values passed in and keeps nothing between calls.
 * The price and the gifts cap the offer index in the same way, so both come from rows of one Type;
 * the gift list then goes on to pick the token icons. The add-moves video check puts its own
 * attempt rule in front of the general video gate.
 */
#include "level/result/FailChainRules.h"

#include <algorithm>

namespace Orvik::Level::FailChainRules
{

AddMovesPrice LookUpPrice(const std::vector<AddMovesGoods>& goods, int offerIndex)
{
    // Index 7 reads Type 5, so late offers keep the last price. The cap has no lower end: index 0
    // matches just a row of Type 0.
    const int type = std::min(offerIndex, MaxOfferIndex);
    for (const auto& row : goods)
    {
        if (row.Type == type) return {row.Id, row.Coin};
    }
    return {};
}

std::vector<int> GiftItems(const std::vector<AddMovesGoods>& goods, int offerIndex)
{
    const int type = std::min(offerIndex, MaxOfferIndex);
    std::vector<int> gifts;
    for (const auto& row : goods)
    {
        if (row.Type != type) continue;
        for (const auto& item : row.Item)
        {
            if (item.itemId == PropId) continue;
            // A negative or absurd count from the table gives no gift rather than a huge list.
            const int times = std::clamp(item.num, 0, 99);
            // The id is repeated rather than counted, since the icon choice goes by the length of
            // this list.
            for (int i = 0; i < times; ++i)
                gifts.push_back(item.itemId);
        }
    }
    return gifts;
}

GiftTokenIcons ChooseGiftIcons(const std::vector<int>& gifts, const std::vector<GiftItemRow>& items)
{
    GiftTokenIcons icons;
    icons.Shown = !gifts.empty();
    if (gifts.empty() || gifts.size() > 2) return icons;
    const GiftItemRow* first = nullptr;
    const GiftItemRow* last = nullptr;
    // The walk follows the item table, not the gift list: gifts 7 and 5 with rows 5, 7 put row 5
    // in Icon1. Two gifts of one id match a single row, which then fills both icons.
    for (const auto& row : items)
    {
        if (std::find(gifts.begin(), gifts.end(), row.Id) == gifts.end()) continue;
        if (!first) first = &row;
        last = &row;
    }
    if (!first) return icons;
    if (gifts.size() == 2)
    {
        icons.Icon1 = first->Icon;
        icons.Icon2 = last->Icon;
    }
    else
    {
        icons.Icon3 = first->Icon;
    }
    return icons;
}

CounterText FormatCounter(int64_t value)
{
    // 99999999 still prints in full, with auto-size on.
    if (value >= 100000000) return {"100M+", false};
    return {std::to_string(value), value > 9999};
}

bool NeedsShop(bool inGame, int64_t coins, int price)
{
    // Coins equal to the price are enough: 900 - 900 is 0, so no shop.
    return inGame && coins - price < 0;
}

bool VideoAllowed(const VideoGate& gate)
{
    if (gate.InReview || !gate.Switch || *gate.Switch == 0 || !gate.VideoReady) return false;
    // A maximum of 3 lets counts 0 to 2 through. Each optional is tested before it is read.
    if (!gate.MaxCount || *gate.MaxCount < 1 || gate.TodayCount >= *gate.MaxCount) return false;
    return gate.MinLevel && gate.TopLevel >= *gate.MinLevel;
}

bool AddMovesVideoAllowed(int tryAgainCount, const VideoGate& gate)
{
    return tryAgainCount == 1 && VideoAllowed(gate);
}

DeclineNext AfterOfferDeclined(int crabNum, int pushOffOpenId)
{
    return crabNum != 0 || pushOffOpenId != 0 ? DeclineNext::ContinuePanel : DeclineNext::TryAgainPanel;
}

StreakBar ComputeStreakBar(int crabNum)
{
    StreakBar bar;
    // A streak of 5 is held at 3: Slider1 shows 3 and the text reads "3/3". The two Shown tests
    // are opposites, so exactly one slider is visible.
    const int shown = std::clamp(crabNum, 0, 3);
    bar.Slider1Value = shown;
    bar.Slider2Value = std::min(shown, 2);
    bar.Slider1Shown = crabNum > 2;
    bar.Slider2Shown = crabNum < 3;
    bar.Percent = std::to_string(shown) + "/3";
    bar.BoxIdleAnim = crabNum == 2 ? "idle_purple" : crabNum == 1 ? "idle_green" : "idle_red";
    return bar;
}

bool RetryNeedsLives(int lives, bool unlimitedLives)
{
    return lives < 1 && !unlimitedLives;
}

} // namespace Orvik::Level::FailChainRules
