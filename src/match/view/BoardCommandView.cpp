/*
 * Turns the board commands' requests into scene objects, tweens and sounds. Calls that name a cell
 * go through that cell's ItemView and do nothing when it has none; calls that name a position
 * mostly hand a one-shot effect to BoardEffect under the board's root. Rockets and flying pieces
 * last longer: the caller picks a handle, starts the object, moves it by that handle and ends it.
 * The maps hold object ids rather than pointers, and each use resolves the id again.
 */
#include "match/view/BoardCommandView.h"

#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "match/view/BoardView.h"
#include "match/view/ItemBaseView.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerButterflyView.h"
#include "match/view/blockers/BlockerJamView.h"
#include "match/view/effects/BoardEffect.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"
#include "platform/framework/SoundComponent.h"

#include <cmath>

namespace Orvik::Match
{

using Platform::SceneObject;

BoardCommandView::~BoardCommandView()
{
    // The entries stay in the map during this walk; calling EndMoving here would erase the element
    // the loop stands on.
    for (auto& [handle, moving] : m_Moving)
        ViewAssets::DestroyNow(ViewAssets::Resolve(moving.object));
    ReleaseEffects();
    // Rockets still flying go back to the pool.
    while (!m_Rockets.empty())
        EndRocket(m_Rockets.begin()->first);
}

int BoardCommandView::PlaySound(int soundId, float volume, bool loop)
{
    // The handle is the sound's serial id, so a looping sound can be stopped.
    Platform::SoundComponent* sound = Framework::HasSound();
    // Without a sound component nothing plays and the handle is 0.
    return sound != nullptr ? SoundExtension::PlaySound(*sound, soundId, volume, loop) : 0;
}

void BoardCommandView::PlayLinearSquareSwapEffect(const Vector3& position, float seconds, int dRow, int dCol)
{
    BoardEffect::PlayLinearSquareSwapEffect(m_Board.RootParent(), position, seconds, Int2(dRow, dCol));
}

void BoardCommandView::PlayExplode(const Vector3& position, float seconds)
{
    BoardEffect::PlayExplode(m_Board.RootParent(), seconds, position);
}

void BoardCommandView::PlayExplode2(const Vector3& position, float seconds)
{
    BoardEffect::PlayExplode2(m_Board.RootParent(), seconds, position);
}

void BoardCommandView::PlaySquareSquare(const Vector3& position, float seconds)
{
    BoardEffect::PlaySquareSquare(m_Board.RootParent(), seconds, position);
}

void BoardCommandView::PlayCombine(int cell)
{
    ItemView* view = m_Board.GetItemView(cell);
    // The effect hangs on the piece itself, not on the root, so it follows the piece if that
    // moves.
    if (SceneObject* piece = view ? view->GetBaseView() : nullptr) BoardEffect::PlayCombine(piece, 1.0f);
}

void BoardCommandView::PlayCombineAt(const Vector3& position)
{
    // There is no piece to attach to at a free position, so a temporary holder takes its place. It
    // is removed after the same 2 seconds that are passed to the effect.
    SceneObject* holder = ViewAssets::NewObject("Combine", m_Board.RootParent());
    holder->SetLocalPosition(ViewAssets::ToEngine(position));
    BoardEffect::PlayCombine(holder, 2.0f);
    ViewAssets::DestroyAfter(holder, 2.0f);
}

void BoardCommandView::PlayMagnetLine(const Vector3& start, const Vector3& end)
{
    SceneObject* line = BoardEffect::PlayMagnetLine(m_Board.RootParent(), start);
    const float dx = end.x - start.x, dy = end.y - start.y;
    // The line starts at `start`, is turned towards `end` and stretched along its own x axis. From
    // (0, 0) to (3, 4) the angle is atan2(4, 3) = 53.13 degrees (57.29578 converts from radians)
    // and the x scale is 5.
    line->SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 57.29578f});
    line->SetLocalScale({std::sqrt(dx * dx + dy * dy), 1, 1});
}

void BoardCommandView::PlayMagnetExplode(const Vector3& position)
{
    BoardEffect::PlayMagnetExplode(m_Board.RootParent(), position);
}

void BoardCommandView::PlayMagnetMagnet(const Vector3& position, float seconds)
{
    BoardEffect::PlayMagnetMagnet(m_Board.RootParent(), seconds, position);
}

void BoardCommandView::PlayMagnetMagnetEnd(const Vector3& position)
{
    BoardEffect::PlayMagnetMagnetEnd(m_Board.RootParent(), 4.0f, position);
}

void BoardCommandView::PlayPlane(const Vector3& position, float seconds)
{
    BoardEffect::PlayPlane(m_Board.RootParent(), seconds, position);
}

void BoardCommandView::PlayLinearSquareSwap(int cell1, int cell2, int dRow, int dCol)
{
    ItemView* dragged = m_Board.GetItemView(cell1);
    ItemView* other = m_Board.GetItemView(cell2);
    // The dragged piece is also told the row and column of the cell it is heading for; the other
    // one gets just the swap direction.
    if (dragged) dragged->PlayLinearSquareSwapTop(Int2(dRow, dCol), Int2(RowOf(cell2), ColOf(cell2)));
    if (other) other->PlayLinearSquareSwapBot(Int2(dRow, dCol));
}

void BoardCommandView::PlaySquareSquareSwap(int cell1, int cell2, int dRow, int dCol)
{
    ItemView* dragged = m_Board.GetItemView(cell1);
    ItemView* other = m_Board.GetItemView(cell2);
    if (dragged) dragged->PlaySquareSquareSwapTop(Int2(dRow, dCol), Int2(RowOf(cell2), ColOf(cell2)));
    // This is the same lower move that a magnet pair uses, so changing PlayMagnetMagnetSwapBot
    // changes both swaps.
    if (other) other->PlayMagnetMagnetSwapBot(Int2(dRow, dCol));
}

void BoardCommandView::PlayMagnetMagnetSwap(int cell1, int cell2, int dRow, int dCol)
{
    ItemView* dragged = m_Board.GetItemView(cell1);
    ItemView* other = m_Board.GetItemView(cell2);
    if (dragged) dragged->PlayMagnetMagnetSwapTop(Int2(dRow, dCol), Int2(RowOf(cell2), ColOf(cell2)));
    if (other) other->PlayMagnetMagnetSwapBot(Int2(dRow, dCol));
}

void BoardCommandView::HandOverItemViews(const std::vector<std::pair<int, int>>& moves)
{
    // Every view is taken first, so a cell that gives and receives keeps the right one.
    std::vector<std::unique_ptr<ViewController>> taken;
    for (const auto& [from, to] : moves)
    {
        ItemView* source = m_Board.GetItemView(from);
        // A cell without a view still pushes a null, which keeps taken[i] matched to moves[i].
        // With the moves 3 to 4 and 4 to 3, handing over inside this loop would put the view of
        // cell 3 into cell 4 before cell 4's own had been taken.
        taken.push_back(source ? source->TakeBaseController() : nullptr);
    }
    for (size_t i = 0; i < moves.size(); ++i)
        if (ItemView* target = m_Board.GetItemView(moves[i].second)) target->TransferBaseView(std::move(taken[i]));
}

void BoardCommandView::BuildSandAnimation(int originCell, const std::vector<int>& cells)
{
    SceneObject* root = ViewAssets::NewObject("SandAniView", m_Board.RootParent());
    m_Board.BuildSandView(m_Board.Context(), 1, root, cells);
    m_Board.BuildSandView(m_Board.Context(), 2, root, cells);
}

void BoardCommandView::PlayChainDestroy(int cell, int originLevel, int matchCount)
{
    if (ItemView* view = m_Board.GetItemView(cell)) view->PlayChainDestroy(originLevel, matchCount);
}

void BoardCommandView::PlayJamDestroy(int cell, int jar, int jarsLeft)
{
    ItemView* view = m_Board.GetItemView(cell);
    ViewController* jam = view ? view->GetLayer(ViewLayer::Item) : nullptr;
    // The item layer can hold other view classes, so the class check has to come before the
    // static_cast; anything but a jam is ignored.
    if (jam && jam->Class() == ViewClass::BlockerJamView) static_cast<BlockerJamView*>(jam)->PlayDestroy(jar, jarsLeft);
}

void BoardCommandView::RemoveViewMap(int cell)
{
    if (ItemView* view = m_Board.GetItemView(cell)) view->RemoveViewMap();
}

void BoardCommandView::RocketStart(int handle, const Vector3& position, bool isCol)
{
    // A handle that is reused first gives its old pair back to the pool. Overwriting the entry
    // would lose the ids needed to return those objects.
    EndRocket(handle);
    SceneObject* root = m_Board.RootParent();
    if (!root) return;
    BoardEffectPool& pool = BoardEffectPool::Instance();
    Rocket rocket;
    rocket.isCol = isCol;
    SceneObject* effect = pool.SpawnEffect(ViewAssets::Template("Row"), root);
    // Leaving before the entry is stored makes the handle unknown, and later RocketMove and
    // RocketEnd calls for it simply do nothing.
    if (!effect) return;
    effect->SetLocalPosition(ViewAssets::ToEngine(position));
    // The sprites are children of the effect and the trails children of the sprites. Turning the
    // effect by 90 degrees therefore turns the whole pair, and RocketMove can work along local x
    // for rows and columns alike.
    effect->SetLocalEulerAngles({0, 0, isCol ? 90.0f : 0.0f});
    rocket.effect = effect->Id();
    const float y = isCol ? -0.01f : -0.03f;
    const Platform::Vector3 at[2] = {{-0.13f, y, 0}, {isCol ? 0.156f : 0.148f, y, 0}};
    const char* names[2] = {"RowLeft", "RowRight"};
    for (int i = 0; i < 2; ++i)
    {
        SceneObject* sprite = pool.SpawnSprite(ViewAssets::Sprite(names[i]), effect);
        // One missing sprite does not cancel the pair: its ids stay unset and the other rocket
        // still flies.
        if (!sprite) continue;
        // Position, turn and scale are all set explicitly, so the result does not depend on the
        // state in which the pool hands the sprite over.
        sprite->SetLocalPosition(at[i]);
        sprite->SetLocalEulerAngles({0, 0, 0});
        sprite->SetLocalScale({0.6f, 0.6f, 1.0f});
        if (auto* renderer = ViewAssets::SpriteOf(sprite))
        {
            renderer->SetSortingLayerName("Effect");
            renderer->SetSortingOrder(54);
        }
        rocket.sprites[i] = sprite->Id();
        if (SceneObject* trail = pool.SpawnEffect(ViewAssets::Template("zhixian_tuowei"), sprite))
        {
            trail->SetLocalPosition({0, 0, 0});
            rocket.trails[i] = trail->Id();
        }
    }
    m_Rockets[handle] = rocket;
}

void BoardCommandView::RocketMove(int handle, float offset)
{
    auto found = m_Rockets.find(handle);
    if (found == m_Rockets.end()) return;
    // The two rockets fly apart along the effect's line.
    const float side[2] = {-offset, offset};
    for (int i = 0; i < 2; ++i)
        if (SceneObject* sprite = ViewAssets::Resolve(found->second.sprites[i]))
        {
            // The offset is the distance from the effect's centre, not a step. An offset of 2 puts
            // the sprites at x = -2 and x = 2, replacing their starting x, while the small y shift
            // from RocketStart is kept.
            const Platform::Vector3 p = sprite->LocalPosition();
            sprite->SetLocalPosition({side[i], p.y, p.z});
        }
}

void BoardCommandView::RocketEnd(int handle)
{
    EndRocket(handle);
}

void BoardCommandView::EndRocket(int handle)
{
    auto found = m_Rockets.find(handle);
    if (found == m_Rockets.end()) return;
    // Copied because erasing the entry would leave a reference to it dangling.
    const Rocket rocket = found->second;
    // The entry goes before the pool is checked. The destructor loops until the map is empty, so
    // it would never finish if a missing pool left the entry in place.
    m_Rockets.erase(found);
    if (!BoardEffectPool::HasInstance()) return;
    BoardEffectPool& pool = BoardEffectPool::Instance();
    // Children are returned before their parents: trails, then sprites, then the effect that holds
    // them.
    for (Platform::SceneObjectId id :
         {rocket.trails[0], rocket.trails[1], rocket.sprites[0], rocket.sprites[1], rocket.effect})
        pool.UnSpawn(ViewAssets::Resolve(id));
}

SceneObject* BoardCommandView::RocketObject(int handle) const
{
    auto found = m_Rockets.find(handle);
    return found == m_Rockets.end() ? nullptr : ViewAssets::Resolve(found->second.effect);
}

void BoardCommandView::BuildGrassView(int flowerCell, int cell)
{
    SceneObject* grass = m_Board.GrassParent();
    if (!grass) return;
    // The new piece appears on the flower's cell and slides to its own cell in 0.3 seconds; for
    // the flower's own cell there is no slide.
    SceneObject* piece = ViewAssets::Instantiate(ViewAssets::Template("Grass"), grass);
    piece->SetLocalPosition(ViewAssets::ToEngine(BoardView::CalcViewPos(flowerCell)));
    if (cell != flowerCell)
        ViewAssets::GetEngine().Tweens().MoveLocal(piece, ViewAssets::ToEngine(BoardView::CalcViewPos(cell)), 0.3f);
}

void BoardCommandView::FlySpriteStart(int handle, Constant::BoardColorType color, const Vector3& position)
{
    // Any piece still flying under this handle is destroyed first, since replacing its entry would
    // leave it on the board with nothing to remove it.
    EndMoving(handle);
    // The picture is chosen by the colour's numeric value, so value 3 loads "Base_3"; renumbering
    // the enum would change the pictures.
    const std::string path = ViewAssets::Sprite("Base_" + std::to_string(static_cast<int>(color)));
    SceneObject* piece = ViewAssets::NewSprite("FlyChess", m_Board.RootParent(), path, "Effect", 20);
    ViewAssets::SpriteOf(piece)->SetColor(PlaceholderTint(path, static_cast<int>(color)));
    piece->SetLocalPosition(ViewAssets::ToEngine(position));
    m_Moving[handle] = {piece->Id(), position, false};
}

void BoardCommandView::FlySpriteMove(int handle, const Vector3& position)
{
    auto found = m_Moving.find(handle);
    // An unknown handle and a piece that no longer resolves both end up as null and are skipped,
    // so a late move does no harm.
    if (SceneObject* piece = found == m_Moving.end() ? nullptr : ViewAssets::Resolve(found->second.object))
        piece->SetLocalPosition(ViewAssets::ToEngine(position));
}

void BoardCommandView::FlySpriteEnd(int handle)
{
    EndMoving(handle);
}

void BoardCommandView::EndMoving(int handle)
{
    auto found = m_Moving.find(handle);
    if (found == m_Moving.end()) return;
    ViewAssets::DestroyNow(ViewAssets::Resolve(found->second.object));
    m_Moving.erase(found);
}

void BoardCommandView::FadeBoard(float alpha)
{
    SceneObject* root = m_Board.RootParent();
    if (!root) return;
    std::vector<Platform::SpriteRenderer*> sprites;
    root->GetComponentsInChildren(sprites, false);
    for (Platform::SpriteRenderer* sprite : sprites)
    {
        Platform::Color c = sprite->GetColor();
        // Alpha is only ever lowered. With 0.5, a sprite at 1.0 drops to 0.5 but one already at
        // 0.3 keeps 0.3, so faint sprites do not brighten during a fade, and a later call with a
        // higher value does not bring the board back.
        if (alpha < c.a) c.a = alpha;
        sprite->SetColor(c);
    }
    std::vector<Platform::ParticleSystem*> particles;
    root->GetComponentsInChildren(particles, false);
    // Particle systems are not faded by alpha; their emission is switched off on the first call,
    // whatever alpha is.
    for (Platform::ParticleSystem* particle : particles)
        particle->SetEmissionEnabled(false);
}

void BoardCommandView::HideBoard()
{
    if (SceneObject* root = m_Board.RootParent()) root->SetActive(false);
}

void BoardCommandView::DestroyGroupLine(int cell, Constant::FishPoleDir dir)
{
    ItemView* view = m_Board.GetItemView(cell);
    ViewController* balloon = view ? view->GetLayer(ViewLayer::Item) : nullptr;
    // As with the jam, the class is checked before the cast, and a cell whose item layer holds
    // something else is left alone.
    if (balloon && balloon->Class() == ViewClass::BlockerButterflyView)
        static_cast<BlockerButterflyView*>(balloon)->DestroyGroupLine(dir);
}

void BoardCommandView::DestroyBalloonLines(int balloonCell)
{
    m_Board.DestroyButterflyLines(balloonCell);
}

void BoardCommandView::MoveFishLine(int fromCell, int toCell)
{
    // The line view slides with its fish to the next cell and that cell takes it over.
    ItemView* from = m_Board.GetItemView(fromCell);
    ItemView* to = m_Board.GetItemView(toCell);
    // Both cells must exist before anything is taken, otherwise the line's controller would leave
    // its cell with no new owner.
    if (!from || !to || from == to) return;
    // The slide has to start while the source cell still owns the view; after TakeBaseController
    // it has been handed on.
    from->PlayMoveToCoordAnim(Int2(RowOf(toCell), ColOf(toCell)));
    to->TransferBaseView(from->TakeBaseController());
}

} // namespace Orvik::Match
