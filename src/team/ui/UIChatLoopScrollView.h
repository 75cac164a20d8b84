#pragma once
// A recycling scroll list whose rows may each have their own height (the team chat). The owner
// keeps one height per item in the height cache (AddHeight) and fills rows through the fill
// callback, which gets the row object and the 1-based item number; only rows that intersect
// the view exist, and rows that leave it go back to a last-in first-out pool.
//
// Rows are placed top-left anchored: item i sits at y = -GetIndexHeight(i). The content's
// vertical anchored position is the scroll offset (0 shows the first item at the top). The
// widget owns its pool and every row it made; the owner owns the data and the callbacks.
// Main thread only.

#include "ui/list/UILoopScrollView.h"
#include "ui/list/UILoopScrollViewBase.h"

#include <functional>
#include <vector>

namespace Orvik
{
class UIChatLoopScrollView : public Platform::Clonable<UIChatLoopScrollView, UILoopScrollViewBase>
{
public:
    using FillCallBack = std::function<void(Platform::SceneObject* cell, int index)>;
    using ClickCallBack = std::function<void(Platform::SceneObject* cell, int index)>;
    using ButtonClickCallBack = std::function<void(int index, bool on, Platform::SceneObject* cell)>;
    using CellInit = std::function<void(Platform::SceneObject* cell)>;

    struct CellInfo
    {
        Platform::Vector3 pos;
        Platform::SceneObjectId obj;
    };
    // Movement modes of the scroll area.
    enum class MovementType : int32_t
    {
        Unrestricted = 0,
        Elastic = 1,
        Clamped = 2,
    };

    UIChatLoopScrollView() = default;
    UIChatLoopScrollView(const UIChatLoopScrollView& other);
    using UILoopScrollViewBase::ShowList;

    // Settings (before Init).
    int m_Row = 1;
    int32_t CellPrefabName = 0;
    Platform::SceneObjectId m_CellGameObject;
    CellInit m_CellInit;

    virtual void Init(FillCallBack callBack);
    virtual void Init(FillCallBack callBack, ClickCallBack onClick, ButtonClickCallBack onButtonClick);
    virtual void Init(FillCallBack callBack, ClickCallBack onClick);
    virtual void UpdateList();
    virtual void ShowList(int count);
    virtual Platform::SceneObject* GetPoolsObj();
    virtual void SetPoolsObj(Platform::SceneObject* cell);

    // The height cache, one entry per item in item order.
    void ClearHeight() { _heightList.clear(); }
    void AddHeight(float height) { _heightList.push_back(height); }
    void RemoveItemHeight(int index);
    float GetItemHeight(int index) const;
    float GetIndexHeight(int index) const; // the top of item index, from the content's top
    int HeightCount() const { return static_cast<int>(_heightList.size()); }

    void UpdateCheck() override;
    void UpdateCell(int index); // 1-based
    CellInfo GetCellInfoByIdx(int index) const;
    Platform::SceneObject* GetObjByIndex(int index) const;
    void MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay);
    void UpdateFinishAction(std::function<void()> callBack) { _updateActionCallback = std::move(callBack); }
    void SetMovementType(MovementType mode);
    MovementType GetMovementType() const { return m_Movement; }
    void IsEnableAnim(bool on);
    void ResetComp();
    void DisposeAll();

    bool IsShown() const { return m_IsInited; }
    int MaxCount() const { return m_MaxCount; }
    int MinIndex() const { return m_MinIndex; }
    int MaxIndex() const { return m_MaxIndex; }
    int PooledCount() const { return static_cast<int>(poolsObj.size()); }
    // The content's size along the list after the last show.
    float ContentHeight() const { return m_ContentHeight; }

protected:
    void OnDestroy() override { DisposeAll(); }

private:
    void SetData();
    bool IsOutRange(int index, Platform::Vector3 pos) const;
    void PlaceCell(Platform::SceneObject& cell, Platform::Vector3 pos, int index);
    void Lend(CellInfo& cell, int index);

    FillCallBack m_FuncCallBackFunc;
    ClickCallBack m_FuncOnClickCallBack;
    ButtonClickCallBack m_FuncOnButtonClickCallBack;
    std::function<void()> _updateActionCallback;
    float m_CellObjectWidth = 0.0f;
    float m_CellObjectHeight = 0.0f;
    bool m_Loading = false;
    MovementType m_Movement = MovementType::Elastic;
    std::vector<float> _heightList;
    std::vector<CellInfo> m_CellInfos;
    int m_MinIndex = -1;
    int m_MaxIndex = -1;
    std::vector<Platform::SceneObjectId> poolsObj; // a stack: the last pushed is reused first
};
} // namespace Orvik
