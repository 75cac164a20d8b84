/*
 * Answers what the collection events ask of the game by looking first in one shared table of
 * functions, g_Seams, and falling back to the game's own service when a slot is empty. The Game*
 * functions hold those fallbacks, and CollectSeams::Game() hands the same functions out as a
 * ready-filled table. Slots are looked up at call time, so a table changed through Current() or
 * Reset() takes effect on the next call. The calendar functions build on one another: a UTC moment
 * becomes a local day count, and from that come the date number and the local midnights.
 */
#include "liveops/collect/CollectSeams.h"

#include "config/ErrorCodeDesc.h"
#include "config/constants/ServerValueControl.h"
#include "config/datatable/rows/DREventendlesstreasureassets.h"
#include "config/datatable/rows/DRItem.h"
#include "config/datatable/rows/DRUniversalresource.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/time/WallClock.h"
#include "liveops/frame/ActivitySeams.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SettingComponent.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"
#include "ui/core/PopWindowInfo.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"

#include <charconv>

namespace Orvik
{
namespace
{
// One table for the whole process; Current() hands out a reference to it, so a caller's writes
// land here directly.
CollectSeams g_Seams;

// Works on the decimal text, so 2, 25 and 2001 all give '2'. A negative id would give '-', but
// both callers rule out ids below 1 first.
char FirstDigit(int32_t id)
{
    const std::string text = std::to_string(id);
    return text.empty() ? '\0' : text[0];
}

// The civil date of a day count since 1970-01-01.
void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d)
{
    // Moves day 0 to 1 March of year 0, so a leap day falls at the end of the counted year and
    // needs no case of its own. Day 0 of 1970 becomes 719468, which lies in era 4 at day 135080,
    // year 369 of the era, day 306 of that year, and comes out as 1970-01-01.
    z += 719468;
    // An era is 400 years, 146097 days. The subtraction makes the division round down for negative
    // counts, which keeps doe within 0 to 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and five months from March span 153 days. Day 306 gives mp 10,
    // which the lines below turn into January.
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next civil year.
    y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}
// Rounds toward minus infinity for a positive b. Plain division would put -1 ms into day 0; here
// -1 over 86400000 gives -1, the day before the epoch.
int64_t FloorDiv(int64_t a, int64_t b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
// The slot answers in seconds and WallClock in ticks; both are brought to milliseconds here, so +2
// hours is 7200000 either way.
int64_t OffsetMs(int64_t utcMs)
{
    if (SEAM(g_Seams, localOffsetSeconds).Ready()) return g_Seams.localOffsetSeconds(utcMs) * 1000;
    const int64_t ticks = DateTime::UnixEpochTicks + utcMs * DateTime::TicksPerMillisecond;
    return WallClock::LocalOffsetTicksAtUtc(ticks) / DateTime::TicksPerMillisecond;
}
// The local day (days since the epoch) of a UTC moment.
int64_t LocalDay(int64_t utcMs)
{
    // The offset goes in before the division: 23:30 UTC at +1 hour is 00:30 local and counts as
    // the next day.
    return FloorDiv(utcMs + OffsetMs(utcMs), 86400000);
}
// The UTC moment of local midnight starting local day `day`; the offset is taken near it.
int64_t MidnightOfLocalDay(int64_t day)
{
    const int64_t localMs = day * 86400000;
    // A first estimate: localMs is local time read as if it were UTC, so the offset is looked up
    // some hours away from the true moment. Near a clock change that can be the wrong offset,
    // hence the second pass.
    int64_t utc = localMs - OffsetMs(localMs);
    utc = localMs - OffsetMs(utc); // once more with the offset in force at that moment
    return utc;
}
} // namespace

CollectSeams& CollectSeams::Current()
{
    return g_Seams;
}
// Clears the device and player stores along with the other slots, so later calls reach the game's
// services again.
void CollectSeams::Reset()
{
    g_Seams = {};
}

namespace Collect
{
bool IsTimedItem(int32_t itemId)
{
    return itemId > 0 && FirstDigit(itemId) == '2';
}
bool IsCountedItem(int32_t itemId)
{
    return itemId > 0 && FirstDigit(itemId) == '3';
}

// The Game* functions stay apart from the public ones because Game() puts them into slots. With
// the public AddTempBuff in its own slot, the call would find the slot filled and call itself
// without end.
static void GameAddTempBuff(int32_t itemId, int32_t seconds)
{
    ItemModel::Instance().AddTempBuff(itemId, static_cast<float>(seconds));
}
void AddTempBuff(int32_t itemId, int32_t seconds)
{
    // Returning here keeps a filled slot and the game's service from both granting the same buff;
    // the other grants follow the same pattern.
    if (SEAM(g_Seams, addTempBuff).Ready()) return g_Seams.addTempBuff(itemId, seconds);
    return GameAddTempBuff(itemId, seconds);
}
static void GameAddBuff(int32_t itemId, int32_t seconds)
{
    ItemModel::Instance().AddBuff(itemId, seconds);
}
void AddBuff(int32_t itemId, int32_t seconds)
{
    if (SEAM(g_Seams, addBuff).Ready()) return g_Seams.addBuff(itemId, seconds);
    return GameAddBuff(itemId, seconds);
}
static void GameAddItem(int32_t itemId, int32_t num)
{
    // Task coins and diamonds are balances (the wheel pays them so); the item store drops them.
    if (ItemModel::IsWalletId(itemId))
        UserInfoModel::Instance().AddResById(itemId, num);
    else
        ItemModel::Instance().AddItemById(itemId, num);
}
void AddItem(int32_t itemId, int32_t num)
{
    if (SEAM(g_Seams, addItem).Ready()) return g_Seams.addItem(itemId, num);
    return GameAddItem(itemId, num);
}
static void GameAddCoins(int32_t num)
{
    UserInfoModel::Instance().AddResById(1001, num);
}
void AddCoins(int32_t num)
{
    if (SEAM(g_Seams, addCoins).Ready()) return g_Seams.addCoins(num);
    return GameAddCoins(num);
}
static void GameAddTempGold(int32_t num)
{
    UserInfoModel::Instance().AddTempGold(num);
}
void AddTempGold(int32_t num)
{
    if (SEAM(g_Seams, addTempGold).Ready()) return g_Seams.addTempGold(num);
    return GameAddTempGold(num);
}
static void GameRecountLives()
{
    UserInfoModel::Instance().SendChangeEnergy(-1);
}
void RecountLives()
{
    if (SEAM(g_Seams, recountLives).Ready()) return g_Seams.recountLives();
    return GameRecountLives();
}
static void GameCommitTempBuffs()
{
    ItemModel::Instance().ClearTemp();
}
void CommitTempBuffs()
{
    if (SEAM(g_Seams, commitTempBuffs).Ready()) return g_Seams.commitTempBuffs();
    return GameCommitTempBuffs();
}
// None covers three cases alike: no data table component, no Item table and no such row.
static std::optional<int32_t> GameItemType(int32_t itemId)
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRItem>() : nullptr;
    const DRItem* row = table ? table->GetDataRow(itemId) : nullptr;
    if (row == nullptr) return std::nullopt;
    return row->Type();
}
std::optional<int32_t> ItemType(int32_t itemId)
{
    // The id is passed twice: the lambda holds it for the fallback, and the last argument is what
    // a filled slot receives.
    return SEAM(g_Seams, itemType).OrElse([&] { return GameItemType(itemId); }, itemId);
}
// Looks the node up afresh on each call, so no pointer into the screen outlives it. The result is
// a copy of the position at that moment and does not follow a moving node.
static std::optional<Platform::Vector3> GameTownPosition(TownPoint point)
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr || !ui->IsOpenView(UIName::TownMainUI)) return std::nullopt;
    PresenterBase* presenter = ui->GetUIPresenter(UIName::TownMainUI);
    auto* town = presenter != nullptr ? dynamic_cast<GameMain::UGUI::TownMainUI*>(presenter->GetView()) : nullptr;
    if (town == nullptr || town->UIObj == nullptr) return std::nullopt;
    Platform::SceneObject* node = nullptr;
    switch (point)
    {
    case TownPoint::TargetItem:
        node = town->UIObj->FindDeep("_PushOffTargetItem");
        break;
    case TownPoint::Gift:
        node = town->UIObj->FindDeep("_PushOffGift");
        break;
    case TownPoint::PlayBtn:
        node = town->levelNumGreen != nullptr ? town->levelNumGreen->Object() : nullptr;
        break;
    case TownPoint::GoldBtn:
        // Searches for the icon below the button, so a node of the same name elsewhere on the
        // screen is not picked up.
        if (Platform::SceneObject* gold = town->UIObj->FindDeep("_GoldBtn")) node = gold->FindDeep("_GoldIcon");
        break;
    case TownPoint::BalanceBtn:
        node = town->balanceIcon != nullptr ? town->balanceIcon->Object() : nullptr;
        break;
    }
    // The one exit for a missing node, whichever point was asked for; a new case only has to leave
    // node null.
    if (node == nullptr) return std::nullopt;
    return node->Position();
}
std::optional<Platform::Vector3> TownPosition(TownPoint point)
{
    return SEAM(g_Seams, townPosition).OrElse([&] { return GameTownPosition(point); }, point);
}
// The row still belongs to the table; the two callers return its text by value instead of passing
// the pointer on.
static const DRUniversalresource* UniversalRow(int32_t resourceId)
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRUniversalresource>() : nullptr;
    return table ? table->GetDataRow(resourceId) : nullptr;
}
static std::optional<std::string> GameBoxSkin(int32_t resourceId)
{
    const DRUniversalresource* row = UniversalRow(resourceId);
    if (row == nullptr) return std::nullopt;
    return row->Spinesource();
}
std::optional<std::string> BoxSkin(int32_t resourceId)
{
    return SEAM(g_Seams, boxSkin).OrElse([&] { return GameBoxSkin(resourceId); }, resourceId);
}
static std::optional<std::string> GameGiftPicture(int32_t resourceId)
{
    const DRUniversalresource* row = UniversalRow(resourceId);
    if (row == nullptr) return std::nullopt;
    return row->Picresource();
}
std::optional<std::string> GiftPicture(int32_t resourceId)
{
    return SEAM(g_Seams, giftPicture).OrElse([&] { return GameGiftPicture(resourceId); }, resourceId);
}
std::string GiftPictureSprite(int32_t resourceId)
{
    // Resource 0 means no picture and skips the lookup, the slot included.
    const std::optional<std::string> name = resourceId != 0 ? GiftPicture(resourceId) : std::nullopt;
    // A row may exist with an empty name; without this test the result would be a path ending in
    // "Item/.png". A name "box" gives "Assets/GameMain/Sprites/Item/box.png".
    if (!name || name->empty()) return {};
    return "Assets/GameMain/Sprites/Item/" + *name + ".png";
}
static std::optional<CollectChestArt> GameChestArt(int32_t activityId)
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DREventendlesstreasureassets>() : nullptr;
    if (table == nullptr) return std::nullopt;
    const DREventendlesstreasureassets* found = nullptr;
    // Matches on the ActivityID column by scanning, since the activity is not the key the rows are
    // fetched by. With several rows for one activity the first in table order wins.
    for (const DREventendlesstreasureassets* row : table->GetAllDataRows())
        if (row->ActivityID() == activityId)
        {
            found = row;
            break;
        }
    if (found == nullptr) return std::nullopt;
    CollectChestArt art;
    art.layout = found->Layout();
    art.chests[0] = found->Chest1();
    art.chests[1] = found->Chest2();
    art.chests[2] = found->Chest3();
    art.slogan = found->Slogan();
    art.title = found->Title();
    art.background = found->Background();
    return art;
}
std::optional<CollectChestArt> ChestArt(int32_t activityId)
{
    return SEAM(g_Seams, chestArt).OrElse([&] { return GameChestArt(activityId); }, activityId);
}
void ErrorBox(const std::string& title, const std::string& content)
{
    // Logged before the UI check, so the message is still on record when there is no UI to show
    // it.
    Platform::Log::Info("message box: {0} / {1}", title, content);
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    PopWindowInfo info(title, content, ErrorCodeDesc::ErrorIconPath, 1, {}, {}, {}, true);
    ui->OpenUI(UIName::CommonPopWindow, UIConfig::UILayer::Panel, {}, std::any(info), true);
}
static std::optional<CollectShopProduct> GameShopProduct(int32_t shopId)
{
    // Shop entries come only through the shopProduct slot, which Game() leaves empty, so without
    // it ShopProduct finds nothing.
    return std::nullopt;
}
std::optional<CollectShopProduct> ShopProduct(int32_t shopId)
{
    return SEAM(g_Seams, shopProduct).OrElse([&] { return GameShopProduct(shopId); }, shopId);
}
static std::string GameRemoteValue(const std::string& key)
{
    // Empty text also stands for values that have not arrived, an unknown key and a key without a
    // value. A caller that must tell "not yet" from "unset" asks RemoteValueReady() first.
    if (!ServerValueControl::HasInstance() || !ServerValueControl::Instance().IsAbTestInitComplete()) return {};
    const AbTestFuncData* data = ServerValueControl::Instance().GetConfig(key);
    return data && data->ConstantData.value ? *data->ConstantData.value : std::string();
}
std::string RemoteValue(const std::string& key)
{
    if (SEAM(g_Seams, remoteValue).Ready()) return g_Seams.remoteValue(key);
    return GameRemoteValue(key);
}
bool RemoteValueReady()
{
    if (SEAM(g_Seams, remoteValueReady).Ready()) return g_Seams.remoteValueReady();
    // Reached only when remoteValueReady is empty: a table that supplies just its own values would
    // otherwise wait on the server's.
    if (SEAM(g_Seams, remoteValue).Ready()) return true;
    return ServerValueControl::HasInstance() && ServerValueControl::Instance().IsAbTestInitComplete();
}
static int32_t GameTopLevel()
{
    // Gives 0 while there is no user model, so a level condition reads as not yet reached.
    return UserInfoModel::HasInstance() ? UserInfoModel::Instance().TopLevel : 0;
}
int32_t TopLevel()
{
    if (SEAM(g_Seams, topLevel).Ready()) return g_Seams.topLevel();
    return GameTopLevel();
}
// Tries this table's slot, then the reward panel's, then gives up. The callbacks are moved only in
// a branch that returns, so they are still intact further down.
void ShowRewardedVideo(const std::string& scene, std::function<void()> rewarded, std::function<void()> failed)
{
    if (SEAM(g_Seams, showRewardedVideo).Ready())
        return g_Seams.showRewardedVideo(scene, std::move(rewarded), std::move(failed));
    const GetRewardSeams& reward = CommonGetRewardPanelPresenter::Seams();
    if (SEAM(reward, showRewardVideoAd).Ready())
        return reward.showRewardVideoAd(scene, std::move(rewarded), std::move(failed));
    Platform::Log::Warning("no rewarded video for \"{0}\": no advert layer", scene);
    // Runs before ShowRewardedVideo returns, so a caller must have its own state settled before
    // the call. An empty callback is allowed.
    if (failed) failed();
}
int64_t NowMs()
{
    // The clock belongs to ActivitySeams, so Reset() of this table leaves it as it is.
    return ActivitySeams::Now();
}

int32_t LocalDateNumber(int64_t utcMs)
{
    int64_t y = 0, m = 0, d = 0;
    CivilFromDays(LocalDay(utcMs), y, m, d);
    // Such numbers sort in date order, but their difference is no count of days: 20270101 minus
    // 20261231 is 8870.
    return static_cast<int32_t>(y * 10000 + m * 100 + d);
}
int32_t DayOfYear(int32_t dateNumber)
{
    const int32_t y = dateNumber / 10000, m = dateNumber / 100 % 100, d = dateNumber % 100;
    // The month indexes the table below, so it must be 1 to 12 before that line runs.
    if (m < 1 || m > 12 || d < 1 || d > 31)
    {
        Platform::Log::Error("{0} is no date; its day of the year is taken as 1", dateNumber);
        return 1;
    }
    static constexpr int32_t before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The extra day counts only after February: 20280301 gives 59 + 1 + 1 = 61, while 20280229
    // gives 31 + 29 = 60.
    return before[m - 1] + d + (leap && m > 2 ? 1 : 0);
}
int64_t LocalMidnightMs(int64_t utcMs)
{
    return MidnightOfLocalDay(LocalDay(utcMs));
}
int64_t NextLocalMidnightMs(int64_t utcMs)
{
    // Goes by the next day number instead of adding 24 hours, because a local day with a clock
    // change can last 23 or 25 hours.
    return MidnightOfLocalDay(LocalDay(utcMs) + 1);
}

static std::optional<std::string> GameDeviceGet(const std::string& key)
{
    Platform::SettingComponent* s = Framework::HasSetting();
    // An absent key gives none, while a stored empty text comes back as an empty text.
    if (s == nullptr || !s->HasSetting(key)) return std::nullopt;
    return s->GetString(key);
}
std::optional<std::string> DeviceGet(const std::string& key)
{
    // The get and set slots are tested separately, so a replacement store should fill both; with
    // one alone, reads and writes would go to different places.
    if (g_Seams.device.get) return g_Seams.device.get(key);
    return GameDeviceGet(key);
}
// A value of none removes the key, so the next read finds nothing.
static void GameDeviceSet(const std::string& key, const std::optional<std::string>& value)
{
    Platform::SettingComponent* s = Framework::HasSetting();
    if (s == nullptr) return;
    if (value)
        s->SetString(key, *value);
    else
        s->RemoveSetting(key);
    s->Save();
}
void DeviceSet(const std::string& key, const std::optional<std::string>& value)
{
    if (g_Seams.device.set) return g_Seams.device.set(key, value);
    return GameDeviceSet(key, value);
}
static std::optional<std::string> GamePlayerGet(const std::string& key)
{
    PlayerSettingComponent* s = Framework::HasPlayerSetting();
    if (s == nullptr || !s->HasSetting(key)) return std::nullopt;
    return s->GetString(key);
}
std::optional<std::string> PlayerGet(const std::string& key)
{
    if (g_Seams.player.get) return g_Seams.player.get(key);
    return GamePlayerGet(key);
}
// Same contract as GameDeviceSet, on the player's settings: none removes the key, and the change
// is saved at once.
static void GamePlayerSet(const std::string& key, const std::optional<std::string>& value)
{
    PlayerSettingComponent* s = Framework::HasPlayerSetting();
    if (s == nullptr) return;
    if (value)
        s->SetString(key, *value);
    else
        s->RemoveSetting(key);
    s->Save();
}
void PlayerSet(const std::string& key, const std::optional<std::string>& value)
{
    if (g_Seams.player.set) return g_Seams.player.set(key, value);
    return GamePlayerSet(key, value);
}
std::optional<int64_t> ParseStoredInt(const std::optional<std::string>& text, const std::string& key)
{
    if (!text) return std::nullopt;
    int64_t value = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // Both tests are needed: "12a" parses as 12 without an error but stops before the end, while
    // empty text or a number too large for 64 bits sets ec. Leading spaces and a plus sign are
    // refused too.
    if (ec != std::errc() || ptr != end)
    {
        Platform::Log::Error("setting \"{0}\" holds \"{1}\", not a whole number; it is ignored", key, *text);
        return std::nullopt;
    }
    return value;
}

void SendRefreshLevelActivity(const Communication::RefreshLevelActivityRequestBean& request,
                              std::function<void(const Communication::RefreshLevelActivityResponseBean&)> success,
                              std::function<void(int)> failed)
{
    if (SEAM(g_Seams, refreshLevelActivity).Ready())
        return g_Seams.refreshLevelActivity(request, std::move(success), std::move(failed));
    ProtocolFacade::RefreshLevelActivity(request, std::move(success), std::move(failed));
}
void SendWheelSpin(const Communication::WheelSpinRequestBean& request,
                   std::function<void(const Communication::WheelSpinResponseBean&)> success,
                   std::function<void(int)> failed)
{
    if (SEAM(g_Seams, wheelSpin).Ready()) return g_Seams.wheelSpin(request, std::move(success), std::move(failed));
    ProtocolFacade::WheelSpin(request, std::move(success), std::move(failed));
}
// For callers that need no answer: the success callback is left empty and a failure is only
// logged.
void SendEndlessTreasure(const Communication::EndlessTreasureRequestBean& request)
{
    auto failed = [](int code) { Platform::Log::Warning("endlessTreasure failed with code {0}", code); };
    if (SEAM(g_Seams, endlessTreasure).Ready()) return g_Seams.endlessTreasure(request, {}, failed);
    ProtocolFacade::EndlessTreasure(request, {}, failed);
}
void SendEndlessTreasure(const Communication::EndlessTreasureRequestBean& request, std::function<void(bool)> taken)
{
    // Either lambda may be the one that runs, so both hold their own copy of taken. The response's
    // content is not looked at; its arrival counts as the chest being taken.
    auto ok = [taken](const Communication::EndlessTreasureResponseBean&)
    {
        if (taken) taken(true);
    };
    auto failed = [taken](int code)
    {
        Platform::Log::Warning("endlessTreasure failed with code {0}", code);
        if (taken) taken(false);
    };
    if (SEAM(g_Seams, endlessTreasure).Ready())
        return g_Seams.endlessTreasure(request, std::move(ok), std::move(failed));
    ProtocolFacade::EndlessTreasure(request, std::move(ok), std::move(failed));
}
} // namespace Collect

// Builds a separate table and leaves g_Seams untouched; it has an effect only once the caller
// stores it through Current().
CollectSeams CollectSeams::Game()
{
    using namespace Collect;
    CollectSeams s;
    s.addTempBuff = GameAddTempBuff;
    s.addBuff = GameAddBuff;
    s.addItem = GameAddItem;
    s.addCoins = GameAddCoins;
    s.addTempGold = GameAddTempGold;
    s.recountLives = GameRecountLives;
    s.commitTempBuffs = GameCommitTempBuffs;
    s.itemType = GameItemType;
    s.remoteValue = GameRemoteValue;
    // Must be filled together with remoteValue: with that slot alone set, RemoteValueReady() would
    // report true before the server's values are in.
    s.remoteValueReady = []
    { return ServerValueControl::HasInstance() && ServerValueControl::Instance().IsAbTestInitComplete(); };
    s.topLevel = GameTopLevel;
    s.townPosition = GameTownPosition;
    s.boxSkin = GameBoxSkin;
    s.giftPicture = GameGiftPicture;
    s.chestArt = GameChestArt;
    s.localOffsetSeconds = [](int64_t utcMs)
    {
        const int64_t ticks = DateTime::UnixEpochTicks + utcMs * DateTime::TicksPerMillisecond;
        // This slot's unit is seconds, unlike the milliseconds of the fallback in OffsetMs, which
        // multiplies the slot's answer by 1000.
        return WallClock::LocalOffsetTicksAtUtc(ticks) / DateTime::TicksPerSecond;
    };
    s.device = {GameDeviceGet, GameDeviceSet};
    s.player = {GamePlayerGet, GamePlayerSet};
    s.refreshLevelActivity =
        [](const Communication::RefreshLevelActivityRequestBean& request, auto success, auto failed)
    { ProtocolFacade::RefreshLevelActivity(request, std::move(success), std::move(failed)); };
    s.wheelSpin = [](const Communication::WheelSpinRequestBean& request, auto success, auto failed)
    { ProtocolFacade::WheelSpin(request, std::move(success), std::move(failed)); };
    s.endlessTreasure = [](const Communication::EndlessTreasureRequestBean& request, auto success, auto failed)
    { ProtocolFacade::EndlessTreasure(request, std::move(success), std::move(failed)); };
    return s;
}
} // namespace Orvik
