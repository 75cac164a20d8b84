/*
 * Loads the asset manifest and plays animations by the lengths and events it or the skeleton data
 * gives. SkeletonAnimation holds a current entry and a queue per track; Advance moves the entries
 * on, fires events and completions and starts what is queued, while Pose and BonePosition turn the
 * current entries into layers and then bones. Callbacks may change tracks in the middle of
 * Advance, so replaced entries are retired, not freed at once, and the code checks after a
 * callback whether its entry is still current. Animator does the same timing for a single state,
 * which a SkeletonAnimation can follow.
 */
#include "platform/engine/Skeleton.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Motion.h"
#include "platform/engine/Render.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace Platform
{

// Manifest --------------------------------------------------------------------------------------

const AnimationInfo* AssetManifestEntry::FindAnimation(std::string_view name) const
{
    for (const AnimationInfo& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Reads all the manifest files even when a pack is used, because their sizes and hashes show
// whether the pack was made from them. Root order matters: the first root that names an asset
// decides its entry.
bool AssetManifest::LoadFromRoots(const std::vector<std::filesystem::path>& roots, bool usePack)
{
    bool ok = true;
    std::vector<std::string> texts;
    m_Sources.clear();
    auto readFile = [&](const std::filesystem::path& file)
    {
        std::string text;
        if (!ReadWholeFile(file, text))
        {
            Log::Error("asset manifest {0} cannot be read", file.string());
            ok = false;
            return;
        }
        // Grows in step with `texts`, and a file that cannot be read adds to neither, so the same
        // index below means the same file.
        m_Sources.push_back({file.string(), text.size(), std::hash<std::string_view>{}(text)});
        texts.push_back(std::move(text));
    };
    std::optional<std::filesystem::path> pack;
    for (const auto& root : roots)
    {
        std::error_code ec;
        if (!pack && std::filesystem::is_regular_file(root / PackName, ec)) pack = root / PackName;
        auto file = root / "AssetManifest.json";
        if (std::filesystem::is_regular_file(file, ec)) readFile(file);
        // Further parts of the manifest, one file per asset family, read in name order;
        // an asset named twice keeps its first entry.
        auto folder = root / "AssetManifest.d";
        if (!std::filesystem::is_directory(folder, ec)) continue;
        std::vector<std::filesystem::path> parts;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (entry.is_regular_file(ec) && entry.path().extension() == ".json") parts.push_back(entry.path());
        // A directory is listed in no fixed order; sorting makes the entry kept for a repeated
        // asset the same on every machine.
        std::sort(parts.begin(), parts.end());
        for (const auto& part : parts)
            readFile(part);
    }
    // The pack spares the JSON parse, most of the manifest's cost at start-up.
    if (usePack && pack)
    {
        std::string bytes;
        // Tells two refusals apart: text in it means a broken pack, none means a pack made from
        // other files. Either way the JSON is read instead.
        std::string error;
        if (!ReadWholeFile(*pack, bytes))
            Log::Error("asset manifest pack {0} cannot be read; the manifest files are read", pack->string());
        else if (LoadPack(bytes, m_Sources, &error))
            return ok;
        else if (!error.empty())
            Log::Error("asset manifest pack {0} is broken ({1}); the manifest files are read", pack->string(), error);
        else
            Log::Info("asset manifest pack {0} was made from other files; the manifest files are read", pack->string());
    }
    // LoadText stands before `&& ok`, so a failed file does not stop the later ones from being
    // loaded.
    for (size_t i = 0; i < texts.size(); ++i)
        ok = LoadText(texts[i], m_Sources[i].path) && ok;
    return ok;
}

bool AssetManifest::LoadText(std::string_view json, const std::string& sourceName)
{
    using Json = nlohmann::ordered_json;
    // Parsed without exceptions: bad JSON comes back as a discarded value. The ordered form keeps
    // keys in file order, which decides the state an Animator starts in when the manifest names no
    // default.
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("assets") || !doc["assets"].is_object())
    {
        Log::Error("asset manifest {0} is not a JSON object with \"assets\"; skipped", sourceName);
        return false;
    }
    auto readAnimations = [&](const Json& list, const std::string& asset, std::vector<AnimationInfo>& out)
    {
        if (!list.is_object()) return;
        for (auto it = list.begin(); it != list.end(); ++it)
        {
            AnimationInfo a;
            a.name = it.key();
            const Json& v = it.value();
            if (v.is_object())
            {
                if (v.contains("duration") && v["duration"].is_number() && v["duration"].get<float>() >= 0.0f)
                    a.duration = v["duration"].get<float>();
                else
                    Log::Error("asset manifest {0}: {1} animation {2} has no valid duration; 1 s is used", sourceName,
                               asset, a.name);
                a.loop = v.value("loop", false);
                if (v.contains("events") && v["events"].is_array())
                    for (const Json& e : v["events"])
                    {
                        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) continue;
                        AnimationEventInfo ev;
                        ev.name = e["name"].get<std::string>();
                        ev.time = e.value("time", 0.0f);
                        ev.intValue = e.value("int", 0);
                        ev.floatValue = e.value("float", 0.0f);
                        ev.stringValue = e.value("string", std::string());
                        a.events.push_back(std::move(ev));
                    }
                // Advance stops at the first event past the animation's end, which needs ascending
                // times. The stable sort leaves events of equal time in file order.
                std::stable_sort(a.events.begin(), a.events.end(),
                                 [](const AnimationEventInfo& x, const AnimationEventInfo& y)
                                 { return x.time < y.time; });
            }
            // An animation whose value is not an object is still listed, with the default length
            // and no events.
            out.push_back(std::move(a));
        }
    };
    const Json& assets = doc["assets"];
    for (auto it = assets.begin(); it != assets.end(); ++it)
    {
        if (!it.value().is_object()) continue;
        if (m_Entries.count(it.key())) continue; // the first root wins
        const Json& v = it.value();
        AssetManifestEntry entry;
        entry.path = it.key();
        entry.kind = v.value("kind", std::string());
        if (v.contains("skins") && v["skins"].is_array())
            for (const Json& s : v["skins"])
                if (s.is_string()) entry.skins.push_back(s.get<std::string>());
        if (v.contains("bones") && v["bones"].is_array())
            for (const Json& s : v["bones"])
                if (s.is_string())
                {
                    entry.bones.push_back(s.get<std::string>());
                    // Bones come as a plain list of names or as an object of name and [x, y]. Both
                    // forms fill the two vectors in step, since BonePosition looks up the place by
                    // the name's index.
                    entry.bonePositions.push_back({});
                }
        if (v.contains("bones") && v["bones"].is_object())
            for (auto b = v["bones"].begin(); b != v["bones"].end(); ++b)
            {
                Vector2 p;
                if (b.value().is_array() && b.value().size() >= 2 && b.value()[0].is_number() &&
                    b.value()[1].is_number())
                    p = {b.value()[0].get<float>(), b.value()[1].get<float>()};
                entry.bones.push_back(b.key());
                entry.bonePositions.push_back(p);
            }
        if (v.contains("animations")) readAnimations(v["animations"], entry.path, entry.animations);
        // Added after the animations, so FindAnimation gives the animation when a state has the
        // same name.
        if (v.contains("states")) readAnimations(v["states"], entry.path, entry.animations);
        entry.defaultAnimation = v.value("defaultState", v.value("defaultAnimation", std::string()));
        if (v.contains("duration") && v["duration"].is_number()) entry.duration = v["duration"].get<float>();
        if (v.contains("pivot") && v["pivot"].is_array() && v["pivot"].size() == 2 && v["pivot"][0].is_number() &&
            v["pivot"][1].is_number())
            entry.pivot = Vector2{v["pivot"][0].get<float>(), v["pivot"][1].get<float>()};
        m_Entries.emplace(entry.path, std::move(entry));
    }
    return true;
}

std::vector<std::string> AssetManifest::Paths() const
{
    std::vector<std::string> out;
    out.reserve(m_Entries.size());
    for (const auto& [path, entry] : m_Entries)
        out.push_back(path);
    return out;
}

const AssetManifestEntry* AssetManifest::Find(std::string_view assetPath) const
{
    auto it = m_Entries.find(assetPath);
    return it == m_Entries.end() ? nullptr : &it->second;
}

// Always gives an entry: an unknown name gets a placeholder, made once per asset and name, so the
// warning comes once too. Track entries and animators hold the address of what is returned, so it
// has to stay in place while they play.
const AnimationInfo& AssetManifest::AnimationOrPlaceholder(std::string_view assetPath, std::string_view name)
{
    if (const AssetManifestEntry* e = Find(assetPath))
        if (const AnimationInfo* a = e->FindAnimation(name)) return *a;
    std::string key = std::string(assetPath) + "\n" + std::string(name);
    auto it = m_Placeholders.find(key);
    if (it != m_Placeholders.end()) return it->second;
    Log::Warning("animation \"{1}\" of \"{0}\" is not in the asset manifest; it lasts 1 s and fires no event",
                 assetPath, name);
    AnimationInfo a;
    a.name = std::string(name);
    a.duration = 1.0f;
    return m_Placeholders.emplace(std::move(key), std::move(a)).first->second;
}

// Skeleton -------------------------------------------------------------------------------------

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Clonable<SkeletonAnimation, Renderer>(other), m_DataAsset(other.m_DataAsset), m_Skin(other.m_Skin),
      m_InitialSkin(other.m_InitialSkin), m_StartingAnimation(other.m_StartingAnimation),
      m_StartingLoop(other.m_StartingLoop), m_TimeScale(other.m_TimeScale), m_Color(other.m_Color), m_Mask(other.m_Mask)
{
}

// Puts the skin's name before the extension: "Chars/Cook.json" with the skin "red" gives
// "Chars/Cook.skin-red.png". The answer is kept until the skin or the data asset changes.
const std::string& SkeletonAnimation::SkinPicture() const
{
    if (m_Skin == m_SkinPictureSkin && m_DataAsset == m_SkinPictureData) return m_SkinPicture;
    // Stored before the tests below, so an empty answer is kept as well and not worked out at each
    // call.
    m_SkinPictureSkin = m_Skin;
    m_SkinPictureData = m_DataAsset;
    m_SkinPicture.clear();
    // The skin becomes part of a file name, so a name with a slash, dot or space gives no picture.
    const bool plain =
        std::all_of(m_Skin.begin(), m_Skin.end(),
                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
    const size_t dot = m_DataAsset.find_last_of('.');
    const size_t slash = m_DataAsset.find_last_of('/');
    if (m_Skin.empty() || !plain || m_DataAsset.empty()) return m_SkinPicture;
    // A dot counts as the extension's only after the last slash: "v1.2/Cook" is kept whole.
    const size_t end =
        dot != std::string::npos && (slash == std::string::npos || dot > slash) ? dot : m_DataAsset.size();
    m_SkinPicture = m_DataAsset.substr(0, end) + ".skin-" + m_Skin + ".png";
    return m_SkinPicture;
}

void SkeletonAnimation::Awake()
{
    GetEngine().RegisterSkeleton(this);
    // A skin or animation chosen before Awake wins over the starting ones.
    if (!m_InitialSkin.empty() && m_Skin.empty()) m_Skin = m_InitialSkin;
    if (!m_StartingAnimation.empty() && !GetCurrent(0)) SetAnimation(0, m_StartingAnimation, m_StartingLoop);
}

void SkeletonAnimation::OnDestroy()
{
    GetEngine().UnregisterSkeleton(this);
}

void SkeletonAnimation::SetStartingAnimation(std::string name, bool loop)
{
    m_StartingAnimation = std::move(name);
    m_StartingLoop = loop;
}

void SkeletonAnimation::Initialize()
{
    ClearTracks();
    // Taken over even when empty, unlike in Awake: this goes back to the start whatever was set
    // since.
    m_Skin = m_InitialSkin;
    if (!m_StartingAnimation.empty()) SetAnimation(0, m_StartingAnimation, m_StartingLoop);
}

const SkeletonData* SkeletonAnimation::Data() const
{
    if (!Object()) return nullptr;
    const MotionLibrary& library = GetEngine().Motion();
    // The pointer leads into the motion library, so it is looked up again when the library's
    // generation or the asset name changes. A miss is kept in the same way.
    if (m_DataGeneration != library.Generation() || m_DataFor != m_DataAsset)
    {
        m_DataGeneration = library.Generation();
        m_DataFor = m_DataAsset;
        m_Data = m_DataAsset.empty() ? nullptr : library.FindSkeleton(m_DataAsset);
    }
    return m_Data;
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const
{
    if (const SkeletonData* data = Data(); data && data->FindAnimation(name)) return true;
    // Asks the manifest without making a placeholder, so a question about an unknown name logs
    // nothing.
    const AssetManifestEntry* e = GetEngine().Manifest().Find(m_DataAsset);
    return e && e->FindAnimation(name);
}

float SkeletonAnimation::AnimationDuration(std::string_view name) const
{
    if (const SkeletonData* data = Data())
        if (const SkeletonMotion* m = data->FindAnimation(name)) return m->info.duration;
    return GetEngine().Manifest().AnimationOrPlaceholder(m_DataAsset, name).duration;
}

std::unique_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, std::string_view name, bool loop)
{
    auto entry = std::make_unique<TrackEntry>();
    const SkeletonData* data = Data();
    // The motion may be null, the info never is: without skeleton data the entry still keeps time
    // and fires its events, but Pose leaves it out.
    entry->m_Motion = data ? data->FindAnimation(name) : nullptr;
    entry->m_Info =
        entry->m_Motion ? &entry->m_Motion->info : &GetEngine().Manifest().AnimationOrPlaceholder(m_DataAsset, name);
    entry->m_Track = track;
    entry->m_Loop = loop;
    return entry;
}

void SkeletonAnimation::Retire(std::unique_ptr<TrackEntry> entry)
{
    if (!entry) return;
    if (entry->End)
    {
        // Called through a copy, as the callback may replace or clear the entry's own End while it
        // runs.
        auto end = entry->End;
        end(*entry);
    }
    // Kept alive until a later Advance clears the list: callers and the running Advance may still
    // hold a pointer to the entry.
    m_Retired.push_back(std::move(entry));
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop)
{
    if (track < 0 || track > 15) return nullptr;
    if (static_cast<int>(m_Tracks.size()) <= track) m_Tracks.resize(static_cast<size_t>(track) + 1);
    auto entry = MakeEntry(track, name, loop);
    TrackEntry* raw = entry.get();
    std::unique_ptr<TrackEntry> old = std::move(m_Tracks[static_cast<size_t>(track)].current);
    std::vector<std::unique_ptr<TrackEntry>> queue = std::move(m_Tracks[static_cast<size_t>(track)].queue);
    // The new entry is in place and the queue empty before the old ones are retired, so an End
    // callback sees the finished state and can itself set another animation.
    m_Tracks[static_cast<size_t>(track)].current = std::move(entry);
    m_Tracks[static_cast<size_t>(track)].queue.clear();
    Retire(std::move(old));
    for (auto& q : queue)
        Retire(std::move(q));
    return raw;
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay)
{
    if (track < 0 || track > 15) return nullptr;
    if (static_cast<int>(m_Tracks.size()) <= track) m_Tracks.resize(static_cast<size_t>(track) + 1);
    Track& t = m_Tracks[static_cast<size_t>(track)];
    auto entry = MakeEntry(track, name, loop);
    TrackEntry* raw = entry.get();
    if (!t.current)
    {
        // Time runs up from below zero: with a delay of 0.5 the entry starts at -0.5, and neither
        // fires events nor is posed until it reaches 0.
        entry->m_Time = -std::max(0.0f, delay); // starts after the delay
        t.current = std::move(entry);
        return raw;
    }
    const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
    // A delay of 0 or less counts from the end of the entry before it: after one of 2 s, -0.5
    // gives 1.5. A positive delay is taken as it is. Both are measured on the time of the entry
    // that plays before this one.
    entry->m_Delay = delay <= 0.0f ? std::max(0.0f, last.AnimationDuration() + delay) : delay;
    t.queue.push_back(std::move(entry));
    return raw;
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) const
{
    if (track < 0 || track >= static_cast<int>(m_Tracks.size())) return nullptr;
    return m_Tracks[static_cast<size_t>(track)].current.get();
}

std::string SkeletonAnimation::CurrentAnimationName(int track) const
{
    TrackEntry* e = GetCurrent(track);
    // An entry still waiting out its delay does not count as playing.
    return e && e->m_Time >= 0.0f ? e->AnimationName() : std::string();
}

void SkeletonAnimation::ClearTracks()
{
    for (size_t i = 0; i < m_Tracks.size(); ++i)
        ClearTrack(static_cast<int>(i));
}

void SkeletonAnimation::ClearTrack(int track)
{
    if (track < 0 || track >= static_cast<int>(m_Tracks.size())) return;
    Track& t = m_Tracks[static_cast<size_t>(track)];
    // Both are moved out first, so the End callbacks find the track empty and anything they start
    // on it stays.
    std::unique_ptr<TrackEntry> old = std::move(t.current);
    std::vector<std::unique_ptr<TrackEntry>> queue = std::move(t.queue);
    t.queue.clear();
    Retire(std::move(old));
    for (auto& q : queue)
        Retire(std::move(q));
}

int SkeletonAnimation::AddCompleteHandler(CompleteHandler handler)
{
    if (!handler) return 0;
    // One counter numbers both kinds of handler, so RemoveHandler needs no more than the id.
    m_Handlers.push_back({++m_NextHandler, std::move(handler), {}});
    return m_NextHandler;
}

int SkeletonAnimation::AddEventHandler(EventHandler handler)
{
    if (!handler) return 0;
    m_Handlers.push_back({++m_NextHandler, {}, std::move(handler)});
    return m_NextHandler;
}

void SkeletonAnimation::RemoveHandler(int id)
{
    // Cleared, not erased: a removal may happen while the list is being walked.
    for (Handler& h : m_Handlers)
        if (h.id == id)
        {
            h.id = 0;
            h.complete = nullptr;
            h.event = nullptr;
        }
}

void SkeletonAnimation::FireComplete(TrackEntry& entry)
{
    if (entry.Complete)
    {
        auto fn = entry.Complete;
        fn(entry);
    }
    // The count is taken before the first call: a handler added by another one waits for the next
    // completion.
    const size_t count = m_Handlers.size();
    for (size_t i = 0; i < count && i < m_Handlers.size(); ++i)
        if (m_Handlers[i].id != 0 && m_Handlers[i].complete)
        {
            // The copy keeps the function alive if the handler removes itself or adds one and the
            // list moves in memory.
            auto fn = m_Handlers[i].complete;
            fn(entry);
        }
}

void SkeletonAnimation::FireEvent(TrackEntry& entry, const AnimationEventInfo& info)
{
    if (entry.Event)
    {
        auto fn = entry.Event;
        fn(entry, info);
    }
    // Same order and rules as FireComplete: the entry's own callback first, then the handlers
    // listed at the start.
    const size_t count = m_Handlers.size();
    for (size_t i = 0; i < count && i < m_Handlers.size(); ++i)
        if (m_Handlers[i].id != 0 && m_Handlers[i].event)
        {
            auto fn = m_Handlers[i].event;
            fn(entry, info);
        }
}

void SkeletonAnimation::FollowAnimator(const Animator* animator)
{
    // Holds the id and not the pointer, so an animator's object destroyed later resolves to null.
    // Clearing the followed state makes the next Advance take up the animator's state afresh.
    m_AnimatorObject = animator && animator->Object() ? animator->Object()->Id() : SceneObjectId{};
    m_FollowedState.clear();
}

void SkeletonAnimation::Advance(float seconds)
{
    if (m_AnimatorObject && Object())
    {
        const SceneObject* o = GetEngine().Resolve(m_AnimatorObject);
        const Animator* animator = o ? o->GetComponent<Animator>() : nullptr;
        // Compared by name: while the animator stays in one state, the track plays on and is not
        // set again in each step.
        if (animator && !animator->CurrentState().name.empty() && animator->CurrentState().name != m_FollowedState)
        {
            m_FollowedState = animator->CurrentState().name;
            SetAnimation(0, m_FollowedState, animator->CurrentState().loop);
        }
    }
    // Retired entries and removed handlers really go here, ahead of the walk over the tracks,
    // because callbacks inside the walk may still be using them.
    if (!m_Retired.empty()) m_Retired.clear();
    if (!m_Handlers.empty()) std::erase_if(m_Handlers, [](const Handler& h) { return h.id == 0; });
    for (size_t ti = 0; ti < m_Tracks.size(); ++ti)
    {
        TrackEntry* entry = m_Tracks[ti].current.get();
        if (!entry) continue;
        // Asked after callbacks, since they may set or clear this track. Comparing addresses works
        // because a replaced entry stays allocated in the retired list, so a new one cannot get
        // the same address.
        auto stillCurrent = [&] { return ti < m_Tracks.size() && m_Tracks[ti].current.get() == entry; };
        const float dt = seconds * m_TimeScale * entry->m_TimeScale;
        // A fresh entry counts events at time 0.
        const float prev = entry->m_Started ? entry->m_Time : std::min(entry->m_Time, 0.0f) - 1e-6f;
        entry->m_Time += dt;
        const float now = entry->m_Time;
        // Still in its delay; it stays unstarted, so the step that crosses 0 also catches events
        // at time 0.
        if (now < 0.0f) continue;
        entry->m_Started = true;
        const AnimationInfo& info = *entry->m_Info;
        const float D = info.duration;
        if (!entry->m_Loop || D <= 0.0f)
        {
            for (const AnimationEventInfo& ev : info.events)
            {
                if (ev.time > D) break;
                // The step covers times after `prev` up to and including `now`, so steps that meet
                // share no event: one at 0.2 fires in the step from 0.1 to 0.2 and not in the
                // next.
                if (prev < ev.time && ev.time <= now)
                {
                    FireEvent(*entry, ev);
                    if (!stillCurrent()) break;
                }
            }
            // True in the one step that crosses the end. An animation of length 0 completes in its
            // first step, as `prev` then lies just below 0. The entry stays current afterwards and
            // holds its last pose.
            if (stillCurrent() && prev < D && now >= D) FireComplete(*entry);
        }
        else
        {
            // Goes through each pass the step touches. With a length of 1 and a step from 0.9 to
            // 2.1, passes 0 to 2 are walked: completions fire at 1 and 2, and events in between in
            // order of time.
            int first = static_cast<int>(std::floor(std::max(prev, 0.0f) / D));
            int last = static_cast<int>(std::floor(now / D));
            // Bounds the work after a huge step or with a tiny length: at most the last 1001
            // passes fire.
            if (last - first > 1000) first = last - 1000;
            for (int c = first; c <= last && stillCurrent(); ++c)
            {
                float base = static_cast<float>(c) * D;
                for (const AnimationEventInfo& ev : info.events)
                {
                    float at = base + ev.time;
                    if (prev < at && at <= now)
                    {
                        FireEvent(*entry, ev);
                        if (!stillCurrent()) break;
                    }
                }
                float end = base + D;
                // Comes after the pass's events; an event at time 0 of the next pass follows in
                // the next turn of the loop.
                if (stillCurrent() && prev < end && end <= now) FireComplete(*entry);
            }
        }
        if (!stillCurrent()) continue;
        Track& t = m_Tracks[ti];
        // The entry's time is not wrapped by looping, so a delay longer than one pass works: 2.5
        // on a loop of 1 s switches halfway through the third pass.
        if (!t.queue.empty() && entry->m_Time >= t.queue.front()->m_Delay)
        {
            std::unique_ptr<TrackEntry> next = std::move(t.queue.front());
            t.queue.erase(t.queue.begin());
            // Starts at 0 whatever the old entry overran by, and its events at time 0 fire in the
            // next Advance. One queued entry at most starts per track and call.
            next->m_Time = 0.0f;
            std::unique_ptr<TrackEntry> old = std::move(t.current);
            t.current = std::move(next);
            Retire(std::move(old));
        }
    }
}

namespace
{
// The animations of the tracks at their times, lowest track first (later tracks key over it).
void PoseLayersOf(const std::vector<const TrackEntry*>& entries, std::vector<PoseLayer>& layers)
{
    layers.clear();
    for (const TrackEntry* e : entries)
        if (e && e->Motion() && e->TrackTime() >= 0.0f)
        {
            // Entries without a motion or still in their delay add no layer, so the tracks below
            // show through.
            const float D = e->AnimationDuration();
            const float t = e->TrackTime();
            // A loop wraps, one play holds its end: time 2.5 with length 1 is posed at 0.5 when
            // looping and at 1 otherwise.
            layers.push_back({e->Motion(), e->Loop() && D > 0.0f ? std::fmod(t, D) : std::min(t, D)});
        }
}
} // namespace

void SkeletonAnimation::Pose(std::vector<MotionPart>& parts) const
{
    // Cleared before the data is looked up, so the caller gets an empty list and not the last
    // parts when there is no skeleton.
    parts.clear();
    const SkeletonData* data = Data();
    if (!data) return;
    // Kept per thread so that their memory is used again by the next call; each is filled anew
    // before it is read.
    thread_local std::vector<const TrackEntry*> entries;
    thread_local std::vector<PoseLayer> layers;
    thread_local std::vector<BoneWorld> bones;
    entries.clear();
    for (const Track& t : m_Tracks)
        entries.push_back(t.current.get());
    PoseLayersOf(entries, layers);
    // Bones must be posed first: the slots are placed on them.
    PoseBones(*data, layers, bones);
    PoseSlots(*data, layers, bones, m_Skin.empty() ? nullptr : data->FindSkin(m_Skin), parts);
}

std::optional<Vector2> SkeletonAnimation::BonePosition(std::string_view bone) const
{
    if (const SkeletonData* data = Data())
    {
        const int32_t index = data->BoneIndex(bone);
        // With skeleton data loaded, an unknown bone is none at once; the manifest's fixed
        // positions serve only where there is no such data.
        if (index < 0) return std::nullopt;
        thread_local std::vector<const TrackEntry*> entries;
        thread_local std::vector<PoseLayer> layers;
        thread_local std::vector<BoneWorld> bones;
        entries.clear();
        for (const Track& t : m_Tracks)
            entries.push_back(t.current.get());
        PoseLayersOf(entries, layers);
        PoseBones(*data, layers, bones);
        const BoneWorld& m = bones[static_cast<size_t>(index)];
        // Skeleton pixels are object units under a screen canvas, a hundredth of one in the world.
        const Canvas* canvas = Object()->GetComponentInParent<Canvas>();
        // A bone at x = 250 is at 250 under a screen canvas and at 2.5 in the world.
        const float k = canvas && canvas->RenderMode() != CanvasRenderMode::WorldSpace ? 1.0f : 0.01f;
        return Vector2{m.tx * k, m.ty * k};
    }
    const AssetManifestEntry* e = Object() ? GetEngine().Manifest().Find(m_DataAsset) : nullptr;
    if (!e) return std::nullopt;
    for (size_t i = 0; i < e->bones.size(); ++i)
        if (e->bones[i] == bone) return i < e->bonePositions.size() ? e->bonePositions[i] : Vector2{};
    return std::nullopt;
}

Vector3 SkeletonAnimation::BoneWorldPosition(std::string_view bone) const
{
    if (!Object()) return {};
    auto p = BonePosition(bone);
    // An unknown bone gives the object's own origin.
    return Object()->TransformPoint(p ? Vector3{p->x, p->y, 0.0f} : Vector3{});
}

void BoneFollower::SetTarget(SkeletonAnimation* skeleton, std::string bone)
{
    m_SkeletonObject = skeleton && skeleton->Object() ? skeleton->Object()->Id() : SceneObjectId{};
    m_Bone = std::move(bone);
    // Moves to the bone at once instead of waiting for the next late update.
    LateUpdate();
}

void BoneFollower::LateUpdate()
{
    if (!Object() || !m_SkeletonObject) return;
    // Looked up afresh each time: when the skeleton's object or component is gone, this object
    // stays where it last was.
    SceneObject* o = GetEngine().Resolve(m_SkeletonObject);
    SkeletonAnimation* s = o ? o->GetComponent<SkeletonAnimation>() : nullptr;
    if (!s) return;
    Vector3 p = s->BoneWorldPosition(m_Bone);
    // Follows in x and y and keeps its own depth.
    p.z = Object()->Position().z;
    Object()->SetPosition(p);
}

// Animator -------------------------------------------------------------------------------------

Animator::Animator(const Animator& other)
    : Clonable<Animator>(other), m_Controller(other.m_Controller), m_State(other.m_State), m_Info(other.m_Info),
      m_Speed(other.m_Speed), m_Ints(other.m_Ints)
{
}

void Animator::Awake()
{
    GetEngine().RegisterSkeleton(this);
}

void Animator::OnDestroy()
{
    GetEngine().UnregisterSkeleton(this);
}

void Animator::SetController(std::string assetPath)
{
    m_Controller = std::move(assetPath);
    // Reset before the lookup, so an unknown controller leaves no state: Advance then does
    // nothing, and a skeleton that follows this animator ignores the empty name.
    m_Info = nullptr;
    m_State = {};
    const AssetManifestEntry* e = Object() ? GetEngine().Manifest().Find(m_Controller) : nullptr;
    if (!e) return;
    // The manifest's default state comes first, else the first animation in its order.
    std::string start = e->defaultAnimation;
    if (start.empty() && !e->animations.empty()) start = e->animations.front().name;
    if (!start.empty()) Play(start);
}

void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime)
{
    if (!Object()) return;
    // An unknown state still plays, as a placeholder. The call does not look at the state playing
    // now, so naming the same one again starts it over from `normalizedTime`.
    m_Info = &GetEngine().Manifest().AnimationOrPlaceholder(m_Controller, state);
    m_State.name = m_Info->name;
    m_State.length = m_Info->duration;
    m_State.loop = m_Info->loop;
    m_State.normalizedTime = normalizedTime;
}

int32_t Animator::GetInteger(const std::string& name) const
{
    auto it = m_Ints.find(name);
    return it == m_Ints.end() ? 0 : it->second;
}

std::vector<AnimationInfo> Animator::Clips() const
{
    const AssetManifestEntry* e = Object() ? GetEngine().Manifest().Find(m_Controller) : nullptr;
    return e ? e->animations : std::vector<AnimationInfo>{};
}

std::vector<AnimationInfo> Animator::GetCurrentClips(int layer) const
{
    // There is one layer, numbered 0; others have no clips.
    if (layer != 0 || m_Info == nullptr) return {};
    return {*m_Info};
}

void Animator::Advance(float seconds)
{
    if (!m_Info) return;
    // Info and name are copied because a callback may call Play, which replaces both members.
    const AnimationInfo* info = m_Info;
    const float L = info->duration > 0.0f ? info->duration : 0.0f;
    // The normalized time counts whole lengths and is not wrapped: 2.25 is a quarter into the
    // third pass.
    const float prev = m_State.normalizedTime * L;
    const float now = prev + seconds * m_Speed;
    // Written before any callback and not touched afterwards, so a state or time set by a
    // handler's Play stands.
    m_State.normalizedTime = L > 0.0f ? now / L : 1.0f;
    std::string state = m_State.name;
    auto same = [&] { return m_Info == info && m_State.name == state; };
    if (L <= 0.0f)
    {
        if (prev <= 0.0f && m_Complete && same()) m_Complete(state);
        return;
    }
    int first = static_cast<int>(std::floor(std::max(prev, 0.0f) / L));
    // Without looping only pass 0 exists. Once the time has reached the end, `first` is at least 1
    // and the loop below no longer runs, so nothing fires twice.
    int last = info->loop ? static_cast<int>(std::floor(now / L)) : 0;
    if (last - first > 1000) first = last - 1000;
    for (int c = first; c <= last && same(); ++c)
    {
        float base = static_cast<float>(c) * L;
        for (const AnimationEventInfo& ev : info->events)
        {
            float at = base + ev.time;
            if (prev < at && at <= now && m_Event)
            {
                m_Event(state, ev);
                // The handler went to another state: the rest of this step belongs to the old one
                // and is dropped.
                if (!same()) return;
            }
        }
        float end = base + L;
        if (prev < end && end <= now && m_Complete) m_Complete(state);
    }
}

} // namespace Platform
