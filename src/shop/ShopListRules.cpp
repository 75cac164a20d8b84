/*
 * Turns the sorted catalogue rows into the entries of the shop list and formats the short texts
 * beside them. BuildShopList drops rows that are switched off, then passes non-coin rows to
 * PackEntry, which asks the callbacks in ShopListFacts whether a pack was bought or its window is
 * open. LimitedWindowEnd is the rule behind the window callback: the presenter binds it to the
 * clock, the recorded win and the player's level. Nothing is kept between calls, and the current
 * time comes in as an argument.
 */
#include "shop/ShopListRules.h"

#include "frame/time/DateTime.h"
#include "frame/time/WallClock.h"
#include "platform/core/Log.h"
#include "ui/util/UIUtils.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace Orvik
{
namespace
{
bool Listed(const ShopConstantsHelp::ShopConstantData& row)
{
    return row.shopSwitch == 1 && row.visibility != 1;
}

// A non-coin entry under the rules of the full list; none when the row is not listed.
std::optional<ShopEntry> PackEntry(const ShopConstantsHelp::ShopConstantData& row, const ShopListFacts& facts)
{
    if (facts.review) return std::nullopt;
    switch (row.type)
    {
    case 1:
    {
        // A missing callback counts as no window. An end of 0 still fills the optional, so a pack
        // without a window is listed with endMs 0.
        std::optional<int64_t> end = facts.limitedWindowEnd ? facts.limitedWindowEnd(row) : std::nullopt;
        if (!end) return std::nullopt;
        return ShopEntry{ShopEntryKind::Limited, row.shopId, 0, *end};
    }
    case 2:
        if (facts.isBought && facts.isBought(row.shopId)) return std::nullopt;
        return ShopEntry{ShopEntryKind::OneTime, row.shopId, 0, 0};
    case 3:
        return ShopEntry{ShopEntryKind::Regular, row.shopId, 0, 0};
    default:
        return std::nullopt;
    }
}

// "yyyy-MM-dd HH:mm:ss" or "yyyy/MM/dd HH:mm:ss" (time optional), read as local time.
std::optional<int64_t> LocalDateTimeMs(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int parts[6] = {0, 0, 0, 0, 0, 0};
    size_t at = 0;
    // Year, month and day are required; the clock parts stay 0 when the text ends early.
    // "2024-05-01" is that day's midnight, while "2024-05" fails on the missing day.
    for (int i = 0; i < 6 && at <= text.size(); ++i)
    {
        if (i >= 3 && at >= text.size()) break;
        const char* begin = text.data() + at;
        auto [end, ec] = std::from_chars(begin, text.data() + text.size(), parts[i]);
        if (ec != std::errc() || end == begin) return std::nullopt;
        at = static_cast<size_t>(end - text.data());
        // Any single character passes as separator, which lets both date forms through. Left in
        // place, the dash of "-05" would be read as a minus sign.
        if (at < text.size()) ++at; // the separator
    }
    if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31 || parts[0] < 1 || parts[0] > 9999 ||
        parts[3] > 23 || parts[4] > 59 || parts[5] > 59)
        return std::nullopt;
    const DateTime local =
        DateTime::FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], 0, DateTimeKind::Local);
    const int64_t utcTicks = local.Ticks - WallClock::LocalOffsetTicksAtLocal(local.Ticks);
    return (utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
}
} // namespace

std::vector<ShopEntry> BuildShopList(const std::vector<const ShopConstantsHelp::ShopConstantData*>& rows,
                                     const ShopListFacts& facts)
{
    std::vector<ShopEntry> out;
    const bool full = facts.review || !facts.haveBuy || facts.showAll;
    if (full)
    {
        // The number follows the listed rows, not the entries: two coin rows with a bought
        // one-time pack between them get 1 and 3.
        int32_t n = 0;
        for (const auto* row : rows)
        {
            if (row == nullptr || !Listed(*row)) continue;
            ++n; // rows skipped below still count
            if (row->type == 0)
                out.push_back({ShopEntryKind::Coin, row->shopId, n, 0});
            else if (auto entry = PackEntry(*row, facts))
            {
                entry->enterIndex = n;
                out.push_back(*entry);
            }
        }
        return out;
    }
    int32_t packs = 0;
    int32_t coins = 0;
    for (const auto* row : rows)
    {
        if (row == nullptr || !Listed(*row)) continue;
        if (row->type == 0)
        {
            if (coins >= 2) continue;
            out.push_back({ShopEntryKind::Coin, row->shopId, packs + coins + 1, 0});
            ++coins;
        }
        else if (packs < 2)
        {
            // A refused pack takes no slot here, so a later one can still be among the two.
            if (auto entry = PackEntry(*row, facts))
            {
                entry->enterIndex = packs;
                out.push_back(*entry);
                ++packs;
            }
        }
    }
    // At most two packs and two coin packs stand before this entry; its index is 5 even when there
    // are fewer.
    out.push_back({ShopEntryKind::MoreOffers, 0, 5, 0});
    return out;
}

std::optional<int64_t> LimitedWindowEnd(const ShopConstantsHelp::ShopConstantData& product, int64_t nowMs,
                                        std::optional<int64_t> passLevelMs, int32_t topLevel, bool bought)
{
    int64_t startMs = 0;
    int64_t endMs = 0;
    const size_t comma = product.time.find(',');
    // Exactly one comma selects the start and end form; with none or several, activeCondition
    // decides below.
    if (comma != std::string::npos && product.time.find(',', comma + 1) == std::string::npos)
    {
        auto start = LocalDateTimeMs(std::string_view(product.time).substr(0, comma));
        auto end = LocalDateTimeMs(std::string_view(product.time).substr(comma + 1));
        if (!start || !end)
        {
            Platform::Log::Error("Shop product {0}: time \"{1}\" is not a start and an end; it is not listed",
                                 product.shopId, product.time);
            return std::nullopt;
        }
        startMs = *start;
        endMs = *end;
    }
    else if (product.activeCondition == -1)
        return int64_t{0}; // listed without a window
    else
    {
        if (!passLevelMs || topLevel < product.activeCondition) return std::nullopt;
        int64_t seconds = 0;
        auto [p, ec] = std::from_chars(product.time.data(), product.time.data() + product.time.size(), seconds);
        // The number must fill the whole text. A win at 1000000 ms with "3600" runs until 1000000
        // + 3600 * 1000 = 4600000 ms.
        if (ec != std::errc() || p != product.time.data() + product.time.size() || seconds < 0)
        {
            Platform::Log::Error("Shop product {0}: time \"{1}\" is not whole seconds; it is not listed",
                                 product.shopId, product.time);
            return std::nullopt;
        }
        startMs = *passLevelMs;
        endMs = startMs + seconds * 1000;
    }
    // Both edges belong to the window: a pack is still listed in the millisecond equal to endMs.
    if (endMs < nowMs || startMs > nowMs || bought) return std::nullopt;
    return endMs;
}

std::string CoinPackPicture(int64_t coins, const std::vector<int64_t>& packCoins)
{
    constexpr int64_t Piles = 4;
    // Strictly smaller packs count, so equal amounts share a picture. Among 100, 500, 1000, 2000
    // and 5000 coins, 1000 gets pile 3 and 5000 is held at 4.
    const int64_t smaller = std::count_if(packCoins.begin(), packCoins.end(), [coins](int64_t c) { return c < coins; });
    return fmt::format("Assets/GameMain/UI/UguiSprite/Shop/ShopCoins_{0}.png", std::min(smaller + 1, Piles));
}

std::string CoinCounterText(int64_t coins)
{
    return coins >= 100000000 ? std::string("100M+") : std::to_string(coins);
}

std::string LimitedCountdownText(int64_t seconds)
{
    return UIUtils::CountdownRule(seconds);
}

std::string CountdownText(int64_t seconds, bool shortBelowHour)
{
    if (seconds < 0) seconds = 0;
    // Hours are not wrapped into days: 90000 seconds give "25:00:00". In the short form 75 seconds
    // give "01:15".
    const int64_t h = seconds / 3600;
    const int64_t m = seconds / 60 % 60;
    const int64_t s = seconds % 60;
    if (shortBelowHour && h == 0) return fmt::format("{0:02}:{1:02}", m, s);
    return fmt::format("{0:02}:{1:02}:{2:02}", h, m, s);
}
} // namespace Orvik
