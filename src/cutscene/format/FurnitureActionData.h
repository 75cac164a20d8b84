/*
 * Holds what a script stores for each furniture action and lists it for the MessagePack layer.
 * Fields passes the members one after another to a visitor: FieldCounter sizes the array,
 * FieldReader fills a member from the element at the same position, and FieldWriter packs it. The
 * order of the calls is therefore the file layout, and the names are not used to find a value. A
 * new field belongs at the end, where an older, shorter array leaves it at its default.
 */
#pragma once
// Furniture records, each naming its piece by FurnitureId. Fields after FireTime and Duration, in file order.

#include "cutscene/format/BehaviorDataBase.h"

namespace Drama
{

class FurnitureSpineEventData final : public BehaviorDataBase
{
public:
    // Type gives the action type without an object; DataType gives the same value through a
    // BehaviorDataBase pointer, which is all a command holds.
    static constexpr eDramaType Type = eDramaType::FurnitureSpineEvent;
    eDramaType DataType() const override { return Type; }

    // CheckLoaded holds the play in its Check state until the stage has this piece, taking the
    // last such action when a script has several.
    int32_t FurnitureId = 0;
    int32_t FurnitureSpineType = 0; // eFurnitureType
    float BreakTime = 0.0f;         // seconds of BreakHide

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("FurnitureId", FurnitureId);
        v("FurnitureSpineType", FurnitureSpineType);
        // An array that stops after FurnitureSpineType leaves BreakTime at 0; elements past
        // BreakTime are ignored.
        v("BreakTime", BreakTime);
    }
};

// Same layout as FurnitureSpineEventData, but a class of its own, because commands ask a record
// for its kind through DataType.
class FurnitureSpineChangeActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::FurnitureSpineChangeAction;
    eDramaType DataType() const override { return Type; }

    int32_t FurnitureId = 0;
    int32_t FurnitureSpineType = 0; // eFurnitureType
    float BreakTime = 0.0f;

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("FurnitureId", FurnitureId);
        v("FurnitureSpineType", FurnitureSpineType);
        v("BreakTime", BreakTime);
    }
};

class FurnitureSpineActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::FurnitureSpineAction;
    eDramaType DataType() const override { return Type; }

    int32_t FurnitureId = 0;
    int32_t FurnitureSpineType = 0; // 1 Born, 2 Die

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("FurnitureId", FurnitureId);
        v("FurnitureSpineType", FurnitureSpineType);
    }
};

class FurnitureFadeActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::FurnitureFade;
    eDramaType DataType() const override { return Type; }

    int32_t FurnitureId = 0;
    RuntimeObjectSlot FurnitureGo; // filled by the behaviour; skipped in files
    int32_t FurnitureType = 0;     // eFurnitureShowType

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("FurnitureId", FurnitureId);
        // The slot takes a position in the array even though the behaviour fills it; without this
        // call FurnitureType would be read from the slot's element.
        v("FurnitureGo", FurnitureGo);
        v("FurnitureType", FurnitureType);
    }
};

class FurnitureCommonAnimationActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::FurnitureCommonAnimation;
    eDramaType DataType() const override { return Type; }

    int32_t FurnitureId = 0;
    int32_t CommonAnimationType = 0; // eCommonAnimationType

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("FurnitureId", FurnitureId);
        v("CommonAnimationType", CommonAnimationType);
    }
};

class FurnitureCommonAnimation2ActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::FurnitureCommonAnimation2;
    eDramaType DataType() const override { return Type; }

    int32_t FurnitureId = 0;
    int32_t CommonAnimationType = 0;
    // Three states are possible: an empty list by default, no list when the file holds nil, and a
    // list as long as the file's array.
    DramaList<std::string> SpriteRenderers = std::vector<std::string>{}; // created empty
    float IntervalTime = 0.0f;

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("FurnitureId", FurnitureId);
        v("CommonAnimationType", CommonAnimationType);
        v("SpriteRenderers", SpriteRenderers);
        v("IntervalTime", IntervalTime);
    }
};

class FurniturePngChangeActionData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::FurniturePngChangeAction;
    eDramaType DataType() const override { return Type; }

    int32_t FurnitureId = 0;
    int32_t FurniturePngType = 0;         // 1 is the only kind performed
    int32_t FurnitureCommonAnimation = 0; // eCommonAnimationType
    int32_t BornDir = 0;                  // eCommonBornDir
    float BornSpeed = 0.0f;
    int32_t Width = 0;    // pieces across
    int32_t Height = 0;   // pieces down
    std::string NodeName; // not read

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("FurnitureId", FurnitureId);
        v("FurniturePngType", FurniturePngType);
        v("FurnitureCommonAnimation", FurnitureCommonAnimation);
        v("BornDir", BornDir);
        v("BornSpeed", BornSpeed);
        v("Width", Width);
        v("Height", Height);
        v("NodeName", NodeName);
    }
};

// Compared with FurniturePngChangeActionData the two kind fields are missing, so BornDir is the
// second field after the base ones here and the fourth there.
class FurnitureCommonBornData final : public BehaviorDataBase
{
public:
    static constexpr eDramaType Type = eDramaType::FurnitureCommonBornAnimation;
    eDramaType DataType() const override { return Type; }

    int32_t FurnitureId = 0;
    int32_t BornDir = 0; // eCommonBornDir
    float BornSpeed = 0.0f;
    int32_t Width = 0;
    int32_t Height = 0;
    std::string NodeName; // child whose picture is cut

    template <class V> void Fields(V& v)
    {
        BaseFields(v);
        v("FurnitureId", FurnitureId);
        v("BornDir", BornDir);
        v("BornSpeed", BornSpeed);
        v("Width", Width);
        v("Height", Height);
        v("NodeName", NodeName);
    }
};

} // namespace Drama
