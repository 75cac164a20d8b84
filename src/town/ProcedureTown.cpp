/*
 * Runs one visit to the town on a few flags that the event handlers and the map check set and
 * OnUpdate acts on. OnEnter clears them, subscribes and makes the first try at the map; OnUpdate
 * repeats the try until the map is built or has failed. A built map calls ShowTown, which opens
 * the main screen, and that screen's open callback ends the loading. A scene request is only noted
 * when it arrives, and the state change follows in OnUpdate. OnLeave gives back the map and the
 * subscriptions.
 */
#include "town/ProcedureTown.h"

#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/events/DramaEvents.h"
#include "frame/loading/SceneLoadingUtility.h"
#include "frame/procedure/ChangeSceneProcedure.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "player/UserInfoModel.h"
#include "town/camera/CameraEvents.h"
#include "town/map/BigMapRoot.h"
#include "town/path/FindPathThread.h"
#include "ui/core/UGUIComponent.h"
#include "ui/pop/CheckPanelPopMgr.h"

namespace Orvik::Town
{

void ProcedureTown::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    // nextSceneId may keep an old value here: it is read only while startGame is true, and both
    // places that set startGame write nextSceneId first.
    startGame = false;
    m_Shown = false;
    UserInfoModel::Instance().isEnterGame = false;
    Platform::EventComponent& events = Framework::Event();
    events.Subscribe(ChangeSceneEventArgs::EventId, this, &ProcedureTown::OnChangeScene);
    m_Subscribed = true;
    events.Fire(nullptr, CameraOperateEventArgs::Create(true));
    Analytics::TrackLoadingGame("scene", true);
    // std::any holds the exact type put in, so the cast decides what a reader must ask for:
    // ProcedureBase*, not ProcedureTown*.
    CheckPanelPopMgr::Instance().CheckOneGroupIsNeedPop(std::any(static_cast<ProcedureBase*>(this)));
    // The map is built once its three records are in; a record still loading waits, one that
    // failed sends the game back to the start menu (see OnUpdate).
    m_MapBuilt = false;
    m_MapFailed = false;
    BuildMapWhenReady();
    events.Fire(nullptr, CameraStateChangeEventArgs::Create(eCameraOperate::Nothing));
    events.Subscribe(CheckSceneLoadingCompleteEventArgs::EventId, this, &ProcedureTown::CheckSceneLoadingComplete);
    events.Subscribe(DramaStateChangeEventArgs::EventId, this, &ProcedureTown::OnDramaStateChange);
}

void ProcedureTown::OnDramaStateChange(Platform::EventSender, const Platform::EventArgsBase& e)
{
    ReopenMainScreenOnDramaEnd(static_cast<const DramaStateChangeEventArgs&>(e), m_Shown);
}

bool ProcedureTown::ReopenMainScreenOnDramaEnd(const DramaStateChangeEventArgs& e, bool townShown)
{
    // The main screen closes when a cutscene begins; it comes back when the cutscene is over
    // (also when its script failed to load).
    if (e.CinemaRunState != eCinemaRunState::End || !townShown) return false;
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr || ui->IsOpenView(UIName::TownMainUI)) return false;
    // No open callback is passed, unlike in ShowTown, so the steps of OnTownMainUIOpen (closing
    // the menu, the server report) do not run again after a cutscene.
    ui->OpenUI(UIName::TownMainUI, UIConfig::UILayer::UI, {}, {}, true);
    return true;
}

void ProcedureTown::BuildMapWhenReady()
{
    // While the records load both flags stay false and the next frame asks again; either flag ends
    // the asking, so the error below is logged once.
    if (m_MapBuilt || m_MapFailed) return;
    BigMapRoot& root = BigMapRoot::Instance();
    if (root.IsMapDataReady())
    {
        // Set before OnEnterMap, so that a call made while the map is being entered cannot enter
        // it twice.
        m_MapBuilt = true;
        root.OnEnterMap([this] { ShowTown(); });
        return;
    }
    if (root.IsMapDataLoading()) return;
    m_MapFailed = true;
    Platform::Log::Error("The town map did not load ({0}); back to the start menu", root.MapDataProblem());
}

void ProcedureTown::ShowTown()
{
    m_Shown = true;
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenUI(
            UIName::TownMainUI, UIConfig::UILayer::UI, [this] { OnTownMainUIOpen(); }, std::any(true), true);
    Platform::Log::Info("############# Scene Town Ready");
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(nullptr, SceneLoadingReadyEventArgs::Create(0));
}

void ProcedureTown::OnTownMainUIOpen()
{
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->CloseUI(UIName::Menu);
    if (Platform::Engine* engine = Platform::Engine::Current())
        if (Platform::SceneObject* splash = engine->Find("/Background/Splash"); splash && splash->ActiveSelf())
            splash->SetActive(false);
    // The flag is static: a later visit in the same process skips this start, and the pop-ups then
    // wait for CheckSceneLoadingComplete.
    if (isFirstEnterTown)
    {
        StartPopups();
        isFirstEnterTown = false;
    }
    SceneLoadingUtility::MenuLoadingDes();
    if (const auto& report = TownSeams::Current().reportEnterServer) report();
    Analytics::TrackLoadingGame("scene", false);
}

void ProcedureTown::StartPopups()
{
    if (TownSeams::IsGuide())
        CheckPanelPopMgr::Instance().ChangeState(PanelState::None);
    else
        CheckPanelPopMgr::Instance().PopPanel(1);
}

void ProcedureTown::CheckSceneLoadingComplete(Platform::EventSender, const Platform::EventArgsBase&)
{
    Platform::Log::Debug("Automatic pop-ups start");
    StartPopups();
}

void ProcedureTown::OnChangeScene(Platform::EventSender, const Platform::EventArgsBase& base)
{
    // Two requests before the next update leave the later one in force.
    nextSceneId = static_cast<const ChangeSceneEventArgs&>(base).SceneId;
    startGame = true;
}

void ProcedureTown::OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed)
{
    ProcedureBase::OnUpdate(fsm, elapsed, realElapsed);
    BuildMapWhenReady();
    // A scene already asked for goes before the way back to the menu.
    if (m_MapFailed && !startGame)
    {
        nextSceneId = ChangeSceneEventArgs::ChangeSceneId::Menu;
        startGame = true;
        // With this flag cleared, m_MapBuilt alone keeps BuildMapWhenReady from failing again, so
        // here it is true without a map.
        m_MapFailed = false;
        m_MapBuilt = true; // asked once
    }
    if (startGame)
    {
        fsm.SetInt("NextSceneId", static_cast<int>(nextSceneId));
        startGame = false;
        ChangeState<ProcedureChangeScene>(fsm);
    }
    FindPathThread::Instance().Advance(elapsed);
    FindPathThread::Instance().Update();
    BigMapRoot::Instance().Tick(elapsed);
}

void ProcedureTown::Unsubscribe()
{
    if (!m_Subscribed) return;
    // Cleared first, so a second call does nothing, even when the event component is already gone.
    m_Subscribed = false;
    Platform::EventComponent* events = Framework::HasEvent();
    if (events == nullptr) return;
    events->Unsubscribe(ChangeSceneEventArgs::EventId, this, &ProcedureTown::OnChangeScene);
    events->Unsubscribe(CheckSceneLoadingCompleteEventArgs::EventId, this, &ProcedureTown::CheckSceneLoadingComplete);
    events->Unsubscribe(DramaStateChangeEventArgs::EventId, this, &ProcedureTown::OnDramaStateChange);
}

void ProcedureTown::OnLeave(ProcedureOwner& fsm, bool isShutdown)
{
    ProcedureBase::OnLeave(fsm, isShutdown);
    BigMapRoot::Instance().OnExitMap();
    // At shutdown the root lets go of every entity while the engine still exists.
    if (isShutdown) BigMapRoot::Instance().Reset();
    Unsubscribe();
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Fire(nullptr, CameraOperateEventArgs::Create(false));
        events->Fire(nullptr, CameraStateChangeEventArgs::Create(eCameraOperate::Nothing));
    }
}

} // namespace Orvik::Town
