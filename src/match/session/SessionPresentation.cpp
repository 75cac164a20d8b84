// The headless presentation: the animations a period waits for end on the level
// scheduler's frame clock, after as many frames as their clips last at 60 frames a second.
// The clip lengths come from the asset manifest when one is given (the booster entrance
// templates' "idle", the crab's "in_out" and its "fly" event); otherwise the built-in ones.

#include "match/commands/CommandClips.h"
#include "match/session/GameLoopMgr.h"
#include "match/session/SessionSeams.h"
#include "platform/engine/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvik::Match
{
namespace
{
constexpr const char* TemplateFolder = "Assets/GameMain/MatchRuntime/Prefabs/";

const Platform::AssetManifest* g_Manifest = nullptr;

int FramesOf(float seconds)
{
    return std::max(1, static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f)));
}

const Platform::AnimationInfo* Clip(const std::string& name, const char* animation)
{
    if (!g_Manifest) return nullptr;
    const Platform::AssetManifestEntry* entry = g_Manifest->Find(std::string(TemplateFolder) + name + ".prefab");
    return entry ? entry->FindAnimation(animation) : nullptr;
}

class HeadlessPresentation final : public ISessionPresentation
{
public:
    void PlayFirstPropsEffect(BoardContext&, int, Constant::ExploderType type, std::function<void()> onEnd) override
    {
        const SessionClipFrames frames = HeadlessClipFrames(type);
        GameLoopMgr::Instance().AddUpdate(std::move(onEnd), frames.boosterEntrance);
    }
    void StartCrab(BoardContext&, int, std::function<void()> onFly, std::function<void()> onComplete) override
    {
        const SessionClipFrames frames = HeadlessClipFrames(Constant::ExploderType::None);
        GameLoopMgr::Instance().AddUpdate(std::move(onFly), frames.crabFly);
        GameLoopMgr::Instance().AddUpdate(std::move(onComplete), frames.crabGone);
    }
};
} // namespace

void SetSessionClipManifest(const Platform::AssetManifest* manifest)
{
    g_Manifest = manifest;
    CommandClips::SetManifest(manifest);
}

const char* FirstPropsTemplate(Constant::ExploderType type)
{
    switch (type)
    {
    case Constant::ExploderType::Plane:
        return "FirstPropsPlane";
    case Constant::ExploderType::Row:
        return "FirstRow";
    case Constant::ExploderType::Column:
        return "FirstCol";
    case Constant::ExploderType::Square:
        return "FirstSquare";
    case Constant::ExploderType::Magnet:
        return "FirstPropsBird";
    default:
        return nullptr;
    }
}

SessionClipFrames HeadlessClipFrames(Constant::ExploderType boosterType)
{
    SessionClipFrames frames;
    if (const char* name = FirstPropsTemplate(boosterType))
        if (const Platform::AnimationInfo* idle = Clip(name, "idle")) frames.boosterEntrance = FramesOf(idle->duration);
    if (const Platform::AnimationInfo* crab = Clip("Crab", "in_out"))
    {
        frames.crabGone = FramesOf(crab->duration);
        for (const auto& e : crab->events)
            if (e.name == "fly")
            {
                frames.crabFly = FramesOf(e.time);
                break;
            }
        // A crab without its "fly" event would never throw; it throws as it leaves.
        if (frames.crabFly > frames.crabGone) frames.crabFly = frames.crabGone;
    }
    return frames;
}

ISessionPresentation& HeadlessSessionPresentation()
{
    static HeadlessPresentation presentation;
    return presentation;
}

} // namespace Orvik::Match
