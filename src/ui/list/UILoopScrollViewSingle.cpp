/*
 * Runs a recycling list whose items share one template. Init uses the template it already has or
 * loads one, and SetData measures it, pools it and replays a count that was asked for too early.
 * BeginShow, MoveToInitIndex, KeepCells and Lend are the steps for showing a number of items;
 * BeginShow comes before Lend because it resets the index range that Lend fills in. After that,
 * UpdateCheck moves objects between the pool and m_CellInfos as the view scrolls. Indexes are
 * 0-based inside, and Fill turns them into the 1-based ones the callback gets.
 */
#include "ui/list/UILoopScrollViewSingle.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace Orvik
{
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;

namespace
{
// A static inside a function is built at first use, so a loader can be set even while other
// globals are still being initialised. All lists that read it share this one.
LoopTemplateLoader& Loader()
{
    static LoopTemplateLoader loader;
    return loader;
}
} // namespace

void UILoopScrollViewSingle::SetTemplateLoader(LoopTemplateLoader loader)
{
    Loader() = std::move(loader);
}

const LoopTemplateLoader& UILoopScrollViewSingle::TemplateLoader()
{
    return Loader();
}

// The template id is copied too, so if it resolves when the copy runs Init, nothing is loaded.
UILoopScrollViewSingle::UILoopScrollViewSingle(const UILoopScrollViewSingle& other)
    : UILoopScrollViewBase(other), m_Row(other.m_Row), CellPrefabName(other.CellPrefabName),
      m_CellGameObject(other.m_CellGameObject), m_CellInit(other.m_CellInit)
{
}

void UILoopScrollViewSingle::Init(FillCallBack callBack)
{
    Init(std::move(callBack), nullptr);
}

void UILoopScrollViewSingle::Init(FillCallBack callBack, ClickCallBack onClick, ButtonClickCallBack onButtonClick)
{
    if (onButtonClick) m_FuncOnButtonClickCallBack = std::move(onButtonClick);
    Init(std::move(callBack), std::move(onClick));
}

void UILoopScrollViewSingle::Init(FillCallBack callBack, ClickCallBack onClick)
{
    m_FuncCallBackFunc = std::move(callBack);
    if (onClick) m_FuncOnClickCallBack = std::move(onClick);
    // A second Init during a load does not start another one, but its callbacks have been stored
    // above and are the ones used when the template arrives.
    if (m_isInited || m_Loading || !Object()) return;
    if (!FindContent(ListName())) return;
    // Holds when the template was assigned beforehand, or was kept by ResetComp.
    if (GetEngine().Resolve(m_CellGameObject))
    {
        SetData();
        return;
    }
    if (!Loader())
    {
        Platform::Log::Error("{} on {}: no template loader for template {}", ListName(), Object()->Name(),
                             CellPrefabName);
        // m_Loading is still false here, so Init can be called again once a loader is set.
        return;
    }
    m_Loading = true;
    Loader()(CellPrefabName,
             [this, alive = m_Lifetime.Token()](SceneObject* cell)
             {
                 // Must come before the flag is cleared: after a reset a new load may be running,
                 // and a late answer from the old one must not mark it as finished.
                 if (alive.expired()) return;
                 // Cleared on failure as well, so that a later Init can try again.
                 m_Loading = false;
                 SceneObject* content = GetEngine().Resolve(m_Content);
                 if (cell == nullptr || content == nullptr)
                 {
                     Platform::Log::Error("{}: template {} did not arrive", ListName(), CellPrefabName);
                     return;
                 }
                 AdoptTemplate(*cell, *content);
                 m_CellGameObject = cell->Id();
                 SetData();
             });
}

void UILoopScrollViewSingle::SetData()
{
    SceneObject* cell = GetEngine().Resolve(m_CellGameObject);
    SceneObject* content = GetEngine().Resolve(m_Content);
    if (cell == nullptr || content == nullptr || m_ScrollRect == nullptr) return;
    // The template itself serves as the first pooled object.
    SetPoolsObj(cell);
    if (Vector2 size; PrepareTemplate(*cell, size))
    {
        m_CellObjectWidth = size.x;
        m_CellObjectHeight = size.y;
    }
    SetUpContent(*content, false);
    // A count asked for before set-up waits in showCount, with -1 for none. It is cleared before
    // the call, so the request is replayed once.
    if (showCount != -1)
    {
        const int count = showCount;
        showCount = -1;
        ShowList(count);
    }
}

void UILoopScrollViewSingle::PlaceCell(SceneObject& cell, Vector3 pos, int index)
{
    Place(cell, pos, index);
}

void UILoopScrollViewSingle::Fill(SceneObject* cell, int index) const
{
    if (m_FuncCallBackFunc) m_FuncCallBackFunc(cell, index + 1);
}

void UILoopScrollViewSingle::ClearCell(CellInfo& cell)
{
    if (SceneObject* o = GetEngine().Resolve(cell.obj)) SetPoolsObj(o);
    cell.obj = {};
}

// Null tells the caller to stop: either set-up is not done and the count was put aside, or the
// content has no rect. A negative count becomes 0, so -3 shows an empty list.
Platform::RectTransform* UILoopScrollViewSingle::BeginShow(int& count)
{
    if (!m_isInited)
    {
        showCount = count;
        return nullptr;
    }
    count = std::max(0, count);
    m_MinIndex = m_MaxIndex = -1;
    return ContentRect();
}

// -1 means no start index was asked for. The index is used once, so later shows leave the scroll
// position alone.
void UILoopScrollViewSingle::MoveToInitIndex()
{
    if (_initIndex == -1) return;
    MoveToIndex(_initIndex, AnimType::Middle, 0.0f, Platform::Ease::Linear, 0.0f);
    _initIndex = -1;
}

// Answers how many leading items may stay as they are. Going from 10 to 7 gives 7, and items 7 to
// 9 hand their objects back; going to 12 gives 10. With m_IsClearList all objects go back and the
// answer is 0. m_CellInfos keeps its length here.
int UILoopScrollViewSingle::KeepCells(int count)
{
    if (!m_IsInited || m_MaxCount < 0) return 0;
    const int kept = m_IsClearList ? 0 : std::min(count, m_MaxCount);
    for (size_t i = static_cast<size_t>(kept); i < m_CellInfos.size(); ++i)
        ClearCell(m_CellInfos[i]);
    return kept;
}

// Relies on rising indexes after BeginShow: lending 4, 5, 6 leaves m_MinIndex at 4 and m_MaxIndex
// at 6. The range is updated even when no object could be had.
void UILoopScrollViewSingle::Lend(CellInfo& cell, int index)
{
    if (m_MinIndex == -1) m_MinIndex = index;
    m_MaxIndex = index;
    SceneObject* obj = GetEngine().Resolve(cell.obj);
    if (obj == nullptr) obj = GetPoolsObj();
    if (obj == nullptr) return;
    cell.obj = obj->Id();
    PlaceCell(*obj, cell.pos, index);
    Fill(obj, index);
}

// Lends directly instead of through Lend, so this loop does not itself change m_MinIndex and
// m_MaxIndex. OnCheckLent runs after each item lent here, once it is placed and filled.
void UILoopScrollViewSingle::UpdateCheck()
{
    if (!m_IsInited) return;
    for (size_t i = 0; i < m_CellInfos.size(); ++i)
    {
        CellInfo& cell = m_CellInfos[i];
        SceneObject* obj = GetEngine().Resolve(cell.obj);
        const bool out = IsOutRange(static_cast<int>(i), cell.pos);
        if (out && obj)
        {
            SetPoolsObj(obj);
            cell.obj = {};
        }
        else if (!out && obj == nullptr)
        {
            obj = GetPoolsObj();
            if (obj == nullptr) continue;
            cell.obj = obj->Id();
            PlaceCell(*obj, cell.pos, static_cast<int>(i));
            Fill(obj, static_cast<int>(i));
            OnCheckLent();
        }
    }
}

// Refills the items in view that have an object; it does not lend or take back any.
void UILoopScrollViewSingle::UpdateList()
{
    for (size_t i = 0; i < m_CellInfos.size(); ++i)
        if (SceneObject* obj = GetEngine().Resolve(m_CellInfos[i].obj);
            obj && !IsOutRange(static_cast<int>(i), m_CellInfos[i].pos))
            Fill(obj, static_cast<int>(i));
}

// Takes a 1-based index; the 0-based i goes to Fill, which adds the one back.
void UILoopScrollViewSingle::UpdateCell(int index)
{
    const int i = index - 1;
    if (i < 0 || i >= static_cast<int>(m_CellInfos.size())) return;
    const CellInfo& cell = m_CellInfos[static_cast<size_t>(i)];
    if (SceneObject* obj = GetEngine().Resolve(cell.obj); obj && !IsOutRange(i, cell.pos)) Fill(obj, i);
}

SceneObject* UILoopScrollViewSingle::GetObjByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_CellInfos.size())) return nullptr;
    return GetEngine().Resolve(m_CellInfos[static_cast<size_t>(index)].obj);
}

SceneObject* UILoopScrollViewSingle::GetPoolsObj()
{
    SceneObject* content = GetEngine().Resolve(m_Content);
    if (content == nullptr) return nullptr;
    SceneObject* cell = PopPooled(poolsObj);
    const bool fresh = cell == nullptr;
    if (fresh)
    {
        SceneObject* original = GetEngine().Resolve(m_CellGameObject);
        if (original == nullptr) return nullptr;
        cell = GetEngine().Instantiate(*original, content);
    }
    // A new copy is initialised once, and a pooled object again at each lend if InitsEveryLend()
    // says so. This comes before Lent, so a pooled object is still hidden at that moment.
    if (m_CellInit && (fresh || InitsEveryLend())) m_CellInit(cell);
    return Lent(*cell, *content);
}

// The caller must drop its own id as well, since nothing here stops an object from being pooled
// twice.
void UILoopScrollViewSingle::SetPoolsObj(SceneObject* cell)
{
    if (cell == nullptr) return;
    poolsObj.push_back(cell->Id());
    cell->SetActive(false);
}

// The template outlives the reset, so the next Init can go straight to SetData. That pools it
// again, which is why the pool has to be emptied here: otherwise its id could be in there twice.
void UILoopScrollViewSingle::ResetComp()
{
    ResetState();
    m_MinIndex = m_MaxIndex = -1;
    m_Loading = false;
    poolsObj.clear();
    m_CellInfos.clear();
    if (SceneObject* content = GetEngine().Resolve(m_Content))
    {
        // Copied first, because destroying a child changes the content's own list.
        const std::vector<SceneObject*> children = content->Children();
        for (SceneObject* child : children)
            if (child->Id() != m_CellGameObject) GetEngine().DestroyImmediate(child);
    }
}

// Lets go of whatever the callbacks have captured. Fill tests for an empty callback, so objects
// can still be placed afterwards but are no longer filled.
void UILoopScrollViewSingle::DisposeAll()
{
    m_FuncCallBackFunc = nullptr;
    m_FuncOnClickCallBack = nullptr;
    m_FuncOnButtonClickCallBack = nullptr;
}

} // namespace Orvik
