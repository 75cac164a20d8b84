/*
 * Runs the animated curtains over a scene change as a chain of callbacks on shared static state.
 * LoadingToMatch and LoadingToTown each set isOpenLoading, build the curtain through PlaceCurtain
 * and subscribe a one-shot handler for the ready event, and the end of the "close" animation
 * starts the loading work. When the event arrives, LevelReady or TownReady waits exitDelay and
 * plays "open", whose completion destroys the curtain and fires the complete event. The timer
 * callbacks capture nothing and read the static pointers again when they run, so a pointer has to
 * become null when its object goes.
 */
#include "frame/loading/SceneLoadingUtility.h"

#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/asset/AssetsLoadHelper.h"
#include "frame/core/Framework.h"
#include "frame/core/LoadingComponent.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/UICamera.h"

#include <cmath>
#include <memory>

namespace Orvik
{
namespace
{
// Read at the moment of each call, not captured when a curtain starts, so a later Install also
// affects a curtain already running.
SceneLoadingHooks g_Hooks;
constexpr Platform::LogColor kRed{255, 0, 0, 255};

// An empty hook counts as nothing to do, so a layer that isn't plugged in doesn't stop the
// curtain.
void Call(const std::function<void()>& f)
{
    if (f) f();
}

Platform::Engine* Engine()
{
    return Platform::Engine::Current();
}

// Takes the pointer by reference so that the caller's own variable becomes null, even when the
// engine is already gone. Passing a copy leaves the original set, which TownReady makes use of.
void DestroyObject(Platform::SceneObject*& object)
{
    if (object != nullptr && Engine() != nullptr) Engine()->Destroy(object);
    object = nullptr;
}

void AddToLoading(Platform::SceneObject* object)
{
    if (LoadingComponent* loading = Framework::HasLoading()) loading->Add(object);
}

// Needs a running engine: the callers test Engine() before they get here. Position and scale are
// local to the parent, or to the scene root when the parent is null.
Platform::SceneObject* Decoration(const std::string& name, Platform::SceneObject* parent, Platform::Vector3 position,
                                  Platform::Vector3 scale)
{
    Platform::SceneObject* object = Engine()->CreateObject(name, parent);
    object->SetLocalPosition(position);
    object->SetLocalScale(scale);
    const int guide = Platform::Layers::NameToLayer("Guide");
    // A negative index means there is no such layer, and the object then keeps the layer it was
    // created with.
    if (guide >= 0) object->SetLayer(guide);
    return object;
}

// A transparent picture or text on the UIEffect layer.
void AddSprite(Platform::SceneObject* object, const std::string& sprite, int order)
{
    auto* renderer = object->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName("UIEffect");
    renderer->SetSortingOrder(order);
    // White leaves the picture's own colours alone; alpha 0 is the starting point for the fade in
    // FlyIn.
    renderer->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
}

// A transparent text on the UIEffect layer, drawn at the type step's size as the interface
// cameras show a canvas unit of the reference screen (the object's own scale undone).
void AddText(Platform::SceneObject* object, const std::string& text, int order, const SceneLoadingTitleType& type,
             Platform::Color colour = Platform::Color::White())
{
    auto* label = object->AddComponent<Platform::TextLabel>();
    label->SetText(text);
    label->SetColor(colour);
    // The object must already have its parent and scale, since the font size is worked out from
    // the resulting world scale. A size of 0, the default of SceneLoadingTitleType, keeps the
    // label's own size and font, and the lower limit on the scale avoids a division by zero.
    const float scale = std::fabs(object->LossyScale().y);
    if (type.size > 0 && scale > 1e-6f)
    {
        const Platform::Vector2Int reference{640, 1136};
        // Twice the orthographic size is the visible height in world units. With a size of 5.68,
        // for example, a canvas unit is 11.36 / 1136 = 0.01 units, and a type size of 30 on an
        // object scaled by 0.3 gives 30 * 0.01 * 100 / 0.3 = 100.
        const float unitsPerCanvasUnit = 2.0f * Platform::UICamera::OrthographicSizeFor(reference) / reference.y;
        // a text's size is in image pixels, a hundredth of a unit
        label->SetFontSize(static_cast<int>(std::lround(type.size * unitsPerCanvasUnit * 100.0f / scale)));
        if (!type.face.empty()) label->SetFont(type.face);
    }
    label->SetSortingLayerName("UIEffect");
    label->SetSortingOrder(order);
    // Only the alpha is cleared: the colour stays on the label, so the later fade to 1 brings back
    // gold or dark blue rather than white.
    Platform::Color c = label->GetColor();
    c.a = 0.0f;
    label->SetColor(c);
}

// After the enter delay: a move (or scale) to `first` while fading in, then on to `second`.
void FlyIn(Platform::SceneObject* object, bool scale, Platform::Vector3 first, Platform::Vector3 second)
{
    // The whole sequence takes enterDelay + 2 * scaleDuration = 0.4 + 2 * 0.2 = 0.8 seconds. The
    // timers in LoadingToMatch and LoadingToTown that set the final values use the same sum and
    // must change with it.
    Platform::Engine* engine = Engine();
    if (object == nullptr || engine == nullptr) return;
    Platform::TweenManager& tweens = engine->Tweens();
    const float step = SceneLoadingUtility::scaleDuration;
    Platform::Tween sequence = tweens.Sequence();
    sequence.SetTarget(object->Id());
    sequence.AppendInterval(SceneLoadingUtility::enterDelay);
    sequence.Append(scale ? tweens.Scale(object, first, step) : tweens.MoveLocal(object, first, step));
    // Join runs the fade alongside the step appended just before it, so these lines have to stay
    // between the two Append calls.
    if (auto* sprite = object->GetComponent<Platform::SpriteRenderer>()) sequence.Join(tweens.Fade(sprite, 1.0f, step));
    if (auto* label = object->GetComponent<Platform::TextLabel>()) sequence.Join(tweens.Fade(label, 1.0f, step));
    sequence.Append(scale ? tweens.Scale(object, second, step) : tweens.MoveLocal(object, second, step));
}

// Accepts null, because the level's title pair exists only when the levelTitle hook gave a text.
// It starts the tweens and returns; the caller destroys the object after fadeDuration.
void FadeOut(Platform::SceneObject* object)
{
    Platform::Engine* engine = Engine();
    if (object == nullptr || engine == nullptr) return;
    if (auto* sprite = object->GetComponent<Platform::SpriteRenderer>())
        engine->Tweens().Fade(sprite, 0.0f, SceneLoadingUtility::fadeDuration);
    if (auto* label = object->GetComponent<Platform::TextLabel>())
        engine->Tweens().Fade(label, 0.0f, SceneLoadingUtility::fadeDuration);
}

// The batch of the town preload lives until its end callback has run.
std::unique_ptr<AssetsLoadHelper> g_TownBatch;
} // namespace

// Event handlers need an object identity for the event pool.
class SceneLoadingUtility::Handlers
{
public:
    // One lasting instance, so that Subscribe, Check and Unsubscribe are all given the same object
    // address.
    static Handlers& Get()
    {
        static Handlers handlers;
        return handlers;
    }
    void OnLevelReady(Platform::EventSender, const Platform::EventArgsBase&)
    {
        // Both directions listen to the same event id, so the handler removes itself first. Left
        // subscribed, it would answer the ready event of the next curtain too.
        Framework::Event().Unsubscribe(SceneLoadingReadyEventArgs::EventId, this, &Handlers::OnLevelReady);
        SceneLoadingUtility::LevelReady();
    }
    void OnTownReady(Platform::EventSender, const Platform::EventArgsBase&)
    {
        Framework::Event().Unsubscribe(SceneLoadingReadyEventArgs::EventId, this, &Handlers::OnTownReady);
        SceneLoadingUtility::TownReady();
    }
};

// Each title key belongs to its picture, and the numbers don't run in step: "Level.Title.3" goes
// with "tip2".
const SceneLoadingUtility::Tip SceneLoadingUtility::Tips[4] = {
    {"Level.Title.1", "tip1"}, {"Level.Title.3", "tip2"}, {"Level.Title.4", "tip3"}, {"Level.Title.2", "tip4"}};

// Replaces the whole table, so hooks left empty in the new one are lost from the old one. The
// audit gets a function returning the table by reference and thus sees the current contents.
void SceneLoadingHooks::Install(SceneLoadingHooks hooks)
{
    g_Hooks = std::move(hooks);
    Platform::SeamAudit::RegisterTable([]() -> const SceneLoadingHooks& { return g_Hooks; });
}
const SceneLoadingHooks& SceneLoadingHooks::Current()
{
    return g_Hooks;
}

// Screens wider than 9:16 count as 9:16, as does a height of 0: 540 / 0.5625 = 960, and (960 -
// 1239) * 0.01 = -2.79. A taller 1080x2340 screen gives 540 / 0.4615 = 1170 and so y = -0.69.
float SceneLoadingUtility::CurtainY(int width, int height)
{
    float a = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.5625f;
    if (a > 0.5625f) a = 0.5625f;
    return (540.0f / a - 1239.0f) * 0.01f;
}

// Both callers have checked the engine and set isOpenLoading before this runs. The difficulty
// picks the asset, so 2 loads "UI/SceneLoading2". The handler's id is kept in s_CompleteHandler
// because the same skeleton later plays "open", and onClosed must be removed by then.
Platform::SceneObject* SceneLoadingUtility::PlaceCurtain(int difficulty, std::function<void()> onClosed)
{
    Platform::Engine* engine = Engine();
    const std::string asset = AssetUtility::GetPrefabAsset("UI/SceneLoading" + std::to_string(difficulty));
    Platform::SceneObject* curtain = engine->CreateObject("SceneLoading" + std::to_string(difficulty));
    curtain->SetLocalScale({1.51f, 1.51f, 1.0f});
    const auto screen = engine->ScreenSize();
    curtain->SetLocalPosition({-0.03f, CurtainY(screen.x, screen.y), 0.0f});
    auto* skeleton = curtain->AddComponent<Platform::SkeletonAnimation>();
    skeleton->SetDataAsset(asset);
    skeleton->Initialize();
    skeleton->SetAnimation(0, "close", false);
    s_CompleteHandler = skeleton->AddCompleteHandler([onClosed](Platform::TrackEntry&) { onClosed(); });
    return curtain;
}

void SceneLoadingUtility::LoadingToMatch()
{
    // A second request while a curtain is under way is dropped, since the static pointers can
    // describe only one curtain.
    if (isOpenLoading || Engine() == nullptr) return;
    isOpenLoading = true;
    const int difficulty = SEAM(g_Hooks, levelCurtainDifficulty).Or(0);
    bgGo = PlaceCurtain(difficulty, [] { Call(g_Hooks.loadLevelAssets); });
    if (auto* skeleton = bgGo->GetComponent<Platform::SkeletonAnimation>())
    {
        // Order 10 keeps the curtain behind the tip and the shadows at 12 and the titles at 13,
        // all on the same sorting layer.
        skeleton->SetSortingLayerName("UIEffect");
        skeleton->SetSortingOrder(10);
    }

    holderGo = Engine()->CreateObject("SceneLoadingHolder");
    // The index must stay within 0 to 3, the entries of Tips.
    const Tip& tip = Tips[Engine()->Random().Range(0, 4)];
    const std::string title = SEAM(g_Hooks, localize).OrElse([&] { return std::string(tip.titleKey); }, tip.titleKey);
    titleGo = Decoration("SceneLoadingTitle:" + title, holderGo, {0.0f, 4.2f, 0.0f}, {0.3f, 0.3f, 0.3f});
    titleOutGo = Decoration("SceneLoadingTitleOutLine:" + title, holderGo, {0.0f, 4.12f, 0.0f}, {0.3f, 0.3f, 0.3f});
    const std::string tipSprite = AssetUtility::GetSpriteAsset(std::string("Loading/") + tip.tipName);
    tipGo = Decoration(tipSprite, holderGo, {0.0f, -2.0f, 0.0f}, {3.0f, 3.0f, 1.0f});
    const SceneLoadingTitleType type = SEAM(g_Hooks, titleType).Or(SceneLoadingTitleType{});
    AddText(titleGo, title, 13, type);
    AddText(titleOutGo, title, 12, type, {0.1f, 0.2f, 0.4f, 1.0f}); // a dark shadow under the white title
    AddSprite(tipGo, tipSprite, 12);
    // The title drops from 4.2 past its place to 3.0 and springs back to 3.4. Its shadow makes the
    // same moves 0.08 lower, and the tip shrinks from 3.0 to 1.35 before settling at 1.5.
    FlyIn(titleGo, false, {0.0f, 3.0f, 0.0f}, {0.0f, 3.4f, 0.0f});
    FlyIn(titleOutGo, false, {0.0f, 2.92f, 0.0f}, {0.0f, 3.32f, 0.0f});
    FlyIn(tipGo, true, {1.35f, 1.35f, 1.0f}, {1.5f, 1.5f, 1.0f});
    // The level the player enters, in gold under the tip's title: the curtain says where it leads.
    const std::string level = SEAM(g_Hooks, levelTitle).Or(std::string());
    if (!level.empty())
    {
        levelGo = Decoration("SceneLoadingLevel", holderGo, {0.0f, 3.2f, 0.0f}, {0.3f, 0.3f, 0.3f});
        levelOutGo = Decoration("SceneLoadingLevelOutLine", holderGo, {0.0f, 3.12f, 0.0f}, {0.3f, 0.3f, 0.3f});
        AddText(levelGo, level, 13, type, {1.0f, 0.84f, 0.3f, 1.0f});
        AddText(levelOutGo, level, 12, type, {0.1f, 0.2f, 0.4f, 1.0f});
        FlyIn(levelGo, false, {0.0f, 2.2f, 0.0f}, {0.0f, 2.5f, 0.0f});
        FlyIn(levelOutGo, false, {0.0f, 2.12f, 0.0f}, {0.0f, 2.42f, 0.0f});
    }
    // The fly-in ends exactly where the moves lead, whatever the frame steps were.
    TimerMgr::SetTimeout(
        []
        {
            // Each pointer is tested because LevelReady may have cleared them by now, and the
            // level pair may never have been made.
            if (titleGo) titleGo->SetLocalPosition({0.0f, 3.4f, 0.0f});
            if (titleOutGo) titleOutGo->SetLocalPosition({0.0f, 3.32f, 0.0f});
            if (tipGo) tipGo->SetLocalScale({1.5f, 1.5f, 1.0f});
            if (levelGo) levelGo->SetLocalPosition({0.0f, 2.5f, 0.0f});
            if (levelOutGo) levelOutGo->SetLocalPosition({0.0f, 2.42f, 0.0f});
        },
        enterDelay + 2 * scaleDuration);

    AddToLoading(bgGo);
    AddToLoading(holderGo);
    // Listening starts here, while the level is requested only from the end of "close", so the
    // ready event finds its handler in place.
    Framework::Event().Subscribe(SceneLoadingReadyEventArgs::EventId, &Handlers::Get(), &Handlers::OnLevelReady);
    Call(g_Hooks.openMask);
    Call(g_Hooks.touchDisable);
}

// Two independent tracks start here: the curtain opens after exitDelay, while the texts and the
// tip begin to fade at once and are destroyed after fadeDuration.
void SceneLoadingUtility::LevelReady()
{
    if (bgGo != nullptr)
    {
        TimerMgr::SetTimeout(
            []
            {
                auto* skeleton = bgGo ? bgGo->GetComponent<Platform::SkeletonAnimation>() : nullptr;
                if (skeleton == nullptr) return;
                skeleton->SetAnimation(0, "open", false);
                // Without this the "close" handler would run again when "open" ends and load the
                // level a second time.
                skeleton->RemoveHandler(s_CompleteHandler);
                s_CompleteHandler = skeleton->AddCompleteHandler(
                    [](Platform::TrackEntry&)
                    {
                        // The flag and bgGo are cleared before the event fires, so its listeners
                        // already find IsOpenLoading() and CurtainShown() false. The mask and the
                        // touch lock stay for one more frame.
                        isOpenLoading = false;
                        DestroyObject(bgGo);
                        Framework::Event().FireNow(nullptr, SceneLoadingCompleteEventArgs::Create());
                        TimerMgr::NextFrame(
                            []
                            {
                                Call(g_Hooks.closeMask);
                                Call(g_Hooks.touchEnable);
                            });
                    });
            },
            exitDelay);
    }
    if (titleGo != nullptr && tipGo != nullptr)
    {
        FadeOut(titleGo);
        FadeOut(tipGo);
        FadeOut(titleOutGo);
        FadeOut(levelGo);
        FadeOut(levelOutGo);
        TimerMgr::SetTimeout(
            []
            {
                DestroyObject(holderGo);
                // These objects hang under holderGo and go with it, so their pointers are dropped
                // together.
                tipGo = titleGo = titleOutGo = levelGo = levelOutGo = nullptr;
                Analytics::TrackLoadingGame("level", false);
            },
            fadeDuration);
    }
}

// Works like LoadingToMatch with a logo in place of the title and tip, but leaves touch alone and
// does its preloading here instead of in a hook.
void SceneLoadingUtility::LoadingToTown()
{
    if (Engine() == nullptr) return;
    if (isOpenLoading)
    {
        Platform::Log::Info(kRed, "The curtain is not open");
        return;
    }
    isOpenLoading = true;
    const int difficulty = SEAM(g_Hooks, townCurtainDifficulty).Or(0);
    bgGo = PlaceCurtain(difficulty,
                        []
                        {
                            Call(g_Hooks.preloadQueuedPanels);
                            AssetsDepend depend;
                            if (SEAM(g_Hooks, townPreloadPaths).Ready()) depend.PrefabList = g_Hooks.townPreloadPaths();
                            g_TownBatch = std::make_unique<AssetsLoadHelper>();
                            g_TownBatch->AppendAsset(depend);
                            // Set before LoadAsset starts, so that the batch cannot finish without
                            // a callback. The scene change is requested only from here, once the
                            // assets are loaded.
                            g_TownBatch->EndLoad = [] {
                                Framework::Event().Fire(
                                    nullptr, ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::Town));
                            };
                            g_TownBatch->LoadAsset();
                        });
    const std::string logo = AssetUtility::GetSpriteAsset("Menu/logo");
    // The logo has no holder, so it is added to the loading component by itself and TownReady
    // destroys it directly.
    tipGo = Decoration(logo, nullptr, {0.0f, 0.0f, 0.0f}, {1.105f, 1.105f, 1.0f});
    AddSprite(tipGo, logo, 12);
    FlyIn(tipGo, true, {0.765f, 0.765f, 1.0f}, {0.85f, 0.85f, 1.0f});
    TimerMgr::SetTimeout(
        []
        {
            if (tipGo) tipGo->SetLocalScale({0.85f, 0.85f, 1.0f});
        },
        enterDelay + 2 * scaleDuration);
    AddToLoading(bgGo);
    AddToLoading(tipGo);
    Call(g_Hooks.openMask);
    Framework::Event().Subscribe(SceneLoadingReadyEventArgs::EventId, &Handlers::Get(), &Handlers::OnTownReady);
}

void SceneLoadingUtility::TownReady()
{
    if (bgGo != nullptr)
    {
        TimerMgr::SetTimeout(
            []
            {
                // Unlike in LevelReady, the flag drops when the opening starts rather than when it
                // ends; CurtainShown() still reports the curtain meanwhile.
                isOpenLoading = false;
                auto* skeleton = bgGo ? bgGo->GetComponent<Platform::SkeletonAnimation>() : nullptr;
                if (skeleton == nullptr) return;
                skeleton->SetAnimation(0, "open", false);
                skeleton->RemoveHandler(s_CompleteHandler);
                s_CompleteHandler = skeleton->AddCompleteHandler(
                    [](Platform::TrackEntry&)
                    {
                        // Destroying through a copy leaves bgGo set, so CurtainShown() stays true
                        // while the mask closes and both events run. It is a marker only by then
                        // and must not be dereferenced.
                        Platform::SceneObject* curtain = bgGo;
                        DestroyObject(curtain);
                        Call(g_Hooks.closeMask);
                        Framework::Event().FireNow(nullptr, SceneLoadingCompleteEventArgs::Create());
                        Platform::Log::Info("The curtain closed: automatic pop-ups start");
                        Framework::Event().FireNow(nullptr, CheckSceneLoadingCompleteEventArgs::Create());
                        bgGo = nullptr;
                    });
            },
            exitDelay);
    }
    if (tipGo != nullptr)
    {
        FadeOut(tipGo);
        TimerMgr::SetTimeout([] { DestroyObject(tipGo); }, fadeDuration);
    }
}

// The background moves under the loading object when there is one and otherwise stays where it is.
// Either way the pointer is kept for MenuLoadingDes, and null is accepted.
void SceneLoadingUtility::MenuLoadingInit(Platform::SceneObject* menuBgGo)
{
    MenuBg = menuBgGo;
    if (MenuBg != nullptr)
        if (LoadingComponent* loading = Framework::HasLoading())
            if (loading->Object() != nullptr) MenuBg->SetParent(loading->Object(), true);
}

void SceneLoadingUtility::MenuLoadingDes()
{
    DestroyObject(MenuBg);
}

// Only one direction is normally subscribed, hence the Check before each Unsubscribe. The pointers
// are forgotten without destroying their objects, and the installed hooks stay.
void SceneLoadingUtility::Reset()
{
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        Handlers* h = &Handlers::Get();
        if (events->Check(SceneLoadingReadyEventArgs::EventId, h, &Handlers::OnLevelReady))
            events->Unsubscribe(SceneLoadingReadyEventArgs::EventId, h, &Handlers::OnLevelReady);
        if (events->Check(SceneLoadingReadyEventArgs::EventId, h, &Handlers::OnTownReady))
            events->Unsubscribe(SceneLoadingReadyEventArgs::EventId, h, &Handlers::OnTownReady);
    }
    bgGo = titleGo = titleOutGo = levelGo = levelOutGo = tipGo = holderGo = MenuBg = nullptr;
    isOpenLoading = false;
    s_CompleteHandler = 0;
    g_TownBatch.reset();
}
} // namespace Orvik
