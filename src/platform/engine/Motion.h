#pragma once
// Skeletons and particle effects of our own: their data, the compiled files that carry them and
// the pure evaluation (a pose at a time, the particles alive at a time) the components draw.
//
// Readable sources live in content/motion/ (skeletons/*.json, particles/*.json); tools/motionc
// compiles them into "Motion/Skeletons.bin" and "Motion/Particles.bin" (MessagePack) in the
// build's content folder, which the engine reads at start. Both files are outside input: the
// decoders refuse what does not hold together (indices out of range, too many items, numbers
// that are not finite) and the engine then draws the templates as still pictures.
//
// Units: skeleton and particle space is in image pixels with y up, as a sprite's picture is
// (100 pixels to a world unit; one canvas unit each under a screen canvas).

#include "platform/engine/Math.h"
#include "platform/engine/Skeleton.h"

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

// Slot art that stands for the template's own picture (or the current skin's, when drawn).
inline constexpr std::string_view TemplateArt = "@template";
// Slot art "@template.head" stands for one part of the template's figure, a picture of its own
// beside the template's: "A/role_main.prefab" -> "A/role_main.head.png".
inline constexpr std::string_view TemplatePartArt = "@template.";

enum class MotionChannel : uint8_t
{
    X = 0, // bone offsets, added to the set-up pose
    Y,
    Rotate,
    ScaleX, // bone scales, multiplying it
    ScaleY,
    Red, // slot colour, multiplying it
    Green,
    Blue,
    Alpha,
    Count
};

struct MotionKey
{
    float time = 0.0f;
    float value = 0.0f;
};

struct MotionTimeline
{
    int32_t target = 0; // bone index (X..ScaleY) or slot index (Red..Alpha)
    MotionChannel channel = MotionChannel::X;
    std::vector<MotionKey> keys; // by time
};

// From its time on the slot shows this art (empty: nothing).
struct AttachmentKey
{
    int32_t slot = 0;
    float time = 0.0f;
    std::string art;
};

struct SkeletonBone
{
    std::string name;
    int32_t parent = -1; // before this bone in the list, or -1 for a root
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
};

struct SkeletonSlot
{
    std::string name;
    int32_t bone = 0;
    std::string art;                           // asset path of the picture, or TemplateArt; empty: hidden
    float width = 0.0f, height = 0.0f;         // pixels; 0 = the picture's own size
    float x = 0.0f, y = 0.0f, rotation = 0.0f; // on its bone
    Color color = Color::White();
};

struct SkeletonSkin
{
    std::string name;
    std::vector<std::pair<int32_t, std::string>> arts; // slot -> the art it shows in this skin
};

struct SkeletonMotion
{
    AnimationInfo info; // name, duration, loop, events
    bool smooth = true; // keys eased in and out, or straight lines
    std::vector<MotionTimeline> timelines;
    std::vector<AttachmentKey> attachments; // by time
};

struct SkeletonData
{
    std::vector<std::string> templates; // the asset paths it is the skeleton of
    std::vector<SkeletonBone> bones;    // parents first
    std::vector<SkeletonSlot> slots;    // drawing order, back to front
    std::vector<SkeletonSkin> skins;
    std::vector<SkeletonMotion> animations;

    const SkeletonMotion* FindAnimation(std::string_view name) const;
    int32_t BoneIndex(std::string_view name) const; // -1 when unknown
    const SkeletonSkin* FindSkin(std::string_view name) const;
};

struct ParticleEmitter
{
    std::string sprite;                            // asset path of the particle's picture
    float rate = 0.0f;                             // particles a second while the system emits
    std::vector<std::pair<float, int32_t>> bursts; // (time, count)
    float lifeMin = 0.5f, lifeMax = 0.5f;          // seconds
    float speedMin = 0.0f, speedMax = 0.0f;        // pixels a second
    float angleMin = 0.0f, angleMax = 360.0f;      // direction, degrees, 90 = up
    float gravity = 0.0f;                          // pixels a second², pulling down
    float radius = 0.0f;                           // born anywhere in this disc around the origin
    float spinMin = 0.0f, spinMax = 0.0f;          // degrees a second
    std::vector<MotionKey> size;                   // pixels over the life (0..1)
    std::vector<std::pair<float, Color>> color;    // over the life (0..1)
    int32_t order = 0;                             // added to the system's sorting order
};

struct ParticleRecipe
{
    std::vector<std::string> templates; // the asset paths it is the effect of
    float duration = 1.0f;              // seconds of emission in one cycle
    bool loop = false;
    std::vector<ParticleEmitter> emitters;

    float MaxLifetime() const;
    // Seconds from the start until the last particle is gone (one cycle).
    float Length() const { return duration + MaxLifetime(); }
};

// Limits the decoders hold every file to, so that drawing stays bounded.
struct MotionLimits
{
    static constexpr size_t Items = 4096;     // skeletons or recipes in a file
    static constexpr size_t Parts = 128;      // bones, slots, skins, animations, emitters each
    static constexpr size_t Keys = 4096;      // keys of one timeline or one curve
    static constexpr size_t Text = 512;       // bytes of a name or path
    static constexpr int32_t Particles = 256; // alive at once in one emitter
};

// The compiled files. Decode returns false (why in *error) and leaves `out` empty for a file
// that does not hold together.
std::string EncodeSkeletons(const std::vector<SkeletonData>& skeletons);
bool DecodeSkeletons(std::string_view bytes, std::vector<SkeletonData>& out, std::string* error);
std::string EncodeParticles(const std::vector<ParticleRecipe>& recipes);
bool DecodeParticles(std::string_view bytes, std::vector<ParticleRecipe>& out, std::string* error);

// The readable sources (content/motion/), names resolved into indices.
bool ReadSkeletonSource(const nlohmann::ordered_json& source, SkeletonData& out, std::string* error);
bool ReadParticleSource(const nlohmann::ordered_json& source, ParticleRecipe& out, std::string* error);

// One picture of a pose: where a slot's or a particle's art stands in skeleton space.
struct MotionPart
{
    const std::string* art = nullptr; // owned by the data (or TemplateArt's stand-in)
    Vector2 at;                       // centre, pixels, y up
    float rotation = 0.0f;            // degrees, counter-clockwise
    Vector2 scale{1.0f, 1.0f};
    Vector2 size; // pixels before scale; 0 = the picture's own size
    Color color = Color::White();
    int32_t order = 0;
    int32_t slot = -1; // a skeleton's part: the slot it shows; -1 for a particle
};

// The animations applied, in track order, each at its time (seconds into it).
struct PoseLayer
{
    const SkeletonMotion* motion = nullptr;
    float time = 0.0f;
};

// Bone world transforms in skeleton space (a b c d tx ty: x' = a x + b y + tx, y' = c x + d y + ty).
struct BoneWorld
{
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};
void PoseBones(const SkeletonData& data, const std::vector<PoseLayer>& layers, std::vector<BoneWorld>& bones);
// The slots' parts in drawing order (hidden ones left out); skin may be null.
void PoseSlots(const SkeletonData& data, const std::vector<PoseLayer>& layers, const std::vector<BoneWorld>& bones,
               const SkeletonSkin* skin, std::vector<MotionPart>& parts);

// The particles alive `time` seconds after emission started, each from a seed of its own
// (the same time gives the same particles). Looping systems keep the previous cycle's last ones.
void EvaluateParticles(const ParticleRecipe& recipe, float time, bool loop, uint32_t seed,
                       std::vector<MotionPart>& parts);
// How many particles one emitter has born by that time (rate and bursts, one cycle).
int32_t ParticlesBorn(const ParticleEmitter& emitter, float duration, float time);

// The decoded files, looked up by template asset path (particles also by the file's base name,
// as effects are often made under their short name).
class MotionLibrary
{
public:
    static constexpr const char* SkeletonsFile = "Motion/Skeletons.bin";
    static constexpr const char* ParticlesFile = "Motion/Particles.bin";

    bool LoadSkeletons(std::string_view bytes, std::string* error);
    bool LoadParticles(std::string_view bytes, std::string* error);
    // The file is decoded on a thread of its own from now on, and the library's next look-up
    // (or load) takes its items as LoadSkeletons or LoadParticles would, in the order given,
    // waiting for the decoding if it has not ended: the start's other work overlaps it. A file
    // that does not decode adds nothing and calls `broken` with the reason, on the look-up's
    // thread.
    using BrokenFile = std::function<void(const std::string& reason)>;
    void LoadSkeletonsInBackground(std::string bytes, BrokenFile broken);
    void LoadParticlesInBackground(std::string bytes, BrokenFile broken);
    void Add(SkeletonData data);
    void Add(ParticleRecipe recipe);

    const SkeletonData* FindSkeleton(std::string_view templatePath) const;
    const ParticleRecipe* FindParticle(std::string_view nameOrPath) const;
    size_t SkeletonCount() const;
    size_t ParticleCount() const;
    // Grows with every load or addition: a component's looked-up pointer is good while it holds.
    uint64_t Generation() const;

private:
    struct Decoded
    {
        std::vector<SkeletonData> skeletons;
        std::vector<ParticleRecipe> particles;
        bool read = false;
        std::string error;
    };
    struct Pending
    {
        std::future<Decoded> decoded;
        BrokenFile broken;
    };
    void LoadInBackground(bool skeletons, std::string bytes, BrokenFile broken);
    // Takes the decoded files in, in the order they were given; const look-ups do it too (the
    // library is the engine's, used from its thread).
    void Settle() const;
    void Index();
    mutable std::vector<Pending> m_Pending;
    std::vector<SkeletonData> m_Skeletons;
    std::vector<ParticleRecipe> m_Particles;
    std::map<std::string, size_t, std::less<>> m_SkeletonOf, m_ParticleOf, m_ParticleByName;
    uint64_t m_Generation = 1;
};

// The base name of an asset path without its extension ("A/B/Effect_x.prefab" -> "Effect_x").
std::string_view AssetStem(std::string_view path);
// The picture a template part's art names for this template (the part's TemplatePartArt form);
// empty when the art is no part of a template.
std::string TemplatePartPicture(std::string_view templateAsset, std::string_view art);

} // namespace Platform
