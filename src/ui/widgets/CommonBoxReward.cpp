/*
 * Runs the reward chest from loading to the final flight of its cells. CreateSpine requests the
 * chest and the burst effect; when the chest arrives, its callback builds the objects and InitList
 * makes the cells and schedules their entrance. ChangeAnim plays the opening, whose animation
 * event leads to the burst in GiftPlay, and FlyItemToTraget sends the cells to their targets.
 * Created objects are kept as ids and resolved again at use, since they may die between these
 * steps. Init has to run before CreateSpine, because it fills the layout table that AnchorOf
 * reads.
 */
#include "ui/widgets/CommonBoxReward.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"
#include "ui/widgets/ItemCommon.h"

#include <fmt/format.h>

namespace Orvik
{
using GameMain::UGUI::RewardItemPrefab;

namespace
{
void PlaySound(int id)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, id);
}

// An object whose destruction is already requested counts as gone too, so delayed steps don't work
// on one that is about to disappear.
Platform::SceneObject* Resolve(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* o = engine != nullptr ? engine->Resolve(id) : nullptr;
    return o != nullptr && !o->IsDestroyRequested() ? o : nullptr;
}

void SetActive(Platform::Component* c, bool on)
{
    if (c != nullptr) c->Object()->SetActive(on);
}
} // namespace

CommonAwardData::CommonAwardData() : EffectPath(AssetUtility::GetPrefabAsset("Effect_baoxiang_open", "Task")) {}

// _uiHelp runs the timers and exists from construction on; viewHelp loads the icons and exists
// after Init.
CommonBoxReward::CommonBoxReward() : _uiHelp(std::make_unique<ViewHelp>()) {}

// The load callbacks hold weak pointers to m_Alive and test whether it has expired. That happens
// when the member is destroyed after this body, so a late load does not touch the dead object.
CommonBoxReward::~CommonBoxReward()
{
    *m_Alive = false;
}

void CommonBoxReward::Init()
{
    CommonBoxRewardPrefab::Init();
    viewHelp = std::make_unique<ViewHelp>();
    if (Char != nullptr && Framework::HasLocalization() != nullptr)
        Char->SetText(Framework::Localization().GetString("Event_Guide_0001_1"));
    // Comes after SetText, so the helper is handed the label with its localised greeting. The cast
    // gives null when Char is missing or is no RichText.
    ViewHelp::PlayTextAnimInit(dynamic_cast<Platform::RichText*>(Char));
    // The greeting's plate is a picture: a tap on it claims, as one anywhere on the window does.
    if (Platform::SceneObject* plate = Object() != nullptr ? Object()->FindDeep("CharPlate") : nullptr)
        if (auto* image = plate->GetComponent<Platform::SpriteRenderer>()) image->SetRaycastTarget(false);
    // The table is built once; a repeated Init keeps the anchors collected the first time.
    if (itemClon.empty()) InitData();
}

void CommonBoxReward::PlayCharAnim()
{
    ViewHelp::PlayTextAnim(dynamic_cast<Platform::RichText*>(Char));
}

void CommonBoxReward::InitData()
{
    const std::vector<std::vector<Platform::RectTransform*>> layouts = {
        {pos21, pos22},
        {pos31, pos32, pos33},
        {pos41, pos42, pos43, pos44},
        {pos51, pos52, pos53, pos54, pos55},
        {pos61, pos62, pos63, pos64, pos65, pos66},
        {pos71, pos72, pos73, pos74, pos75, pos76, pos77},
        {pos81, pos82, pos83, pos84, pos85, pos86, pos87, pos88},
    };
    // The key is the number of cells: index 0 holds the pair and gets key 2, index 6 holds eight
    // anchors and gets key 8. AnchorOf needs both of these keys.
    for (size_t i = 0; i < layouts.size(); ++i)
        itemClon[static_cast<int>(i) + 2] = layouts[i];
}

Platform::SceneObject* CommonBoxReward::Gift() const
{
    return Resolve(_gift);
}

// The index must be 0 or more. An unbound anchor counts as the world origin. Before InitData has
// run, the at() calls below throw.
Platform::Vector3 CommonBoxReward::AnchorOf(int index, int count) const
{
    auto position = [](const Platform::RectTransform* r) {
        return r != nullptr ? r->Object()->Position() : Platform::Vector3{0, 0, 0};
    };
    if (auto layout = itemClon.find(count); layout != itemClon.end() && index < static_cast<int>(layout->second.size()))
        return position(layout->second[index]);
    // Only 2 to 8 have layouts: one reward sits between the two of the pair, more than eight
    // continue the eight's rows below them.
    const auto& pair = itemClon.at(2);
    // A single reward lands halfway between the pair's anchors, whatever the index.
    if (count < 2) return (position(pair[0]) + position(pair[1])) * 0.5f;
    const auto& eight = itemClon.at(8);
    // The eight's anchors are read as rows of four: the second gives the column step, the fifth
    // the row step. Index 9 of 10 is row 2, column 1, so it lies one column step and two row steps
    // from the first anchor.
    const Platform::Vector3 step = position(eight[1]) - position(eight[0]);
    const Platform::Vector3 rowStep = position(eight[4]) - position(eight[0]);
    const int row = index / 4, column = index % 4;
    return position(eight[0]) + step * static_cast<float>(column) + rowStep * static_cast<float>(row);
}

void CommonBoxReward::CreateSpine(const CommonAwardData& data, int order, float delay, float itemscale,
                                  std::function<void()> action, Platform::Vector3 vector3, float scale, float)
{
    // Kept for the burst, which GiftPlay creates much later and sorts relative to this order.
    _prefabOrder = order;
    Platform::ResourceComponent* resource = Framework::HasResource();
    if (resource == nullptr || AnimPos == nullptr) return;
    std::weak_ptr<bool> alive = m_Alive;
    Platform::LoadAssetCallbacks effectLoad;
    effectLoad.success = [this, alive](const std::string& name, Platform::Asset*, float, Platform::UserData)
    {
        // The two loads may finish in either order. GiftPlay takes a non-empty name as the sign
        // that the effect has arrived.
        if (!alive.expired()) effect = name;
    };
    effectLoad.failure = [](const std::string& name, Platform::LoadResourceStatus, const std::string& message,
                            Platform::UserData) { Platform::Log::Error("load {0} error {1}", name, message); };
    Platform::LoadAssetCallbacks chestLoad;
    // The data is captured by value, because the caller's object may be gone when the chest
    // arrives. The lambda is mutable because it raises its delay and moves the action out.
    chestLoad.success = [this, alive, data, delay, itemscale, action, vector3,
                         scale](const std::string& name, Platform::Asset*, float, Platform::UserData) mutable
    {
        if (alive.expired() || AnimPos == nullptr) return;
        Platform::Engine& engine = AnimPos->Object()->GetEngine();
        // The chest: a back and a front skeleton of the chest asset, and the places of the cells and the burst.
        Platform::SceneObject* gift = engine.CreateObject("Gift", AnimPos->Object());
        gift->SetLayer(AnimPos->Object()->Layer());
        // ChangeAnim and the flight below look these parts up by name, so the names must stay the
        // same in all places.
        for (const char* part : {"Back", "Front"})
        {
            Platform::SceneObject* o = engine.CreateObject(part, gift);
            auto* skeleton = o->AddComponent<Platform::SkeletonAnimation>();
            skeleton->SetDataAsset(name);
            skeleton->SetInitialSkinName(data.SkinName);
            skeleton->Initialize();
            skeleton->SetAnimation(0, "idle", true);
        }
        // GiftParent will hold the reward cells and EffectPos the burst; both are found by name
        // later.
        engine.CreateObject("GiftParent", gift);
        engine.CreateObject("EffectPos", gift);
        gift->SetLocalScale({scale, scale, scale});
        gift->SetLocalPosition(vector3);
        _gift = gift->Id();
        if (data.AnimType == PlayAnimType::SmallToLarge)
        {
            // The resting place is read after the final local position was set and before the
            // chest jumps away, as it is the end point of the flight.
            const Platform::Vector3 rest = gift->Position();
            // TargetPos is where the flight starts, not where it ends.
            gift->SetPosition(data.TargetPos);
            gift->SetLocalScale(data.SmallScale);
            std::vector<Platform::SkeletonAnimation*> skeletons;
            gift->GetComponentsInChildren(skeletons, true);
            for (Platform::SkeletonAnimation* s : skeletons)
            {
                // Time scale 0 holds the fly animation still during the flight. The path's
                // completion sets it to 1, fly then plays once, and its Complete handler goes back
                // to the idle loop.
                s->SetTimeScale(0);
                s->Initialize();
                if (Platform::TrackEntry* fly = s->SetAnimation(0, "fly", false))
                    fly->Complete = [s](Platform::TrackEntry&)
                    {
                        s->Initialize();
                        s->SetAnimation(0, "idle", true);
                    };
            }
            // The curve passes halfway across but only a third of the way up or down: from (0, 0)
            // to (600, 300) it goes through (300, 100).
            const Platform::Vector3 middle{(data.TargetPos.x + rest.x) / 2,
                                           data.TargetPos.y + (rest.y - data.TargetPos.y) / 3, 0};
            Platform::TweenManager& tweens = engine.Tweens();
            tweens.Path(gift, {middle, rest}, 1.0f, Platform::TweenManager::PathType::CatmullRom)
                .SetEase(Platform::Ease::InOutSine)
                .OnComplete(
                    [skeletons]
                    {
                        for (Platform::SkeletonAnimation* s : skeletons)
                            s->SetTimeScale(1);
                    });
            // Holds the cells back for the flight: a delay of 0.6 becomes 1.1. This is the
            // callback's own copy, so the delay given to ChangeAnim is not shifted with it.
            delay += 0.5f;
            // Growth takes the same second as the path. The chest ends at scale 1 in this mode,
            // whatever scale was passed in, and its two skeletons at 0.85.
            tweens.Scale(gift, 1.0f, 1.0f).SetEase(Platform::Ease::Linear);
            for (const char* part : {"Front", "Back"})
                if (Platform::SceneObject* o = gift->Find(part))
                {
                    tweens.Scale(o, 0.85f, 1.0f).SetEase(Platform::Ease::Linear);
                    o->SetLocalPosition({o->LocalPosition().x, -50, o->LocalPosition().z});
                }
        }
        rootTransform = gift->Find("GiftParent")->Id();
        // Needs rootTransform set just before, since InitList resolves it to find the parent of
        // the cells.
        InitList(data.RewardList, delay, itemscale, std::move(action));
        PlaySound(PlacedSound);
    };
    // A failed load is logged and nothing more: without the chest there are no cells and the
    // action is not scheduled; without the effect just the burst's visual is left out.
    chestLoad.failure = effectLoad.failure;
    resource->LoadAsset(data.SpinePath, 0, Platform::AssetKind::Object, std::move(chestLoad));
    resource->LoadAsset(data.EffectPath, 0, Platform::AssetKind::Object, std::move(effectLoad));
}

// Makes all cells first and animates them in a second loop, because an anchor depends on the total
// count. Without a parent or a cell template it returns without scheduling the action.
void CommonBoxReward::InitList(const std::vector<SingleArrayItemInfoRef>& list, float delay, float scale,
                               std::function<void()> action)
{
    Platform::SceneObject* parent = Resolve(rootTransform);
    if (parent == nullptr || RewardItem == nullptr) return;
    Platform::Engine& engine = parent->GetEngine();
    for (const SingleArrayItemInfoRef& reward : list)
    {
        Platform::SceneObject* cell = engine.Instantiate(*RewardItem->Object(), parent);
        cell->SetActive(true);
        // Scale 0 keeps the cell unseen until its own entrance starts and sets it to 0.2.
        cell->SetLocalScale({0, 0, 0});
        // The name carries the item id: FlyItemToTraget reads it back to choose the cell's target.
        cell->SetName(std::to_string(reward.itemId));
        auto* prefab = cell->AddComponent<RewardItemPrefab>();
        prefab->Init();
        InitRewardItem(*prefab, reward);
        // A reward is a picture: a tap on it goes on to what lies below (the window's claim).
        std::vector<Platform::SpriteRenderer*> images;
        cell->GetComponentsInChildren(images, true);
        for (Platform::SpriteRenderer* image : images)
            image->SetRaycastTarget(false);
        _list.push_back(cell->Id());
    }
    // Entrance: from inside the chest to the anchors, one after another.
    const int count = static_cast<int>(_list.size());
    Platform::TweenManager& tweens = engine.Tweens();
    for (int index = 0; index < count; ++index)
    {
        Platform::SceneObject* cell = Resolve(_list[index]);
        cell->SetPosition(parent->Position());
        // Each cell starts 0.1 seconds after the one before: with a delay of 0.5 the third starts
        // at 0.7 and lands at 1.2.
        const float start = static_cast<float>(index) * 0.1f + delay;
        tweens.Move(cell, AnchorOf(index, count), 0.5f)
            .SetDelay(start)
            .SetEase(Platform::Ease::OutBack)
            .OnStart(
                [id = cell->Id()]
                {
                    if (Platform::SceneObject* c = Resolve(id)) c->SetLocalScale({0.2f, 0.2f, 0.2f});
                });
        tweens.Scale(cell, scale, 0.5f).SetDelay(start);
    }
    _uiHelp->SetTimeOut([this] { PlayCharAnim(); }, count * 0.05f + delay);
    // The action comes 0.1 seconds after the last landing. Five cells with a delay of 0.5: the
    // last starts at 0.9 and lands at 1.4, the action runs at 1.5.
    if (action) _uiHelp->SetTimeOut(std::move(action), count * 0.1f + delay + 0.5f);
}

void CommonBoxReward::InitRewardItem(RewardItemPrefab& cell, const SingleArrayItemInfoRef& reward)
{
    const std::string url = ItemCommon::ItemImageUrl(reward.itemId);
    // With an empty path the icon stays as the template has it.
    if (!url.empty() && viewHelp) viewHelp->LoadSprite(url, cell.Icon, {}, false);
    auto show = [](Platform::TextLabel* label, const std::string& text)
    {
        if (label == nullptr) return;
        label->Object()->SetActive(true);
        label->SetText(text);
    };
    const std::string id = std::to_string(reward.itemId);
    // The exact ids are tested before the leading digit; otherwise 2001 would take the third
    // branch and lose its Time and BgFront objects.
    if (reward.itemId == 1001)
        show(cell.GoldNum, std::to_string(reward.num));
    else if (reward.itemId == 2001)
        show(cell.GoldNum, ViewHelp::GetTimeBySecondToHOrM(reward.second));
    else if (id.front() == '2')
    {
        show(cell.GoldNum, ViewHelp::GetTimeBySecondToHOrM(reward.second));
        SetActive(cell.Time, false);
        SetActive(cell.BgFront, false);
    }
    else
        show(cell.Num, fmt::format("X{0}", reward.num));
}

void CommonBoxReward::ChangeAnim(float delay)
{
    _uiHelp->SetTimeOut(
        [this]
        {
            // The chest is looked up when the delay has passed, not at the call. If it has not
            // arrived by then, nothing opens and there is no second try.
            Platform::SceneObject* gift = Gift();
            if (gift == nullptr) return;
            for (const char* part : {"Back", "Front"})
            {
                Platform::SceneObject* o = gift->Find(part);
                auto* skeleton = o != nullptr ? o->GetComponent<Platform::SkeletonAnimation>() : nullptr;
                if (skeleton == nullptr) continue;
                skeleton->Initialize();
                Platform::TrackEntry* open = skeleton->SetAnimation(0, "open", false);
                // Both halves play the opening, but one listener is enough: with a handler on
                // each, an event present in both would set off the burst twice.
                if (open != nullptr && std::string(part) == "Front")
                    open->Event = [this](Platform::TrackEntry&, const Platform::AnimationEventInfo& e)
                    { GiftPlay(e.name); };
            }
        },
        delay);
}

void CommonBoxReward::GiftPlay(const std::string& eventName)
{
    // The name must match the event in the chest's animation; other events are ignored.
    if (eventName != "lizi_play") return;
    // Played before the checks below, so the sound is heard even if the effect has not loaded.
    PlaySound(BurstSound);
    Platform::SceneObject* gift = Gift();
    Platform::SceneObject* place = gift != nullptr ? gift->Find("EffectPos") : nullptr;
    if (place == nullptr || effect.empty()) return;
    Platform::SceneObject* burst = place->GetEngine().CreateObject("Effect_baoxiang_open", place);
    burst->AddComponent<Platform::ParticleSystem>();
    burst->SetLocalPosition({0, 0, 0});
    // scale 1 draws it at its own size: its parts are in image pixels, a canvas unit each
    burst->SetLayerRecursively(std::max(0, Platform::Layers::NameToLayer("Window")));
    auto* depth = burst->AddComponent<UIDepth>();
    depth->isUI = false;
    // Sorts the burst 100 above the order given to CreateSpine: 200 becomes 300.
    depth->order = _prefabOrder + 100;
}

void CommonBoxReward::FlyItemToTraget(std::function<void()> callback, Platform::Vector3 lives, Platform::Vector3 coins,
                                      Platform::Vector3 other)
{
    Platform::SceneObject* parent = Resolve(rootTransform);
    if (parent == nullptr || _list.empty())
    {
        // Nothing to fly: the window still closes.
        if (callback) callback();
        return;
    }
    // Moves the cells' parent behind the chest's other children in sibling order before the
    // flight.
    parent->SetAsLastSibling();
    Platform::TweenManager& tweens = parent->GetEngine().Tweens();
    Platform::Tween sequence = tweens.Sequence();
    for (size_t b = 0; b < _list.size(); ++b)
    {
        Platform::SceneObject* cell = Resolve(_list[b]);
        // A destroyed cell is skipped, but its time slot stays, so the others keep their start
        // times.
        if (cell == nullptr) continue;
        const Platform::Vector3 target = cell->Name() == "2001" ? lives : cell->Name() == "1001" ? coins : other;
        // Starts are 0.02 seconds apart and a flight lasts 0.6, so the third cell leaves at 0.04
        // and lands at 0.64.
        sequence.Insert(static_cast<float>(b) * 0.02f, tweens.Move(cell, target, 0.6f)
                                                           .SetEase(Platform::Ease::InBack)
                                                           .OnComplete(
                                                               [id = cell->Id()]
                                                               {
                                                                   // An arrived cell is shrunk to nothing, not
                                                                   // destroyed, and its id stays in the list that Cells
                                                                   // returns.
                                                                   if (Platform::SceneObject* c = Resolve(id))
                                                                       c->SetLocalScale({0, 0, 0});
                                                                   PlaySound(ArrivalSound);
                                                               }));
    }
    // Set on the sequence rather than on a cell's tween, so the callback waits for the last flight
    // and runs once.
    sequence.OnComplete(std::move(callback));
}
} // namespace Orvik
