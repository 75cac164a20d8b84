/*
 * Gives a blocker view its root object, level sprite and count label, then keeps them in step with
 * blood, the level shown. Hits end in Hit, which lowers blood and either redraws through Show or
 * removes the view through Vanish; PlayChangeState sets a level directly, without that removal.
 * Once gone is set, further hits are ignored while the shrink runs and finally destroys the root.
 * Objects are held by id, so a call after the removal finds nothing to draw on.
 */
#include "match/view/blockers/BlockerSpriteView.h"

#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace Orvik::Match
{

using Platform::SceneObject;

// The first component found decides, so the order matters for an item carrying several; an item
// with none of them counts as level 1.
int BlockerLevelOf(const ItemData& item)
{
    if (const auto* c = item.GetComponent<Blocker>()) return c->Level;
    if (const auto* c = item.GetComponent<Level>()) return c->ItemLevel;
    if (const auto* c = item.GetComponent<ColorBox>()) return c->Level;
    if (const auto* c = item.GetComponent<GroupBlocker>()) return c->Level;
    if (const auto* c = item.GetComponent<CollectBlocker>()) return c->Level;
    if (const auto* c = item.GetComponent<DCreateBlocker>()) return c->ItemLevel;
    if (const auto* c = item.GetComponent<ThreeMult3Blocker>()) return c->ItemLevel;
    return 1;
}

BlockerSpriteView::BlockerSpriteView(BlockerLook look, int row, int col, int level, SceneObject* viewRoot)
    : m_Look(std::move(look)), blood(level)
{
    SceneObject* root = ViewAssets::NewObject(m_Look.stem, viewRoot);
    // A block of n x n cells is drawn around the centre of its cells.
    const float shift = (static_cast<float>(m_Look.cells) - 1.0f) * 0.5f;
    Vector3 centre = BoardView::CalcViewPos(static_cast<float>(row) + shift, static_cast<float>(col) + shift);
    // A 3x3 block is placed by its middle cell and takes no shift; a 2x2 block at row 3, column 4
    // is drawn at 3.5, 4.5.
    if (m_Look.cells == 3) centre = BoardView::CalcViewPos(static_cast<float>(row), static_cast<float>(col));
    root->SetLocalPosition(ViewAssets::ToEngine(centre));
    container = root->Id();
    if (!m_Look.sprite) return;
    if (m_Look.spriteOnRoot)
    {
        auto* own = root->AddComponent<Platform::SpriteRenderer>();
        own->SetSprite(SpritePath(level));
        own->SetSortingLayerName(m_Look.layer);
        own->SetSortingOrder(m_Look.order);
        staticView = container;
        // Returning here also skips the count label, whatever showCount says.
        return;
    }
    SceneObject* sprite = ViewAssets::NewSprite("static", root, SpritePath(level), m_Look.layer, m_Look.order);
    if (m_Look.cells > 1)
        ViewAssets::SpriteOf(sprite)->SetDrawSize(
            Platform::Vector2{static_cast<float>(m_Look.cells) * 0.95f, static_cast<float>(m_Look.cells) * 0.95f});
    else
        sprite->SetLocalScale({0.9f, 0.9f, 1.0f});
    staticView = sprite->Id();
    if (m_Look.showCount)
    {
        SceneObject* text = ViewAssets::NewLabel(std::to_string(level), root, m_Look.order + 1);
        label = text->Id();
    }
}

// Level 0 and below use the first picture, while the label set in Show can read 0.
std::string BlockerSpriteView::SpritePath(int level) const
{
    if (!m_Look.levelSprite.empty()) return ViewAssets::Sprite(m_Look.levelSprite + std::to_string(std::max(level, 1)));
    return ViewAssets::Sprite(m_Look.folder + "/" + m_Look.stem + std::to_string(std::max(level, 1)));
}

SceneObject* BlockerSpriteView::GetView() const
{
    return ViewAssets::Resolve(container);
}

void BlockerSpriteView::PlayClickAnim()
{
    SceneObject* root = GetView();
    if (!root) return;
    if (m_Look.clickSound) ViewAssets::PlaySound(m_Look.clickSound);
    auto& tweens = ViewAssets::GetEngine().Tweens();
    // Ending a running punch first keeps quick taps from adding up on the scale.
    tweens.Kill(root->Id(), true);
    tweens.PunchScale(root, {0.12f, 0.12f, 0}, 0.25f, 6);
}

void BlockerSpriteView::PlayIdleAnim()
{
    if (SceneObject* root = GetView()) ViewAssets::GetEngine().Tweens().PunchRotation(root, {0, 0, 8.0f}, 0.4f, 6);
}

void BlockerSpriteView::PlayDestroy(int originLevel, int matchCount)
{
    // The level comes from the caller, not from the old blood, and the count is capped at it:
    // level 3 hit by 5 goes to 0, level 3 hit by 1 shows 2.
    blood = originLevel;
    Hit(std::min(originLevel, matchCount));
}

void BlockerSpriteView::PlayChangeState(int level)
{
    blood = level;
    Show(level);
    // A virtual call, so a derived view plays its own tap animation here.
    PlayClickAnim();
}

void BlockerSpriteView::PlayMove(int row, int col)
{
    if (SceneObject* root = GetView())
        ViewAssets::GetEngine().Tweens().MoveLocal(
            root, ViewAssets::ToEngine(BoardView::CalcViewPos(static_cast<float>(row), static_cast<float>(col))), 0.3f);
}

void BlockerSpriteView::Hit(int count)
{
    if (gone) return;
    if (m_Look.hitSound) ViewAssets::PlaySound(m_Look.hitSound);
    // A negative count lowers nothing, though the sound and the punch still play.
    blood -= std::max(count, 0);
    if (blood < 1)
    {
        Vanish();
        return;
    }
    Show(blood);
    if (SceneObject* root = GetView()) ViewAssets::GetEngine().Tweens().PunchScale(root, {-0.15f, -0.15f, 0}, 0.2f, 4);
}

void BlockerSpriteView::Show(int level)
{
    if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(staticView))) sprite->SetSprite(SpritePath(level));
    if (SceneObject* text = ViewAssets::Resolve(label))
        if (auto* l = text->GetComponent<Platform::TextLabel>()) l->SetText(std::to_string(std::max(level, 0)));
}

void BlockerSpriteView::Vanish()
{
    gone = true;
    SceneObject* root = GetView();
    if (!root) return;
    auto& tweens = ViewAssets::GetEngine().Tweens();
    // A hit punch still running would fight the shrink over the scale.
    tweens.Kill(root->Id(), false);
    const Platform::SceneObjectId id = root->Id();
    tweens.Scale(root, 0.0f, 0.2f)
        .SetEase(Platform::Ease::InBack)
        .OnComplete([id]() { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
}

} // namespace Orvik::Match
