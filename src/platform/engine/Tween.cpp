// Tweens and sequences. Sections, in order (search for the first name):
//   Evaluate            the ease curves
//   TweenManager::Node  a tween's or sequence's state; live managers and handle ids
//   TweenManager::To    value tweens (float, vector, colour) and sequences
//   ReadProp            transform tweens: move, rotate, path, scale
//   PunchCurve          punches and shakes
//   MakeColorTween      colour and fade of sprites and labels
//   TweenManager::Apply the playhead: sequences, loops, update, removal and kills
//   Tween::IsValid      the handle's settings and callbacks
#include "platform/engine/Tween.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineRandom.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <limits>
#include <mutex>

namespace Platform
{
namespace
{
constexpr float Pi = 3.14159265358979323846f;

// Four arcs of one parabola. As 2.75 squared is 7.5625, the first reaches 1 at t = 1/2.75; the
// next three dip to 0.75, 0.9375 and 0.984375 and rise to 1 again. At t = 1 the last gives
// 0.015625 + 0.984375 = 1.
float BounceOut(float t)
{
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f)
    {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f)
    {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
} // namespace

float Evaluate(Ease ease, float t)
{
    // The input is clamped but the result is not: the back and elastic curves run outside [0, 1],
    // and Apply then extrapolates past the end values.
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float c1 = 1.70158f;
    constexpr float c2 = c1 * 1.525f;
    constexpr float c3 = c1 + 1.0f;
    switch (ease)
    {
    case Ease::Linear:
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return t * t;
    // A tween left at Unset runs fast first, like OutQuad: 0.5 gives 0.75.
    case Ease::Unset:
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    // This and the later in-out curves fit the in shape into the first half and its mirror image
    // into the second, so the two branches must meet at 0.5 when t = 0.5.
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
    case Ease::InExpo:
        // The power alone gives 2^-10, about 0.001, at t = 0. Here and in the other exponential
        // and elastic curves the ends that the formula would miss are returned directly, so a
        // tween starts and lands on its exact values.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f) return t;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
        // Pulls back before it moves on: at t = 0.5 it gives about 0.338 - 0.425 = -0.088.
        return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
        return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
    case Ease::InOutBack:
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
    case Ease::InElastic:
        if (t <= 0.0f || t >= 1.0f) return t;
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * Pi / 3.0f));
    case Ease::OutElastic:
        if (t <= 0.0f || t >= 1.0f) return t;
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * Pi / 3.0f)) + 1.0f;
    case Ease::InOutElastic:
        if (t <= 0.0f || t >= 1.0f) return t;
        return t < 0.5f
                   ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * (2.0f * Pi / 4.5f))) / 2.0f
                   : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * (2.0f * Pi / 4.5f))) /
                             2.0f +
                         1.0f;
    case Ease::InBounce:
        // The out curve turned round in both time and value.
        return 1.0f - BounceOut(1.0f - t);
    case Ease::OutBounce:
        return BounceOut(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f : (1.0f + BounceOut(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

// State behind one handle, for a leaf tween or a sequence. A leaf interpolates between from and to
// and writes through set; a sequence drives its children instead. The manager owns the nodes
// through m_Nodes, while m_TopLevel and Child::node hold plain pointers to them.
struct TweenManager::Node
{
    uint64_t id = 0;
    // Cleared to end the tween. Get stops finding the node at once, but its memory stays until
    // RemoveDead runs.
    bool alive = true;
    bool isSequence = false;
    // Set by AdoptChild: the node has left m_TopLevel and moves only when its sequence moves it.
    bool nested = false;
    SceneObjectId target;
    std::string stringId;
    float duration = 0.0f;
    float delay = 0.0f;
    // Rounds to play; a negative number repeats without end.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    Ease ease = Ease::OutQuad;
    // Takes the place of ease when set.
    std::function<float(float)> curve;

    // Leaf value: up to four floats read at start and written every step.
    int dims = 0;
    // Filled by get on the first step past the delay, not when the tween is made.
    float from[4] = {};
    float to[4] = {};
    std::function<bool(float*)> get; // false: the target is gone
    std::function<bool(const float*)> set;
    // Makes Goto rewrite the end angles on the first step, so no axis turns by more than 180
    // degrees.
    bool shortestAngles = false;

    std::function<void()> onStart, onUpdate, onStep, onComplete, onKill;

    // One entry on a sequence's timeline: a nested tween when node is set, otherwise a callback.
    struct Child
    {
        // Seconds from the start of a round; a nested tween's own delay counts from here.
        double at = 0.0;
        Node* node = nullptr; // owned by the manager
        std::function<void()> callback;
    };
    // In order of insertion, with prepended tweens in front, and not sorted by time. MoveSequence
    // visits them in this order.
    std::vector<Child> children;
    // Length of one round, raised as entries and intervals are added.
    double seqDuration = 0.0;
    // Start of the tween nested last, which is where Join puts the next one.
    double lastInsertAt = 0.0;
    double lastSeqTime = -1.0; // -1: before the round's start, so tweens at 0 run

    double elapsed = 0.0; // top level: seconds since creation, delay included
    bool started = false;
    bool completed = false;
    // Rounds already reported through onStep; currentLoop is the round a sequence's playhead is
    // in.
    int completedLoops = 0;
    int currentLoop = 0;
    // Stays set once the target is found missing, so later steps don't write to it.
    bool targetLost = false;
};

namespace
{
double OneLoop(const TweenManager::Node& n)
{
    return n.isSequence ? n.seqDuration : n.duration;
}

double Span(const TweenManager::Node& n)
{
    if (n.loops < 0) return std::numeric_limits<double>::infinity();
    return n.delay + OneLoop(n) * std::max(1, n.loops);
}
} // namespace

namespace
{

// Handles may outlive their manager (a mover torn down at exit), so each call first checks
// that the manager still lives. Ids are unique across managers, so a new manager at a
// reused address never answers to an old handle.
std::mutex g_LiveMutex;
// Callers must hold g_LiveMutex while they use the list.
std::vector<const TweenManager*>& LiveManagers()
{
    static std::vector<const TweenManager*> live;
    return live;
}
// Incremented before use, so the first id is 1 and 0 is left to mean no tween.
std::atomic<uint64_t> g_NextTweenId{0};

// Compares the address without reading through it, because the manager may already be destroyed.
bool IsLive(const TweenManager* manager)
{
    if (manager == nullptr) return false;
    std::lock_guard lock(g_LiveMutex);
    const auto& live = LiveManagers();
    return std::find(live.begin(), live.end(), manager) != live.end();
}

} // namespace

TweenManager::TweenManager()
{
    std::lock_guard lock(g_LiveMutex);
    LiveManagers().push_back(this);
}

// Once the address is off the list, remaining handles do nothing. Tweens still running end without
// their onKill.
TweenManager::~TweenManager()
{
    std::lock_guard lock(g_LiveMutex);
    auto& live = LiveManagers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// A binary search that needs m_Nodes sorted by id. NewNode appends rising ids and RemoveDead keeps
// the order, so don't insert elsewhere or reorder. A node that is dead but not yet freed is not
// returned.
TweenManager::Node* TweenManager::Get(uint64_t id) const
{
    if (id == 0) return nullptr;
    auto it = std::lower_bound(m_Nodes.begin(), m_Nodes.end(), id,
                               [](const std::unique_ptr<Node>& n, uint64_t v) { return n->id < v; });
    if (it == m_Nodes.end() || (*it)->id != id || !(*it)->alive) return nullptr;
    return it->get();
}

// Every tween begins at the top level, where Update advances it; nesting takes it out again. Each
// node has its own allocation, so the plain pointers to it stay good when m_Nodes grows.
TweenManager::Node* TweenManager::NewNode()
{
    auto node = std::make_unique<Node>();
    node->id = ++g_NextTweenId;
    m_NextId = node->id;
    Node* raw = node.get();
    m_Nodes.push_back(std::move(node));
    m_TopLevel.push_back(raw);
    return raw;
}

Tween TweenManager::Handle(Node* node)
{
    return Tween(this, node->id);
}

double TweenManager::TotalDuration(const Node& node) const
{
    return Span(node);
}

// Starts empty and with no length. Entries should be added before the next update, since a finite
// sequence of length 0 completes on its first step.
Tween TweenManager::Sequence()
{
    Node* n = NewNode();
    n->isSequence = true;
    n->ease = Ease::Linear;
    return Handle(n);
}

// Only stores the end value; the getter runs on the first step past the delay, so the tween leaves
// from wherever the value is by then. Without a getter or setter no node is made and the handle
// returned is empty.
Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration)
{
    if (!getter || !setter) return {};
    Node* n = NewNode();
    n->duration = duration;
    n->dims = 1;
    n->to[0] = endValue;
    n->get = [g = std::move(getter)](float* out)
    {
        out[0] = g();
        return true;
    };
    n->set = [s = std::move(setter)](const float* v)
    {
        s(v[0]);
        return true;
    };
    return Handle(n);
}

// The vector form uses three of the four floats, all driven by the one eased progress.
Tween TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                       float duration)
{
    if (!getter || !setter) return {};
    Node* n = NewNode();
    n->duration = duration;
    n->dims = 3;
    n->to[0] = endValue.x, n->to[1] = endValue.y, n->to[2] = endValue.z;
    n->get = [g = std::move(getter)](float* out)
    {
        Vector3 v = g();
        out[0] = v.x, out[1] = v.y, out[2] = v.z;
        return true;
    };
    n->set = [s = std::move(setter)](const float* v)
    {
        s({v[0], v[1], v[2]});
        return true;
    };
    return Handle(n);
}

// Components are not clamped, so an ease that overshoots can hand the setter a colour past either
// end.
Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration)
{
    if (!getter || !setter) return {};
    Node* n = NewNode();
    n->duration = duration;
    n->dims = 4;
    n->to[0] = endValue.r, n->to[1] = endValue.g, n->to[2] = endValue.b, n->to[3] = endValue.a;
    n->get = [g = std::move(getter)](float* out)
    {
        Color c = g();
        out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
        return true;
    };
    n->set = [s = std::move(setter)](const float* v)
    {
        s({v[0], v[1], v[2], v[3]});
        return true;
    };
    return Handle(n);
}

// The start is fixed by the caller: get just returns it. Path and OffsetTween use this with 0 to 1
// as a progress value and do their own reading of the object.
Tween TweenManager::Float(float from, float to, float duration, std::function<void(float)> setter)
{
    if (!setter) return {};
    Node* n = NewNode();
    n->duration = duration;
    n->dims = 1;
    n->to[0] = to;
    n->get = [from](float* out)
    {
        out[0] = from;
        return true;
    };
    n->set = [s = std::move(setter)](const float* v)
    {
        s(v[0]);
        return true;
    };
    return Handle(n);
}

namespace
{
// Transform property of an object named by id; the tween ends when the object is gone.
enum class Prop
{
    Position,
    LocalPosition,
    // Reads and writes like LocalPosition; the axis given to MakeTransformTween selects the one
    // component that changes.
    LocalAxis,
    LocalEuler,
    Euler,
    Scale,
};

// Resolves the id afresh at every use, so no tween keeps a pointer to a scene object. An object
// whose destruction has been requested already counts as gone, and so does everything when no
// engine is current.
SceneObject* Live(SceneObjectId id)
{
    Engine* e = Engine::Current();
    SceneObject* o = e ? e->Resolve(id) : nullptr;
    return o && !o->IsDestroyRequested() ? o : nullptr;
}

Vector3 ReadProp(SceneObject& o, Prop p)
{
    switch (p)
    {
    case Prop::Position:
        return o.Position();
    case Prop::LocalPosition:
    case Prop::LocalAxis:
        return o.LocalPosition();
    case Prop::LocalEuler:
        return o.LocalEulerAngles();
    case Prop::Euler:
        return o.EulerAngles();
    case Prop::Scale:
        return o.LocalScale();
    }
    return {};
}

void WriteProp(SceneObject& o, Prop p, Vector3 v)
{
    switch (p)
    {
    case Prop::Position:
        o.SetPosition(v);
        break;
    case Prop::LocalPosition:
    case Prop::LocalAxis:
        o.SetLocalPosition(v);
        break;
    case Prop::LocalEuler:
        o.SetLocalEulerAngles(v);
        break;
    case Prop::Euler:
        o.SetEulerAngles(v);
        break;
    case Prop::Scale:
        o.SetLocalScale(v);
        break;
    }
}

// The stored pointer may be stale, so it is only compared with the object's present components and
// handed back when one matches and is not destroyed. Callers must not read through their own copy
// before this.
template <typename R> R* LiveComponent(SceneObjectId id, const R* component)
{
    SceneObject* o = Live(id);
    if (!o) return nullptr;
    for (const auto& c : o->Components())
        if (c.get() == component && !c->IsDestroyed()) return const_cast<R*>(component);
    return nullptr;
}
} // namespace

// Shared base of the move, rotate and scale tweens. The lambdas capture the object's id and look
// it up again on each call. An axis of 0 to 2 limits writing to that component; -1 writes all
// three.
static Tween MakeTransformTween(TweenManager& m, SceneObject* target, Prop prop, Vector3 end, float duration,
                                int axis = -1)
{
    if (!target || target->IsDestroyRequested()) return {};
    SceneObjectId id = target->Id();
    Tween t = m.To(
        [id, prop]()
        {
            SceneObject* o = Live(id);
            return o ? ReadProp(*o, prop) : Vector3{};
        },
        [id, prop, axis, end](Vector3 v)
        {
            SceneObject* o = Live(id);
            if (!o) return;
            if (axis >= 0)
            {
                // One axis only: the others follow whatever else moves them.
                Vector3 cur = ReadProp(*o, prop);
                // The other two components come from the object's present value, so tweens on
                // different axes can run side by side.
                float value = axis == 0 ? v.x : axis == 1 ? v.y : v.z;
                if (axis == 0) cur.x = value;
                if (axis == 1) cur.y = value;
                if (axis == 2) cur.z = value;
                v = cur;
            }
            WriteProp(*o, prop, v);
            (void)end;
        },
        end, duration);
    // Lets Update end the tween when the object goes, and lets Kill find it by object.
    t.SetTarget(id);
    return t;
}

Tween TweenManager::Move(SceneObject* target, Vector3 world, float duration)
{
    return MakeTransformTween(*this, target, Prop::Position, world, duration);
}

Tween TweenManager::MoveLocal(SceneObject* target, Vector3 local, float duration)
{
    return MakeTransformTween(*this, target, Prop::LocalPosition, local, duration);
}

Tween TweenManager::MoveLocalAxis(SceneObject* target, int axis, float value, float duration)
{
    if (!target || axis < 0 || axis > 2) return {};
    // The other components merely fill the vector; the setter ignores them because an axis is
    // given.
    Vector3 end = target->LocalPosition();
    if (axis == 0) end.x = value;
    if (axis == 1) end.y = value;
    if (axis == 2) end.z = value;
    return MakeTransformTween(*this, target, Prop::LocalAxis, end, duration, axis);
}

Tween TweenManager::RotateLocal(SceneObject* target, Vector3 euler, float duration, bool fullTurns)
{
    Tween t = MakeTransformTween(*this, target, Prop::LocalEuler, euler, duration);
    // Set after creation but before the first step, which is when Goto reads it. If no tween was
    // made, Get finds nothing and the flag is skipped.
    if (Node* n = Get(t.Id())) n->shortestAngles = !fullTurns;
    return t;
}

Tween TweenManager::Rotate(SceneObject* target, Vector3 euler, float duration, bool fullTurns)
{
    Tween t = MakeTransformTween(*this, target, Prop::Euler, euler, duration);
    if (Node* n = Get(t.Id())) n->shortestAngles = !fullTurns;
    return t;
}

// Moves along a polyline at even speed. The tween itself runs from 0 to 1 and the setter turns
// that into a distance. The line is built on the first write, so it begins where the object stands
// once the delay is over, and later rounds reuse it.
Tween TweenManager::Path(SceneObject* target, std::vector<Vector3> points, float duration, PathType type, bool local)
{
    if (!target || target->IsDestroyRequested() || points.empty()) return {};
    SceneObjectId id = target->Id();
    Prop prop = local ? Prop::LocalPosition : Prop::Position;
    struct State
    {
        bool built = false;
        std::vector<Vector3> line; // polyline through the start and the points
        std::vector<float> length; // arc length at each polyline point
    };
    Tween t = Float(
        0.0f, 1.0f, duration,
        [id, prop, type, points = std::move(points), state = State{}](float p) mutable
        {
            SceneObject* o = Live(id);
            if (!o) return;
            if (!state.built)
            {
                std::vector<Vector3> keys{ReadProp(*o, prop)};
                keys.insert(keys.end(), points.begin(), points.end());
                // Start and one point make a straight line, so a curve needs at least three keys.
                if (type == PathType::Linear || keys.size() < 3)
                    state.line = keys;
                else
                {
                    constexpr int Resolution = 10;
                    // Indices past either end repeat the end key, giving the first and last
                    // segments their missing neighbours.
                    auto at = [&](int i) { return keys[static_cast<size_t>(std::clamp(i, 0, int(keys.size()) - 1))]; };
                    for (int seg = 0; seg + 1 < static_cast<int>(keys.size()); ++seg)
                    {
                        // The curve runs from p1 to p2; p0 and p3 only shape its direction there.
                        Vector3 p0 = at(seg - 1), p1 = at(seg), p2 = at(seg + 1), p3 = at(seg + 2);
                        for (int k = 0; k < Resolution; ++k)
                        {
                            float u = static_cast<float>(k) / Resolution;
                            float u2 = u * u, u3 = u2 * u;
                            // Catmull-Rom polynomial. At u = 0 it is exactly p1, so the path
                            // passes through every key.
                            state.line.push_back((p1 * 2.0f + (p2 - p0) * u +
                                                  (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                                                  (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
                                                 0.5f);
                        }
                    }
                    // Each segment stops short of u = 1, so the final key is added here. Three
                    // keys give 2 * 10 + 1 = 21 points.
                    state.line.push_back(keys.back());
                }
                state.length.push_back(0.0f);
                for (size_t i = 1; i < state.line.size(); ++i)
                    state.length.push_back(state.length.back() + Vector3::Distance(state.line[i - 1], state.line[i]));
                state.built = true;
            }
            const float total = state.length.back();
            // Used as it is when p reaches 1 or the path has no length, so the object lands
            // exactly on the last point.
            Vector3 pos = state.line.back();
            if (p < 1.0f && total > 0.0f)
            {
                float want = std::max(0.0f, p) * total;
                // Finds the first polyline point beyond the wanted distance. With lengths 0, 3, 4
                // and p = 0.875, want is 3.5, i is 2 and f is 0.5: halfway along the second piece.
                auto it = std::upper_bound(state.length.begin(), state.length.end(), want);
                // Holds i between 1 and the last index, since both i - 1 and i are read below.
                size_t i = static_cast<size_t>(std::max<ptrdiff_t>(1, it - state.length.begin()));
                i = std::min(i, state.line.size() - 1);
                float segment = state.length[i] - state.length[i - 1];
                // A piece of no length, from a repeated point, would divide by zero.
                float f = segment > 0.0f ? (want - state.length[i - 1]) / segment : 1.0f;
                pos = Vector3::LerpUnclamped(state.line[i - 1], state.line[i], f);
            }
            WriteProp(*o, prop, pos);
        });
    // Even speed unless the caller sets another ease on the returned handle.
    t.SetEase(Ease::Linear).SetTarget(id);
    return t;
}

Tween TweenManager::Scale(SceneObject* target, Vector3 scale, float duration)
{
    return MakeTransformTween(*this, target, Prop::Scale, scale, duration);
}

namespace
{
// Offset of a punch at t in [0, 1]: swings along the vector, decaying to zero at the end.
float PunchCurve(float t, int vibrato)
{
    // Holds the offset at zero at and beyond the end, also for a custom curve that overshoots.
    if (t >= 1.0f) return 0.0f;
    // vibrato counts the half swings. With 2, t = 0.25 gives 1 * 0.75 = 0.75 and t = 0.75 gives -1
    // * 0.25 = -0.25, a smaller swing the other way.
    return std::sin(t * static_cast<float>(std::max(1, vibrato)) * Pi) * (1.0f - t);
}

// Drives one transform property around the value it has when the tween starts.
Tween OffsetTween(TweenManager& m, SceneObject* target, Prop prop, float duration,
                  std::function<Vector3(float t)> offsetAt)
{
    if (!target || target->IsDestroyRequested()) return {};
    SceneObjectId id = target->Id();
    struct State
    {
        bool captured = false;
        Vector3 base;
    };
    Tween t = m.Float(0.0f, 1.0f, duration,
                      [id, prop, state = State{}, offsetAt = std::move(offsetAt)](float p) mutable
                      {
                          SceneObject* o = Live(id);
                          if (!o) return;
                          // Captured on the first write, after any delay, and kept for all later
                          // rounds.
                          if (!state.captured)
                          {
                              state.base = ReadProp(*o, prop);
                              state.captured = true;
                          }
                          // Base plus offset, not a step from the present value, so nothing adds
                          // up over the frames and a zero offset restores the base. Other changes
                          // to this property are overwritten while the tween runs.
                          WriteProp(*o, prop, state.base + offsetAt(p));
                      });
    t.SetEase(Ease::Linear).SetTarget(id);
    return t;
}

// Piecewise-linear jitter through random offsets, zero at both ends.
std::function<Vector3(float)> ShakeCurve(uint32_t seed, float duration, Vector3 strength, int vibrato, bool fadeOut)
{
    // The whole shake is drawn here, so the same seed and arguments give the same motion whatever
    // the frame rate.
    EngineRandom random(static_cast<int32_t>(seed));
    // Roughly vibrato jolts per second: 0.5 seconds at 10 give 5 pieces. The limits keep at least
    // one inner key and bound the memory for long shakes.
    int points = std::clamp(static_cast<int>(duration * static_cast<float>(std::max(1, vibrato))), 2, 200);
    // One key more than there are pieces. The first and last are left at zero, so the object
    // starts and ends at its base.
    std::vector<Vector3> keys(static_cast<size_t>(points) + 1);
    for (int i = 1; i < points; ++i)
    {
        // With 5 pieces the fade is 0.8 at the first inner key and 0.2 at the last.
        float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(points) : 1.0f;
        keys[static_cast<size_t>(i)] = {random.Range(-1.0f, 1.0f) * strength.x * fade,
                                        random.Range(-1.0f, 1.0f) * strength.y * fade,
                                        random.Range(-1.0f, 1.0f) * strength.z * fade};
    }
    return [keys = std::move(keys), points](float t)
    {
        if (t <= 0.0f || t >= 1.0f) return Vector3{};
        // With 5 pieces, t = 0.5 gives x = 2.5: halfway between keys 2 and 3.
        float x = t * static_cast<float>(points);
        // Rounding just below t = 1 could bring x up to points, and key i + 1 must exist.
        int i = std::min(static_cast<int>(x), points - 1);
        float f = x - static_cast<float>(i);
        return Vector3::LerpUnclamped(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(i) + 1], f);
    };
}
} // namespace

Tween TweenManager::PunchPosition(SceneObject* target, Vector3 punch, float duration, int vibrato)
{
    return OffsetTween(*this, target, Prop::LocalPosition, duration,
                       [punch, vibrato](float t) { return punch * PunchCurve(t, vibrato); });
}

// The punch is added to the scale, not multiplied: a punch of 0.2 on scale 1 peaks below 1.2.
Tween TweenManager::PunchScale(SceneObject* target, Vector3 punch, float duration, int vibrato)
{
    return OffsetTween(*this, target, Prop::Scale, duration,
                       [punch, vibrato](float t) { return punch * PunchCurve(t, vibrato); });
}

Tween TweenManager::PunchRotation(SceneObject* target, Vector3 punch, float duration, int vibrato)
{
    return OffsetTween(*this, target, Prop::LocalEuler, duration,
                       [punch, vibrato](float t) { return punch * PunchCurve(t, vibrato); });
}

// Each shake takes the next seed, so consecutive shakes differ but a run with the same calls
// repeats them. The seed advances even when the target is null, as the curve is built before the
// target is checked.
Tween TweenManager::ShakePosition(SceneObject* target, float duration, Vector3 strength, int vibrato, bool fadeOut)
{
    return OffsetTween(*this, target, Prop::LocalPosition, duration,
                       ShakeCurve(m_ShakeSeed++, duration, strength, vibrato, fadeOut));
}

Tween TweenManager::ShakeRotation(SceneObject* target, float duration, Vector3 strength, int vibrato, bool fadeOut)
{
    return OffsetTween(*this, target, Prop::LocalEuler, duration,
                       ShakeCurve(m_ShakeSeed++, duration, strength, vibrato, fadeOut));
}

// Reads target directly only here, while the caller vouches for it. The lambdas keep the pointer
// as a key for LiveComponent, so removing the component while its object lives on turns the writes
// into no-ops.
template <typename R> static Tween MakeColorTween(TweenManager& m, R* target, Color end, bool alphaOnly, float duration)
{
    if (!target || !target->Object() || target->IsDestroyed()) return {};
    SceneObjectId id = target->Object()->Id();
    Tween t = m.To(
        [id, target]()
        {
            R* r = LiveComponent(id, target);
            return r ? r->GetColor() : Color{};
        },
        [id, target, alphaOnly](Color c)
        {
            R* r = LiveComponent(id, target);
            if (!r) return;
            // A fade changes alpha alone and keeps whatever colour the component has at that
            // moment, so it can run beside other colour changes.
            if (alphaOnly)
            {
                Color cur = r->GetColor();
                cur.a = c.a;
                c = cur;
            }
            r->SetColor(c);
        },
        end, duration);
    t.SetTarget(id);
    return t;
}

Tween TweenManager::ColorTo(SpriteRenderer* target, Color color, float duration)
{
    return MakeColorTween(*this, target, color, false, duration);
}
Tween TweenManager::Fade(SpriteRenderer* target, float alpha, float duration)
{
    // The present colour merely fills the unused components. A null target passes through and
    // yields an empty handle below.
    Color c = target ? target->GetColor() : Color{};
    c.a = alpha;
    return MakeColorTween(*this, target, c, true, duration);
}
Tween TweenManager::ColorTo(TextLabel* target, Color color, float duration)
{
    return MakeColorTween(*this, target, color, false, duration);
}
Tween TweenManager::Fade(TextLabel* target, float alpha, float duration)
{
    Color c = target ? target->GetColor() : Color{};
    c.a = alpha;
    return MakeColorTween(*this, target, c, true, duration);
}

// Writes a leaf's value for progress p, from 0 to 1, in the given round.
void TweenManager::Apply(Node& n, double p, int loop)
{
    // Odd rounds run back. The flip comes before the ease, so the way back retraces the same curve
    // in reverse.
    if (n.loopType == LoopType::Yoyo && (loop & 1)) p = 1.0 - p;
    float e = n.curve ? n.curve(static_cast<float>(p)) : Evaluate(n.ease, static_cast<float>(p));
    // Each round starts where the last one ended: from 0 to 10, halfway through round 2 with a
    // linear ease, e is 2.5 and the value 25.
    if (n.loopType == LoopType::Incremental) e += static_cast<float>(loop);
    float v[4];
    for (int i = 0; i < n.dims; ++i)
        v[i] = n.from[i] + (n.to[i] - n.from[i]) * e;
    n.set(v);
}

// Moves a sequence's playhead within one round. Only the nested tweens whose span the move
// touches are written: those under the playhead, and once those it enters or passes. Moving
// backward visits them last first, so the earliest start value is the one left.
void TweenManager::MoveSequence(Node& n, double to, bool cb)
{
    const double from = n.lastSeqTime;
    // Stored before any callback runs, so the move counts as made even if a callback ends the
    // sequence.
    n.lastSeqTime = to;
    if (to >= from)
    {
        for (size_t i = 0; i < n.children.size() && n.alive; ++i)
        {
            Node::Child& child = n.children[i];
            if (!child.node)
            {
                // The earlier end is excluded and the later one included, so a callback on the
                // border of two steps runs once. One at 0 runs on the first move because the
                // playhead starts at -1.
                if (cb && child.callback && from < child.at && child.at <= to) child.callback();
                continue;
            }
            Node& c = *child.node;
            const double span = Span(c);
            // Skips tweens not yet reached and those that had already ended. Moving from 0.9 to
            // 1.2, a tween over 0 to 1 is still visited and lands on its end; on the next move it
            // is skipped.
            if (child.at > to || child.at + span <= from) continue;
            Goto(c, std::min(to - child.at, span), cb);
        }
        return;
    }
    for (size_t i = n.children.size(); i-- > 0 && n.alive;)
    {
        Node::Child& child = n.children[i];
        if (!child.node) continue; // callbacks run on the way forward only
        Node& c = *child.node;
        const double span = Span(c);
        // The mirror of the forward test: skips tweens the playhead had not entered and those that
        // end before its new place.
        if (child.at >= from || child.at + span < to) continue;
        // Goto returns early inside the delay, so the lower limit is the delay itself. That puts a
        // tween left behind on its start value.
        Goto(c, std::clamp(to - child.at, static_cast<double>(c.delay), span), cb);
    }
}

// A tween inside a sequence is not looked at by the frame's pass over the top level: its own
// target is checked as it is set, so a setter holding that object's parts never outlives it.
bool TweenManager::TargetGone(Node& n)
{
    // Without a current engine the object can't be looked up, so the target counts as present.
    if (!n.targetLost && n.target && Engine::Current() && !Live(n.target)) n.targetLost = true;
    return n.targetLost;
}

// Puts the nested tweens of a sequence back to their start values for a new round, last first.
void TweenManager::Rewind(Node& n)
{
    // With two tweens on one property, the earlier one must write last, as its start value is the
    // one the round begins with.
    for (size_t i = n.children.size(); i-- > 0;)
    {
        Node* c = n.children[i].node;
        // A tween that never started has read no start value, so there is nothing to restore.
        if (!c || !c->started) continue;
        if (c->isSequence)
            Rewind(*c);
        else if (c->set && c->dims > 0 && !TargetGone(*c))
            Apply(*c, 0.0, 0);
        // Cleared so that the next round reports steps and completion again. started stays set, so
        // the start values from the first round are kept and onStart does not repeat.
        c->completed = false;
        c->completedLoops = 0;
        c->currentLoop = 0;
    }
    n.lastSeqTime = -1.0;
}

// Places a node at tau, its own seconds with the delay included, and runs what falls due. It works
// out the round k and the time w within it, reads the start values on the first visit, writes the
// value or moves the children, and last reports rounds and completion. cb false moves silently.
// Callers set m_Updating first, since callbacks may end this very node and it must not be freed
// meanwhile.
void TweenManager::Goto(Node& n, double tau, bool cb)
{
    // During the delay nothing happens, not even onStart.
    if (tau < n.delay) return;
    double u = tau - n.delay;
    const double D = OneLoop(n);
    const bool endless = n.loops < 0;
    const int loops = endless ? INT_MAX : std::max(1, n.loops);
    int k = 0;
    double w = 0.0;
    bool done = false;
    // No length to divide by: a finite tween finishes at once in its last round, an endless one
    // stays in round 0.
    if (D <= 0.0)
    {
        k = endless ? 0 : loops - 1;
        w = 0.0;
        done = !endless;
    }
    else if (!endless && u >= D * loops - 1e-9)
    {
        k = loops - 1;
        w = D;
        done = true;
    }
    else
    {
        double kk = std::floor(u / D);
        // Converting a double beyond the range of int is undefined, so a very high round number is
        // capped first.
        k = kk > double(INT_MAX - 1) ? INT_MAX - 1 : static_cast<int>(kk);
        w = u - double(k) * D;
    }

    if (!n.started)
    {
        n.started = true;
        // Read now and not at creation, so a tween later in a sequence starts from what the
        // earlier ones left.
        if (n.get && n.dims > 0 && !n.get(n.from)) n.targetLost = true;
        if (n.shortestAngles)
            for (int i = 0; i < n.dims; ++i)
            {
                // From 350 to 10 the difference is -340, which becomes 20, and the tween runs to
                // 370. From 10 to 350 it becomes -20 and the end is -10.
                float d = std::fmod(n.to[i] - n.from[i], 360.0f);
                if (d > 180.0f) d -= 360.0f;
                if (d < -180.0f) d += 360.0f;
                n.to[i] = n.from[i] + d;
            }
        if (cb && n.onStart) n.onStart();
        // onStart may have killed this tween; then no value is written.
        if (!n.alive) return;
    }

    if (n.isSequence)
    {
        const bool yoyo = n.loopType == LoopType::Yoyo;
        // Turns time within a round into a playhead position, which counts down in the odd rounds
        // of a yoyo.
        auto place = [&](int loop, double within) { return yoyo && (loop & 1) ? D - within : within; };
        if (k > n.currentLoop)
        {
            // Finish the round the playhead was in, so its tweens land and its callbacks run.
            MoveSequence(n, place(n.currentLoop, D), cb);
            if (!n.alive) return;
            n.currentLoop = k;
            // A yoyo's next round begins where this one ended, so only the other kinds jump back
            // to the start values.
            if (!yoyo) Rewind(n);
        }
        else if (k < n.currentLoop)
        {
            // Played backward by a back-and-forth parent: to the start of the later round,
            // then from the end of this one.
            MoveSequence(n, place(n.currentLoop, 0.0), cb);
            if (!n.alive) return;
            n.currentLoop = k;
            if (!yoyo)
            {
                Rewind(n);
                // Entering an earlier round from behind: after the rewind, the children are run to
                // their end values without callbacks, so the backward move below has something to
                // undo.
                MoveSequence(n, D, false);
            }
        }
        MoveSequence(n, place(k, w), cb);
        if (!n.alive) return;
    }
    else if (n.set && n.dims > 0 && !TargetGone(n))
        Apply(n, D > 0.0 ? w / D : 1.0, k);

    if (cb && n.onUpdate) n.onUpdate();
    // Rounds behind the playhead, plus the last one when done. An endless tween of no length
    // reports none, as its rounds can't be counted.
    int newCompleted = done ? loops : (endless && D <= 0.0 ? 0 : k);
    // One long step can cross several rounds, and onStep runs for each. The loop stops if a
    // callback kills the tween.
    while (n.completedLoops < newCompleted && n.alive)
    {
        ++n.completedLoops;
        if (cb && n.onStep) n.onStep();
    }
    // Further visits at the end must not run onComplete again; Rewind clears the flag for a
    // sequence's next round.
    if (done && !n.completed)
    {
        n.completed = true;
        if (cb && n.onComplete) n.onComplete();
    }
}

// Advances the top-level tweens by one frame; nested ones move through their sequence's Goto.
void TweenManager::Update(float scaledDelta, float unscaledDelta)
{
    if (m_TopLevel.empty()) return;
    // While this is set, Finish only marks nodes as dead, so a callback that kills tweens can't
    // free a node still in use below.
    m_Updating = true;
    bool anyDead = false;
    const size_t count = m_TopLevel.size(); // tweens made in callbacks start next frame
    Engine* engine = Engine::Current();
    for (size_t i = 0; i < count; ++i)
    {
        // Read by index, because a callback that makes a tween appends to m_TopLevel and may move
        // its storage.
        Node* n = m_TopLevel[i];
        if (!n->alive)
        {
            anyDead = true;
            continue;
        }
        if (n->paused) continue;
        if (n->target && engine && !Live(n->target))
        {
            n->alive = false; // the target died: end silently
            anyDead = true;
            continue;
        }
        // The total is kept instead of the step, so Goto can place the tween directly and errors
        // don't build up in the value.
        n->elapsed += n->unscaled ? unscaledDelta : scaledDelta;
        Goto(*n, n->elapsed, true);
        // A completed tween dies in the same frame, onKill after onComplete. The alive test keeps
        // onKill from running twice when a callback has already killed it.
        if (n->completed && n->alive)
        {
            n->alive = false;
            if (n->onKill) n->onKill();
        }
        if (!n->alive) anyDead = true;
    }
    m_Updating = false;
    if (anyDead) RemoveDead();
}

void TweenManager::RemoveDead()
{
    // A nested tween dies with its sequence.
    for (auto& node : m_Nodes)
        if (!node->alive)
            for (auto& c : node->children)
                if (c.node) c.node->alive = false;
    // The plain pointers go first, while the nodes they lead to still exist.
    std::erase_if(m_TopLevel, [](Node* n) { return !n->alive; });
    // Nested nodes are marked by the loop above in creation order (parents are older... not
    // always), so sweep again until stable.
    bool changed = true;
    // Each sweep carries death at least one level down, so a sequence inside a sequence is reached
    // in whatever order the nodes lie. It ends when a sweep changes nothing.
    while (changed)
    {
        changed = false;
        for (auto& node : m_Nodes)
            if (!node->alive)
                for (auto& c : node->children)
                    if (c.node && c.node->alive)
                    {
                        c.node->alive = false;
                        changed = true;
                    }
    }
    std::erase_if(m_Nodes, [](const std::unique_ptr<Node>& n) { return !n->alive; });
}

// Ends a tween early, with its completion played out first when complete is set. onKill runs
// either way.
void TweenManager::Finish(Node* n, bool complete)
{
    if (!n || !n->alive) return;
    // Callbacks below may kill more tweens; nothing is freed until this returns.
    bool wasUpdating = m_Updating;
    m_Updating = true;
    if (complete && !n->nested)
    {
        // Span lies exactly at the end of a finite tween's last round. An endless one has no such
        // end, so the end of the round in progress is used.
        double end = n->loops < 0 ? n->delay + OneLoop(*n) * (n->completedLoops + 1) : Span(*n);
        Goto(*n, end, true);
        // Goto does not mark an endless tween as completed, so that is done here.
        if (n->loops < 0 && !n->completed && n->alive)
        {
            n->completed = true;
            if (n->onComplete) n->onComplete();
        }
    }
    // A callback run by Goto may have finished this tween already, onKill included.
    if (n->alive)
    {
        n->alive = false;
        if (n->onKill) n->onKill();
    }
    m_Updating = wasUpdating;
    if (!m_Updating) RemoveDead();
}

int TweenManager::Kill(SceneObjectId target, bool complete)
{
    // An empty target would otherwise match every tween that has none.
    if (!target) return 0;
    std::vector<Node*> matches;
    // Gathered before any is finished, because Finish changes m_TopLevel. Nested tweens are not in
    // that list, so they are left to their sequence.
    for (Node* n : m_TopLevel)
        if (n->alive && n->target == target) matches.push_back(n);
    for (Node* n : matches)
        Finish(n, complete);
    return static_cast<int>(matches.size());
}

int TweenManager::KillById(const std::string& id, bool complete)
{
    std::vector<Node*> matches;
    for (Node* n : m_TopLevel)
        if (n->alive && n->stringId == id) matches.push_back(n);
    for (Node* n : matches)
        Finish(n, complete);
    return static_cast<int>(matches.size());
}

int TweenManager::KillAll(bool complete)
{
    std::vector<Node*> matches;
    for (Node* n : m_TopLevel)
        if (n->alive) matches.push_back(n);
    for (Node* n : matches)
        Finish(n, complete);
    return static_cast<int>(matches.size());
}

// Counts paused and delayed tweens too. A sequence counts as one, whatever it holds.
int TweenManager::ActiveCount() const
{
    int count = 0;
    for (Node* n : m_TopLevel)
        if (n->alive) ++count;
    return count;
}

// Reserves memory ahead and sets no limit; both lists still grow past it.
void TweenManager::SetCapacity(int tweens, int sequences)
{
    if (tweens + sequences > 0)
    {
        m_Nodes.reserve(static_cast<size_t>(tweens + sequences));
        m_TopLevel.reserve(static_cast<size_t>(tweens + sequences));
    }
}

// Tween handle -------------------------------------------------------------------------------

#define TWEEN_NODE_OR_RETURN(...)                                                                                      \
    Node* n = IsLive(m_Manager) ? m_Manager->Get(m_Id) : nullptr;                                                      \
    if (!n) return __VA_ARGS__
using Node = TweenManager::Node;

// The manager must be checked first, since Get reads through a pointer that may outlive it. The
// same order is kept in the macro, which makes calls on ended tweens do nothing.
bool Tween::IsValid() const
{
    return IsLive(m_Manager) && m_Manager->Get(m_Id) != nullptr;
}

Tween& Tween::SetEase(Ease ease)
{
    TWEEN_NODE_OR_RETURN(*this);
    n->ease = ease;
    return *this;
}
// The curve wins over the named ease for as long as it is set; an empty function gives way to the
// ease again.
Tween& Tween::SetEase(std::function<float(float)> curve)
{
    TWEEN_NODE_OR_RETURN(*this);
    n->curve = std::move(curve);
    return *this;
}
// Set delay and loops before nesting the tween: the sequence measures it when it is added and does
// not lengthen its round for later changes.
Tween& Tween::SetDelay(float seconds)
{
    TWEEN_NODE_OR_RETURN(*this);
    n->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type)
{
    TWEEN_NODE_OR_RETURN(*this);
    // Negative counts all become -1 for endless, and 0 plays once like 1.
    n->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    n->loopType = type;
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled)
{
    TWEEN_NODE_OR_RETURN(*this);
    n->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetId(std::string id)
{
    TWEEN_NODE_OR_RETURN(*this);
    n->stringId = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(SceneObjectId target)
{
    TWEEN_NODE_OR_RETURN(*this);
    n->target = target;
    return *this;
}
// The callback runs on the first step past the delay, after the start value is read and before the
// first value is written.
Tween& Tween::OnStart(std::function<void()> callback)
{
    TWEEN_NODE_OR_RETURN(*this);
    n->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback)
{
    TWEEN_NODE_OR_RETURN(*this);
    n->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback)
{
    TWEEN_NODE_OR_RETURN(*this);
    n->onStep = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback)
{
    TWEEN_NODE_OR_RETURN(*this);
    n->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback)
{
    TWEEN_NODE_OR_RETURN(*this);
    n->onKill = std::move(callback);
    return *this;
}

namespace
{
// Hands a tween over from the top level to a sequence. False means nothing was changed, and the
// caller must then leave its timeline alone.
bool AdoptChild(std::vector<Node*>& topLevel, Node* seq, Node* child)
{
    if (!seq->isSequence)
    {
        Log::Warning("only sequences take nested tweens; ignored");
        return false;
    }
    // A tween belongs to one sequence at most, or two playheads would fight over its state. An
    // endless one would make the round infinitely long.
    if (child == seq || child->nested || child->loops < 0)
    {
        if (child->loops < 0) Log::Warning("an endless tween cannot be nested in a sequence; ignored");
        return false;
    }
    child->nested = true;
    // Without this, Update would advance the tween a second time beside its sequence.
    std::erase(topLevel, child);
    return true;
}
} // namespace

Tween& Tween::Insert(float atSeconds, Tween tween)
{
    TWEEN_NODE_OR_RETURN(*this);
    Node* c = m_Manager->Get(tween.m_Id);
    if (!c || !AdoptChild(m_Manager->m_TopLevel, n, c)) return *this;
    double at = std::max(0.0f, atSeconds);
    n->children.push_back({at, c, {}});
    n->lastInsertAt = at;
    // May overlap other entries; the round grows only if needed. A tween of 1 second at 1.5 in a 2
    // second sequence makes it 2.5.
    n->seqDuration = std::max(n->seqDuration, at + Span(*c));
    return *this;
}

Tween& Tween::Append(Tween tween)
{
    TWEEN_NODE_OR_RETURN(*this);
    Node* c = m_Manager->Get(tween.m_Id);
    if (!c || !AdoptChild(m_Manager->m_TopLevel, n, c)) return *this;
    // Begins where the round ends at present, intervals and callbacks included.
    double at = n->seqDuration;
    n->children.push_back({at, c, {}});
    n->lastInsertAt = at;
    n->seqDuration = at + Span(*c);
    return *this;
}

// Starts together with the tween nested last, or at 0 in a sequence without any.
Tween& Tween::Join(Tween tween)
{
    TWEEN_NODE_OR_RETURN(*this);
    return Insert(static_cast<float>(n->lastInsertAt), tween);
}

Tween& Tween::Prepend(Tween tween)
{
    TWEEN_NODE_OR_RETURN(*this);
    Node* c = m_Manager->Get(tween.m_Id);
    if (!c || !AdoptChild(m_Manager->m_TopLevel, n, c)) return *this;
    double span = Span(*c);
    // Callbacks shift as well, so the whole timeline keeps its spacing behind the new tween.
    for (auto& child : n->children)
        child.at += span;
    n->children.insert(n->children.begin(), Node::Child{0.0, c, {}});
    n->seqDuration += span;
    // A Join after this runs beside the prepended tween.
    n->lastInsertAt = 0.0;
    return *this;
}

// Adds empty time by raising the length alone. The place for Join does not move, so it still pairs
// with the last tween and not with the end of the gap.
Tween& Tween::AppendInterval(float seconds)
{
    TWEEN_NODE_OR_RETURN(*this);
    if (n->isSequence) n->seqDuration += std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::PrependInterval(float seconds)
{
    TWEEN_NODE_OR_RETURN(*this);
    if (!n->isSequence) return *this;
    double s = std::max(0.0f, seconds);
    for (auto& child : n->children)
        child.at += s;
    n->seqDuration += s;
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback)
{
    TWEEN_NODE_OR_RETURN(*this);
    return InsertCallback(static_cast<float>(n->seqDuration), std::move(callback));
}

// Does not touch lastInsertAt, so Join still refers to the last tween. A callback beyond the end
// lengthens the round to reach it.
Tween& Tween::InsertCallback(float atSeconds, std::function<void()> callback)
{
    TWEEN_NODE_OR_RETURN(*this);
    if (!n->isSequence || !callback) return *this;
    double at = std::max(0.0f, atSeconds);
    n->children.push_back({at, nullptr, std::move(callback)});
    n->seqDuration = std::max(n->seqDuration, at);
    return *this;
}

void Tween::Kill(bool complete)
{
    TWEEN_NODE_OR_RETURN();
    if (n->nested) return; // owned by its sequence
    m_Manager->Finish(n, complete);
}

void Tween::Complete()
{
    TWEEN_NODE_OR_RETURN();
    if (n->nested) return;
    m_Manager->Finish(n, true);
}

// Elapsed time stands still, so Play goes on from the same point.
void Tween::Pause()
{
    TWEEN_NODE_OR_RETURN();
    n->paused = true;
}

void Tween::Play()
{
    TWEEN_NODE_OR_RETURN();
    n->paused = false;
}

// Also true during the delay, when nothing has been written yet.
bool Tween::IsPlaying() const
{
    TWEEN_NODE_OR_RETURN(false);
    return !n->paused && !n->completed;
}

// Leaves out the delay. An endless tween gives one round even when loops are asked for.
float Tween::Duration(bool includeLoops) const
{
    TWEEN_NODE_OR_RETURN(0.0f);
    double one = OneLoop(*n);
    if (!includeLoops || n->loops < 0) return static_cast<float>(one);
    return static_cast<float>(one * n->loops);
}

float Tween::Elapsed(bool includeLoops) const
{
    TWEEN_NODE_OR_RETURN(0.0f);
    // Time in the delay counts as 0. With delay 1, duration 2 and 4 seconds elapsed, u is 3, and
    // without loops the answer is 1 second into the round.
    double u = std::max(0.0, n->elapsed - n->delay);
    double one = OneLoop(*n);
    if (!includeLoops && one > 0.0) u = std::fmod(u, one);
    return static_cast<float>(u);
}

int Tween::CompletedLoops() const
{
    TWEEN_NODE_OR_RETURN(0);
    return n->completedLoops;
}

} // namespace Platform
