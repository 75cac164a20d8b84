/*
 * Builds furniture appear and vanish effects out of engine tweens, and reveals a picture tile by
 * tile through a resumable routine. The GameObjectBorn and GameObjectDie entry points pick a
 * variant and hand it to Born or Die, which start the tweens and return at once; the motion plays
 * in later frames. The tile path has two stages: SplitSpriteRenderer creates transparent tiles,
 * then one of the four corner functions wraps the grid in a RevealRoutine, which shows nothing
 * until it is stepped. The vanish completion and the routine hold object ids and resolve them
 * again when they run, since objects may be gone by then.
 */
#include "town/furniture/AnimationCommonUtil.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <deque>
#include <string>

namespace Orvik
{
namespace
{
using Platform::Vector3;

constexpr float Sixth = 1.0f / 6.0f;

// Reads through r without a check, so callers test for null first.
bool Skipped(const Platform::SpriteRenderer* r)
{
    return r->Object()->Name() == "DontPlaySpine";
}

Platform::TweenManager& Tweens(Platform::SceneObject* o)
{
    return o->GetEngine().Tweens();
}

// Accepts null, which lets Born take a null root.
void ActivateIfInactive(Platform::SceneObject* o)
{
    if (o != nullptr && !o->ActiveSelf()) o->SetActive(true);
}

// Scale steps relative to (sx, sy), z kept.
void ScaleChain(Platform::SceneObject* o, Vector3 base, std::vector<std::pair<float, float>> steps,
                std::vector<float> times)
{
    // Steps and times are paired by index, so times needs at least as many entries as steps. A
    // factor applies to base, not to the step before: with base.x 2, factors 1.2 then 0.6 give 2.4
    // then 1.2.
    Platform::Tween seq = Tweens(o).Sequence();
    for (size_t i = 0; i < steps.size(); ++i)
        seq.Append(Tweens(o).Scale(o, {base.x * steps[i].first, base.y * steps[i].second, base.z}, times[i]));
}

void FadeIn(Platform::SpriteRenderer* r)
{
    // Alpha goes to zero at once, before the tween raises it; any tint the renderer had is
    // replaced by plain white.
    r->SetColor({1, 1, 1, 0});
    Tweens(r->Object()).ColorTo(r, {1, 1, 1, 1}, 1.0f / 3.0f);
}

enum class Appear
{
    Drop,
    Wobble,
    Slide
};

// Move, scale and fade run as separate tweens side by side, so they may end at different times. A
// null list returns before root is activated; an empty one still activates root.
void Born(Platform::SceneObject* root, const AnimationCommonUtil::Renderers* renderers, Appear kind)
{
    if (renderers == nullptr) return;
    ActivateIfInactive(root);
    for (Platform::SpriteRenderer* r : *renderers)
    {
        if (r == nullptr || Skipped(r)) continue;
        Platform::SceneObject* o = r->Object();
        ActivateIfInactive(o);
        // Position and scale are read before anything is changed, because the targets below are
        // computed from them. The piece must therefore be at rest when the effect starts.
        const Vector3 p = o->LocalPosition();
        const Vector3 s = o->LocalScale();
        auto& tw = Tweens(o);
        Platform::Tween move = tw.Sequence();
        switch (kind)
        {
        // With p.y at 2 the piece starts at 2.53, passes 2.2 after a sixth of a second and lands
        // at 2 after a third, while its scale goes on settling until two thirds.
        case Appear::Drop:
            o->SetLocalPosition({p.x, p.y + 0.53f, p.z});
            move.Append(tw.MoveLocalAxis(o, 1, p.y + 0.2f, Sixth)).Append(tw.MoveLocalAxis(o, 1, p.y, Sixth));
            ScaleChain(o, s, {{0.8f, 1.1f}, {1.1f, 0.9f}, {0.95f, 1.05f}, {1.0f, 1.0f}}, {Sixth, Sixth, Sixth, Sixth});
            break;
        case Appear::Wobble:
            o->SetLocalPosition({p.x - 0.06f, p.y + 0.53f, p.z});
            move.Append(tw.MoveLocal(o, {p.x - 0.06f, p.y + 0.44f, p.z}, Sixth))
                .Append(tw.MoveLocalAxis(o, 1, p.y, Sixth));
            ScaleChain(o, s, {{0.9f, 1.1f}, {1.05f, 0.95f}, {1.0f, 1.0f}}, {Sixth, Sixth, Sixth});
            break;
        // The piece waits half a second 1.42 to the left, then slides home in a quarter, 0.75 s in
        // all. Its fade and scale take a third of a second, so they are over before it moves.
        case Appear::Slide:
            o->SetLocalPosition({p.x - 1.42f, p.y, p.z});
            move.AppendInterval(0.5f).Append(tw.MoveLocalAxis(o, 0, p.x, 0.25f));
            ScaleChain(o, s, {{1.1f, 1.1f}, {1.0f, 1.0f}}, {Sixth, Sixth});
            break;
        }
        // Halves only the starting size: the chain's targets came from s, so the piece still ends
        // at full scale.
        o->SetLocalScale({0.5f * s.x, 0.5f * s.y, s.z});
        FadeIn(r);
    }
    // The loop passes over a front piece named DontPlaySpine, so its object is switched on here.
    if (!renderers->empty() && renderers->front() != nullptr) ActivateIfInactive(renderers->front()->Object());
}

// Rocks the object about z in shrinking swings, five steps of a sixth of a second. The last target
// is 0, so it ends upright; any local rotation it had before is dropped.
void Wobble(Platform::SceneObject* o)
{
    o->SetLocalEulerAngles({0, 0, 0});
    auto& tw = Tweens(o);
    Platform::Tween seq = tw.Sequence();
    for (float z : {6.0f, -5.0f, 3.0f, -2.0f, 0.0f})
        seq.Append(tw.RotateLocal(o, {0, 0, z}, Sixth));
}

enum class Vanish
{
    Up,
    UpRight,
    UpLeft
};

// Plays the vanish on the listed pieces and deactivates root when a fade completes. With an empty
// list, or one of nulls, no fade exists and root stays active.
void Die(Platform::SceneObject* root, const AnimationCommonUtil::Renderers& renderers, Vanish kind)
{
    if (root == nullptr) return;
    ActivateIfInactive(root);
    // The fade completes in a later frame, when root may already be destroyed, so the completion
    // keeps its id and not the pointer.
    const Platform::SceneObjectId rootId = root->Id();
    Platform::Engine* engine = &root->GetEngine();
    for (Platform::SpriteRenderer* r : renderers)
    {
        if (r == nullptr) continue;
        Platform::SceneObject* o = r->Object();
        const Vector3 p = o->LocalPosition();
        const Vector3 s = o->LocalScale();
        auto& tw = Tweens(o);
        // Only the move is left out for a skipped piece; it still shrinks and fades, and its fade
        // can hide root too.
        if (!Skipped(r))
        {
            Platform::Tween move = tw.Sequence();
            if (kind == Vanish::Up)
                move.AppendInterval(11.0f / 60.0f).Append(tw.MoveLocalAxis(o, 1, p.y + 2.28f, 1.0f / 3.0f));
            else
                move.AppendInterval(Sixth).Append(
                    tw.MoveLocal(o, {p.x + (kind == Vanish::UpRight ? 1.03f : -1.06f), p.y + 1.34f, p.z}, 1.0f / 3.0f));
        }
        if (kind == Vanish::Up)
            ScaleChain(o, s, {{1.2f, 0.8f}, {0.6f, 1.0f}}, {Sixth, 0.2f});
        else
            ScaleChain(o, s, {{1.2f, 0.8f}, {1.0f, 1.0f}, {0.6f, 1.0f}}, {Sixth, 1.0f / 30.0f, 19.0f / 60.0f});
        // Full white first, so the fade starts from opaque whatever the renderer showed before.
        r->SetColor({1, 1, 1, 1});
        Platform::Tween fade = tw.Sequence();
        // Delay and fade add up to 49/60 s for Up and 36/60 s for the sideways kinds, a little
        // after the moves end at 31/60 s and 30/60 s.
        fade.AppendInterval(kind == Vanish::Up ? 11.0f / 60.0f : 1.0f / 3.0f)
            .Append(tw.ColorTo(r, {1, 1, 1, 0}, kind == Vanish::Up ? 38.0f / 60.0f : 16.0f / 60.0f))
            .OnComplete(
                [engine, rootId]
                {
                    Platform::SceneObject* target = engine->Resolve(rootId);
                    // Each piece's fade runs this; the first to finish hides root and the others
                    // find it inactive.
                    if (target != nullptr && target->ActiveSelf()) target->SetActive(false);
                });
    }
    if (!renderers.empty() && renderers.front() != nullptr) ActivateIfInactive(renderers.front()->Object());
}

// Breadth-first walk over the grid, cut into batches. Step shows one batch and asks for a pause,
// then waits for the last fades, then calls back and finishes.
class RevealRoutine final : public IRoutine
{
public:
    RevealRoutine(const TileGrid& grid, std::function<void()> callBack, float speedIndex, int startRow, int startCol)
        : m_CallBack(std::move(callBack)), m_Speed(speedIndex)
    {
        m_Rows = static_cast<int>(grid.size());
        // The first row sets the column count for the whole grid, so rows must be equally long, as
        // SplitSpriteRenderer makes them.
        m_Cols = m_Rows > 0 ? static_cast<int>(grid[0].size()) : 0;
        for (const auto& row : grid)
        {
            std::vector<Platform::SceneObjectId> ids;
            for (Platform::SceneObject* o : row)
                ids.push_back(o != nullptr ? o->Id() : Platform::SceneObjectId{});
            m_Grid.push_back(std::move(ids));
        }
        m_Visited.assign(size_t(m_Rows), std::vector<bool>(size_t(m_Cols), false));
        // The fraction is cut off: speed 3.7 gives batches of 3. Below 1 this becomes 0, and Step
        // then shows one tile at a time.
        m_PerBatch = static_cast<int>(speedIndex);
        // An empty grid queues nothing; Step then goes straight to the closing wait and the
        // callback still runs.
        if (m_Rows > 0 && m_Cols > 0 && startRow >= 0 && startCol >= 0)
        {
            m_Queue.push_back({startRow, startCol});
            m_Visited[size_t(startRow)][size_t(startCol)] = true;
        }
    }

    RoutineWait Step() override
    {
        if (m_Done)
        {
            if (m_CallBack) m_CallBack();
            return RoutineWait::Finish();
        }
        while (!m_Queue.empty())
        {
            const auto [r, c] = m_Queue.front();
            m_Queue.pop_front();
            Reveal(r, c);
            // Right, up, left, down, as row 0 is the bottom. From (0, 0) a 2 x 2 grid shows (0,
            // 0), (0, 1), (1, 0), (1, 1).
            const int next[4][2] = {{r, c + 1}, {r + 1, c}, {r, c - 1}, {r - 1, c}};
            for (const auto& n : next)
                if (n[0] >= 0 && n[0] < m_Rows && n[1] >= 0 && n[1] < m_Cols && !m_Visited[size_t(n[0])][size_t(n[1])])
                {
                    // Marked when queued, not when shown; otherwise a tile reached from two
                    // neighbours would be queued twice.
                    m_Visited[size_t(n[0])][size_t(n[1])] = true;
                    m_Queue.push_back({n[0], n[1]});
                }
            if (++m_Counter >= m_PerBatch)
            {
                m_Counter = 0;
                // Batch and pause grow together: speed 2 shows 2 tiles per 0.02 s, speed 5 shows 5
                // per 0.05 s. A higher value gives coarser steps rather than a faster reveal.
                return RoutineWait::ForSeconds(m_Speed * 0.01);
            }
        }
        m_Done = true;
        // As long as the fade in Reveal, so the callback does not come while the last tiles are
        // still fading in.
        return RoutineWait::ForSeconds(0.5);
    }

    std::vector<std::pair<int, int>> order; // tiles in the order they began to show

private:
    void Reveal(int r, int c)
    {
        // Recorded before the lookup, so tiles whose object is gone are listed as well.
        order.push_back({r, c});
        Platform::Engine* engine = Platform::Engine::Current();
        Platform::SceneObject* o = engine != nullptr ? engine->Resolve(m_Grid[size_t(r)][size_t(c)]) : nullptr;
        if (o == nullptr) return;
        if (auto* sprite = o->GetComponent<Platform::SpriteRenderer>())
            engine->Tweens().ColorTo(sprite, {1, 1, 1, 1}, 0.5f);
    }

    std::vector<std::vector<Platform::SceneObjectId>> m_Grid;
    std::vector<std::vector<bool>> m_Visited;
    std::deque<std::pair<int, int>> m_Queue;
    std::function<void()> m_CallBack;
    float m_Speed = 1.0f;
    int m_Rows = 0;
    int m_Cols = 0;
    int m_PerBatch = 1;
    int m_Counter = 0;
    bool m_Done = false;
};

int Rows(const TileGrid& g)
{
    return static_cast<int>(g.size());
}
int Cols(const TileGrid& g)
{
    return g.empty() ? 0 : static_cast<int>(g[0].size());
}
} // namespace

void AnimationCommonUtil::GameObjectBorn1(Platform::SceneObject* root, const Renderers* renderers)
{
    Born(root, renderers, Appear::Drop);
}

// Adds a rocking motion to the Wobble entrance. With rotate given, that object swings as one;
// without it each piece swings by itself.
void AnimationCommonUtil::GameObjectBorn2(Platform::SceneObject* root, Platform::SceneObject* rotate,
                                          const Renderers* renderers)
{
    Born(root, renderers, Appear::Wobble);
    if (renderers == nullptr) return;
    if (rotate != nullptr)
    {
        if (rotate->Name() != "DontPlaySpine") Wobble(rotate);
        if (!renderers->empty() && renderers->front() != nullptr) ActivateIfInactive(renderers->front()->Object());
        return;
    }
    for (Platform::SpriteRenderer* r : *renderers)
        if (r != nullptr && !Skipped(r))
        {
            Wobble(r->Object());
            ActivateIfInactive(r->Object());
        }
}

void AnimationCommonUtil::GameObjectBorn3(Platform::SceneObject* root, const Renderers* renderers)
{
    Born(root, renderers, Appear::Slide);
}

void AnimationCommonUtil::GameObjectDie1(Platform::SceneObject* root, const Renderers& renderers)
{
    Die(root, renderers, Vanish::Up);
}

void AnimationCommonUtil::GameObjectDie2(Platform::SceneObject* root, const Renderers& renderers)
{
    Die(root, renderers, Vanish::UpRight);
}

void AnimationCommonUtil::GameObjectDie3(Platform::SceneObject* root, const Renderers& renderers)
{
    Die(root, renderers, Vanish::UpLeft);
}

TileGrid AnimationCommonUtil::SplitSpriteRenderer(Platform::SpriteRenderer* sr, Platform::SceneObject* parent,
                                                  int width, int heigh)
{
    // The grid stays empty for a null renderer or a size below 1, and no object is created.
    TileGrid grid;
    if (sr == nullptr || heigh < 1 || width < 1) return grid;
    Platform::Engine& engine = sr->GetEngine();
    // The picture's size in pixels (100 per world unit); tiles keep four decimals.
    Platform::Vector2 pixels{100.0f, 100.0f};
    if (Platform::IRenderer* renderer = engine.Renderer())
        if (auto size = renderer->ImageSize(sr->Sprite())) pixels = *size;
    // A draw size set on the renderer wins over the image's own size; 100 x 100 remains when
    // neither is known.
    if (auto drawn = sr->DrawSize()) pixels = {drawn->x * 100.0f, drawn->y * 100.0f};
    const long long wp = static_cast<long long>(pixels.x * 10000.0f);
    const long long hp = static_cast<long long>(pixels.y * 10000.0f);
    // Integer division cuts the tile size to four decimals: 250 pixels over 3 columns gives
    // 2500000 / 3 = 833333, or 83.3333 pixels and 0.833333 world units.
    const long long cw = wp / width;
    const long long ch = hp / heigh;
    const float tileW = float(cw) / 10000.0f / 100.0f;
    const float tileH = float(ch) / 10000.0f / 100.0f;
    const float s = sr->Object()->Parent() != nullptr ? sr->Object()->Parent()->LocalScale().x : 1.0f;
    const Vector3 centre = sr->Object()->Position();
    // Lower left corner: dividing by 200 gives half the size in world units. A picture 300 pixels
    // wide centred at x 5 starts at 3.5.
    const Vector3 min = {centre.x - pixels.x / 200.0f, centre.y - pixels.y / 200.0f, centre.z};
    grid.assign(size_t(heigh), std::vector<Platform::SceneObject*>(size_t(width), nullptr));
    for (int r = 0; r < heigh; ++r)
        for (int c = 0; c < width; ++c)
        {
            Platform::SceneObject* tile = engine.CreateObject("Tile_" + std::to_string(r) + "_" + std::to_string(c));
            tile->SetParent(parent, false);
            tile->SetPosition(min + Vector3{tileW * float(c), tileH * float(r), 0.0f} * s);
            auto* piece = tile->AddComponent<Platform::SpriteRenderer>();
            piece->SetSprite(sr->Sprite());
            piece->SetDrawSize(Platform::Vector2{tileW, tileH});
            piece->SetColor({1, 1, 1, 0});
            grid[size_t(r)][size_t(c)] = tile;
        }
    return grid;
}

std::unique_ptr<IRoutine> AnimationCommonUtil::BornLeftButtom(const TileGrid& grid, std::function<void()> callBack,
                                                              float speedIndex)
{
    return std::make_unique<RevealRoutine>(grid, std::move(callBack), speedIndex, 0, 0);
}

std::unique_ptr<IRoutine> AnimationCommonUtil::BornLeftTop(const TileGrid& grid, std::function<void()> callBack,
                                                           float speedIndex)
{
    // The last row is the top one. For an empty grid this passes -1, which the routine does not
    // queue.
    return std::make_unique<RevealRoutine>(grid, std::move(callBack), speedIndex, Rows(grid) - 1, 0);
}

std::unique_ptr<IRoutine> AnimationCommonUtil::BornRightButtom(const TileGrid& grid, std::function<void()> callBack,
                                                               float speedIndex)
{
    return std::make_unique<RevealRoutine>(grid, std::move(callBack), speedIndex, 0, Cols(grid) - 1);
}

std::unique_ptr<IRoutine> AnimationCommonUtil::BornRightTop(const TileGrid& grid, std::function<void()> callBack,
                                                            float speedIndex)
{
    return std::make_unique<RevealRoutine>(grid, std::move(callBack), speedIndex, Rows(grid) - 1, Cols(grid) - 1);
}

} // namespace Orvik
