/*
 * Plays the kitchen's steps as tweens on scene objects that are looked up by name under the
 * "MiniGameView" object. Objects are remembered by id and resolved again at each use, because the
 * scene may drop them between steps or during a tween. A step that takes a callback runs it at
 * once when its parts or the engine are missing, so the model's chain goes on without pictures.
 * Tweens pass through Keep, which holds them so the destructor can stop them.
 */
#include "level/minigame/KitchenStage.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"

namespace Orvik
{

namespace
{
constexpr float TrailTime = 1.0f / 3.0f;
// Shorter than the 0.35 s the model waits after pouring, so the cream lands about 0.05 s before
// the cake's step begins.
constexpr float PourTime = 0.3f;
constexpr float WalkTime = 0.45f;
constexpr float RiseTime = 0.4f;
constexpr float FlyTime = 0.55f;

Platform::Engine* Current()
{
    return Platform::Engine::Current();
}

// Gives null without an engine or with an empty id, so callers must test the result. A non-null
// result also proves there is an engine, which is why the tween callbacks use Current() directly
// after it.
Platform::SceneObject* Resolve(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Current();
    return engine != nullptr && id ? engine->Resolve(id) : nullptr;
}

// Reads the colour back and changes only its alpha, so the tint is kept. Objects without a sprite
// renderer are left as they are.
void SetAlpha(Platform::SceneObject* o, float alpha)
{
    if (o == nullptr) return;
    if (auto* picture = o->GetComponent<Platform::SpriteRenderer>())
    {
        Platform::Color c = picture->GetColor();
        c.a = alpha;
        picture->SetColor(c);
    }
}

const char* GoalIconName(LevelTargetType type)
{
    switch (type)
    {
    case LevelTargetType::BaseRed:
        return "icon_red";
    case LevelTargetType::BaseYellow:
        return "icon_yellow";
    case LevelTargetType::BaseBlue:
        return "icon_blue";
    default:
        return nullptr;
    }
}
} // namespace

KitchenStage::~KitchenStage()
{
    // The model that owns the stage goes with the level: nothing it asked for may call back.
    for (Platform::Tween& t : m_Tweens)
        t.Kill(false);
}

std::optional<std::string> KitchenStage::StandName(LevelTargetType type)
{
    switch (type)
    {
    case LevelTargetType::BaseRed:
        return "StandRed";
    case LevelTargetType::BaseYellow:
        return "StandYellow";
    case LevelTargetType::BaseBlue:
        return "StandBlue";
    default:
        return std::nullopt;
    }
}

// Returns true even if the kitchen is not found yet. The steps cope with missing parts themselves,
// so a late screen does not count as a failed build.
bool KitchenStage::Build()
{
    // The screen may open after the level asks; the kitchen is looked up again on first use.
    Kitchen();
    return true;
}

Platform::SceneObject* KitchenStage::Kitchen()
{
    // The remembered id is tried first; the search by name runs only when it no longer resolves,
    // for example after the screen was rebuilt.
    if (Platform::SceneObject* kitchen = Resolve(m_Kitchen)) return kitchen;
    Platform::Engine* engine = Current();
    Platform::SceneObject* view = engine != nullptr ? engine->Find("MiniGameView") : nullptr;
    Platform::SceneObject* kitchen = view != nullptr ? view->FindDeep("Kitchen") : nullptr;
    if (kitchen == nullptr) return nullptr;
    m_Kitchen = kitchen->Id();
    // The goals are looked up only together with the kitchen. If they are missing at that moment,
    // GoalIcon gives null and the flights use their fallback positions.
    if (Platform::SceneObject* goals = view->FindDeep("_ItemContent")) m_Goals = goals->Id();
    Platform::Log::Info("mini-game: the kitchen is drawn");
    return kitchen;
}

// Builds a path below the kitchen, such as "StandRed/Drop" for the red drop. Null means a type
// without a stand, no kitchen, or no such child.
Platform::SceneObject* KitchenStage::Part(LevelTargetType type, const char* child)
{
    const auto stand = StandName(type);
    Platform::SceneObject* kitchen = Kitchen();
    if (!stand || kitchen == nullptr) return nullptr;
    return kitchen->Find(*stand + "/" + child);
}

// Reads the id that Kitchen() stores and does no search for it, so Kitchen() or Part() has to run
// first, as it does in both flights.
Platform::SceneObject* KitchenStage::GoalIcon(LevelTargetType type) const
{
    Platform::SceneObject* goals = Resolve(m_Goals);
    const char* name = GoalIconName(type);
    return goals != nullptr && name != nullptr ? goals->FindDeep(name) : nullptr;
}

void KitchenStage::Keep(Platform::Tween tween)
{
    // Finished tweens leave the list so a long game keeps it short.
    std::erase_if(m_Tweens, [](const Platform::Tween& t) { return !t.IsPlaying(); });
    // Added after the clean-up, so the new tween is not itself tested for having finished.
    m_Tweens.push_back(std::move(tween));
}

// The two given positions are ignored: the trail runs between the scene's own icon and pipe.
void KitchenStage::FlyTrail(LevelTargetType type, const Match::Vector3&, const Match::Vector3&,
                            std::function<void()> done)
{
    Platform::SceneObject* drop = Part(type, "Drop");
    Platform::SceneObject* pipe = Part(type, "Pipe");
    Platform::Engine* engine = Current();
    if (drop == nullptr || pipe == nullptr || engine == nullptr)
    {
        done();
        return;
    }
    // A copy of the colour's drop, from the goal's icon into the bag's mouth.
    Platform::SceneObject* trail = engine->Instantiate(*drop, drop->Parent());
    // The drop is only a template that may be hidden or faded, so the copy is made active and
    // opaque explicitly.
    trail->SetActive(true);
    SetAlpha(trail, 1.0f);
    Platform::SceneObject* icon = GoalIcon(type);
    // With no icon the copy starts at the pipe and does not travel, but the tween still takes its
    // third of a second and then calls done.
    trail->SetPosition(icon != nullptr ? icon->Position() : pipe->Position());
    // The callback keeps the id and not the pointer, because the copy may be destroyed before the
    // tween ends.
    const Platform::SceneObjectId id = trail->Id();
    Keep(engine->Tweens()
             .Move(trail, pipe->Position(), TrailTime)
             .SetEase(Platform::Ease::OutSine)
             .OnComplete(
                 [id, done = std::move(done)]
                 {
                     if (Platform::SceneObject* t = Resolve(id)) Current()->Destroy(t);
                     done();
                 }));
}

// Decoration only: the model does not wait for it, so a missing pipe simply skips the punch.
void KitchenStage::PlayPipeline(LevelTargetType type)
{
    Platform::Engine* engine = Current();
    if (Platform::SceneObject* pipe = Part(type, "Pipe"); pipe != nullptr && engine != nullptr)
        Keep(engine->Tweens().PunchScale(pipe, {0.18f, -0.22f, 0}, 0.35f, 4));
}

// Has no callback to run. The model continues on its own After timer, so an early return here does
// not hold up the cake.
void KitchenStage::PourCream(LevelTargetType type, const Match::Vector3&)
{
    Platform::SceneObject* drop = Part(type, "Drop");
    Platform::SceneObject* pipe = Part(type, "Pipe");
    Platform::SceneObject* cake = Part(type, "Cake");
    Platform::Engine* engine = Current();
    if (drop == nullptr || pipe == nullptr || cake == nullptr || engine == nullptr) return;
    Platform::SceneObject* pour = engine->Instantiate(*drop, drop->Parent());
    pour->SetActive(true);
    SetAlpha(pour, 1.0f);
    pour->SetPosition(pipe->Position());
    const Platform::SceneObjectId id = pour->Id();
    Keep(engine->Tweens()
             .Move(pour, cake->Position(), PourTime)
             .SetEase(Platform::Ease::InQuad)
             .OnComplete(
                 [id]
                 {
                     if (Platform::SceneObject* p = Resolve(id)) Current()->Destroy(p);
                 }));
}

// Without an engine there is no clock, so the action runs inside this call; callers must be ready
// for that.
void KitchenStage::After(float seconds, std::function<void()> action)
{
    Platform::Engine* engine = Current();
    if (engine == nullptr)
    {
        action();
        return;
    }
    Platform::Tween wait = engine->Tweens().Sequence();
    wait.AppendInterval(seconds).AppendCallback(std::move(action));
    Keep(wait);
}

void KitchenStage::CakeStep(LevelTargetType type, const std::string& sprite, std::optional<Match::Vector3> cookTo,
                            bool playCook, std::function<void()> done)
{
    Platform::SceneObject* cake = Part(type, "Cake");
    Platform::SceneObject* kitchen = Kitchen();
    Platform::Engine* engine = Current();
    // Stored before the parts are checked, so the cook's recorded place advances even when nothing
    // is drawn. It holds the target from the start of the walk, not from its end.
    if (cookTo) m_CookAt = *cookTo;
    if (cake == nullptr || kitchen == nullptr || engine == nullptr)
    {
        done();
        return;
    }
    Platform::TweenManager& tweens = engine->Tweens();
    // The parts run in sequence: walk, "make" wobble, picture change, rise. With a walk and a
    // wobble that is 0.45 + 0.35 + 0.4 = 1.2 s; a half-done cake has only the rise and takes 0.4
    // s.
    Platform::Tween step = tweens.Sequence();
    Platform::SceneObject* cook = kitchen->Find("Cook");
    // Only the presence of cookTo matters for the drawing. The place comes from the stand in the
    // kitchen's own layout: a stand at local x 100 sends the cook to 192. The hop is joined to the
    // walk, so it adds no time.
    if (cook != nullptr && cookTo)
    {
        // The cook stands at the right of the cake being finished.
        if (Platform::SceneObject* stand = cake->Parent())
            step.Append(tweens.MoveLocalAxis(cook, 0, stand->LocalPosition().x + 92.0f, WalkTime)
                            .SetEase(Platform::Ease::InOutSine))
                .Join(tweens.PunchPosition(cook, {0, 10, 0}, WalkTime, 3));
    }
    if (cook != nullptr && playCook) step.Append(tweens.PunchRotation(cook, {0, 0, 12}, 0.35f, 5));
    const Platform::SceneObjectId cakeId = cake->Id();
    // The picture changes only after the cook's moves, so the old one stays visible until then.
    // The sprite path is captured by value, since the caller's string is gone by the time this
    // runs. The flat scale set at the end is the pose the rise starts from.
    step.AppendCallback(
        [cakeId, sprite]
        {
            Platform::SceneObject* c = Resolve(cakeId);
            if (c == nullptr) return;
            c->SetActive(true);
            if (auto* picture = c->GetComponent<Platform::SpriteRenderer>()) picture->SetSprite(sprite);
            SetAlpha(c, 1.0f);
            c->SetLocalScale({1.25f, 0.7f, 1});
        });
    // squash, then stretch up into shape
    step.Append(tweens.Scale(cake, {0.9f, 1.15f, 1}, RiseTime * 0.5f).SetEase(Platform::Ease::OutQuad));
    // Each half of the rise takes 0.2 s, and this one brings the cake back to scale 1, so a
    // repeated step does not build up distortion.
    step.Append(tweens.Scale(cake, {1, 1, 1}, RiseTime * 0.5f).SetEase(Platform::Ease::OutBack));
    // Fires after the whole sequence, so the model starts its next step once the cake has its
    // final shape.
    step.OnComplete(std::move(done));
    Keep(step);
}

void KitchenStage::CakeFly(LevelTargetType type, std::function<void()> done)
{
    Platform::SceneObject* cake = Part(type, "Cake");
    Platform::Engine* engine = Current();
    if (cake == nullptr || engine == nullptr)
    {
        done();
        return;
    }
    // A copy flies to the goal's box; the one on the plate stays to show the order is done.
    Platform::SceneObject* flying = engine->Instantiate(*cake, cake->Parent());
    flying->SetPosition(cake->Position());
    Platform::SceneObject* icon = GoalIcon(type);
    // With no icon the copy stays over its cake and only shrinks, and done still runs after the
    // full flight time.
    const Platform::Vector3 to = icon != nullptr ? icon->Position() : cake->Position();
    Platform::TweenManager& tweens = engine->Tweens();
    const Platform::SceneObjectId id = flying->Id();
    Platform::Tween fly = tweens.Sequence();
    // Move and shrink run together for 0.55 s. The completion belongs to the sequence, so the copy
    // is destroyed once, after both have ended, and then the model is told of the landing.
    fly.Append(tweens.Move(flying, to, FlyTime).SetEase(Platform::Ease::InBack))
        .Join(tweens.Scale(flying, 0.5f, FlyTime))
        .OnComplete(
            [id, done = std::move(done)]
            {
                if (Platform::SceneObject* f = Resolve(id)) Current()->Destroy(f);
                done();
            });
    Keep(fly);
}

} // namespace Orvik
