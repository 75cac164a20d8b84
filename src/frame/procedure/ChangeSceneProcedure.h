#pragma once
// Every change of scene: clears the old scene's screens, unloads every loaded scene, loads
// the scene of "NextSceneId", starts its music and, once loaded, hands over to the
// procedure of that scene (by class name, so the scene procedures may live above).

#include "frame/procedure/ProcedureBase.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"

#include <functional>
#include <string>

namespace Orvik
{
#define SCENE_CHANGE_HOOKS(X)                                                                                          \
    X(clearLastSceneWindow, void()) /* UGUIComponent::ClearLastSceneWindow */                                          \
    X(resetQueueData, void())       /* UGUIComponent::ResetQueueData */                                                \
    X(resetLastSceneGroup, void())  /* CheckPanelPopMgr::LastSceneGroup = 1 */
// What the scene change needs of the panel manager and the pop-up manager (interface layer).
struct SceneChangeHooks
{
    SEAM_TABLE(SceneChangeHooks, SCENE_CHANGE_HOOKS)
    static void Install(SceneChangeHooks hooks);
    static const SceneChangeHooks& Current();
};

class ProcedureChangeScene final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return false; }

    struct SceneEntry
    {
        const char* sceneName;
        int musicId; // 0: keep the music id of the previous change
        const char* procedure;
    };
    // Ids 1..6; none outside.
    static const SceneEntry* EntryOf(int sceneId);
    int DestinationSceneId() const { return destinationSceneId; }
    int BackgroundMusicId() const { return m_BackgroundMusicId; }

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    void OnLoadSceneSuccess(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnLoadSceneFailure(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnLoadSceneUpdate(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnLoadSceneDependencyAsset(Platform::EventSender sender, const Platform::EventArgsBase& e);

    int destinationSceneId = 0;
    bool m_IsChangeSceneComplete = false;
    int m_BackgroundMusicId = 0;
    bool m_Subscribed = false;
};
} // namespace Orvik
