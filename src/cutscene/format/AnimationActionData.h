/*
 * Holds the data records of animation actions as plain members. A visitor passed to Fields
 * receives each member by reference with its name, so one walk can fill the record and another can
 * write it out. The order of the calls is the file layout: moving or inserting one shifts the
 * position of those after it.
 */
#pragma once
// Animation records. Fields after FireTime and Duration, in file order.

#include "cutscene/format/BehaviorDataBase.h"

namespace Drama
{

// One step of an animation group (no base fields).
struct AnimationData
{
    std::string name;
    bool isLoop = false;
    float time = 0.0f; // seconds until the next step
    // There is no BaseFields call here, so name sits at position 0 rather than after a fire time
    // and duration.
    template <class V> void Fields(V& v)
    {
        v("name", name);
        v("isLoop", isLoop);
        v("time", time);
    }
};

class AnimatorPlayActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::AnimationPlay;
    eDramaType DataType() const override { return Type; }

    std::string ActorUId;
    int32_t ActorConfigId = 0;
    std::string AnimationName;
    std::string NextAnimationName; // empty: none
    bool bLoop = false;

    template <class V> void Fields(V& v)
    {
        // Runs first because FireTime and Duration hold positions 0 and 1; ActorUId is therefore
        // at 2 and bLoop at 6.
        BaseFields(v);
        v("ActorUId", ActorUId);
        v("ActorConfigId", ActorConfigId);
        v("AnimationName", AnimationName);
        v("NextAnimationName", NextAnimationName);
        v("bLoop", bLoop);
    }
};

class AnimatorPlayEventData final : public BehaviorDataBase
{
public:
    // None is the tag of records that no action type selects.
    static constexpr eDramaType Type = eDramaType::None;
    eDramaType DataType() const override { return Type; }

    std::string ActorUId;
    int32_t ActorConfigId = 0;
    std::string AnimationName;

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ActorUId", ActorUId);
        v("ActorConfigId", ActorConfigId);
        v("AnimationName", AnimationName);
    }
};

class AnimatorGroupPlayActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::AnimationGroupPlay;
    eDramaType DataType() const override { return Type; }

    std::string ActorUId;
    int32_t ActorConfigId = 0;
    // The element type is qualified because the member has the same name and hides it inside the
    // class.
    DramaList<Drama::AnimationData> AnimationData;

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ActorUId", ActorUId);
        v("ActorConfigId", ActorConfigId);
        v("AnimationData", AnimationData);
    }
};

class PlayRandomAnimationActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::PlayRandomAnimation;
    eDramaType DataType() const override { return Type; }

    std::string ActorUId;
    int32_t ActorConfigId = 0;
    std::string NextAnimationName; // empty: none
    bool bLoop = false;
    DramaList<std::string> AnimationList;

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ActorUId", ActorUId);
        v("ActorConfigId", ActorConfigId);
        // Here the follow-up name comes at position 4, where AnimatorPlayActionData has
        // AnimationName; the list is last, at 6.
        v("NextAnimationName", NextAnimationName);
        v("bLoop", bLoop);
        v("AnimationList", AnimationList);
    }
};

class PlaySpineActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::PlaySpine;
    eDramaType DataType() const override { return Type; }

    std::string spineAnim;
    std::string animationName;
    bool isLoop = false;

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("spineAnim", spineAnim);
        v("animationName", animationName);
        v("isLoop", isLoop);
    }
};

} // namespace Drama
