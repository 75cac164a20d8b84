/*
 * Draws one piece's coloured base sprite and the effects that hang on it: a light, and the magnet
 * selection with its shake. Sprites and effects come from the shared BoardEffectPool and go back
 * with the asset path they were spawned with, which is why each path is stored beside its object
 * id. The light and the magnet effects are children of the piece, so CleanUp takes them off before
 * the piece itself goes back.
 */
#include "match/view/ItemBaseView.h"

#include "match/model/ItemData.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

Platform::Color PlaceholderTint(const std::string& path, int colorNumber)
{
    // Without the art the placeholders of the six colours are told apart by a tint.
    Platform::IRenderer* renderer = ViewAssets::GetEngine().Renderer();
    // With the real picture at hand the tint must be white, or it would colour the art.
    if (renderer && renderer->ImageSize(path)) return Platform::Color::White();
    static const Platform::Color tints[7] = {{1, 1, 1, 1},          {1.0f, 0.25f, 0.25f, 1}, {1.0f, 0.95f, 0.2f, 1},
                                             {0.3f, 0.5f, 1.0f, 1}, {0.3f, 0.9f, 0.3f, 1},   {0.75f, 0.35f, 0.95f, 1},
                                             {0.6f, 0.4f, 0.2f, 1}};
    // Numbers outside 0 to 6 fall back to entry 0, plain white.
    return tints[colorNumber >= 0 && colorNumber <= 6 ? colorNumber : 0];
}

ItemBaseView::ItemBaseView(const ItemData& itemData, SceneObject* viewRoot)
{
    const Color* color = itemData.GetComponent<Color>();
    // An item with no Color component is drawn as "Base_0".
    const int colorNumber = color ? static_cast<int>(color->Value) : 0;
    assetPath = ViewAssets::Sprite("Base_" + std::to_string(colorNumber));
    SceneObject* object = BoardEffectPool::Instance().SpawnSprite(assetPath, viewRoot);
    object->SetLocalPosition(ViewAssets::ToEngine(BoardView::CalcViewPos(itemData.Coord())));
    // Layer, order, visibility and colour are all set anew, since a pooled sprite may still carry
    // its last user's state, such as being hidden under a light.
    if (auto* sprite = ViewAssets::SpriteOf(object))
    {
        sprite->SetSortingLayerName("Base");
        sprite->SetSortingOrder(-1);
        sprite->SetEnabled(true);
        sprite->SetColor(PlaceholderTint(assetPath, colorNumber));
    }
    view = object->Id();
}

SceneObject* ItemBaseView::GetView() const
{
    return ViewAssets::Resolve(view);
}

void ItemBaseView::SetItemLight(int color, int loopCount)
{
    // A piece carries one light at a time; a call while it is lit changes nothing until
    // DelItemLight has run.
    if (!lightView.IsNone()) return;
    SceneObject* piece = GetView();
    if (!piece) return;
    lightAssetPath = ViewAssets::Sprite("LightItem/LightBase_" + std::to_string(color));
    SceneObject* light = BoardEffectPool::Instance().SpawnSprite(lightAssetPath, piece);
    light->SetName("LightBase_" + std::to_string(color));
    light->SetLocalPosition({0, 0, 0});
    auto* sprite = ViewAssets::SpriteOf(light);
    sprite->SetSortingLayerName("Base");
    sprite->SetSortingOrder(2);
    lightView = light->Id();
    // A negative count means a steady light, which takes the place of the piece's own sprite until
    // DelItemLight shows that again.
    if (loopCount < 0)
    {
        if (auto* own = ViewAssets::SpriteOf(piece)) own->SetEnabled(false);
        return;
    }
    // The pulse starts invisible. One loop is two flashes and a pause: 0.19 + 0.23 + 0.19 + 0.26 +
    // 0.39 = 1.26.
    sprite->SetColor({1, 1, 1, 0});
    auto& tweens = ViewAssets::GetEngine().Tweens();
    lightSeq = tweens.Sequence();
    lightSeq.Append(tweens.Fade(sprite, 1.0f, 0.19f))
        .Append(tweens.Fade(sprite, 0.0f, 0.23f))
        .Append(tweens.Fade(sprite, 1.0f, 0.19f))
        .Append(tweens.Fade(sprite, 0.0f, 0.26f))
        .AppendInterval(0.39f)
        .SetLoops(loopCount);
}

void ItemBaseView::DelItemLight()
{
    // The fade is stopped before the sprite returns to the pool, or it would go on changing the
    // sprite for its next user.
    lightSeq.Kill(false);
    lightSeq = {};
    if (lightView.IsNone()) return;
    BoardEffectPool::Instance().UnSpawn(ViewAssets::Resolve(lightView), lightAssetPath);
    lightView = {};
    if (auto* own = ViewAssets::SpriteOf(GetView())) own->SetEnabled(true);
}

// Five small moves end back at the starting position after about 0.33, then the piece grows to
// 1.03 until 0.5. The outer sequence shrinks it to 1.0 during the first moves of each loop and
// repeats until killed.
Platform::Tween MagnetSelectShake(SceneObject* target)
{
    auto& tweens = ViewAssets::GetEngine().Tweens();
    const Platform::Vector3 p = target->LocalPosition();
    const float step = 0.06666667f;
    Platform::Tween shake = tweens.Sequence();
    shake.Append(tweens.MoveLocal(target, p + Platform::Vector3{-0.007f, 0.009f, 0}, step))
        .Append(tweens.MoveLocal(target, p + Platform::Vector3{0.007f, -0.038f, 0}, step))
        .Append(tweens.MoveLocal(target, p + Platform::Vector3{0.029f, 0, 0}, step))
        .Append(tweens.MoveLocal(target, p + Platform::Vector3{-0.028f, 0, 0}, step))
        .Append(tweens.MoveLocal(target, p, step))
        .Append(tweens.Scale(target, 1.03f, 0.16666667f));
    Platform::Tween seq = tweens.Sequence();
    seq.Insert(0.0f, shake).Insert(0.0f, tweens.Scale(target, 1.0f, 0.16666667f)).SetLoops(-1);
    return seq;
}

void ItemBaseView::PlayMagnetSelectEffect(int colorType)
{
    SceneObject* piece = GetView();
    if (!piece) return;
    const std::string name = "Effect_magnet_item_bg" + std::to_string(colorType);
    magnetSelectBgPath = ViewAssets::Particle(name + "/" + name);
    magnetSelectBg = BoardEffectPool::Instance().SpawnEffect(magnetSelectBgPath, piece)->Id();
    magnetSelectFgPath = ViewAssets::Particle("Effect_magnet_item_fg/Effect_magnet_item_fg");
    magnetSelectFg = BoardEffectPool::Instance().SpawnEffect(magnetSelectFgPath, piece)->Id();
    magnetSelectSeq = MagnetSelectShake(piece);
}

// Killing the shake leaves the piece wherever the shake had moved it; CloseMagnetSelectEffect puts
// it back.
void ItemBaseView::RemoveMagnetSelectView()
{
    BoardEffectPool& pool = BoardEffectPool::Instance();
    if (!magnetSelectBg.IsNone()) pool.UnSpawn(ViewAssets::Resolve(magnetSelectBg), magnetSelectBgPath);
    if (!magnetSelectFg.IsNone()) pool.UnSpawn(ViewAssets::Resolve(magnetSelectFg), magnetSelectFgPath);
    magnetSelectBg = {};
    magnetSelectFg = {};
    magnetSelectSeq.Kill(false);
}

// Scale and position are set after the shake is killed, so no running tween can overwrite them.
void ItemBaseView::CloseMagnetSelectEffect(const Vector3& position)
{
    PlayDestroy(std::function<void()>{});
    magnetSelectSeq = {};
    if (SceneObject* piece = GetView())
    {
        piece->SetLocalScale({1, 1, 1});
        piece->SetLocalPosition(ViewAssets::ToEngine(position));
    }
}

// The callback is not called here, so a caller can't wait on it.
void ItemBaseView::PlayDestroy(std::function<void()> /*finalComplete*/)
{
    DelItemLight();
    RemoveMagnetSelectView();
}

void ItemBaseView::CleanUp()
{
    DelItemLight();
    RemoveMagnetSelectView();
    BoardEffectPool::Instance().UnSpawn(GetView(), assetPath);
}

} // namespace Orvik::Match
