/*
 * Keeps the state that the level helpers share: the props picked for a level, the targets still
 * left, the retry counters and the event subscriptions. Init empties that state and then
 * subscribes, so handlers fill it only from a fresh start. The props and add-step gifts can go out
 * to the replay executor or be read back from it, and the price and limit lookups read the level
 * tables and keep nothing. Subscriptions are mirrored in EventList, which lets one call remove
 * them all.
 */
#include "level/LevelHelperBase.h"

#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "match/session/SessionEvents.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

#include <algorithm>
#include <cctype>

namespace Orvik::Level
{

namespace
{
// The unlimited buff that stands for a booster, or 0.
int BuffOfBooster(int id)
{
    switch (id)
    {
    case ItemId::Straight:
        return ItemId::UnlimitedStraight;
    case ItemId::Bomb:
        return ItemId::UnlimitedBomb;
    case ItemId::Five:
        return ItemId::UnlimitedFive;
    default:
        return 0;
    }
}
} // namespace

// The component handed in with the services wins over the framework's own. The result can be null,
// so callers check it before use.
Platform::EventComponent* LevelHelperBase::Events() const
{
    return m_Services.events ? m_Services.events : Framework::HasEvent();
}

LevelHelperBase::~LevelHelperBase()
{
    // The event pool must not keep a handler of a dead helper.
    UnsubscribeAllEvent();
}

void LevelHelperBase::LoadAssets()
{
    // Every asset counts as ready locally, so the preload ends at once.
    CheckMatchPreloadComplete();
}

// Ends the preload by firing the scene change for the helper's own GetSceneId. Without an event
// component, or with an id that maps to no scene, nothing is fired and the current scene stays.
void LevelHelperBase::CheckMatchPreloadComplete()
{
    Platform::EventComponent* events = Events();
    if (!events) return;
    const auto scene = ChangeSceneEventArgs::ToChangeSceneId(GetSceneId());
    if (!scene)
    {
        Platform::Log::Error("level helper: unknown scene id {0}; no scene change", GetSceneId());
        return;
    }
    events->Fire(this, ChangeSceneEventArgs::Create(*scene));
}

void LevelHelperBase::Init()
{
    ConfigType.clear();
    // Old subscriptions go before InitEvent adds them again; otherwise a second Init would run
    // into the duplicate check in SubscribeEvent.
    UnsubscribeAllEvent();
    PropsDic = {};
    AddStepPropsDic = {};
    ResidueTaskDic = {};
    CurrentLevelAllTargets = {};
    ActivityChessMap = {};
    RankChessMap = {};
    LimitActivityChessMap = {};
    IsEnterFirstProps = false;
    ActivityTargetType = LevelTargetType::None;
    RankTargetType = LevelTargetType::None;
    InitEvent();
    InitTrackVar();
}

void LevelHelperBase::InitEvent()
{
    SubscribeEvent(StartLevelEventArgs::EventId, &LevelHelperBase::EnterGame);
    SubscribeEvent(ResidueInfoEventArgs::EventId, &LevelHelperBase::SetCurrentLevelInfo);
}

void LevelHelperBase::SetCurrentLevelInfo(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The cast holds because InitEvent subscribes this handler under the id of
    // ResidueInfoEventArgs alone.
    const auto& info = static_cast<const ResidueInfoEventArgs&>(e);
    // Cleared before the null check, so an event without targets leaves the list empty instead of
    // keeping the last level's.
    ResidueTaskDic.clear();
    if (!info.targetsInfo) return;
    info.targetsInfo->ForEach([this](LevelTargetType type, int count) { ResidueTaskDic.emplace_back(type, count); });
}

void LevelHelperBase::OpenStartLevelPanel()
{
    // Clear drops the props and remaining targets, Reset the retry counters; neither touches
    // AddStepPropsDic.
    Clear();
    Reset();
    if (m_Services.liveEvents) m_Services.liveEvents->IslandLeagueCopyOpenState();
    Platform::Log::Info("Open StartLevel Success -->>dev");
}

void LevelHelperBase::OpenPassLevelPanel()
{
    if (m_Services.screens && m_Services.screens->IsGameViewOpen()) m_Services.screens->StopHeadAnimation();
}

void LevelHelperBase::Reset()
{
    IsWatchAD = false;
    TryAgainCount = -1;
    TryAgainCountNoAD = 0;
}

void LevelHelperBase::SubscribeEvent(int id, Handler handler)
{
    auto& list = EventList[id];
    if (std::find(list.begin(), list.end(), handler) != list.end())
    {
        Platform::Log::Error("Event registered twice: event id {0}", id);
        return;
    }
    // Recorded even when there is no event component, so SubscriptionCount counts what was asked
    // for, not what the component holds.
    list.push_back(handler);
    if (auto* events = Events()) events->Subscribe(id, this, handler);
}

// Detaches only handlers found in EventList. The entry itself stays, because UnsubscribeAllEvent
// is walking these lists while it calls this; erasing here would invalidate its iterators.
void LevelHelperBase::UnsubscribeEvent(int id, Handler handler)
{
    auto it = EventList.find(id);
    if (it == EventList.end()) return;
    if (std::find(it->second.begin(), it->second.end(), handler) == it->second.end()) return;
    if (auto* events = Events()) events->Unsubscribe(id, this, handler);
}

void LevelHelperBase::UnsubscribeAllEvent()
{
    for (const auto& [id, handlers] : EventList)
        for (Handler handler : handlers)
            UnsubscribeEvent(id, handler);
    EventList.clear();
}

size_t LevelHelperBase::SubscriptionCount() const
{
    size_t n = 0;
    for (const auto& [id, handlers] : EventList)
        n += handlers.size();
    return n;
}

bool LevelHelperBase::HasProp(int id) const
{
    return std::any_of(PropsDic.begin(), PropsDic.end(), [id](const auto& entry) { return entry.first == id; });
}

void LevelHelperBase::AddItem(int id, int count)
{
    if (HasProp(id)) return; // the first count stays
    PropsDic.emplace_back(id, count);
    const int buff = BuffOfBooster(id);
    // A running unlimited buff replaces its booster.
    if (buff != 0 && HasProp(buff)) Remove(id, count);
}

void LevelHelperBase::Remove(int id, int)
{
    std::erase_if(PropsDic, [id](const auto& entry) { return entry.first == id; });
}

void LevelHelperBase::Clear()
{
    PropsDic.clear();
    ResidueTaskDic.clear();
}

int LevelHelperBase::GetPropsDicCount() const
{
    int sum = 0;
    for (const auto& [id, count] : PropsDic)
        sum += count;
    return sum;
}

std::vector<ExploderType> LevelHelperBase::GetPropExploderType() const
{
    return Constant::ExplodersOfProps(PropsDic);
}

std::optional<ExploderType> LevelHelperBase::ChangeExploderIdToType(int propId)
{
    return Constant::ExploderOfProp(propId);
}

std::optional<int> LevelHelperBase::ChangeExploderTypeToId(ExploderType type)
{
    return Constant::PropOfExploder(type);
}

void LevelHelperBase::GetConditionData(std::map<LevelTargetType, int>& into) const
{
    for (const auto& [type, count] : ResidueTaskDic)
        into.emplace(type, count); // a key already there keeps its count
}

// After a watched ad the count restarts from TryAgainCount: with 3 it returns 2, and the next call
// without an ad returns 3. The flag is cleared here, so one ad counts once.
int LevelHelperBase::SetTryAgainNoAD()
{
    if (IsWatchAD)
    {
        TryAgainCountNoAD = TryAgainCount - 1;
        IsWatchAD = false;
    }
    else
    {
        ++TryAgainCountNoAD;
    }
    return TryAgainCountNoAD;
}

std::vector<int> LevelHelperBase::GetAddStepGiftByNum(int num) const
{
    // Counts above 5 share the gift of key 5, so 7 looks up 5. A key with no entry gives an empty
    // list.
    auto it = AddStepPropsDic.find(std::min(num, 5));
    return it == AddStepPropsDic.end() ? std::vector<int>{} : it->second;
}

int LevelHelperBase::CalBuyRebirthGiftCost(int goodId) const
{
    if (!SEAM(m_Services, tables).Ready()) return -1;
    for (const LevelGoodsRow& row : m_Services.tables->Goods())
        if (row.Id == goodId) return row.Coin;
    return -1;
}

// Add-moves goods are priced by goodId. For other items goodId is ignored and the first priced row
// containing the item decides. A result of -1 means no price was found.
int LevelHelperBase::CalBuyPropCost(int itemId, int goodId) const
{
    if (itemId == ItemId::AddMoves) return CalBuyRebirthGiftCost(goodId);
    if (!SEAM(m_Services, tables).Ready()) return -1;
    for (const LevelGoodsRow& row : m_Services.tables->Goods())
    {
        if (row.Coin == -1) continue;
        for (const auto& [id, count] : row.Item)
            if (id == itemId) return row.Coin;
    }
    return -1;
}

std::string LevelHelperBase::LevelLimitTableName() const
{
    std::string type = ConfigType;
    // The match ignores case, so "B" gives "Levellimitb"; the empty type left by Init falls
    // through to "Levellimit". The unsigned char parameter matters because tolower is undefined
    // for negative values.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    if (type == "a") return "Levellimita";
    if (type == "b") return "Levellimitb";
    if (type == "c") return "Levellimitc";
    return "Levellimit";
}

std::vector<LevelLimit> LevelHelperBase::ParseLevelLimit() const
{
    if (!SEAM(m_Services, tables).Ready()) return {};
    return m_Services.tables->LevelLimits(LevelLimitTableName());
}

void LevelHelperBase::ReplayRecordPreProp() const
{
    Match::ReplayExecutor::Instance().SetPreProp(ReplayPrePropIds());
}

void LevelHelperBase::ReplayRecordAddStepPropsDic() const
{
    for (const auto& [num, props] : AddStepPropsDic)
        Match::ReplayExecutor::Instance().RecordAddStep(num, props);
}

void LevelHelperBase::ReadFromReplayRecord()
{
    const Match::ReplayExecutor& replay = Match::ReplayExecutor::Instance();
    // Replaces the list directly instead of going through AddItem, so the recorded props are taken
    // as they are, without the duplicate and buff rules.
    PropsDic.assign(replay.GetPreProp().begin(), replay.GetPreProp().end());
    AddStepPropsDic = replay.GetAddStep();
}

std::vector<int> LevelHelperBase::ReplayPrePropIds() const
{
    // Only ids are collected; the counts in PropsDic do not reach the replay through this list.
    std::vector<int> ids;
    for (const auto& [id, count] : PropsDic)
        ids.push_back(id);
    if (HasProp(ItemId::Plane)) ids.push_back(ItemId::Plane);
    return ids;
}

} // namespace Orvik::Level
