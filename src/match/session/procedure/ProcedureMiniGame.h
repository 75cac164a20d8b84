#pragma once
// The cooking mini-game's phase (scene 5). It plays the board of the current mini-game
// (its LevelId names a level of "miniLevelConfig") with the cooking level flow and the
// mini-game board view, in a session of the same periods as a normal level: a met goal is
// reported as passed once the mini-game screen's animation has finished, and there is no
// bonus show. Restarted by RefreshMatchGameEventArgs (the mini-game start panel); a
// request for the town leaves through the scene-change phase.

#include "frame/procedure/ProcedureBase.h"
#include "match/session/procedure/LevelProcedures.h"
#include "platform/framework/EventComponent.h"

#include <memory>

namespace Orvik::Match
{

class ProcedureMiniGame final : public ProcedureBase
{
public:
    explicit ProcedureMiniGame(std::shared_ptr<LevelProcedureHooks> hooks) : m_Host(std::move(hooks)) {}
    bool UseNativeDialog() const override { return false; }
    std::string ClassName() const override { return "ProcedureMiniGame"; }
    MatchThreeGame* CurrentGame() const { return m_Host.Game(); }

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    void ReEnterGame(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void SetIsReturn(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void StartGame();
    void StandInScreen();

    LevelProcedureHost m_Host;
    std::shared_ptr<const LevelDetailDefinition> m_LevelConfig;
    bool m_Started = false;
    bool m_ReEnter = false;
    bool m_ReturnTown = false;
    bool m_AnimFinishSent = false;
};

} // namespace Orvik::Match
