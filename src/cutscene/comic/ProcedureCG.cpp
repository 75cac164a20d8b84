/*
 * Plays the opening comic as a chain of timed fades and then hands over to the first level. Enter
 * resets the state, builds the scene object and starts picture 0; Tick steps the fades and moves
 * the index on, and the completion callback of a fade starts the step after it. The closing fade
 * or Skip raises the level curtain through a seam. The change-scene event then sets startGame, and
 * the next OnUpdate switches the procedure. The seam table is shared by the whole process and has
 * to be set before Enter.
 */
#include "cutscene/comic/ProcedureCG.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/procedure/ChangeSceneProcedure.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/LocalizationComponent.h"

namespace Orvik
{

namespace
{
ProcedureCG::Seams g_Seams;

// Returns null without an engine or for an empty id, so callers must test the result.
Platform::SceneObject* Resolve(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr && id ? engine->Resolve(id) : nullptr;
}

Platform::SpriteRenderer* RendererOf(Platform::SceneObjectId id)
{
    Platform::SceneObject* object = Resolve(id);
    return object != nullptr ? object->GetComponent<Platform::SpriteRenderer>() : nullptr;
}

// Writes the whole colour, so a tint on the sprite is replaced by white.
void SetAlpha(Platform::SceneObjectId id, float alpha)
{
    if (Platform::SpriteRenderer* sr = RendererOf(id)) sr->SetColor({1, 1, 1, alpha});
}

// Runs a seam slot; an empty one was listed by the seam check, so here it only logs.
template <class F, class... A> void Call(const F& slot, const char* name, A&&... args)
{
    if (slot)
        slot(std::forward<A>(args)...);
    else
        Platform::Log::Error("ProcedureCG: seam {0} is empty; skipped", name);
}

void Track(const std::string& name, nlohmann::json& properties)
{
    Call(g_Seams.track, "track", name, properties);
}

// The captions are drawn into the pictures, so each language has its own set.
std::string InLanguage(std::string name)
{
    // The suffix goes on before the asset lookup: picture 2 is "CG/2_zh" in simplified Chinese and
    // "CG/2" in every other language, or when there is no localization component.
    if (Framework::HasLocalization() != nullptr &&
        Framework::Localization().GetLanguage() == Platform::Language::ChineseSimplified)
        name += "_zh";
    return AssetUtility::GetSpriteAsset(name);
}

std::string PictureSprite(int index)
{
    return InLanguage("CG/" + std::to_string(index));
}
} // namespace

void ProcedureCG::SetSeams(Seams seams)
{
    g_Seams = std::move(seams);
    // The lambda returns a reference to the live table, so the audit also sees slots that a later
    // SetSeams replaces.
    Platform::SeamAudit::RegisterTable([]() -> const ProcedureCG::Seams& { return g_Seams; });
}

const ProcedureCG::Seams& ProcedureCG::CurrentSeams()
{
    return g_Seams;
}

void ProcedureCG::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    Enter();
}

void ProcedureCG::Enter()
{
    startGame = false;
    index = 0;
    isPlayEnd = false;
    // Mended: a second comic in one process (a new player on the device) starts its clock
    // again instead of skipping picture 0.
    frame = 0.0f;
    m_CurtainStarted = false;
    m_Skipped = false;
    m_Fades.clear();
    Platform::Log::Info("Entering the opening comic");
    m_StartDic = {{"g_cg_start", 1}};
    // The track slot takes a non-const reference and may change what it gets, so it is handed a
    // copy and m_StartDic stays as set.
    nlohmann::json start = m_StartDic;
    Track("g_cg_play", start);
    // Starts at 1 and drops to 0 only in ClosingFade, so Leave reports 1 for a comic that was cut
    // short.
    m_EndDic = {{"g_cg_end", 1}};
    // Marked on entry, so a comic left halfway counts as shown too.
    Call(g_Seams.markComicShown, "markComicShown");

    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        Platform::SceneObject* root = engine->CreateObject("CG");
        root->SetLayer(5);
        root->SetLocalScale({1.68f, 1.68f, 1.68f});
        // Starts transparent, so the first fade-out runs from 0 to 0 and picture 0 begins to
        // appear after 0.5 s.
        root->AddComponent<Platform::SpriteRenderer>()->SetColor({1, 1, 1, 0});
        Root = root->Id();
    }
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Subscribe(ChangeSceneEventArgs::EventId, this, &ProcedureCG::OnChangeScene);
        m_Subscribed = true;
    }
    // The callback captures this, so Leave has to stop a timer that is still pending. The handle
    // is zeroed first when it fires, which tells Leave that nothing is left to stop.
    m_SkipTimer = TimerMgr::SetTimeout(
        [this]
        {
            m_SkipTimer = 0;
            if (m_CurtainStarted) return;
            Call(g_Seams.openSkipUI, "openSkipUI", [this] { Skip(); });
        },
        SkipDelaySeconds);
    ChangePicture();
    Call(g_Seams.reportEnterServer, "reportEnterServer");
}

void ProcedureCG::OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed)
{
    ProcedureBase::OnUpdate(fsm, elapsed, realElapsed);
    if (startGame)
    {
        // Stored before the state change so that the next procedure can find it in the machine.
        fsm.SetInt("NextSceneId", static_cast<int>(nextSceneId));
        ChangeState<ProcedureChangeScene>(fsm);
        startGame = false;
        return;
    }
    Tick(elapsed);
}

void ProcedureCG::Tick(float elapsed)
{
    // Stepped before the guard below, because the curtain after the closing fade hangs on a fade's
    // completion and must still come once isPlayEnd is set.
    StepFades(elapsed);
    // A skip hands over to the curtain: no further picture, no closing fade.
    if (startGame || isPlayEnd || m_Skipped) return;
    // Tested before the time is added. With ticks of 0.5 s, frame reaches 3.0 on the sixth tick;
    // the seventh resets it, changes the picture and leaves frame at 0.5.
    if (frame >= PictureSeconds)
    {
        // Index 4 is the closing panel, which gets its own 3 s before it fades. ClosingFade sets
        // isPlayEnd, so this branch runs once per comic.
        if (index == MaxIndex)
        {
            ClosingFade();
            return;
        }
        frame = 0.0f;
        ++index;
        ChangePicture();
    }
    frame += elapsed;
}

void ProcedureCG::ChangePicture()
{
    Platform::Log::Debug("Comic step {0}", index);
    Fade out;
    out.target = Root;
    out.from = ShownAlpha();
    out.to = 0.0f;
    // Runs when the fade-out has ended, so the sprite is swapped while nothing is visible. Indices
    // 0 to 3 show pictures, 4 the panel.
    out.done = [this]
    {
        if (index < MaxIndex)
            ShowPicture();
        else
            ShowClosingPanel();
    };
    StartFade(std::move(out));
}

void ProcedureCG::ShowPicture()
{
    if (Platform::SpriteRenderer* sr = RendererOf(Root)) sr->SetSprite(PictureSprite(index));
    SetAlpha(Root, 0.0f);
    Fade in;
    in.target = Root;
    in.from = 0.0f;
    in.to = 1.0f;
    StartFade(std::move(in));
}

void ProcedureCG::ShowClosingPanel()
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* root = Resolve(Root);
    if (engine == nullptr || root == nullptr) return;
    // The panel is a child of the root and would otherwise inherit the 1.68 scale of the pictures.
    root->SetLocalScale({1, 1, 1});
    if (Platform::SpriteRenderer* sr = root->GetComponent<Platform::SpriteRenderer>()) sr->SetSprite({});
    // The closing panel "CG/Five": a picture and an element that pops in.
    Platform::SceneObject* panel = engine->CreateObject("Five(Clone)", root);
    // "Picture" must be created before "Pop": ClosingFade ties the curtain to the second child.
    Platform::SceneObject* picture = engine->CreateObject("Picture", panel);
    picture->AddComponent<Platform::SpriteRenderer>()->SetSprite(InLanguage("CG/Five"));
    Platform::SceneObject* pop = engine->CreateObject("Pop", panel);
    pop->AddComponent<Platform::SpriteRenderer>()->SetSprite(AssetUtility::GetSpriteAsset("CG/FivePop"));
    EndObj = panel->Id();
    SetAlpha(picture->Id(), 0.0f);
    pop->SetLocalScale({0, 0, 0});
    Fade in;
    in.target = picture->Id();
    // Keeps the id instead of the pointer, since the object is looked up again on each step. The
    // pop grows from 0 to 1 over 0.8 s once the picture is fully in.
    in.done = [this, popId = pop->Id()]
    {
        Fade grow;
        grow.target = popId;
        grow.scale = true;
        grow.duration = PopSeconds;
        StartFade(std::move(grow));
    };
    StartFade(std::move(in));
}

void ProcedureCG::ClosingFade()
{
    Platform::Log::Debug("Comic closing fade");
    Platform::SceneObject* panel = Resolve(EndObj);
    std::vector<Platform::SceneObjectId> children;
    if (panel != nullptr)
        for (Platform::SceneObject* child : panel->Children())
            children.push_back(child->Id());
    for (size_t i = 0; i < children.size(); ++i)
    {
        Fade out;
        out.target = children[i];
        out.from = 1.0f;
        out.to = 0.0f;
        // Only one of the fades carries the completion, so the curtain is not raised once per
        // child.
        if (i == 1)
            out.done = [this]
            {
                // A skip during this half second has already raised the curtain.
                if (m_CurtainStarted) return;
                m_CurtainStarted = true;
                StartCurtain();
            };
        StartFade(std::move(out));
    }
    if (children.size() < 2 && !m_CurtainStarted)
    {
        // Without the panel's second element the curtain still comes, after the same fade.
        Fade wait;
        // This fade has no target and changes nothing on screen; it only serves as a 0.5 s delay.
        wait.done = [this]
        {
            m_CurtainStarted = true;
            StartCurtain();
        };
        StartFade(std::move(wait));
    }
    m_EndDic["g_cg_end"] = 0;
    isPlayEnd = true;
}

void ProcedureCG::Skip()
{
    if (m_CurtainStarted) return;
    m_Skipped = true;
    m_CurtainStarted = true;
    StartCurtain();
}

void ProcedureCG::StartCurtain()
{
    Platform::Log::Debug("Comic: the level curtain");
    Call(g_Seams.loadingToMatch, "loadingToMatch");
}

void ProcedureCG::StartFade(Fade fade)
{
    m_Fades.push_back(std::move(fade));
}

void ProcedureCG::StepFades(float elapsed)
{
    // Completions may start new fades; they step from the next frame on.
    std::vector<Fade> running;
    // The list is emptied first and completions run after the loop, so a callback can call
    // StartFade without disturbing the iteration.
    running.swap(m_Fades);
    std::vector<std::function<void()>> done;
    for (Fade& f : running)
    {
        f.elapsed += elapsed;
        // A duration of zero finishes at once and avoids the division. Otherwise 0.2 s into a 0.5
        // s fade from 1 to 0 gives t = 0.4 and a value of 0.6; the clamp makes the last step land
        // exactly on the end value.
        const float t = f.duration <= 0.0f ? 1.0f : std::min(1.0f, f.elapsed / f.duration);
        const float v = f.from + (f.to - f.from) * t;
        if (f.scale)
        {
            if (Platform::SceneObject* object = Resolve(f.target)) object->SetLocalScale({v, v, v});
        }
        else if (f.target)
            SetAlpha(f.target, v);
        if (t >= 1.0f)
        {
            if (f.done) done.push_back(std::move(f.done));
        }
        else
            m_Fades.push_back(std::move(f));
    }
    for (auto& d : done)
        d();
}

void ProcedureCG::OnChangeScene(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // Unsubscribing first means a second event cannot replace the scene id. The switch itself
    // waits for OnUpdate, which has the machine at hand.
    Unsubscribe();
    nextSceneId = static_cast<const ChangeSceneEventArgs&>(e).SceneId;
    startGame = true;
}

void ProcedureCG::Unsubscribe()
{
    if (!m_Subscribed) return;
    m_Subscribed = false;
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Unsubscribe(ChangeSceneEventArgs::EventId, this, &ProcedureCG::OnChangeScene);
}

void ProcedureCG::OnLeave(ProcedureOwner& fsm, bool isShutdown)
{
    ProcedureBase::OnLeave(fsm, isShutdown);
    Leave(isShutdown);
}

void ProcedureCG::Leave(bool isShutdown)
{
    Unsubscribe();
    nlohmann::json end = m_EndDic;
    Track("g_cg_play", end);
    Root = {};
    EndObj = {};
    m_Fades.clear();
    Call(g_Seams.releaseMenuAssets, "releaseMenuAssets");
    if (m_SkipTimer != 0) TimerMgr::Stop(m_SkipTimer);
    m_SkipTimer = 0;
    // Called whether or not the skip screen was opened, since the comic may end before its delay
    // has passed.
    Call(g_Seams.closeSkipUI, "closeSkipUI");
    if (isShutdown) return; // the process ends; no level starts
    Call(g_Seams.sendEnterGame, "sendEnterGame");
}

// Looks at the root only, so it is empty while the closing panel is up.
std::string ProcedureCG::ShownSprite() const
{
    Platform::SpriteRenderer* sr = RendererOf(Root);
    return sr != nullptr ? sr->Sprite() : std::string();
}

float ProcedureCG::ShownAlpha() const
{
    Platform::SpriteRenderer* sr = RendererOf(Root);
    return sr != nullptr ? sr->GetColor().a : 0.0f;
}

} // namespace Orvik
