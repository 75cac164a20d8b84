#include "quest/guide/GuideActions.h"

#include "config/ConstantLevel.h"
#include "config/abtest/AbTestData.h"
#include "frame/core/Framework.h"
#include "frame/guide/GuideRunTime.h"
#include "match/model/events/MatchEvents.h"
#include "match/session/SessionEvents.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/WorldDumpMark.h"
#include "platform/framework/LocalizationComponent.h"
#include "quest/guide/GuideMgr.h"
#include "quest/guide/GuideScene.h"
#include "ui/core/UGUIComponent.h"
#include "ui/layout/TypeScale.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Orvik
{
namespace
{
constexpr int HubTag = 2;

Platform::SceneObject* Resolve(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine && id ? engine->Resolve(id) : nullptr;
}

void DestroyObject(Platform::SceneObjectId& id)
{
    if (Platform::SceneObject* o = Resolve(id)) Platform::Engine::Current()->Destroy(o);
    id = {};
}

// Places `object` at a local position and scale under `anchor` and takes it back to its
// own parent, world position kept.
void PlaceAgainst(Platform::SceneObject& object, Platform::SceneObject& anchor, GuideVector2 pos, GuideVector2 scale,
                  bool setScale)
{
    Platform::SceneObject* parent = object.Parent();
    object.SetParent(&anchor, true);
    object.SetLocalPosition({pos.x, pos.y, 0.0f});
    if (setScale) object.SetLocalScale({scale.x, scale.y, 0.0f});
    object.SetParent(parent, true);
    Platform::Vector3 local = object.LocalPosition();
    local.z = 0.0f;
    object.SetLocalPosition(local);
}

// The camera that draws the guide layer: the panel manager's, else the scene's guide camera,
// else the main one.
Platform::Camera* GuideLayerCamera(Platform::Engine& engine)
{
    if (UGUIComponent* ui = Framework::HasUGUI())
        if (Platform::Camera* camera = ui->GuideCamera()) return camera;
    if (Platform::SceneObject* o = engine.Find("GuideCamera"))
        if (auto* camera = o->GetComponent<Platform::Camera>()) return camera;
    return Platform::Camera::Main(engine);
}

// Screen pixels per unit of the guide camera's world; none without the camera.
std::optional<float> GuidePixelsPerUnit(Platform::Engine& engine)
{
    Platform::Camera* camera = GuideLayerCamera(engine);
    if (camera == nullptr || camera->OrthographicSize() <= 0.0f || engine.ScreenSize().y <= 0) return std::nullopt;
    return static_cast<float>(engine.ScreenSize().y) / (2.0f * camera->OrthographicSize());
}

// Screen pixels per canvas unit of the interface a guide speaks over: its anchor's canvas, else
// the reference screen's height.
float CanvasPixels(Platform::Engine& engine, const Platform::SceneObject* anchor)
{
    if (const auto* canvas = anchor != nullptr ? anchor->GetComponentInParent<Platform::Canvas>() : nullptr)
        if (canvas->ScaleFactor() > 0.0f) return canvas->ScaleFactor();
    return static_cast<float>(engine.ScreenSize().y) / 1136.0f;
}

// A world point of an interface object's space on the screen (pixels, origin bottom-left);
// none when the object is not under a screen canvas.
std::optional<Platform::Vector2> ScreenPointOnCanvas(Platform::Engine& engine, const Platform::SceneObject& node,
                                                     Platform::Vector3 world)
{
    const auto* canvas = node.GetComponentInParent<Platform::Canvas>();
    if (canvas == nullptr || canvas->RenderMode() == Platform::CanvasRenderMode::WorldSpace) return std::nullopt;
    const Platform::Vector3 local = canvas->Object()->InverseTransformPoint(world);
    const float factor = canvas->ScaleFactor();
    const Platform::Vector2Int screen = engine.ScreenSize();
    return Platform::Vector2{static_cast<float>(screen.x) * 0.5f + local.x * factor,
                             static_cast<float>(screen.y) * 0.5f + local.y * factor};
}

// Where an anchor's local point shows on the guide layer: an interface anchor lives in canvas
// units, so its point goes through the screen into the guide camera's world. None for an
// anchor outside a screen canvas.
std::optional<Platform::Vector3> GuideLayerPoint(Platform::SceneObject& anchor, GuideVector2 pos)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return std::nullopt;
    const Platform::Vector3 world = anchor.TransformPoint({pos.x, pos.y, 0.0f});
    Platform::Camera* camera = GuideLayerCamera(*engine);
    const std::optional<Platform::Vector2> screen = ScreenPointOnCanvas(*engine, anchor, world);
    if (camera == nullptr || !screen) return std::nullopt;
    const Platform::Vector3 onGuide = camera->ScreenToWorldPoint({screen->x, screen->y, 0.0f});
    return Platform::Vector3{onGuide.x, onGuide.y, 0.0f};
}

// Places a guide-layer object at a local position under an anchor, keeping the step's own scale.
void PlaceOnGuideLayer(Platform::SceneObject& object, Platform::SceneObject& anchor, GuideVector2 pos,
                       GuideVector2 scale)
{
    const std::optional<Platform::Vector3> at = GuideLayerPoint(anchor, pos);
    if (!at)
    {
        PlaceAgainst(object, anchor, pos, scale, true);
        return;
    }
    object.SetPosition(*at);
    object.SetLocalScale({scale.x, scale.y, 0.0f});
}

// Whether an interface target's own point lies off the screen; a world target never is.
bool TargetOffScreen(Platform::SceneObject& anchor)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return false;
    const std::optional<Platform::Vector2> at =
        ScreenPointOnCanvas(*engine, anchor, anchor.TransformPoint({0.0f, 0.0f, 0.0f}));
    const Platform::Vector2Int screen = engine->ScreenSize();
    return at && (at->x < 0.0f || at->y < 0.0f || at->x > static_cast<float>(screen.x) ||
                  at->y > static_cast<float>(screen.y));
}

// Canvas units between a tip and the screen's edge.
constexpr float ScreenMargin = 16.0f;

// A bubble set against a target near the screen's edge is moved in until all of it shows.
void KeepOnScreen(Platform::SceneObject& bubble)
{
    Platform::Engine* engine = Platform::Engine::Current();
    const auto* backdrop = bubble.GetComponent<Platform::SpriteRenderer>();
    Platform::Camera* camera = engine != nullptr ? GuideLayerCamera(*engine) : nullptr;
    if (camera == nullptr || backdrop == nullptr || !backdrop->DrawSize() || engine->ScreenSize().y <= 0) return;
    const Platform::Vector2Int screen = engine->ScreenSize();
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = halfHeight * static_cast<float>(screen.x) / static_cast<float>(screen.y);
    const Platform::Vector3 centre = camera->Object()->Position();
    const Platform::Vector3 scale = bubble.LossyScale();
    // a tip keeps clear of the screen's edge, as the panels' frames do
    const std::optional<float> perUnit = GuidePixelsPerUnit(*engine);
    const float margin = perUnit ? ScreenMargin * CanvasPixels(*engine, nullptr) / *perUnit : 0.1f;
    const float w = backdrop->DrawSize()->x * std::fabs(scale.x) * 0.5f + margin;
    const float h = backdrop->DrawSize()->y * std::fabs(scale.y) * 0.5f + margin;
    auto clamp = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) * 0.5f : std::clamp(v, lo, hi); };
    Platform::Vector3 at = bubble.Position();
    at.x = clamp(at.x, centre.x - halfWidth + w, centre.x + halfWidth - w);
    at.y = clamp(at.y, centre.y - halfHeight + h, centre.y + halfHeight - h);
    bubble.SetPosition(at);
}

Platform::SceneObject* MakeGuideObject(const std::string& name, const std::string& sprite)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return nullptr;
    Platform::SceneObject* object = engine->CreateObject(name);
    object->SetLayer(Constant::Layer::GuideLayerId);
    auto* renderer = object->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName("Foreground");
    renderer->SetSortingOrder(100);
    return object;
}
} // namespace

// ---- pointer

SpineGuideAction::~SpineGuideAction()
{
    if (m_Following) GuideRunTime::Hub().UnRegister(this, HubTag);
}

void SpineGuideAction::Do()
{
    const std::string prefab =
        HasText(_spineGuideData.GuidePrefabName) ? *_spineGuideData.GuidePrefabName : "GuideSpine";
    const std::string anim = _spineGuideData.SpineAnimName.value_or(std::string());
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    Platform::SceneObject* root = engine->CreateObject(prefab + "(Clone)");
    root->SetLayer(Constant::Layer::GuideLayerId);
    _rootObj = root->Id();
    root->AddComponent<Platform::WorldDumpMark>()->kind = "guide_hand"; // checked from outside
    Place();
    root->SetLocalEulerAngles({0.0f, 0.0f, _spineGuideData.GuideRotation});
    // The pointer's skeleton comes from the template's entry in the asset manifest.
    auto* skeleton = root->AddComponent<Platform::SkeletonAnimation>();
    skeleton->SetDataAsset(GuideScene::PrefabPath(prefab));
    skeleton->SetSortingLayerName("Foreground");
    skeleton->SetSortingOrder(100);
    if (!anim.empty()) skeleton->SetAnimation(0, anim, true);
}

void SpineGuideAction::Place()
{
    Platform::SceneObject* root = Resolve(_rootObj);
    if (root == nullptr) return;
    if (!HasText(_spineGuideData.GuideRoot))
    {
        root->SetLocalPosition({_spineGuideData.GuidePos.x, _spineGuideData.GuidePos.y, 0.0f});
        root->SetLocalScale({_spineGuideData.GuideScale.x, _spineGuideData.GuideScale.y, 0.0f});
        return;
    }
    // The pointer follows its target from the first frame it shows (a screen sliding in after a
    // story) and is hidden while the target is away: a pointer at nothing misleads.
    if (!m_Following)
    {
        GuideRunTime::Hub().Register(this, HubTag, [this] { Update(); });
        m_Following = true;
    }
    Update();
}

void SpineGuideAction::Update()
{
    Platform::SceneObject* root = Resolve(_rootObj);
    if (root == nullptr || !HasText(_spineGuideData.GuideRoot)) return;
    Platform::SceneObject* anchor = Resolve(_tempObj);
    if (anchor == nullptr || !anchor->ActiveInHierarchy()) anchor = GuideScene::FindAnchor(*_spineGuideData.GuideRoot);
    _tempObj = anchor != nullptr ? anchor->Id() : Platform::SceneObjectId{};
    if (root->ActiveSelf() != (anchor != nullptr)) root->SetActive(anchor != nullptr);
    if (anchor != nullptr) PlaceOnGuideLayer(*root, *anchor, _spineGuideData.GuidePos, _spineGuideData.GuideScale);
}

void SpineGuideAction::Finish()
{
    _tempObj = {};
    if (m_Following) GuideRunTime::Hub().UnRegister(this, HubTag);
    m_Following = false;
    DestroyObject(_rootObj);
}

// ---- text bubble

TextGuideAction::~TextGuideAction()
{
    if (m_Following) GuideRunTime::Hub().UnRegister(this, HubTag);
}

void TextGuideAction::Do()
{
    Platform::SceneObject* bubble = MakeGuideObject("GuideDlg(Clone)", GuideScene::SpritePath("Guide/GuideDlg"));
    if (bubble == nullptr) return;
    m_Obj = bubble->Id();
    Place();
    std::string text = _textGuideData.TextContent.value_or(std::string());
    if (Platform::LocalizationComponent* dictionary = Framework::HasLocalization()) text = dictionary->GetString(text);
    Platform::SceneObject* label = Platform::Engine::Current()->CreateObject("MultiText", bubble);
    label->SetLayer(Constant::Layer::GuideLayerId);
    auto* textRenderer = label->AddComponent<Platform::TextLabel>();
    textRenderer->SetText(text);
    textRenderer->SetSortingLayerName("Foreground");
    textRenderer->SetSortingOrder(101); // over its own backdrop
    // a world label's font pixels are hundredths of a board unit: the type scale's smallest
    // size on the interface it speaks over, or more
    Platform::Engine& engine = *Platform::Engine::Current();
    Platform::SceneObject* anchor =
        HasText(_textGuideData.GuideRoot) ? GuideScene::FindAnchor(*_textGuideData.GuideRoot) : nullptr;
    const float canvasPixels = CanvasPixels(engine, anchor);
    if (const std::optional<float> perUnit = GuidePixelsPerUnit(engine))
    {
        const int size = static_cast<int>(std::ceil(TypeScale::Smallest() * canvasPixels / *perUnit * 100.0f));
        textRenderer->SetFontSize(std::max(textRenderer->FontSize(), size));
        m_TailSize = {TailSize.x * canvasPixels / *perUnit, TailSize.y * canvasPixels / *perUnit};
        // a long line is drawn smaller rather than run off the screen (the label keeps its
        // text whole: a step waits for a guide by its text)
        const float screenUnits = static_cast<float>(engine.ScreenSize().x) / *perUnit;
        const float margin = ScreenMargin * CanvasPixels(engine, nullptr) / *perUnit;
        const float room = (screenUnits - 2.0f * margin - BubbleSize({0.0f, 0.0f}).x) * 100.0f;
        const float wide = textRenderer->PreferredSize().x;
        if (wide > room && room > 0.0f)
            textRenderer->SetFontSize(static_cast<int>(std::floor(textRenderer->FontSize() * room / wide)));
    }
    const Platform::Vector2 pixels = textRenderer->PreferredSize();
    if (auto* backdrop = bubble->GetComponent<Platform::SpriteRenderer>())
        backdrop->SetDrawSize(BubbleSize({pixels.x / 100.0f, pixels.y / 100.0f}));
    // a tip bubble points at what it speaks of
    if (HasText(_textGuideData.GuideRoot) && m_TailSize.x > 0.0f)
        if (Platform::SceneObject* tail = MakeGuideObject("Tail", GuideScene::SpritePath("Guide/GuideDlgTail")))
        {
            tail->SetParent(bubble, false);
            tail->GetComponent<Platform::SpriteRenderer>()->SetDrawSize(m_TailSize);
            m_Tail = tail->Id();
        }
    Update(); // kept on the screen now that its size is known
}

Platform::Vector2 TextGuideAction::BubbleSize(Platform::Vector2 textSize)
{
    return {textSize.x + 0.61f, std::min(textSize.y, 1.0f) + 0.38f};
}

Platform::SceneObject* TextGuideAction::Bubble() const
{
    return Resolve(m_Obj);
}

void TextGuideAction::Place()
{
    Platform::SceneObject* bubble = Resolve(m_Obj);
    if (bubble == nullptr) return;
    if (!HasText(_textGuideData.GuideRoot))
        bubble->SetLocalPosition({_textGuideData.TextPos.x, _textGuideData.TextPos.y, 0.0f});
    // Like the pointer: at its target from the first frame the target shows, hidden till then;
    // and hidden while the loading curtain between scenes is up (it spoke over the sky before
    // the town showed).
    if (!m_Following)
    {
        GuideRunTime::Hub().Register(this, HubTag, [this] { Update(); });
        m_Following = true;
    }
    Update();
}

void TextGuideAction::Update()
{
    Platform::SceneObject* bubble = Resolve(m_Obj);
    if (bubble == nullptr) return;
    const bool curtain = SEAM(GuideMgr::Hooks(), curtainShown).Or(false);
    if (!HasText(_textGuideData.GuideRoot))
    {
        if (bubble->ActiveSelf() == curtain) bubble->SetActive(!curtain);
        return;
    }
    Platform::SceneObject* anchor = GuideScene::FindAnchor(*_textGuideData.GuideRoot);
    // A target slid off the screen (the HUD leaving) takes its bubble with it: kept on the
    // screen, the bubble would speak of a button no longer there.
    const bool away = anchor != nullptr && TargetOffScreen(*anchor);
    const bool shown = anchor != nullptr && !curtain && !away;
    if (bubble->ActiveSelf() != shown) bubble->SetActive(shown);
    if (!shown) return;
    if (const std::optional<Platform::Vector3> at = GuideLayerPoint(*anchor, _textGuideData.TextPos))
        bubble->SetPosition(*at);
    else
        PlaceAgainst(*bubble, *anchor, _textGuideData.TextPos, {}, false);
    KeepOnScreen(*bubble);
    PointTail(*bubble, *anchor);
}

void TextGuideAction::PointTail(Platform::SceneObject& bubble, Platform::SceneObject& anchor)
{
    Platform::SceneObject* tail = Resolve(m_Tail);
    const auto* backdrop = bubble.GetComponent<Platform::SpriteRenderer>();
    const std::optional<Platform::Vector3> target = GuideLayerPoint(anchor, {0.0f, 0.0f});
    if (tail == nullptr || backdrop == nullptr || !backdrop->DrawSize() || !target) return;
    // Hung from the edge that faces the target, its tip towards it, a little into the border.
    const Platform::Vector2 half = *backdrop->DrawSize() * 0.5f;
    const Platform::Vector3 at = bubble.Position();
    const bool below = target->y < at.y;
    const float x = std::clamp(target->x - at.x, -half.x + m_TailSize.x, half.x - m_TailSize.x);
    const float y = below ? -half.y - m_TailSize.y * 0.4f : half.y + m_TailSize.y * 0.4f;
    tail->SetLocalPosition({x, y, 0.0f});
    tail->GetComponent<Platform::SpriteRenderer>()->SetFlipY(!below);
}

void TextGuideAction::Finish()
{
    if (m_Following) GuideRunTime::Hub().UnRegister(this, HubTag);
    m_Following = false;
    DestroyObject(m_Tail);
    DestroyObject(m_Obj);
}

// ---- pictures

void TextureGuideAction::Do()
{
    objList.clear();
    for (size_t i = 0; i < _textureGuideData.TextureName.size(); ++i)
    {
        const std::string& name = _textureGuideData.TextureName[i];
        if (name.empty()) continue; // refused by the reader
        const std::string anchorName =
            i < _textureGuideData.TextureObjList.size() ? _textureGuideData.TextureObjList[i] : std::string();
        Platform::SceneObject* anchor = GuideScene::FindActive(anchorName);
        if (anchor == nullptr) continue; // no anchor: no picture, nothing left behind
        Platform::SceneObject* image = MakeGuideObject("GuideImage", GuideScene::SpritePath("Guide/" + name));
        if (image == nullptr) continue;
        const GuideVector2 pos =
            i < _textureGuideData.TexturePos.size() ? _textureGuideData.TexturePos[i] : GuideVector2{};
        const GuideVector2 scale =
            i < _textureGuideData.TextureScale.size() ? _textureGuideData.TextureScale[i] : GuideVector2{1.0f, 1.0f};
        image->SetParent(anchor, true);
        image->SetLocalPosition({pos.x, pos.y, -1.0f});
        image->SetLocalScale({scale.x, scale.y, 0.0f});
        image->SetParent(nullptr, true);
        objList.push_back(image->Id());
    }
}

void TextureGuideAction::Finish()
{
    for (Platform::SceneObjectId& id : objList)
        DestroyObject(id);
    objList.clear();
}

// ---- board

namespace
{
std::vector<GuideBoardTopEventArgs::Cell> Cells(const std::vector<GuideInt2>& list)
{
    std::vector<GuideBoardTopEventArgs::Cell> out;
    for (const GuideInt2& c : list)
        out.push_back({c.x, c.y});
    return out;
}
} // namespace

void BoardGuideAction::Do()
{
    Platform::EventComponent* events = Framework::HasEvent();
    if (events == nullptr) return;
    if (_boardGuideData.Drag) events->Fire(&BoardOnlyDragEventArgs::EventId, BoardOnlyDragEventArgs::Create(false));
    if (!_boardGuideData.ShowPos.empty())
        events->Fire(&GuideBoardTopEventArgs::EventId,
                     GuideBoardTopEventArgs::Create(Cells(_boardGuideData.ShowPos), true));
}

void BoardGuideAction::Finish()
{
    Platform::EventComponent* events = Framework::HasEvent();
    if (events == nullptr) return;
    events->Fire(&BoardOnlyDragEventArgs::EventId, BoardOnlyDragEventArgs::Create(true));
    if (!_boardGuideData.ShowPos.empty())
        events->Fire(&GuideBoardTopEventArgs::EventId,
                     GuideBoardTopEventArgs::Create(Cells(_boardGuideData.ShowPos), false));
}

// ---- event

void EventGuideAction::Do()
{
    const std::string text = m_EventGuideData.FireIndex.value_or(std::string());
    const std::optional<int16_t> id = ParseInt16(text);
    if (!id)
    {
        Platform::Log::Error("Guide step: the event id \"{0}\" is not a 16-bit number; nothing is sent", text);
        return;
    }
    GuideEvent* registry = GuideMgr::Instance().EventGuide();
    GuideEventBase* listener = registry ? registry->GetGuideEvent(*id) : nullptr;
    if (listener == nullptr) return;
    listener->Args = m_EventGuideData.Args;
    listener->FireEvent();
}

} // namespace Orvik
