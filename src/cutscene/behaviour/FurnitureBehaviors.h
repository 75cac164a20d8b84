#pragma once
// Furniture behaviours: the skeletal looks (state event, state change with the skin choice,
// the born and death lists), the fade, the common tweens, the picture change and the tile
// reveal. They act on the children of the furniture's scene object ("Normal", "Break",
// "Break_Bk", "Break_Other", "Normal_Sprite"); a missing child skips the steps that need it.
// A play asked for while the furniture loads runs once it has loaded. Nothing is undone at
// the end of a cutscene: this is how a story leaves its furniture repaired.

#include "cutscene/format/FurnitureActionData.h"
#include "cutscene/runner/BehaviorBase.h"
#include "frame/timer/CoreCoroutines.h"
#include "platform/engine/SceneObjectId.h"

#include <memory>
#include <string>
#include <vector>

namespace Drama
{

// Types 25 and 26 share the states; 26 adds the skin choice before a born.
class FurnitureSpineBehaviorBase : public QuietBehavior
{
public:
    int SkinId() const { return _skinId; }
    eDramaState CurState() const { return _curState; }

protected:
    void Prepare(int furnitureId, int spineType, float breakTime);
    void FunctionInit();
    void SpineAnimationPlay(float animationspeed);
    virtual void PlayForState() = 0;
    virtual bool IsChange() const = 0;

    int m_FurnitureId = 0;
    int m_SpineType = 0;
    float m_BreakTime = 0.0f;
    int _skinId = -1;
    bool _bTrigger = false;
    bool m_PausedForSkin = false; // the skin panel holds the play
    eDramaState _curState = eDramaState::None;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

class FurnitureSpineEventBehavior final : public FurnitureSpineBehaviorBase
{
public:
    void Init(BehaviorDataBase& data) override;
    void Trigger() override;
    void Jump() override;
    void SpeedUp() override;

private:
    void PlayForState() override;
    bool IsChange() const override { return false; }
};

class FurnitureSpineChangeActionBehavior final : public FurnitureSpineBehaviorBase
{
public:
    void Init(BehaviorDataBase& data) override;
    void Trigger() override;
    void Jump() override;
    void SpeedUp() override;
    void Preview(int furnitureId, int idx, int skinId);
    void Continue(int furnitureId, int idx, int skinId);

private:
    void PlayForState() override;
    bool IsChange() const override { return true; }
    void FunctionTrigger();
};

class FurnitureSpineActionBehavior final : public RecordBehavior<FurnitureSpineActionData>
{
public:
    void Init(BehaviorDataBase& data) override;
    void Trigger() override;
    void Jump() override;
    void UpdateTime(float time, float deltaTime) override;
    const std::vector<std::string>& Names() const { return _animationNameList; }

private:
    // Without a skeleton of its own for the list (the town's furniture has none), the look
    // the list ends in is shown once the furniture has loaded.
    void ShowEndLook(bool animate);

    Platform::SceneObjectId _spineAnimation; // the object of the "Born" or "Die" skeleton
    std::vector<std::string> _animationNameList;
    int m_Handler = 0;
    bool _shown = false;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

class FurnitureFadeActionBehavior final : public RecordBehavior<FurnitureFadeActionData>
{
public:
    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void ReverseTrigger() override;

private:
    // "_ClipValue" of a faded-out furniture's meshes; 0 shows them.
    static constexpr float FadedClip = 0.81f;
    std::vector<Platform::SceneObjectId> _bkMeshRenderers;
    float _meshClipSouValue = 0.0f;
    float _meshClipStartValue = 0.0f;
    float _meshClipEndValue = FadedClip;
    std::vector<Platform::SceneObjectId> _bkSpriteRenderers;
    float _rendererAlphaSouValue = 1.0f;
    float _rendererAlphaStartValue = 1.0f;
    float _rendererAlphaEndValue = 0.0f;
};

// Types 36 and 37: the common appear and vanish tweens, on a whole look or name by name.
class FurnitureCommonAnimationActionBehavior final : public QuietBehavior
{
public:
    void Init(BehaviorDataBase& data) override;
    void Trigger() override;
    void Jump() override;
    void SpeedUp() override;

private:
    void FurnitureInitial();
    void CommonAnimationPlay();
    BehaviorDataBase* m_Data = nullptr;
    int m_FurnitureId = 0;
    int m_Type = 0;
    bool _bTrigger = false;
    bool _bInitial = false;
    eDramaState _curState = eDramaState::None;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

class FurniturePngChangeActionBehavior final : public RecordBehavior<FurniturePngChangeActionData>
{
public:
    void Init(BehaviorDataBase& data) override;
    void Trigger() override;
    void Jump() override;
    void SpeedUp() override;
    void Preview(int furnitureId, int idx, int skinId);
    void Continue(int furnitureId, int idx, int skinId);
    int SkinId() const { return _skinId; }

private:
    bool IsValid() const;
    void FunctionInit();
    void FunctionTrigger();
    void CommonAnimationPlay();
    bool _bTrigger = false;
    int _skinId = -1;
    bool m_PausedForSkin = false; // the skin panel holds the play
    eDramaState _curState = eDramaState::None;
    Orvik::RoutineHandle _coroutine = 0;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

class FurnitureCommonBornBehavior final : public RecordBehavior<FurnitureCommonBornData>
{
public:
    void Init(BehaviorDataBase& data) override;
    void Trigger() override;
    void Jump() override;
    void SpeedUp() override;

private:
    void FurnitureInitial();
    void CommonAnimationPlay();
    eDramaState _curState = eDramaState::None;
    bool _bTrigger = false;
    bool _bFurnitureComplete = false;
    Orvik::RoutineHandle _coroutine = 0;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

} // namespace Drama
