/*
 * Runs a mini-game as a level: LoadAssets builds the animation model, EnterGame reads the level's
 * targets, and SetCurrentLevelInfo turns the remaining counts into progress that drives the
 * animation, whose end goes out as an event. Begin and end requests, panels, coins and analytics
 * go through the services, any of which may be null, so they are tested before use. Callbacks that
 * can outlive the helper hold a weak token of m_Alive and test it before they touch the helper.
 * The current mini-game is asked of MiniGameModel at each use, so the answer changes once its
 * status does.
 */
#include "level/minigame/MiniGameLevelHelper.h"

#include "frame/events/SceneChangeEvents.h"
#include "level/LevelHelper.h"
#include "level/LevelHelperBridge.h"
#include "level/LevelHelperPool.h"
#include "match/model/events/LevelEvents.h"
#include "match/session/SessionEvents.h"
#include "match/session/level/MiniLevelConfigModel.h"
#include "platform/core/Log.h"

#include <exception>

namespace Orvik::Level
{

namespace
{
// The factory lives in a function static, built on the first call, so SetStageFactory works
// however early it is called. Until it is set the slot holds an empty function, which
// HasStageFactory reports as false.
MiniGameCreate::StageFactory& StageSlot()
{
    static MiniGameCreate::StageFactory factory;
    return factory;
}

// Gives 0 when no mini-game is offered, and the begin request then goes out with level 0.
int CurrentLevelId()
{
    auto row = MiniGameModel::Instance().GetCurMiniGame();
    return row ? row->LevelId : 0;
}

int CurrentId()
{
    auto row = MiniGameModel::Instance().GetCurMiniGame();
    return row ? row->Id : 0;
}
} // namespace

// ---- animation models

std::unique_ptr<MiniGameAniModelBase> MiniGameCreate::CreateMiniGameAniModelByType(MiniGameType type,
                                                                                   CookAnimModel::IconPos iconPos)
{
    if (type != MiniGameType::Cook) return nullptr;
    auto& factory = StageSlot();
    // Without a registered factory the cooking model is still made, but with a null stage.
    return std::make_unique<CookAnimModel>(factory ? factory() : nullptr, std::move(iconPos));
}

void MiniGameCreate::SetStageFactory(StageFactory factory)
{
    StageSlot() = std::move(factory);
}

bool MiniGameCreate::HasStageFactory()
{
    return static_cast<bool>(StageSlot());
}

// ---- base

bool MiniGameLevelHelperBase::IsGame() const
{
    return LevelHelperBridge::Instance().MatchGameType == MatchSceneType::Game;
}

// In milliseconds; without a clock it is 0, so EngineSeconds is 0 too and the tracked level time
// comes out as 0.
int64_t MiniGameLevelHelperBase::Now() const
{
    return m_Services.clock ? m_Services.clock->NowMs() : 0;
}

// The given pool, else the framework's (the running game gives none): without it the begin
// answer and the kitchen's end never reached their listeners.
void MiniGameLevelHelperBase::FireQueued(Platform::EventArgsPtr e)
{
    if (Platform::EventComponent* events = Events()) events->Fire(this, std::move(e));
}

void MiniGameLevelHelperBase::FireNow(Platform::EventArgsPtr e)
{
    if (Platform::EventComponent* events = Events()) events->FireNow(this, std::move(e));
}

void MiniGameLevelHelperBase::Init()
{
    LevelHelperBase::Init();
    auto& bridge = LevelHelperBridge::Instance();
    std::weak_ptr<char> alive = m_Alive;
    bridge.RegViewProxies(this, alive);
}

void MiniGameLevelHelperBase::InitEvent()
{
    LevelHelperBase::InitEvent();
    // EndLevelTrack has two overloads, so the cast is needed to choose the event one; the one that
    // takes an int would not fit the handler.
    SubscribeEvent(
        Orvik::EndLevelTrackEventArgs::EventId,
        AsHandler<MiniGameLevelHelperBase>(
            static_cast<void (MiniGameLevelHelperBase::*)(Platform::EventSender, const Platform::EventArgsBase&)>(
                &MiniGameLevelHelperBase::EndLevelTrack)));
}

void MiniGameLevelHelperBase::LoadAssets()
{
    // The helper owns the model, and both callbacks hold a raw this. m_Alive is declared after
    // MiniGameAniModel and so is destroyed before it: a callback that runs while the model is torn
    // down finds the token expired and leaves the helper alone. Keep that order of members.
    std::weak_ptr<char> alive = m_Alive;
    MiniGameAniModel = MiniGameCreate::CreateMiniGameAniModelByType(
        GetMiniGameAnimType(),
        [this, alive](LevelTargetType type) { return alive.expired() ? Match::Vector3{} : GetTargetUIPos(type); });
    if (MiniGameAniModel)
        MiniGameAniModel->RegisterAnimFinish(
            [this, alive]
            {
                if (!alive.expired()) MiniGameAnimFinish();
            });
    // Every asset counts as ready locally: the preload ends at once with the scene change.
    LevelHelperBase::LoadAssets();
}

std::vector<std::string> MiniGameLevelHelperBase::GetDependsAssets()
{
    if (!MiniGameAniModel) return {};
    MiniGameAssets assets = MiniGameAniModel->GetDependsAssets();
    // Only the sprites are moved out, so the prefabs are still intact for the insert below. The
    // result lists sprites first, then prefabs.
    std::vector<std::string> all = std::move(assets.sprites);
    all.insert(all.end(), assets.prefabs.begin(), assets.prefabs.end());
    return all;
}

void MiniGameLevelHelperBase::EnterGame(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (!IsGame()) return;
    // Cleared first so that entering again does not list the targets twice. With no current
    // mini-game or no level configuration the list stays empty, and SetCurrentLevelInfo then has
    // no progress to fill in.
    CurrentLevelAllTargets.clear();
    if (auto row = MiniGameModel::Instance().GetCurMiniGame())
        if (auto level = Orvik::MiniLevelConfigModel::GetMiniLevelConfig(row->LevelId))
            for (const auto& target : level->targets)
                CurrentLevelAllTargets.emplace_back(target.TargetType, target.num);
    StartLevelTrack();
}

void MiniGameLevelHelperBase::SetCurrentLevelInfo(Platform::EventSender sender, const Platform::EventArgsBase& e)
{
    LevelHelperBase::SetCurrentLevelInfo(sender, e);
    for (size_t i = 0; i < CurrentLevelAllTargets.size(); ++i)
    {
        // Progress slot i belongs to target i of CurrentLevelAllTargets. Slots are added on demand
        // and then overwritten in place on later updates.
        if (_miniGameProgresses.size() <= i) _miniGameProgresses.emplace_back();
        const auto& [type, total] = CurrentLevelAllTargets[i];
        // A kind that is missing from ResidueTaskDic counts as nothing left, which means done.
        // With a total of 12, an entry of 5 gives a CurCount of 7, and no entry gives 12.
        int remaining = 0;
        for (const auto& [kind, left] : ResidueTaskDic)
            if (kind == type)
            {
                remaining = left;
                break;
            }
        MiniGameProgress& progress = _miniGameProgresses[i];
        progress.Type = type;
        progress.TargetCount = total;
        progress.CurCount = total - remaining;
    }
    // The model gets the address of the member list, not a copy, so it sees the slots just
    // written.
    if (MiniGameAniModel) MiniGameAniModel->PlayAnim(&_miniGameProgresses);
}

void MiniGameLevelHelperBase::BuildBoardBG(Platform::SceneObject* parent)
{
    if (m_Services.screens) m_Services.screens->BuildBoardBG(parent, false);
}

void MiniGameLevelHelperBase::OpenGameUI(Match::BoardContext&)
{
    if (MiniGameAniModel) MiniGameAniModel->CreatePrefab();
}

void MiniGameLevelHelperBase::MiniGameAnimFinish()
{
    FireQueued(Orvik::MiniGameAnimFinishEventArgs::Create());
}

// Sends the begin request and reports the outcome as a StartLevel event. cookRoad decides the
// order on success: the cooking road shows the loading screen for a scene change and runs the
// action before the event is fired, while the other road fires the event, clears the counts and
// runs the action last.
void MiniGameLevelHelperBase::SendBegin(const Communication::BeginLevelRequestBean& request, const void* sender,
                                        bool isChangeScene, bool cookRoad, std::function<void()> successAction)
{
    const int levelId = request.LevelId;
    std::weak_ptr<char> alive = m_Alive;
    // The level id is captured by value, so the log names the level that was asked for even if the
    // current mini-game has changed when the answer arrives.
    auto succeed = [this, alive, levelId, isChangeScene, cookRoad, action = std::move(successAction)]
    {
        if (alive.expired()) return;
        if (cookRoad)
        {
            if (isChangeScene && m_Services.screens) m_Services.screens->LoadingToMatch();
            if (action) action();
            FireQueued(Orvik::StartLevelEventArgs::Create(true));
            Platform::Log::Info(Cyan, "Enter Level{0}Success -->>dev", levelId);
            // Drops the counts left from the level before, so that they are not taken for those of
            // the new one.
            ResidueTaskDic.clear();
            return;
        }
        Platform::Log::Info(Cyan, "Enter Level{0}Success -->>dev", levelId);
        FireQueued(Orvik::StartLevelEventArgs::Create(true));
        ResidueTaskDic.clear();
        if (action) action();
    };
    auto fail = [this, alive, levelId](int)
    {
        if (alive.expired()) return;
        Platform::Log::Info(Red, "Enter Level{0}Failed -->dev", levelId);
        FireQueued(Orvik::StartLevelEventArgs::Create(false));
        StartFailedCallBack();
    };
    if (!m_Services.server)
    {
        // Without a server the failure runs at once, before SendBegin returns. The -1 is only a
        // filler, as the handler ignores the code.
        fail(-1);
        return;
    }
    m_Services.server->BeginLevel(
        request, [succeed](const Communication::BeginLevelResponseBean&) { succeed(); }, fail);
}

void MiniGameLevelHelperBase::SendEnterGameToService(const void* sender, bool isChangeScene,
                                                     std::function<void()> successAction)
{
    Communication::BeginLevelRequestBean request;
    request.Time = Now();
    request.LevelId = CurrentLevelId();
    SendBegin(request, sender, isChangeScene, false, std::move(successAction));
}

// ---- analytics

void MiniGameLevelHelperBase::StartLevelTrack()
{
    // Reset outside the analytics block, so moves are counted from 0 even when nothing is tracked.
    levelMoveCount = 0;
    ILevelAnalytics* analytics = m_Services.analytics;
    try
    {
        auto row = MiniGameModel::Instance().GetCurMiniGame();
        const int id = row ? row->Id : 0;
        int enterCount = 0;
        if (analytics)
        {
            // The enter count is kept per mini-game id in the analytics store and raised before it
            // is sent. A stored "3" is written back and tracked as 4; an empty, unreadable or out
            // of range value becomes 1.
            const std::string key = EnterCountKey(id);
            const std::string stored = analytics->Get(key);
            // An unreadable stored count starts again from 0.
            try
            {
                enterCount = stored.empty() ? 0 : std::stoi(stored);
            }
            catch (const std::exception&)
            {
                enterCount = 0;
            }
            ++enterCount;
            analytics->Set(key, std::to_string(enterCount));
            analytics->Track("g_miniGame", {{"g_action", "miniGameStart"},
                                            {"g_miniGame_id", std::to_string(id)},
                                            {"g_miniGame_level_id", std::to_string(row ? row->LevelId : 0)},
                                            {"g_miniGame_enter_count", std::to_string(enterCount)}});
        }
    }
    catch (const std::exception& ex)
    {
        Platform::Log::Warning("Track {0}", ex.what());
    }
    // Set after the try block, so a tracking call that throws still leaves a fresh start time for
    // EndLevelTrack to subtract.
    _gameStartTime = EngineSeconds();
}

void MiniGameLevelHelperBase::EndLevelTrack(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The cast holds because InitEvent subscribes this handler to the EndLevelTrackEventArgs id
    // alone.
    EndLevelTrack(static_cast<const Orvik::EndLevelTrackEventArgs&>(e).result);
}

void MiniGameLevelHelperBase::EndLevelTrack(int result)
{
    try
    {
        if (ILevelAnalytics* analytics = m_Services.analytics)
        {
            auto row = MiniGameModel::Instance().GetCurMiniGame();
            const int id = row ? row->Id : 0;
            // These count goals, not pieces. Remaining counts of 0, 3 and 0 give 2 completed and 1
            // remaining. The enter count sent below is the one StartLevelTrack stored, or "0" when
            // there is none.
            int completed = 0;
            int remaining = 0;
            for (const auto& [type, left] : ResidueTaskDic)
                (left <= 0 ? completed : remaining) += 1;
            std::string count = analytics->Get(EnterCountKey(id));
            analytics->Track("g_miniGame",
                             {{"g_action", "miniGameEnd"},
                              {"g_miniGame_id", std::to_string(id)},
                              {"g_miniGame_level_id", std::to_string(row ? row->LevelId : 0)},
                              {"g_miniGame_enter_count", count.empty() ? "0" : count},
                              {"g_miniGame_level_result", result == 0 ? "success" : "exit"},
                              {"g_miniGame_completed_target", std::to_string(completed)},
                              {"g_miniGame_remaining_target", std::to_string(remaining)},
                              {"g_miniGame_crrect_move_total", std::to_string(levelMoveCount)},
                              {"g_miniGame_level_time_total", fmt::format("{}", EngineSeconds() - _gameStartTime)}});
        }
    }
    catch (const std::exception& ex)
    {
        Platform::Log::Warning("Track {0}", ex.what());
    }
    // Runs after an exception as well, so the moves of this level cannot leak into the next one's
    // total.
    levelMoveCount = 0;
}

// Shared by the static screen events, which have no helper to take the services from and so pass
// the analytics in. Null is ignored, and a standard exception becomes a warning, so tracking does
// not break the click that caused it. The id is 0 when no mini-game is offered.
void MiniGameLevelHelperBase::ScreenTrack(ILevelAnalytics* analytics, const char* action)
{
    if (!analytics) return;
    try
    {
        analytics->Track("g_miniGame", {{"g_miniGame_id", std::to_string(CurrentId())}, {"g_action", action}});
    }
    catch (const std::exception& ex)
    {
        Platform::Log::Warning("Track {0}", ex.what());
    }
}

void MiniGameLevelHelperBase::ClickEntrancePlayTrack(ILevelAnalytics* a)
{
    ScreenTrack(a, "clickEntrancePlay");
}
void MiniGameLevelHelperBase::EnterMainTrack(ILevelAnalytics* a)
{
    ScreenTrack(a, "enterMain");
}
void MiniGameLevelHelperBase::CloseMainTrack(ILevelAnalytics* a)
{
    ScreenTrack(a, "closeMain");
}
void MiniGameLevelHelperBase::ClickMainPlayTrack(ILevelAnalytics* a)
{
    ScreenTrack(a, "clickMainPlay");
}
void MiniGameLevelHelperBase::ClickMainSkipTrack(ILevelAnalytics* a)
{
    ScreenTrack(a, "clickMainSkip");
}

// ---- cooking

void CookGameLevelHelper::OpenStartLevelPanel()
{
    LevelHelperBase::OpenStartLevelPanel();
    // The panel opens only while a mini-game is offered, and it is given that row as its data.
    if (auto row = MiniGameModel::Instance().GetCurMiniGame())
        if (m_Services.screens) m_Services.screens->OpenUI("MiniGameStart", "Panel", *row);
}

void CookGameLevelHelper::SendEnterGameToService(const void* sender, bool isChangeScene,
                                                 std::function<void()> successAction)
{
    if (!IsGame())
    {
        // Test and replay tools: no request.
        FireQueued(Orvik::StartLevelEventArgs::Create(true));
        // Stands in for a successful begin: the start event goes first, then the scene change. The
        // successAction is not run on this path.
        FireQueued(ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::MiniGame));
        return;
    }
    Communication::BeginLevelRequestBean request;
    request.Time = Now();
    request.EnergyBuff = 0;
    request.LevelId = CurrentLevelId();
    SendBegin(request, sender, isChangeScene, true, std::move(successAction));
}

// Ends the level on the server. The coin argument is left unnamed because the amount comes from
// the mini-game's own table row.
void CookGameLevelHelper::QuitAndSuccessGameToService(int gameState, int, std::function<void()> successAction)
{
    auto row = MiniGameModel::Instance().GetCurMiniGame();
    // Read before the request and captured by value: once the status is set to Complete,
    // GetCurMiniGame moves on to another row, and a later lookup could give another reward or
    // none.
    const int coinReward = row ? row->CoinReward() : 0;
    Communication::EndLevelRequestBean request;
    request.State = gameState;
    request.Time = Now();
    request.LevelId = row ? row->LevelId : 0;
    request.LogInfo = Communication::LevelLogInfoRef{};
    request.Coin = coinReward;
    std::weak_ptr<char> alive = m_Alive;
    auto fail = [this, alive](int)
    {
        if (alive.expired()) return;
        Platform::Log::Info(Red, "GameOver Error -->>dev");
        // A failed end still leaves the level: the town is loaded and the game over event carries
        // false.
        if (m_Services.screens) m_Services.screens->LoadingToTown();
        FireQueued(Orvik::GameOverEventArgs::Create(false, -1));
    };
    if (!m_Services.server)
    {
        fail(-1);
        return;
    }
    m_Services.server->EndLevel(
        request,
        [this, alive, gameState, coinReward,
         action = std::move(successAction)](const Communication::EndLevelResponseBean&)
        {
            if (alive.expired()) return;
            Platform::Log::Info(Cyan, "GameOver -->>dev");
            // Fired before the coins are added and before the action runs, so a listener should
            // not count on the new balance.
            FireQueued(Orvik::GameOverEventArgs::Create(true, -1));
            if (m_Services.player)
            {
                LastLevel = m_Services.player->TopLevel();
                // State 1 earns no coins; any other state adds the amount that was sent in the
                // request.
                if (gameState != 1) m_Services.player->AddResById(ItemId::Coin, coinReward);
            }
            if (action) action();
        },
        fail);
}

void CookGameLevelHelper::OpenPassLevelPanel()
{
    // The panel is opened before the status is sent, while the finished mini-game is still the
    // current one. After Complete, GetCurMiniGame skips it.
    if (m_Services.screens) m_Services.screens->OpenUI("PassMiniGame", "Panel", {});
    if (auto row = MiniGameModel::Instance().GetCurMiniGame())
        MiniGameModel::Instance().MiniGame(row->Id, static_cast<int>(MiniGameModel::MiniGameState::Complete), {},
                                           nullptr);
}

void CookGameLevelHelper::OpenGameUI(Match::BoardContext& context)
{
    // The base call has the animation model create its prefab before the view is opened. The board
    // context is handed on by address, not copied.
    MiniGameLevelHelperBase::OpenGameUI(context);
    if (m_Services.screens) m_Services.screens->OpenUI("MiniGameView", "UI", &context);
}

// Serves the icon callback made in LoadAssets, which reaches this override through the base class.
// Without screens the position is the origin.
Match::Vector3 CookGameLevelHelper::GetTargetUIPos(LevelTargetType type) const
{
    return m_Services.screens ? m_Services.screens->GetTargetPos(type) : Match::Vector3{};
}

// Returns a fresh list on each call, with the cooking factory after the default ones. Each factory
// is handed the services when it is called, so nothing is held here.
std::vector<std::function<std::shared_ptr<LevelHelperBase>(const LevelServices&)>> MiniGameFactories()
{
    auto factories = LevelHelperPool::DefaultFactories();
    factories.push_back([](const LevelServices& services) { return std::make_shared<CookGameLevelHelper>(services); });
    return factories;
}

} // namespace Orvik::Level
