// The command view's sounds, swap and donut particles, the magnet pair's darkening mask, the
// idle hint's frames and the board's freeze at the level's end.
#include "frame/core/Framework.h"
#include "match/model/BoardContext.h"
#include "match/view/BoardCommandView.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffect.h"
#include "match/view/effects/BoardEffectCollectFlight.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/framework/SoundComponent.h"

#include <algorithm>

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// Both the fade-in's target and the fade-out's starting value when a mask has no sprite to read.
constexpr float MaskAlpha = 0.65f;
constexpr float MaskFadeSeconds = 0.4f;

// Only alpha changes and the colour is kept. A null object or one without a sprite renderer is
// ignored.
void SetAlpha(SceneObject* object, float alpha)
{
    if (Platform::SpriteRenderer* sprite = object ? ViewAssets::SpriteOf(object) : nullptr)
    {
        Platform::Color c = sprite->GetColor();
        c.a = alpha;
        sprite->SetColor(c);
    }
}

// A frame-stepped alpha fade of a sprite; the object is looked up each frame, so one that is
// gone meanwhile ends the fade. `done` runs at the end (the object may be gone then).
void FadeSprite(Platform::SceneObjectId id, float from, float to, float seconds, std::function<void()> done,
                int frame = 0)
{
    // Seconds are turned into steps at 60 per second, so 0.4 gives 24 steps and a slower frame
    // rate stretches the fade. At least one step keeps the division below from being by zero. At
    // step 12 of 24, t is 0.5 and a fade from 0 to 0.65 shows 0.325.
    const int frames = std::max(1, static_cast<int>(seconds * 60.0f));
    SceneObject* object = ViewAssets::Resolve(id);
    // Returns without calling the callback, so nothing that must happen in every case may depend
    // on it.
    if (object == nullptr) return;
    const float t = std::min(1.0f, static_cast<float>(frame) / static_cast<float>(frames));
    SetAlpha(object, from + (to - from) * t);
    if (frame >= frames)
    {
        if (done) done();
        return;
    }
    // The callback is moved from step to step, which is why the lambda is mutable. Step 0 runs
    // inside the first call, so the starting alpha applies at once.
    ViewAssets::AfterFrames(1, [id, from, to, seconds, done = std::move(done), frame]() mutable
                            { FadeSprite(id, from, to, seconds, std::move(done), frame + 1); });
}
} // namespace

void BoardCommandView::StopSound(int handle)
{
    // Zero and negative handles are taken as no sound, and without a sound component the call does
    // nothing.
    if (handle <= 0) return;
    if (Platform::SoundComponent* sound = Framework::HasSound()) sound->StopSound(handle);
}

void BoardCommandView::PlaySwapParticle(const Vector3& position, bool turned)
{
    SceneObject* root = m_Board.RootParent();
    if (!root) return;
    SceneObject* effect = BoardEffect::PlayEffect("MatchSwap/Effect_qizihuadong_texiao", root, 1.0f, position);
    // A pair in one column turns the particle about the view axis.
    if (effect && turned) effect->SetLocalEulerAngles({0, 0, 90.0f});
}

// Shows a dark sprite over the board and fades it in. A mask already held by the same handle is
// sent to fade out first, as its id would be lost when the entry is overwritten.
void BoardCommandView::MagnetMaskShow(int handle)
{
    MagnetMaskFadeOut(m_Masks.count(handle) ? handle : 0);
    SceneObject* parent = m_Board.MaskRoot() ? m_Board.MaskRoot() : m_Board.RootParent();
    if (!parent) return;
    const Platform::Vector2Int screen = ViewAssets::GetEngine().ScreenSize();
    // A screen height of zero falls back to 9:16 instead of dividing by zero.
    const float aspect = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 0.5625f;
    SceneObject* mask =
        ViewAssets::NewSprite("MagnetMask", parent, ViewAssets::Sprite("Tile/tile_mask"), "Foreground", 1);
    // The width is fixed and the height follows the screen: at 1080 by 1920 the aspect is 0.5625
    // and the height 10.8 / 0.5625 = 19.2. The position is minus half of each, here (-5.4, -9.6),
    // which centres a sprite whose origin is its lower left corner.
    mask->SetLocalScale({10.8f, 10.8f / aspect, 1.0f});
    mask->SetLocalPosition({-5.4f, -0.5f * 10.8f / aspect, 0.0f});
    SetAlpha(mask, 0.0f);
    m_Masks[handle] = mask->Id();
    FadeSprite(mask->Id(), 0.0f, MaskAlpha, MaskFadeSeconds, {});
}

// The entry goes before the fade starts, so the handle is free for a new mask at once and a second
// call does nothing. The old mask lives on by its id until the fade's last step destroys it.
void BoardCommandView::MagnetMaskFadeOut(int handle)
{
    auto found = m_Masks.find(handle);
    if (found == m_Masks.end()) return;
    const Platform::SceneObjectId id = found->second;
    m_Masks.erase(found);
    SceneObject* mask = ViewAssets::Resolve(id);
    if (!mask) return;
    // Starts from the alpha the mask has now, which may be below the full value if it is hidden
    // early.
    const float from = ViewAssets::SpriteOf(mask) ? ViewAssets::SpriteOf(mask)->GetColor().a : MaskAlpha;
    FadeSprite(id, from, 0.0f, MaskFadeSeconds, [id] { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
}

void BoardCommandView::FlyDonut(int cell, const Vector3& endPos)
{
    SceneObject* root = m_Board.RootParent();
    if (!root) return;
    // The goal counter is lowered by the command when the flight lands; the sprite only flies.
    SceneObject* donut = ViewAssets::NewSprite("flyDonut", root, ViewAssets::Sprite("donut"), "UIEffect", -3);
    const Vector3 start = BoardView::CalcViewPos(cell);
    donut->SetLocalPosition(ViewAssets::ToEngine(start));
    // The same place is needed twice: local to the root for the sprite, and transformed by the
    // root's scale and position for the flight.
    const Vector3 from = ViewAssets::FromEngine(root->TransformPoint(ViewAssets::ToEngine(start)));
    BoardEffect::PlayCommonCollectOneAnim(donut, from, endPos, Int2(RowOf(cell), ColOf(cell)), {}, true, {}, {});
}

void BoardCommandView::PlayDonutPlateParticle(int cell)
{
    if (SceneObject* root = m_Board.RootParent())
        BoardEffect::PlayEffect("Effect_tiantianquan_panzi/Effect_tiantianquan_panzi", root, 2.0f,
                                BoardView::CalcViewPos(cell));
}

// The frame already shown under the handle is hidden before the arguments are checked, so a null
// or empty effect name simply clears it.
void BoardCommandView::ShowTipsFrame(int handle, const char* effect, const Vector3& position, float angle)
{
    HideTipsFrame(handle);
    SceneObject* root = m_Board.RootParent();
    if (!root || effect == nullptr || *effect == '\0') return;
    const std::string path = ViewAssets::Particle(effect);
    SceneObject* frame = BoardEffectPool::Instance().SpawnEffect(path, root);
    if (!frame) return;
    frame->SetName("matchTips");
    frame->SetLocalPosition(ViewAssets::ToEngine(position));
    frame->SetLocalEulerAngles({0, 0, angle});
    // The path is stored with the id because the pool needs both to take the frame back.
    m_TipsFrames[handle] = {frame->Id(), path};
}

// The entry is erased even if the frame is already gone, but only after its path has been used for
// the return to the pool.
void BoardCommandView::HideTipsFrame(int handle)
{
    auto found = m_TipsFrames.find(handle);
    if (found == m_TipsFrames.end()) return;
    if (SceneObject* frame = ViewAssets::Resolve(found->second.object))
        BoardEffectPool::Instance().UnSpawn(frame, found->second.path);
    m_TipsFrames.erase(found);
}

// Freezes by setting speeds to zero, and nothing here sets them back. It reaches what hangs under
// the board root at this moment: tweens and frame-stepped fades are not touched, and PlateFlyLand
// called later would start its plate's animator again.
void BoardCommandView::StopBoardAnimators()
{
    SceneObject* root = m_Board.RootParent();
    if (!root) return;
    std::vector<Platform::Animator*> animators;
    root->GetComponentsInChildren(animators, false);
    for (Platform::Animator* animator : animators)
        animator->SetSpeed(0.0f);
    std::vector<Platform::SkeletonAnimation*> skeletons;
    root->GetComponentsInChildren(skeletons, false);
    for (Platform::SkeletonAnimation* skeleton : skeletons)
        skeleton->SetTimeScale(0.0f);
}

// Passed straight on to the board's host; no view is changed here.
void BoardCommandView::Move(int index1, int index2)
{
    m_Board.Context().Host().Move(index1, index2);
}

void BoardCommandView::AddFailedCount()
{
    m_Board.Context().Host().AddFailedCount();
}

} // namespace Orvik::Match
