/*
 * Holds the logged-in player's wallet, lives, profile and red points in memory, and reports
 * changes to screens and analytics. The login event fills the state in one pass through
 * TakePlayerInfo; afterwards grants run through AddResById, which changes the amount, publishes it
 * and adds it to the running totals. Lives are not driven by a timer here: SendChangeEnergy works
 * out from the wall clock how many have grown back since UEnergyTime, and then applies the
 * requested change. Analytics calls that build properties are wrapped, so an exception there
 * becomes a log line and the game state stays changed.
 */
#include "player/UserInfoModel.h"

#include "config/Constant.h"
#include "config/constants/ConstantsMgr.h"
#include "config/datatable/rows/DRGiftreward.h"
#include "config/datatable/rows/DRGoods.h"
#include "config/datatable/rows/DRHeads.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/DataTableComponent.h"
#include "player/ItemModel.h"
#include "player/PlayerEvents.h"
#include "player/PlayerSeams.h"
#include "ui/core/PopWindowInfo.h"

#include <atomic>
#include <cmath>
#include <fmt/format.h>

namespace Orvik
{
namespace
{
// The event is created only when an event component exists, so without one nothing is taken from
// the pool and the call does nothing.
template <class Event, class... Args> void Fire(const void* sender, Args&&... args)
{
    if (auto* events = Framework::HasEvent()) events->Fire(sender, Event::Create(std::forward<Args>(args)...));
}

// Tests the first decimal digit, not a range: 1, 10 and 1001 pass, while 3004 fails, and so does a
// negative id, whose text starts with a minus sign.
bool IsResourceText(int32_t id)
{
    return std::to_string(id).front() == '1';
}

// Gives a pointer into the caller's record, valid only while that record and its list stay in
// place. An absent list is created empty first, so null means one thing only: an unknown type.
std::vector<int32_t>* BotList(Communication::BotRef& bot, int32_t botType)
{
    std::optional<std::vector<int32_t>>* list = nullptr;
    switch (static_cast<BotType>(botType))
    {
    case BotType::RoleBot:
        list = &bot.RoleBot;
        break;
    case BotType::PhotoBot:
        list = &bot.PhotoBot;
        break;
    case BotType::DramaBot:
        list = &bot.DramaBot;
        break;
    case BotType::TriviaBot:
        list = &bot.TriviaBot;
        break;
    default:
        return nullptr;
    }
    if (!*list) *list = std::vector<int32_t>{};
    return &**list;
}

// A missing list gives an empty object, not null. Items (1001, 5) and (1002, 3) become {"1001": 5,
// "1002": 3}; should an id occur twice, the later entry wins.
nlohmann::json TotalsOf(const Communication::RecordArray<Communication::PropRef>& list)
{
    nlohmann::json totals = nlohmann::json::object();
    if (!list) return totals;
    for (const auto& prop : *list)
        if (prop) totals[std::to_string(prop->ItemId)] = prop->Num;
    return totals;
}

// Adds to the first entry with this id, or appends a new one. Starting from none, amounts 5 and 3
// for the same id leave a single entry of 8.
void GrowTotal(Communication::RecordArray<Communication::PropRef>& list, int32_t id, int32_t amount)
{
    if (!list) list.emplace();
    for (auto& entry : *list)
        if (entry && entry->ItemId == id)
        {
            entry->Num += amount;
            return;
        }
    list->push_back(Communication::PropRef{id, amount});
}

// The day is the player's local one, so the same instant can give different dates: 0 ms is
// "1970/01/01" at UTC and "1969/12/31" west of it.
std::string LocalDateOfUnixMs(int64_t unixMs)
{
    const DateTime utc{DateTime::UnixEpochTicks + unixMs * DateTime::TicksPerMillisecond, DateTimeKind::Utc};
    const DateTime local = WallClock::ToLocal(utc);
    return fmt::format("{:04}/{:02}/{:02}", local.Year(), local.Month(), local.Day());
}

// Null while there is no data table component, so callers have to test the result before reading
// rows.
template <class Row> const Platform::DataTable<Row>* Table()
{
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    return tables != nullptr ? tables->GetDataTable<Row>() : nullptr;
}

void TrackWarning(const std::exception& exception)
{
    Platform::Log::Warning("Track {0}", exception.what());
}
} // namespace

namespace
{
} // namespace

PlayerSeams& GetPlayerSeams()
{
    static PlayerSeams seams;
    // Listed at the table's first use in each composition: every slot is the composition root's to fill.
    static std::atomic<uint64_t> listedIn{0};
    // The exchange stores the current generation and returns the previous one in a single atomic
    // step. When several threads arrive together in a new generation, one of them sees the old
    // number and registers the table.
    if (const uint64_t now = Platform::SeamAudit::Generation(); listedIn.exchange(now) != now)
    {
        Platform::SeamAudit::RegisterTable([]() -> const PlayerSeams& { return seams; });
    }
    return seams;
}

// Binds this object as the handler, so Clear has to run before the object goes away, while the
// event component still exists.
void UserInfoModel::Initial()
{
    if (auto* events = Framework::HasEvent())
        events->Subscribe(MsgGetPlayerInfoEventArgs::EventId, this, &UserInfoModel::OnLoginGetPlayerInfo);
}

void UserInfoModel::Clear()
{
    if (auto* events = Framework::HasEvent())
        events->Unsubscribe(MsgGetPlayerInfoEventArgs::EventId, this, &UserInfoModel::OnLoginGetPlayerInfo);
    ClearShop();
    ClearSign();
    ClearModel();
}

void UserInfoModel::ClearShop()
{
    tempProRefs.clear();
    buyPropRefss.clear();
    _orderForms.clear();
    _buying.clear();
}

// Puts the model back to the state before a login. The last reported id goes to zero too, so the
// same player is reported again by ReportEnterServer after the next login.
void UserInfoModel::ClearModel()
{
    isEnterGame = false;
    isEnterGame1 = false;
    isNeedCG = false;
    isEnterDrama = false;
    Coin = Diamond = TaskCoin = Energy = 0;
    UEnergyTime = 0;
    PlayerId = 0;
    TopLevel = 0;
    Uid = 0;
    Sex = TeamId = White = 0;
    _lastReportedPlayerID = 0;
    levelTestGroup.clear();
    NickName.clear();
    Head.clear();
    TeamIcon.clear();
    TeamName.clear();
    Heads.clear();
    HeadList.clear();
    Bot = Communication::BotRef{std::vector<int32_t>{}, std::vector<int32_t>{}, std::vector<int32_t>{},
                                std::vector<int32_t>{}};
    // A present, default record rather than none: AddActionTotal counts into it, whereas with none
    // it would skip the change.
    UserAction = Communication::UserActionRef{};
    ActivityInfo.clear();
}

void UserInfoModel::OnLoginGetPlayerInfo(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The cast is unchecked and relies on Initial having subscribed this handler under that
    // event's id alone.
    TakePlayerInfo(static_cast<const MsgGetPlayerInfoEventArgs&>(e));
}

// User and BaseInfo are both required, and they are checked before the first assignment, so an
// incomplete answer leaves the earlier state whole. A head without the text "head" in it gets that
// prefix: "7" is stored as "head7", while "head7" stays as it is.
void UserInfoModel::TakePlayerInfo(const MsgGetPlayerInfoEventArgs& info)
{
    if (!info.User || !info.BaseInfo)
    {
        Platform::Log::Error("OnLoginGetPlayerInfo data error .");
        return;
    }
    const auto& user = *info.User;
    const auto& base = *info.BaseInfo;
    Uid = user.Uid;
    Coin = user.Coin;
    Diamond = user.Diamond;
    TaskCoin = user.TaskCoin;
    Energy = user.Energy;
    UEnergyTime = user.UTime;
    PlayerId = base.PlayerId;
    // The model counts one above the answer: 12 from the server is held as 13. SetTopLevel stores
    // its argument without this step.
    TopLevel = base.TopLevel + 1;
    NickName = base.NickName.value_or(std::string());

    // A missing head leaves Head empty (the name-style model then shows the default head);
    // the rest of the answer is still taken.
    if (!base.Head)
    {
        Platform::Log::Error("OnLoginGetPlayerInfo without a head for player {0}", PlayerId);
        Head.clear();
    }
    else
        Head = base.Head->find("head") != std::string::npos ? *base.Head : "head" + *base.Head;
    Sex = base.Sex;
    Heads = info.Heads.value_or(std::vector<int32_t>{});
    TeamId = base.TeamId;
    TeamIcon = base.TeamIcon.value_or(std::string());
    TeamName = base.TeamName.value_or(std::string());
    // May become none here. Totals are then not kept, and the coin tracking sends null for them.
    UserAction = info.UserAction;
    // The list is rebuilt from the answer, dropping none entries, so heads of an earlier login do
    // not stay behind.
    HeadList.clear();
    if (info.HeadsList)
        for (const auto& head : *info.HeadsList)
            if (head) HeadList.push_back(*head);
    Bot = info.Bot.value_or(Communication::BotRef{});
    for (int32_t type = 0; type <= 3; ++type)
        BotList(Bot, type); // absent lists become empty ones
    White = info.White;
    ActivityInfo = info.ActivityInfoRef.value_or(std::vector<std::optional<Communication::ActivityInfoRef>>{});
    buyPropRefss.clear();
    if (user.BuyRecord)
        for (const auto& record : *user.BuyRecord)
            if (record) buyPropRefss.push_back(*record);
    // Without sign data in the answer, the sign day and date keep their earlier values.
    if (info.SignInfo)
    {
        signDay = info.SignInfo->Day;
        signTime = LocalDateOfUnixMs(info.SignInfo->SignTime);
    }
    RemarkInfoRefs = info.RemarkInfoRefs;

    PlayerSeams& seams = GetPlayerSeams();
    SEAM(seams, initWinStreak)();
    try
    {
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["g_user_max_level"] = TopLevel;
        properties["g_user_star_num"] = TaskCoin;
        properties["g_user_name"] = NickName;
        properties["g_user_current_diamond_num"] = Diamond;
        properties["g_user_language"] = SEAM(seams, languageName).OrElse([&] { return std::string(); });
        properties["g_user_white"] = White;
        properties["g_user_ip"] = SEAM(seams, loginIp).OrElse([&] { return std::string(); });
        properties["user_device_model"] = seams.deviceModel;
        properties["user_device_os_version"] = seams.deviceOs;
        properties["user_app_version"] = seams.appVersion;
        // Left out when the answer has no action record, so no made-up days are written to the
        // user's properties; the super properties below use 0 in that case.
        if (UserAction)
        {
            properties["sdk_play_day"] = UserAction->ActiveDay;
            properties["sdk_retention_day"] = UserAction->RetentionDay;
        }
        Analytics::UserSet(properties);
    }
    catch (const std::exception& exception)
    {
        TrackWarning(exception);
    }
    // A separate try block, so that a failure while setting the user properties does not also cost
    // the super properties.
    try
    {
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["sdk_play_day"] = UserAction ? UserAction->ActiveDay : 0;
        properties["sdk_retention_day"] = UserAction ? UserAction->RetentionDay : 0;
        properties["g_user_white"] = White;
        Analytics::SetSuperProperties(properties);
    }
    catch (const std::exception& exception)
    {
        TrackWarning(exception);
    }
    Analytics::SetUserID(std::to_string(PlayerId));
    SEAM(seams, setCrashReportUserId)(std::to_string(PlayerId));
    if (White == 1)
    {
        // The slot is tested by hand because an empty one has a fallback here: the platform log is
        // set to debug directly.
        if (SEAM(seams, setDebugLogLevel).Ready())
            seams.setDebugLogLevel();
        else
            Platform::Log::SetLevel(Platform::LogLevel::Debug);
    }
}

// ---- Wallet -------------------------------------------------------------------------------

void UserInfoModel::AddResById(int32_t resId, int32_t count)
{
    // A negative count spends. The wallet amounts are not clamped here; only lives have an upper
    // bound, so with a cap of 5, 4 lives plus 3 give 5.
    switch (static_cast<ItemDefine::ResType>(resId))
    {
    case ItemDefine::ResType::GoldId:
        Coin += count;
        break;
    case ItemDefine::ResType::TaskCoinId:
        TaskCoin += count;
        break;
    case ItemDefine::ResType::DiamondId:
        Diamond += count;
        break;
    case ItemDefine::ResType::EnergyId:
        Energy = std::min(GetEnergyMax(), Energy + count);
        SendChangeEnergy(EnergyChangeType::AddEnergy);
        break;
    default:
        break;
    }
    // Built after the switch, so it carries the new amount, for lives also after SendChangeEnergy
    // has run. ChangeCount is the requested count: 4 lives plus 3 under a cap of 5 are reported as
    // Count 5 and ChangeCount 3.
    auto event = ResChangeEventArg::Create(resId, GetResById(resId), count);
    try
    {
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["g_user_star_num"] = TaskCoin;
        Analytics::UserSet(properties);
    }
    catch (const std::exception& exception)
    {
        TrackWarning(exception);
    }
    if (auto* events = Framework::HasEvent()) events->Fire(this, std::move(event));
    AddActionTotal(resId, count);
}

// The sign picks the total, and both totals grow by positive amounts: -30 adds 30 to TotalUseCoin,
// 30 adds 30 to TotalGainCoin. Zero takes the use side and adds nothing to the sum.
void UserInfoModel::AddActionTotal(int32_t resId, int32_t count)
{
    if (!UserAction) return;
    if (count <= 0)
        GrowTotal(UserAction->TotalUseCoin, resId, -count);
    else
        GrowTotal(UserAction->TotalGainCoin, resId, count);
}

int32_t UserInfoModel::GetResById(int32_t resId) const
{
    switch (static_cast<ItemDefine::ResType>(resId))
    {
    case ItemDefine::ResType::GoldId:
        return Coin;
    case ItemDefine::ResType::TaskCoinId:
        return TaskCoin;
    case ItemDefine::ResType::DiamondId:
        return Diamond;
    case ItemDefine::ResType::EnergyId:
        return Energy;
    default:
        return -1;
    }
}

// The id is not sorted by kind first: the item model gets it for both calls, then the wallet. For
// an id outside the wallet, AddResById changes no amount but still publishes the event, with Count
// -1, and grows the totals.
void UserInfoModel::ResAddById(int32_t resId, int32_t count)
{
    ItemModel::Instance().AddBuff(resId, count);
    ItemModel::Instance().AddItemById(resId, count);
    AddResById(resId, count);
}

void UserInfoModel::AddResByItemInfoRef(const SingleArrayItemInfoRefList& items)
{
    if (!items) return;
    // A nonzero second takes the place of num: second 1800 with num 1 grants 1800, and second 0
    // with num 1 grants 1.
    for (const SingleArrayItemInfoRef& item : *items)
        ResAddById(item.itemId, item.second != 0 ? item.second : item.num);
}

void UserInfoModel::ResetGold()
{
    // Moves the held amount into Coin through the normal path, so it is published and counted.
    // Zeroing it afterwards keeps a second call from paying it again, though that call still
    // publishes a change of 0.
    AddResById(static_cast<int32_t>(ItemDefine::ResType::GoldId), _gold);
    _gold = 0;
}

// ---- Lives --------------------------------------------------------------------------------

int32_t UserInfoModel::GetEnergyMax() const
{
    // Looked up at each call, so the cap follows the item as soon as it is gained or lost; callers
    // should not keep the result.
    return ItemModel::Instance().GetItemById(LivesCapRaiseItem) ? RaisedLivesCap : EnergyConstant::MAX_ENERGY;
}

bool UserInfoModel::CanPlayLevel() const
{
    // Having the buff item is enough even at zero lives, which fits SendChangeEnergy taking no
    // life while it is held.
    return Energy >= 1 || ItemModel::Instance().GetItemById(EnergyConstant::BUFF_ID).has_value();
}

// Works in three steps: credit the lives grown back since UEnergyTime, apply the change type, then
// publish the count from before the call. UEnergyTime marks the start of the period now running,
// so it has to move together with Energy.
void UserInfoModel::SendChangeEnergy(int32_t changeType)
{
    const int32_t cap = GetEnergyMax();
    const int32_t before = Energy;
    // The price is read once and kept. While the table or its row is missing it stays 0, and the
    // next call tries again.
    if (EnergyConstant::BUY_FULL == 0)
        if (const auto* goods = Table<DRGoods>())
            if (const DRGoods* row = goods->GetDataRow(EnergyConstant::BUY_FULLID))
                EnergyConstant::BUY_FULL = row->Coin();
    const int64_t now = WallClock::UnixMillisecondsNow();
    // Zero means that no period has started. Without this line the elapsed time would run from
    // 1970 and fill the lives at once.
    if (UEnergyTime == 0) UEnergyTime = now;
    const int64_t elapsedMs = now - UEnergyTime;
    const std::optional<Communication::BuffDataRef> buff = ItemModel::Instance().GetItemById(EnergyConstant::BUFF_ID);
    constexpr int64_t periodMs = int64_t{EnergyConstant::ADD_TIME} * 1000;
    // Whole periods that have passed. With a period of 1800 s, 4000 s give 2 lives and leave 400
    // s. If the clock was set back, the floor makes this negative, and the block below is skipped
    // so that no lives are lost.
    const int64_t k = static_cast<int64_t>(
        std::floor(static_cast<float>(elapsedMs) / 1000.0f / static_cast<float>(EnergyConstant::ADD_TIME)));
    if (k >= 0)
    {
        // The sum is made in 64 bits and cut to the cap before narrowing, so a very long absence
        // cannot overflow the count.
        Energy = static_cast<int32_t>(std::min<int64_t>(int64_t{Energy} + k, cap));
        UEnergyTime = now - elapsedMs % periodMs; // the part of a period already run still counts
    }
    switch (static_cast<EnergyChangeType>(changeType))
    {
    case EnergyChangeType::Add:
        if (!buff) Energy = std::min(Energy + 1, cap);
        break;
    case EnergyChangeType::AddFull:
        // Filling up works with or without the buff. It publishes an extra event with Energy 0,
        // ahead of the common one at the end, so subscribers hear of it twice.
        Energy = cap;
        UEnergyTime = now;
        Fire<ChangeEnergyEventArgs>(this, buff, 0);
        break;
    case EnergyChangeType::Reduce:
        if (!buff)
        {
            if (k >= 0 && Energy == cap) UEnergyTime = now; // the clock starts with the first life spent
            Energy = std::max(Energy - 1, 0);
        }
        break;
    case EnergyChangeType::Nature:
        if (k >= 0) UEnergyTime = now;
        break;
    case EnergyChangeType::AddEnergy:
        // AddResById has already added the lives, so only the clock is left to set.
        if (Energy == cap) UEnergyTime = now;
        break;
    default:
        break;
    }
    // At the cap nothing grows back, so the start keeps moving to now. Otherwise time spent at
    // full would be credited as lives after the next one is used.
    if (k >= 0 && Energy == cap) UEnergyTime = now;
    Fire<ChangeEnergyEventArgs>(this, buff, before);
}

// Milliseconds until the lives are full, worked out without changing the model. With a period of
// 1800 s, two lives missing and 600 s already run, it gives 3600 - 600 = 3000 s, as 3000000. The
// buff or a full count gives 0.
int64_t UserInfoModel::GetFullTime() const
{
    const int32_t cap = GetEnergyMax();
    if (ItemModel::Instance().GetItemById(EnergyConstant::BUFF_ID) || Energy >= cap) return 0;
    const int64_t fullAt = UEnergyTime + int64_t{cap - Energy} * EnergyConstant::ADD_TIME * 1000;
    const int64_t remainingMs = fullAt - WallClock::UnixMillisecondsNow();
    if (remainingMs <= 0) return 0; // stale count: full already, once brought up to date
    // Cut down to whole seconds: 61999 becomes 61000, and less than one second becomes 0.
    return remainingMs / 1000 * 1000;
}

// ---- Profile ------------------------------------------------------------------------------

void UserInfoModel::SetHeadAndName(const std::string& head, const std::string& name)
{
    // Stored as given: the "head" prefix that TakePlayerInfo may add is not added here, so the
    // caller passes the finished id.
    Head = head;
    NickName = name;
    Fire<SetSettingEventArgs>(this);
}

// The icon may be just a part of a row's head text. The first row containing it wins, its full
// text is what the list keeps, and a head already listed is not added again.
void UserInfoModel::AddHead(const std::string& icon)
{
    std::string found;
    if (const auto* heads = Table<DRHeads>())
        for (const DRHeads* row : heads->GetAllDataRows())
            if (row->Head().find(icon) != std::string::npos)
            {
                found = row->Head();
                break;
            }
    if (std::find(HeadList.begin(), HeadList.end(), found) == HeadList.end()) HeadList.push_back(found);
}

void UserInfoModel::SetTopLevel(int32_t level)
{
    TopLevel = level;
    try
    {
        const PlayerSeams& seams = GetPlayerSeams();
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["g_user_max_level"] = level;
        properties["g_user_level_version"] = SEAM(seams, currentLevelHistoryId).Or(0);
        Analytics::UserSet(properties);
    }
    catch (const std::exception& exception)
    {
        TrackWarning(exception);
    }
}

// Reports once per player id. Before a login both ids are 0, so a call that comes too early sends
// nothing.
void UserInfoModel::ReportEnterServer()
{
    if (_lastReportedPlayerID == PlayerId) return;
    _lastReportedPlayerID = PlayerId;
    const PlayerSeams& seams = GetPlayerSeams();
    SEAM(seams, enterServer)(GetPaymentServerID(), std::to_string(PlayerId), NickName, TopLevel, 0, Coin, 0);
}

// The fixed text takes precedence over the seam's id. The constants are asked only when their
// instance exists, and an unfilled slot gives "0".
std::string UserInfoModel::GetPaymentServerID() const
{
    if (ConstantsMgr::HasInstance() && ConstantsMgr::Instance().IsInReview()) return "9990";
    const PlayerSeams& seams = GetPlayerSeams();
    return SEAM(seams, gameServerId).OrElse([&] { return std::string("0"); });
}

// ---- Red points ---------------------------------------------------------------------------

bool UserInfoModel::GetBotInList(int32_t botType, int32_t botId) const
{
    // Repeats the choice made in BotList because this method is const and must not create a
    // missing list; an absent list simply contains nothing.
    const std::optional<std::vector<int32_t>>* list = nullptr;
    switch (static_cast<BotType>(botType))
    {
    case BotType::RoleBot:
        list = &Bot.RoleBot;
        break;
    case BotType::PhotoBot:
        list = &Bot.PhotoBot;
        break;
    case BotType::DramaBot:
        list = &Bot.DramaBot;
        break;
    case BotType::TriviaBot:
        list = &Bot.TriviaBot;
        break;
    default:
        return false;
    }
    return *list && std::find((*list)->begin(), (*list)->end(), botId) != (*list)->end();
}

void UserInfoModel::AddBot(int32_t botType, int32_t botId)
{
    // No check for duplicates: an id added twice is held twice, and SendClearBot removes one of
    // them per answer.
    if (std::vector<int32_t>* list = BotList(Bot, botType)) list->push_back(botId);
}

// The server goes first: the local list changes only in the success answer, and a failure leaves
// the red point standing. The callback holds this, so the model has to outlive the request.
void UserInfoModel::SendClearBot(int32_t botType, int32_t botId)
{
    if (Framework::HasCommunication() == nullptr) return;
    Communication::ClearBotRequestBean request;
    request.BotId = botId;
    request.Type = botType;
    Communication::ProtocolFacade::ClearBot(
        request,
        [this, botType, botId](const Communication::ClearBotResponseBean&)
        {
            // The list is looked up again rather than captured, because a login in the meantime
            // may have replaced Bot and left an old pointer dangling.
            if (std::vector<int32_t>* list = BotList(Bot, botType))
            {
                auto it = std::find(list->begin(), list->end(), botId);
                if (it != list->end()) list->erase(it);
            }
            Fire<ReflushRedPointEventArgs>(this);
        },
        [](int) {});
}

// ---- Analytics of coins -------------------------------------------------------------------

void UserInfoModel::GetCoinTrack(int32_t id, int32_t source, int32_t count)
{
    if (!IsResourceText(id)) return;
    try
    {
        const PlayerSeams& seams = GetPlayerSeams();
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["g_coin_type"] = std::to_string(id);
        properties["g_get_source"] = source;
        properties["g_get_count"] = count;
        properties["g_level_id"] = SEAM(seams, currentLevelId).Or(0);
        properties["g_level_version"] = SEAM(seams, currentLevelHistoryId).Or(0);
        // Null says that no totals are kept, an empty object that nothing was gained yet. The
        // current gain is included only if AddResById ran before this call.
        properties["g_get_count_total"] = UserAction ? TotalsOf(UserAction->TotalGainCoin) : nlohmann::json(nullptr);
        Analytics::Track("g_coin_get", properties);
    }
    catch (const std::exception& exception)
    {
        TrackWarning(exception);
    }
}

void UserInfoModel::UseCoinTrack(int32_t id, int32_t useType, int32_t count)
{
    if (!IsResourceText(id)) return;
    try
    {
        if (useType == 2) Analytics::TrackGameEventPerDay("custom_money_change", "coin_use_5steps", "1");
        const PlayerSeams& seams = GetPlayerSeams();
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["g_coin_type"] = std::to_string(id);
        // Values from 101 up are sent as an item under the common type 1: useType 2 gives type 2
        // and item 0, while 3004 gives type 1 and item 3004.
        properties["g_use_type"] = useType < 101 ? useType : 1;
        properties["g_use_item_type"] = useType < 101 ? 0 : useType;
        properties["g_level_id"] = SEAM(seams, currentLevelId).Or(0);
        properties["g_level_version"] = SEAM(seams, currentLevelHistoryId).Or(0);
        properties["g_use_count"] = count;
        properties["g_use_count_total"] = UserAction ? TotalsOf(UserAction->TotalUseCoin) : nlohmann::json(nullptr);
        Analytics::Track("g_coin_use", properties);
    }
    catch (const std::exception& exception)
    {
        TrackWarning(exception);
    }
}
} // namespace Orvik
