#pragma once
// Which products the shop screen lists, in which template, with which enter index; and the
// time window of time-limited packs. Pure rules, read by ShopPanelPresenter.

#include "config/constants/ConstantsHelp.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
enum class ShopEntryKind
{
    Coin,    // GoldItem
    Limited, // Spree1
    OneTime, // Spree showing Frame2
    Regular, // Spree showing Frame1
    MoreOffers,
};

struct ShopEntry
{
    ShopEntryKind kind = ShopEntryKind::Coin;
    int32_t shopId = 0;
    int32_t enterIndex = 0;
    int64_t endMs = 0; // time-limited packs: end of the window (0: none)

    bool operator==(const ShopEntry&) const = default;
};

struct ShopListFacts
{
    bool review = false;  // the store review build lists coin packs only
    bool haveBuy = false; // the player has a purchase record
    bool showAll = false; // the player asked for more offers
    std::function<bool(int32_t shopId)> isBought;
    // The end of a time-limited pack's window; none when the pack is not listed now.
    std::function<std::optional<int64_t>(const ShopConstantsHelp::ShopConstantData&)> limitedWindowEnd;
};

// rows: sorted by order ascending.
std::vector<ShopEntry> BuildShopList(const std::vector<const ShopConstantsHelp::ShopConstantData*>& rows,
                                     const ShopListFacts& facts);

// The window of a time-limited pack at nowMs: "start,end" local date-times, or whole seconds
// from the win recorded under "PassLevelTime_<activeCondition>" (passLevelMs, none when not
// recorded) once topLevel reached activeCondition. None: not listed. A text that is neither
// form is logged and the pack is not listed.
std::optional<int64_t> LimitedWindowEnd(const ShopConstantsHelp::ShopConstantData& product, int64_t nowMs,
                                        std::optional<int64_t> passLevelMs, int32_t topLevel, bool bought);

// The picture of a coin pack: a pile of coins growing with the pack, by its rank among the
// shop's coin packs by their coins (the smallest 1, capped at the largest pile, 4).
std::string CoinPackPicture(int64_t coins, const std::vector<int64_t>& packCoins);

// Coin counter text: the count, or "100M+" from 100000000 on.
std::string CoinCounterText(int64_t coins);
// "HH:MM:SS" of whole seconds (at least two digits each); "MM:SS" below an hour when short.
std::string CountdownText(int64_t seconds, bool shortBelowHour);
// A time-limited pack's countdown: days (and hours) from one day on, "HH:mm:ss" below; a
// window that ends years ahead would otherwise read as thousands of hours.
std::string LimitedCountdownText(int64_t seconds);
} // namespace Orvik
