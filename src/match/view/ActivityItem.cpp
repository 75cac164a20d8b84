/*
 * Shows two kinds of number on the board: an icon with "+N" that rises, fades and removes itself,
 * and a count with a cast shadow on a holder object. Both keep scene object ids instead of
 * pointers and resolve them at each use, so an object that has gone is skipped. Each figure is a
 * pair of labels, text and shadow, which have to be changed together. For the rising marker, Init
 * fills the icon, the number and the paused tween sequence, and SetPosition then places it and
 * starts the sequence.
 */
#include "match/view/ActivityItem.h"

#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"

#include <cmath>

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
Platform::TextLabel* LabelOf(Platform::SceneObjectId id)
{
    SceneObject* object = ViewAssets::Resolve(id);
    return object ? object->GetComponent<Platform::TextLabel>() : nullptr;
}

// A text child of the template copy, made when the copy has none of that name: the figures,
// or their shadow.
SceneObject* TextChild(SceneObject* copy, const char* name, const char* text, int order, bool shadow)
{
    SceneObject* child = copy->FindDeep(name);
    if (!child)
    {
        child = shadow ? ViewAssets::NewLabelShadow(text, copy, order) : ViewAssets::NewLabel(text, copy, order);
        child->SetName(name);
    }
    // Applied to a child found in the template as well as to a new one, so both end up in the same
    // layer and order.
    if (auto* label = child->GetComponent<Platform::TextLabel>())
    {
        label->SetSortingLayerName("UIEffect");
        label->SetSortingOrder(order);
    }
    return child;
}

// "+N" under the icon, the sign ending and the count starting at the icon's middle, at the size of
// the board's numbers once the marker has landed.
void PlaceText(SceneObject* label, Platform::TextAlignment alignment, bool shadow)
{
    const Platform::Vector2 cast = shadow ? ViewAssets::LabelCast : Platform::Vector2{};
    // Cancels the scale that SetPosition tweens the root to. If that scale were 0.5, grow would be
    // 2, and the offset of -0.3 would be stored as -0.6 and show as -0.3 once settled.
    const float grow = 1.0f / ActivityItem::SettledScale;
    label->SetLocalScale({grow, grow, 1.0f});
    label->SetLocalPosition({cast.x * grow, (cast.y - 0.3f) * grow, 0.0f});
    if (auto* text = label->GetComponent<Platform::TextLabel>()) text->SetAlignment(alignment);
}
} // namespace

// Builds two levels: the root is what SetPosition places and scales, while the template copy
// inside it carries the icon and labels and is what Init moves upwards. The two motions therefore
// don't write to the same object's position.
ActivityItem::ActivityItem(SceneObject* parent)
{
    SceneObject* root = ViewAssets::NewObject("ActivityItem", parent);
    container = root->Id();
    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template("ActivityItem"), root);
    copy->SetLayer(Platform::Layers::NameToLayer("UI"));
    if (auto* skeleton = copy->GetComponent<Platform::SkeletonAnimation>()) copy->RemoveComponent(skeleton);
    obj = copy->Id();
    numText = TextChild(copy, "num", "", 112, false)->Id();
    numOutline = TextChild(copy, "numOutline", "", 111, true)->Id();
    plus = TextChild(copy, "plus", "+", 112, false)->Id();
    plusOutline = TextChild(copy, "plusOutline", "+", 111, true)->Id();
    for (Platform::SceneObjectId id : {numText, numOutline})
        PlaceText(ViewAssets::Resolve(id), Platform::TextAlignment::Left, id == numOutline);
    for (Platform::SceneObjectId id : {plus, plusOutline})
        PlaceText(ViewAssets::Resolve(id), Platform::TextAlignment::Right, id == plusOutline);
    // Paused from the start, so the tweens can be collected by several calls before SetPosition
    // plays them.
    sequence = ViewAssets::GetEngine().Tweens().Sequence();
    sequence.Pause();
}

SceneObject* ActivityItem::Container() const
{
    return ViewAssets::Resolve(container);
}

void ActivityItem::Rename(const char* name)
{
    if (SceneObject* root = Container()) root->SetName(name);
}

void ActivityItem::InitNum(int num)
{
    for (Platform::SceneObjectId id : {numText, numOutline})
        if (auto* label = LabelOf(id)) label->SetText(std::to_string(num));
}

void ActivityItem::InitSprite(const std::string& name)
{
    SceneObject* copy = ViewAssets::Resolve(obj);
    if (!copy) return;
    // Kept because the pool is given the same path again when the icon goes back.
    spritePath = ViewAssets::Sprite(name);
    SceneObject* icon = BoardEffectPool::Instance().SpawnSprite(spritePath, copy);
    icon->SetLocalPosition({0, 0, 0});
    if (auto* sprite = ViewAssets::SpriteOf(icon))
    {
        sprite->SetSortingLayerName("UIEffect");
        // Below the shadows at 111 and the figures at 112.
        sprite->SetSortingOrder(110);
    }
    sr = icon->Id();
}

// Changes only the picture. spritePath still names the path the icon was spawned under, which is
// the one Init hands back to the pool.
void ActivityItem::InitSpriteAsset(const std::string& path)
{
    if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(sr))) sprite->SetSprite(path);
}

// Unlike Init, this spawns no icon and sets no timed removal.
void ActivityItem::InitWithSpriteAsset(const std::string& path, int num)
{
    InitSpriteAsset(path);
    InitNum(num);
    if (SceneObject* copy = ViewAssets::Resolve(obj))
        sequence.Append(ViewAssets::GetEngine().Tweens().Scale(copy, 1.0f, startDoScaleTime));
}

void ActivityItem::Init(const std::string& sprite, int num)
{
    InitSprite(sprite);
    InitNum(num);
    SceneObject* copy = ViewAssets::Resolve(obj);
    if (!copy) return;
    auto& tweens = ViewAssets::GetEngine().Tweens();
    sequence.Append(tweens.MoveLocalAxis(copy, 1, 4.0f, DoMoveTime).SetEase(Platform::Ease::OutSine));
    // The callback runs three seconds later, when this ActivityItem may no longer exist, so it
    // captures ids and copies instead of the object itself. Tweens that would last longer than
    // those three seconds are cut off.
    const Platform::SceneObjectId icon = sr, root = container;
    const std::string path = spritePath;
    Platform::Tween seq = sequence;
    ViewAssets::AfterSeconds(3.0f,
                             [icon, root, path, seq]() mutable
                             {
                                 // The order matters: the icon is a descendant of the root and
                                 // must return to the pool before the root is destroyed, and the
                                 // sequence is killed first so that it doesn't go on driving
                                 // destroyed objects.
                                 BoardEffectPool::Instance().UnSpawn(ViewAssets::Resolve(icon), path);
                                 seq.Kill(false);
                                 ViewAssets::DestroyNow(ViewAssets::Resolve(root));
                             });
}

// Meant as the last call, after the icon and number are set: the fade is added for the icon that
// exists now, and Play starts what has been collected.
void ActivityItem::SetPosition(const Vector3& startPos)
{
    SceneObject* root = Container();
    if (!root) return;
    root->SetLocalPosition(ViewAssets::ToEngine(startPos));
    auto& tweens = ViewAssets::GetEngine().Tweens();
    // Inserted at time 0, so the scaling runs alongside the rise that Init appended. The icon and
    // the four labels all begin to fade at IntervalTime and vanish together.
    sequence.Insert(0.0f, tweens.Scale(root, SettledScale, startDoScaleTime));
    if (auto* icon = ViewAssets::SpriteOf(ViewAssets::Resolve(sr)))
        sequence.Insert(IntervalTime, tweens.Fade(icon, 0.0f, DoFadeTime));
    for (Platform::SceneObjectId id : {numText, numOutline, plus, plusOutline})
        if (auto* label = LabelOf(id)) sequence.Insert(IntervalTime, tweens.Fade(label, 0.0f, DoFadeTime));
    sequence.Play();
}

// A null holder is accepted: no labels are made and their ids stay unset.
CollectBlockerNum::CollectBlockerNum(SceneObject* holder, int num)
{
    parent = ViewAssets::IdOf(holder);
    if (!holder) return;
    // Existing labels are recognised by position only, the text as the first child and the shadow
    // as the second, so the holder's child order matters.
    SceneObject* text = holder->Child(0);
    SceneObject* shadow = holder->Child(1);
    if (!text) text = ViewAssets::NewLabel("", holder, 61);
    if (!shadow) shadow = ViewAssets::NewLabelShadow("", holder, 60);
    numText = text->Id();
    numShadow = shadow->Id();
    InitNum(num);
    Upright(0.0f);
}

// turn is in degrees and is the opposite of the holder's own turn, so the figures stay level. It
// rewrites both labels' local positions, replacing those from SetAnchoredPosition.
void CollectBlockerNum::Upright(float turn)
{
    SetEulerAngles({0.0f, 0.0f, turn});
    const float r = turn * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    if (SceneObject* text = ViewAssets::Resolve(numText)) text->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // the cast is down and to the right on the screen, whichever way the holder is turned
    if (SceneObject* shadow = ViewAssets::Resolve(numShadow))
    {
        const Platform::Vector2 cast = ViewAssets::LabelCast;
        // Rotates the cast by turn. With turn 90 and a cast of (0.02, -0.03), the local offset is
        // (0.03, 0.02), which a holder turned by -90 shows as (0.02, -0.03) again.
        shadow->SetLocalPosition({c * cast.x - s * cast.y, s * cast.x + c * cast.y, 0.0f});
    }
}

void CollectBlockerNum::RefreshNum(int num)
{
    for (Platform::SceneObjectId id : {numText, numShadow})
        if (auto* label = LabelOf(id)) label->SetText(std::to_string(num));
}

void CollectBlockerNum::SetPosition(const Vector3& pos)
{
    if (SceneObject* holder = ViewAssets::Resolve(parent)) holder->SetLocalPosition(ViewAssets::ToEngine(pos));
}

// Hides the two labels, not the holder, so anything else on the holder stays as it is.
void CollectBlockerNum::SetVisible(bool value)
{
    for (Platform::SceneObjectId id : {numText, numShadow})
        if (SceneObject* object = ViewAssets::Resolve(id)) object->SetActive(value);
}

// Reads the text's Position, whereas SetPosition writes the holder's local position, so the two
// values need not agree. Gives a default vector when the text has gone.
Vector3 CollectBlockerNum::GetPosition() const
{
    SceneObject* text = ViewAssets::Resolve(numText);
    return text ? ViewAssets::FromEngine(text->Position()) : Vector3{};
}

SceneObject* CollectBlockerNum::Holder() const
{
    return ViewAssets::Resolve(parent);
}

// Moves the labels inside the holder and keeps each one's own z.
void CollectBlockerNum::SetAnchoredPosition(const Vector3& pos)
{
    for (Platform::SceneObjectId id : {numText, numShadow})
        if (SceneObject* text = ViewAssets::Resolve(id))
        {
            const Platform::Vector3 at = text->LocalPosition();
            text->SetLocalPosition({pos.x, pos.y, at.z});
        }
}

void CollectBlockerNum::SetScale(const Vector3& scale)
{
    for (Platform::SceneObjectId id : {numText, numShadow})
        if (SceneObject* text = ViewAssets::Resolve(id)) text->SetLocalScale(ViewAssets::ToEngine(scale));
}

// Turns the labels about themselves only; Upright also turns the shadow's offset to match.
void CollectBlockerNum::SetEulerAngles(const Vector3& eulerAngles)
{
    for (Platform::SceneObjectId id : {numText, numShadow})
        if (SceneObject* text = ViewAssets::Resolve(id)) text->SetLocalEulerAngles(ViewAssets::ToEngine(eulerAngles));
}

void CollectBlockerNum::SetSortingLayer(int layer)
{
    for (Platform::SceneObjectId id : {numText, numShadow})
        if (auto* label = LabelOf(id)) label->SetSortingLayerId(layer);
}

// The shadow stays one below the text, as with the 61 and 60 used for new labels.
void CollectBlockerNum::SetSortingOrder(int order)
{
    if (auto* label = LabelOf(numText)) label->SetSortingOrder(order);
    if (auto* label = LabelOf(numShadow)) label->SetSortingOrder(order - 1);
}

} // namespace Orvik::Match
