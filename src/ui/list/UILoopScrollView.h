#pragma once
// The recycling list and grid of the screens: placed on a scroll view, it keeps the position
// of every item and lends template objects only to the items that overlap the view; objects
// scrolled out go back to a pool and are reused. The screen fills a lent object through the
// fill callback, which gets the object and the item's 1-based index; objects are named with
// the 0-based index.
//
// Calling order: set m_Direction, m_Row, m_Spacing, CellPrefabName (or m_CellGameObject);
// Init(fill callback); optionally InitScrollToIdx, RegisterShowListFinish, ScrollMoveListener;
// ShowList(count), again whenever the data changes. A ShowList before set-up has finished is
// remembered (the last count) and runs when the template has arrived.
//
// The widget owns the pool and every object it made (children of the content); the screen
// owns the data and the callbacks. Templates named by CellPrefabName are loaded through the
// template loader seam (the screen helper installs it).

#include "platform/core/Lifetime.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"
#include "ui/list/LoopScrollGeometry.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform
{
class RectTransform;
class ScrollRect;
class SceneObject;
} // namespace Platform

namespace Orvik
{

// An empty marker that item templates may carry.
class LoopItem final : public Platform::Clonable<LoopItem>
{
};

// Loads the template of a reusable template name (its number) and hands over an instance,
// or null when it failed.
using LoopTemplateLoader = std::function<void(int32_t prefabName, std::function<void(Platform::SceneObject*)> done)>;

class UILoopScrollView : public Platform::Clonable<UILoopScrollView>
{
public:
    using FillCallBack = std::function<void(Platform::SceneObject* cell, int index)>;
    using ClickCallBack = std::function<void(Platform::SceneObject* cell, int index)>;
    using ButtonClickCallBack = std::function<void(int index, bool on, Platform::SceneObject* cell)>;
    // Called on every new object made from the template (the template base's Init).
    using CellInit = std::function<void(Platform::SceneObject* cell)>;

    struct CellInfo
    {
        Platform::Vector3 pos;
        Platform::SceneObjectId obj;
    };

    UILoopScrollView() = default;
    // Copies carry the settings; state, callbacks and pool start afresh.
    UILoopScrollView(const UILoopScrollView& other);

    static void SetTemplateLoader(LoopTemplateLoader loader);
    static const LoopTemplateLoader& TemplateLoader();

    // Settings (before Init).
    Platform::SceneObjectId m_PointingFirstArrow;
    Platform::SceneObjectId m_PointingEndArrow;
    e_Direction m_Direction = e_Direction::Vertical;
    bool m_IsShowArrow = false;
    int m_Row = 1;
    float m_Spacing = 0.0f;
    int32_t CellPrefabName = 0;
    Platform::SceneObjectId m_CellGameObject;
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
    virtual void ShowList(int count);
    virtual void ScrollRectListener(Platform::Vector2 normalizedPosition);
    virtual Platform::SceneObject* GetPoolsObj();
    virtual void SetPoolsObj(Platform::SceneObject* cell);
    virtual void OnClickCell() {}
    virtual void OnClickExpand() {}
    virtual void SetToPageIndex(int /*index*/) {}
    virtual void OnBeginDragHook() {}
    virtual void OnEndDragHook() {}

    void SetData();
    void UpdateCheck();
    void UpdateCell(int index);                            // 1-based
    Platform::SceneObject* GetObjByIndex(int index) const; // 0-based; null off screen
    void MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay);
    float GetIndexPos(int index, AnimType align) const;
    float GetCurMovePos(AnimType align) const;
    float GetCurrentHeight() const;
    void OnDragListener(Platform::Vector2 normalizedPosition);
    void CheckAnchor(Platform::RectTransform& rect) const { LoopScrollGeometry::CheckAnchor(rect, m_Direction); }
    void ResetComp();
    void Disable();
    void Enable();
    void InitScrollToIdx(int index) { _initIndex = index; }
    void RegisterShowListFinish(std::function<void()> callBack) { _showListFinishCallBack = std::move(callBack); }
    void ScrollMoveListener(std::function<void(Platform::Vector2)> callBack) { _moveAction = std::move(callBack); }
    void DisposeAll();
    void UpdateSize();

    // State readers.
    bool IsSetUp() const { return m_isInited; }
    bool IsShown() const { return m_IsInited; }
    int MaxCount() const { return m_MaxCount; }
    int MinIndex() const { return m_MinIndex; }
    int MaxIndex() const { return m_MaxIndex; }
    const std::vector<CellInfo>& CellInfos() const { return m_CellInfos; }
    int PooledCount() const { return static_cast<int>(poolsObj.size()); }
    float CellWidth() const { return m_CellObjectWidth; }
    float CellHeight() const { return m_CellObjectHeight; }
    // Whether the widget takes touches now (off while a move runs).
    bool TouchReception() const { return m_TouchReception; }

protected:
    void OnDestroy() override { DisposeAll(); }

private:
    bool IsOutRange(const CellInfo& cell) const;
    Platform::Vector2 ContentPosition() const;
    Platform::Vector2 ViewSize() const;
    void Place(Platform::SceneObject& cell, const CellInfo& info, int index);
    void ClearCell(CellInfo& cell);
    void SetTouchReception(bool on);
    void UpdateArrows();

    FillCallBack m_FuncCallBackFunc;
    ClickCallBack m_FuncOnClickCallBack;
    ButtonClickCallBack m_FuncOnButtonClickCallBack;
    float m_PlaneWidth = 0.0f;
    float m_PlaneHeight = 0.0f;
    float m_ContentWidth = 0.0f;
    float m_ContentHeight = 0.0f;
    float m_CellObjectWidth = 0.0f;
    float m_CellObjectHeight = 0.0f;
    Platform::SceneObjectId m_Content;
    bool m_isInited = false;
    bool m_Loading = false;
    std::vector<CellInfo> m_CellInfos;
    bool m_IsInited = false;
    Platform::ScrollRect* m_ScrollRect = nullptr; // on this object; lives as long as it
    int m_MaxCount = -1;
    int m_MinIndex = -1;
    int m_MaxIndex = -1;
    int showCount = -1;
    int _initIndex = -1;
    std::function<void()> _showListFinishCallBack;
    std::function<void(Platform::Vector2)> _moveAction;
    std::vector<Platform::SceneObjectId> poolsObj; // a stack: the last pushed is reused first
    bool m_TouchReception = true;
    Platform::Lifetime m_Lifetime;
};

} // namespace Orvik
