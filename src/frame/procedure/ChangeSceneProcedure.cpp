/*
 * Runs a change of scene as a phase that waits on load events. OnEnter subscribes, tears down what
 * was there and starts one load, tagged with this object as user data. The load's success event
 * sets a flag, and the next OnUpdate that sees it switches to the procedure named in the scene
 * table. OnLeave undoes the subscriptions. The caller must store NextSceneId in the state machine
 * before entering; an id outside the table or a failed load leaves the phase waiting.
 */
#include "frame/procedure/ChangeSceneProcedure.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SceneEvents.h"
#include "platform/framework/SoundComponent.h"

#include <fmt/format.h>

namespace Orvik
{
namespace
{
SceneChangeHooks g_Hooks;

// Indexed by scene id minus one, so the order of the rows is the id: id 4 gives kScenes[3], scene
// Match with music 2 and ProcedureGame. Ids 2, 4 and 5 share scene and music and differ just in
// the procedure. An added row also needs the upper bound in EntryOf raised.
const ProcedureChangeScene::SceneEntry kScenes[] = {
    {"Menu", 1, "ProcedureMenu"},  {"Match", 2, "ProcedureMatchGame"}, {"Town", 1, "ProcedureTown"},
    {"Match", 2, "ProcedureGame"}, {"Match", 2, "ProcedureMiniGame"},  {"CG", 0, "ProcedureCG"},
};
} // namespace

void SceneChangeHooks::Install(SceneChangeHooks hooks)
{
    g_Hooks = std::move(hooks);
    Platform::SeamAudit::RegisterTable([]() -> const SceneChangeHooks& { return g_Hooks; });
}
const SceneChangeHooks& SceneChangeHooks::Current()
{
    return g_Hooks;
}

const ProcedureChangeScene::SceneEntry* ProcedureChangeScene::EntryOf(int sceneId)
{
    if (sceneId < 1 || sceneId > 6) return nullptr;
    return &kScenes[sceneId - 1];
}

void ProcedureChangeScene::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    // A value of true left from an earlier change would let OnUpdate hand over before the new
    // scene has loaded.
    m_IsChangeSceneComplete = false;
    Platform::Log::Info("Update: ProcedureChangeScene Start {0}", SecondsSinceStart());
    Platform::EventComponent& events = Framework::Event();
    // Subscribing comes before LoadScene so that no event of this load can be missed.
    events.Subscribe(Platform::LoadSceneSuccessEventArgs::EventId, this, &ProcedureChangeScene::OnLoadSceneSuccess);
    events.Subscribe(Platform::LoadSceneFailureEventArgs::EventId, this, &ProcedureChangeScene::OnLoadSceneFailure);
    events.Subscribe(Platform::LoadSceneUpdateEventArgs::EventId, this, &ProcedureChangeScene::OnLoadSceneUpdate);
    events.Subscribe(Platform::LoadSceneDependencyAssetEventArgs::EventId, this,
                     &ProcedureChangeScene::OnLoadSceneDependencyAsset);
    m_Subscribed = true;

    SEAM(g_Hooks, clearLastSceneWindow)();
    SEAM(g_Hooks, resetQueueData)();
    SEAM(g_Hooks, resetLastSceneGroup)();

    Platform::SceneComponent* scenes = Framework::HasScene();
    if (scenes != nullptr)
        for (const std::string& loaded : scenes->GetLoadedSceneAssetNames())
            scenes->UnloadScene(loaded);
    if (Platform::BaseComponent* base = Framework::HasBase()) base->ResetNormalGameSpeed();

    destinationSceneId = fsm.GetInt("NextSceneId");
    const SceneEntry* entry = EntryOf(destinationSceneId);
    if (entry == nullptr)
    {
        Platform::Log::Error("Destination SceneId Error , {0}", destinationSceneId);
        return;
    }
    // Id 6 has music 0: entered after Town it keeps 1, so the success handler plays 1 again.
    if (entry->musicId > 0) m_BackgroundMusicId = entry->musicId;
    const std::string asset = AssetUtility::GetSceneAsset(entry->sceneName);
    if (scenes != nullptr && !asset.empty()) scenes->LoadScene(asset, 0, this);
}

void ProcedureChangeScene::OnUpdate(ProcedureOwner& fsm, float, float)
{
    if (!m_IsChangeSceneComplete) return;
    const SceneEntry* entry = EntryOf(destinationSceneId);
    if (entry == nullptr) return;
    // The switch happens here and not in the success handler, because the handler is not given the
    // state machine.
    ChangeState(fsm, entry->procedure);
}

void ProcedureChangeScene::OnLeave(ProcedureOwner&, bool)
{
    if (!m_Subscribed) return;
    // Clearing the flag first makes a second call do nothing, even when the event component is
    // already gone.
    m_Subscribed = false;
    Platform::EventComponent* events = Framework::HasEvent();
    if (events == nullptr) return;
    events->Unsubscribe(Platform::LoadSceneSuccessEventArgs::EventId, this, &ProcedureChangeScene::OnLoadSceneSuccess);
    events->Unsubscribe(Platform::LoadSceneFailureEventArgs::EventId, this, &ProcedureChangeScene::OnLoadSceneFailure);
    events->Unsubscribe(Platform::LoadSceneUpdateEventArgs::EventId, this, &ProcedureChangeScene::OnLoadSceneUpdate);
    events->Unsubscribe(Platform::LoadSceneDependencyAssetEventArgs::EventId, this,
                        &ProcedureChangeScene::OnLoadSceneDependencyAsset);
}

void ProcedureChangeScene::OnLoadSceneSuccess(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::LoadSceneSuccessEventArgs&>(base);
    // The event may belong to another load; the user data passed to LoadScene picks out this one.
    if (e.UserData != this) return;
    Platform::Log::Info("Load scene '{0}' OK.", e.SceneAssetName);
    if (m_BackgroundMusicId > 0)
        if (Platform::SoundComponent* sound = Framework::HasSound())
            SoundExtension::PlayMusic(*sound, m_BackgroundMusicId);
    m_IsChangeSceneComplete = true;
}

void ProcedureChangeScene::OnLoadSceneFailure(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::LoadSceneFailureEventArgs&>(base);
    if (e.UserData != this) return;
    Platform::Log::Error("Load scene '{0}' failure, error message '{1}'.", e.SceneAssetName, e.ErrorMessage);
}

void ProcedureChangeScene::OnLoadSceneUpdate(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::LoadSceneUpdateEventArgs&>(base);
    if (e.UserData != this) return;
    // Progress is scaled to a percentage before logging: 0.5 is printed as 50.00%.
    Platform::Log::Info("Load scene '{0}' update, progress '{1}'.", e.SceneAssetName,
                        fmt::format("{0:.2f}%", e.Progress * 100.0f));
}

void ProcedureChangeScene::OnLoadSceneDependencyAsset(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::LoadSceneDependencyAssetEventArgs&>(base);
    if (e.UserData != this) return;
    Platform::Log::Info("Load scene '{0}' dependency asset '{1}', count '{2}/{3}'.", e.SceneAssetName,
                        e.DependencyAssetName, e.LoadedCount, e.TotalCount);
}
} // namespace Orvik
