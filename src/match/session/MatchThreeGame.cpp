/*
 * Runs one level from board construction to teardown. The constructor builds the board and its
 * view and subscribes to the event bus; Initialize creates the period state machine, and Update
 * then ticks periods, queued commands and deferred callbacks. Game events come back through the
 * bus, where the handlers turn them into board changes, helper calls or further events. The
 * session hooks are shared between games, so the newest one holds them and Destroy releases them
 * only if they are still its own.
 */
#include "match/session/MatchThreeGame.h"

#include "config/ConstantLevel.h"
#include "match/commands/CommandFactory.h"
#include "match/commands/levelend/StopOperationCommand.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/model/presentation/HeadlessBoardView.h"
#include "match/model/rules/BoardRules.h"
#include "match/session/GameLoopMgr.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/SessionEvents.h"
#include "match/session/period/BonusPeriod.h"
#include "match/session/period/FirstPropsPeriod.h"
#include "match/session/period/IdlePeriods.h"
#include "match/session/period/InitPeriod.h"
#include "match/session/period/MatchingPeriod.h"
#include "match/session/period/SwappingPeriods.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

namespace Orvik::Match
{
namespace
{
enum Tag
{
    TagGameEvent = 1,
    TagRefresh,
    TagStartLevel,
    TagContextPause,
    TagOpenUI,
    TagClose,
    TagGuideTop,
    TagBonusAnimation,
    TagBonusCoinFlight,
};
using Op = MatchGameEventArgs::OperationType;

// One level plays at a time; the commands' session hooks point at it.
const MatchThreeGame* s_Hooked = nullptr;
} // namespace

// The helper, the events and the config must be supplied, while replay, commands and presentation
// fall back to shared instances when null. periodFsm stays null until Initialize, so the whole
// board exists before a period runs.
MatchThreeGame::MatchThreeGame(std::shared_ptr<const LevelDetailDefinition> config, MatchThreeGameServices services)
    : levelConfig(std::move(config)), m_Services(std::move(services)), m_Helper(m_Services.helper),
      m_Replay(m_Services.replay ? m_Services.replay : &ReplayExecutor::Instance()),
      m_Commands(m_Services.commands ? m_Services.commands : &SessionCommands()),
      m_Presentation(m_Services.presentation ? m_Services.presentation : &HeadlessSessionPresentation())
{
    DEBUG_ASSERT(m_Helper != nullptr && m_Services.events != nullptr && levelConfig != nullptr);
    CommandFactory::InstallRuleFactory();
    InstallSessionEvents(m_Helper);
    s_Hooked = this;
    // The source captures a raw this, so Destroy has to clear it. Until Initialize it answers
    // nullopt.
    StopOperationCommand::SetPeriodNameSource(
        [this]() -> std::optional<std::string>
        {
            if (!periodFsm) return std::nullopt;
            return periodFsm->CurrentStateName();
        });
    m_Input = std::make_unique<SessionInputService>(m_Pointer, *m_Helper);
    BoardServices board;
    board.events = m_Services.events;
    board.host = m_Helper;
    board.commands = &CommandFactory::Instance();
    board.rules = &Rules::BoardHooks();
    Platform::SeamAudit::RegisterTable([]() -> const BoardRuleHooks& { return Rules::BoardHooks(); });
    board.input = m_Input.get();
    context = std::make_unique<BoardContext>(*levelConfig, board);
    view = SEAM(m_Services, makeView).OrElse([&] { return std::make_unique<HeadlessBoardView>(*context); }, *context);

    BoardEventBus& bus = *m_Services.events;
    // The subscription outlives this local helper, so it captures the handler by value; bus is
    // used only while subscribing.
    auto on = [this, &bus](int eventId, int tag, void (MatchThreeGame::*handler)(const void*, const BoardEventArgs&))
    {
        bus.Subscribe(eventId, this, tag,
                      [this, handler](const void* sender, const BoardEventArgs& e) { (this->*handler)(sender, e); });
    };
    on(MatchGameEventArgs::EventId, TagGameEvent, &MatchThreeGame::OnMatchGameViewChange);
    bus.Subscribe(RefreshConditionEventArgs::EventId, this, TagRefresh,
                  [this](const void*, const BoardEventArgs&) { RefreshConditionData(); });
    on(StartLevelEventArgs::EventId, TagStartLevel, &MatchThreeGame::CheckEnergyEnough);
    on(BoardOpenPanelContextPauseEventArgs::EventId, TagContextPause, &MatchThreeGame::OpenUISuccess);
    on(BoardOpenUISuccessEventArgs::EventId, TagOpenUI, &MatchThreeGame::OpenUISuccess);
    on(BoardUGUICloseEventArgs::EventId, TagClose, &MatchThreeGame::ClosePanelContextContinue);
    on(GuideBoardTopEventArgs::EventId, TagGuideTop, &MatchThreeGame::OnGuideBoardTop);
    if (m_Services.standInScreen)
    {
        on(PlayBonusAnimationEventArgs::EventId, TagBonusAnimation, &MatchThreeGame::OnPlayBonusAnimation);
        on(CoinFlyToObjEventArgs::EventId, TagBonusCoinFlight, &MatchThreeGame::OnBonusCoinFlight);
    }

    context->ActivityTarget = m_Helper->GetActivityTargetType();
    // The screen is handed the context with ActivityTarget set, while the other two goals are
    // filled in once it returns. The subscriptions above are already in place for events it
    // raises.
    m_Helper->OpenGameUI(*context);
    context->RankTarget = m_Helper->GetRankTargetType();
    context->LimitActivityTargetType = m_Helper->GetLimitActivityTargetType();
    context->SetView(view.get());
    RefreshConditionData();
}

MatchThreeGame::~MatchThreeGame()
{
    Destroy();
}

void MatchThreeGame::Initialize()
{
    if (periodFsm) return;
    // refs holds references into this object and its members, so the periods must not outlive it.
    // The callback lets a period start the butterfly timer from zero.
    SessionRefs refs{*context,
                     *m_Helper,
                     *m_Replay,
                     *m_Commands,
                     *m_Presentation,
                     m_Pointer,
                     [this]()
                     {
                         m_ButterflyLoop = true;
                         m_ButterflyTime = 0.0f;
                     },
                     &m_MovesUsed};
    std::vector<std::unique_ptr<Platform::FsmState<BoardContext>>> states;
    states.push_back(std::make_unique<InitPeriod>(refs));
    states.push_back(std::make_unique<IdlePeriod>(refs));
    states.push_back(std::make_unique<FirstPropsPeriod>(refs));
    states.push_back(std::make_unique<SwappingPeriod>(refs));
    states.push_back(std::make_unique<UsingPropPeriod>(refs));
    states.push_back(std::make_unique<MatchingPeriod>(refs));
    states.push_back(std::make_unique<BonusPeriod>(refs));
    states.push_back(std::make_unique<FailedPeriod>(refs));
    states.push_back(std::make_unique<NoMatchPeriod>(refs));
    states.push_back(std::make_unique<WaitingPeriod>(refs));
    periodFsm = std::make_unique<PeriodFsm>("MatchGamePeriod", *context, std::move(states));
    // The machine is stored before it starts, so code that runs as InitPeriod enters can already
    // find it through this object. The start state is chosen by type, not by its place in the
    // list.
    periodFsm->Start<InitPeriod>();
}

void MatchThreeGame::Update(float elapseSeconds, float realElapseSeconds)
{
    if (m_Destroyed) return;
    // Periods go first, so commands they queue on the context reach RunMatchOtherCommand within
    // the same call. The pointer frame ends last, after the periods that share m_Pointer have had
    // their turn.
    if (periodFsm) periodFsm->Update(elapseSeconds, realElapseSeconds);
    context->RunMatchOtherCommand();
    GameLoopMgr::Instance().Update(elapseSeconds, realElapseSeconds);
    UpdateButterflyIdle(m_Presentation->FrameSeconds());
    m_Pointer.EndFrame();
}

void MatchThreeGame::UpdateButterflyIdle(float seconds)
{
    if (!m_ButterflyLoop) return;
    // An empty box stops the loop until a period calls the restart callback given to it in
    // Initialize.
    if (context->ButterflyLightBox.empty())
    {
        m_ButterflyLoop = false;
        return;
    }
    m_ButterflyTime += seconds;
    // The timer restarts from zero and drops the excess: 4.9 s plus a 0.3 s frame triggers at 5.2
    // and goes back to 0, so two idles are at least five seconds apart.
    if (m_ButterflyTime >= 5.0f)
    {
        context->RandomNextBlockerIdle();
        m_ButterflyTime = 0.0f;
    }
}

Platform::FsmState<BoardContext>* MatchThreeGame::GetCurrentState() const
{
    return periodFsm ? periodFsm->CurrentState() : nullptr;
}

std::string MatchThreeGame::CurrentPeriodName() const
{
    return periodFsm ? periodFsm->CurrentStateName() : std::string();
}

void MatchThreeGame::SetActivityTarget()
{
    context->ActivityTarget = Constant::LevelTargetType::BaseYellow;
    context->RankTarget = Constant::LevelTargetType::ExploderPlane;
    context->LimitActivityTargetType = Constant::LevelTargetType::ExploderMagnet;
}

void MatchThreeGame::RefreshConditionData()
{
    m_Services.events->FireNow(this, ResidueInfoEventArgs::Creat(&context->GetTargets(), context->NumStep));
}

void MatchThreeGame::OnMatchGameViewChange(const void*, const BoardEventArgs& e)
{
    if (e.Id() != MatchGameEventArgs::EventId) return;
    const auto& args = static_cast<const MatchGameEventArgs&>(e);
    BoardEventBus& bus = *m_Services.events;
    switch (args.Operation)
    {
    case Op::UpdateStep:
        bus.Fire(this, UpdateStepEventArgs::Create());
        break;
    case Op::UpdateTarget:
        bus.Fire(this, UpdateTargetsEventArgs::Create(&bus, args.MatchCount, args.TargetType));
        RefreshConditionData();
        break;
    case Op::PassLevel:
        m_Helper->SetEndBonusTime();
        bus.FireNow(this, EndLevelTrackEventArgs::Create(0));
        bus.Fire(context.get(), SkipBonusAnimationEventArgs::Create());
        // The coin total is read here, so the bonus has to be fully counted by now. The bridge's
        // own version runs the callback at once, which opens the pass panel before the sounds stop
        // and the fade is queued; an override that calls it later needs this object to be alive
        // still.
        m_Helper->QuitAndSuccessGame(0, context->BonusRewardCoinNum, [this]() { m_Helper->OpenPassLevelPanel(); });
        m_Helper->StopAllSounds();
        context->AddMatchOtherCommand(m_Commands->GameViewFadeCommand());
        break;
    case Op::FailLevel:
        context->SetGameIsFailed(true);
        RefreshConditionData();
        m_Helper->QuitAndSuccessGame(1, 0, [this]() { m_Helper->OpenTryAgainPanel(); });
        break;
    case Op::AddStep:
        // Continuing lifts the failed state and adds five moves. The record is filed under the
        // context's tryAgainCount, while the gifts are looked up by TryAgainCountNoAD, which the
        // bridge answers with 0.
        context->SetGameIsFailed(false);
        context->AddStep(5);
        context->RebirthGiftCreat();
        m_Helper->ReplayRecordAddStepPropsDic(context->tryAgainCount,
                                              m_Helper->GetAddStepGiftByNum(m_Helper->TryAgainCountNoAD()));
        context->CreateGiftRebirth();
        break;
    case Op::TryAgainLevel:
        RefreshConditionData();
        // The bridge marks the level Failed unless AnswerNoStepPanel reports bought moves; this
        // case does not set the board's own failed flag.
        m_Helper->OpenNoStepPanel(context->tryAgainCount);
        break;
    case Op::NoMatchFail:
        m_Helper->OpenNoMatchLevelPanel();
        break;
    case Op::AddVideoStep:
        context->SetGameIsFailed(false);
        context->AddStep(2);
        context->RebirthGiftCreat();
        m_Replay->RecordVideoStep(context->tryAgainCount);
        break;
    default:
        break;
    }
}

void MatchThreeGame::CheckEnergyEnough(const void*, const BoardEventArgs& e)
{
    if (e.Id() != StartLevelEventArgs::EventId) return;
    if (!static_cast<const StartLevelEventArgs&>(e).isSuccess) m_Helper->OpenBalanceFail();
}

// Counts the panels that cover the board and disables touch while there are any. Two opens make 2,
// the first close leaves 1 with touch still off, and the second brings 0 and touch returns. The
// pause event is counted without looking at a panel name.
void MatchThreeGame::OpenUISuccess(const void*, const BoardEventArgs& e)
{
    int name = BoardUIName::None;
    if (e.Id() == BoardOpenUISuccessEventArgs::EventId)
    {
        name = static_cast<const BoardOpenUISuccessEventArgs&>(e).uiName;
        // The run's own screen: the in-level screen, or the mini-game's for a cooking run.
        if (name == BoardUIName::GameView || name == BoardUIName::MiniGameView)
        {
            // Panels counted before the in-level screen was up no longer hold the board.
            m_OpenPanelNum = 0;
            context->TouchEnable();
            return;
        }
        // The mask is ignored on opening as it is on closing, so it never shifts the count.
        if (name == BoardUIName::PropMaskPanel) return;
    }
    else if (e.Id() != BoardOpenPanelContextPauseEventArgs::EventId)
        return;
    ++m_OpenPanelNum;
    if (m_OpenPanelNum > 0) context->TouchDisable();
}

void MatchThreeGame::ClosePanelContextContinue(const void*, const BoardEventArgs& e)
{
    if (e.Id() != BoardUGUICloseEventArgs::EventId) return;
    const int name = static_cast<const BoardUGUICloseEventArgs&>(e).uiName;
    if (name == BoardUIName::SceneLoadingMask || name == BoardUIName::PropMaskPanel) return;
    // A close without a counted open never drives the count below zero, so the next
    // panel over the board pauses it.
    if (m_OpenPanelNum > 0) --m_OpenPanelNum;
    if (m_OpenPanelNum == 0) context->TouchEnable();
}

void MatchThreeGame::OnGuideBoardTop(const void*, const BoardEventArgs& e)
{
    if (e.Id() != GuideBoardTopEventArgs::EventId) return;
    const auto& args = static_cast<const GuideBoardTopEventArgs&>(e);
    const int layer = args.IsTop ? Constant::Layer::GuideLayerId : Constant::Layer::DefaultLayerId;
    for (const auto& cell : args.TopList)
    {
        // Cells off the board are skipped before IndexOf turns them into a view index; both calls
        // take y first.
        if (!BoardContext::IsCoordInRange(cell.y, cell.x)) continue;
        context->ChangeViewLayer(IndexOf(cell.y, cell.x), layer);
    }
}

void MatchThreeGame::OnPlayBonusAnimation(const void*, const BoardEventArgs& e)
{
    if (m_Helper->ScreenAnswersBonus()) return;
    // The bonus starts from the level's base coins, as the in-level screen counts it.
    const int difficulty = context->Difficulty;
    // Assigns rather than adds, so it has to come before the coin flights or their coins are lost.
    // A difficulty outside 0 to 2 is not cast and gives 0.
    context->BonusRewardCoinNum =
        difficulty >= 0 && difficulty <= 2
            ? Constant::GetRewardCoinNum(static_cast<Constant::PassLeveLRewardType>(difficulty))
            : 0;
    m_Services.events->Fire(this, BonusFireEventArgs::Create());
}

void MatchThreeGame::OnBonusCoinFlight(const void*, const BoardEventArgs& e)
{
    if (e.Id() != CoinFlyToObjEventArgs::EventId || m_Helper->ScreenAnswersBonus()) return;
    const auto& flight = static_cast<const CoinFlyToObjEventArgs&>(e);
    // Each coin lands at once and counts one.
    if (flight.count > 0) context->BonusRewardCoinNum += flight.count;
    // Runs after the coins are added, so the callback sees the new total.
    std::function<void()> action = flight.action;
    if (action) action();
}

void MatchThreeGame::Destroy()
{
    if (m_Destroyed || context == nullptr) return;
    // Set first, so a nested call from the shutdown or from a close handler returns at once, as
    // does the destructor's call after an explicit Destroy.
    m_Destroyed = true;
    // The periods leave while the board and its view still exist.
    if (periodFsm) periodFsm->Shutdown();
    // The context lets go of the view before the view is freed, so the board's own teardown does
    // not reach a dead one.
    context->SetView(nullptr);
    view.reset();
    context->Destroy();
    // Sent while this object is still subscribed and periodFsm still exists, so a listener can
    // still ask for the period name.
    m_Services.events->FireNow(this, CloseGameViewEventArgs::Create());
    m_Services.events->UnsubscribeAll(this);
    GameLoopMgr::Instance().Clear();
    m_Helper->SetBonusCoinAndTask(0, 0);
    periodFsm.reset();
    // If a later game has taken the hooks over, clearing them here would cut off its period name
    // and session events.
    if (s_Hooked == this)
    {
        s_Hooked = nullptr;
        StopOperationCommand::SetPeriodNameSource(nullptr);
        RemoveSessionEvents();
    }
}

} // namespace Orvik::Match
