#pragma once
// A small 2D physics stand-in, as far as hanging chains of bodies need it (a rope that
// swings when pushed and comes to rest). Bodies are points at their object's world
// position, moved by verlet steps under gravity, drag and pushes; a hinge joint keeps its
// body at the distance from the connected body that it had when the joint first stepped,
// and with limits also keeps the bend against the connected body's own link within the
// limit angles. A dynamic body turns to face along its link. Box colliders only carry
// their size: no contacts. Steps are fixed (1/60 s of scaled time, at most four a frame),
// after the 3D trigger pass of frame step 6; inactive bodies stand still.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"

#include <vector>

namespace Platform
{

class HingeJoint2D;

enum class RigidbodyType2D : int32_t
{
    Dynamic = 0,
    Kinematic = 1,
    Static = 2,
};

class Rigidbody2D : public Clonable<Rigidbody2D>
{
public:
    Rigidbody2D() = default;
    // A copy starts at rest wherever its object is placed.
    Rigidbody2D(const Rigidbody2D& other);

    RigidbodyType2D BodyType() const { return m_Type; }
    void SetBodyType(RigidbodyType2D type) { m_Type = type; }
    float Mass() const { return m_Mass; }
    void SetMass(float mass); // kept above a small positive floor
    float Drag() const { return m_Drag; }
    void SetDrag(float drag) { m_Drag = drag < 0.0f ? 0.0f : drag; }
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag) { m_AngularDrag = drag < 0.0f ? 0.0f : drag; }
    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale) { m_GravityScale = scale; }

    // Units per second, from the last step.
    Vector2 Velocity() const { return m_Velocity; }
    // A force over the next step, in world axes or in the body's own (turned) axes.
    void AddForce(Vector2 force);
    void AddRelativeForce(Vector2 force);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class Physics2DWorld;
    RigidbodyType2D m_Type = RigidbodyType2D::Dynamic;
    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    float m_GravityScale = 1.0f;
    // Simulation state (world space).
    bool m_Placed = false;
    Vector2 m_Position;
    Vector2 m_Previous;
    Vector2 m_Force;
    Vector2 m_Velocity;
};

class BoxCollider2D : public Clonable<BoxCollider2D>
{
public:
    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }
    Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }

private:
    Vector2 m_Size{1.0f, 1.0f};
    Vector2 m_Offset;
};

struct JointAngleLimits2D
{
    float min = 0.0f; // degrees
    float max = 0.0f;
};

// Needs a Rigidbody2D on its object. Without a connected body it holds to the world point
// where it first stepped.
class HingeJoint2D : public Clonable<HingeJoint2D>
{
public:
    HingeJoint2D() = default;
    // A copy measures its rest length again.
    HingeJoint2D(const HingeJoint2D& other);

    Rigidbody2D* ConnectedBody() const;
    void SetConnectedBody(Rigidbody2D* body);
    bool AutoConfigureConnectedAnchor() const { return m_AutoAnchor; }
    void SetAutoConfigureConnectedAnchor(bool on) { m_AutoAnchor = on; }
    Vector2 Anchor() const { return m_Anchor; }
    void SetAnchor(Vector2 anchor) { m_Anchor = anchor; }
    Vector2 ConnectedAnchor() const { return m_ConnectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor) { m_ConnectedAnchor = anchor; }
    bool UseLimits() const { return m_UseLimits; }
    void SetUseLimits(bool on) { m_UseLimits = on; }
    JointAngleLimits2D Limits() const { return m_Limits; }
    void SetLimits(JointAngleLimits2D limits);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class Physics2DWorld;
    SceneObjectId m_Connected; // the connected body's object
    bool m_AutoAnchor = true;
    Vector2 m_Anchor;
    Vector2 m_ConnectedAnchor;
    bool m_UseLimits = false;
    JointAngleLimits2D m_Limits;
    bool m_Measured = false;
    float m_Length = 0.0f;
    Vector2 m_WorldPoint; // the fixed end without a connected body
};

class Physics2DWorld
{
public:
    static constexpr float FixedStep = 1.0f / 60.0f;
    static constexpr int MaxStepsPerFrame = 4;
    static constexpr int Iterations = 8;

    Vector2 Gravity() const { return m_Gravity; }
    void SetGravity(Vector2 g) { m_Gravity = g; }

    // Frame side: runs the fixed steps that the scaled seconds cover.
    void Advance(float seconds);
    // One fixed step (tests).
    void Step(float dt);
    size_t BodyCount() const;

    // Component side.
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void Add(HingeJoint2D* joint);
    void Remove(HingeJoint2D* joint);

private:
    void Measure(HingeJoint2D& joint, Rigidbody2D& body);
    void Solve(HingeJoint2D& joint, Rigidbody2D& body, bool ownEndOnly);
    // The angle of a body's own link (from its first joint's other end to it), degrees;
    // its object's turn when it has no joint.
    float LinkAngle(const Rigidbody2D& body) const;
    HingeJoint2D* FirstJoint(const Rigidbody2D& body) const;

    Vector2 m_Gravity{0.0f, -9.81f};
    double m_Pending = 0.0;
    std::vector<Rigidbody2D*> m_Bodies;  // creation order; null when gone
    std::vector<HingeJoint2D*> m_Joints; // creation order; null when gone
};

} // namespace Platform
