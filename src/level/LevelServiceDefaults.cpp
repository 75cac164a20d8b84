/*
 * Connects the level interfaces to the running game: server requests go to ProtocolFacade,
 * analytics to Analytics, the clock to TimeUtils, and player data to the user and item models. The
 * adapters keep no copies of their own, so a read reflects the model or table at the time of the
 * call. Table reads share two templates that turn a missing store or table into an empty list, and
 * the level facts are put together from the current definition and game config. LevelHelper
 * reaches these classes through the pointers in LevelServices, so new game state belongs in the
 * models behind them.
 */
#include "level/LevelServiceDefaults.h"

#include "config/datatable/rows/DRGoods.h"
#include "config/datatable/rows/DRItem.h"
#include "config/datatable/rows/DRLevellimit.h"
#include "config/datatable/rows/DRLevellimita.h"
#include "config/datatable/rows/DRLevellimitb.h"
#include "config/datatable/rows/DRLevellimitc.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/time/TimeUtils.h"
#include "match/session/level/LevelConfigModel.h"
#include "match/session/replay/ReplayExecutor.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/framework/DataTableComponent.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"

#include <fmt/format.h>

namespace Orvik::Level
{

namespace
{
// A missing data table component and a missing table both give an empty list, so callers loop
// without checks of their own. The row pointers are borrowed from the table and must not be
// deleted or kept beyond its life.
template <typename T> std::vector<const T*> Rows()
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<T>() : nullptr;
    return table ? table->GetAllDataRows() : std::vector<const T*>();
}

// The limit tables have separate row types with no common base needed: any type with Id, Name and
// Level fits. The values are copied, so the result does not depend on the table afterwards.
template <typename T> std::vector<LevelLimit> LimitRows()
{
    std::vector<LevelLimit> out;
    for (const T* row : Rows<T>())
        out.push_back({row->Id(), row->Name(), row->Level()});
    return out;
}
} // namespace

// The callbacks arrive by value and are moved on, so this object holds nothing while the request
// is under way. The other four requests work the same way, and answering with exactly one callback
// is left to the facade.
void ProtocolLevelServer::BeginLevel(const Communication::BeginLevelRequestBean& request,
                                     Success<Communication::BeginLevelResponseBean> success, Failed failed)
{
    ProtocolFacade::BeginLevel(request, std::move(success), std::move(failed));
}

void ProtocolLevelServer::EndLevel(const Communication::EndLevelRequestBean& request,
                                   Success<Communication::EndLevelResponseBean> success, Failed failed)
{
    ProtocolFacade::EndLevel(request, std::move(success), std::move(failed));
}

void ProtocolLevelServer::UseItems(const Communication::UseItemsRequestBean& request,
                                   Success<Communication::UseItemsResponseBean> success, Failed failed)
{
    ProtocolFacade::UseItems(request, std::move(success), std::move(failed));
}

void ProtocolLevelServer::Buy(const Communication::BuyRequestBean& request,
                              Success<Communication::BuyResponseBean> success, Failed failed)
{
    ProtocolFacade::Buy(request, std::move(success), std::move(failed));
}

void ProtocolLevelServer::RebackItems(const Communication::RebackItemsRequestBean& request,
                                      Success<Communication::RebackItemsResponseBean> success, Failed failed)
{
    ProtocolFacade::RebackItems(request, std::move(success), std::move(failed));
}

// Turns the ordered list into an object keyed by name. A name that occurs twice keeps its last
// value, and numbers stay the text that the caller made of them.
void FacadeLevelAnalytics::Track(const std::string& eventName, const AnalyticsValues& properties)
{
    AnalyticsProperties values = AnalyticsProperties::object();
    for (const auto& [name, value] : properties)
        values[name] = value;
    Analytics::Track(eventName, values);
}

void FacadeLevelAnalytics::TrackGameEventPerDay(const std::string& name, const std::string& key,
                                                const std::string& value)
{
    Analytics::TrackGameEventPerDay(name, key, value);
}

void FacadeLevelAnalytics::TrackLoadingGame(const std::string& gameType, bool isStart)
{
    Analytics::TrackLoadingGame(gameType, isStart);
}

// Get and Set must be overridden together. They replace the in-memory map of the base class, and
// overriding one alone would write a counter to one store and read it from the other.
std::string FacadeLevelAnalytics::Get(const std::string& key) const
{
    return Analytics::Get(key);
}

void FacadeLevelAnalytics::Set(const std::string& key, const std::string& value)
{
    Analytics::Set(key, value);
}

// The interface promises milliseconds and nothing is scaled here, so the value from TimeUtils has
// to be in that unit already; the level times divide by 1000 on that basis.
int64_t WallLevelClock::NowMs() const
{
    return TimeUtils::GetCurrentTimeUnix();
}

// Hour, minute and second come from one reading, so they cannot straddle a tick. Each is padded to
// two digits, as in "09:05:07"; the base class would give the millisecond number instead.
std::string WallLevelClock::LocalTimeText() const
{
    const DateTime now = TimeUtils::GetNowDateTime();
    return fmt::format("{0:02}:{1:02}:{2:02}", now.Hour(), now.Minute(), now.Second());
}

// A goods row without an item list is still returned, with Item empty, so its coin price can be
// found.
std::vector<LevelGoodsRow> DataTableLevelTables::Goods() const
{
    std::vector<LevelGoodsRow> out;
    for (const DRGoods* row : Rows<DRGoods>())
    {
        LevelGoodsRow goods{row->Id(), row->Coin(), {}};
        if (row->Item())
            for (const SingleArrayItemInfoRef& item : *row->Item())
                goods.Item.emplace_back(item.itemId, item.num);
        out.push_back(std::move(goods));
    }
    return out;
}

// Three names are matched exactly, case included. Anything else falls to the plain table, so a
// misspelled name gives Levellimit rows and not an empty list.
std::vector<LevelLimit> DataTableLevelTables::LevelLimits(const std::string& tableName) const
{
    if (tableName == "Levellimita") return LimitRows<DRLevellimita>();
    if (tableName == "Levellimitb") return LimitRows<DRLevellimitb>();
    if (tableName == "Levellimitc") return LimitRows<DRLevellimitc>();
    return LimitRows<DRLevellimit>();
}

// Walks the item rows until the id matches, so the cost grows with the table. With no table loaded
// the answer is false.
bool DataTableLevelTables::HasItemRow(int id) const
{
    for (const DRItem* row : Rows<DRItem>())
        if (row->Id() == id) return true;
    return false;
}

// The two sources are checked separately, so one can be absent while the other still fills its
// part. Without a definition the id stays 0 and the version texts empty; without a config the
// difficulty, step, seed and goals keep their defaults.
LevelFacts DataTableLevelTables::CurrentLevel() const
{
    LevelFacts facts;
    if (const auto definition = LevelConfigModel::CurrentDefinition())
    {
        facts.LevelId = definition->LevelId;
        facts.HistoryId = definition->HistoryId.value_or("");
        facts.PatchVersion = std::to_string(definition->patchVersion);
    }
    if (const auto detail = LevelConfigModel::GetCurrentGameConfig())
    {
        facts.Difficulty = detail->difficulty;
        facts.Step = detail->numStep;
        facts.Seed = detail->seed;
        // The config order is kept, because the end event numbers its goal slots by position in
        // this list.
        for (const LevelTargetDefinition& target : detail->targets)
            facts.Targets.emplace_back(static_cast<int>(target.TargetType), target.num);
    }
    return facts;
}

// The text is handed on unparsed. EndLevelTrack checks it and reports an empty object when it is
// empty or not a JSON object.
std::string DataTableLevelTables::MoveSeed() const
{
    return Match::ReplayExecutor::Instance().MoveSeed;
}

int ModelLevelPlayer::TopLevel() const
{
    return UserInfoModel::Instance().TopLevel;
}
void ModelLevelPlayer::SetTopLevel(int level)
{
    UserInfoModel::Instance().SetTopLevel(level);
}
int ModelLevelPlayer::Energy() const
{
    return UserInfoModel::Instance().Energy;
}
int ModelLevelPlayer::Coin() const
{
    return UserInfoModel::Instance().Coin;
}
bool ModelLevelPlayer::IsEnterGame() const
{
    return UserInfoModel::Instance().isEnterGame;
}

// A timed id counts as held while the model returns an entry for it, whatever its number; other
// ids need a count above zero.
bool ModelLevelPlayer::HasItem(int itemId) const
{
    ItemModel& items = ItemModel::Instance();
    if (ItemModel::IsTimedId(itemId)) return items.GetItemById(itemId).has_value();
    return items.GetItemNumByID(itemId) > 0;
}

// There is no branch for timed ids here, so ask HasItem whether a timed buff is held.
int ModelLevelPlayer::GetItemCount(int itemId) const
{
    return ItemModel::Instance().GetItemNumByID(itemId);
}
void ModelLevelPlayer::SendChangeEnergy(int changeType)
{
    UserInfoModel::Instance().SendChangeEnergy(changeType);
}
void ModelLevelPlayer::AddResById(int resId, int count)
{
    UserInfoModel::Instance().AddResById(resId, count);
}
void ModelLevelPlayer::AddTemp(int resId, int count)
{
    UserInfoModel::Instance().AddTemp(resId, count);
}
void ModelLevelPlayer::GetCoinTrack(int id, int source, int count)
{
    UserInfoModel::Instance().GetCoinTrack(id, source, count);
}
void ModelLevelPlayer::UseCoinTrack(int id, int useType, int count)
{
    UserInfoModel::Instance().UseCoinTrack(id, useType, count);
}
void ModelLevelPlayer::RemoveCommonItem(int itemId, int count)
{
    ItemModel::Instance().RemoveCommonItem(itemId, count);
}
void ModelLevelPlayer::AddItemById(int itemId, int count)
{
    ItemModel::Instance().AddItemById(itemId, count);
}
void ModelLevelPlayer::UseItemTrack(int itemId, int useType, int limit)
{
    ItemModel::Instance().UseItemTrack(itemId, useType, limit);
}
void ModelLevelPlayer::GetItemTrack(int itemId, int scene, int source, int count, int limit)
{
    ItemModel::Instance().GetItemTrack(itemId, scene, source, count, limit);
}

// This goes to LocalUserInfoModel, apart from the item counts that AddItemById and
// RemoveCommonItem change, so GetItemCount does not read it.
void ModelLevelPlayer::SetPropInfo(int itemId, int count, bool isUse)
{
    Communication::PropRef prop;
    prop.ItemId = itemId;
    prop.Num = count;
    LocalUserInfoModel::Instance().SetPropInfo(prop, isUse);
}

// Builds a new list of id and count pairs, so changing the result leaves the stored props alone;
// changes go through SetPropInfo.
std::vector<std::pair<int, int>> ModelLevelPlayer::LocalProps() const
{
    std::vector<std::pair<int, int>> props;
    for (const Communication::PropRef& prop : LocalUserInfoModel::Instance().Props)
        props.emplace_back(prop.ItemId, prop.Num);
    return props;
}

} // namespace Orvik::Level
