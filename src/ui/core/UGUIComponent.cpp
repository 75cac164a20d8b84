/*
 * Takes a panel from request to screen. OpenUI and OpenQueuePanel check the name and the asset,
 * then hand a callback to the load queue; once the assets are there, the callback runs Init, which
 * builds the instance and presenter, sets sort order, camera and mask, and enters the panel in the
 * open maps. RollBack takes those entries out again when a build fails. Setup has to run first,
 * because panels are parented to the layer roots it creates. Scene objects are kept as ids and
 * resolved at each use, so a destroyed object shows up as null.
 */
#include "ui/core/UGUIComponent.h"

#include "frame/asset/AssetCaches.h"
#include "frame/core/Framework.h"
#include "frame/hotupdate/UpdateManager.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"
#include "ui/core/UIDepth.h"
#include "ui/core/UIEvents.h"
#include "ui/core/UIMaskManager.h"
#include "ui/core/UINameTables.h"
#include "ui/core/ViewBase.h"
#include "ui/layout/UILayoutLibrary.h"

#include <algorithm>
#include <stdexcept>

namespace Orvik
{
namespace
{
// One table for the process, shared by every instance of the component; SetSeams replaces it as a
// whole, so answers set earlier are lost unless the new table has them too.
UGUISeams g_Seams;

constexpr Platform::LogColor Yellow{255, 235, 4, 255};
constexpr Platform::LogColor Cyan{0, 255, 255, 255};

int EngineLayer(const char* name)
{
    // The clamp keeps a negative result out of FindOrCreateCamera, where the number is a shift
    // count; shifting by a negative count is undefined.
    return std::max(0, Platform::Layers::NameToLayer(name));
}

const char* LayerName(UIConfig::UILayer layer)
{
    switch (layer)
    {
    case UIConfig::UILayer::UI:
        return "UI";
    case UIConfig::UILayer::Panel:
        return "Panel";
    case UIConfig::UILayer::Guide:
        return "Guide";
    case UIConfig::UILayer::Effect:
        return "Effect";
    case UIConfig::UILayer::Tips:
        return "Tips";
    default:
        return "None";
    }
}
} // namespace

const char* PanelStateName(PanelState state)
{
    switch (state)
    {
    case PanelState::Click:
        return "Click";
    case PanelState::Auto:
        return "Auto";
    case PanelState::Animator:
        return "Animator";
    default:
        return "None";
    }
}

UGUIComponent::UGUIComponent() = default;
UGUIComponent::~UGUIComponent() = default;

void UGUIComponent::SetSeams(UGUISeams seams)
{
    g_Seams = std::move(seams);
}
const UGUISeams& UGUIComponent::Seams()
{
    return g_Seams;
}

bool UGUIComponent::IsEnterGame() const
{
    return SEAM(g_Seams, isEnterGame).Or(false);
}

void UGUIComponent::Setup()
{
    // Start and tests may both call this; a second pass would subscribe the handler again and
    // create a second set of layer roots.
    if (m_Setup) return;
    m_Setup = true;
    CurrentState = PanelState::None;
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Subscribe(CheckPanelPopEventArgs::EventId, this, &UGUIComponent::OnCheckPanelPop);
    // These three log lines also do work: each getter finds or creates its camera. Without them a
    // camera would first appear when a panel asks for it.
    Platform::Log::Info("UICamera {0}", UICamera() != nullptr);
    Platform::Log::Info("WindowCamera {0}", WindowCamera() != nullptr);
    Platform::Log::Info("GuideCamera {0}", GuideCamera() != nullptr);
    Platform::SceneObject* top = Root();
    Platform::Engine& engine = *Platform::Engine::Current();
    const std::pair<UIConfig::UILayer, const char*> roots[] = {{UIConfig::UILayer::UI, "BaseUIRoot"},
                                                               {UIConfig::UILayer::Panel, "PanelUIRoot"},
                                                               {UIConfig::UILayer::Guide, "GuideUIRoot"},
                                                               {UIConfig::UILayer::Tips, "TipUIRoot"},
                                                               {UIConfig::UILayer::Effect, "EffectUIRoot"}};
    for (const auto& [layer, name] : roots)
    {
        Platform::SceneObject* child = engine.CreateObject(name, top);
        child->SetLocalPosition({0, 0, 0});
        child->SetLocalScale({1, 1, 1});
        // LayerRoot resolves this id at each call, so no pointer to the root is kept.
        LayersDic[layer] = child->Id();
    }
}

void UGUIComponent::OnDestroy()
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        if (events->Check(CheckPanelPopEventArgs::EventId, this, &UGUIComponent::OnCheckPanelPop))
            events->Unsubscribe(CheckPanelPopEventArgs::EventId, this, &UGUIComponent::OnCheckPanelPop);
    *m_Alive = false;
    // Requests still waiting are dropped and their callbacks do not run.
    m_LoadAssetsQueue.clear();
}

// Returns the camera behind the cached id. When the id no longer resolves, it looks the object up
// by name, creates it if there is none, sets it up again and stores the new id in slot, which is
// why slot is a reference.
Platform::Camera* UGUIComponent::FindOrCreateCamera(Platform::SceneObjectId& slot, const char* name, float depth,
                                                    int layer)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return nullptr;
    Platform::SceneObject* object = engine->Resolve(slot);
    if (object == nullptr || object->IsDestroyRequested())
    {
        // The search includes inactive objects so that a switched-off camera is reused and not
        // doubled.
        object = engine->FindIncludingInactive(name);
        if (object == nullptr) object = engine->CreateObject(name);
        auto* camera = object->GetOrAddComponent<Platform::Camera>();
        camera->SetDepth(depth);
        // The camera draws a single engine layer, which is why Init moves each instance it sorts
        // to the layer of its camera.
        camera->SetCullingMask(1u << layer);
        camera->SetClearFlags(Platform::CameraClearFlags::Nothing);
        const Platform::Vector2Int screen = engine->ScreenSize();
        const float ratio = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 0.5625f;
        // Screens narrower than 9:16 (0.5625) get a larger size, wider ones are held at the 9:16
        // value. 1080x1920 gives 5.4 / 0.5625 = 9.6, 1080x2400 has ratio 0.45 and gives 12, and
        // 1536x2048 stays at 9.6. This runs only when the camera is set up, so a later change of
        // screen size does not alter it.
        camera->SetOrthographicSize(5.4f / std::min(ratio, 0.5625f));
        camera->SetNearClipPlane(-30.0f);
        camera->SetFarClipPlane(1000.0f);
        slot = object->Id();
    }
    return object->GetComponent<Platform::Camera>();
}

Platform::Camera* UGUIComponent::UICamera()
{
    return FindOrCreateCamera(uiCamera, "UICamera", 2, EngineLayer("UI"));
}
Platform::Camera* UGUIComponent::WindowCamera()
{
    return FindOrCreateCamera(windowCamera, "WindowCamera", 3, EngineLayer("Window"));
}
Platform::Camera* UGUIComponent::GuideCamera()
{
    return FindOrCreateCamera(guideCamera, "GuideCamera", 3, EngineLayer("Guide"));
}

Platform::SceneObject* UGUIComponent::Root()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return nullptr;
    Platform::SceneObject* object = engine->Resolve(root);
    if (object == nullptr || object->IsDestroyRequested())
    {
        object = engine->Find("UGUI");
        if (object == nullptr) object = engine->CreateObject("UGUI");
        root = object->Id();
    }
    return object;
}

// Null before Setup, without an engine, or when the root is gone or about to be destroyed; Init
// answers null by rolling the panel back.
Platform::SceneObject* UGUIComponent::LayerRoot(UIConfig::UILayer layer) const
{
    auto found = LayersDic.find(layer);
    Platform::Engine* engine = Platform::Engine::Current();
    if (found == LayersDic.end() || engine == nullptr) return nullptr;
    Platform::SceneObject* object = engine->Resolve(found->second);
    return object != nullptr && !object->IsDestroyRequested() ? object : nullptr;
}

// Returns a reference so that Init can raise the counter in place. An unknown layer throws; inside
// Init that ends in a rollback, while MaxLayer passes the exception on to its caller.
int& UGUIComponent::Counter(UIConfig::UILayer layer)
{
    switch (layer)
    {
    case UIConfig::UILayer::UI:
        return UIMaxLayer;
    case UIConfig::UILayer::Panel:
        return PanelMaxLayer;
    case UIConfig::UILayer::Guide:
        return GuideMaxLayer;
    case UIConfig::UILayer::Tips:
        return TipsMaxLayer;
    case UIConfig::UILayer::Effect:
        return EffectMaxLayer;
    default:
        throw std::out_of_range("no such layer");
    }
}

int UGUIComponent::MaxLayer(UIConfig::UILayer layer) const
{
    // The cast only reuses the switch in Counter; the value is read, not changed.
    return const_cast<UGUIComponent*>(this)->Counter(layer);
}

PresenterBase* UGUIComponent::GetUIPresenter(UIName uiName) const
{
    auto found = ViewOpenDic.find(uiName);
    return found == ViewOpenDic.end() ? nullptr : found->second.get();
}

int UGUIComponent::GetOpenUICount(UIConfig::UILayer layer) const
{
    auto found = LayerOpenDic.find(layer);
    return found == LayerOpenDic.end() ? 0 : static_cast<int>(found->second.size());
}

// The pointer leads into the live list and is null when the layer has no entry. Opening or closing
// a panel can change or erase that list, so copy it before a loop that does either.
const std::vector<UIName>* UGUIComponent::OpenPanelsOn(UIConfig::UILayer layer) const
{
    auto found = LayerOpenDic.find(layer);
    return found == LayerOpenDic.end() ? nullptr : &found->second;
}

// Unknown names and assets that are not ready end the request without a callback. Otherwise
// callBack runs after Init has returned, also when Init found the panel already open or rolled it
// back, so it is no proof that the panel is open.
void UGUIComponent::OpenUI(UIName uiName, UIConfig::UILayer layer, std::function<void()> callBack, std::any data,
                           bool isAnimator)
{
    ViewBase* view = UguiIHelp::GetUITypeEnum(uiName);
    if (view == nullptr) return;
    const std::string path = view->GetFullPath();
    const bool ready = SEAM(g_Seams, isAssetReady).OrElse([&] { return UpdateManager::IsAssetReady(path); }, path);
    if (!ready) return;
    bool playersOwn = false;
    // Only the Panel layer competes with an automatic run; the other layers open whatever the
    // state is.
    if (layer == UIConfig::UILayer::Panel && (CurrentState == PanelState::Auto || CurrentState == PanelState::Animator))
    {
        // With nothing more to pop in TownGroup the state falls to None, the next test fails, and
        // the request goes on as a plain open.
        if (!CanBePopNext(PanelConfig::TownGroup)) ChangeState(PanelState::None);
        if (CurrentState == PanelState::Auto || CurrentState == PanelState::Animator)
        {
            if (GetOpenUICount(UIConfig::UILayer::Panel) == 0)
            {
                // No pop-up is up, so the tap came from the town's screen: the player's panel
                // opens and the run waits until it has closed.
                PutBackPopping(true);
                // playersOwn skips the change to Click at the end of this method, so the
                // interrupted run is not turned into a click state.
                m_PlayerPanelWaits = playersOwn = true;
                Platform::Log::Info(Cyan, "The player opens {0}; the pop-ups wait",
                                    UguiIHelp::GetUIEnumToString(uiName));
            }
            else if (!AutoCanBeClickOpenUI())
            {
                // The request is dropped here, not postponed: nothing is loaded and callBack does
                // not run.
                Platform::Log::Info(Cyan, "Panel state: {0}", PanelStateName(CurrentState));
                return;
            }
            else
                Platform::Log::Info(Cyan, "A button in an automatic pop-up changed the panel state");
        }
    }
    Platform::Log::Info(Yellow, "Opening panel {0}", UguiIHelp::GetUIEnumToString(uiName));
    // The callback can arrive after this component has been deleted. m_Alive goes with the
    // component, so the weak pointer is then expired and the callback returns before it touches
    // any member.
    std::weak_ptr<bool> alive = m_Alive;
    AddLoadAssetsQueue(uiName,
                       [this, alive, uiName, layer, isAnimator, data = std::move(data),
                        callBack = std::move(callBack)](const std::shared_ptr<PanelAssets>& assets)
                       {
                           if (alive.expired()) return;
                           Init(uiName, layer, UIConfig::UIFormShowMode::Normal, isAnimator, data, assets);
                           if (callBack) callBack();
                       });
    // Set when the load is queued and not from the callback, so the state does not wait for the
    // assets.
    if (layer == UIConfig::UILayer::Panel && !playersOwn) ChangeState(PanelState::Click);
}

// Opens nothing by itself: it wraps the load and build in a function and stores that with the
// panel's order in the group's queue, which calls it when the panel's turn comes.
void UGUIComponent::OpenQueuePanel(UIName uiName, UIConfig::UILayer layer, std::function<void()> callBack,
                                   std::any userData, bool isAnimator, int group)
{
    ViewBase* view = UguiIHelp::GetUITypeEnum(uiName);
    if (view == nullptr) return;
    const std::string path = view->GetFullPath();
    const bool ready = SEAM(g_Seams, isAssetReady).OrElse([&] { return UpdateManager::IsAssetReady(path); }, path);
    if (!ready) return;
    std::optional<int> order = PanelConfig::GetPanelOrder(uiName);
    // A panel without an order cannot be placed in the queue, so the request ends here.
    if (!order) return;
    std::weak_ptr<bool> alive = m_Alive;
    // The inner callback gets copies of userData and callBack, not moved values: a pop-up that was
    // put back runs this function again and still needs both.
    auto open = [this, alive, uiName, layer, isAnimator, userData = std::move(userData), callBack = std::move(callBack)]
    {
        if (alive.expired()) return;
        AddLoadAssetsQueue(
            uiName,
            [this, alive, uiName, layer, isAnimator, userData, callBack](const std::shared_ptr<PanelAssets>& assets)
            {
                if (alive.expired()) return;
                // Built while a press is down, or overtaken by the player's panel: it pops later.
                if (m_Popping && m_Popping->info.ComponentName == uiName)
                {
                    // False because this load has just ended, so no load of the panel is still
                    // out. The pop-up returns to the queue and nothing is built now.
                    if (PointerActive()) return PutBackPopping(false);
                    m_Popping.reset();
                }
                else if (m_PutBack == uiName)
                {
                    // This load belongs to a pop-up that went back to the queue while loading.
                    // Clearing the mark matters: otherwise the load of its next turn would be
                    // thrown away too.
                    m_PutBack.reset();
                    return;
                }
                Init(uiName, layer, UIConfig::UIFormShowMode::HideOther, isAnimator, userData, assets);
                if (callBack) callBack();
            });
    };
    AddQueuePanelData(group, PanelInfo(uiName, std::move(open), *order));
}

void UGUIComponent::SetUISuitableScreen(Platform::SceneObject* panel)
{
    if (panel == nullptr) return;
    auto* canvas = panel->GetComponent<Platform::Canvas>();
    // A panel without a Canvas keeps its scaling; otherwise the match value comes from the screen
    // size against the canvas's reference resolution.
    if (canvas == nullptr) return;
    const Platform::Vector2Int screen = panel->GetEngine().ScreenSize();
    const Platform::Vector2 reference = canvas->ReferenceResolution();
    canvas->SetMatchWidthOrHeight(UILayoutLibrary::SuitableMatch(
        static_cast<float>(screen.x), static_cast<float>(screen.y), reference.x, reference.y));
}

void UGUIComponent::Init(UIName uiName, UIConfig::UILayer layer, UIConfig::UIFormShowMode mode, bool isAnimator,
                         const std::any& data, const std::shared_ptr<PanelAssets>& panelAssets)
{
    // A second request for an open panel changes nothing, and its new data is not passed on.
    if (IsOpenView(uiName)) return;
    const std::string name = UguiIHelp::GetUIEnumToString(uiName);
    ViewBase* view = UguiIHelp::GetUITypeEnum(uiName);
    // Recorded before the checks below, so the failure paths go through RollBack to remove it
    // again.
    ViewPoolDic[uiName] = panelAssets;
    const UILayout* layout = nullptr;
    if (view != nullptr && GameObjectCacheManager::Instance().Contains(panelAssets->Path))
        layout = UILayoutLibrary::Instance().Get(panelAssets->Path);
    if (layout == nullptr)
    {
        Platform::Log::Error("{0}: the prefab is missing", name);
        // The empty id means that no instance has been built yet.
        RollBack(uiName, layer, {});
        return;
    }
    Platform::SceneObject* layerRoot = LayerRoot(layer);
    if (layerRoot == nullptr)
    {
        Platform::Log::Error("No root node for layer {0}", static_cast<int>(layer));
        RollBack(uiName, layer, {});
        return;
    }
    // Declared outside the try so that the handler can still destroy the instance when a later
    // step throws.
    Platform::SceneObjectId instanceId;
    try
    {
        Platform::Engine& engine = layerRoot->GetEngine();
        Platform::SceneObject* instance = UILayoutLibrary::Instance().Build(engine, *layout, layerRoot);
        instanceId = instance->Id();
        std::unique_ptr<PresenterBase> presenter = view->CreateInstance(instance);
        if (presenter == nullptr) throw std::runtime_error("no presenter");
        presenter->SetUILayer(layer);
        SetUISuitableScreen(instance);
        int& counter = Counter(layer);
        // Each open raises the layer's counter by 20, so a newer panel sorts above the older ones:
        // the first gets 20 plus the layer's own value, the second 40 plus the same value.
        // RollBack does not lower the counter, which leaves only a gap.
        counter += UILayerInterval;
        // Effect panels get their counter raised but keep the canvas, engine layer and mask they
        // were built with.
        if (layer != UIConfig::UILayer::Effect)
        {
            Platform::Camera* camera = nullptr;
            const char* engineLayer = "UI";
            const char* sortingLayer = "Default";
            Defines::UIMaskType mask = Defines::UIMaskType::TransparentThrough;
            switch (layer)
            {
            case UIConfig::UILayer::UI:
                camera = UICamera();
                break;
            case UIConfig::UILayer::Panel:
                camera = WindowCamera();
                engineLayer = "Window";
                mask = Defines::UIMaskType::ImPenetrable;
                break;
            // camera stays null here: a guide's canvas gets no world camera below, and GuideCamera
            // is only switched on.
            case UIConfig::UILayer::Guide:
                engineLayer = "Guide";
                sortingLayer = "Tips";
                break;
            case UIConfig::UILayer::Tips:
                camera = WindowCamera();
                engineLayer = "Window";
                sortingLayer = "Tips";
                mask = Defines::UIMaskType::Translucence;
                break;
            default:
                throw std::out_of_range("no such layer");
            }
            Platform::Camera* switchOn = layer == UIConfig::UILayer::Guide ? GuideCamera() : camera;
            if (switchOn != nullptr && layer != UIConfig::UILayer::UI && !switchOn->Object()->ActiveSelf())
                switchOn->Object()->SetActive(true);
            // The cameras cull by engine layer, so the children have to move along with the root
            // or the panel's camera would not draw them.
            instance->SetLayerRecursively(EngineLayer(engineLayer));
            const int order = counter + static_cast<int>(layer);
            auto* canvas = instance->GetOrAddComponent<Platform::Canvas>();
            canvas->SetRenderMode(Platform::CanvasRenderMode::ScreenSpaceCamera);
            auto* depth = instance->GetOrAddComponent<UIDepth>();
            depth->isUI = true;
            depth->order = order;
            if (layer != UIConfig::UILayer::Guide) canvas->SetWorldCamera(camera);
            canvas->SetSortingOrder(order);
            canvas->SetSortingLayerName(sortingLayer);
            presenter->SetMaskType(mask);
        }
        // The panel is entered as open before its presenter's Init runs, so code called from there
        // already finds it and can close it.
        LayerOpenDic[layer].push_back(uiName);
        // Kept because the unique_ptr is moved away in the next line; after Init it also serves to
        // tell whether the same presenter is still the open one.
        PresenterBase* raw = presenter.get();
        ViewOpenDic[uiName] = std::move(presenter);
        m_OpenOrder.push_back(uiName);
        if (mode != UIConfig::UIFormShowMode::Normal && mode != UIConfig::UIFormShowMode::HideOther)
            throw std::out_of_range("mode");
        if (layer == UIConfig::UILayer::Panel && isAnimator) PlayOpenAnimation(instance);
        // Fires before the presenter has received its data; OpenUISuccessEventArgs follows only
        // once Init has returned and the panel is still open.
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->FireNow(this, OpenUISuccessGuideEventArgs::Create(uiName));
        raw->Init(data);
        // A presenter may close its panel inside Init (nothing to show); then it is gone.
        if (auto open = ViewOpenDic.find(uiName); open == ViewOpenDic.end() || open->second.get() != raw) return;
        raw->SetFormShowMode(mode);
        Platform::Log::Info(Yellow, "{0} panel opened", name);
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->FireNow(this, OpenUISuccessEventArgs::Create(uiName));
        CheckEndPanelIsOpen(uiName);
    }
    catch (const std::exception& error)
    {
        // A half-built panel would block touches through the open-panel count: undo it all.
        Platform::Log::Error("{0} panel could not be built: {1}", name, error.what());
        RollBack(uiName, layer, instanceId);
    }
}

// Works from any stage of a failed Init: each step looks for its entry first and passes over what
// was not made yet.
void UGUIComponent::RollBack(UIName uiName, UIConfig::UILayer layer, Platform::SceneObjectId instance)
{
    if (auto found = ViewOpenDic.find(uiName); found != ViewOpenDic.end())
    {
        // Must come before the erase, which destroys the presenter that the mask manager is given
        // here.
        UIMaskManager::Instance().RemoveLastMaskInfo(found->second.get());
        ViewOpenDic.erase(found);
    }
    m_OpenOrder.erase(std::remove(m_OpenOrder.begin(), m_OpenOrder.end(), uiName), m_OpenOrder.end());
    if (auto list = LayerOpenDic.find(layer); list != LayerOpenDic.end())
    {
        list->second.erase(std::remove(list->second.begin(), list->second.end(), uiName), list->second.end());
        // An emptied list is removed, so OpenPanelsOn gives null again and not an empty list.
        if (list->second.empty()) LayerOpenDic.erase(list);
    }
    ViewPoolDic.erase(uiName);
    if (Platform::Engine* engine = Platform::Engine::Current())
        if (Platform::SceneObject* object = engine->Resolve(instance)) engine->Destroy(object);
    // The view outlives the instance, so its pointer to the destroyed object is cleared.
    if (ViewBase* view = UguiIHelp::GetUITypeEnum(uiName)) view->UIObj = nullptr;
}

void UGUIComponent::PlayOpenAnimation(Platform::SceneObject* instance)
{
    if (instance == nullptr || instance->ChildCount() == 0) return;
    Platform::SceneObject* art = instance->Child(0);
    art->SetLocalScale({1.01f, 1.01f, 0.0f + art->LocalScale().z});
    const float z = art->LocalScale().z;
    Platform::TweenManager& tweens = instance->GetEngine().Tweens();
    Platform::Tween sequence = tweens.Sequence();
    sequence.Append(tweens.Scale(art, {1.02f, 1.02f, z}, 1.0f / 30.0f).SetEase(Platform::Ease::Linear));
    sequence.Append(tweens.Scale(art, {0.99f, 0.99f, z}, 1.0f / 6.0f).SetEase(Platform::Ease::Linear));
    sequence.Append(tweens.Scale(art, {1.0f, 1.0f, 1.0f}, 1.0f / 15.0f).SetEase(Platform::Ease::Linear));
    sequence.SetTarget(art->Id());
}

void UGUIComponent::ChangeUIToTop(UIName uiName)
{
    PresenterBase* presenter = GetUIPresenter(uiName);
    if (presenter == nullptr) return;
    // Raises the shared Panel counter, so the next panel opened still lands above this one: from
    // 60 the panel moves to 80 and the next open starts from 100. A closed panel leaves the
    // counter as it is.
    PanelMaxLayer += UILayerInterval;
    presenter->SetToTop(PanelMaxLayer);
}
} // namespace Orvik
