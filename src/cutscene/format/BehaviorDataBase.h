#pragma once
// The base of every action data record and the value types the records hold. Each record
// lists its fields in file order through Fields(visitor); the codec, the JSON tool and the
// tests walk that one list, so the layout is written down exactly once.

#include "cutscene/format/DramaDefine.h"
#include "platform/engine/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Drama
{

struct DramaKeyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    bool operator==(const DramaKeyframe&) const = default;
};

// The engine's animation curve: key frames plus the two wrap modes (engine values).
struct DramaCurve
{
    std::vector<DramaKeyframe> keys;
    int32_t postWrapMode = 0;
    int32_t preWrapMode = 0;
    bool operator==(const DramaCurve&) const = default;

    // Hermite evaluation between key frames, clamped outside them; 0 without keys.
    float Evaluate(float t) const;
};

// Slot of a record that holds a scene object at run time: files carry nothing usable
// there, so readers skip whatever is stored and writers write nil.
struct RuntimeObjectSlot
{
    bool operator==(const RuntimeObjectSlot&) const = default;
};

// A string field: nil in a file reads as empty. A list field: nil reads as absent
// (nullopt), an empty array as an empty list.
template <class T> using DramaList = std::optional<std::vector<T>>;

class BehaviorDataBase
{
public:
    virtual ~BehaviorDataBase() = default;

    // The action type whose data this record is (None for the records no type selects).
    virtual eDramaType DataType() const = 0;

    void SetTime(float fireTime, float duration)
    {
        FireTime = fireTime;
        Duration = duration;
    }

    float FireTime = 0.0f; // seconds from the start of the cutscene
    float Duration = 0.0f; // seconds; 0 for the instantaneous records (...EventData)

protected:
    template <class V> void BaseFields(V& v)
    {
        v("FireTime", FireTime);
        v("Duration", Duration);
    }
};

} // namespace Drama
