#pragma once
// The town side of furniture skins: the skin rows by furniture, the equipped skin of each,
// dressing furniture in it when they finish loading, and touches on the town: a tap bounces
// a furniture, a long press (1 s, within 10 pixels) opens the skin panel focused on it.
// Switched by the remote value "mapSkin".

#include "frame/core/Singleton.h"
#include "frame/timer/CoreCoroutines.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"

#include <functional>
#include <map>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class DRMapskin;
class FurnitureChangeUIPresenter;

// The long-press progress under the finger: placed once per press, parked at (999, 999).
class FurnitureFingerUI
{
public:
    void Create();
    void OnShow(Platform::Vector2 screen);
    void SetValue(float fraction);
    void Hide();
    void Destroy();
    bool IsShown() const { return _set; }
    float Value() const { return _value; }
    Platform::SceneObject* Root() const;

private:
    Platform::SceneObjectId _root;
    Platform::SceneObjectId _node;
    bool _set = false;
    float _value = 0.0f;
};

class FurnitureChangeLogic final : public Singleton<FurnitureChangeLogic>
{
public:
    // What the skin feature reads of the layers around it; empty members answer "no".
#define FURNITURE_CHANGE_LOGIC_SEAMS(X)                                                                                \
    X(skinList, std::vector<std::pair<int, int>>()) /* (skin id, status), 1 equipped */                                \
    X(cinemaRunning, bool())                                                                                           \
    X(pointerOverUi, bool())                                                                                           \
    X(roofHidden, bool())                   /* the main building's roof is hidden */                                   \
    X(furnitureInWD, bool(int furnitureId)) /* it stands inside the building */                                        \
    X(mainUiOpera, void(bool show))         /* slides the town HUD in or out */

    struct Seams
    {
        SEAM_TABLE(FurnitureChangeLogic::Seams, FURNITURE_CHANGE_LOGIC_SEAMS)
    };
    static void SetSeams(Seams seams);
    static const Seams& CurrentSeams();

    void Init();
    void Exit();
    const std::vector<const DRMapskin*>* GetSkinData(int furnitureId);
    int GetDefaultSkin(int furnitureId) const;
    void InitTableData();
    void InitData();
    bool CheckFurnitrueCanClick(int furnitureId) const;
    void Update();
    void Hide();
    void ClearFurniture()
    {
        _furnitureChangeUI = nullptr;
    }
    float CaleCameraSize(int furnitureId) const;
    void CameraMove(Platform::Vector3 position, int furnitureId);

    // Event handlers.
    void ChangeSuccess(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void Finish(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void RefreshOperate(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void Check(Platform::EventSender sender, const Platform::EventArgsBase& e);

    bool IsFollowingPress() const
    {
        return _isShow;
    }
    bool Operate() const
    {
        return _bOperate;
    }
    void SetOperate(bool on)
    {
        _bOperate = on;
    }
    FurnitureChangeUIPresenter* Panel() const
    {
        return _furnitureChangeUI;
    }
    const FurnitureFingerUI& Finger() const
    {
        return _furnitureFingerUI;
    }
    // The collider object under a screen point with the greatest z, or null.
    static Platform::SceneObject* HitFurniture(Platform::Vector2 screen);

private:
    friend class Singleton<FurnitureChangeLogic>;
    FurnitureChangeLogic() = default;

public:
    ~FurnitureChangeLogic();

private:
    void OpenPanel();
    void InitChangeUI(FurnitureChangeUIPresenter* panel);
    void ChangeUiClose();
    void PlayAnim(Platform::SceneObject* target);
    void PlayAnimItem(Platform::SceneObject* target);
    int HitId() const;

    bool _tablesBuilt = false;
    std::map<int, std::vector<const DRMapskin*>> _idToSkin;
    std::map<int, const DRMapskin*> _tempSkin;
    bool _isShow = false;
    double _nowTime = -1.0;
    bool _bOperate = false;
    Platform::Vector2 _startPos;
    FurnitureChangeUIPresenter* _furnitureChangeUI = nullptr;
    FurnitureFingerUI _furnitureFingerUI;
    Platform::SceneObjectId hitObj;
    float _animTime = 0.1f;
    bool _cantPlay = false;
    bool _entered = false;
    RoutineHandle _update = 0;
    Platform::EventComponent* _events = nullptr;
};

} // namespace Orvik
