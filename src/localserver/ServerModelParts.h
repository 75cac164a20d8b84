#pragma once
// The nine parts of the local server's copy of the player's server-side state. All times
// are Unix milliseconds (UTC) unless a field says otherwise.

#include "net/protocol/ProtocolRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Orvik::LocalServer
{
using Communication::ActivityInfoRef;
using Communication::BotRef;
using Communication::BuffDataRef;
using Communication::MiniGameRef;
using Communication::PropRef;

struct ServerUserInfo
{
    int64_t Uid = 0;
    int32_t Coin = 0;
    int32_t Diamond = 0;
    int32_t TaskCoin = 0;
    int32_t Energy = 0;
    int64_t UTime = 0; // from when the next life counts; 0: not set yet
    std::optional<std::vector<PropRef>> BuyRecord;
    // Shared with the client's user model, which adds ids in place and asks for a save.
    std::shared_ptr<BotRef> Bot;
    std::optional<std::vector<ActivityInfoRef>> Activities;
    std::optional<std::string> LeaderBoards;
    // The island league round; only the game server sets it.
    std::optional<Communication::IslandLeagueDataRef> IslandLeagueDataRef;
    // Every member by name (a member added fails to compile here until it is named); the bot
    // record by what it holds, not by whose it is.
    bool operator==(const ServerUserInfo& o) const
    {
        const auto& [uid, coin, diamond, taskCoin, energy, uTime, buyRecord, bot, activities, leaderBoards, league] =
            *this;
        const bool sameBot = bot == nullptr ? o.Bot == nullptr : o.Bot != nullptr && *bot == *o.Bot;
        return sameBot &&
               std::tie(uid, coin, diamond, taskCoin, energy, uTime, buyRecord, activities, leaderBoards, league) ==
                   std::tie(o.Uid, o.Coin, o.Diamond, o.TaskCoin, o.Energy, o.UTime, o.BuyRecord, o.Activities,
                            o.LeaderBoards, o.IslandLeagueDataRef);
    }
};

struct ServerBaseInfo
{
    int64_t PlayerId = 0;
    int32_t TopLevel = 0; // the highest level passed
    std::optional<std::string> NickName;
    std::optional<std::string> Head;
    int32_t Sex = 0;
    int32_t TeamID = 0;
    std::optional<std::string> TeamIcon;
    std::optional<std::string> TeamName;
    bool operator==(const ServerBaseInfo&) const = default;
};

struct ServerCommonItem
{
    int32_t ItemId = 0;
    int32_t Num = 0;
    bool operator==(const ServerCommonItem&) const = default;
};

struct ServerSpecialItem
{
    int32_t ItemId = 0;
    std::optional<std::vector<BuffDataRef>> BuffDataRefs;
    bool operator==(const ServerSpecialItem&) const = default;
};

struct ServerItemInfo
{
    std::vector<ServerCommonItem> CommonItemList;
    std::vector<ServerSpecialItem> SpecialItemList;
    bool operator==(const ServerItemInfo&) const = default;
};

struct ServerTaskStatus
{
    int32_t Id = 0;
    int32_t Status = 0; // 0 open, 1 done
    bool operator==(const ServerTaskStatus&) const = default;
};

struct ServerTaskInfo
{
    int32_t ChapterId = 0;
    std::vector<ServerTaskStatus> TaskStatus;
    int32_t State = 0;
    int32_t ChapterSplit = 0; // reward stages of the current chapter claimed
    bool operator==(const ServerTaskInfo&) const = default;
};

struct ServerHeadInfo
{
    std::vector<int32_t> Heads;
    std::vector<std::string> HeadsList;
    bool operator==(const ServerHeadInfo&) const = default;
};

struct ServerMiniGameInfo
{
    std::vector<MiniGameRef> MiniGameList;
    bool operator==(const ServerMiniGameInfo&) const = default;
};

struct ServerSignInfo
{
    int32_t Day = 0;
    std::optional<std::string> SignTime;       // local date "yyyy/MM/dd" of the last sign-in
    std::optional<std::string> UnreadSignTime; // a stored date that did not read, kept aside
    bool operator==(const ServerSignInfo&) const = default;
};

struct ServerSkinItem
{
    int32_t Id = 0;
    int32_t Status = 0; // 1 equipped, 0 owned
    bool operator==(const ServerSkinItem&) const = default;
};

struct ServerSkinInfo
{
    std::vector<ServerSkinItem> SkinList;
    bool operator==(const ServerSkinInfo&) const = default;
};

// One mail of the server's own mailbox: what a read grants comes from here, never from
// the request.
struct ServerMail
{
    std::string Id;
    std::string Title;
    std::string Content;
    std::vector<Communication::RewardRef> Rewards;
    bool operator==(const ServerMail&) const = default;
};

// The last server day (whole UTC days since 1970) a gift row was claimed.
struct ServerGiftClaim
{
    int32_t Id = 0;
    int64_t Day = 0;
    bool operator==(const ServerGiftClaim&) const = default;
};

// A shop order this server booked: its goods were granted when it was made, and a failed or
// cancelled payment takes them back once.
struct ServerPaidOrder
{
    std::string Id;
    int32_t ShopId = 0;
    int64_t TimeMs = 0;
    bool SetVip = false;     // the grant made the open pass's record VIP
    bool Refunded = false;   // taken back after a failed or cancelled payment
    bool OpensChest = false; // a bought chest of a chain was taken on this order
    std::string StoreOrder;  // the store's order id of the receipt it was granted on
    bool operator==(const ServerPaidOrder&) const = default;
};

// The weekly board's pieces the won levels of one round brought, as the server booked them.
struct ServerBoardRound
{
    int32_t Cycle = 0;
    int32_t Pieces = 0;
    bool operator==(const ServerBoardRound&) const = default;
};

// A chest of a live event this server paid (its activity, cycle and index), so a repeated
// claim pays nothing.
struct ServerPaidChest
{
    int32_t ActivityId = 0;
    int32_t Cycle = 0;
    int32_t Index = 0;
    bool operator==(const ServerPaidChest&) const = default;
};

// The lucky wheel's day on this server: the advert spins used, and what the last spin left
// open (one doubling of each slot it paid, the coins instead of an offer it hit), so each is
// granted once.
struct ServerWheelDay
{
    int32_t ActivityId = 0;
    int32_t Day = 0;
    int32_t VideoSpins = 0;
    std::vector<int32_t> Doublings;
    bool OfferOpen = false;
    bool operator==(const ServerWheelDay&) const = default;
};

// The rewarded videos of one offer row this server answered on one server day.
struct ServerAdvertDay
{
    int32_t Id = 0;
    int64_t Day = 0;
    int32_t Views = 0;
    bool operator==(const ServerAdvertDay&) const = default;
};

// The level a beginLevel opened and no endLevel has closed yet, with the boosters the server
// took for it (one id per unit), so a give-back returns no more than was taken, the moves it
// gained while open, and the continues bought for coins in it, which price the next one.
struct ServerOpenLevel
{
    int32_t LevelId = 0;
    std::vector<int32_t> Spent;
    int32_t AddedMoves = 0;
    int32_t Continues = 0;
    bool operator==(const ServerOpenLevel&) const = default;
};
// The moves an open level gains: a +5 item used, the losing screen's video, and a purchase made
// while it is open (the losing screen's packs and pass add five moves).
inline constexpr int32_t MovesPerRebirthGift = 5;
inline constexpr int32_t MovesPerVideo = 2;
inline constexpr int32_t MovesPerPurchase = 5;

struct ServerUserActionInfo
{
    double PaySum = 0.0;
    int32_t VideoCount = 0;
    // Added later: older files have neither member and read as empty.
    std::vector<ServerMail> Mails;
    std::vector<ServerGiftClaim> GiftClaims;
    // The coins of the last won level that one watched video may still double; 0 once
    // claimed or after any later level end.
    int32_t WinCoinsToDouble = 0;
    // A watched pre-level booster video: the next level begun may take the plane booster
    // without holding one; 0 once that level has begun.
    int32_t AdvertPlanes = 0;
    std::vector<ServerPaidOrder> PaidOrders;
    std::vector<ServerPaidChest> PaidChests;
    std::optional<ServerWheelDay> Wheel;
    // The mini-games whose won level was paid: each pays its reward once.
    std::vector<int32_t> PaidMiniGames;
    // The weekly board's pieces the server booked in its last two rounds (each won level's
    // bounded by its table): the player's own score of a round is no more.
    std::vector<ServerBoardRound> BoardRounds;
    // Each offer row's videos of its last day, held against the row's daily count.
    std::vector<ServerAdvertDay> AdvertDays;
    std::optional<ServerOpenLevel> OpenLevel;
    // Levels won in the joined one-hour match whose count has not come yet: a count needs one.
    int32_t OneHourWinsUncounted = 0;
    bool operator==(const ServerUserActionInfo&) const = default;
};
} // namespace Orvik::LocalServer
