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

#include "ui/list/UILoopScrollViewBase.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvik
{

// An empty marker that item templates may carry.
class LoopItem final : public Platform::Clonable<LoopItem>
{
};

// Loads the template of a reusable template name (its number) and hands over an instance,
// or null when it failed.
using LoopTemplateLoader = std::function<void(int32_t prefabName, std::function<void(Platform::SceneObject*)> done)>;

class UILoopScrollView : public Platform::Clonable<UILoopScrollView, UILoopScrollViewBase>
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
    using UILoopScrollViewBase::ShowList;

    static void SetTemplateLoader(LoopTemplateLoader loader);
    static const LoopTemplateLoader& TemplateLoader();

    // Settings (before Init); the shared ones are on the base.
    int m_Row = 1;
    int32_t CellPrefabName = 0;
    Platform::SceneObjectId m_CellGameObject;
    CellInit m_CellInit;

    // Overridable operations, in this order (the shared ones are on the base).
    virtual void Init(FillCallBack callBack);
    virtual void Init(FillCallBack callBack, ClickCallBack onClick, ButtonClickCallBack onButtonClick);
    virtual void Init(FillCallBack callBack, ClickCallBack onClick);
    virtual void UpdateList();
    virtual void ShowList(int count);
    virtual Platform::SceneObject* GetPoolsObj();
    virtual void SetPoolsObj(Platform::SceneObject* cell);

    void SetData();
    void UpdateCheck() override;
    void UpdateCell(int index);                            // 1-based
    Platform::SceneObject* GetObjByIndex(int index) const; // 0-based; null off screen
    void MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay);
    float GetIndexPos(int index, AnimType align) const;
    float GetCurMovePos(AnimType align) const;
    void ResetComp();
    void Disable();
    void Enable();
    void DisposeAll();

    // State readers.
    bool IsShown() const { return m_IsInited; }
    int MaxCount() const { return m_MaxCount; }
    int MinIndex() const { return m_MinIndex; }
    int MaxIndex() const { return m_MaxIndex; }
    const std::vector<CellInfo>& CellInfos() const { return m_CellInfos; }
    int PooledCount() const { return static_cast<int>(poolsObj.size()); }
    float CellWidth() const { return m_CellObjectWidth; }
    float CellHeight() const { return m_CellObjectHeight; }

protected:
    void OnDestroy() override { DisposeAll(); }

private:
    bool IsOutRange(const CellInfo& cell) const;
    void ClearCell(CellInfo& cell);

    FillCallBack m_FuncCallBackFunc;
    ClickCallBack m_FuncOnClickCallBack;
    ButtonClickCallBack m_FuncOnButtonClickCallBack;
    float m_CellObjectWidth = 0.0f;
    float m_CellObjectHeight = 0.0f;
    bool m_Loading = false;
    std::vector<CellInfo> m_CellInfos;
    int m_MinIndex = -1;
    int m_MaxIndex = -1;
    std::vector<Platform::SceneObjectId> poolsObj; // a stack: the last pushed is reused first
};

} // namespace Orvik
