/*
 * Stores the values of sound, effect, sprite, item, room and jump actions and offers them to a
 * visitor through Fields. A visitor that reads fills the members by position in the array, so the
 * call order is the layout and a short array leaves the last members at their defaults. Records
 * with nothing of their own still pass on the base fields, since FireTime and Duration time their
 * command.
 */
#pragma once
// Sound, effect and the remaining records. Fields after FireTime and Duration, in file order.

#include "cutscene/format/BehaviorDataBase.h"

namespace Drama
{

// WithRecordType has no case for PlayBGM or StopBGM, so a lookup by those types finds neither this
// class nor the next.
class PlayBGMEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::PlayBGM;
    eDramaType DataType() const override { return Type; }

    RuntimeObjectSlot audioClip; // an engine clip; no file can carry it
    bool loop = false;

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        // Visited although no file fills it, so that loop keeps its place as the second field
        // after the base ones.
        v("audioClip", audioClip);
        v("loop", loop);
    }
};

class StopBGMEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::StopBGM;
    eDramaType DataType() const override { return Type; }

    template <class V> void Fields(V& v) { BaseFields(v); }
};

class PlaySoundEffectEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::PlaySoundEffect;
    eDramaType DataType() const override { return Type; }

    std::string audioClip; // clip name; empty plays nothing

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("audioClip", audioClip);
    }
};

class ParticleEffectPlayEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::ParticlePlay;
    eDramaType DataType() const override { return Type; }

    std::string EffectUId;
    std::string EffectName;
    Platform::Vector3 EffectOffsetV3; // town position

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("EffectUId", EffectUId);
        v("EffectName", EffectName);
        v("EffectOffsetV3", EffectOffsetV3);
    }
};

// Begins with the same two fields as the play record, in the same order, and has no position.
class ParticleEffectStopEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::ParticleStop;
    eDramaType DataType() const override { return Type; }

    std::string EffectUId;
    std::string EffectName;

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("EffectUId", EffectUId);
        v("EffectName", EffectName);
    }
};

class SpriteChangeEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::SpriteRendererChange;
    eDramaType DataType() const override { return Type; }

    std::string MapItemName;

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("MapItemName", MapItemName);
    }
};

class GiveItemEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::GiveItem;
    eDramaType DataType() const override { return Type; }

    int32_t ItemId = 0;   // Photo row shown
    int32_t ItemType = 0; // eGiveItemType; not read

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ItemId", ItemId);
        v("ItemType", ItemType);
    }
};

class RoomUnlockEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::RoomUnlock;
    eDramaType DataType() const override { return Type; }

    int32_t UnlockType = 0;     // room (furniture group) faded in
    // Separate from Duration: the command ends at FireTime + Duration unless its behaviour answers
    // a positive RefreshDuration.
    float AnimationTime = 0.0f; // seconds

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("UnlockType", UnlockType);
        v("AnimationTime", AnimationTime);
    }
};

// The FireTime is what matters here. Skip resumes the play 0.1 seconds before it, so a marker at
// 5.0 continues from 4.9; a FireTime of 0 does not count as a marker.
class JumpEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::Jump;
    eDramaType DataType() const override { return Type; }

    template <class V> void Fields(V& v) { BaseFields(v); }
};

} // namespace Drama
