#pragma once
// What the recycling lists of one template share (the grid of the screens, UILoopScrollView,
// and the team chat's rows of their own heights): the template's loading, the pool, the cell
// records, and the lending and taking back of objects as the view moves. Each list places its
// items and decides which ones overlap the view.
//
// Templates named by CellPrefabName are loaded through the template loader seam (the screen
// helper installs it). The widget owns the pool and every object it made (children of the
// content); the screen owns the data and the callbacks.

#include "ui/list/UILoopScrollViewBase.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Orvik
{

// Loads the template of a reusable template name (its number) and hands over an instance,
// or null when it failed.
using LoopTemplateLoader = std::function<void(int32_t prefabName, std::function<void(Platform::SceneObject*)> done)>;

class UILoopScrollViewSingle : public UILoopScrollViewBase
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

    UILoopScrollViewSingle() = default;
    // Copies carry the settings; state, callbacks and pool start afresh.
    UILoopScrollViewSingle(const UILoopScrollViewSingle& other);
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
    virtual void ShowList(int count) = 0;
    virtual void MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay) = 0;
    virtual Platform::SceneObject* GetPoolsObj();
    virtual void SetPoolsObj(Platform::SceneObject* cell);

    void SetData();
    void UpdateCheck() override;
    void UpdateCell(int index);                            // 1-based
    Platform::SceneObject* GetObjByIndex(int index) const; // 0-based; null off screen
    void ResetComp();
    virtual void DisposeAll();

    // State readers.
    bool IsShown() const { return m_IsInited; }
    int MaxCount() const { return m_MaxCount; }
    int MinIndex() const { return m_MinIndex; }
    int MaxIndex() const { return m_MaxIndex; }
    const std::vector<CellInfo>& CellInfos() const { return m_CellInfos; }
    int PooledCount() const { return static_cast<int>(poolsObj.size()); }

protected:
    void OnDestroy() override { DisposeAll(); }

    // The list's name in log lines.
    virtual const char* ListName() const = 0;
    // Whether every object taken from the pool is set up again, not only a new one.
    virtual bool InitsEveryLend() const { return false; }
    // Whether item index at pos lies wholly outside the view.
    virtual bool IsOutRange(int index, Platform::Vector3 pos) const = 0;
    virtual void PlaceCell(Platform::SceneObject& cell, Platform::Vector3 pos, int index);
    // After UpdateCheck lent an object to an item that came into view.
    virtual void OnCheckLent() {}

    // The start of every show: a show before set-up is kept for it (the last count wins).
    // Answers the content's rect, or null when there is nothing to show into.
    Platform::RectTransform* BeginShow(int& count);
    // Once the content has its length: the first show moves to the index asked for.
    void MoveToInitIndex();
    // Takes the objects back from the cells a new show does not keep; answers how many of the
    // first cells keep theirs.
    int KeepCells(int count);
    // Gives item index an object (its own or a pooled one), places and fills it.
    void Lend(CellInfo& cell, int index);
    void Fill(Platform::SceneObject* cell, int index) const; // 0-based

    float m_CellObjectWidth = 0.0f;
    float m_CellObjectHeight = 0.0f;
    std::vector<CellInfo> m_CellInfos;
    int m_MinIndex = -1;
    int m_MaxIndex = -1;

private:
    void ClearCell(CellInfo& cell);

    FillCallBack m_FuncCallBackFunc;
    ClickCallBack m_FuncOnClickCallBack;
    ButtonClickCallBack m_FuncOnButtonClickCallBack;
    bool m_Loading = false;
    std::vector<Platform::SceneObjectId> poolsObj; // a stack: the last pushed is reused first
};

} // namespace Orvik
