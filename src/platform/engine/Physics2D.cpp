/*
 * Simulates point bodies linked by hinge joints, working on positions instead of velocities.
 * Bodies and joints add themselves to the world in Awake; Advance cuts frame time into fixed
 * steps, and each Step reads positions from the objects, measures new joints, moves the bodies,
 * corrects them through the joints and writes the result back. A body's motion is the difference
 * between m_Position and m_Previous, so each correction by a joint also changes the speed carried
 * into the next step.
 */
#include "platform/engine/Physics2D.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

namespace
{
// Keeps 1 / mass finite wherever the step divides by it.
constexpr float kMinMass = 1e-6f;
constexpr float kMaxMovePerStep = 1.0f; // units; a body never jumps further in one step
constexpr float kDegrees = 57.29577951308232f;

bool Finite(Vector2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}
float Length(Vector2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}
Vector2 XY(Vector3 v)
{
    return {v.x, v.y};
}
// Degrees of a link hanging from its upper end: 0 straight down, positive counter-clockwise.
float HangAngle(Vector2 d)
{
    // The arguments are swapped against the usual atan2(y, x) to measure from straight down: (0,
    // -1) gives 0 and (1, 0) gives 90.
    return std::atan2(d.x, -d.y) * kDegrees;
}
// The inverse of HangAngle, as a unit vector: 90 gives (1, 0).
Vector2 HangDirection(float degrees)
{
    const float r = degrees / kDegrees;
    return {std::sin(r), -std::cos(r)};
}
// Brings an angle into -180..180, so that 340 becomes -20. Meant for differences of a few turns,
// as it goes one turn at a time.
float Wrap(float degrees)
{
    while (degrees > 180.0f)
        degrees -= 360.0f;
    while (degrees < -180.0f)
        degrees += 360.0f;
    return degrees;
}
Vector2 Turn(Vector2 v, float degrees)
{
    const float r = degrees / kDegrees;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
bool Simulated(const Component* c)
{
    return c != nullptr && !c->IsDestroyed() && c->IsActiveAndEnabled();
}
} // namespace

// [bodies] -------------------------------------------------------------------------------

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Clonable<Rigidbody2D>(other), m_Type(other.m_Type), m_Mass(other.m_Mass), m_Drag(other.m_Drag),
      m_AngularDrag(other.m_AngularDrag), m_GravityScale(other.m_GravityScale)
{
}

void Rigidbody2D::SetMass(float mass)
{
    // NaN, infinity, zero and negative masses all end at the floor.
    m_Mass = std::isfinite(mass) && mass > kMinMass ? mass : kMinMass;
}

void Rigidbody2D::AddForce(Vector2 force)
{
    // One NaN here would spread through the sum into the body's position.
    if (!Finite(force)) return;
    // Pushes add up until the next step uses and clears them.
    m_Force = m_Force + force;
}

void Rigidbody2D::AddRelativeForce(Vector2 force)
{
    const float turn = Object() ? Object()->EulerAngles().z : 0.0f;
    AddForce(Turn(force, turn));
}

void Rigidbody2D::Awake()
{
    GetEngine().Physics2D().Add(this);
}
void Rigidbody2D::OnDestroy()
{
    GetEngine().Physics2D().Remove(this);
}

HingeJoint2D::HingeJoint2D(const HingeJoint2D& other)
    : Clonable<HingeJoint2D>(other), m_Connected(other.m_Connected), m_AutoAnchor(other.m_AutoAnchor),
      m_Anchor(other.m_Anchor), m_ConnectedAnchor(other.m_ConnectedAnchor), m_UseLimits(other.m_UseLimits),
      m_Limits(other.m_Limits)
{
}

// Looks the body up by object id on each call instead of keeping a pointer. Null means no
// connection, an id that no longer resolves, or an object without a Rigidbody2D.
Rigidbody2D* HingeJoint2D::ConnectedBody() const
{
    if (m_Connected.IsNone() || !Object()) return nullptr;
    SceneObject* other = GetEngine().Resolve(m_Connected);
    return other ? other->GetComponent<Rigidbody2D>() : nullptr;
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body)
{
    m_Connected = body && body->Object() ? body->Object()->Id() : SceneObjectId{};
    // The old rest length belongs to the old partner. Solve leaves the joint alone until the next
    // step has measured it again.
    m_Measured = false;
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits)
{
    // std::clamp in Solve requires min <= max.
    if (limits.min > limits.max) std::swap(limits.min, limits.max);
    m_Limits = limits;
}

void HingeJoint2D::Awake()
{
    GetEngine().Physics2D().Add(this);
}
void HingeJoint2D::OnDestroy()
{
    GetEngine().Physics2D().Remove(this);
}

// [world] --------------------------------------------------------------------------------

void Physics2DWorld::Add(Rigidbody2D* body)
{
    // A body listed twice would be moved twice in each step.
    if (std::find(m_Bodies.begin(), m_Bodies.end(), body) == m_Bodies.end()) m_Bodies.push_back(body);
}
void Physics2DWorld::Remove(Rigidbody2D* body)
{
    // Leaves a null in place of the entry, so the vector does not shift under a loop that is
    // walking it. Step removes the nulls before it starts.
    std::replace(m_Bodies.begin(), m_Bodies.end(), body, static_cast<Rigidbody2D*>(nullptr));
}
void Physics2DWorld::Add(HingeJoint2D* joint)
{
    if (std::find(m_Joints.begin(), m_Joints.end(), joint) == m_Joints.end()) m_Joints.push_back(joint);
}
void Physics2DWorld::Remove(HingeJoint2D* joint)
{
    std::replace(m_Joints.begin(), m_Joints.end(), joint, static_cast<HingeJoint2D*>(nullptr));
}

size_t Physics2DWorld::BodyCount() const
{
    return static_cast<size_t>(std::count_if(m_Bodies.begin(), m_Bodies.end(), [](auto* b) { return b != nullptr; }));
}

void Physics2DWorld::Advance(float seconds)
{
    // Time is not saved up while the list is empty, so the first body does not start with a burst
    // of steps.
    if (m_Bodies.empty()) return;
    if (!std::isfinite(seconds) || seconds <= 0.0f) return;
    m_Pending += seconds;
    int steps = 0;
    // The small slack lets a frame of 1/60 s run its step despite rounding. A frame of 0.02 s runs
    // one step and carries about 0.0033 s over; one of 0.1 s covers six, runs four and drops the
    // rest below.
    while (m_Pending + 1e-7 >= FixedStep && steps < MaxStepsPerFrame)
    {
        Step(FixedStep);
        m_Pending -= FixedStep;
        ++steps;
    }
    // A long stall is dropped rather than caught up.
    if (m_Pending >= FixedStep) m_Pending = 0.0;
}

// With several joints on one object, the earliest created one that is active decides which way the
// body faces.
HingeJoint2D* Physics2DWorld::FirstJoint(const Rigidbody2D& body) const
{
    for (HingeJoint2D* j : m_Joints)
        if (j && j->Object() == body.Object() && Simulated(j)) return j;
    return nullptr;
}

float Physics2DWorld::LinkAngle(const Rigidbody2D& body) const
{
    if (HingeJoint2D* joint = FirstJoint(body))
    {
        const Rigidbody2D* other = joint->ConnectedBody();
        const Vector2 from = other && Simulated(other) ? other->m_Position : joint->m_WorldPoint;
        const Vector2 d = body.m_Position - from;
        // Two ends at the same point have no direction, so the object's own turn is used instead.
        if (Length(d) > 1e-6f) return HangAngle(d);
    }
    return body.Object() ? body.Object()->EulerAngles().z : 0.0f;
}

void Physics2DWorld::Measure(HingeJoint2D& joint, Rigidbody2D& body)
{
    Rigidbody2D* other = joint.ConnectedBody();
    // Returns with m_Measured still false, so the joint tries again next step, once its partner is
    // active and placed.
    if (other && (!Simulated(other) || !other->m_Placed)) return;
    if (other)
        joint.m_Length = Length(body.m_Position - other->m_Position);
    else
    {
        // The anchor is local to the body's object. On an unturned, unscaled object an anchor of
        // (0, 1) pins the joint one unit above the body and gives a rest length of 1.
        joint.m_WorldPoint = XY(body.Object()->TransformPoint(Vector3(joint.m_Anchor)));
        joint.m_Length = Length(body.m_Position - joint.m_WorldPoint);
    }
    joint.m_Measured = true;
}

void Physics2DWorld::Solve(HingeJoint2D& joint, Rigidbody2D& body, bool ownEndOnly)
{
    Rigidbody2D* other = joint.ConnectedBody();
    if (other && !Simulated(other)) return;
    if (!joint.m_Measured) return;
    const Vector2 fixedEnd = other ? other->m_Position : joint.m_WorldPoint;
    // Inverse masses serve as weights: the lighter end moves more, and a kinematic or static end
    // has weight 0 and stays put.
    const float wa = body.m_Type == RigidbodyType2D::Dynamic ? 1.0f / body.m_Mass : 0.0f;
    const float wb = !ownEndOnly && other && other->m_Type == RigidbodyType2D::Dynamic ? 1.0f / other->m_Mass : 0.0f;
    const float w = wa + wb;
    // Neither end may move, and w is a divisor below.
    if (w <= 0.0f) return;

    Vector2 d = body.m_Position - fixedEnd;
    float len = Length(d);
    if (len > 1e-6f)
    {
        // With rest length 1 and a distance of 1.5 the correction is 0.5 long. Equal masses move
        // 0.25 each towards the other; with ownEndOnly the body takes the whole 0.5.
        const Vector2 correction = d * ((len - joint.m_Length) / len);
        body.m_Position = body.m_Position - correction * (wa / w);
        if (other) other->m_Position = other->m_Position + correction * (wb / w);
    }
    if (!joint.m_UseLimits || wa <= 0.0f) return;
    // Read again, because the correction above may have moved the other body.
    const Vector2 pivot = other ? other->m_Position : joint.m_WorldPoint;
    d = body.m_Position - pivot;
    len = Length(d);
    if (len <= 1e-6f) return;
    // The bend is measured against the connected body's own link, or against straight down at a
    // fixed point. With a reference of 30, a link at 80 and limits of -20..20, the bend of 50 is
    // held at 20 and the link is set to 50 degrees.
    const float reference = other ? LinkAngle(*other) : 0.0f;
    const float bend = Wrap(HangAngle(d) - reference);
    const float held = std::clamp(bend, joint.m_Limits.min, joint.m_Limits.max);
    // Turns the body about the pivot at its current distance, so the length just corrected is
    // kept.
    if (held != bend) body.m_Position = pivot + HangDirection(reference + held) * len;
}

void Physics2DWorld::Step(float dt)
{
    if (!(dt > 0.0f)) return;
    // No loop is running over the lists yet, so they can shrink here.
    std::erase(m_Bodies, nullptr);
    std::erase(m_Joints, nullptr);

    std::vector<Rigidbody2D*> live;
    for (Rigidbody2D* b : m_Bodies)
    {
        if (!Simulated(b)) continue;
        const Vector2 at = XY(b->Object()->Position());
        // First step, a body moved by someone else, or one that does not move by itself:
        // it starts (again) at rest where its object is.
        if (!b->m_Placed || b->m_Type != RigidbodyType2D::Dynamic || Length(at - b->m_Position) > 1e-4f)
        {
            b->m_Position = b->m_Previous = at;
            b->m_Placed = true;
        }
        live.push_back(b);
    }

    // Joints measure their rest length from the placement, before anything moves.
    for (HingeJoint2D* j : m_Joints)
    {
        if (!Simulated(j) || j->m_Measured) continue;
        Rigidbody2D* body = j->Object()->GetComponent<Rigidbody2D>();
        if (Simulated(body) && body->m_Placed) Measure(*j, *body);
    }

    for (Rigidbody2D* b : live)
    {
        if (b->m_Type != RigidbodyType2D::Dynamic)
        {
            // Otherwise pushes would pile up and act all at once if the body became dynamic later.
            b->m_Force = {};
            continue;
        }
        // The last step's movement stands for the velocity, and drag shrinks it: a drag of 3 at
        // 1/60 s keeps 1 / 1.05, about 95 percent.
        const Vector2 moved = (b->m_Position - b->m_Previous) * (1.0f / (1.0f + dt * b->m_Drag));
        const Vector2 accel = m_Gravity * b->m_GravityScale + b->m_Force * (1.0f / b->m_Mass);
        // From rest under the default gravity the first step is 9.81 / 3600, about 0.0027 units
        // down.
        Vector2 step = moved + accel * (dt * dt);
        const float size = Length(step);
        // Tested before the length limit, since a NaN size would pass the comparison below
        // unnoticed.
        if (!Finite(step))
            step = {};
        else if (size > kMaxMovePerStep)
            step = step * (kMaxMovePerStep / size);
        b->m_Previous = b->m_Position;
        b->m_Position = b->m_Position + step;
        b->m_Force = {};
    }

    // Shared corrections first; then one pass in creation order (a chain is built from its
    // fixed end) that moves only each joint's own body, so links keep their length exactly.
    for (int i = 0; i <= Iterations; ++i)
        for (HingeJoint2D* j : m_Joints)
        {
            if (!Simulated(j)) continue;
            Rigidbody2D* body = j->Object()->GetComponent<Rigidbody2D>();
            if (!Simulated(body) || !body->m_Placed) continue;
            // The loop makes Iterations + 1 passes, and only the last sets ownEndOnly.
            Solve(*j, *body, i == Iterations);
        }

    for (Rigidbody2D* b : live)
    {
        if (b->m_Type != RigidbodyType2D::Dynamic) continue;
        // Falling back to m_Previous also makes the velocity below zero.
        if (!Finite(b->m_Position)) b->m_Position = b->m_Previous;
        // Taken after the joints are solved, so it reports the movement that really happened, not
        // the one first planned.
        b->m_Velocity = (b->m_Position - b->m_Previous) * (1.0f / dt);
        SceneObject* o = b->Object();
        const Vector3 now = o->Position();
        // The simulation is flat; the object keeps its own depth.
        o->SetPosition({b->m_Position.x, b->m_Position.y, now.z});
        // Replaces the whole rotation, including any tilt about x and y. Bodies without an active
        // joint keep theirs.
        if (FirstJoint(*b)) o->SetRotation(Quaternion::Euler({0.0f, 0.0f, LinkAngle(*b)}));
        // Read back: the transform may round; the next step must not see a foreign move.
        b->m_Position = XY(o->Position());
    }
}

} // namespace Platform
