/*
 * Draws a curtain over a block of cells, with a physics rope that carries the goal icon and its
 * remaining count. The constructor reads and clamps the size, makes the container, then builds the
 * cloth and after it the rope; the parts are kept as object ids and looked up at each use. The
 * rope is a chain of hinged bodies from a fixed top down to the icon, so a push on the icon's body
 * swings it. Taps and collected pieces share one push timer, and RefreshText lowers the count.
 * PlayDestroy breaks the rope, raises the cloth, fades the rods and removes the container by
 * timers that must stay in step with one another.
 */
#include "match/view/blockers/BlockerCurtainView.h"

#include "match/model/BoardData.h"
#include "match/model/components/FloorComponents.h"
#include "match/model/presentation/CurtainLayout.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/CoverViewSupport.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <string>

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// Every rope segment gets this mass, because the others are cloned from the first one.
constexpr float kSegmentMass = 0.01f;
constexpr float kRopeDrag = 2.5f;
constexpr float kSegmentBend = 15.0f; // degrees a segment may turn against the one above

// The rope as it comes: a fixed top "Begin", the first segment "Prefab0" hinged to it and
// the end weight "TargetItemEnd", in this sibling order.
SceneObject* MakeRope(SceneObject* parent)
{
    SceneObject* rope = ViewAssets::NewObject("Rope", parent);
    SceneObject* begin = ViewAssets::NewObject("Begin", rope);
    // A kinematic body is not moved by gravity or by the pull of the joints, so the rope hangs
    // from this point.
    begin->AddComponent<Platform::Rigidbody2D>()->SetBodyType(Platform::RigidbodyType2D::Kinematic);
    SceneObject* first = ViewAssets::NewSprite("Prefab0", rope, ViewAssets::Sprite("Curtain/Rope"), "Upper", 0);
    first->SetLocalPosition({0.0f, CurtainLayout::FirstSegmentY, 0.0f});
    auto* body = first->AddComponent<Platform::Rigidbody2D>();
    body->SetMass(kSegmentMass);
    body->SetDrag(kRopeDrag);
    first->AddComponent<Platform::BoxCollider2D>()->SetSize({0.05f, CurtainLayout::SegmentGap});
    auto* hinge = first->AddComponent<Platform::HingeJoint2D>();
    hinge->SetConnectedBody(begin->GetComponent<Platform::Rigidbody2D>());
    hinge->SetUseLimits(true);
    hinge->SetLimits({-kSegmentBend, kSegmentBend});
    SceneObject* end = ViewAssets::NewObject("TargetItemEnd", rope);
    auto* endBody = end->AddComponent<Platform::Rigidbody2D>();
    endBody->SetMass(0.001f);
    endBody->SetDrag(kRopeDrag);
    // Left unconnected here; BuildRopeView ties it to the goal icon once that has a body.
    end->AddComponent<Platform::HingeJoint2D>();
    return rope;
}

// The goal icon: a sprite whose first child is the count and whose second is its shadow.
SceneObject* MakeTargetItem(SceneObject* parent)
{
    // The child order matters: InitTargetNum takes the icon as child 0, and the count and its
    // shadow as the icon's children 0 and 1.
    SceneObject* item = ViewAssets::NewObject("TargetItem", parent);
    SceneObject* icon = ViewAssets::NewSprite("Icon", item, ViewAssets::Sprite("Curtain/Base1"), "Upper", 0);
    constexpr float drop = 0.05f; // the figures a little under the icon's middle
    SceneObject* num = ViewAssets::NewLabel("0", icon, 0);
    num->SetName("Num");
    num->SetLocalPosition({0.0f, -drop, 0.0f});
    SceneObject* shadow = ViewAssets::NewLabelShadow("0", icon, 0);
    shadow->SetName("NumShadow");
    shadow->SetLocalPosition({ViewAssets::LabelCast.x, ViewAssets::LabelCast.y - drop, 0.0f});
    return item;
}

// Gives null both when the object is gone and when it has no label, so callers test a single
// result.
Platform::TextLabel* LabelOf(Platform::SceneObjectId id)
{
    SceneObject* o = ViewAssets::Resolve(id);
    return o ? o->GetComponent<Platform::TextLabel>() : nullptr;
}

// Sprite of a curtain piece by its place: rows top, between, bottom; columns left, inner, right.
std::string PieceSprite(int r, int c, int rows, int cols)
{
    // The top test comes first, so a curtain of one row uses the top pieces; likewise one column
    // uses the left ones. In a 3 by 4 curtain, row 1 and column 3 give band 1 and side 2, so the
    // sprite is "Curtain/6".
    const int band = r == 0 ? 0 : (r == rows - 1 ? 2 : 1);
    const int side = c == 0 ? 0 : (c == cols - 1 ? 2 : 1);
    return "Curtain/" + std::to_string(band * 3 + side + 1);
}
} // namespace

BlockerCurtainView::BlockerCurtainView(const BoardData& boardData, SceneObject* viewRoot)
{
    const Int2 coord = boardData.Coord();
    // The coordinate holds the row in x and the column in y, the reverse of screen axes.
    row = coord.x;
    col = coord.y;
    if (const CurtainBlocker* data = boardData.GetComponent<CurtainBlocker>())
    {
        curtainData.level = data->Level;
        curtainData.color = static_cast<int>(data->ColorType);
        // The clamped size is what the rest of the view uses, for the cloth, rope length and
        // offsets alike; a size that had to be changed is logged.
        curtainData.rows = CurtainLayout::ClampRows(data->Row);
        curtainData.cols = CurtainLayout::ClampCols(data->Col);
        if (curtainData.rows != data->Row || curtainData.cols != data->Col)
            Platform::Log::Error("curtain at {0}_{1}: size {2}x{3} outside the board, drawn as {4}x{5}", col, row,
                                 data->Row, data->Col, curtainData.rows, curtainData.cols);
    }
    SceneObject* root = CoverViewSupport::NewContainer(viewRoot, coord, "_Curtain");
    // The id must be stored before the two build calls, since both find their parent through
    // GetView.
    container = root->Id();
    showRow = curtainData.rows;
    // Set before the rope is built, because InitTargetNum already prints this number.
    originLevel = curtainData.level;
    BuildCurtainView();
    BuildRopeView();
}

SceneObject* BlockerCurtainView::GetView() const
{
    return ViewAssets::Resolve(container);
}
SceneObject* BlockerCurtainView::Rope() const
{
    return ViewAssets::Resolve(_ropeItem);
}
SceneObject* BlockerCurtainView::ParticleCircle() const
{
    return ViewAssets::Resolve(particleCircle);
}
Platform::TextLabel* BlockerCurtainView::NumText() const
{
    return LabelOf(numText);
}
Platform::TextLabel* BlockerCurtainView::NumTextShadow() const
{
    return LabelOf(numTextShadow);
}

Platform::Rigidbody2D* BlockerCurtainView::TargetBody() const
{
    SceneObject* target = ViewAssets::Resolve(targetItem);
    return target ? target->GetComponent<Platform::Rigidbody2D>() : nullptr;
}

SceneObject* BlockerCurtainView::FindChildByName(SceneObject* go, std::string_view name)
{
    return CoverViewSupport::FindChildByName(go, name);
}

int BlockerCurtainView::CaleRopeGridItemCount(int rows)
{
    return CurtainLayout::RopeSegmentCount(rows);
}

// The resting place worked out from the cell and the curtain's size; it does not follow the
// swinging rope.
Vector3 BlockerCurtainView::GetTargetPosition() const
{
    const Vector3 at = BoardView::CalcViewPos(static_cast<float>(row), static_cast<float>(col));
    const Vector3 offset = CurtainLayout::TargetOffset(curtainData.rows, curtainData.cols);
    return {at.x + offset.x, at.y + offset.y, at.z + offset.z};
}

Vector3 BlockerCurtainView::TargetIconPosition() const
{
    SceneObject* target = ViewAssets::Resolve(targetItem);
    SceneObject* root = GetView();
    // Without the icon or a parent to measure against, the calculated resting place is used.
    if (!target || !root || !root->Parent()) return GetTargetPosition();
    // The icon's present position, swing included, turned into the space of the container's
    // parent.
    return ViewAssets::FromEngine(root->Parent()->InverseTransformPoint(target->Position()));
}

void BlockerCurtainView::InitMask(Platform::Vector3 pos)
{
    SceneObject* mask = ViewAssets::NewObject("mask", GetView());
    auto* sprite = mask->AddComponent<Platform::SpriteMask>();
    sprite->SetSprite(ViewAssets::Sprite("Tile/tile_mask"));
    sprite->SetCustomRangeActive(true);
    sprite->SetSortingLayerName("Upper");
    // Rows weigh double, so a curtain lower on the board sorts above one higher up in the same
    // column: row 2, column 3 gives 7, and row 3, column 3 gives 9.
    const int base = col + 2 * row;
    // The range is set around base + Order, where the cloth pieces sort. The rods at +2 and the
    // rope at +3 lie above it.
    sprite->SetBackSortingOrder(base + Order - 1);
    sprite->SetFrontSortingOrder(base + Order + 1);
    // over its own cell, a little into its neighbours' so the pieces join without a seam
    mask->SetLocalPosition({pos.x - 0.52f, pos.y - 0.52f, 0.0f});
    mask->SetLocalScale({1.04f, 1.04f, 1.04f});
}

void BlockerCurtainView::InitShadow(SceneObject* piece, int order)
{
    const float cols = static_cast<float>(curtainData.cols);
    // Under the bottom row's hem, across the curtain, so it shades the board between the
    // scallops; a mask of one cell would cut it to that cell.
    SceneObject* shadow = ViewAssets::NewSprite("shaow", piece, ViewAssets::Sprite("Curtain/Shadow"), "Upper", order);
    // The parent piece is in the leftmost column, so the offset moves the shadow to the middle:
    // three columns give 1.0, and four give 1.5.
    shadow->SetLocalPosition({(cols - 1.0f) * 0.5f, -0.4f, 0.0f});
    shadow->SetLocalScale({cols, 0.2f, 1.0f});
}

void BlockerCurtainView::BuildCurtainView()
{
    SceneObject* root = GetView();
    const int base = col + 2 * row;
    const int rows = curtainData.rows, cols = curtainData.cols;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
        {
            const float x = static_cast<float>(c), y = -static_cast<float>(r);
            InitMask({x, y, 0.0f});
            const std::string sprite = PieceSprite(r, c, rows, cols);
            SceneObject* piece = ViewAssets::NewSprite(sprite, root, ViewAssets::Sprite(sprite), "Upper", base + Order);
            // The masks stay in place, so cloth that moves out of the covered cells disappears
            // from sight; the rise in PlayDestroy relies on this.
            ViewAssets::SpriteOf(piece)->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
            piece->SetLocalPosition({x, r == 0 ? 0.0f : y - 0.02f, 0.0f});
            curtainList.push_back(piece->Id());
            if (r == 0)
            {
                // Rods are made for the top row only, as "Curtain/1_1" at the left, "Curtain/3_3"
                // at the right and "Curtain/2_2" between; a single column takes the left one.
                const int side = c == 0 ? 1 : (c == cols - 1 ? 3 : 2);
                const std::string rod = "Curtain/" + std::to_string(side) + "_" + std::to_string(side);
                SceneObject* top = ViewAssets::NewSprite(rod, root, ViewAssets::Sprite(rod), "Upper", base + Order + 2);
                top->SetLocalPosition({x, 0.0f, 0.0f});
                topList.push_back(top->Id());
            }
            // One shadow serves the whole curtain, hung on the bottom left piece so that it rises
            // with the cloth. A curtain of one row gets none.
            if (r == rows - 1 && c == 0 && rows >= 2) InitShadow(piece, base + Order - 1);
        }
}

void BlockerCurtainView::BuildRopeView()
{
    SceneObject* root = GetView();
    const int base = col + 2 * row;
    SceneObject* rope = MakeRope(root);
    _ropeItem = rope->Id();
    rope->SetLocalPosition(ViewAssets::ToEngine(CurtainLayout::RopeOffset(curtainData.cols)));
    rope->SetActive(false); // built hidden; bodies start when it is shown
    SceneObject* first = rope->Find("Prefab0");
    first->SetName("0");
    // Set before the loop so that the clones take over this sorting order along with the body,
    // collider and hinge limits.
    if (auto* sprite = ViewAssets::SpriteOf(first)) sprite->SetSortingOrder(base + Order + 3);

    auto& engine = ViewAssets::GetEngine();
    const int n = CaleRopeGridItemCount(curtainData.rows);
    const Platform::Vector3 firstAt = first->LocalPosition();
    const Platform::Vector3 ropeAt = rope->LocalPosition();
    SceneObject* last = first;
    for (int k = 1; k <= n; ++k)
    {
        SceneObject* segment = engine.Instantiate(*first, rope);
        segment->SetLocalPosition(
            {firstAt.x, firstAt.y - CurtainLayout::SegmentGap * static_cast<float>(k), firstAt.z});
        // Begin is child 0 and the first segment child 1, so segment k belongs at k + 1, ahead of
        // "TargetItemEnd". The lookup of the body above depends on this order.
        segment->SetSiblingIndex(k + 1);
        segment->SetName(std::to_string(k));
        if (auto* hinge = segment->GetComponent<Platform::HingeJoint2D>())
        {
            // Child k is the segment just above: for k = 1 it is the first segment, for k = 2 it
            // is segment 1.
            SceneObject* before = rope->Child(k);
            hinge->SetConnectedBody(before ? before->GetComponent<Platform::Rigidbody2D>() : nullptr);
            const Platform::Vector3 local = segment->LocalPosition();
            hinge->SetConnectedAnchor({local.x, local.y});
        }
        ropeList.push_back(segment->Id());
        // One burst for every fourth segment. The segment is already in ropeList, so the list's
        // size equals k here and the burst lies k gaps below the rope's origin.
        if (k % 4 == 0)
        {
            SceneObject* particle = ViewAssets::Instantiate(
                ViewAssets::Particle("Effect_chuanglianshengzi_posui/Effect_chuanglianshengzi_posui"), root);
            particle->SetLocalPosition(
                {ropeAt.x, ropeAt.y - CurtainLayout::SegmentGap * static_cast<float>(ropeList.size()), ropeAt.z});
            particle->SetActive(false);
            particleList.push_back(particle->Id());
        }
        last = segment;
    }
    // The first segment and the fixed top join the list only after the loop, since the burst
    // positions above count its entries. PlayDestroy hides all of them together.
    ropeList.push_back(first->Id());
    if (SceneObject* begin = rope->Find("Begin")) ropeList.push_back(begin->Id());
    // A rope this short got no burst in the loop, so it gets one at its origin; the list therefore
    // has at least one entry.
    if (n <= 3)
    {
        SceneObject* particle = ViewAssets::Instantiate(
            ViewAssets::Particle("Effect_chuanglianshengzi_posui/Effect_chuanglianshengzi_posui"), root);
        particle->SetLocalPosition(ropeAt);
        particle->SetActive(false);
        particleList.push_back(particle->Id());
    }

    // The order is fixed: InitTargetNum makes the icon, AddComponent gives it a body and hangs it
    // on the last segment, and InitParticleCircle copies the position set there.
    InitTargetNum();
    AddComponent(last->GetComponent<Platform::Rigidbody2D>());
    InitParticleCircle();

    SceneObject* target = ViewAssets::Resolve(targetItem);
    if (SceneObject* end = rope->Find("TargetItemEnd"))
    {
        if (auto* hinge = end->GetComponent<Platform::HingeJoint2D>())
            hinge->SetConnectedBody(target ? target->GetComponent<Platform::Rigidbody2D>() : nullptr);
        end->SetLocalPosition({0.0f, (target ? target->LocalPosition().y : 0.0f) - 0.5f, 0.0f});
    }
    // Shown only when all bodies and joints are connected, so the simulation does not start on a
    // half-built chain.
    rope->SetActive(true);
}

void BlockerCurtainView::InitTargetNum()
{
    const int base = col + 2 * row;
    SceneObject* item = MakeTargetItem(Rope());
    targetItem = item->Id();
    SceneObject* icon = item->Child(0);
    if (auto* sprite = ViewAssets::SpriteOf(icon))
    {
        // Replaces the placeholder sprite from MakeTargetItem with the one for the curtain's
        // colour. Icon, shadow and figures then sort at +5, +6 and +7, above the rope at +3.
        sprite->SetSprite(ViewAssets::Sprite("Curtain/Base" + std::to_string(curtainData.color)));
        sprite->SetSortingOrder(base + Order + 5);
    }
    SceneObject* num = icon ? icon->Child(0) : nullptr;
    SceneObject* shadow = icon ? icon->Child(1) : nullptr;
    numText = ViewAssets::IdOf(num);
    numTextShadow = ViewAssets::IdOf(shadow);
    if (auto* t = NumText()) t->SetSortingOrder(base + Order + 7);
    if (auto* t = NumTextShadow()) t->SetSortingOrder(base + Order + 6);
    ShowCount();
}

// Needs the icon from InitTargetNum and does nothing without it. Its hinge turns at most 10
// degrees either way, less than the 15 allowed between rope segments.
void BlockerCurtainView::AddComponent(Platform::Rigidbody2D* connectBody)
{
    SceneObject* target = ViewAssets::Resolve(targetItem);
    if (!target) return;
    auto* body = target->AddComponent<Platform::Rigidbody2D>();
    body->SetMass(0.001f);
    body->SetDrag(2.5f);
    body->SetAngularDrag(0.05f);
    target->AddComponent<Platform::BoxCollider2D>()->SetSize({0.56f, 0.59f});
    auto* hinge = target->AddComponent<Platform::HingeJoint2D>();
    hinge->SetConnectedBody(connectBody);
    hinge->SetAutoConfigureConnectedAnchor(true);
    hinge->SetAnchor({0.0f, 0.3f});
    hinge->SetUseLimits(true);
    hinge->SetLimits({-10.0f, 10.0f});
    // The icon hangs TargetBelow under the last segment, or under the rope's origin if there is no
    // body to hang from.
    const float lastY = connectBody && connectBody->Object() ? connectBody->Object()->LocalPosition().y : 0.0f;
    target->SetLocalPosition({0.0f, lastY - CurtainLayout::TargetBelow, 0.0f});
    const Platform::Vector3 local = target->LocalPosition();
    hinge->SetConnectedAnchor({local.x, local.y});
}

void BlockerCurtainView::InitParticleCircle()
{
    SceneObject* target = ViewAssets::Resolve(targetItem);
    SceneObject* circle =
        ViewAssets::Instantiate(ViewAssets::Particle("Effect_chuanglian_yuanpan/Effect_chuanglian_yuanpan"), Rope());
    if (target) circle->SetLocalPosition(target->LocalPosition());
    circle->SetActive(false);
    particleCircle = circle->Id();
}

void BlockerCurtainView::ShowCount()
{
    const std::string text = std::to_string(originLevel);
    if (auto* t = NumText()) t->SetText(text);
    if (auto* t = NumTextShadow()) t->SetText(text);
}

// Drops a push that comes less than spacing seconds after the last accepted one, and tells the
// caller so. Taps and collects share the timestamp, so a collect can also hold back the swing of a
// tap. Real time is used, so a changed game speed does not alter the gap.
bool BlockerCurtainView::Push(Platform::Vector2 force, double spacing)
{
    const double now = Platform::Time::RealtimeSinceStartup();
    if (now - _fLastForceTime < spacing) return false;
    _fLastForceTime = now;
    if (auto* body = TargetBody()) body->AddRelativeForce(force);
    return true;
}

void BlockerCurtainView::PlayClickAnim(Int2 coord)
{
    // The middle column of the curtain: col 2 with three columns gives 3.0. A tap on column 2
    // pushes with 0.09, one on column 3 or 4 with -0.09.
    const float centre = static_cast<float>(col) + (static_cast<float>(curtainData.cols) - 1.0f) * 0.5f;
    const float s = centre > static_cast<float>(coord.y) ? 0.09f : -0.09f;
    // The sound depends on the push being accepted, so quick taps do not pile up sounds.
    // PlayCollectAnim plays its sound either way.
    if (Push({s, s}, 0.5)) ViewAssets::PlaySound(SoundId::CurtainHit);
}

void BlockerCurtainView::PlayCollectAnim()
{
    ViewAssets::PlaySound(SoundId::CurtainCollect);
    Push({0.09f, 0.0f}, 0.35);
}

// Counts down from the view's own originLevel and ignores the level passed in. With 3 left and a
// matchCount of 5 it shows 0; once at 0, further calls only play the swing and the burst.
void BlockerCurtainView::RefreshText(int /*originLevel*/, int matchCount)
{
    if (originLevel > 0)
    {
        // More pieces than the count never show a negative count.
        originLevel = std::max(0, originLevel - matchCount);
        ShowCount();
    }
    PlayCollectAnim();
    SceneObject* num = ViewAssets::Resolve(numText);
    if (!num || !num->Parent()) return;
    SceneObject* particle = ViewAssets::Instantiate(
        ViewAssets::Particle("Effect_chuanglian_shouji/Effect_chuanglian_shouji"), num->Parent());
    particle->SetPosition(num->Position());
    ViewAssets::DestroyAfter(particle, 1.0f);
}

void BlockerCurtainView::PlayDestroy(int /*originLevel*/, int /*matchCount*/)
{
    if (SceneObject* t = ViewAssets::Resolve(numText)) t->SetActive(false);
    if (SceneObject* t = ViewAssets::Resolve(numTextShadow)) t->SetActive(false);
    ViewAssets::PlaySound(SoundId::CurtainDestroy);
    // The delayed steps hold ids only: the view object may be gone by then.
    ViewAssets::AfterSeconds(0.6f,
                             [pieces = curtainList, rods = topList, height = static_cast<float>(showRow) - 0.5f]
                             {
                                 auto& tweens = ViewAssets::GetEngine().Tweens();
                                 for (Platform::SceneObjectId id : pieces)
                                     if (SceneObject* piece = ViewAssets::Resolve(id))
                                         tweens.MoveLocalAxis(piece, 1, height, 1.0f);
                                 for (Platform::SceneObjectId id : rods)
                                     if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(id)))
                                         tweens.ColorTo(sprite, {1.0f, 1.0f, 1.0f, 0.0f}, 1.0f);
                             });
    // The parts are hidden one by one and the rope object stays active, because the circle effect
    // switched on below is its child.
    for (Platform::SceneObjectId id : ropeList)
        if (SceneObject* o = ViewAssets::Resolve(id)) o->SetActive(false);
    for (Platform::SceneObjectId id : particleList)
        if (SceneObject* o = ViewAssets::Resolve(id)) o->SetActive(true);
    if (SceneObject* t = ViewAssets::Resolve(targetItem)) t->SetActive(false);
    if (SceneObject* c = ParticleCircle()) c->SetActive(true);
    // Switches off the rope object with the circle still in it, and the end weight, which is not
    // in ropeList.
    ViewAssets::AfterSeconds(1.0f,
                             [rope = _ropeItem]
                             {
                                 if (SceneObject* r = ViewAssets::Resolve(rope)) r->SetActive(false);
                             });
    // Takes everything under the container with it, so a longer cloth or rod animation needs a
    // longer delay here.
    ViewAssets::DestroyAfter(GetView(), 1.7f);
}

} // namespace Orvik::Match
