#pragma once
// Camera records. Fields after FireTime and Duration, in file order.

#include "cutscene/format/BehaviorDataBase.h"

namespace Drama
{

class CameraMoveActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::CameraMove;
    eDramaType DataType() const override { return Type; }

    Platform::Vector3 StartPos; // as authored; the move starts where the camera is
    Platform::Vector3 EndPos;
    std::optional<DramaCurve> Curve; // progress over normalised time

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("StartPos", StartPos);
        v("EndPos", EndPos);
        v("Curve", Curve);
    }
};

class CameraScaleActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::CameraScale;
    eDramaType DataType() const override { return Type; }

    float fCameraBeginSize = 0.0f; // as authored; not read
    float fCameraEndSize = 0.0f;
    std::optional<DramaCurve> Curve;

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("fCameraBeginSize", fCameraBeginSize);
        v("fCameraEndSize", fCameraEndSize);
        v("Curve", Curve);
    }
};

class CameraScaleRatioActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::CameraScaleRatio;
    eDramaType DataType() const override { return Type; }

    float fScaleRatio = 0.0f;        // end size = default size times this
    std::optional<DramaCurve> Curve; // no keys: linear progress

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("fScaleRatio", fScaleRatio);
        v("Curve", Curve);
    }
};

class CameraShakeActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::CameraShake;
    eDramaType DataType() const override { return Type; }

    Platform::Vector2 ShakeDirV2;    // largest offset on x and y (signs ignored)
    std::optional<DramaCurve> Curve; // factor on both amplitudes

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ShakeDirV2", ShakeDirV2);
        v("Curve", Curve);
    }
};

class CameraFollowEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::CameraFollow;
    eDramaType DataType() const override { return Type; }

    std::string MapItemName; // scene object followed, by name
    Platform::Vector2 CameraOffsetV2;
    float CameraLerpValue = 0.0f; // catch-up fraction per frame

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("MapItemName", MapItemName);
        v("CameraOffsetV2", CameraOffsetV2);
        v("CameraLerpValue", CameraLerpValue);
    }
};

class CameraCancleFollowEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::CameraCancleFollow;
    eDramaType DataType() const override { return Type; }

    template <class V> void Fields(V& v) { BaseFields(v); }
};

} // namespace Drama
