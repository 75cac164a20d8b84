/*
 * Shows the cutscene's screens when the cutscene helper asks for them and moves them on from one
 * shared step on the frame hub. Opening a dialogue, curtain, picture or bubble first makes sure
 * that step is registered, then builds the objects under the parent canvas and gives them its
 * layer. The step keeps the current time in m_Now, and the opening calls take their start times
 * from it. The curtain and picture are held as object ids and resolved on use, while the dialogue,
 * its view and the bubbles are owned by pointer.
 */
#include "cutscene/ui/DramaScreens.h"

#include "config/datatable/rows/DRPhoto.h"
#include "cutscene/format/DialogActionData.h"
#include "cutscene/format/OtherActionData.h"
#include "cutscene/runner/CinemaRunRoot.h"
#include "cutscene/runner/DramaHelper.h"
#include "cutscene/ui/ChatDlgUI.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/guide/GuideRunTime.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/PresenterBase.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIDepth.h"
#include "ui/core/ViewBase.h"
#include "ui/layout/UILayoutLibrary.h"

#include <algorithm>

namespace Orvik
{
namespace
{
// Null means the layout is missing, which is logged here, or that building it failed, which is
// not; callers have to handle both. The root of "DramaPictureUI" ends up named
// "DramaPictureUI(Clone)".
Platform::SceneObject* BuildTemplate(Platform::Engine& engine, const char* name, Platform::SceneObject* parent)
{
    const std::string path = AssetUtility::GetQwUIPrefab(name);
    const UILayout* layout = UILayoutLibrary::Instance().Get(path);
    if (layout == nullptr)
    {
        Platform::Log::Error("DramaScreens: no layout at {0}; the screen is not drawn", path);
        return nullptr;
    }
    Platform::SceneObject* root = UILayoutLibrary::Instance().Build(engine, *layout, parent);
    if (root == nullptr) return nullptr;
    root->SetName(std::string(name) + "(Clone)");
    return root;
}

// Changes only the alpha and keeps the colour, on a sprite, a label or both. A null object is
// accepted, so the result of Find can be passed straight in.
void SetAlpha(Platform::SceneObject* o, float alpha)
{
    if (o == nullptr) return;
    if (auto* sprite = o->GetComponent<Platform::SpriteRenderer>())
    {
        Platform::Color c = sprite->GetColor();
        c.a = alpha;
        sprite->SetColor(c);
    }
    if (auto* label = o->GetComponent<Platform::TextLabel>())
    {
        Platform::Color c = label->GetColor();
        c.a = alpha;
        label->SetColor(c);
    }
}

// Without a localization component the key itself is shown.
std::string Localize(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}

// Null covers both a table that is not there and an id without a row, so the caller needs one
// check only.
const DRPhoto* FindPhoto(int id)
{
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    const auto* table = tables != nullptr ? tables->GetDataTable<DRPhoto>() : nullptr;
    if (table == nullptr) return nullptr;
    return table->GetDataRow(std::function<bool(const DRPhoto&)>([id](const DRPhoto& r) { return r.Id() == id; }));
}

// Works from an id, so an object that has already gone with its parent or scene is simply not
// found and nothing happens.
void Destroy(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    if (Platform::SceneObject* o = engine->Resolve(id)) engine->Destroy(o);
}
} // namespace

DramaScreens& DramaScreens::Instance()
{
    static DramaScreens s_Screens;
    return s_Screens;
}

// Only hands the screens to the helper; the step is registered by the first screen that opens.
void DramaScreens::Install(bool headless)
{
    m_Headless = headless;
    Drama::DramaHelper::Instance().SetScreens(this);
    m_Installed = true;
}

void DramaScreens::EnsureStep()
{
    // On the frame hub, asked for again by every screen that opens: the hub outlives scene
    // changes, and a hub made anew (another engine) gets the step back.
    GuideRunTime& hub = GuideRunTime::Hub();
    if (!hub.IsRegistered(this, StepTag))
    {
        // The clock stood still while no step ran: a screen opened now starts now, not at the
        // last step's time (a curtain or picture would end at once, never shown).
        m_Now = Platform::Time::TimeSinceStart();
        hub.Register(this, StepTag, [this] { Tick(Platform::Time::TimeSinceStart()); });
    }
}

// Clears the helper's pointer only if it still names this object, so screens installed by someone
// else in the meantime stay in place. The hub is touched only while an engine is current.
void DramaScreens::Uninstall()
{
    if (Drama::DramaHelper::Instance().Screens() == this) Drama::DramaHelper::Instance().SetScreens(nullptr);
    if (Platform::Engine::Current() != nullptr) GuideRunTime::Hub().UnRegister(this, StepTag);
    // The dialogue was constructed on the view, so it goes before the view does.
    m_Dialog.reset();
    m_DialogView.reset();
    m_Loading.reset();
    Destroy(m_LoadingRoot);
    Destroy(m_PictureRoot);
    m_Chats.clear();
    Destroy(m_Host);
    m_Host = {};
    m_Now = 0.0;
    m_Installed = false;
}

// Picks the object new screens are built under, in order: the main screen's "Panel", the main
// screen itself, then a canvas made here. Null when there is no UI component, or when the own
// canvas is needed but the engine or UI layer is absent.
Platform::SceneObject* DramaScreens::Parent() const
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return nullptr;
    // The screens draw on the cutscene's main screen: its canvas, camera and order, so they
    // show on screen and stay under the skip button raised above it.
    if (PresenterBase* main = ui->GetUIPresenter(UIName::DramaMainUI))
        if (ViewBase* view = main->GetView(); view != nullptr && view->GetObject() != nullptr)
        {
            Platform::SceneObject* panel = view->GetObject()->Find("Panel");
            return panel != nullptr ? panel : view->GetObject();
        }
    // Before the main screen opens (or without it): a canvas of their own on the UI layer.
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* layer = ui->LayerRoot(UIConfig::UILayer::UI);
    if (engine == nullptr || layer == nullptr) return nullptr;
    // The own canvas is reused while its id resolves, but not once its destruction has been
    // requested, since screens built under it would vanish with it.
    if (Platform::SceneObject* host = engine->Resolve(m_Host); host != nullptr && !host->IsDestroyRequested())
        return host;
    Platform::SceneObject* host = engine->CreateObject("DramaScreens", layer);
    host->AddComponent<Platform::RectTransform>();
    auto* canvas = host->AddComponent<Platform::Canvas>();
    canvas->SetRenderMode(Platform::CanvasRenderMode::ScreenSpaceCamera);
    ui->SetUISuitableScreen(host);
    Platform::Camera* camera = ui->UICamera();
    // An unknown layer name gives a negative index, which is raised to layer 0.
    host->SetLayerRecursively(std::max(0, Platform::Layers::NameToLayer("UI")));
    auto* depth = host->AddComponent<UIDepth>();
    depth->isUI = true;
    // Half an interval above the layer's current maximum, and the canvas below takes the same
    // order, so the two agree.
    depth->order = ui->MaxLayer(UIConfig::UILayer::UI) + UGUIComponent::UILayerInterval / 2;
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(depth->order);
    m_Host = host->Id();
    return host;
}

// Returns the root it was given, so it can wrap a build call; null passes through and a root
// without a parent keeps its layer.
Platform::SceneObject* DramaScreens::Adopt(Platform::SceneObject* root) const
{
    if (root == nullptr) return nullptr;
    // A template built under a canvas takes its drawing layer, so the canvas camera sees it.
    if (root->Parent() != nullptr) root->SetLayerRecursively(root->Parent()->Layer());
    return root;
}

void DramaScreens::OpenBgUI(const Drama::DramaLoadingEventData& data)
{
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenUI(UIName::DramaBgUI, UIConfig::UILayer::UI, {}, std::any(data.FireTime));
}

void DramaScreens::CloseBgUI()
{
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->CloseUI(UIName::DramaBgUI);
}

// An earlier curtain is closed first, so there is one at a time. The state is created even if the
// layout cannot be built: the curtain then runs its course unseen.
void DramaScreens::ShowDramaLoadingUI(const Drama::DramaLoadingEventData& data)
{
    EnsureStep();
    CloseDramaLoadingUI();
    DramaLoadingSpec spec;
    spec.strTipText = data.strTipText;
    spec.fTipShowTime = data.fTipShowTime;
    spec.fBlackTime = data.fBlackTime;
    spec.nLoadType = data.nLoadType;
    spec.fTipDelayShowTime = data.fTipDelayShowTime;
    spec.startX = data.StartCenterPos.x;
    spec.startY = data.StartCenterPos.y;
    spec.endX = data.EndCenterPos.x;
    spec.endY = data.EndCenterPos.y;
    spec.LoadingShowType = data.LoadingShowType;
    m_Loading = std::make_unique<DramaLoadingUI>(spec);
    m_LoadingStart = m_Now;
    if (Platform::Engine* engine = Platform::Engine::Current())
        if (Platform::SceneObject* root = Adopt(BuildTemplate(*engine, "DramaLoadingUI", Parent())))
        {
            m_LoadingRoot = root->Id();
            if (Platform::SceneObject* tip = root->Find("TipText"))
                if (auto* label = tip->GetComponent<Platform::TextLabel>()) label->SetText(Localize(spec.strTipText));
            if (Platform::SceneObject* circle = root->Find("BkImage")) circle->SetActive(m_Loading->IsCircle());
        }
    // Applies the frame at time 0 at once, so the layout's own alphas and sizes are not seen
    // before the next step.
    TickLoading(m_Now);
}

void DramaScreens::CloseDramaLoadingUI()
{
    m_Loading.reset();
    Destroy(m_LoadingRoot);
    m_LoadingRoot = {};
}

// Advances the curtain's state first and then copies its sample onto the objects. With a start at
// 12.0 and now at 12.5, both work with t = 0.5.
void DramaScreens::TickLoading(double now)
{
    if (m_Loading == nullptr) return;
    const float t = static_cast<float>(now - m_LoadingStart);
    DramaLoadingUI::Events events;
    events.openBackground = [] { Drama::DramaHelper::Instance().OpenBgUI({}); };
    events.closeBackground = [] { Drama::DramaHelper::Instance().CloseBgUI(); };
    // The end is only noted here and acted on in the last line: closing inside the callback would
    // delete m_Loading while its Advance is still running.
    bool done = false;
    events.destroy = [&done] { done = true; };
    m_Loading->Advance(t, events);
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* root = engine != nullptr ? engine->Resolve(m_LoadingRoot) : nullptr;
    if (root != nullptr)
    {
        const DramaLoadingUI::Frame f = m_Loading->Sample(t);
        // A circle curtain keeps the full-screen black transparent, as its black comes from the
        // edges around the circle.
        SetAlpha(root->Find("DK"), m_Loading->IsCircle() ? 0.0f : f.blackAlpha);
        SetAlpha(root->Find("TipText"), f.tipAlpha);
        if (Platform::SceneObject* circle = root->Find("BkImage"))
            if (auto* rect = circle->GetComponent<Platform::RectTransform>())
            {
                rect->SetSizeDelta({static_cast<float>(f.circleSize), static_cast<float>(f.circleSize)});
                // the black round the circle's square keeps to its edges
                for (Platform::SceneObject* edge : circle->Children())
                    if (auto* edgeRect = edge->GetComponent<Platform::RectTransform>()) edgeRect->Apply();
            }
    }
    if (done) CloseDramaLoadingUI();
}

// The cutscene waits while the picture is up, so each path that shows none has to tell the helper
// to continue.
void DramaScreens::OpenPictureUI(const Drama::GiveItemEventData& data)
{
    EnsureStep();
    // Runs before the lookup, so a failed opening does not leave the previous picture standing.
    ClosePictureUI();
    const DRPhoto* photo = FindPhoto(data.ItemId);
    if (photo == nullptr)
    {
        // The runner is paused for this picture; without a row nobody could resume it.
        Platform::Log::Error("DramaPictureUI: no photo row {0}; the cutscene goes on without the picture", data.ItemId);
        Drama::DramaHelper::Instance().DramaContinue();
        return;
    }
    m_PictureOpened = m_Now;
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* root =
        engine != nullptr ? Adopt(BuildTemplate(*engine, "DramaPictureUI", Parent())) : nullptr;
    if (root == nullptr)
    {
        Drama::DramaHelper::Instance().DramaContinue();
        return;
    }
    m_PictureRoot = root->Id();
    // For this one name, and for an empty sprite path below, the picture already in the layout
    // stays.
    if (photo->PhotoSpine() != "storyphoto_001_spine")
        if (Platform::SceneObject* pic = root->Find("Photo"))
            if (auto* sprite = pic->GetComponent<Platform::SpriteRenderer>())
            {
                const std::string path = AssetUtility::GetPhotoSpriteAsset(photo->PhotoSpine());
                if (!path.empty()) sprite->SetSprite(path);
            }
    Platform::Log::Info("DramaPictureUI: {0}", photo->PhotoSpine());
    if (Platform::SceneObject* get = root->Find("BtnGet"))
        if (auto* button = get->GetComponent<Platform::Button>())
        {
            // Listeners are cleared first so that one press collects once.
            button->RemoveAllListeners();
            button->AddListener([this] { BtnGet(); });
        }
}

bool DramaScreens::HasPicture() const
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr && engine->Resolve(m_PictureRoot) != nullptr;
}

void DramaScreens::ClosePictureUI()
{
    Destroy(m_PictureRoot);
    m_PictureRoot = {};
}

// Closes the picture before the cutscene resumes. Both the button and the headless step end here.
void DramaScreens::BtnGet()
{
    Drama::DramaHelper::Instance().ClosePictureUI();
    Drama::DramaHelper::Instance().DramaContinue();
}

// A dialogue that is still open is reused and only gets new data; a closed or absent one is built
// afresh together with its view.
void DramaScreens::ShowNpcDialogUI(const Drama::DialogTextEventData& data)
{
    EnsureStep();
    if (m_Dialog == nullptr || m_Dialog->IsClosed())
    {
        m_Dialog.reset();
        m_DialogView.reset();
        if (Platform::Engine* engine = Platform::Engine::Current())
            m_DialogView = std::make_unique<DramaDialogView>(*engine, Parent());
        if (m_DialogView == nullptr) return;
        Adopt(m_DialogView->Root());
        m_Dialog = std::make_unique<DramaDialogUI>(*m_DialogView, Drama::DramaHelper::Instance());
        m_Dialog->SetAutoRead(m_Headless);
        m_DialogView->SetTapHandler(
            [this]
            {
                // The dialogue is looked up at the time of the tap, not captured, because it can
                // be reset while the view still exists.
                if (m_Dialog != nullptr) m_Dialog->BtnAddSpeed(m_Now);
            });
    }
    m_Dialog->Initial(&data, m_Now);
}

void DramaScreens::HideNpcDialogUI()
{
    if (m_Dialog != nullptr) m_Dialog->CloseUI();
}

// The callback receives a pointer it does not own: the bubble stays in m_Chats until the step
// drops it or the screens are uninstalled. If no bubble can be made, the callback is not called.
void DramaScreens::GetChatDlg(std::function<void(Drama::ChatDlgUI*)> callback)
{
    EnsureStep();
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    auto chat = std::make_unique<Drama::ChatDlgUI>(*engine, Parent());
    if (!chat->IsAlive()) return;
    Adopt(chat->Root());
    Drama::ChatDlgUI* raw = chat.get();
    m_Chats.push_back(std::move(chat));
    if (callback) callback(raw);
}

void DramaScreens::Tick(double now)
{
    // Stored before anything else, since the calls below may open screens that take m_Now as their
    // start.
    m_Now = now;
    if (m_Dialog != nullptr) m_Dialog->Tick(now);
    TickLoading(now);
    // A headless run collects by itself: a picture opened at 10.0 is taken in the first step at
    // 10.5 or later.
    if (m_Headless && HasPicture() && now - m_PictureOpened >= AutoCollectDelay) BtnGet();
    // Bubbles are kept until no behaviour can hold them: only between plays.
    if (CinemaRunRoot::Instance().CinemaRunState() == eCinemaRunState::None)
        std::erase_if(m_Chats, [](const std::unique_ptr<Drama::ChatDlgUI>& c) { return !c->IsAlive(); });
}

} // namespace Orvik
