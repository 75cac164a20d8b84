#pragma once
// What the collection events reach outside themselves: the player's items and wallet, the
// item and shop tables, the two settings scopes and their three server requests. The app root
// fills every slot (from Game()); tests fill them to watch what an event grants.

#include "config/datatable/SingleArrayItemRef.h"
#include "net/protocol/ProtocolRecords.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
// One shop entry as the events buy and grant it.
struct CollectShopProduct
{
    int32_t id = 0; // the product key purchase results carry
    int32_t shopId = 0;
    std::vector<SingleArrayItemInfoRef> claimItems;
    std::string googleplayid;
    std::string appstoreid;
    std::string priceText;
};

// The treasure chain's art of one activity (its Eventendlesstreasureassets row).
struct CollectChestArt
{
    int32_t layout = 0;
    std::string chests[3]; // the sprite names of the three chest pictures, by place mod 3
    std::string slogan;    // a localisation key
    std::string title;     // the sprite names of the title and background pictures
    std::string background;
};

// Points of the open town screen that collected pieces and rewards fly to or from.
enum class TownPoint
{
    TargetItem, // the target-piece icon on the level-target button
    Gift,       // the gift image on the level-target button
    PlayBtn,    // the level number on the play button
    GoldBtn,    // the coin counter's icon
    BalanceBtn, // the lives counter's icon
};

#define COLLECT_SEAMS(X)                                                                                               \
    /* Opens the level start the league's panel choice names (the app fills it). */                                    \
    X(openLevelStart, void())                                                                                          \
    /* Grants. none: ItemModel and UserInfoModel. */                                                                   \
    X(addTempBuff, void(int32_t itemId, int32_t seconds)) /* pending until ClearTemp */                                \
    X(addBuff, void(int32_t itemId, int32_t seconds))                                                                  \
    X(addItem, void(int32_t itemId, int32_t num))                                                                      \
    X(addCoins, void(int32_t num))    /* the wallet */                                                                 \
    X(addTempGold, void(int32_t num)) /* coins the reward panel credits later */                                       \
    X(recountLives, void())           /* SendChangeEnergy(-1) */                                                       \
    X(commitTempBuffs, void())        /* ItemModel.ClearTemp */                                                        \
    /* The Item table's Type of an id; none when the table has no row. */                                              \
    X(itemType, std::optional<int32_t>(int32_t itemId))                                                                \
    /* The shop entry of a shop id; none when the shop has no such entry (the app root hands */                        \
    /* the shop in). */                                                                                                \
    X(shopProduct, std::optional<CollectShopProduct>(int32_t shopId))                                                  \
    /* Shows a rewarded video for an advert scene; none: the get-reward panel's advert seam. */                        \
    X(showRewardedVideo, void(const std::string& scene, std::function<void()> rewarded, std::function<void()> failed)) \
    /* The remote value of a function key ("wheel"); empty when unset. Ready: the remote values */                     \
    /* are final (none with remoteValue set: a test's own values, final at once). */                                   \
    X(remoteValue, std::string(const std::string& key))                                                                \
    X(remoteValueReady, bool())                                                                                        \
    /* The player's top level (UserInfoModel.TopLevel). */                                                             \
    X(topLevel, int32_t())                                                                                             \
    /* The world position of a point of the town screen; none when that screen is not open (or */                      \
    /* has no such point). none: the open TownMainUI's nodes. */                                                       \
    X(townPosition, std::optional<Platform::Vector3>(TownPoint point))                                                 \
    /* The skeleton skin of a gift-box resource (its Universalresource row's Spinesource); none */                     \
    /* when the table has no such row. none: the data table. */                                                        \
    X(boxSkin, std::optional<std::string>(int32_t resourceId))                                                         \
    /* The item picture of a reward resource (its Universalresource row's Picresource); none */                        \
    /* when the table has no such row. none: the data table. */                                                        \
    X(giftPicture, std::optional<std::string>(int32_t resourceId))                                                     \
    /* The treasure chain's art row of an activity; none when the table has none. none: the */                         \
    /* data table (the first row of that activity). */                                                                 \
    X(chestArt, std::optional<CollectChestArt>(int32_t activityId))                                                    \
    /* The local clock's offset from UTC at a UTC moment, in seconds; none: WallClock. */                              \
    X(localOffsetSeconds, int64_t(int64_t utcMs))                                                                      \
    /* Requests. Exactly one of success and failed runs; none: ProtocolFacade. */                                      \
    X(refreshLevelActivity,                                                                                            \
      SenderOf<Communication::RefreshLevelActivityRequestBean, Communication::RefreshLevelActivityResponseBean>)       \
    X(wheelSpin, SenderOf<Communication::WheelSpinRequestBean, Communication::WheelSpinResponseBean>)                  \
    X(endlessTreasure, SenderOf<Communication::EndlessTreasureRequestBean, Communication::EndlessTreasureResponseBean>)

struct CollectSeams
{
    // Requests. Exactly one of success and failed runs; none: ProtocolFacade.
    template <class Req, class Res>
    using SenderOf = void(const Req&, std::function<void(const Res&)>, std::function<void(int)>);
    template <class Req, class Res> using Sender = std::function<SenderOf<Req, Res>>;
    // Settings. device: the framework's store; player: PlayerSettingComponent. Both saved at once.
    struct Store
    {
        std::function<std::optional<std::string>(const std::string& key)> get;
        std::function<void(const std::string& key, const std::optional<std::string>& value)> set; // none: remove
    };
    SEAM_TABLE(CollectSeams, COLLECT_SEAMS)

    Store device;
    Store player;

    // Every slot but the shop's, the level start's and the advert's filled with the game's own
    // services (the app root starts from it).
    static CollectSeams Game();
    static CollectSeams& Current();
    static void Reset();
};

// The seams above with every empty slot answered by the game's own service.
namespace Collect
{
void AddTempBuff(int32_t itemId, int32_t seconds);
void AddBuff(int32_t itemId, int32_t seconds);
void AddItem(int32_t itemId, int32_t num);
void AddCoins(int32_t num);
void AddTempGold(int32_t num);
void RecountLives();
void CommitTempBuffs();
std::optional<int32_t> ItemType(int32_t itemId);
std::optional<CollectShopProduct> ShopProduct(int32_t shopId);
std::string RemoteValue(const std::string& key);
// The remote values are final (or a test gave its own).
bool RemoteValueReady();
int32_t TopLevel();
std::optional<Platform::Vector3> TownPosition(TownPoint point);
std::optional<std::string> BoxSkin(int32_t resourceId);
std::optional<std::string> GiftPicture(int32_t resourceId);
// The item sprite of a resource's picture; empty when the resource has none.
std::string GiftPictureSprite(int32_t resourceId);
std::optional<CollectChestArt> ChestArt(int32_t activityId);
// The common message box with the error icon and one button (texts as given).
void ErrorBox(const std::string& title, const std::string& content);
void ShowRewardedVideo(const std::string& scene, std::function<void()> rewarded, std::function<void()> failed);
int64_t NowMs();
// The local calendar date of a UTC moment as one number, 20261228, and the UTC moments of
// that date's local midnight and the next.
int32_t LocalDateNumber(int64_t utcMs);
// The day of the year (1 to 366) of such a date number: 20261231 gives 365.
int32_t DayOfYear(int32_t dateNumber);
int64_t LocalMidnightMs(int64_t utcMs);
int64_t NextLocalMidnightMs(int64_t utcMs);

std::optional<std::string> DeviceGet(const std::string& key);
void DeviceSet(const std::string& key, const std::optional<std::string>& value);
std::optional<std::string> PlayerGet(const std::string& key);
void PlayerSet(const std::string& key, const std::optional<std::string>& value);
// A stored whole number; none when absent or not a number (logged).
std::optional<int64_t> ParseStoredInt(const std::optional<std::string>& text, const std::string& key);

void SendRefreshLevelActivity(const Communication::RefreshLevelActivityRequestBean& request,
                              std::function<void(const Communication::RefreshLevelActivityResponseBean&)> success,
                              std::function<void(int)> failed);
void SendWheelSpin(const Communication::WheelSpinRequestBean& request,
                   std::function<void(const Communication::WheelSpinResponseBean&)> success,
                   std::function<void(int)> failed);
void SendEndlessTreasure(const Communication::EndlessTreasureRequestBean& request);
// The same, with the answer: `taken(true)` once the server took the chest, false on a refusal.
void SendEndlessTreasure(const Communication::EndlessTreasureRequestBean& request, std::function<void(bool)> taken);

// Timed items are the ids whose decimal text begins with "2", the rule of the item model;
// counted items begin with "3".
bool IsTimedItem(int32_t itemId);
bool IsCountedItem(int32_t itemId);
} // namespace Collect
} // namespace Orvik
