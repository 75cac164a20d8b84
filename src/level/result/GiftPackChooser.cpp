/*
 * Picks at most one time-limited pack for the add-moves offer, and formats its countdown. The rows
 * are sorted, then dropped one by one on their test group, condition, product and stored start
 * time, until one still has time left. That row's shop id and remaining seconds are the answer. A
 * separate check matches a store result to the purchase that was started.
 */
#include "level/result/GiftPackChooser.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace Orvik::Level::GiftPackChooser
{
namespace
{

std::optional<int64_t> ParseMs(const std::string& text)
{
    int64_t value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be a number: "1700x" stops before the end and is refused, as are an
    // empty text and a value too large for 64 bits.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace

std::optional<GiftPackChoice> CheckIceGiftOrBattlePass(std::vector<GiftBoxRow> rows, const GiftPackInputs& in)
{
    if (in.InReview || in.TryAgainCount != 1 || !in.InGame) return std::nullopt;
    // Rows with equal Order keep their table order. The list was taken by value, so the caller's
    // own is not reordered.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GiftBoxRow& a, const GiftBoxRow& b) { return a.Order < b.Order; });
    for (const auto& row : rows)
    {
        const int ShopId = row.Shopid;
        if (!row.Abtest.empty())
        {
            // A missing lookup or an unknown test value counts as off, and the row is skipped.
            const auto on = in.AbtestOn ? in.AbtestOn(row.Abtest) : std::nullopt;
            Platform::Log::Warning("drGiftboxes[i].Abtest     {}", on.value_or(false));
            if (!on.value_or(false)) continue;
        }
        std::optional<GiftPackProduct> product;
        std::string startKey;
        // Decided before the product lookup, so a battle-pass row needs no product. With VIP the
        // search goes on to the next row.
        if (row.ConditionType == 2)
        {
            if (in.IsActVip) continue;
            return std::nullopt;
        }
        product = in.Product ? in.Product(ShopId) : std::nullopt;
        if (!product) continue;
        // The condition decides where the start time is stored: activeCondition 30 reads
        // "PassLevelTime_30". Other condition types leave the key empty and drop out at the
        // stored-text test below.
        if (row.ConditionType == 1)
        {
            if (in.IsBought && in.IsBought(ShopId)) continue;
            startKey = "PassLevelTime_" + std::to_string(product->activeCondition);
        }
        else if (row.ConditionType == 3)
        {
            startKey = "BuyMatchPassVipTime";
        }
        // The top level has to be past the condition: 30 needs a top level of 31 or more.
        if (product->shopSwitch != 1 || product->activeCondition >= in.TopLevel) continue;
        const std::string stored = startKey.empty() || !in.StoredText ? std::string() : in.StoredText(startKey);
        if (stored.empty()) continue;
        const auto startMs = ParseMs(stored);
        if (!startMs)
        {
            Platform::Log::Error("Gift pack {}: stored start time \"{}\" is not a number", ShopId, stored);
            continue;
        }
        // The stored start is outside input: a time no window can reach offers nothing.
        int64_t lengthMs = 0, endMs = 0, leftMs = 0;
        // The length is in seconds, the rest in milliseconds. Start 1000000 with a time of 60 ends
        // at 1060000; at 1030500 there are 29500 left, returned as 29 seconds. Checked arithmetic
        // matters because signed overflow is undefined in C++.
        if (__builtin_mul_overflow(product->time, int64_t{1000}, &lengthMs) ||
            __builtin_add_overflow(*startMs, lengthMs, &endMs) || __builtin_sub_overflow(endMs, in.NowMs, &leftMs))
        {
            Platform::Log::Error("Gift pack {}: stored start time \"{}\" is out of range", ShopId, stored);
            continue;
        }
        if (leftMs <= 0) continue;
        return GiftPackChoice{ShopId, leftMs / 1000};
    }
    return std::nullopt;
}

std::string CountdownText(double secondsLeft)
{
    // Fractions are cut off: 3599.9 shows 59:59, and 3600 shows 01:00:00. NaN fails the comparison
    // and reads as 0.
    const int64_t total = secondsLeft > 0 ? static_cast<int64_t>(secondsLeft) : 0;
    const int64_t h = total / 3600, m = total / 60 % 60, s = total % 60;
    if (total < 3600) return fmt::format("{:02}:{:02}", m, s);
    return fmt::format("{:02}:{:02}:{:02}", h, m, s);
}

bool IsOwnPurchase(bool pending, int startedShopId, int resultShopId)
{
    return pending && startedShopId == resultShopId;
}

} // namespace Orvik::Level::GiftPackChooser
