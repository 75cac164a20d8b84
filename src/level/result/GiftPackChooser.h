#pragma once
// The time-limited pack that the add-moves offer may carry, chosen from the gift-box rows,
// its countdown text, and the check that a store purchase result is this panel's own.

#include "config/datatable/SingleArrayItemRef.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Level
{

struct GiftBoxRow
{
    int Id = 0;
    int Shopid = 0;
    int Order = 0;
    std::string Abtest;
    int ConditionType = 0; // 1 after a passed level, 2 the battle pass, 3 after the VIP pass
};

struct GiftPackProduct
{
    int shopId = 0;
    int shopSwitch = 0;
    int activeCondition = 0;
    int64_t time = 0; // offer length in seconds
};

struct GiftPackInputs
{
    bool InReview = false;
    int TryAgainCount = 0;
    bool InGame = false;
    bool IsActVip = false;
    int TopLevel = 0;
    int64_t NowMs = 0;                                                 // Unix milliseconds
    std::function<std::optional<bool>(const std::string&)> AbtestOn;   // none: no such value
    std::function<std::optional<GiftPackProduct>(int shopId)> Product; // none: unknown
    std::function<bool(int shopId)> IsBought;
    std::function<std::string(const std::string& key)> StoredText; // empty when absent
};

struct GiftPackChoice
{
    int _shopId = 0;
    int64_t IceCountDownTime = 0; // whole seconds left
};

namespace GiftPackChooser
{
// Rows in Order; the first that qualifies is chosen. A battle-pass row met without VIP ends
// the search with no pack.
std::optional<GiftPackChoice> CheckIceGiftOrBattlePass(std::vector<GiftBoxRow> rows, const GiftPackInputs& in);

// "mm:ss" under an hour, else "hh:mm:ss"; a negative time shows as 00:00.
std::string CountdownText(double secondsLeft);

// A store result counts only for the purchase this panel started and while it waits.
bool IsOwnPurchase(bool pending, int startedShopId, int resultShopId);
} // namespace GiftPackChooser

} // namespace Orvik::Level
