/*
 * Puts the donut sprite and its hit animator on the object the base class built, then moves that
 * object in two separate ways. Taps go through PlayWobble, which builds a tween sequence from the
 * step tables below, while hits on a group member play an animator state. Both resolve the sprite
 * by id on each call and do nothing once it is gone.
 */
#include "match/view/blockers/BlockerDonutView.h"

#include "match/model/ItemData.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <vector>

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
BlockerLook DonutLook()
{
    BlockerLook look;
    look.folder = "Donut";
    look.stem = "donut";
    look.showCount = false;
    look.order = 120;
    return look;
}

// One row of a wobble. The scale runs for scaleTime after the previous row's scale, while rotateAt
// and moveAt are seconds from the start of the whole sequence, and insertTime is how long both of
// those last.
struct WobbleStep
{
    float scale, scaleTime;
    float rotateAt, moveAt;
    float angle, x, y;
    float insertTime;
};

// Scale steps follow each other; rotation and move steps are inserted at their times.
const std::vector<WobbleStep> kWobbles[3] = {
    {{1.026f, 0.1f, 0, 0, -1.5f, 0, -0.0135f, 0.1f},
     {1.19f, 0.133f, 0.1f, 0.1f, 1.5f, 0, 0.05f, 0.133f},
     {1.183f, 0.133f, 0.233f, 0.233f, 4.5f, 0, 0.06f, 0.133f},
     {0.9f, 0.167f, 0.366f, 0.366f, 0, 0, 0, 0.167f},
     {1.086f, 0.1f, 0.533f, 0.533f, -2.0f, 0, 0.005f, 0.1f},
     {1.0f, 0.066f, 0.633f, 0.666f, 0, 0, 0, 0.066f}},
    {{1.0f, 0.133f, 0, 0, -6.7f, 0, -0.04f, 0.133f},
     {1.1f, 0.2f, 0.133f, 0.133f, 0, 0, 0.05f, 0.2f},
     {1.1f, 0.1f, 0.333f, 0.333f, 0.5f, 0, 0.03f, 0.1f},
     {1.05f, 0.133f, 0.433f, 0.433f, 3.1f, 0, 0.01f, 0.133f},
     {1.0f, 0.133f, 0.566f, 0.566f, -4.8f, 0, 0, 0.133f},
     {1.02f, 0.1f, 0.7f, 0.7f, -1.8f, 0, 0, 0.1f},
     {1.0f, 0.066f, 0.8f, 0.666f, 0, 0, 0, 0.066f}},
    {{1.0f, 0.133f, 0, 0, -10.7f, -0.03f, -0.1f, 0.133f},
     {1.12f, 0.166f, 0.133f, 0.133f, 0, 0, 0.11f, 0.166f},
     {1.12f, 0.166f, 0.3f, 0.3f, 4.8f, 0, 0.14f, 0.166f},
     {1.05f, 0.1f, 0.466f, 0.466f, 7.2f, 0, 0.04f, 0.1f},
     {1.0f, 0.1f, 0.566f, 0.566f, -4.0f, 0, -0.0165f, 0.1f},
     {1.0f, 0.066f, 0.666f, 0.666f, 0, 0, 0, 0.066f}},
};
} // namespace

BlockerDonutView::BlockerDonutView(const ItemData& itemData, SceneObject* root)
    : BlockerSpriteView(DonutLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), root),
      viewRoot(ViewAssets::IdOf(root))
{
    SceneObject* go = ViewAssets::Resolve(staticView);
    go->SetLocalPosition({0, 0, 0});
    go->SetLocalScale({1, 1, 1});
    if (auto* sprite = ViewAssets::SpriteOf(go)) sprite->SetSprite(ViewAssets::Sprite("donut"));
    go->AddComponent<Platform::Animator>()->SetController(ViewAssets::Controller("Donut/donutHit"));
}

void BlockerDonutView::PlayOtherDestroyAnim()
{
    SceneObject* go = ViewAssets::Resolve(staticView);
    auto* anim = go ? go->GetComponent<Platform::Animator>() : nullptr;
    if (anim) anim->Play("hit" + std::to_string(ViewAssets::GetEngine().Random().Range(1, 3)));
}

// Sums the scale steps, which run back to back; wobble 0 gives 0.1 + 0.133 + 0.133 + 0.167 + 0.1 +
// 0.066 = 0.699. An index outside 0 to 2 is clamped, as in PlayWobble.
float BlockerDonutView::WobbleLength(int wobble)
{
    float total = 0;
    for (const WobbleStep& s : kWobbles[std::clamp(wobble, 0, 2)])
        total += s.scaleTime;
    return total;
}

void BlockerDonutView::PlayClickAnim()
{
    // Engine random: a tap never draws from the board's seeded sequence.
    PlayWobble(ViewAssets::GetEngine().Random().Range(0, 3));
}

void BlockerDonutView::PlayWobble(int wobble)
{
    SceneObject* go = ViewAssets::Resolve(staticView);
    if (!go) return;
    auto& tweens = ViewAssets::GetEngine().Tweens();
    // A tap can come while an earlier wobble runs; without this, two sequences would drive the
    // same transform.
    tweens.Kill(go->Id(), false);
    Platform::Tween seq = tweens.Sequence();
    for (const WobbleStep& s : kWobbles[std::clamp(wobble, 0, 2)])
    {
        // In wobble 0 the second row scales to 1.19 from 0.1 to 0.233 s, and its turn and move are
        // inserted at 0.1 for the same 0.133 s. Each table's last row returns to scale 1, angle 0
        // and position 0, the rest pose, so a new table must end there too.
        seq.Append(tweens.Scale(go, s.scale, s.scaleTime));
        seq.Insert(s.rotateAt, tweens.RotateLocal(go, {0, 0, s.angle}, s.insertTime));
        seq.Insert(s.moveAt, tweens.MoveLocal(go, {s.x, s.y, 0}, s.insertTime));
    }
}

} // namespace Orvik::Match
