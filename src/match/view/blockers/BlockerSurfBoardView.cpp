/*
 * Builds a 2x2 box of surfboards from several copies of one skeleton template, each frozen on its
 * own animation and stacked by sorting order, with one sprite per board riding a bone of the
 * "empty" copy. PlayDestroy first breaks the rope, when there is one, then hands over to
 * DestroySurfBoard, which takes boards off the front of m_SurfboardList. When the list is empty,
 * PlayBoxDestroy plays the end of the box and removes the root. Delayed steps hold ids and shared
 * or weak pointers instead of the view, so they can run after it is gone.
 */
#include "match/view/blockers/BlockerSurfBoardView.h"

#include "match/model/ItemData.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// This table and the next are read with the same index and must stay in step: a 1 there belongs to
// a blue bone here. Places run up to MaxBlood - 1, so MaxBlood may not exceed the ten entries.
const char* const allRowBoneNam[10] = {"b_white15", "b_blue",  "b_blue2",   "b_white16", "b_white18",
                                       "b_blue3",   "b_blue5", "b_white19", "b_white20", "b_blue4"};
const int surfBoardColor[10] = {0, 1, 1, 0, 0, 1, 1, 0, 0, 1};

BlockerLook SurfLook()
{
    BlockerLook look;
    look.folder = "SurfBoard";
    look.stem = "surfboard";
    look.sprite = false;
    look.cells = 2;
    look.order = 59;
    return look;
}

Platform::SkeletonAnimation* SkeletonAt(SceneObject* o)
{
    return o ? o->GetComponent<Platform::SkeletonAnimation>() : nullptr;
}

// Scale 0 puts the skeleton on an animation and holds it there; a later call with 1 sets it
// moving. The scale acts on the whole skeleton, not on one track.
void Set(Platform::SkeletonAnimation* s, const std::string& name, float scale, int track = 0)
{
    if (!s) return;
    s->SetAnimation(track, name, false);
    s->SetTimeScale(scale);
}
} // namespace

SceneObject* BlockerSurfBoardView::ViewAssets_Resolve(Platform::SceneObjectId id)
{
    return ViewAssets::Resolve(id);
}

Platform::SkeletonAnimation* BlockerSurfBoardView::Part(Platform::SceneObjectId id) const
{
    return SkeletonAt(ViewAssets::Resolve(id));
}

BlockerSurfBoardView::BlockerSurfBoardView(const ItemData& itemData, SceneObject* viewRoot)
    : BlockerSpriteView(SurfLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), viewRoot),
      initialBlood(BlockerLevelOf(itemData))
{
    SceneObject* root = GetView();
    // The root sits at the origin cell; the parts move to the block's centre.
    const Vector3 cell = BoardView::CalcViewPos(itemData.Coord());
    // Undoes the half-cell shift the base constructor gives a 2x2 look; otherwise the shift of the
    // parts below would count twice.
    root->SetLocalPosition({cell.x, cell.y, 0});
    if (SceneObject* sprite = ViewAssets::Resolve(staticView)) sprite->SetLocalPosition({0.5f, -0.5f, 0});
    if (SceneObject* text = ViewAssets::Resolve(label)) text->SetLocalPosition({0.8f, -0.8f, 0});
    const std::string path = ViewAssets::Template("SurfBoard");
    auto part = [&](const char* anim, int order)
    {
        SceneObject* o = ViewAssets::Instantiate(path, root);
        const Platform::Vector3 p = o->LocalPosition();
        o->SetLocalPosition({p.x + 0.5f, p.y - 0.5f, p.z});
        if (auto* s = SkeletonAt(o))
        {
            s->SetSortingOrder(order);
            Set(s, anim, 0.0f);
        }
        return o;
    };
    // From back to front: box back 60, boards from 61 up, bone carrier 71, box front 72, rope 73.
    // A new part has to fit between these.
    boxBg = part("box_down_click", 60)->Id();
    box = part("surfboard_box_up", 72)->Id();
    SceneObject* ropeObj = part("surfboard_rope", 73);
    ropeObj->SetActive(initialBlood > MaxBlood);
    rope = ropeObj->Id();
    SceneObject* emptyObj = part("empty", 71);
    empty = emptyObj->Id();
    const int n = std::min(initialBlood, MaxBlood);
    // With a MaxBlood of 10, three boards take places 0, 5 and 9. A single board takes place 0,
    // which also avoids a division by zero.
    for (int i = 0; i < n; ++i)
    {
        // A short stack spreads over the whole row of places, its first board at the left end and
        // its last at the right, so two boards stand one over each column of the block.
        const int at = n > 1 ? (i * (MaxBlood - 1) + (n - 1) / 2) / (n - 1) : 0;
        const char* sprite = surfBoardColor[at] == 1 ? "SurfBoard_blue" : "SurfBoard_white";
        SceneObject* board = ViewAssets::NewSprite(sprite, root, ViewAssets::Sprite(sprite), "Base", 61 + i);
        board->SetLocalPosition({static_cast<float>(i) * 0.3f, 0, 0});
        board->AddComponent<Platform::BoneFollower>()->SetTarget(SkeletonAt(emptyObj), allRowBoneNam[at]);
        // The last board added is drawn on top and gets order 1. Three boards get 3, 2, 1, and the
        // sort below brings the top one to the front, where removal begins.
        m_SurfboardList->push_back(SurfBoardData{0, board->Id(), n - i});
    }
    std::sort(m_SurfboardList->begin(), m_SurfboardList->end(),
              [](const SurfBoardData& a, const SurfBoardData& b) { return a.Order < b.Order; });
}

int BlockerSurfBoardView::NextBoardOrder() const
{
    if (m_SurfboardList->empty()) return -1;
    auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(m_SurfboardList->front().Obj));
    return sprite ? sprite->SortingOrder() : -1;
}

void BlockerSurfBoardView::PlayClickAnim()
{
    ViewAssets::PlaySound(SoundId::SurfBoardHit);
    if (*isClick) return;
    *isClick = true;
    Set(Part(empty), "empty", 1.0f);
    Set(Part(boxBg), "box_down_click", 1.0f);
    Set(Part(box), "box_up_click", 1.0f);
    std::weak_ptr<bool> flag = isClick;
    ViewAssets::AfterSeconds(1.0f,
                             [flag]()
                             {
                                 if (auto f = flag.lock()) *f = false;
                             });
    SceneObject* r = ViewAssets::Resolve(rope);
    if (r && r->ActiveSelf() && !ropeDestroy) Set(SkeletonAt(r), "rope_click", 1.0f);
}

void BlockerSurfBoardView::PlayDestroy(int originLevel, int matchCount)
{
    blood = std::max(originLevel - matchCount, 0);
    Show(blood);
    // The rope breaks on a hit that finds the view at its starting level, above MaxBlood. With
    // matchCount 0 that hit takes the rope and no board.
    if (originLevel > MaxBlood && originLevel >= initialBlood && !ropeDestroy)
    {
        PlayRopeDestroy();
        ViewAssets::PlaySound(SoundId::SurfBoardDestroy);
        if (matchCount == 0) return;
    }
    DestroySurfBoard(originLevel, matchCount);
}

void BlockerSurfBoardView::DestroySurfBoard(int originLevel, int matchCount)
{
    const int n = static_cast<int>(m_SurfboardList->size());
    if (n < 1)
    {
        PlayBoxDestroy();
        return;
    }
    // While levels remain, matchCount boards leave; when none remain, the whole list goes. With 4
    // boards, level 4 hit by 1 takes one and level 4 hit by 4 takes all. The clamp keeps the erase
    // below within the list.
    const int count = std::clamp(originLevel - matchCount > 0 ? matchCount : n, 0, n);
    auto& tweens = ViewAssets::GetEngine().Tweens();
    const Platform::SceneObjectId containerId = container;
    for (int i = 0; i < count; ++i)
    {
        SceneObject* board = ViewAssets::Resolve((*m_SurfboardList)[static_cast<size_t>(i)].Obj);
        if (!board) continue;
        const Platform::SceneObjectId id = board->Id();
        if (count < n)
        {
            tweens.Scale(board, 1.1f, 0.05f)
                .OnComplete(
                    [id]()
                    {
                        if (SceneObject* b = ViewAssets::Resolve(id)) b->SetActive(false);
                    });
            PlayEveryDestroy(board);
        }
        else
        {
            tweens.Scale(board, 1.1f, 0.05f);
            // The last boards break two frames later, when this view may be gone, so the copy goes
            // under the board's own parent, and nothing is made once the container is destroyed.
            ViewAssets::AfterFrames(
                2,
                [id, containerId]()
                {
                    SceneObject* b = ViewAssets::Resolve(id);
                    if (!b || !ViewAssets::Resolve(containerId)) return;
                    b->SetActive(false);
                    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template("SurfBoard"), b->Parent());
                    copy->SetLocalPosition(b->LocalPosition());
                    // The colour is read from the object name given in the constructor, so
                    // renaming the boards changes which piece animation plays.
                    Set(SkeletonAt(copy),
                        b->Name().find("blue") != std::string::npos ? "surfboard_blue" : "surfboard_white", 1.0f);
                    if (auto* s = SkeletonAt(copy)) s->SetSortingOrder(75);
                    ViewAssets::PlaySound(SoundId::SurfBoardPieceDestroy);
                });
        }
    }
    // Erased at once although the tweens still run: they hold ids, not list entries, and the next
    // hit must start from a board not yet taken.
    m_SurfboardList->erase(m_SurfboardList->begin(), m_SurfboardList->begin() + count);
    if (m_SurfboardList->empty()) PlayBoxDestroy();
}

void BlockerSurfBoardView::PlayEveryDestroy(SceneObject* board)
{
    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template("SurfBoard"), GetView());
    copy->SetLocalPosition(board->LocalPosition());
    if (auto* s = SkeletonAt(copy))
    {
        s->SetSortingOrder(75);
        Set(s, board->Name().find("blue") != std::string::npos ? "surfboard_blue" : "surfboard_white", 1.0f);
    }
    ViewAssets::PlaySound(SoundId::SurfBoardPieceDestroy);
}

void BlockerSurfBoardView::PlayRopeDestroy()
{
    // Set first, so that further hits pass the rope by while it is still breaking.
    ropeDestroy = true;
    auto* s = Part(rope);
    if (!s) return;
    s->SetSortingOrder(76);
    Set(s, "surfboard_rope", 1.0f, 1);
    const Platform::SceneObjectId ropeId = rope;
    s->AddCompleteHandler(
        [ropeId](Platform::TrackEntry&)
        {
            if (SceneObject* r = ViewAssets::Resolve(ropeId)) r->SetActive(false);
        });
}

void BlockerSurfBoardView::PlayBoxDestroy()
{
    gone = true;
    if (SceneObject* b = ViewAssets::Resolve(box)) b->SetActive(false);
    if (SceneObject* sprite = ViewAssets::Resolve(staticView)) sprite->SetActive(false);
    ViewAssets::PlaySound(SoundId::SurfBoardBoxDestroy);
    auto* s = Part(boxBg);
    if (!s) return;
    s->SetSortingOrder(74);
    Set(s, "surfboard_box_down", 1.0f, 1);
    const Platform::SceneObjectId containerId = container;
    // Shared with the handler, so the list is still there if the view is deleted before the
    // animation ends.
    auto list = m_SurfboardList;
    s->AddCompleteHandler(
        [containerId, list](Platform::TrackEntry&)
        {
            for (const SurfBoardData& d : *list)
                if (SceneObject* b = ViewAssets::Resolve(d.Obj)) b->SetActive(false);
            list->clear();
            if (SceneObject* c = ViewAssets::Resolve(containerId))
            {
                // Tweens on the root end before it does, so none is left working on a destroyed
                // object.
                ViewAssets::GetEngine().Tweens().Kill(c->Id(), false);
                ViewAssets::DestroyNow(c);
            }
        });
}

} // namespace Orvik::Match
