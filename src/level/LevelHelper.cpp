/*
 * Carries a level from its begin request to its end and ties it to the player's stock, the live
 * events, the screens and the server. SendEnterGameToService builds the begin request from
 * PropsDic, and its answer charges energy and boosters, queues the start event and loads the
 * match. QuitAndSuccessGameToService sends the result, and the rewards are booked when that answer
 * arrives. Each request has a pending flag that drops a second one, and a save span groups the
 * durable writes of a level. The server callbacks check m_Alive, so an answer that comes after the
 * helper is gone does nothing.
 */
#include "level/LevelHelper.h"

#include "frame/events/SceneChangeEvents.h"
#include "level/LevelHelperBridge.h"
#include "localserver/TableServerWorld.h"
#include "match/session/SessionEvents.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Folders.h"

#include <algorithm>
#include <fmt/format.h>

namespace Orvik::Level
{

namespace
{
constexpr int EnergyAdd = 1;
constexpr int EnergyReduce = 3;
constexpr int MainSequenceLast = 9999999; // island league levels are numbered from 10000000

// A left shift by one doubles: 5 gives 10 with isDouble and stays 5 without it.
int Doubled(int count, bool isDouble)
{
    return count << (isDouble ? 1 : 0);
}
} // namespace

LevelHelper::LevelHelper(const LevelServices& services) : LevelHelperBase(services) {}

// Gates the begin and end requests: in any other scene type neither is sent.
bool LevelHelper::IsGame() const
{
    return LevelHelperBridge::Instance().MatchGameType == MatchSceneType::Game;
}

int64_t LevelHelper::Now() const
{
    return m_Services.clock ? m_Services.clock->NowMs() : 0;
}

// While an island league level is being played its own counter takes the place of the player's top
// level. Without a player the answer is 0.
int LevelHelper::RequestLevelId() const
{
    if (m_Services.liveEvents && m_Services.liveEvents->IslandLeagueGaming())
        return m_Services.liveEvents->IslandLeagueTopLevel();
    return m_Services.player ? m_Services.player->TopLevel() : 0;
}

// Like FireNow below, this drops the event silently when there is no event component.
void LevelHelper::FireQueued(Platform::EventArgsPtr e)
{
    if (auto* events = Events()) events->Fire(this, std::move(e));
}

void LevelHelper::FireNow(Platform::EventArgsPtr e)
{
    if (auto* events = Events()) events->FireNow(this, std::move(e));
}

void LevelHelper::Init()
{
    LevelHelperBase::Init();
    auto& bridge = LevelHelperBridge::Instance();
    // The proxies outlive a helper that is dropped without a successor: they then answer
    // as if none were registered.
    std::weak_ptr<char> alive = m_Alive;
    bridge.RegViewProxies(this, alive);
    // Once the helper is gone this proxy answers false and the next one answers true for every
    // cell, so a proxy left behind does not block taps on the board.
    bridge.RegProxyIsGuideState([this, alive] { return !alive.expired() && IsGuideState(); });
    bridge.RegProxyIsTileCanClick([this, alive](const Match::Int2& cell)
                                  { return alive.expired() || IsTileCanClick(cell); });
}

void LevelHelper::InitEvent()
{
    LevelHelperBase::InitEvent();
    // StartLevelTrack also has an overload that takes the booster counts, so the cast has to name
    // the one with the event signature.
    SubscribeEvent(StartLevelTrackEventArgs::EventId,
                   AsHandler<LevelHelper>(
                       static_cast<void (LevelHelper::*)(Platform::EventSender, const Platform::EventArgsBase&)>(
                           &LevelHelper::StartLevelTrack)));
    SubscribeEvent(EndLevelTrackEventArgs::EventId,
                   AsHandler<LevelHelper>(
                       static_cast<void (LevelHelper::*)(Platform::EventSender, const Platform::EventArgsBase&)>(
                           &LevelHelper::EndLevelTrack)));
}

void LevelHelper::OpenStartLevelPanel()
{
    LevelHelperBase::OpenStartLevelPanel();
    if (m_Services.screens)
        m_Services.screens->OpenUI("GameStartPanel", "Panel",
                                   m_Services.tables ? m_Services.tables->CurrentLevel().LevelId : 0);
}

void LevelHelper::EnterGame(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (!IsGame() || !SEAM(m_Services, tables).Ready()) return;
    // Cleared first, or a second level would add its targets to those of the level before. The
    // return above comes earlier still, so outside a game scene the list stays as it was.
    CurrentLevelAllTargets.clear();
    for (const auto& [kind, count] : m_Services.tables->CurrentLevel().Targets)
        CurrentLevelAllTargets.emplace_back(static_cast<LevelTargetType>(kind), count);
}

// Forgets what was gathered for one level. The types must go back to None along with the counts,
// because GetActivityTargetType and GetRankTargetType prefer a stored type to the one the event
// has now.
void LevelHelper::Reset()
{
    LevelHelperBase::Reset();
    ActivityTargetType = LevelTargetType::None;
    RankTargetType = LevelTargetType::None;
    LimitActivityTargetType = LevelTargetType::None;
    ActivityChessMap.clear();
    RankChessMap.clear();
    LimitActivityChessMap.clear();
    IsEnterFirstProps = false;
}

// A replay gives the sum of its recorded buffs without a limit. Otherwise the number is held to
// 0..3, so a CrabNum of 5 gives 3. In a game scene a closed crab event gives 0; in other scenes it
// is not asked whether it is open.
int LevelHelper::GetFirstBuffNum()
{
    const Match::ReplayExecutor& replay = Match::ReplayExecutor::Instance();
    if (replay.IsReplayMode())
    {
        int count = 0;
        for (const auto& [type, n] : replay.GetBuffProp())
            count += n;
        return count;
    }
    ILevelLiveEvents* live = m_Services.liveEvents;
    if (IsGame() && (!live || !live->GetCrabOpen())) return 0;
    return std::clamp(live ? live->CrabNum() : 0, 0, 3);
}

// Builds the begin request and sends it. The items are only listed here; they leave the player's
// stock in OnBeginSuccess, after the server has agreed. The callbacks hold a copy of the request,
// so later changes to PropsDic do not alter what is charged.
void LevelHelper::SendEnterGameToService(const void* sender, bool isChangeScene, std::function<void()> successAction)
{
    if (!IsGame())
    {
        // Developer and replay modes: no request, nothing spent, the caller's callback not run.
        FireQueued(StartLevelEventArgs::Create(true));
        FireQueued(ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::Match));
        UseFirstPropForMatch();
        return;
    }
    // Two begins under way would each run OnBeginSuccess and charge energy and boosters twice.
    // Either answer lowers the flag again.
    if (m_BeginPending)
    {
        Platform::Log::Warning("level helper: a begin request is already out; this one is dropped");
        return;
    }
    ILevelPlayer* player = m_Services.player;
    Communication::BeginLevelRequestBean request;
    request.Time = Now();
    request.LevelId = RequestLevelId();
    request.EnergyBuff = player && player->HasItem(ItemId::UnlimitedLives) ? 1 : 0;

    // An unlimited buff always replaces its booster.
    if (HasProp(ItemId::UnlimitedStraight)) Remove(ItemId::Straight, 1);
    if (HasProp(ItemId::UnlimitedBomb)) Remove(ItemId::Bomb, 1);
    if (HasProp(ItemId::UnlimitedFive)) Remove(ItemId::Five, 1);

    std::vector<int> items;
    std::vector<int> itemsBuff;
    std::vector<int> unlimited;
    bool usedPlane = false;
    // Only the ids matter here. The counts are not read, so a chosen prop is listed once however
    // many are held.
    for (const auto& [id, count] : PropsDic)
    {
        switch (id)
        {
        case ItemId::UnlimitedStraight:
        case ItemId::UnlimitedBomb:
        case ItemId::UnlimitedFive:
        {
            // Finds the plain booster by its offset from the first unlimited id. This holds only
            // while both groups of ids keep the same order and spacing: UnlimitedStraight + 1
            // becomes Straight + 1.
            const int booster = ItemId::Straight + (id - ItemId::UnlimitedStraight);
            itemsBuff.push_back(id);
            items.push_back(booster);
            unlimited.push_back(booster);
            break;
        }
        case ItemId::Straight:
        case ItemId::Bomb:
        case ItemId::Five:
            items.push_back(id);
            break;
        case ItemId::Plane:
            items.push_back(id);
            usedPlane = true;
            break;
        // Other props in PropsDic are left out of the request.
        default:
            break;
        }
    }
    request.Items = items;
    request.ItemsBuff = itemsBuff;
    request.UnlimitedItems = unlimited;

    // Kept in members because both answers need them later, and so does the path without a server
    // right below.
    m_Sender = sender;
    m_IsChangeScene = isChangeScene;
    m_BeginSuccess = std::move(successAction);
    // With no server the begin counts as failed with code -1, so listeners still get a start
    // event. The pending flag and the save span have not been touched yet.
    if (!m_Services.server)
    {
        OnBeginFailed(request.LevelId, -1);
        return;
    }
    std::weak_ptr<char> alive = m_Alive;
    // Raised before the call. If the server answered inside BeginLevel, raising it afterwards
    // would leave it up for good and drop each later begin.
    m_BeginPending = true;
    // The request's own saves (and the frames' until its answer) join the begin's commit.
    if (!m_SaveSpanOpen) Platform::DurableSaves::OpenSpan();
    // The flag stands for a single span. One still open from before is used on, since a second
    // OpenSpan would have no close of its own.
    m_SaveSpanOpen = true;
    m_Services.server->BeginLevel(
        request,
        [this, alive, request, usedPlane](const Communication::BeginLevelResponseBean&)
        {
            if (!alive.expired()) OnBeginSuccess(request, usedPlane);
        },
        [this, alive, levelId = request.LevelId](int code)
        {
            if (!alive.expired()) OnBeginFailed(levelId, code);
        });
}

// A helper dropped in mid-level still closes its span. After a finished level the flag is down and
// nothing happens here.
LevelHelper::~LevelHelper()
{
    CloseSaveSpan();
}

void LevelHelper::OpenSaveSpan()
{
    // The begin's own saves are committed now; the level's wait for its end. A level begun
    // ends the start-up's span too, had no menu shown.
    Platform::DurableSaves::CloseStartUpSpan();
    Platform::DurableSaves::Commit();
    if (!m_SaveSpanOpen) Platform::DurableSaves::OpenSpan();
    m_SaveSpanOpen = true;
}

// With whenQuiet the close itself comes later, but the flag falls at once in both cases, so a
// level begun in between opens a span of its own.
void LevelHelper::CloseSaveSpan(bool whenQuiet)
{
    if (m_SaveSpanOpen && whenQuiet)
        Platform::DurableSaves::CloseSpanWhenQuiet();
    else if (m_SaveSpanOpen)
        Platform::DurableSaves::CloseSpan();
    m_SaveSpanOpen = false;
}

// Books the start that the server accepted, working from the request as it was sent. The order
// counts: the start track needs the use numbers that the two loops set, and the caller's callback
// runs last, after the start event is queued and the match has been asked to load.
void LevelHelper::OnBeginSuccess(const Communication::BeginLevelRequestBean& request, bool usedPlane)
{
    m_BeginPending = false;
    OpenSaveSpan();
    ILevelPlayer* player = m_Services.player;
    ILevelLiveEvents* live = m_Services.liveEvents;
    Platform::Log::Info(Cyan, "Enter Level{0}Success -->>dev", request.LevelId);
    ResidueTaskDic.clear();
    // Looked up again instead of read from request.EnergyBuff, so the item counts as it stands
    // when the answer arrives. A player whose top level is 1 is not charged either.
    const bool unlimitedLives = player && player->HasItem(ItemId::UnlimitedLives);
    if (player && !unlimitedLives && player->TopLevel() != 1) player->SendChangeEnergy(EnergyReduce);

    const std::vector<int> items = request.Items.value_or(std::vector<int>{});
    const std::vector<int> buffs = request.ItemsBuff.value_or(std::vector<int>{});
    auto hasBuff = [&buffs](int buff) { return std::find(buffs.begin(), buffs.end(), buff) != buffs.end(); };
    m_UseStraight = m_UseBomb = m_UseFive = 0;
    for (int id : items)
    {
        if (id == ItemId::Straight || id == ItemId::Bomb || id == ItemId::Five)
        {
            // The reverse of the mapping made for the request. With UnlimitedBomb among the buffs,
            // Bomb stays in stock, yet its use is still tracked below.
            const int buff = ItemId::UnlimitedStraight + (id - ItemId::Straight);
            if (!hasBuff(buff) && player) player->RemoveCommonItem(id, 1);
        }
        else if (id == ItemId::Plane && player)
        {
            player->RemoveCommonItem(id, 1);
        }
        if (player) player->UseItemTrack(id, 1, -1);
        if (id == ItemId::Straight) m_UseStraight = 1;
        if (id == ItemId::Bomb) m_UseBomb = 1;
        if (id == ItemId::Five) m_UseFive = 1;
    }
    if (live)
    {
        // Lowered before the item is checked, so a double from an earlier level does not carry
        // over. The end request reads this flag to double its counts.
        live->SetIsDouble(false);
        if (player && player->HasItem(ItemId::DoublePieces))
        {
            player->UseItemTrack(ItemId::DoublePieces, 1, -1);
            live->SetIsDouble(true);
        }
    }
    // Has to follow the loop over the items, which has already set 1 for the same booster. With
    // UnlimitedBomb sent, m_UseBomb goes from 1 to 999; the other way round the 1 would win.
    for (int buff : buffs)
    {
        if (buff == ItemId::UnlimitedStraight) m_UseStraight = 999;
        if (buff == ItemId::UnlimitedBomb) m_UseBomb = 999;
        if (buff == ItemId::UnlimitedFive) m_UseFive = 999;
    }
    if (live) live->CrabStartLevel();
    StartLevelTrack(m_Sender, m_UseStraight, m_UseBomb, m_UseFive, usedPlane ? 1 : 0);
    if (auto* events = Events()) events->Fire(m_Sender, StartLevelEventArgs::Create(true));
    if (m_IsChangeScene)
    {
        if (m_Services.screens) m_Services.screens->LoadingToMatch();
        if (m_Services.analytics) m_Services.analytics->TrackLoadingGame("level", true);
    }
    // Taken out of the member before it is called, so a callback that begins another level can
    // store its own there without destroying the function that is running.
    auto action = std::move(m_BeginSuccess);
    m_BeginSuccess = nullptr;
    if (action) action();
}

// Energy and stock are charged only on success, so there is nothing to refund here. Listeners get
// a start event with false, the player gets a panel with the code, and the caller's callback is
// dropped without being run.
void LevelHelper::OnBeginFailed(int levelId, int code)
{
    m_BeginPending = false;
    CloseSaveSpan();
    Platform::Log::Info(Red, "Enter Level{0}Failed -->dev", levelId);
    if (auto* events = Events()) events->Fire(m_Sender, StartLevelEventArgs::Create(false));
    if (m_Services.screens)
    {
        std::string text = m_Services.screens->LocalizedText("error_code_200264");
        // The text comes from the translations, so its placeholders are known only at run time. A
        // malformed one throws, and the text is then shown without the code filled in.
        try
        {
            text = fmt::format(fmt::runtime(text), code);
        }
        catch (const fmt::format_error&)
        {
            Platform::Log::Error("level helper: bad text of \"error_code_200264\"; shown unformatted");
        }
        m_Services.screens->OpenUI("ErrorCodePanel", "Tips", text);
    }
    m_BeginSuccess = nullptr;
    StartFailedCallBack();
}

// A failed start also opens the energy panel, but only for a player who is not in a level and has
// no energy left.
void LevelHelper::StartFailedCallBack()
{
    ILevelPlayer* player = m_Services.player;
    if (player && !player->IsEnterGame() && player->Energy() < 1) OpenBalanceFail();
}

// Tests the energy itself, so a call made while some is left opens nothing.
void LevelHelper::OpenBalanceFail()
{
    if (m_Services.player && m_Services.player->Energy() < 1 && m_Services.screens)
        m_Services.screens->OpenUI("BalanceFailPanel", "Panel", {});
}

// For each chosen prop that the player's local props list, the stored number goes down by one, for
// example from 3 to 2. Props not listed there are passed over.
void LevelHelper::UseFirstPropForMatch()
{
    ILevelPlayer* player = m_Services.player;
    if (!player) return;
    for (const auto& [id, count] : PropsDic)
        for (const auto& [propId, held] : player->LocalProps())
            if (propId == id) player->SetPropInfo(id, held - 1, true);
}

// Sends the result of a level. A gameState of 0 is a win and 2 a restart. Time, level, coins and
// day go with each result, while piece counts, rank and league points go only with a win. Outside
// a game scene nothing is sent but the callback runs at once, unlike at the begin, where it is not
// run.
void LevelHelper::QuitAndSuccessGameToService(int gameState, int coin, std::function<void()> successAction)
{
    if (!IsGame())
    {
        if (successAction) successAction();
        return;
    }
    // The answer pays out rewards, so a second request under way could book the same win twice.
    if (m_EndPending)
    {
        Platform::Log::Warning("level helper: an end request is already out; this one is dropped");
        return;
    }
    ILevelLiveEvents* live = m_Services.liveEvents;
    const bool won = gameState == 0;
    Communication::EndLevelRequestBean request;
    request.State = gameState;
    request.Time = Now();
    request.LevelId = m_Services.player ? m_Services.player->TopLevel() : 0;
    request.LogInfo = Communication::LevelLogInfoRef{};
    request.Coin = coin;
    request.Day = live ? live->TodayDayOfYear() : 0;
    bool isDouble = false;
    if (live)
    {
        // Called before the questions on the next line, so they see the event after its round
        // check.
        live->TurnPlateCheckNextRound();
        request.IncrSpinNum = won && live->TurnPlateOpen() && live->TurnPlateCanAddTimes(1) ? 1 : 0;
        isDouble = live->IsDouble();
    }
    if (won)
    {
        // Without an entry for the target ClearPiece stays unset instead of carrying a zero. With
        // one, 7 pieces go out as 14 in a double level.
        if (auto it = ActivityChessMap.find(ActivityTargetType); it != ActivityChessMap.end())
            request.ClearPiece = std::vector<std::optional<Communication::LevelPieceRef>>{
                Communication::LevelPieceRef{static_cast<int32_t>(ActivityTargetType), Doubled(it->second, isDouble)}};
        if (live)
        {
            // This event gets the raw count with the double flag beside it, where ClearPiece above
            // carries a count that is already doubled.
            const auto oneHour = static_cast<LevelTargetType>(live->OneHourMatchTargetType());
            if (auto it = LimitActivityChessMap.find(oneHour);
                oneHour != LevelTargetType::None && it != LimitActivityChessMap.end())
                live->OneHourMatchSetTargetCount(it->second, isDouble);
        }
    }
    // Refreshed for each result and before the lookup below. A finished or absent event gives None
    // here.
    RankTargetType = GetRankCurTargetType();
    if (won)
    {
        if (auto it = RankChessMap.find(RankTargetType); it != RankChessMap.end())
            request.PegTop = Doubled(it->second, isDouble);
        if (live && live->IslandLeagueHasRound() && live->IslandLeagueGaming())
        {
            // Replaces the main level number set earlier. OnEndSuccess recognises a league level
            // by this number.
            request.LevelId = live->IslandLeagueTopLevel();
            const int difficulty = m_Services.tables ? m_Services.tables->CurrentLevel().Difficulty : 0;
            request.IslandLeagueAddNum = Doubled(live->IslandLeagueLevelTimes(difficulty, isDouble), isDouble);
        }
    }
    // A list even when no open event adds to it.
    Communication::RecordArray<Communication::ActivityDataRef> data{std::in_place};
    if (live) live->EndLevelAddActivityData(data, gameState);
    request.ActivityData = std::move(data);
    // Without a server the end counts as failed. The check stands before the bonus report, so no
    // bonus is reported for an end that is not sent.
    if (!m_Services.server)
    {
        OnEndFailed();
        return;
    }
    // The servers of this process book the bonus the board counted, even when they answer
    // after the level has been let go.
    if (won) LocalServer::ReportWonLevelBonus(BonusCoin);
    std::weak_ptr<char> alive = m_Alive;
    m_EndPending = true;
    m_Services.server->EndLevel(
        request,
        [this, alive, request, action = std::move(successAction)](const Communication::EndLevelResponseBean&)
        {
            if (!alive.expired()) OnEndSuccess(request, action);
        },
        [this, alive](int)
        {
            if (!alive.expired()) OnEndFailed();
        });
}

// Books what the server accepted, using the state, level and spin number of the request as sent.
// States other than 0 and 2 change neither energy nor stock here. The save span is closed after
// the bookings so that they fall inside it.
void LevelHelper::OnEndSuccess(const Communication::EndLevelRequestBean& request,
                               const std::function<void()>& successAction)
{
    m_EndPending = false;
    ILevelPlayer* player = m_Services.player;
    ILevelLiveEvents* live = m_Services.liveEvents;
    Platform::Log::Info(Cyan, "GameOver -->>dev");
    FireQueued(GameOverEventArgs::Create(true, request.State));
    // Read before a win raises the top level: after winning level 12, LastLevel is 12 and the top
    // level 13.
    LastLevel = player ? player->TopLevel() : 0;
    if (live)
    {
        // A std::exception from the live events is logged and goes no further, so the rewards
        // below are still paid.
        try
        {
            live->EndLevelSuccess(request.State);
        }
        catch (const std::exception& error)
        {
            Platform::Log::Warning("ActivityMgr EndLevel{0}", error.what());
        }
    }
    if (request.State == 2)
    {
        // A restart makes the same energy call as a win, but brings no coins and no step to the
        // next level.
        clickRestart = 1;
        if (player) player->SendChangeEnergy(EnergyAdd);
    }
    else if (request.State == 0)
    {
        const bool isDouble = live && live->IsDouble();
        if (live)
        {
            if (auto it = ActivityChessMap.find(ActivityTargetType); it != ActivityChessMap.end())
            {
                // The map holds raw counts, so the doubling is done here once more for the local
                // bookkeeping.
                const int count = Doubled(it->second, isDouble);
                const int eventId = live->PushOffIdByTargetType(static_cast<int>(ActivityTargetType));
                if (m_Services.analytics)
                    m_Services.analytics->Track("g_levelactivity_target",
                                                {{"g_target_quantity", std::to_string(count)},
                                                 {"g_levelactivity_type", std::to_string(eventId)}});
                live->PushOffSetCurData(eventId, count);
                live->AddTemp(static_cast<int>(ActivityTargetType), count);
            }
            if (live->MasterChefOpen() && !live->MasterChefFinished())
            {
                if (auto it = RankChessMap.find(RankTargetType); it != RankChessMap.end())
                {
                    const int count = Doubled(it->second, isDouble);
                    live->AddTemp(static_cast<int>(RankTargetType), count);
                    live->MasterChefSetCurData(count);
                }
            }
            if (live->GetCrabOpen()) live->CrabPassLevel();
            if (live->TurnPlateOpen()) live->TurnPlateRefreshPassLevel(request.IncrSpinNum);
        }
        if (player)
        {
            // League levels are numbered from 10000000, so a win on 10000003 leaves the main top
            // level alone, while one on 57 moves it up by one.
            if (request.LevelId <= MainSequenceLast) player->SetTopLevel(player->TopLevel() + 1);
            player->SendChangeEnergy(EnergyAdd);
            player->AddResById(ItemId::Coin, BonusCoin);
            player->AddTemp(ItemId::Coin, BonusCoin);
            player->AddResById(ItemId::TaskCoin, BonusTaskCoin);
            player->AddTemp(ItemId::TaskCoin, BonusTaskCoin);
            player->GetCoinTrack(ItemId::Coin, 4, BonusCoin);
            player->GetCoinTrack(ItemId::TaskCoin, 4, BonusTaskCoin);
        }
        if (live) live->UnlockMiniGame();
    }
    // The level's end is one commit with what its answer changed and what that sets off (the
    // requests it queues and their answers), once the frames stop saving; a level begun from
    // the next panel before then commits at its begin.
    CloseSaveSpan(true);
    // Runs last, with the pending flag already down, so the callback may send a request of its
    // own.
    if (successAction) successAction();
}

// Ends the span at once instead of waiting for quiet, and asks for the town scene. The game-over
// event goes out with false and -1, and the caller's callback is not run.
void LevelHelper::OnEndFailed()
{
    m_EndPending = false;
    CloseSaveSpan();
    Platform::Log::Info(Red, "GameOver Error -->>dev");
    if (m_Services.screens) m_Services.screens->LoadingToTown();
    FireQueued(GameOverEventArgs::Create(false, -1));
}

void LevelHelper::OpenPassLevelPanel()
{
    ILevelScreens* screens = m_Services.screens;
    if (!screens) return;
    if (screens->IsGameViewOpen()) screens->PlayPassLevelAnimation();
    // Read now and captured, so the panel fits the level just passed even if the league state
    // changes during the 0.8 s wait.
    const bool league = m_Services.liveEvents && m_Services.liveEvents->IslandLeagueGaming();
    std::weak_ptr<char> alive = m_Alive;
    screens->SetTimeout(0.8f,
                        [screens, league, alive]
                        {
                            if (alive.expired()) return;
                            screens->OpenUI(league ? "MaxPassLevelPanel" : "PassLevelPanel", "Panel", {});
                        });
}

void LevelHelper::OpenTryAgainPanel()
{
    // Drops the counts of the lost try, so that the next one does not add to them.
    Reset();
    if (m_Services.screens) m_Services.screens->OpenUI("TryAgainPanel", "Panel", {});
}

void LevelHelper::OpenNoStepPanel(int count)
{
    TryAgainCount = count;
    if (m_Services.screens) m_Services.screens->OpenUI("NoStepPanel", "Panel", {});
}

void LevelHelper::OpenAddStepPanel(int)
{
    // The argument is not used: the panel's number comes from SetTryAgainNoAD, which is called
    // even when there are no screens to show it.
    const int number = SetTryAgainNoAD();
    if (m_Services.screens) m_Services.screens->OpenUI("AddStepPanel", "Panel", number);
}

void LevelHelper::OpenNoMatchLevelPanel()
{
    // Counted even when no screen can be opened.
    ++noMatchOpenCount;
    if (m_Services.screens) m_Services.screens->OpenUI("NoMatchFailLevelPanel", "Panel", {});
}

void LevelHelper::OpenQuitLevelPanel()
{
    if (m_Services.screens) m_Services.screens->OpenUI("QuitLevelPanel", "Panel", {});
}

void LevelHelper::OpenBuyPropPanel(int id)
{
    if (m_Services.screens) m_Services.screens->OpenUI("BuyPropPanel", "Panel", id);
}

void LevelHelper::OpenBuyCoinPanel()
{
    if (m_Services.screens) m_Services.screens->OpenUI("ShopPanel", "Panel", static_cast<LevelHelperBase*>(this));
    if (!m_Services.analytics) return;
    const bool inLevel = m_Services.player && m_Services.player->IsEnterGame();
    m_Services.analytics->Track("g_shop",
                                {{"action", "enterShop"},
                                 {"way", "2"},
                                 {"scene", inLevel ? "2" : "1"},
                                 {"coin", std::to_string(m_Services.player ? m_Services.player->Coin() : 0)}});
}

LevelTargetType LevelHelper::GetActivityCurTargetType() const
{
    return m_Services.liveEvents ? static_cast<LevelTargetType>(m_Services.liveEvents->PushOffTargetType())
                                 : LevelTargetType::None;
}

// None stands for an absent or finished event.
LevelTargetType LevelHelper::GetRankCurTargetType() const
{
    ILevelLiveEvents* live = m_Services.liveEvents;
    if (!live || !live->MasterChefExists() || live->MasterChefFinished()) return LevelTargetType::None;
    return static_cast<LevelTargetType>(live->MasterChefTargetType());
}

// A type stored for the level wins over the event's current one, so an event that changes its
// target in mid-level does not change the level's. The fallback is returned but not stored.
LevelTargetType LevelHelper::GetActivityTargetType()
{
    if (ActivityTargetType != LevelTargetType::None) return ActivityTargetType;
    return GetActivityCurTargetType();
}

// A finished event first clears the stored type, and the fallback then gives None as well, so its
// pieces are no longer a target.
LevelTargetType LevelHelper::GetRankTargetType()
{
    ILevelLiveEvents* live = m_Services.liveEvents;
    if (live && live->MasterChefExists() && live->MasterChefFinished()) RankTargetType = LevelTargetType::None;
    if (RankTargetType != LevelTargetType::None) return RankTargetType;
    return GetRankCurTargetType();
}

// Returns what the event says now but stores only a real type. LimitActivityTargetType therefore
// keeps the last type seen after the event goes back to None, until Reset.
LevelTargetType LevelHelper::GetLimitActivityTargetType()
{
    if (!m_Services.liveEvents) return LevelTargetType::None;
    const auto type = static_cast<LevelTargetType>(m_Services.liveEvents->OneHourMatchTargetType());
    if (type != LevelTargetType::None) LimitActivityTargetType = type;
    return type;
}

void LevelHelper::BuildBoardBG(Platform::SceneObject* parent)
{
    if (m_Services.screens)
        m_Services.screens->BuildBoardBG(parent, m_Services.liveEvents && m_Services.liveEvents->IslandLeagueGaming());
}

bool LevelHelper::IsGuideState() const
{
    return m_Services.screens && m_Services.screens->HasGuideStep();
}

bool LevelHelper::IsTileCanClick(const Match::Int2& cell) const
{
    return m_Services.screens && m_Services.screens->GuideAllowsCell(cell);
}

void LevelHelper::OpenGameUI(Match::BoardContext& context)
{
    // Without screens there is no opening to wait for, so the start is told at once.
    if (!m_Services.screens)
    {
        if (IsGame()) FireQueued(GameStartEventArgs::Create());
        return;
    }
    // The level's start is told once its screen is open: a guide it starts may speak to that
    // screen at once (the hammer guide arms the hammer's button).
    std::weak_ptr<char> alive = m_Alive;
    m_Services.screens->OpenUIThen("GameView", "UI", &context,
                                   [this, alive]
                                   {
                                       if (!alive.expired() && IsGame()) FireQueued(GameStartEventArgs::Create());
                                   });
}

// Without screens the answer is a default vector, so callers need no null check.
Match::Vector3 LevelHelper::GetTargetUIPos(LevelTargetType type) const
{
    return m_Services.screens ? m_Services.screens->GetTargetPos(type) : Match::Vector3{};
}

} // namespace Orvik::Level
