#pragma once
// The recycling list for items of different templates (a header, many rows, a footer): every
// item takes a whole line, its length is its kind's template length, and each kind keeps its
// own pool. The fill callback gets the object, the item's kind and its 1-based index.
//
// Calling order: AddLoopItem(kind) per item, in order; set m_Spacing and m_Direction;
// Init(callback); optionally InitScrollToIdx, RegisterShowListFinish; ShowList(). Set-up waits
// until every kind's template has arrived (through the same template loader seam as
// UILoopScrollView).

#include "ui/list/UILoopScrollView.h"
#include "ui/list/UILoopScrollViewBase.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orvik
{

class UILoopScrollViewEX : public Platform::Clonable<UILoopScrollViewEX, UILoopScrollViewBase>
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
    using UILoopScrollViewBase::ShowList;

    // Settings; the shared ones are on the base.
    std::vector<int32_t> CellPrefabName; // templates to load; the distinct kinds when left empty
    std::vector<int32_t> m_PrefabList;   // the kind of every item
    CellInit m_CellInit;

    // Overridable operations, in this order (the shared ones are on the base).
    virtual void Init(FillCallBack callBack);
    virtual void Init(FillCallBack callBack, ClickCallBack onClick, ButtonClickCallBack onButtonClick);
    virtual void Init(FillCallBack callBack, ClickCallBack onClick);
    virtual void UpdateList();
    virtual void MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay,
                             std::function<void()> action);
    virtual void ShowList();
    virtual Platform::SceneObject* GetPoolsObj(int32_t kind);
    virtual void SetPoolsObj(int32_t kind, Platform::SceneObject* cell);

    void AddLoopItem(int32_t kind) { m_PrefabList.push_back(kind); }
    void SetData();
    void UpdateCheck() override;
    void UpdateCell(int index); // 1-based
    Platform::SceneObject* GetItemByIndex(int index) const;
    float GetIndexPos(int index) const;
    float GetVerticalPos(int index) const;
    float GetHorPos(int index) const;
    float GetBlockSizeY() const { return m_ContentHeight; }
    void InitListFinish(std::function<void()> callBack) { _initListFinish = std::move(callBack); }
    void ResetComp();
    void DisposeAll();

    const std::vector<CellInfo>& CellInfos() const { return m_CellInfos; }

protected:
    void OnDestroy() override { DisposeAll(); }

private:
    float KindLength(int32_t kind) const; // along the direction
    bool IsOutRange(const CellInfo& cell) const;
    void ClearCell(CellInfo& cell);
    void Lend(CellInfo& cell, int index);

    FillCallBack m_FuncCallBackFunc;
    ClickCallBack m_FuncOnClickCallBack;
    ButtonClickCallBack m_FuncOnButtonClickCallBack;
    bool m_HasTemplateMap = false;
    std::map<int32_t, Platform::SceneObjectId> m_CellGameObject;
    std::map<int32_t, float> m_CellObjectWidth;
    std::map<int32_t, float> m_CellObjectHeight;
    std::map<int32_t, std::vector<Platform::SceneObjectId>> poolsObj;
    bool m_showList = false;
    std::vector<CellInfo> m_CellInfos;
    std::function<void()> _initListFinish;
};

} // namespace Orvik
