#pragma once
// The town phase: entered after the scene change to the town; builds the map through the
// map root, opens the town main screen once the map can be shown, starts the automatic
// pop-ups, ticks the map every frame and hands over to the scene change when another scene
// is asked for.

#include "frame/events/DramaEvents.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/procedure/ProcedureBase.h"
#include "platform/framework/EventComponent.h"

namespace Orvik::Town
{

class ProcedureTown final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return false; }
    std::string ClassName() const override { return "ProcedureTown"; }
    // True from process start until the town main screen has opened once.
    static inline bool isFirstEnterTown = true;
    // The town's show action ran in this visit (the map is visible).
    bool IsShown() const { return m_Shown; }
    // The town's answer to a cutscene state change: on End, with the town shown, the main
    // screen opens again unless it is open. True when it was asked to open.
    static bool ReopenMainScreenOnDramaEnd(const DramaStateChangeEventArgs& e, bool townShown);

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    void OnChangeScene(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void CheckSceneLoadingComplete(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnDramaStateChange(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void BuildMapWhenReady();
    void ShowTown();
    void OnTownMainUIOpen();
    void StartPopups();
    void Unsubscribe();

    ChangeSceneEventArgs::ChangeSceneId nextSceneId = ChangeSceneEventArgs::ChangeSceneId::None;
    bool startGame = false;
    bool m_Subscribed = false;
    bool m_Shown = false;
    bool m_MapBuilt = false;
    bool m_MapFailed = false;
};

} // namespace Orvik::Town
