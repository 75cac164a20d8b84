#pragma once
// What the collection events reach outside themselves: the player's items and wallet, the
// item and shop tables, the two settings scopes and their three server requests. The app root
// fills every slot (from Game()); tests fill them to watch what an event grants.

#include "config/datatable/SingleArrayItemRef.h"
#include "net/protocol/ProtocolRecords.h"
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

struct CollectSeams
{
    // Opens the level start the league's panel choice names (the app fills it).
    std::function<void()> openLevelStart;
    // Grants. none: ItemModel and UserInfoModel.
    std::function<void(int32_t itemId, int32_t seconds)> addTempBuff; // pending until ClearTemp
    std::function<void(int32_t itemId, int32_t seconds)> addBuff;
    std::function<void(int32_t itemId, int32_t num)> addItem;
    std::function<void(int32_t num)> addCoins;    // the wallet
    std::function<void(int32_t num)> addTempGold; // coins the reward panel credits later
    std::function<void()> recountLives;           // SendChangeEnergy(-1)
    std::function<void()> commitTempBuffs;        // ItemModel.ClearTemp
    // The Item table's Type of an id; none when the table has no row.
    std::function<std::optional<int32_t>(int32_t itemId)> itemType;
    // The shop entry of a shop id; none when the shop has no such entry (the app root hands
    // the shop in).
    std::function<std::optional<CollectShopProduct>(int32_t shopId)> shopProduct;
    // Shows a rewarded video for an advert scene; none: the get-reward panel's advert seam.
    std::function<void(const std::string& scene, std::function<void()> rewarded, std::function<void()> failed)>
        showRewardedVideo;
    // The remote value of a function key ("wheel"); empty when unset. Ready: the remote values
    // are final (none with remoteValue set: a test's own values, final at once).
    std::function<std::string(const std::string& key)> remoteValue;
    std::function<bool()> remoteValueReady;
    // The player's top level (UserInfoModel.TopLevel).
    std::function<int32_t()> topLevel;
    // The world position of a point of the town screen; none when that screen is not open (or
    // has no such point). none: the open TownMainUI's nodes.
    std::function<std::optional<Platform::Vector3>(TownPoint point)> townPosition;
    // The skeleton skin of a gift-box resource (its Universalresource row's Spinesource); none
    // when the table has no such row. none: the data table.
    std::function<std::optional<std::string>(int32_t resourceId)> boxSkin;
    // The item picture of a reward resource (its Universalresource row's Picresource); none
    // when the table has no such row. none: the data table.
    std::function<std::optional<std::string>(int32_t resourceId)> giftPicture;
    // The treasure chain's art row of an activity; none when the table has none. none: the
    // data table (the first row of that activity).
    std::function<std::optional<CollectChestArt>(int32_t activityId)> chestArt;
    // The local clock's offset from UTC at a UTC moment, in seconds; none: WallClock.
    std::function<int64_t(int64_t utcMs)> localOffsetSeconds;

    // Settings. device: the framework's store; player: PlayerSettingComponent. Both saved at once.
    struct Store
    {
        std::function<std::optional<std::string>(const std::string& key)> get;
        std::function<void(const std::string& key, const std::optional<std::string>& value)> set; // none: remove
    };
    Store device;
    Store player;

    // Requests. Exactly one of success and failed runs; none: ProtocolFacade.
    template <class Req, class Res>
    using Sender = std::function<void(const Req&, std::function<void(const Res&)>, std::function<void(int)>)>;
    Sender<Communication::RefreshLevelActivityRequestBean, Communication::RefreshLevelActivityResponseBean>
        refreshLevelActivity;
    Sender<Communication::WheelSpinRequestBean, Communication::WheelSpinResponseBean> wheelSpin;
    Sender<Communication::EndlessTreasureRequestBean, Communication::EndlessTreasureResponseBean> endlessTreasure;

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
