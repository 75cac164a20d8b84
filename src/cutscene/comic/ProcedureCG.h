#pragma once
// The opening comic (scene 6): four full-screen pictures, then a closing panel, then the
// first level through the level curtain. A skip button shows after 2 s. Every entry starts
// at picture 0. Fades run on the procedure's own clock (seconds of procedure time).

#include "frame/events/SceneChangeEvents.h"
#include "frame/procedure/ProcedureBase.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Orvik
{

class ProcedureCG final : public ProcedureBase
{
public:
#define PROCEDURE_CG_SEAMS(X)                                                                                          \
    /* SkipUI on the UI layer; its button calls the given skip. */                                                     \
    X(openSkipUI, void(std::function<void()> skip))                                                                    \
    X(closeSkipUI, void())                                                                                             \
    X(loadingToMatch, void()) /* the level curtain into the first level */                                             \
    X(sendEnterGame, void())  /* the begin-level request of the first level */                                         \
    X(reportEnterServer, void())                                                                                       \
    X(markComicShown, void()) /* "Setting.CG" = false, stored */                                                       \
    X(releaseMenuAssets, void())                                                                                       \
    X(track, void(const std::string&, nlohmann::json&))
    // What the comic does to the rest of the game, filled by the composition root. An empty
    // slot is listed by the seam check and does nothing here but log an error.
    struct Seams
    {
        SEAM_TABLE(ProcedureCG::Seams, PROCEDURE_CG_SEAMS)
    };
    static void SetSeams(Seams seams);
    static const Seams& CurrentSeams();

    static constexpr int MaxIndex = 4;
    static constexpr float PictureSeconds = 3.0f;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float PopSeconds = 0.8f;
    static constexpr float SkipDelaySeconds = 2.0f;

    bool UseNativeDialog() const override
    {
        return false;
    }
    std::string ClassName() const override
    {
        return "ProcedureCG";
    }

    // The steps without the procedure machine (tests; the machine's calls run them too).
    void Enter();
    void Tick(float elapsed);
    // A shutdown sends no begin-level request.
    void Leave(bool isShutdown = false);
    // The skip screen's button: the curtain at once, no further picture; "g_cg_end" stays 1.
    void Skip();
    bool Skipped() const
    {
        return m_Skipped;
    }

    int Index() const
    {
        return index;
    }
    bool IsPlayEnd() const
    {
        return isPlayEnd;
    }
    bool StartGame() const
    {
        return startGame;
    }
    const nlohmann::json& StartDic() const
    {
        return m_StartDic;
    }
    const nlohmann::json& EndDic() const
    {
        return m_EndDic;
    }
    // The sprite the comic shows now and its alpha (tests, screenshots).
    std::string ShownSprite() const;
    float ShownAlpha() const;

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    struct Fade
    {
        Platform::SceneObjectId target;
        bool scale = false; // scales the object instead of fading its sprite
        float from = 0.0f;
        float to = 1.0f;
        float duration = FadeSeconds;
        float elapsed = 0.0f;
        std::function<void()> done;
    };
    void ChangePicture();
    void ShowPicture();
    void ShowClosingPanel();
    void ClosingFade();
    void StartCurtain();
    void StartFade(Fade fade);
    void StepFades(float elapsed);
    void OnChangeScene(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void Unsubscribe();

    float frame = 0.0f;
    int index = 0;
    ChangeSceneEventArgs::ChangeSceneId nextSceneId = ChangeSceneEventArgs::ChangeSceneId::None;
    bool startGame = false;
    Platform::SceneObjectId Root;
    Platform::SceneObjectId EndObj;
    nlohmann::json m_StartDic;
    nlohmann::json m_EndDic;
    bool isPlayEnd = false;
    bool m_Subscribed = false;
    bool m_CurtainStarted = false;
    bool m_Skipped = false;
    RoutineHandle m_SkipTimer = 0;
    std::vector<Fade> m_Fades;
};

} // namespace Orvik
