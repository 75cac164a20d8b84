#pragma once
// Skeletal animation and the animator stand-in. A skeleton whose template has compiled data
// (Motion.h: bones, slots, skins, key-framed animations with events) plays and draws that;
// otherwise animation names, durations, loop flags and keyed events come from the asset
// manifest "AssetManifest.json" under the content roots and it draws as one still picture:
//
//   {"assets": {"Assets/GameMain/Prefabs/UI/SceneLoading0.prefab": {
//       "kind": "skeleton", "skins": ["default"], "bones": ["root"],
//       "animations": {"close": {"duration": 1.0, "loop": false,
//                                "events": [{"name": "fly", "time": 0.5}]}}}}}
//
// (animator controllers: "kind": "animator", "states" instead of "animations",
// "defaultState" optional). An animation missing from the manifest lasts 1 s, fires no event
// and logs one warning per asset and name.
// Both advance at step 6 of the frame on the scaled clock; completion and event handlers run there.

#include "platform/engine/Render.h"
#include "platform/engine/SceneObjectId.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

struct AnimationEventInfo
{
    std::string name;
    float time = 0.0f; // seconds from the animation's start
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct AnimationInfo
{
    std::string name;
    float duration = 1.0f;
    bool loop = false;
    std::vector<AnimationEventInfo> events; // by time
};

struct AssetManifestEntry
{
    std::string path;
    std::string kind;                      // "skeleton", "animator", "sprite", "template", "particle", "audio", ...
    std::vector<AnimationInfo> animations; // skeleton animations or animator states, file order
    std::vector<std::string> skins;
    std::vector<std::string> bones;
    std::vector<Vector2> bonePositions; // skeleton space, beside bones ({"bones": {"name": [x, y]}})
    std::string defaultAnimation;       // "defaultState" of an animator
    float duration = 0.0f;              // particles
    std::optional<Vector2> pivot;       // sprites: the art's pivot (0..1 of its size), when not the centre
    const AnimationInfo* FindAnimation(std::string_view name) const;
};

// One manifest file as it was read: its path, size and a hash of its bytes.
struct AssetManifestSource
{
    std::string path;
    uint64_t size = 0;
    uint64_t hash = 0;
    bool operator==(const AssetManifestSource&) const = default;
};

class AssetManifest
{
public:
    // The build's pack of the manifest files, in the first root that holds one.
    static constexpr const char* PackName = "AssetManifest.pack";

    // Loads every "AssetManifest.json" found under the roots, later roots not overriding
    // entries of earlier ones. A broken file is logged and skipped. With usePack the entries
    // come from the pack when it was made from exactly the files read (the same bytes);
    // otherwise, or when it is broken (logged), from the files.
    bool LoadFromRoots(const std::vector<std::filesystem::path>& roots, bool usePack = true);
    bool LoadText(std::string_view json, const std::string& sourceName);
    // The files the last LoadFromRoots read, in order.
    const std::vector<AssetManifestSource>& Sources() const { return m_Sources; }
    // The entries and the sources as a pack; LoadPack adds a pack's entries (an asset it
    // holds already keeps its entry) when its sources are these; false, and nothing added,
    // for a pack that is broken (why in *error) or made from other files (*error empty).
    std::string Pack() const;
    bool LoadPack(std::string_view bytes, const std::vector<AssetManifestSource>& sources, std::string* error);
    const AssetManifestEntry* Find(std::string_view assetPath) const;
    // The animation, or a 1 s placeholder with one warning per asset and name.
    const AnimationInfo& AnimationOrPlaceholder(std::string_view assetPath, std::string_view name);
    size_t Count() const { return m_Entries.size(); }
    // Every asset path it holds, sorted.
    std::vector<std::string> Paths() const;

private:
    std::map<std::string, AssetManifestEntry, std::less<>> m_Entries;
    std::map<std::string, AnimationInfo, std::less<>> m_Placeholders; // "asset\nname"
    std::vector<AssetManifestSource> m_Sources;
};

class SkeletonAnimation;
class Animator;
struct SkeletonData;
struct SkeletonMotion;
struct MotionPart;

// One animation playing or queued on a track. Owned by the skeleton; valid until it has been
// replaced or cleared and the next skeleton update has run.
class TrackEntry
{
public:
    const std::string& AnimationName() const { return m_Info->name; }
    float AnimationDuration() const { return m_Info->duration; }
    bool Loop() const { return m_Loop; }
    int TrackIndex() const { return m_Track; }
    float TrackTime() const { return m_Time; }
    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    float Delay() const { return m_Delay; }
    bool IsComplete() const { return m_Time >= m_Info->duration; }
    // The key frames it plays; none for an animation only the manifest knows.
    const SkeletonMotion* Motion() const { return m_Motion; }

    // Per-entry handlers, in addition to the skeleton's.
    std::function<void(TrackEntry&)> Complete;
    std::function<void(TrackEntry&, const AnimationEventInfo&)> Event;
    std::function<void(TrackEntry&)> End;

private:
    friend class SkeletonAnimation;
    const AnimationInfo* m_Info = nullptr;    // manifest or skeleton data; both outlive skeletons
    const SkeletonMotion* m_Motion = nullptr; // the key frames, when the skeleton has data
    int m_Track = 0;
    bool m_Loop = false;
    float m_Time = 0.0f;
    float m_TimeScale = 1.0f;
    float m_Delay = 0.0f; // queued: seconds of the previous entry before this one starts
    bool m_Started = false;
};

class SkeletonAnimation : public Clonable<SkeletonAnimation, Renderer>
{
public:
    DrawnAs Drawn() const override { return DrawnAs::Skeleton; }
    using CompleteHandler = std::function<void(TrackEntry&)>;
    using EventHandler = std::function<void(TrackEntry&, const AnimationEventInfo&)>;

    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other);

    // Asset path of the skeleton data (manifest key).
    const std::string& DataAsset() const { return m_DataAsset; }
    void SetDataAsset(std::string assetPath) { m_DataAsset = std::move(assetPath); }
    // The compiled skeleton of the data asset; none draws the template as one still picture.
    const SkeletonData* Data() const;
    bool HasAnimation(std::string_view name) const;
    float AnimationDuration(std::string_view name) const;

    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queued after the current entry; delay <= 0 means at the end of the current one plus delay.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    TrackEntry* GetCurrent(int track) const;
    std::string CurrentAnimationName(int track = 0) const; // empty when none
    void ClearTracks();
    void ClearTrack(int track);

    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    const std::string& Skin() const { return m_Skin; }
    void SetSkin(std::string skin) { m_Skin = std::move(skin); }
    // The current skin's own picture beside the data ("X.prefab", skin "1" -> "X.skin-1.png");
    // empty without a skin or for a skin name that cannot be part of a file name.
    const std::string& SkinPicture() const;
    const std::string& InitialSkinName() const { return m_InitialSkin; }
    void SetInitialSkinName(std::string skin) { m_InitialSkin = std::move(skin); }
    const std::string& StartingAnimation() const { return m_StartingAnimation; }
    void SetStartingAnimation(std::string name, bool loop = false);
    // Applies the initial skin and the starting animation (tracks cleared).
    void Initialize();
    Color GetColor() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    // Kept as data, as for sprites: the stand-in drawing does not clip.
    SpriteMaskInteraction MaskInteraction() const { return m_Mask; }
    void SetMaskInteraction(SpriteMaskInteraction m) { m_Mask = m; }
    // A bone's position in the object's own space as the current pose places it (skeleton data),
    // else the manifest's (or the origin for a bone listed without one); none for an unknown bone.
    std::optional<Vector2> BonePosition(std::string_view bone) const;
    // The parts drawn now, back to front, in skeleton space (pixels); empty without data.
    void Pose(std::vector<MotionPart>& parts) const;
    // The bone's world position through this object's transform; the object's own position
    // for an unknown bone.
    Vector3 BoneWorldPosition(std::string_view bone) const;

    // Handlers for every entry; the id removes one. Removing during a callback is safe.
    int AddCompleteHandler(CompleteHandler handler);
    int AddEventHandler(EventHandler handler);
    void RemoveHandler(int id);

    // Advances by seconds (already scaled by the frame clock); the engine calls it at step 6
    // when enabled. Manual use for a free-standing skeleton.
    void Advance(float seconds);

    // Plays what an animator plays: each advance, a state the animator has entered starts here
    // on track 0 (looping as the state does), so a character's picture moves with its logic.
    void FollowAnimator(const Animator* animator);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Track
    {
        std::unique_ptr<TrackEntry> current;
        std::vector<std::unique_ptr<TrackEntry>> queue;
    };
    std::unique_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop);
    void Retire(std::unique_ptr<TrackEntry> entry);
    void FireComplete(TrackEntry& entry);
    void FireEvent(TrackEntry& entry, const AnimationEventInfo& info);

    std::string m_DataAsset;
    std::string m_Skin;
    std::string m_InitialSkin;
    // SkinPicture() of the skin and data it was last worked out for
    mutable std::string m_SkinPicture, m_SkinPictureSkin, m_SkinPictureData;
    std::string m_StartingAnimation;
    bool m_StartingLoop = false;
    float m_TimeScale = 1.0f;
    Color m_Color = Color::White();
    SpriteMaskInteraction m_Mask = SpriteMaskInteraction::None;
    std::vector<Track> m_Tracks;
    std::vector<std::unique_ptr<TrackEntry>> m_Retired; // freed at the next Advance
    SceneObjectId m_AnimatorObject;                     // FollowAnimator's, found again through its object
    std::string m_FollowedState;
    mutable const SkeletonData* m_Data = nullptr; // looked up for m_DataFor at m_DataGeneration
    mutable std::string m_DataFor;
    mutable uint64_t m_DataGeneration = 0;
    struct Handler
    {
        int id = 0;
        CompleteHandler complete;
        EventHandler event;
    };
    std::vector<Handler> m_Handlers;
    int m_NextHandler = 0;
};

// Keeps its object on a bone of a skeleton (late step, after animations moved).
class BoneFollower : public Clonable<BoneFollower>
{
public:
    void SetTarget(SkeletonAnimation* skeleton, std::string bone);
    const std::string& Bone() const { return m_Bone; }

protected:
    void LateUpdate() override;

private:
    SceneObjectId m_SkeletonObject; // the skeleton is found again through its object
    std::string m_Bone;
};

// Animator stand-in: one layer, states with lengths from the manifest (kind "animator").
class Animator : public Clonable<Animator>
{
public:
    struct StateInfo
    {
        std::string name;
        float normalizedTime = 0.0f; // grows past 1 while looping
        float length = 1.0f;
        bool loop = false;
        bool IsName(std::string_view n) const { return name == n; }
    };
    using StateHandler = std::function<void(const std::string& state)>;
    using EventHandler = std::function<void(const std::string& state, const AnimationEventInfo&)>;

    Animator() = default;
    // Copies the controller, state, speed and parameters; handlers stay with the original.
    Animator(const Animator& other);

    const std::string& Controller() const { return m_Controller; }
    // Giving a controller (again) restarts at its default state.
    void SetController(std::string assetPath);
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    // No blending in the stand-in: the state starts at once.
    void CrossFade(std::string_view state, float /*seconds*/, int layer = -1, float normalizedTime = 0.0f)
    {
        Play(state, layer, normalizedTime);
    }
    const StateInfo& CurrentState() const { return m_State; }
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    void SetInteger(const std::string& name, int32_t value) { m_Ints[name] = value; }
    int32_t GetInteger(const std::string& name) const;
    // Clips of the controller (name and length), manifest order.
    std::vector<AnimationInfo> Clips() const;
    // Clips playing now on the layer (the stand-in has layer 0 only): the current state's
    // clip, or none before a state plays.
    std::vector<AnimationInfo> GetCurrentClips(int layer) const;
    void OnStateComplete(StateHandler handler) { m_Complete = std::move(handler); }
    void OnEvent(EventHandler handler) { m_Event = std::move(handler); }

    // Engine side (step 6), or manual.
    void Advance(float seconds);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string m_Controller;
    StateInfo m_State;
    const AnimationInfo* m_Info = nullptr;
    float m_Speed = 1.0f;
    std::map<std::string, int32_t> m_Ints;
    StateHandler m_Complete;
    EventHandler m_Event;
};

} // namespace Platform
