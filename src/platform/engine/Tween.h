#pragma once
// Minimal tweens on the frame clock (step 6 of the frame, scaled time unless SetUnscaled).
// The manager owns every tween; a Tween is a handle that may outlive it (calls on a dead
// handle do nothing). A tween created before step 6 of a frame advances in that frame.
//
//   auto& tw = engine.Tweens();
//   Tween seq = tw.Sequence();
//   seq.Append(tw.MoveLocal(obj, {0, 3, 0}, 0.2f)).Join(tw.Fade(sprite, 1.0f, 0.2f))
//      .AppendInterval(0.1f).OnComplete([] { ... });
//
// A tween of a target object ends silently when the target dies; a tween asked for on a
// missing target is not started (an invalid handle comes back). Start values are read when
// the tween first runs (after its delay), in a sequence when the playhead reaches it.
// A nested tween writes only while the sequence's playhead is inside its span, and once when
// the playhead enters or passes it in a frame, so others may move the value before and after.
// Each new round of a restarting sequence rewinds its nested tweens once, last first.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{

class SceneObject;
class SpriteRenderer;
class TextLabel;
class TweenManager;

enum class Ease : int32_t
{
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};

// Eased fraction for t in [0, 1]; Unset behaves as OutQuad (the usual default).
float Evaluate(Ease ease, float t);

enum class LoopType : int32_t
{
    Restart = 0,
    Yoyo = 1,
    Incremental = 2,
};

class Tween
{
public:
    Tween() = default;
    bool IsValid() const; // alive (playing, paused or waiting)
    uint64_t Id() const { return m_Id; }

    Tween& SetEase(Ease ease);
    Tween& SetEase(std::function<float(float)> curve); // t in [0,1] -> eased
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart); // -1 endless
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetId(std::string id);
    Tween& SetTarget(SceneObjectId target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback); // each finished loop
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Sequences only. A nested tween is owned by the sequence from then on.
    Tween& Append(Tween tween);
    Tween& Join(Tween tween); // at the start time of the last appended or inserted one
    Tween& Insert(float atSeconds, Tween tween);
    Tween& Prepend(Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& PrependInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);
    Tween& InsertCallback(float atSeconds, std::function<void()> callback);

    // complete: jump to the end first (completion callback runs); else callbacks do not run.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    bool IsPlaying() const;
    float Duration(bool includeLoops = true) const; // -1 loops: one loop's length
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

private:
    friend class TweenManager;
    Tween(TweenManager* manager, uint64_t id) : m_Manager(manager), m_Id(id) {}
    TweenManager* m_Manager = nullptr; // checked against the live managers before each use
    uint64_t m_Id = 0;
};

class TweenManager
{
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Tween Sequence();
    // Value tweens through a setter (the getter gives the start value when the tween starts).
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration);
    Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
    Tween Float(float from, float to, float duration, std::function<void(float)> setter);

    // Transform tweens (target = the object).
    Tween Move(SceneObject* target, Vector3 world, float duration);
    Tween MoveLocal(SceneObject* target, Vector3 local, float duration);
    Tween MoveLocalAxis(SceneObject* target, int axis, float value, float duration); // axis 0 x, 1 y, 2 z
    // Through Euler angles, the shortest way unless fullTurns (then 0 -> 720 turns twice).
    Tween RotateLocal(SceneObject* target, Vector3 eulerDegrees, float duration, bool fullTurns = false);
    Tween Rotate(SceneObject* target, Vector3 eulerDegrees, float duration, bool fullTurns = false);
    // Along the points from the position the object has when the tween starts, at constant
    // speed (eased over the whole length); Catmull-Rom bends through the points.
    enum class PathType : int32_t
    {
        Linear = 0,
        CatmullRom = 1,
    };
    Tween Path(SceneObject* target, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
               bool local = false);
    Tween Scale(SceneObject* target, Vector3 scale, float duration);
    Tween Scale(SceneObject* target, float scale, float duration)
    {
        return Scale(target, {scale, scale, scale}, duration);
    }
    // Punches swing out along the vector and settle back; shakes jitter within strength
    // (fading out when asked). Both end at the start value. Shakes draw from the manager's own
    // generator (fixed seed), so a headless run shakes the same way each time.
    Tween PunchPosition(SceneObject* target, Vector3 punch, float duration, int vibrato = 10);
    Tween PunchScale(SceneObject* target, Vector3 punch, float duration, int vibrato = 10);
    Tween PunchRotation(SceneObject* target, Vector3 punchDegrees, float duration, int vibrato = 10);
    Tween ShakePosition(SceneObject* target, float duration, Vector3 strength, int vibrato = 10, bool fadeOut = true);
    Tween ShakeRotation(SceneObject* target, float duration, Vector3 strengthDegrees, int vibrato = 10,
                        bool fadeOut = true);
    // Colour and alpha of renderers (target = the renderer's object).
    Tween ColorTo(SpriteRenderer* target, Color color, float duration);
    Tween Fade(SpriteRenderer* target, float alpha, float duration);
    Tween ColorTo(TextLabel* target, Color color, float duration);
    Tween Fade(TextLabel* target, float alpha, float duration);

    // Kill every top-level tween of the target / with the id; returns how many.
    int Kill(SceneObjectId target, bool complete = false);
    int KillById(const std::string& id, bool complete = false);
    int KillAll(bool complete = false);
    int ActiveCount() const;
    void SetCapacity(int tweens, int sequences); // reserves; there is no hard limit

    // Engine side: step 6 of the frame.
    void Update(float scaledDelta, float unscaledDelta);

    struct Node;

private:
    friend class Tween;
    Node* Get(uint64_t id) const;
    Node* NewNode();
    Tween Handle(Node* node);
    void Finish(Node* node, bool complete);
    void Goto(Node& node, double time, bool allowCallbacks);
    void MoveSequence(Node& sequence, double to, bool allowCallbacks);
    void Rewind(Node& sequence);
    static void Apply(Node& node, double progress, int loop);
    static bool TargetGone(Node& node);
    double TotalDuration(const Node& node) const;
    void RemoveDead();

    std::vector<std::unique_ptr<Node>> m_Nodes; // top-level and nested, in creation order
    std::vector<Node*> m_TopLevel;              // updated in creation order
    uint64_t m_NextId = 0;
    uint32_t m_ShakeSeed = 20161;
    bool m_Updating = false;
};

} // namespace Platform
