// Sections, in order (search for "---- name"): the packed readers first, then readable
// sources (helpers), data, files, readable sources, evaluation (bones, slots, particles) and
// library.
// The compiled skeleton and particle files (MessagePack, arrays in field order):
//   skeletons: [1, "skeletons", [[templates, bones, slots, skins, animations], ...]]
//     bone [name, parent, x, y, rotation, scaleX, scaleY]
//     slot [name, bone, art, width, height, x, y, rotation, [r, g, b, a]]
//     skin [name, [[slot, art], ...]]
//     animation [name, duration, loop, [[name, time, int, float, string], ...], smooth,
//                [[target, channel, [[time, value], ...]], ...], [[slot, time, art], ...]]
//   particles: [1, "particles", [[templates, duration, loop, emitters], ...]]
//     emitter [sprite, rate, [[time, count], ...], lifeMin, lifeMax, speedMin, speedMax,
//              angleMin, angleMax, gravity, radius, spinMin, spinMax, [[t, size], ...],
//              [[t, r, g, b, a], ...], order]
#include "platform/engine/Motion.h"

#include "platform/engine/CheckedPack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace Platform
{
namespace
{
// Skeleton and particle data take one route here: readable JSON is checked and turned into
// structs, encoded to packed bytes, then decoded with fresh checks because the bytes may come from
// anywhere. MotionLibrary keeps the decoded items, and each of its look-ups first merges files
// still decoding in the background. Drawing a skeleton takes two calls in order: PoseBones fills
// the world transforms that PoseSlots then reads. EvaluateParticles keeps no state between calls,
// so the same recipe, time, loop flag and seed give the same parts. The encoders and packed
// readers share one field order and must change together.
constexpr int FileVersion = 1;
// The deepest chain of arrays in the layout is nine: file, list, skeleton, animations, animation,
// timelines, timeline, keys, key. A deeper layout needs this raised along with it.
constexpr uint32_t MaxDepth = 10;
using CheckedPack::Packer;
using Json = nlohmann::ordered_json;

using CheckedPack::Refuse;
// Every value the drawing uses stays far inside a float's range.
constexpr CheckedPack::Reader In{CheckedPack::Limits{MotionLimits::Parts, MotionLimits::Text, 1e7}};

// Components go out as they are, without clamping, in the order ReadColor picks them up by index.
void PackColor(Packer& p, Color c)
{
    p.pack_array(4);
    p.pack_float(c.r);
    p.pack_float(c.g);
    p.pack_float(c.b);
    p.pack_float(c.a);
}

Color ReadColor(const msgpack::object& o)
{
    const auto& a = In.Array(o, 4);
    Color c{In.Number(a.ptr[0]), In.Number(a.ptr[1]), In.Number(a.ptr[2]), In.Number(a.ptr[3])};
    return c;
}

// Writes the keys in the order they stand. ReadKeys refuses a list that runs backwards in time, so
// the caller must have sorted them.
void PackKeys(Packer& p, const std::vector<MotionKey>& keys)
{
    p.pack_array(static_cast<uint32_t>(keys.size()));
    for (const MotionKey& k : keys)
    {
        p.pack_array(2);
        p.pack_float(k.time);
        p.pack_float(k.value);
    }
}

// Used for animation timelines and for particle sizes. An empty list passes here; a caller that
// needs at least one key checks that itself, as ReadSkeleton does for timelines.
std::vector<MotionKey> ReadKeys(const msgpack::object& o)
{
    const auto& a = In.Array(o, 0, MotionLimits::Keys);
    std::vector<MotionKey> keys;
    keys.reserve(a.size);
    for (uint32_t i = 0; i < a.size; ++i)
    {
        const auto& k = In.Array(a.ptr[i], 2);
        keys.push_back({In.Number(k.ptr[0]), In.Number(k.ptr[1])});
        // Sample finds its place by binary search, which needs times that never fall. Equal times
        // are allowed and make a jump: with keys (0, 1), (1, 1), (1, 5) the value stays 1 until
        // time 1 and is 5 from there.
        if (i > 0 && keys[i].time < keys[i - 1].time) Refuse("keys out of time order");
    }
    return keys;
}

std::vector<std::string> ReadTexts(const msgpack::object& o, size_t limit)
{
    const auto& a = In.Array(o, 0, limit);
    std::vector<std::string> out;
    for (uint32_t i = 0; i < a.size; ++i)
        out.push_back(In.Text(a.ptr[i]));
    return out;
}

// The sections must be read in this order: slots are checked against the bones already read, and
// skins and animations against the slots. A refusal leaves by exception, which DecodeFile catches,
// so a half-filled skeleton never reaches the caller.
SkeletonData ReadSkeleton(const msgpack::object& o)
{
    const auto& a = In.Array(o, 5);
    SkeletonData s;
    s.templates = ReadTexts(a.ptr[0], MotionLimits::Items);
    const auto& bones = In.Array(a.ptr[1]);
    for (uint32_t i = 0; i < bones.size; ++i)
    {
        const auto& b = In.Array(bones.ptr[i], 7);
        SkeletonBone bone{In.Text(b.ptr[0]),   In.Int32(b.ptr[1]),  In.Number(b.ptr[2]), In.Number(b.ptr[3]),
                          In.Number(b.ptr[4]), In.Number(b.ptr[5]), In.Number(b.ptr[6])};
        // Parents come first, so a pose is one walk down the list and no loop can form.
        if (bone.parent < -1 || bone.parent >= static_cast<int32_t>(i)) Refuse("a bone's parent is not before it");
        // The test compares with i before the bone is added, so bone 3 may name parents 0 to 2 or
        // -1 for a root, but not itself. PoseBones relies on this order.
        s.bones.push_back(std::move(bone));
    }
    if (s.bones.empty()) Refuse("a skeleton without bones");
    const auto& slots = In.Array(a.ptr[2]);
    for (uint32_t i = 0; i < slots.size; ++i)
    {
        const auto& v = In.Array(slots.ptr[i], 9);
        SkeletonSlot slot{In.Text(v.ptr[0]),   In.Int32(v.ptr[1]),  In.Text(v.ptr[2]),
                          In.Number(v.ptr[3]), In.Number(v.ptr[4]), In.Number(v.ptr[5]),
                          In.Number(v.ptr[6]), In.Number(v.ptr[7]), ReadColor(v.ptr[8])};
        // PoseSlots uses this index to fetch the bone's transform. Unlike a bone's parent, it has
        // no -1 case: a slot must sit on a bone.
        if (slot.bone < 0 || slot.bone >= static_cast<int32_t>(s.bones.size())) Refuse("a slot on no bone");
        if (slot.width < 0.0f || slot.height < 0.0f) Refuse("a slot of negative size");
        s.slots.push_back(std::move(slot));
    }
    // Taken only after both lists are complete, because the skins, timelines and attachment keys
    // below are range-checked against these counts.
    const int32_t slotCount = static_cast<int32_t>(s.slots.size());
    const int32_t boneCount = static_cast<int32_t>(s.bones.size());
    const auto& skins = In.Array(a.ptr[3]);
    for (uint32_t i = 0; i < skins.size; ++i)
    {
        const auto& v = In.Array(skins.ptr[i], 2);
        SkeletonSkin skin;
        skin.name = In.Text(v.ptr[0]);
        const auto& arts = In.Array(v.ptr[1]);
        for (uint32_t j = 0; j < arts.size; ++j)
        {
            const auto& p = In.Array(arts.ptr[j], 2);
            const int32_t slot = In.Int32(p.ptr[0]);
            if (slot < 0 || slot >= slotCount) Refuse("a skin names no slot");
            skin.arts.emplace_back(slot, In.Text(p.ptr[1]));
        }
        s.skins.push_back(std::move(skin));
    }
    const auto& animations = In.Array(a.ptr[4]);
    for (uint32_t i = 0; i < animations.size; ++i)
    {
        const auto& v = In.Array(animations.ptr[i], 7);
        SkeletonMotion m;
        m.info.name = In.Text(v.ptr[0]);
        m.info.duration = In.Number(v.ptr[1]);
        if (m.info.duration < 0.0f) Refuse("a negative duration");
        m.info.loop = In.Flag(v.ptr[2]);
        m.info.events = In.Events(v.ptr[3], MotionLimits::Keys);
        m.smooth = In.Flag(v.ptr[4]);
        const auto& timelines = In.Array(v.ptr[5], 0, MotionLimits::Keys);
        for (uint32_t j = 0; j < timelines.size; ++j)
        {
            const auto& t = In.Array(timelines.ptr[j], 3);
            MotionTimeline line;
            line.target = In.Int32(t.ptr[0]);
            const int32_t channel = In.Int32(t.ptr[1]);
            // Checked as an integer before the cast, so the enum variable never holds a number
            // outside its named channels. Count is the exclusive upper end.
            if (channel < 0 || channel >= static_cast<int32_t>(MotionChannel::Count)) Refuse("an unknown channel");
            line.channel = static_cast<MotionChannel>(channel);
            // Relies on the enum's order: the channels up to ScaleY move bones and those after it
            // tint slots. The same target number therefore means a bone or a slot depending on the
            // channel, and a new channel must be put on the right side of ScaleY.
            const bool onBone = line.channel <= MotionChannel::ScaleY;
            if (line.target < 0 || line.target >= (onBone ? boneCount : slotCount)) Refuse("a timeline on nothing");
            line.keys = ReadKeys(t.ptr[2]);
            // Sample gives 0 for an empty list. As scale and colour keys are multiplied in, an
            // empty timeline would shrink its bone to nothing or turn its slot's channel to 0.
            if (line.keys.empty()) Refuse("a timeline without keys");
            m.timelines.push_back(std::move(line));
        }
        const auto& attachments = In.Array(v.ptr[6], 0, MotionLimits::Keys);
        for (uint32_t j = 0; j < attachments.size; ++j)
        {
            const auto& t = In.Array(attachments.ptr[j], 3);
            AttachmentKey k{In.Int32(t.ptr[0]), In.Number(t.ptr[1]), In.Text(t.ptr[2])};
            if (k.slot < 0 || k.slot >= slotCount) Refuse("an attachment key on no slot");
            // The list is shared by all slots of the animation, and PoseSlots stops at the first
            // key later than the current time. One key out of order would hide the ones behind it.
            if (j > 0 && k.time < m.attachments.back().time) Refuse("attachment keys out of time order");
            m.attachments.push_back(std::move(k));
        }
        s.animations.push_back(std::move(m));
    }
    return s;
}

ParticleRecipe ReadRecipe(const msgpack::object& o)
{
    const auto& a = In.Array(o, 4);
    ParticleRecipe r;
    r.templates = ReadTexts(a.ptr[0], MotionLimits::Items);
    r.duration = In.Number(a.ptr[1]);
    // Written as a negated range so that a NaN, which fails every comparison, is refused as well.
    // The positive duration also matters because evaluation divides by it to find the cycle.
    if (!(r.duration > 0.0f && r.duration <= 600.0f)) Refuse("a duration out of range");
    r.loop = In.Flag(a.ptr[2]);
    const auto& emitters = In.Array(a.ptr[3]);
    for (uint32_t i = 0; i < emitters.size; ++i)
    {
        const auto& v = In.Array(emitters.ptr[i], 16);
        ParticleEmitter e;
        e.sprite = In.Text(v.ptr[0]);
        e.rate = In.Number(v.ptr[1]);
        if (e.rate < 0.0f || e.rate > 1000.0f) Refuse("a rate out of range");
        const auto& bursts = In.Array(v.ptr[2]);
        for (uint32_t j = 0; j < bursts.size; ++j)
        {
            const auto& b = In.Array(bursts.ptr[j], 2);
            const int32_t n = In.Int32(b.ptr[1]);
            // The count drives a loop in EvaluateParticles and is cast to unsigned there, so a
            // negative one must not get through.
            if (n < 0 || n > MotionLimits::Particles) Refuse("a burst out of range");
            e.bursts.emplace_back(In.Number(b.ptr[0]), n);
        }
        e.lifeMin = In.Number(v.ptr[3]);
        e.lifeMax = In.Number(v.ptr[4]);
        // A particle's age is divided by its lifetime, so the minimum has to be above zero. The
        // maximum also decides how far back evaluation looks for particles that are still alive.
        if (!(e.lifeMin > 0.0f && e.lifeMin <= e.lifeMax && e.lifeMax <= 60.0f)) Refuse("a lifetime out of range");
        e.speedMin = In.Number(v.ptr[5]);
        e.speedMax = In.Number(v.ptr[6]);
        e.angleMin = In.Number(v.ptr[7]);
        e.angleMax = In.Number(v.ptr[8]);
        e.gravity = In.Number(v.ptr[9]);
        e.radius = In.Number(v.ptr[10]);
        e.spinMin = In.Number(v.ptr[11]);
        e.spinMax = In.Number(v.ptr[12]);
        // An empty size list is accepted but samples as 0, and EvaluateParticles skips particles
        // of size 0, so such an emitter draws nothing. An empty colour list, in contrast, samples
        // as white.
        e.size = ReadKeys(v.ptr[13]);
        const auto& colors = In.Array(v.ptr[14], 0, MotionLimits::Keys);
        for (uint32_t j = 0; j < colors.size; ++j)
        {
            const auto& c = In.Array(colors.ptr[j], 5);
            e.color.emplace_back(In.Number(c.ptr[0]), Color{In.Number(c.ptr[1]), In.Number(c.ptr[2]),
                                                            In.Number(c.ptr[3]), In.Number(c.ptr[4])});
            // SampleColor walks forward to the first key at or after its time, so the order must
            // hold here too. Equal times are allowed.
            if (j > 0 && e.color[j].first < e.color[j - 1].first) Refuse("colour keys out of time order");
        }
        e.order = In.Int32(v.ptr[15]);
        r.emitters.push_back(std::move(e));
    }
    return r;
}

// Shared frame of both file kinds: it checks the version and kind, then calls read for each item.
// The result is all or nothing: one bad item empties out and returns false. Error may be null;
// otherwise it is empty after success and holds a non-empty reason after failure.
template <typename Item, typename ReadOne>
bool DecodeFile(std::string_view bytes, const char* kind, std::vector<Item>& out, std::string* error, ReadOne read)
{
    out.clear();
    if (error) error->clear();
    try
    {
        // The msgpack objects read below point into memory owned by this handle, so it has to stay
        // alive until the last item has been turned into plain structs.
        msgpack::object_handle handle = CheckedPack::Reader::Unpack(bytes, MaxDepth);
        const auto& top = In.Top(handle.get(), 3, FileVersion, "another file version");
        if (In.Text(top.ptr[1]) != kind) Refuse(std::string("not a file of ") + kind);
        const auto& list = In.Array(top.ptr[2], 0, MotionLimits::Items);
        // Items gather in a local list and reach out only when the last one has been read, so an
        // exception halfway leaves no partial result.
        std::vector<Item> items;
        items.reserve(list.size);
        for (uint32_t i = 0; i < list.size; ++i)
            items.push_back(read(list.ptr[i]));
        out = std::move(items);
    }
    catch (const std::exception& e)
    {
        // An exception with an empty message still yields a word, so the caller never gets a
        // failure with a blank reason.
        if (error) *error = *e.what() ? e.what() : "unreadable";
        out.clear();
        return false;
    }
    return true;
}

// Smoothstep: the slope is zero at both ends, so motion starts and stops softly at each key. A t
// of 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0, 0.5 and 1 stay where they are. It expects t in
// 0..1.
float Eased(float t, bool smooth)
{
    return smooth ? t * t * (3.0f - 2.0f * t) : t;
}

// Holds the first value before the first key and the last value after the last one; it neither
// extrapolates nor wraps, so a looping caller has to wrap the time itself. For keys (0, 0) and (2,
// 10) at time 0.5, u is 0.25, which gives 2.5 linear or 1.5625 smooth.
float Sample(const std::vector<MotionKey>& keys, float time, bool smooth)
{
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const MotionKey& k) { return t < k.time; });
    // The two early returns leave only times strictly between the ends, so the search can give
    // neither the first key nor the end, and both neighbours exist.
    const MotionKey& b = *next;
    const MotionKey& a = *std::prev(next);
    const float span = b.time - a.time;
    // Keys closer than a millionth of a second count as a jump to the later value, which also
    // keeps the division away from zero.
    const float u = span > 1e-6f ? (time - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * Eased(u, smooth);
}

// The colour counterpart of Sample, with the same clamping at the ends but a linear walk and no
// easing. Alpha is blended like the other components. White for no keys leaves a sprite's own
// colours as they are.
Color SampleColor(const std::vector<std::pair<float, Color>>& keys, float t)
{
    if (keys.empty()) return Color::White();
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first)
        {
            const auto& [ta, a] = keys[i - 1];
            const auto& [tb, b] = keys[i];
            const float u = tb - ta > 1e-6f ? (t - ta) / (tb - ta) : 1.0f;
            return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
        }
    return keys.back().second;
}

// A small fast hash: each particle's numbers come from its emitter, cycle and index.
uint32_t Mix(uint32_t x)
{
    // Each step can be undone (a shift folded in by xor, or a multiplication by an odd number
    // modulo 2^32), so different inputs never give the same output. Zero maps to zero. Changing a
    // constant changes the look of every particle effect.
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// Steps the state and returns a number in [0, 1). Only the top 24 bits are used, because a float
// holds 24 bits exactly: the largest result is 16777215 / 16777216, not 1. The constant is added
// before mixing, since Mix alone would keep a zero state at zero.
float Unit(uint32_t& state)
{
    state = Mix(state + 0x9e3779b9u);
    return static_cast<float>(state >> 8) / 16777216.0f;
}

// Takes one draw from the state even when lo equals hi, so giving a range a fixed value does not
// shift the draws that follow it.
float Between(uint32_t& state, float lo, float hi)
{
    return lo + (hi - lo) * Unit(state);
}

// ---- readable sources ----

bool Fail(std::string* error, std::string why)
{
    // Returns false so that a caller can report and leave in one statement. A null error is
    // allowed and drops the message.
    if (error) *error = std::move(why);
    return false;
}

// A value of the wrong type is treated like a missing one: "rotate": "90" gives the fallback and
// no error.
float Num(const Json& j, const char* key, float fallback)
{
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// A missing key is success and leaves x and y at the caller's defaults; a single number sets both.
// So "scale": 2 means (2, 2), and "lifetime": 2 means a minimum and maximum of 2. Only a malformed
// value returns false, and then neither is touched.
bool ReadPair(const Json& j, const char* key, float& x, float& y)
{
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (it->is_number())
    {
        x = y = it->get<float>();
        return true;
    }
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    x = (*it)[0].get<float>();
    y = (*it)[1].get<float>();
    return true;
}

// Accepts three or four numbers, used as they are, or a hex string whose bytes are divided by 255.
// "#ff8000" gives (1, 0.502, 0) with alpha 1, because alpha is full unless stated. On failure out
// keeps its old value, which callers use to try another form.
bool ParseColor(const Json& j, Color& out)
{
    if (j.is_array() && (j.size() == 3 || j.size() == 4))
    {
        for (const auto& v : j)
            if (!v.is_number()) return false;
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
        return true;
    }
    if (!j.is_string()) return false;
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // std::stoi throws where it finds no number to read, which is why the three or four calls sit
    // inside the try below. The size check above guarantees that each pair of characters exists.
    auto byte = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
    try
    {
        out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    catch (const std::exception&)
    {
        return false;
    }
    return true;
}

// Appends to out and may leave some keys there when it returns false, so callers give up on
// failure rather than go on with the list.
bool ReadKeyList(const Json& j, std::vector<MotionKey>& out)
{
    if (!j.is_array()) return false;
    for (const auto& k : j)
    {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) return false;
        out.push_back({k[0].get<float>(), k[1].get<float>()});
    }
    // Authors may list keys in any order, while the packed reader and Sample need rising times.
    // The stable sort keeps keys of equal time as written, which decides the direction of a jump.
    std::stable_sort(out.begin(), out.end(), [](const MotionKey& a, const MotionKey& b) { return a.time < b.time; });
    return true;
}

// A missing list is fine and leaves out as it is; a list with one entry that is not a string fails
// as a whole.
bool ReadTemplates(const Json& source, std::vector<std::string>& out)
{
    auto it = source.find("templates");
    if (it == source.end()) return true;
    if (!it->is_array()) return false;
    for (const auto& t : *it)
    {
        if (!t.is_string()) return false;
        out.push_back(t.get<std::string>());
    }
    return true;
}
} // namespace

// ---- data ----

const SkeletonMotion* SkeletonData::FindAnimation(std::string_view name) const
{
    // The pointer leads into the animations vector and dies when that vector grows or the skeleton
    // is moved or destroyed.
    for (const SkeletonMotion& m : animations)
        if (m.info.name == name) return &m;
    return nullptr;
}

// ReadSkeletonSource also calls this while the bone list is still growing, and there -1 means "not
// listed so far". That is how it detects both a repeated name and a parent that comes too late.
int32_t SkeletonData::BoneIndex(std::string_view name) const
{
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view name) const
{
    for (const SkeletonSkin& s : skins)
        if (s.name == name) return &s;
    return nullptr;
}

// Gives 0 for a recipe without emitters, as well as an upper bound on how long a particle outlives
// its birth.
float ParticleRecipe::MaxLifetime() const
{
    float m = 0.0f;
    for (const ParticleEmitter& e : emitters)
        m = std::max(m, e.lifeMax);
    return m;
}

// The result is a view into the caller's text, so it lasts no longer than that text. Only the last
// extension goes: "fx/spark.big.prefab" gives "spark.big". A leading dot is kept as part of the
// name, so ".spark" stays whole.
std::string_view AssetStem(std::string_view path)
{
    const size_t slash = path.find_last_of('/');
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    const size_t dot = path.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
    return path;
}

// Art that lacks the TemplatePartArt prefix, or has nothing after it, gives an empty string, which
// tells the caller that it is an ordinary picture. For part "arm" of "ui/panel.prefab" the result
// is "ui/panel.arm.png".
std::string TemplatePartPicture(std::string_view templateAsset, std::string_view art)
{
    if (art.size() <= TemplatePartArt.size() || art.substr(0, TemplatePartArt.size()) != TemplatePartArt) return {};
    const std::string_view part = art.substr(TemplatePartArt.size());
    const size_t slash = templateAsset.find_last_of('/'), dot = templateAsset.find_last_of('.');
    // A dot counts as the start of an extension only after the last slash. Without that test
    // "ui.v2/panel" would be cut to "ui".
    const std::string_view base = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)
                                      ? templateAsset.substr(0, dot)
                                      : templateAsset;
    return std::string(base) + "." + std::string(part) + ".png";
}

// ---- files ----

std::string EncodeSkeletons(const std::vector<SkeletonData>& skeletons)
{
    // Writes without checking, so a skeleton that breaks a rule of ReadSkeleton encodes well and
    // is refused only on decoding. Each pack_array count must equal the number of values packed
    // after it, or everything that follows is read out of place.
    msgpack::sbuffer buffer;
    Packer p(buffer);
    p.pack_array(3);
    p.pack(FileVersion);
    p.pack(std::string("skeletons"));
    p.pack_array(static_cast<uint32_t>(skeletons.size()));
    for (const SkeletonData& s : skeletons)
    {
        p.pack_array(5);
        p.pack(s.templates);
        p.pack_array(static_cast<uint32_t>(s.bones.size()));
        for (const SkeletonBone& b : s.bones)
        {
            p.pack_array(7);
            p.pack(b.name);
            p.pack(b.parent);
            p.pack_float(b.x);
            p.pack_float(b.y);
            p.pack_float(b.rotation);
            p.pack_float(b.scaleX);
            p.pack_float(b.scaleY);
        }
        p.pack_array(static_cast<uint32_t>(s.slots.size()));
        for (const SkeletonSlot& v : s.slots)
        {
            p.pack_array(9);
            p.pack(v.name);
            p.pack(v.bone);
            p.pack(v.art);
            p.pack_float(v.width);
            p.pack_float(v.height);
            p.pack_float(v.x);
            p.pack_float(v.y);
            p.pack_float(v.rotation);
            PackColor(p, v.color);
        }
        p.pack_array(static_cast<uint32_t>(s.skins.size()));
        for (const SkeletonSkin& k : s.skins)
        {
            p.pack_array(2);
            p.pack(k.name);
            p.pack_array(static_cast<uint32_t>(k.arts.size()));
            for (const auto& [slot, art] : k.arts)
            {
                p.pack_array(2);
                p.pack(slot);
                p.pack(art);
            }
        }
        p.pack_array(static_cast<uint32_t>(s.animations.size()));
        for (const SkeletonMotion& m : s.animations)
        {
            p.pack_array(7);
            p.pack(m.info.name);
            p.pack_float(m.info.duration);
            p.pack(m.info.loop);
            CheckedPack::PackEvents(p, m.info.events);
            p.pack(m.smooth);
            p.pack_array(static_cast<uint32_t>(m.timelines.size()));
            for (const MotionTimeline& t : m.timelines)
            {
                p.pack_array(3);
                p.pack(t.target);
                // The enum's number itself goes into the file. Renumbering the channels would
                // silently change what existing files animate, so that needs a new FileVersion.
                p.pack(static_cast<int32_t>(t.channel));
                PackKeys(p, t.keys);
            }
            p.pack_array(static_cast<uint32_t>(m.attachments.size()));
            for (const AttachmentKey& k : m.attachments)
            {
                p.pack_array(3);
                p.pack(k.slot);
                p.pack_float(k.time);
                p.pack(k.art);
            }
        }
    }
    // Built from pointer and size because packed bytes contain zeros, at which a plain C string
    // would end.
    return std::string(buffer.data(), buffer.size());
}

bool DecodeSkeletons(std::string_view bytes, std::vector<SkeletonData>& out, std::string* error)
{
    return DecodeFile(bytes, "skeletons", out, error, ReadSkeleton);
}

std::string EncodeParticles(const std::vector<ParticleRecipe>& recipes)
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    p.pack_array(3);
    p.pack(FileVersion);
    p.pack(std::string("particles"));
    p.pack_array(static_cast<uint32_t>(recipes.size()));
    for (const ParticleRecipe& r : recipes)
    {
        p.pack_array(4);
        p.pack(r.templates);
        p.pack_float(r.duration);
        p.pack(r.loop);
        p.pack_array(static_cast<uint32_t>(r.emitters.size()));
        for (const ParticleEmitter& e : r.emitters)
        {
            // Sixteen values: sprite, rate and bursts, then ten plain floats, then size, colour
            // and order. ReadRecipe fetches them by these positions.
            p.pack_array(16);
            p.pack(e.sprite);
            p.pack_float(e.rate);
            p.pack_array(static_cast<uint32_t>(e.bursts.size()));
            for (const auto& [t, n] : e.bursts)
            {
                p.pack_array(2);
                p.pack_float(t);
                p.pack(n);
            }
            // The order of this list is the file layout: the values land at indexes 3 to 12 in
            // ReadRecipe. Swapping two of them would still decode, but with the wrong meaning.
            for (float v : {e.lifeMin, e.lifeMax, e.speedMin, e.speedMax, e.angleMin, e.angleMax, e.gravity, e.radius,
                            e.spinMin, e.spinMax})
                p.pack_float(v);
            PackKeys(p, e.size);
            p.pack_array(static_cast<uint32_t>(e.color.size()));
            for (const auto& [t, c] : e.color)
            {
                p.pack_array(5);
                p.pack_float(t);
                p.pack_float(c.r);
                p.pack_float(c.g);
                p.pack_float(c.b);
                p.pack_float(c.a);
            }
            p.pack(e.order);
        }
    }
    return std::string(buffer.data(), buffer.size());
}

bool DecodeParticles(std::string_view bytes, std::vector<ParticleRecipe>& out, std::string* error)
{
    return DecodeFile(bytes, "particles", out, error, ReadRecipe);
}

// ---- readable sources ----

bool ReadSkeletonSource(const Json& source, SkeletonData& out, std::string* error)
{
    // Names become indexes here, so each section can refer only to what was read before it: bones,
    // then slots, then skins and animations. On failure out holds whatever was read up to that
    // point and should be dropped.
    out = {};
    if (!source.is_object()) return Fail(error, "a skeleton is a JSON object");
    if (!ReadTemplates(source, out.templates)) return Fail(error, "\"templates\" is a list of asset paths");
    auto bones = source.find("bones");
    if (bones == source.end() || !bones->is_array() || bones->empty())
        return Fail(error, "\"bones\" is a list of bones, the root first");
    for (const auto& b : *bones)
    {
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) return Fail(error, "a bone has no name");
        SkeletonBone bone;
        bone.name = b["name"].get<std::string>();
        // Slots and timelines refer to bones by name, and BoneIndex returns the first match, so a
        // second bone of that name could never be reached.
        if (out.BoneIndex(bone.name) >= 0) return Fail(error, "bone " + bone.name + " is named twice");
        if (b.contains("parent"))
        {
            if (!b["parent"].is_string()) return Fail(error, "bone " + bone.name + ": \"parent\" is a bone's name");
            // Searches only the bones added so far; this one is not among them yet. A bone that
            // names itself or a later bone fails, which gives the parents-first order that the
            // packed reader demands.
            bone.parent = out.BoneIndex(b["parent"].get<std::string>());
            if (bone.parent < 0)
                return Fail(error, "bone " + bone.name + ": its parent is not a bone listed before it");
        }
        else if (!out.bones.empty())
            return Fail(error, "bone " + bone.name + " has no parent; only the first bone is a root");
        if (!ReadPair(b, "at", bone.x, bone.y) || !ReadPair(b, "scale", bone.scaleX, bone.scaleY))
            return Fail(error, "bone " + bone.name + ": \"at\" and \"scale\" are [x, y]");
        bone.rotation = Num(b, "rotate", 0.0f);
        out.bones.push_back(std::move(bone));
    }
    auto slotIndex = [&](std::string_view name)
    {
        for (size_t i = 0; i < out.slots.size(); ++i)
            if (out.slots[i].name == name) return static_cast<int32_t>(i);
        return -1;
    };
    if (auto slots = source.find("slots"); slots != source.end())
    {
        if (!slots->is_array()) return Fail(error, "\"slots\" is a list, back to front");
        for (const auto& v : *slots)
        {
            if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || !v.contains("bone") ||
                !v["bone"].is_string())
                return Fail(error, "a slot has a name and a bone");
            SkeletonSlot slot;
            slot.name = v["name"].get<std::string>();
            if (slotIndex(slot.name) >= 0) return Fail(error, "slot " + slot.name + " is named twice");
            slot.bone = out.BoneIndex(v["bone"].get<std::string>());
            if (slot.bone < 0) return Fail(error, "slot " + slot.name + " is on no bone of the skeleton");
            // No art is allowed and leaves an empty name: PoseSlots does not draw the slot until a
            // skin or an attachment key gives it a picture.
            slot.art = v.value("art", std::string());
            if (!ReadPair(v, "size", slot.width, slot.height) || !ReadPair(v, "at", slot.x, slot.y))
                return Fail(error, "slot " + slot.name + ": \"size\" and \"at\" are [x, y]");
            slot.rotation = Num(v, "rotate", 0.0f);
            if (v.contains("color") && !ParseColor(v["color"], slot.color))
                return Fail(error, "slot " + slot.name + ": \"color\" is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
            out.slots.push_back(std::move(slot));
        }
    }
    if (auto skins = source.find("skins"); skins != source.end())
    {
        if (!skins->is_object()) return Fail(error, "\"skins\" maps a skin's name to its slots' art");
        for (auto it = skins->begin(); it != skins->end(); ++it)
        {
            SkeletonSkin skin;
            skin.name = it.key();
            if (!it->is_object()) return Fail(error, "skin " + skin.name + " maps slots to art");
            for (auto s = it->begin(); s != it->end(); ++s)
            {
                // The slots are complete by now, so skins can store slot numbers. PoseSlots then
                // needs no name look-up per frame.
                const int32_t slot = slotIndex(s.key());
                if (slot < 0 || !s->is_string()) return Fail(error, "skin " + skin.name + ": no slot " + s.key());
                skin.arts.emplace_back(slot, s->get<std::string>());
            }
            out.skins.push_back(std::move(skin));
        }
    }
    // Bone and slot channels share this table, so finding a name here is not enough; the look-up
    // below also checks which side it belongs to. It is static and is therefore built once, on the
    // first call.
    static const std::vector<std::pair<std::string, MotionChannel>> channels = {
        {"x", MotionChannel::X},           {"y", MotionChannel::Y},           {"rotate", MotionChannel::Rotate},
        {"scaleX", MotionChannel::ScaleX}, {"scaleY", MotionChannel::ScaleY}, {"red", MotionChannel::Red},
        {"green", MotionChannel::Green},   {"blue", MotionChannel::Blue},     {"alpha", MotionChannel::Alpha}};
    if (auto animations = source.find("animations"); animations != source.end())
    {
        if (!animations->is_object()) return Fail(error, "\"animations\" maps a name to an animation");
        for (auto it = animations->begin(); it != animations->end(); ++it)
        {
            SkeletonMotion m;
            m.info.name = it.key();
            const Json& a = *it;
            const std::string where = "animation " + m.info.name;
            if (!a.is_object() || !a.contains("duration") || !a["duration"].is_number() ||
                a["duration"].get<float>() < 0.0f)
                return Fail(error, where + " has no duration");
            m.info.duration = a["duration"].get<float>();
            m.info.loop = a.value("loop", false);
            // Only the exact word "linear" turns easing off; a missing or different word means
            // smooth. The choice covers all timelines of the animation.
            m.smooth = a.value("ease", std::string("smooth")) != "linear";
            // One walk serves both groups: onBone picks the list in which names are looked up and
            // the channels that are allowed. It adds to m and reports its own error, so the caller
            // only has to pass on false.
            auto targets = [&](const char* key, bool onBone) -> bool
            {
                auto list = a.find(key);
                if (list == a.end()) return true;
                if (!list->is_object()) return Fail(error, where + ": \"" + key + "\" maps names to channels");
                for (auto t = list->begin(); t != list->end(); ++t)
                {
                    const int32_t target = onBone ? out.BoneIndex(t.key()) : slotIndex(t.key());
                    if (target < 0) return Fail(error, where + ": no " + (onBone ? "bone " : "slot ") + t.key());
                    if (!t->is_object()) return Fail(error, where + ": " + t.key() + " maps channels to keys");
                    for (auto c = t->begin(); c != t->end(); ++c)
                    {
                        // Pictures cannot be interpolated, so "art" keys go to the attachment list
                        // and not to a timeline. Only slots have them; on a bone the name falls
                        // through and is refused as an unknown channel.
                        if (!onBone && c.key() == "art")
                        {
                            if (!c->is_array()) return Fail(error, where + ": \"art\" is [[time, picture], ...]");
                            for (const auto& k : *c)
                            {
                                if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_string())
                                    return Fail(error, where + ": \"art\" is [[time, picture], ...]");
                                m.attachments.push_back({target, k[0].get<float>(), k[1].get<std::string>()});
                            }
                            continue;
                        }
                        const bool scale = onBone && c.key() == "scale"; // both axes at once
                        auto ch = std::find_if(channels.begin(), channels.end(),
                                               [&](const auto& p) { return p.first == c.key(); });
                        // The second half compares the channel's side with the target's: "red" on
                        // a bone and "x" on a slot are both refused. For "scale" the iterator may
                        // be the end, so that case has to be tested first and must not reach
                        // ch->second.
                        if (!scale && (ch == channels.end() || (ch->second <= MotionChannel::ScaleY) != onBone))
                            return Fail(error, where + ": " + t.key() + " has no channel " + c.key());
                        MotionTimeline line;
                        line.target = target;
                        if (!ReadKeyList(*c, line.keys) || line.keys.empty())
                            return Fail(error, where + ": " + t.key() + "." + c.key() + " is [[time, value], ...]");
                        if (scale)
                        {
                            line.channel = MotionChannel::ScaleX;
                            // Copied here and moved below, because both axes need the keys. Moving
                            // at this point would leave the ScaleY timeline empty, which the
                            // packed reader refuses.
                            m.timelines.push_back(line);
                            line.channel = MotionChannel::ScaleY;
                        }
                        else
                            line.channel = ch->second;
                        m.timelines.push_back(std::move(line));
                    }
                }
                return true;
            };
            if (!targets("bones", true) || !targets("slots", false)) return false;
            // The keys arrived slot by slot, each slot starting again from its own first time.
            // They are merged into one time-ordered list; the stable sort lets the later-written
            // of two simultaneous keys win.
            std::stable_sort(m.attachments.begin(), m.attachments.end(),
                             [](const AttachmentKey& x, const AttachmentKey& y) { return x.time < y.time; });
            if (auto events = a.find("events"); events != a.end())
            {
                if (!events->is_array()) return Fail(error, where + ": \"events\" is a list");
                for (const auto& e : *events)
                {
                    if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("time") ||
                        !e["time"].is_number())
                        return Fail(error, where + ": an event has a name and a time");
                    m.info.events.push_back({e["name"].get<std::string>(), e["time"].get<float>(), e.value("int", 0),
                                             e.value("float", 0.0f), e.value("string", std::string())});
                }
                std::stable_sort(m.info.events.begin(), m.info.events.end(),
                                 [](const AnimationEventInfo& x, const AnimationEventInfo& y)
                                 { return x.time < y.time; });
            }
            if (out.FindAnimation(m.info.name)) return Fail(error, where + " is named twice");
            out.animations.push_back(std::move(m));
        }
    }
    // Checked once at the end, against the same Parts limit the packed reader is built with.
    if (out.bones.size() > MotionLimits::Parts || out.slots.size() > MotionLimits::Parts ||
        out.animations.size() > MotionLimits::Parts || out.skins.size() > MotionLimits::Parts)
        return Fail(error, "more than " + std::to_string(MotionLimits::Parts) + " bones, slots, skins or animations");
    return true;
}

bool ReadParticleSource(const Json& source, ParticleRecipe& out, std::string* error)
{
    // Like the skeleton reader, it leaves partial data in out on failure. The emitters' own
    // defaults stand for any key that is left out, except size, which gets one below.
    out = {};
    if (!source.is_object()) return Fail(error, "a particle recipe is a JSON object");
    if (!ReadTemplates(source, out.templates)) return Fail(error, "\"templates\" is a list of asset paths");
    out.duration = Num(source, "duration", 1.0f);
    if (!(out.duration > 0.0f && out.duration <= 600.0f)) return Fail(error, "\"duration\" is 0 to 600 seconds");
    out.loop = source.value("loop", false);
    auto emitters = source.find("emitters");
    if (emitters == source.end() || !emitters->is_array() || emitters->empty())
        return Fail(error, "\"emitters\" is a list of emitters");
    for (const auto& e : *emitters)
    {
        const std::string where = "emitter " + std::to_string(out.emitters.size() + 1);
        if (!e.is_object() || !e.contains("sprite") || !e["sprite"].is_string())
            return Fail(error, where + " has no sprite");
        ParticleEmitter em;
        em.sprite = e["sprite"].get<std::string>();
        em.rate = Num(e, "rate", 0.0f);
        if (auto bursts = e.find("bursts"); bursts != e.end())
        {
            if (!bursts->is_array()) return Fail(error, where + ": \"bursts\" is [[time, count], ...]");
            for (const auto& b : *bursts)
            {
                if (!b.is_array() || b.size() != 2 || !b[0].is_number() || !b[1].is_number_integer())
                    return Fail(error, where + ": \"bursts\" is [[time, count], ...]");
                em.bursts.emplace_back(b[0].get<float>(), b[1].get<int32_t>());
            }
        }
        // An emitter with neither would never give birth to a particle, so it is reported as a
        // mistake in the source.
        if (em.rate <= 0.0f && em.bursts.empty()) return Fail(error, where + " has neither a rate nor a burst");
        if (!ReadPair(e, "lifetime", em.lifeMin, em.lifeMax) || !ReadPair(e, "speed", em.speedMin, em.speedMax) ||
            !ReadPair(e, "angle", em.angleMin, em.angleMax) || !ReadPair(e, "spin", em.spinMin, em.spinMax))
            return Fail(error, where + ": \"lifetime\", \"speed\", \"angle\" and \"spin\" are a number or [min, max]");
        if (!(em.lifeMin > 0.0f && em.lifeMin <= em.lifeMax && em.lifeMax <= 60.0f))
            return Fail(error, where + ": \"lifetime\" is above 0, at most 60 s, min before max");
        em.gravity = Num(e, "gravity", 0.0f);
        em.radius = Num(e, "radius", 0.0f);
        // Read as a float and cut towards zero, so 2.9 becomes 2.
        em.order = static_cast<int32_t>(Num(e, "order", 0.0f));
        if (auto size = e.find("size"); size != e.end())
        {
            // A plain number becomes one key at life 0. Sample then returns it for the whole life,
            // so evaluation needs no special case for a constant size.
            if (size->is_number())
                em.size.push_back({0.0f, size->get<float>()});
            else if (!ReadKeyList(*size, em.size))
                return Fail(error, where + ": \"size\" is pixels or [[life, pixels], ...]");
        }
        // Covers a missing "size" and an empty list alike. Without a key the size would sample as
        // 0 and the particle would not be drawn.
        if (em.size.empty()) em.size.push_back({0.0f, 24.0f});
        if (auto color = e.find("color"); color != e.end())
        {
            Color c;
            // The single colour is tried first. A list of three keys is not mistaken for one,
            // since ParseColor wants plain numbers and the entries of a key list are arrays; [1,
            // 0, 0] is red, while [[0, "#ffffff"], ...] goes on to the loop.
            if (ParseColor(*color, c))
                em.color.emplace_back(0.0f, c);
            else if (color->is_array())
                for (const auto& k : *color)
                {
                    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !ParseColor(k[1], c))
                        return Fail(error, where + ": \"color\" is a colour or [[life, colour], ...]");
                    em.color.emplace_back(k[0].get<float>(), c);
                }
            else
                return Fail(error, where + ": \"color\" is a colour or [[life, colour], ...]");
            std::stable_sort(em.color.begin(), em.color.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
        }
        out.emitters.push_back(std::move(em));
    }
    if (out.emitters.size() > MotionLimits::Parts) return Fail(error, "too many emitters");
    return true;
}

// ---- evaluation ----

void PoseBones(const SkeletonData& data, const std::vector<PoseLayer>& layers, std::vector<BoneWorld>& bones)
{
    // Works in three passes: copy the rest pose, lay the animations over it in local space, then
    // walk down the list to turn local values into world transforms. PoseSlots expects the bones
    // written here for the same skeleton and layers.
    const size_t n = data.bones.size();
    struct Local
    {
        float x, y, rotation, scaleX, scaleY;
    };
    // Scratch space kept per thread, so repeated calls reuse the memory and threads do not disturb
    // each other. It may hold another skeleton's values on entry, so the loop below has to
    // overwrite every field.
    thread_local std::vector<Local> local;
    local.resize(n);
    for (size_t i = 0; i < n; ++i)
    {
        const SkeletonBone& b = data.bones[i];
        local[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
    for (const PoseLayer& layer : layers)
    {
        if (!layer.motion) continue;
        for (const MotionTimeline& t : layer.motion->timelines)
        {
            // Slot tints are left to PoseSlots. The range test covers skeletons that were built in
            // code and never went through a reader.
            if (t.channel > MotionChannel::ScaleY || t.target < 0 || static_cast<size_t>(t.target) >= n) continue;
            const SkeletonBone& b = data.bones[static_cast<size_t>(t.target)];
            const float v = Sample(t.keys, layer.time, layer.motion->smooth);
            Local& l = local[static_cast<size_t>(t.target)];
            switch (t.channel)
            {
            case MotionChannel::X:
                // Keys are offsets from the rest pose, not from the earlier layer, so the last
                // layer with this channel wins. With a rest x of 10, a first layer giving 5 and a
                // second giving -2, the result is 8, not 13.
                l.x = b.x + v;
                break;
            case MotionChannel::Y:
                l.y = b.y + v;
                break;
            case MotionChannel::Rotate:
                l.rotation = b.rotation + v;
                break;
            case MotionChannel::ScaleX:
                // Scale keys are factors on the rest scale, so 1 means unchanged: rest 2 with key
                // 0.5 gives 1. For position and rotation the neutral key is 0.
                l.scaleX = b.scaleX * v;
                break;
            case MotionChannel::ScaleY:
                l.scaleY = b.scaleY * v;
                break;
            default:
                break;
            }
        }
    }
    // Sized before the walk, so that the reference to a parent below is not invalidated by growth.
    bones.resize(n);
    constexpr float toRadians = 3.14159265f / 180.0f;
    for (size_t i = 0; i < n; ++i)
    {
        const Local& l = local[i];
        const float c = std::cos(l.rotation * toRadians), s = std::sin(l.rotation * toRadians);
        // Scale is applied first, then rotation, then the offset. (a, c) is where the bone's x
        // axis ends up and (b, d) its y axis. At 90 degrees and scale (2, 1) they are (0, 2) and
        // (-1, 0), so point (1, 0) goes to (0, 2).
        BoneWorld m{c * l.scaleX, -s * l.scaleY, s * l.scaleX, c * l.scaleY, l.x, l.y};
        const int32_t p = data.bones[i].parent;
        // A parent is used only if it comes earlier, since only those hold a transform from this
        // call. Any other value makes the bone a root.
        if (p >= 0 && static_cast<size_t>(p) < i)
        {
            const BoneWorld& q = bones[static_cast<size_t>(p)];
            // Parent times local. With a parent at (5, 0) turned by 90 degrees and a child at (2,
            // 0), tx is 0 * 2 - 1 * 0 + 5 = 5 and ty is 1 * 2 + 0 = 2, so the child stands at (5,
            // 2).
            m = {q.a * m.a + q.b * m.c, q.a * m.b + q.b * m.d,          q.c * m.a + q.d * m.c,
                 q.c * m.b + q.d * m.d, q.a * m.tx + q.b * m.ty + q.tx, q.c * m.tx + q.d * m.ty + q.ty};
        }
        bones[i] = m;
    }
}

void PoseSlots(const SkeletonData& data, const std::vector<PoseLayer>& layers, const std::vector<BoneWorld>& bones,
               const SkeletonSkin* skin, std::vector<MotionPart>& parts)
{
    // Picks a picture and tint per slot, then places it on its bone. The parts keep the slots'
    // back-to-front order. Their art points at strings inside data, the skin or a motion, so those
    // must stay alive and unchanged while the parts are in use.
    parts.clear();
    const size_t n = data.slots.size();
    thread_local std::vector<Color> colors;
    thread_local std::vector<const std::string*> arts;
    colors.resize(n);
    arts.resize(n);
    for (size_t i = 0; i < n; ++i)
    {
        colors[i] = data.slots[i].color;
        arts[i] = &data.slots[i].art;
    }
    // Precedence of pictures: the slot's own art, then the skin's, then attachment keys, with
    // later layers last. Each step overwrites the pointer, so the order of these blocks is the
    // rule.
    if (skin)
        for (const auto& [slot, art] : skin->arts)
            if (slot >= 0 && static_cast<size_t>(slot) < n) arts[static_cast<size_t>(slot)] = &art;
    for (const PoseLayer& layer : layers)
    {
        if (!layer.motion) continue;
        for (const MotionTimeline& t : layer.motion->timelines)
        {
            if (t.channel < MotionChannel::Red || t.target < 0 || static_cast<size_t>(t.target) >= n) continue;
            const float v = Sample(t.keys, layer.time, layer.motion->smooth);
            Color& c = colors[static_cast<size_t>(t.target)];
            const Color& base = data.slots[static_cast<size_t>(t.target)].color;
            // Multiplies the slot's base colour, not the value from an earlier layer, so the last
            // layer wins here as it does for bones. A base red of 0.8 with key 0.5 gives 0.4.
            if (t.channel == MotionChannel::Red) c.r = base.r * v;
            if (t.channel == MotionChannel::Green) c.g = base.g * v;
            if (t.channel == MotionChannel::Blue) c.b = base.b * v;
            if (t.channel == MotionChannel::Alpha) c.a = base.a * v;
        }
        for (const AttachmentKey& k : layer.motion->attachments)
        {
            // Keys are sorted by time, so nothing after this one has happened yet. Of those
            // reached, the last one per slot stays; before a slot's first key, the art chosen so
            // far remains.
            if (k.time > layer.time) break;
            if (k.slot >= 0 && static_cast<size_t>(k.slot) < n) arts[static_cast<size_t>(k.slot)] = &k.art;
        }
    }
    constexpr float toRadians = 3.14159265f / 180.0f;
    for (size_t i = 0; i < n; ++i)
    {
        const SkeletonSlot& slot = data.slots[i];
        // An attachment key with an empty name is thus the way to hide a slot for a while. Skipped
        // slots leave no gap, so a part's place in the list is not its slot number; part.slot
        // carries that.
        if (arts[i]->empty() || colors[i].a <= 0.0f) continue;
        if (slot.bone < 0 || static_cast<size_t>(slot.bone) >= bones.size()) continue;
        const BoneWorld& m = bones[static_cast<size_t>(slot.bone)];
        MotionPart part;
        part.art = arts[i];
        part.at = {m.a * slot.x + m.b * slot.y + m.tx, m.c * slot.x + m.d * slot.y + m.ty};
        // The angle comes from the direction of the transformed x axis, so it already includes all
        // parents. The slot's own turn is added after it and does not move the position.
        part.rotation = std::atan2(m.c, m.a) / toRadians + slot.rotation;
        const float det = m.a * m.d - m.b * m.c;
        // Lengths of the two axes, and so never negative; a mirror shows only in the determinant.
        // For a bone scaled (-2, 1) the angle is half a turn, the lengths are (2, 1) and the
        // determinant is -2, and the flipped y makes these add up to the original mirror in x.
        part.scale = {std::sqrt(m.a * m.a + m.c * m.c), std::sqrt(m.b * m.b + m.d * m.d)};
        if (det < 0.0f) part.scale.y = -part.scale.y; // a mirrored bone flips its art
        part.size = {slot.width, slot.height};
        part.color = colors[i];
        part.slot = static_cast<int32_t>(i);
        parts.push_back(part);
    }
}

int32_t ParticlesBorn(const ParticleEmitter& emitter, float duration, float time)
{
    // Counts births in one cycle up to time, including particles that have since died, and does
    // not know about looping.
    if (time < 0.0f) return 0;
    const float t = std::min(time, duration);
    int64_t n = 0;
    if (emitter.rate > 0.0f)
    {
        // The first at the start, then one every 1/rate seconds while the cycle lasts.
        const double last = std::ceil(static_cast<double>(duration) * emitter.rate) - 1.0;
        // With duration 2 and rate 3, last is 5. At time 0.5 the floor is 1, so 2 have been born;
        // at time 2 the floor is 6, capped to 5, so the total stays 6. Without the cap a seventh
        // would appear at the very end of the cycle.
        n = static_cast<int64_t>(std::min(std::floor(static_cast<double>(t) * emitter.rate), last)) + 1;
    }
    for (const auto& [at, count] : emitter.bursts)
        if (at <= time && at <= duration) n += count;
    // Summed in 64 bits and capped at the end, so large bursts cannot wrap round to a negative
    // count.
    return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
}

namespace
{
// A cycle's number from a count of cycles, kept where an int64 holds it: a recipe whose cycle
// lasts a few nanoseconds counts more cycles in a lifetime than any integer has.
int64_t CycleOf(double cycles)
{
    // Clamping comes before the cast, because converting a double that an int64 cannot hold is
    // undefined. Negative counts round down, so -0.25 gives -1, which EvaluateParticles raises to
    // cycle 0.
    if (std::isnan(cycles)) return 0;
    return static_cast<int64_t>(std::floor(std::clamp(cycles, -1e15, 1e15)));
}
} // namespace

void EvaluateParticles(const ParticleRecipe& recipe, float time, bool loop, uint32_t seed,
                       std::vector<MotionPart>& parts)
{
    // Nothing is stepped from frame to frame: each particle's place follows from its age in closed
    // form, so a caller may jump to any time or go backwards. A negative time gives no parts.
    parts.clear();
    if (time < 0.0f || recipe.duration <= 0.0f) return;
    const float D = recipe.duration;
    constexpr float toRadians = 3.14159265f / 180.0f;
    for (size_t ei = 0; ei < recipe.emitters.size(); ++ei)
    {
        const ParticleEmitter& e = recipe.emitters[ei];
        const float life = std::max(e.lifeMax, 1e-3f);
        // Counts per emitter across all its cycles, so one dense emitter cannot use up the share
        // of another.
        int alive = 0;
        // The cycles whose particles may still live: the current one and those a lifetime back.
        const int64_t current = loop ? CycleOf(static_cast<double>(time) / D) : 0;
        // With duration 2, lifeMax 3 and time 7, the current cycle is 3 and the first is floor((7
        // - 3) / 2) = 2, so both are evaluated. Without a loop only cycle 0 exists, and its last
        // particles live on past the duration.
        const int64_t first = loop ? std::max<int64_t>(0, CycleOf((static_cast<double>(time) - life) / D)) : 0;
        // Bounds the work for short cycles with long lives: at most five cycles are evaluated, the
        // current one and the four before it.
        for (int64_t cycle = std::max(first, current - 4); cycle <= current; ++cycle)
        {
            const float local = time - static_cast<float>(cycle) * D; // seconds into that cycle
            auto emit = [&](float born, uint32_t index)
            {
                // Handles one possible particle and returns early if it is unborn, dead or over
                // the limit. Cycles and births run from old to new, so the oldest visible ones
                // take up the limit first.
                if (alive >= MotionLimits::Particles) return;
                const float age = local - born;
                if (age < 0.0f || born > D) return;
                // The hash starts from the seed, emitter, cycle and index, none of which depend on
                // time, so a particle keeps its numbers for its whole life while each cycle looks
                // different. Reordering the emitters of a recipe changes how they look.
                uint32_t h =
                    Mix(seed ^ Mix(static_cast<uint32_t>(ei) * 7919u + static_cast<uint32_t>(cycle) * 104729u) ^
                        Mix(index + 0x51ed27u));
                // Each draw moves h on, so the order of the draws is part of the result. A new
                // draw placed before others would change every value after it.
                const float lifetime = Between(h, e.lifeMin, e.lifeMax);
                if (age >= lifetime) return;
                const float u = age / lifetime;
                const float angle = Between(h, e.angleMin, e.angleMax) * toRadians;
                const float speed = Between(h, e.speedMin, e.speedMax);
                // The square root spreads births evenly over the disc's area; the raw number would
                // crowd them at the centre. A draw of 0.25 lands at half the radius, inside which
                // lies a quarter of the area.
                const float r = e.radius * std::sqrt(Unit(h));
                const float ra = Unit(h) * 6.2831853f;
                MotionPart p;
                p.art = &e.sprite;
                // Start point plus straight flight minus the fall, with y up, so positive gravity
                // pulls down. At speed 10, angle 90, gravity 4 and age 2, y is 20 - 8 = 12 above
                // the start.
                p.at = {r * std::cos(ra) + std::cos(angle) * speed * age,
                        r * std::sin(ra) + std::sin(angle) * speed * age - 0.5f * e.gravity * age * age};
                // With both spin bounds at zero the random start angle is multiplied away, so
                // sprites that do not spin all stand upright. The draws are made in either case.
                p.rotation = Between(h, 0.0f, 360.0f) * (e.spinMin != 0.0f || e.spinMax != 0.0f ? 1.0f : 0.0f) +
                             Between(h, e.spinMin, e.spinMax) * age;
                // Size and colour keys run over the share of life used, 0 at birth and towards 1
                // at death, not over seconds. Short-lived and long-lived particles therefore pass
                // through the same curve.
                const float s = Sample(e.size, u, false);
                p.size = {s, s};
                p.color = SampleColor(e.color, u);
                p.order = e.order;
                // Invisible particles are left out and do not count towards the limit either.
                if (p.color.a > 0.0f && s > 0.0f)
                {
                    parts.push_back(p);
                    ++alive;
                }
            };
            if (e.rate > 0.0f)
            {
                const float step = 1.0f / e.rate;
                // Only those born within a lifetime of now.
                const float from = std::max(0.0f, local - life);
                // Births stop when the cycle ends, even if local runs on. Once local minus life
                // has passed D, to is below from and there is nothing left to do.
                const float to = std::min(local, D);
                if (to >= from)
                {
                    // Turns the time window into birth numbers. With rate 4, life 0.5 and local 2,
                    // the window is 1.5 to 2 and the numbers are 6 to 8. The number also serves as
                    // the particle's identity in the hash, so it must count from the cycle's start
                    // and not from the window's.
                    const int64_t k0 = static_cast<int64_t>(std::ceil(from / step));
                    // The same cap as in ParticlesBorn: with D 2 and rate 4 the last number is 7,
                    // at 1.75 seconds. Number 8 would fall on the end, which is the next cycle's
                    // first birth.
                    const int64_t k1 = std::min<int64_t>(static_cast<int64_t>(std::floor(to / step)),
                                                         static_cast<int64_t>(std::ceil(D * e.rate)) - 1);
                    // When the window holds more births than the limit, the start moves up so that
                    // the newest are tried and the loop stays short.
                    for (int64_t k = std::max<int64_t>(k0, k1 - MotionLimits::Particles); k <= k1; ++k)
                        emit(static_cast<float>(k) * step, static_cast<uint32_t>(k));
                }
            }
            // Burst particles are numbered from far above the stream's, so the two do not share
            // random numbers. In a packed recipe the stream stays below 1000 * 600 = 600000.
            uint32_t index = 0x40000000u;
            for (const auto& [at, count] : e.bursts)
            {
                for (int32_t i = 0; i < count; ++i)
                    emit(at, index + static_cast<uint32_t>(i));
                // Moves on by the full count whether or not any of them were drawn, so the
                // particles of a later burst keep their numbers while earlier ones die.
                index += static_cast<uint32_t>(count);
            }
        }
    }
}

// ---- library ----

bool MotionLibrary::LoadSkeletons(std::string_view bytes, std::string* error)
{
    // Files queued earlier are merged first, so the list keeps the order of the load calls. That
    // order matters because Index lets the first entry for a template win.
    Settle();
    std::vector<SkeletonData> list;
    // Decoded into a local list, so a broken file adds nothing to the library.
    if (!DecodeSkeletons(bytes, list, error)) return false;
    for (SkeletonData& s : list)
        m_Skeletons.push_back(std::move(s));
    Index();
    return true;
}

bool MotionLibrary::LoadParticles(std::string_view bytes, std::string* error)
{
    // Merges queued files first, for the same reason as LoadSkeletons. The new recipes join those
    // already loaded and replace none.
    Settle();
    std::vector<ParticleRecipe> list;
    if (!DecodeParticles(bytes, list, error)) return false;
    for (ParticleRecipe& r : list)
        m_Particles.push_back(std::move(r));
    Index();
    return true;
}

// Returns without a verdict on the bytes. A broken file is reported through the callback, at the
// next call that settles the library.
void MotionLibrary::LoadSkeletonsInBackground(std::string bytes, BrokenFile broken)
{
    LoadInBackground(true, std::move(bytes), std::move(broken));
}

void MotionLibrary::LoadParticlesInBackground(std::string bytes, BrokenFile broken)
{
    LoadInBackground(false, std::move(bytes), std::move(broken));
}

// Takes the bytes by value because the decoding may run after the caller has gone on; the task
// owns its own copy.
void MotionLibrary::LoadInBackground(bool skeletons, std::string bytes, BrokenFile broken)
{
    // The decoding reads only its own bytes and writes only its own result.
    auto decode = [skeletons, bytes = std::move(bytes)]
    {
        Decoded d;
        d.read =
            skeletons ? DecodeSkeletons(bytes, d.skeletons, &d.error) : DecodeParticles(bytes, d.particles, &d.error);
        return d;
    };
    std::future<Decoded> decoded;
    try
    {
        // The task is passed as a copy, not moved, so that it is still whole for the fallback if
        // no thread can be started.
        decoded = std::async(std::launch::async, decode);
    }
    catch (const std::system_error&)
    {
        decoded = std::async(std::launch::deferred, std::move(decode)); // no thread: at the look-up
    }
    // Only the queue changes here. The lists and maps wait for Settle, so the decoding thread
    // never touches the library itself.
    m_Pending.push_back({std::move(decoded), std::move(broken)});
}

// Called first by each public look-up and by each direct load or Add, so callers see queued files
// as if they had been loaded at once. It may block, and it can change the lists even from a const
// method, so pointers from earlier look-ups may not survive it.
void MotionLibrary::Settle() const
{
    if (m_Pending.empty()) return;
    // The queue is taken out before any work, so a callback that asks the library something finds
    // it empty and does not wait on the same files again.
    std::vector<Pending> pending = std::move(m_Pending);
    m_Pending.clear();
    auto* self = const_cast<MotionLibrary*>(this);
    for (Pending& file : pending)
    {
        // Waits for the decoding to finish, or runs it now if it was deferred. Going in queue
        // order keeps the result the same whichever thread finishes first.
        Decoded d = file.decoded.get();
        if (!d.read)
        {
            // Runs on the thread that made the look-up, not on the one that decoded. The remaining
            // files are still merged after a broken one.
            if (file.broken) file.broken(d.error);
            continue;
        }
        for (SkeletonData& s : d.skeletons)
            self->m_Skeletons.push_back(std::move(s));
        for (ParticleRecipe& r : d.particles)
            self->m_Particles.push_back(std::move(r));
        // Indexed after each file and not once at the end, so a callback for a later broken file
        // can already look up the ones before it.
        self->Index();
    }
}

// The data is taken as it is, without the packed reader's checks. An item whose template is
// already taken is stored, but a look-up by that path still finds the older one.
void MotionLibrary::Add(SkeletonData data)
{
    Settle();
    m_Skeletons.push_back(std::move(data));
    Index();
}

void MotionLibrary::Add(ParticleRecipe recipe)
{
    Settle();
    m_Particles.push_back(std::move(recipe));
    Index();
}

size_t MotionLibrary::SkeletonCount() const
{
    Settle();
    return m_Skeletons.size();
}

size_t MotionLibrary::ParticleCount() const
{
    Settle();
    return m_Particles.size();
}

// Settles first, so the number already counts files that had only been waiting. It rises with each
// indexing, and a change means that pointers from earlier look-ups may be stale.
uint64_t MotionLibrary::Generation() const
{
    Settle();
    return m_Generation;
}

void MotionLibrary::Index()
{
    // Rebuilds the maps from scratch after each change. They hold positions and not pointers,
    // because the vectors may move their items when they grow.
    ++m_Generation;
    m_SkeletonOf.clear();
    m_ParticleOf.clear();
    m_ParticleByName.clear();
    // emplace leaves an existing key alone, so with two skeletons for one template the one loaded
    // first is found.
    for (size_t i = 0; i < m_Skeletons.size(); ++i)
        for (const std::string& t : m_Skeletons[i].templates)
            m_SkeletonOf.emplace(t, i);
    for (size_t i = 0; i < m_Particles.size(); ++i)
        for (const std::string& t : m_Particles[i].templates)
        {
            m_ParticleOf.emplace(t, i);
            // Stems drop the folder, so "a/spark.prefab" and "b/spark.prefab" share the name
            // "spark", and it leads to the first of them.
            m_ParticleByName.emplace(std::string(AssetStem(t)), i);
        }
}

// Matches the whole path only; unlike particles, skeletons have no look-up by short name. The
// pointer is good until the library next takes in data.
const SkeletonData* MotionLibrary::FindSkeleton(std::string_view templatePath) const
{
    Settle();
    auto it = m_SkeletonOf.find(templatePath);
    return it == m_SkeletonOf.end() ? nullptr : &m_Skeletons[it->second];
}

const ParticleRecipe* MotionLibrary::FindParticle(std::string_view nameOrPath) const
{
    Settle();
    // The exact path goes first, so that two recipes with the same file name in different folders
    // can still be told apart. Only then does the bare name decide, which lets a caller pass
    // "spark" or a path from another folder.
    if (auto it = m_ParticleOf.find(nameOrPath); it != m_ParticleOf.end()) return &m_Particles[it->second];
    if (auto it = m_ParticleByName.find(AssetStem(nameOrPath)); it != m_ParticleByName.end())
        return &m_Particles[it->second];
    return nullptr;
}

} // namespace Platform
