#pragma once
// One run of one level: owns the board, its view and the period machine
// "MatchGamePeriod" (ten periods, one current), routes the board's outward event to the
// level flow, pauses board input while panels are open, lifts the cells a tutorial points
// at, and ticks the level's other-command queue and the level scheduler.
//
// One frame (Update): the period machine's update, then the other-command queue, then
// the level scheduler, then the light-box idle loop. The event pool dispatches before
// (the frame's event step), so queued events reach the periods first.

#include "match/model/BoardContext.h"
#include "match/model/presentation/IBoardView.h"
#include "match/session/SessionSeams.h"
#include "match/session/operation/SessionPointer.h"
#include "match/session/period/BasePeriod.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <memory>

namespace Orvik::Match
{

class LevelHelperBridge;
class ReplayExecutor;

#define MATCH_THREE_GAME_SERVICES(X)                                                                                   \
    X(makeView, std::unique_ptr<IBoardView>(                                                                           \
                    BoardContext&)) /* The board's drawing; null: a view that draws nothing (HeadlessBoardView). */

struct MatchThreeGameServices
{
    SEAM_TABLE(MatchThreeGameServices, MATCH_THREE_GAME_SERVICES)
    BoardEventBus* events = nullptr;              // required: the bus the board and the screens share
    LevelHelperBridge* helper = nullptr;          // required: the level flow (or the bridge's own answers)
    ReplayExecutor* replay = nullptr;             // null: the process-wide one
    ISessionCommands* commands = nullptr;         // null: the real commands (SessionCommands)
    ISessionPresentation* presentation = nullptr; // null: the headless stand-ins
    // Without an in-level screen, answer its part of the bonus show (the level-passed
    // animation ends at once and the conversion starts).
    bool standInScreen = true;
};

class MatchThreeGame
{
public:
    MatchThreeGame(std::shared_ptr<const LevelDetailDefinition> config, MatchThreeGameServices services);
    ~MatchThreeGame();
    MatchThreeGame(const MatchThreeGame&) = delete;
    MatchThreeGame& operator=(const MatchThreeGame&) = delete;

    void Initialize();
    void Update(float elapseSeconds, float realElapseSeconds);
    void Destroy();
    Platform::FsmState<BoardContext>* GetCurrentState() const;
    std::string CurrentPeriodName() const;
    void SetActivityTarget();

    bool GameOver() const { return m_GameOver; }
    bool IsValid() const { return context != nullptr && context->IsValid(); }
    BoardContext& Context() { return *context; }
    const BoardContext& Context() const { return *context; }
    SessionPointer& Pointer() { return m_Pointer; }
    LevelHelperBridge& Helper() { return *m_Helper; }
    int OpenPanelNum() const { return m_OpenPanelNum; }
    int MovesUsed() const { return m_MovesUsed; }

private:
    void OnMatchGameViewChange(const void* sender, const BoardEventArgs& e);
    void RefreshConditionData();
    void CheckEnergyEnough(const void* sender, const BoardEventArgs& e);
    void OpenUISuccess(const void* sender, const BoardEventArgs& e);
    void ClosePanelContextContinue(const void* sender, const BoardEventArgs& e);
    void OnGuideBoardTop(const void* sender, const BoardEventArgs& e);
    void OnPlayBonusAnimation(const void* sender, const BoardEventArgs& e);
    // The stand-in screen's count of the bonus coins that fly off the board.
    void OnBonusCoinFlight(const void* sender, const BoardEventArgs& e);
    void UpdateButterflyIdle(float seconds);

    std::shared_ptr<const LevelDetailDefinition> levelConfig;
    MatchThreeGameServices m_Services;
    Platform::SeamInstance<MatchThreeGameServices> m_Listed{m_Services, "MatchThreeGame"};
    LevelHelperBridge* m_Helper;
    ReplayExecutor* m_Replay;
    ISessionCommands* m_Commands;
    ISessionPresentation* m_Presentation;
    SessionPointer m_Pointer;
    std::unique_ptr<SessionInputService> m_Input;
    std::unique_ptr<BoardContext> context;
    std::unique_ptr<IBoardView> view;
    std::unique_ptr<PeriodFsm> periodFsm;
    int m_OpenPanelNum = 0;
    bool m_GameOver = false;
    bool m_Destroyed = false;
    int m_MovesUsed = 0;
    bool m_ButterflyLoop = false;
    float m_ButterflyTime = 0.0f;
};

} // namespace Orvik::Match
