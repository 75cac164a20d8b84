/*
 * Fills an item cell with its icon and its count or time, plays the lift that ends the cell's
 * life, and turns clock pointers in quarter steps. The record and text forms of InitItem both
 * reduce their input to an id, a count and a time, and hand these to the form that touches the
 * widgets. The lift builds one tween sequence, whose first step also spawns the collect effect
 * through Create. Tween callbacks that can run late look their objects up again by id.
 */
#include "ui/widgets/ItemCommon.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/SingleArrayItemRef.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/asset/AssetCaches.h"
#include "frame/asset/AssetUtility.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"

#include <charconv>
#include <fmt/format.h>

namespace Orvik
{
namespace
{
// Accepts the text only if all of it is one int: " 50 " gives 50, while "3x", an empty text or a
// number too big for int gives nothing.
std::optional<int> WholeNumber(std::string_view text)
{
    // from_chars does not skip leading spaces, and trailing ones would leave end short of the
    // text's end, so both sides are trimmed first. Only the space character is trimmed, not tabs.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Falls back to 0 for a null object or where no UIDepth is found, so callers can add their offset
// without a check.
int NearestOrder(const Platform::SceneObject* object)
{
    const UIDepth* depth = object != nullptr ? object->GetComponentInParent<UIDepth>() : nullptr;
    return depth != nullptr ? depth->order : 0;
}

int WindowLayer()
{
    // A negative answer for the layer name becomes layer 0.
    return std::max(0, Platform::Layers::NameToLayer("Window"));
}
} // namespace

ItemCommon::ItemCommon() : UIHelp(std::make_unique<ViewHelp>()) {}

ItemCommon::~ItemCommon() = default;

std::string ItemCommon::ItemImageUrl(int itemId)
{
    const DRItem* row = DataTableUtility::GetItemById(itemId);
    if (row == nullptr)
    {
        Platform::Log::Warning("item {0} has no Item row; no icon", itemId);
        return {};
    }
    return AssetUtility::GetSpriteAsset("Item/" + row->Icon());
}

void ItemCommon::InitItem(const SingleArrayItemInfoRef& infoRef, bool isOutLine)
{
    InitItem(infoRef.itemId, infoRef.num, infoRef.second, isOutLine);
}

void ItemCommon::InitItem(const std::string& reward, bool isOutLine)
{
    // Worked example: "1001, 50,7" has commas at 4 and 8, so the id is "1001", the count is the
    // three characters " 50", and the third part is ignored. A text without a comma returns here
    // without a warning.
    const size_t comma = reward.find(',');
    if (comma == std::string::npos) return;
    const size_t next = reward.find(',', comma + 1);
    const std::optional<int> id = WholeNumber(std::string_view(reward).substr(0, comma));
    const std::optional<int> count = WholeNumber(
        std::string_view(reward).substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1));
    if (!id || !count)
    {
        Platform::Log::Warning("reward text \"{0}\" is not \"item,count\"; the cell shows nothing", reward);
        return;
    }
    // The text carries no time, so 0 is passed and the limit badge is left untouched.
    InitItem(*id, *count, 0, isOutLine);
}

// A missing icon does not stop the rest: the count is still written. A non-zero time adds the
// limit badge and its label on top of the count.
void ItemCommon::InitItem(int itemId, int count, int time, bool isOutLine)
{
    const std::string url = ItemImageUrl(itemId);
    if (!url.empty()) UIHelp->LoadSprite(url, Icon, {}, false);
    if (time != 0)
    {
        if (Limit != nullptr) Limit->Object()->SetActive(true);
        if (Time != nullptr) Time->SetText("∞ <voffset=0.2em>" + ViewHelp::GetTimeBySecondToHOrM(time) + "</voffset>");
    }
    // Item 1001 has its own labels and shows the bare number, "50", where other items show "x50".
    if (itemId == 1001)
    {
        if (GoldNum != nullptr) GoldNum->SetText(fmt::format("{0}", count));
        if (isOutLine && GoldNumOutLine != nullptr) GoldNumOutLine->SetText(fmt::format("{0}", count));
        return;
    }
    if (Num != nullptr) Num->SetText(fmt::format("x{0}", count));
    if (NumOutLine != nullptr) NumOutLine->SetText(fmt::format("x{0}", count));
}

void ItemCommon::PlayUpAnim(Platform::SceneObject* target)
{
    Platform::SceneObject* cell = Object();
    if (cell == nullptr || target == nullptr || Node == nullptr) return;
    cell->GetOrAddComponent<Platform::Canvas>();
    cell->SetLayer(WindowLayer());
    auto* depth = cell->AddComponent<UIDepth>();
    depth->isUI = true;
    // Three above the target's order, leaving the orders between free.
    depth->order = NearestOrder(target) + 3;
    cell->SetPosition(target->Position());
    cell->SetLocalScale({0.5f, 0.5f, 0.5f});
    cell->SetAsFirstSibling();
    if (Icon != nullptr) Icon->Object()->SetLocalScale({0.015f, 0.015f, 0.015f});
    Platform::SceneObject* node = Node->Object();
    Platform::TweenManager& tweens = cell->GetEngine().Tweens();
    const float z = node->LocalScale().z;
    // The four scale steps take 2/15 + 0.1 + 0.1 + 2/15, about 0.47 seconds, and the rise another
    // 0.5, so the cell lives for just under a second.
    Platform::Tween sequence = tweens.Sequence();
    sequence.Append(
        tweens.Scale(node, {1.2f, 1.2f, z}, 2.0f / 15.0f).OnStart([this, node] { Create(LiftBurstSize, node, 0); }));
    sequence.Append(tweens.Scale(node, {0.9f, 0.9f, z}, 0.1f));
    sequence.Append(tweens.Scale(node, {1.05f, 1.05f, z}, 0.1f));
    sequence.Append(tweens.Scale(node, {1.0f, 1.0f, z}, 2.0f / 15.0f));
    sequence.Append(
        tweens.MoveLocalAxis(node, 1, node->LocalPosition().y + 1.7f, 0.5f).SetEase(Platform::Ease::OutQuad));
    // The whole node fades through one canvas group.
    auto* group = node->GetOrAddComponent<Platform::CanvasGroup>();
    group->SetAlpha(1.0f);
    const Platform::SceneObjectId nodeId = node->Id();
    Platform::Engine* owner = &cell->GetEngine();
    // Join starts the fade together with the rise appended last: alpha holds for 0.3 seconds, then
    // falls to 0 in 0.2, ending as the 0.5 second rise does.
    sequence.Join(tweens
                      .To(
                          [owner, nodeId]
                          {
                              // Resolved by id on each call, since the node may be gone by then; a
                              // missing node reads as alpha 0.
                              Platform::SceneObject* o = owner->Resolve(nodeId);
                              auto* g = o != nullptr ? o->GetComponent<Platform::CanvasGroup>() : nullptr;
                              return g != nullptr ? g->Alpha() : 0.0f;
                          },
                          [owner, nodeId](float alpha)
                          {
                              Platform::SceneObject* o = owner->Resolve(nodeId);
                              if (auto* g = o != nullptr ? o->GetComponent<Platform::CanvasGroup>() : nullptr)
                                  g->SetAlpha(alpha);
                          },
                          0.0f, 0.2f)
                      .SetDelay(0.3f));
    const Platform::SceneObjectId id = cell->Id();
    Platform::Engine* engine = &cell->GetEngine();
    sequence.OnComplete(
        [engine, id]
        {
            // The cell destroys itself here, so a caller must not keep its pointer beyond the
            // animation.
            if (Platform::SceneObject* o = engine->Resolve(id)) engine->Destroy(o);
        });
}

Platform::SceneObject* ItemCommon::Create(int size, Platform::SceneObject* parent, int index)
{
    Platform::Asset* asset =
        GameObjectCacheManager::Instance().GetParticle("Effect_shouji_common/Effect_shouji_common");
    if (asset == nullptr || Object() == nullptr) return nullptr;
    Platform::Engine& engine = Object()->GetEngine();
    Platform::SceneObject* effect = engine.CreateObject("Effect_shouji_common", parent);
    effect->AddComponent<Platform::ParticleSystem>();
    // An index of -1 leaves the effect where CreateObject put it among its siblings.
    if (parent != nullptr && index != -1) effect->SetSiblingIndex(index);
    auto* depth = effect->AddComponent<UIDepth>();
    depth->isUI = false;
    depth->order = NearestOrder(Object()) + 1;
    // On a canvas the effect's parts are its pixels: 100 is the effect's own size.
    const float scale = static_cast<float>(size) / 100.0f;
    effect->SetLocalScale({scale, scale, scale});
    effect->SetLocalPosition({0, 0, 0});
    effect->SetLayerRecursively(WindowLayer());
    return effect;
}

void ClockAni::Start()
{
    // Init sets isStart, so a clock that went through it does not start a turn here. The base Init
    // is called below by its qualified name, which binds the widgets without setting the flag.
    if (isStart) return;
    ClockPrefab::Init();
    if (Pointer == nullptr) return;
    Platform::SceneObject* pointer = Pointer->Object();
    Platform::TweenManager& tweens = pointer->GetEngine().Tweens();
    const Platform::Vector3 angles = pointer->LocalEulerAngles();
    // Incremental looping starts each round from where the last one ended: a quarter turn per
    // second, a full circle in four. OutBack swings slightly past each quarter and settles back.
    Platform::Tween turn = tweens.RotateLocal(pointer, {angles.x, angles.y, angles.z - 90.0f}, 1.0f, true)
                               .SetEase(Platform::Ease::OutBack)
                               .SetLoops(-1, Platform::LoopType::Incremental);
    tweenerCore = turn.Id();
}

void ClockAni::OnDestroy()
{
    // The turn loops without end, so it is killed by the pointer's id, or by the clock's own id
    // when there is no pointer.
    if (Object() != nullptr)
        Object()->GetEngine().Tweens().Kill(Pointer != nullptr ? Pointer->Object()->Id() : Object()->Id());
}
void ClockAni2::Start()
{
    // The pointer is held as an id, so it is looked up in the engine first; if it no longer
    // resolves, nothing turns.
    Platform::SceneObject* pointer = GetEngine().Resolve(Pointer);
    if (pointer == nullptr) return;
    const Platform::Vector3 angles = pointer->LocalEulerAngles();
    pointer->GetEngine()
        .Tweens()
        .RotateLocal(pointer, {angles.x, angles.y, angles.z - 90.0f}, 1.0f, true)
        .SetEase(Platform::Ease::OutBack)
        .SetLoops(-1, Platform::LoopType::Incremental);
}
} // namespace Orvik
