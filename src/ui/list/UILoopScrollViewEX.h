#pragma once
// The recycling list for items of different templates (a header, many rows, a footer): every
// item takes a whole line, its length is its kind's template length, and each kind keeps its
// own pool. The fill callback gets the object, the item's kind and its 1-based index.
//
// Calling order: AddLoopItem(kind) per item, in order; set m_Spacing and m_Direction;
// Init(callback); optionally InitScrollToIdx, RegisterShowListFinish; ShowList(). Set-up waits
// until every kind's template has arrived (through the same template loader seam as
// UILoopScrollView).

#include "platform/core/Lifetime.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"
#include "ui/list/LoopScrollGeometry.h"
#include "ui/list/UILoopScrollView.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orvik
{

class UILoopScrollViewEX : public Platform::Clonable<UILoopScrollViewEX>
{
public:
    using FillCallBack = std::function<void(Platform::SceneObject* cell, int32_t kind, int index)>;
    using ClickCallBack = std::function<void(Platform::SceneObject* cell, int32_t kind, int index)>;
    using ButtonClickCallBack = std::function<void(int index, bool on, Platform::SceneObject* cell)>;
    using CellInit = std::function<void(Platform::SceneObject* cell, int32_t kind)>;

    struct CellInfo
    {
        Platform::Vector3 pos;
        int32_t uguiName = 0;
        Platform::SceneObjectId obj;
    };

    UILoopScrollViewEX() = default;
    UILoopScrollViewEX(const UILoopScrollViewEX& other);

    // Settings.
    Platform::SceneObjectId m_PointingFirstArrow;
    Platform::SceneObjectId m_PointingEndArrow;
    e_Direction m_Direction = e_Direction::Vertical;
    bool m_IsShowArrow = false;
    float m_Spacing = 0.0f;
    std::vector<int32_t> CellPrefabName; // templates to load; the distinct kinds when left empty
    std::vector<int32_t> m_PrefabList;   // the kind of every item
    bool m_IsClearList = false;
    CellInit m_CellInit;

    // Overridable operations, in this order.
    virtual void OnBeginDrag() {}
    virtual void OnEndDrag() {}
    virtual void OnDrag() {}
    virtual void Init(FillCallBack callBack);
    virtual void Init(FillCallBack callBack, ClickCallBack onClick, ButtonClickCallBack onButtonClick);
    virtual void Init(FillCallBack callBack, ClickCallBack onClick);
    virtual void UpdateList();
    virtual void ShowList(const std::string& /*text*/) {}
    virtual void MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay,
                             std::function<void()> action);
    virtual void ShowList();
    virtual void ScrollRectListener(Platform::Vector2 normalizedPosition);
    virtual Platform::SceneObject* GetPoolsObj(int32_t kind);
    virtual void SetPoolsObj(int32_t kind, Platform::SceneObject* cell);
    virtual void OnClickCell() {}
    virtual void OnClickExpand() {}
    virtual void SetToPageIndex(int /*index*/) {}
    virtual void OnBeginDragHook() {}
    virtual void OnEndDragHook() {}

    void AddLoopItem(int32_t kind) { m_PrefabList.push_back(kind); }
    void SetData();
    void UpdateCheck();
    void UpdateCell(int index); // 1-based
    Platform::SceneObject* GetItemByIndex(int index) const;
    float GetIndexPos(int index) const;
    float GetVerticalPos(int index) const;
    float GetHorPos(int index) const;
    float GetBlockSizeY() const { return m_ContentHeight; }
    float GetCurrentHeight() const;
    void InitListFinish(std::function<void()> callBack) { _initListFinish = std::move(callBack); }
    void OnDragListener(Platform::Vector2 normalizedPosition);
    void CheckAnchor(Platform::RectTransform& rect) const { LoopScrollGeometry::CheckAnchor(rect, m_Direction); }
    void ResetComp();
    void InitScrollToIdx(int index) { _initIndex = index; }
    void RegisterShowListFinish(std::function<void()> callBack) { _showListFinishCallBack = std::move(callBack); }
    void ScrollMoveListener(std::function<void(Platform::Vector2)> callBack) { _moveAction = std::move(callBack); }
    void DisposeAll();
    void UpdateSize();

    bool IsSetUp() const { return m_isInited; }
    const std::vector<CellInfo>& CellInfos() const { return m_CellInfos; }
    bool TouchReception() const { return m_TouchReception; }

protected:
    void OnDestroy() override { DisposeAll(); }

private:
    float KindLength(int32_t kind) const; // along the direction
    bool IsOutRange(const CellInfo& cell) const;
    Platform::Vector2 ContentPosition() const;
    Platform::Vector2 ViewSize() const;
    void Place(Platform::SceneObject& cell, const CellInfo& info, int index);
    void ClearCell(CellInfo& cell);
    void SetTouchReception(bool on);
    void UpdateArrows();
    void Lend(CellInfo& cell, int index);

    FillCallBack m_FuncCallBackFunc;
    ClickCallBack m_FuncOnClickCallBack;
    ButtonClickCallBack m_FuncOnButtonClickCallBack;
    bool m_HasTemplateMap = false;
    std::map<int32_t, Platform::SceneObjectId> m_CellGameObject;
    std::map<int32_t, float> m_CellObjectWidth;
    std::map<int32_t, float> m_CellObjectHeight;
    std::map<int32_t, std::vector<Platform::SceneObjectId>> poolsObj;
    float m_PlaneWidth = 0.0f;
    float m_PlaneHeight = 0.0f;
    float m_ContentWidth = 0.0f;
    float m_ContentHeight = 0.0f;
    Platform::SceneObjectId m_Content;
    Platform::ScrollRect* m_ScrollRect = nullptr; // on this object
    bool m_isInited = false;
    bool m_IsInited = false;
    bool m_showList = false;
    std::vector<CellInfo> m_CellInfos;
    int m_MaxCount = -1;
    int showCount = -1;
    int _initIndex = -1;
    std::function<void()> _showListFinishCallBack;
    std::function<void()> _initListFinish;
    std::function<void(Platform::Vector2)> _moveAction;
    bool m_TouchReception = true;
    Platform::Lifetime m_Lifetime;
};

} // namespace Orvik
