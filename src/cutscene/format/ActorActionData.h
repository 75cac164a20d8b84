/*
 * Defines the records of the actor actions as plain data, one class per action type. A record held
 * through its base can be told apart by DataType, which returns the class's own Type constant.
 * Fields passes the base fields and then each member with its name to a visitor, so a single list
 * describes the layout for whatever the visitor does. The order of those calls is the file order
 * and has to stay as it is, and a new member stays unknown to visitors until it is added there.
 */
#pragma once
// Actor records. An actor is named by ActorUId (as authored) and ActorConfigId (role id). Fields after FireTime and
// Duration, in file order.

#include "cutscene/format/BehaviorDataBase.h"

namespace Drama
{

class ModelMoveActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::TransformMove;
    eDramaType DataType() const override { return Type; }

    std::string ModelItemName; // "a|b|roleId|uid": third part role id, fourth instance id
    DramaList<Platform::Vector3> PathPoints;

    // The visitor gets the members themselves, not copies, so it can fill them as well as read
    // them.
    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ModelItemName", ModelItemName);
        v("PathPoints", PathPoints);
    }
};

class ActorCreateEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::ActorCreate;
    eDramaType DataType() const override { return Type; }

    std::string ActorUId;
    int32_t ActorConfigId = 0;
    Platform::Vector3 ActorPosV3;
    Platform::Vector3 ActorAngleV3; // Euler degrees
    // Stays false unless a visitor writes it.
    bool ActorDefaultState = false; // shown afterwards

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ActorUId", ActorUId);
        v("ActorConfigId", ActorConfigId);
        v("ActorPosV3", ActorPosV3);
        v("ActorAngleV3", ActorAngleV3);
        v("ActorDefaultState", ActorDefaultState);
    }
};

// Has the same members in the same order as ActorCreateEventData; only the type separates them, so
// a layout change in one does not carry over to the other.
class ActorStateEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::ActorState;
    eDramaType DataType() const override { return Type; }

    std::string ActorUId;
    int32_t ActorConfigId = 0;
    Platform::Vector3 ActorPosV3;
    Platform::Vector3 ActorAngleV3; // Euler degrees
    bool ActorDefaultState = false; // shown afterwards

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ActorUId", ActorUId);
        v("ActorConfigId", ActorConfigId);
        v("ActorPosV3", ActorPosV3);
        v("ActorAngleV3", ActorAngleV3);
        v("ActorDefaultState", ActorDefaultState);
    }
};

class ActorShowEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::ActorShow;
    eDramaType DataType() const override { return Type; }

    std::string ActorUId;
    int32_t ActorConfigId = 0;

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ActorUId", ActorUId);
        v("ActorConfigId", ActorConfigId);
    }
};

// Carries nothing but the actor's identity, like the show record: the type alone says whether to
// show or hide.
class ActorHideEventData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::ActorHide;
    eDramaType DataType() const override { return Type; }

    std::string ActorUId;
    int32_t ActorConfigId = 0;

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ActorUId", ActorUId);
        v("ActorConfigId", ActorConfigId);
    }
};

class ActorRotationActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::ActorRotation;
    eDramaType DataType() const override { return Type; }

    std::string ActorUId;
    int32_t ActorConfigId = 0;
    float ActorAngleBeginValue = 0.0f; // as authored; not read
    float ActorAngleEndValue = 0.0f;   // degrees about the vertical axis; negative means 360 minus it

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ActorUId", ActorUId);
        v("ActorConfigId", ActorConfigId);
        // Visited although its value is not used, which keeps the end value at its place in the
        // file order.
        v("ActorAngleBeginValue", ActorAngleBeginValue);
        v("ActorAngleEndValue", ActorAngleEndValue);
    }
};

class ActorMoveActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::ActorMove;
    eDramaType DataType() const override { return Type; }

    std::string ActorUId;
    int32_t ActorConfigId = 0;
    // Two components only, unlike the three-dimensional positions of the create and state records.
    Platform::Vector2 ActorPosV2; // target in the town

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("ActorUId", ActorUId);
        v("ActorConfigId", ActorConfigId);
        v("ActorPosV2", ActorPosV2);
    }
};

} // namespace Drama
