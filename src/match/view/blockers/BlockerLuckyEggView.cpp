/*
 * Draws the egg as a level sprite on the box, plus a hidden copy with its own Animator for taps. A
 * tap swaps the sprite for the copy and a frame timer swaps them back. A hit spawns a
 * free-standing particle, then either destroys the box or plays its hit animation and changes the
 * sprite. The level in blood picks both the sprite and the tap state, so it has to follow each
 * hit.
 */
#include "match/view/blockers/BlockerLuckyEggView.h"

#include "match/model/ItemData.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
BlockerLook EggLook()
{
    BlockerLook look;
    look.folder = "LuckyEgg";
    look.stem = "luckyegg";
    look.showCount = false;
    look.spriteOnRoot = true;
    look.order = 200;
    return look;
}
std::string EggSprite(int level)
{
    return ViewAssets::Sprite("LuckyEgg_" + std::to_string(level));
}
} // namespace

BlockerLuckyEggView::BlockerLuckyEggView(const ItemData& itemData, SceneObject* viewRoot)
    : BlockerSpriteView(EggLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), viewRoot)
{
    SceneObject* box = GetView();
    box->SetName(std::to_string(itemData.Coord().y) + "_" + std::to_string(itemData.Coord().x));
    // The look names only a stem, so the picture for the starting level is set here: level 2 shows
    // LuckyEgg_2.
    if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(staticView))) sprite->SetSprite(EggSprite(blood));
    auto* breakAnimator = box->AddComponent<Platform::Animator>();
    breakAnimator->SetController(ViewAssets::Controller("Effigy/EffigyAnim"));
    breakAnimator->SetSpeed(0.0f);
    SceneObject* click = ViewAssets::Instantiate(ViewAssets::Template("LuckyEgg"), box);
    auto* clickAnimator = click->GetComponent<Platform::Animator>();
    // The template may come without an Animator, so one is added when needed.
    if (!clickAnimator) clickAnimator = click->AddComponent<Platform::Animator>();
    clickAnimator->SetController(ViewAssets::Controller("LuckyEgg/LuckyEgg"));
    click->SetActive(false);
    clickObj = click->Id();
}

SceneObject* BlockerLuckyEggView::ClickCopy() const
{
    return ViewAssets::Resolve(clickObj);
}

bool BlockerLuckyEggView::SpriteShown() const
{
    auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(staticView));
    return sprite && sprite->Enabled();
}

void BlockerLuckyEggView::PlayClickAnim()
{
    auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(staticView));
    if (sprite) sprite->SetEnabled(false);
    if (SceneObject* click = ClickCopy())
    {
        click->SetActive(true);
        if (auto* animator = click->GetComponent<Platform::Animator>())
        {
            animator->SetSpeed(1.0f);
            // The state is named by the current level: blood 2 plays luckyEggClick02.
            animator->Play("luckyEggClick0" + std::to_string(blood), -1, 0.0f);
        }
    }
    // Only the latest tap's finish runs: the sprite comes back 50 frames after the last tap.
    const int gen = ++*clickGeneration;
    std::weak_ptr<int> weak = clickGeneration;
    const Platform::SceneObjectId clickId = clickObj;
    const Platform::SceneObjectId spriteId = staticView;
    ViewAssets::AfterFrames(50,
                            [weak, gen, clickId, spriteId]()
                            {
                                auto g = weak.lock();
                                if (!g || *g != gen) return;
                                if (SceneObject* c = ViewAssets::Resolve(clickId)) c->SetActive(false);
                                if (auto* s = ViewAssets::SpriteOf(ViewAssets::Resolve(spriteId))) s->SetEnabled(true);
                            });
}

void BlockerLuckyEggView::PlayDestroy(int originLevel, int matchCount)
{
    // Clamped so that a hit larger than the level counts as a break: level 2 with 3 matches gives
    // 0. The particle's number is one above the level left, so that break uses 01, and a hit
    // leaving level 1 uses 02.
    const int r = std::max(originLevel - matchCount, 0);
    SceneObject* box = GetView();
    const std::string n = "Effec_caidan_posui_0" + std::to_string(r + 1);
    // Created without a parent and placed before the box can be destroyed, so it plays on after a
    // break until its own timer removes it.
    SceneObject* particle = ViewAssets::Instantiate(ViewAssets::Particle(n + "/" + n), nullptr);
    if (box) particle->SetPosition(box->Position());
    const Platform::SceneObjectId id = particle->Id();
    ViewAssets::AfterFrames(120, [id]() { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
    if (r < 1)
    {
        gone = true;
        blood = 0;
        ViewAssets::DestroyNow(box);
        return;
    }
    if (box)
        if (auto* animator = box->GetComponent<Platform::Animator>())
        {
            animator->SetSpeed(1.0f);
            animator->Play("Ani_diaoxiang_dianji", -1, 0.0f);
        }
    blood = r;
    Show(r);
    // Set after Show, so the egg's own level picture is the one that stays.
    if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(staticView))) sprite->SetSprite(EggSprite(r));
}

} // namespace Orvik::Match
