// The asset manifest as MessagePack, written by the build from the manifest files and read
// at start-up instead of their JSON:
//   [1, [[path, size, hash], ...],
//    [[path, kind, [[name, duration, loop, [[name, time, int, float, string], ...]], ...],
//      [skin, ...], [bone, ...], [[x, y], ...], defaultAnimation, duration, pivot | nil], ...]]
// Every value is checked as it is read: a pack the build did not write is refused whole.
#include "platform/engine/CheckedPack.h"
#include "platform/engine/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Platform
{
namespace
{
// Fields are read back by position, so a change to their order or meaning in Pack needs a new
// number here: old packs with the same array sizes would otherwise be misread.
constexpr int PackVersion = 1;
// The deepest array in the layout is an event, at level seven: pack, entries, entry, animations,
// animation, events, event.
constexpr uint32_t MaxDepth = 8;

using CheckedPack::Packer;

void PackVector2(Packer& p, Vector2 v)
{
    p.pack_array(2);
    p.pack_float(v.x);
    p.pack_float(v.y);
}

// Field order and the count of four must match ReadAnimation.
void PackAnimation(Packer& p, const AnimationInfo& a)
{
    p.pack_array(4);
    p.pack(a.name);
    p.pack_float(a.duration);
    p.pack(a.loop);
    CheckedPack::PackEvents(p, a.events);
}

using CheckedPack::Refuse;
constexpr CheckedPack::Reader In{CheckedPack::Limits{}};

Vector2 ReadVector2(const msgpack::object& o)
{
    const auto& a = In.Array(o, 2);
    return {In.Number(a.ptr[0]), In.Number(a.ptr[1])};
}

AnimationInfo ReadAnimation(const msgpack::object& o)
{
    const auto& a = In.Array(o, 4);
    AnimationInfo info;
    info.name = In.Text(a.ptr[0]);
    info.duration = In.Number(a.ptr[1]);
    if (info.duration < 0.0f) Refuse("a negative duration");
    info.loop = In.Flag(a.ptr[2]);
    info.events = In.Events(a.ptr[3]);
    return info;
}

// Mirrors the nine fields Pack writes for an entry; adding one means changing both counts and both
// field orders together.
AssetManifestEntry ReadEntry(const msgpack::object& o)
{
    const auto& a = In.Array(o, 9);
    AssetManifestEntry entry;
    entry.path = In.Text(a.ptr[0]);
    entry.kind = In.Text(a.ptr[1]);
    const auto& animations = In.Array(a.ptr[2]);
    for (uint32_t i = 0; i < animations.size; ++i)
        entry.animations.push_back(ReadAnimation(animations.ptr[i]));
    const auto& skins = In.Array(a.ptr[3]);
    for (uint32_t i = 0; i < skins.size; ++i)
        entry.skins.push_back(In.Text(skins.ptr[i]));
    const auto& bones = In.Array(a.ptr[4]);
    const auto& positions = In.Array(a.ptr[5]);
    // Names and positions travel as two parallel arrays, joined by index in the loop below, which
    // reads positions up to the number of bones.
    if (bones.size != positions.size) Refuse("bones and positions differ in number");
    for (uint32_t i = 0; i < bones.size; ++i)
    {
        entry.bones.push_back(In.Text(bones.ptr[i]));
        entry.bonePositions.push_back(ReadVector2(positions.ptr[i]));
    }
    entry.defaultAnimation = In.Text(a.ptr[6]);
    entry.duration = In.Number(a.ptr[7]);
    // Nil means the entry has no pivot, which is different from a pivot at (0, 0).
    if (a.ptr[8].type != msgpack::type::NIL) entry.pivot = ReadVector2(a.ptr[8]);
    return entry;
}
} // namespace

// MessagePack arrays state their length up front, so each pack_array count must equal the number
// of values packed after it; a mismatch shifts everything that follows.
std::string AssetManifest::Pack() const
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    p.pack_array(3);
    p.pack(PackVersion);
    p.pack_array(static_cast<uint32_t>(m_Sources.size()));
    for (const AssetManifestSource& s : m_Sources)
    {
        p.pack_array(3);
        p.pack(s.path);
        p.pack(s.size);
        p.pack(s.hash);
    }
    p.pack_array(static_cast<uint32_t>(m_Entries.size()));
    for (const auto& [path, e] : m_Entries)
    {
        p.pack_array(9);
        p.pack(e.path);
        p.pack(e.kind);
        p.pack_array(static_cast<uint32_t>(e.animations.size()));
        for (const AnimationInfo& a : e.animations)
            PackAnimation(p, a);
        p.pack(e.skins);
        p.pack(e.bones);
        p.pack_array(static_cast<uint32_t>(e.bonePositions.size()));
        for (Vector2 v : e.bonePositions)
            PackVector2(p, v);
        p.pack(e.defaultAnimation);
        p.pack_float(e.duration);
        if (e.pivot)
            PackVector2(p, *e.pivot);
        else
            p.pack_nil();
    }
    // Built with an explicit size because the packed bytes can contain zeros.
    return std::string(buffer.data(), buffer.size());
}

// Adds the pack's entries if it was made from exactly the given sources. False with an empty error
// means the sources differ, so the pack is out of date; false with a text means it could not be
// read. Either way m_Entries is unchanged.
bool AssetManifest::LoadPack(std::string_view bytes, const std::vector<AssetManifestSource>& sources,
                             std::string* error)
{
    if (error) error->clear();
    std::vector<AssetManifestEntry> entries;
    try
    {
        // The handle owns the memory that top, made and list point into, so it has to live until
        // the last entry is read.
        msgpack::object_handle handle = CheckedPack::Reader::Unpack(bytes, MaxDepth);
        const auto& top = In.Top(handle.get(), 3, PackVersion, "another pack version");
        const auto& made = In.Array(top.ptr[1]);
        if (made.size != sources.size()) return false;
        for (uint32_t i = 0; i < made.size; ++i)
        {
            const auto& s = In.Array(made.ptr[i], 3);
            // Compared index by index: the same files listed in another order also count as a
            // mismatch.
            if (AssetManifestSource{In.Text(s.ptr[0]), In.Whole(s.ptr[1]), In.Whole(s.ptr[2])} != sources[i])
                return false;
        }
        const auto& list = In.Array(top.ptr[2]);
        entries.reserve(list.size);
        for (uint32_t i = 0; i < list.size; ++i)
            entries.push_back(ReadEntry(list.ptr[i]));
    }
    catch (const std::exception& e)
    {
        if (error) *error = e.what();
        // Keeps the error from being empty here, since an empty one stands for differing sources.
        if (error && error->empty()) *error = "unreadable";
        return false;
    }
    // Runs only once the whole pack has been read, so a bad last entry cannot leave half a
    // manifest. Entries already present win over the pack's, and the first of two with the same
    // path wins.
    for (AssetManifestEntry& entry : entries)
        if (!m_Entries.count(entry.path)) m_Entries.emplace(entry.path, std::move(entry));
    return true;
}
} // namespace Platform
