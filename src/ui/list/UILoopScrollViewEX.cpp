/*
 * Shows a list whose items come from several templates, lending objects just to the items in view.
 * Init loads the templates by kind, SetData measures and pools them, and ShowList walks
 * m_PrefabList, adding up lengths to give each new item its position. While scrolling, UpdateCheck
 * compares the stored items with the view and swaps objects through Lend and ClearCell. Both work
 * on CellInfo, which keeps an item's position and kind even while it has no object. A ShowList
 * that comes before set-up is remembered in m_showList and run at the end of SetData.
 */
#include "ui/list/UILoopScrollViewEX.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Orvik
{
using Platform::RectTransform;
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;
namespace Geometry = LoopScrollGeometry;

UILoopScrollViewEX::UILoopScrollViewEX(const UILoopScrollViewEX& other)
    : Clonable(other), CellPrefabName(other.CellPrefabName), m_PrefabList(other.m_PrefabList),
      m_CellInit(other.m_CellInit)
{
}

void UILoopScrollViewEX::Init(FillCallBack callBack)
{
    Init(std::move(callBack), nullptr);
}

void UILoopScrollViewEX::Init(FillCallBack callBack, ClickCallBack onClick, ButtonClickCallBack onButtonClick)
{
    if (onButtonClick) m_FuncOnButtonClickCallBack = std::move(onButtonClick);
    Init(std::move(callBack), std::move(onClick));
}

// The fill callback is replaced on each call, but an empty onClick leaves the earlier one in
// place. Both are stored before the early return, so calling Init on a list that is already set up
// still swaps the callbacks.
void UILoopScrollViewEX::Init(FillCallBack callBack, ClickCallBack onClick)
{
    m_FuncCallBackFunc = std::move(callBack);
    if (onClick) m_FuncOnClickCallBack = std::move(onClick);
    if (m_isInited || !Object()) return;
    if (!FindContent("UILoopScrollViewEX")) return;
    if (m_HasTemplateMap)
    {
        SetData();
        return;
    }
    // The distinct kinds are taken in order of first use: items 1, 2, 2, 3 give templates 1, 2, 3.
    // A kind first added after this point is not in the list and gets no template from this load.
    if (CellPrefabName.empty())
        for (int32_t kind : m_PrefabList)
            if (std::find(CellPrefabName.begin(), CellPrefabName.end(), kind) == CellPrefabName.end())
                CellPrefabName.push_back(kind);
    m_HasTemplateMap = true;
    const LoopTemplateLoader& loader = UILoopScrollView::TemplateLoader();
    if (!loader)
    {
        Platform::Log::Error("UILoopScrollViewEX on {}: no template loader", Object()->Name());
        return;
    }
    // The counter is shared by the callbacks of all loads and outlives this call. The expected
    // number is fixed before the loop, so a loader that answers at once cannot finish the set-up
    // early. With three kinds, the third arrival runs SetData.
    auto arrived = std::make_shared<size_t>(0);
    const size_t expected = CellPrefabName.size();
    for (int32_t kind : CellPrefabName)
        loader(kind,
               [this, kind, arrived, expected, alive = m_Lifetime.Token()](SceneObject* cell)
               {
                   // Tested before any member is touched: after a ResetComp, a late template
                   // belongs to the old set-up.
                   if (alive.expired()) return;
                   SceneObject* content = GetEngine().Resolve(m_Content);
                   if (cell == nullptr || content == nullptr)
                   {
                       Platform::Log::Error("UILoopScrollViewEX: template {} did not arrive", kind);
                       // A template that fails is not counted, so this round of loading does not
                       // reach SetData.
                       return;
                   }
                   AdoptTemplate(*cell, *content);
                   m_CellGameObject[kind] = cell->Id();
                   if (++*arrived == expected) SetData();
               });
}

void UILoopScrollViewEX::SetData()
{
    SceneObject* content = GetEngine().Resolve(m_Content);
    if (content == nullptr || m_ScrollRect == nullptr) return;
    for (const auto& [kind, id] : m_CellGameObject)
    {
        SceneObject* cell = GetEngine().Resolve(id);
        if (cell == nullptr) continue;
        // The template doubles as the first pooled object of its kind, so the first item of that
        // kind needs no copy.
        SetPoolsObj(kind, cell);
        if (Vector2 size; PrepareTemplate(*cell, size))
        {
            m_CellObjectWidth[kind] = size.x;
            m_CellObjectHeight[kind] = size.y;
        }
    }
    // Old listeners are dropped first, so running SetData again does not leave two sets that each
    // do the work.
    SetUpContent(*content, true);
    // Runs after set-up but before a waiting ShowList, so a start index set in this callback still
    // takes effect.
    if (_initListFinish) _initListFinish();
    if (m_showList)
    {
        // ShowList reads m_PrefabList afresh, so items added while the templates were loading are
        // included.
        m_showList = false;
        ShowList();
    }
}

// A kind that was not measured counts as length 0, so its item takes up just the spacing.
float UILoopScrollViewEX::KindLength(int32_t kind) const
{
    const auto& sizes = m_Direction == e_Direction::Vertical ? m_CellObjectHeight : m_CellObjectWidth;
    const auto it = sizes.find(kind);
    return it == sizes.end() ? 0.0f : it->second;
}

bool UILoopScrollViewEX::IsOutRange(const CellInfo& cell) const
{
    const auto w = m_CellObjectWidth.find(cell.uguiName);
    const auto h = m_CellObjectHeight.find(cell.uguiName);
    return !Geometry::IsInRange(m_Direction, ContentPosition(), cell.pos, ViewSize(),
                                w == m_CellObjectWidth.end() ? 0.0f : w->second,
                                h == m_CellObjectHeight.end() ? 0.0f : h->second);
}

// Adds up template height plus spacing for the items before the index. With heights 100, 40, 40
// and spacing 10, index 2 gives 110 + 50 = 160. Index 0 or below gives 0, and an index past the
// end stops at the last item. The cost grows with the index.
float UILoopScrollViewEX::GetVerticalPos(int index) const
{
    float offset = 0.0f;
    for (int j = 0; j < index && j < static_cast<int>(m_PrefabList.size()); ++j)
        offset +=
            m_CellObjectHeight.count(m_PrefabList[j]) ? m_CellObjectHeight.at(m_PrefabList[j]) + m_Spacing : m_Spacing;
    return offset;
}

float UILoopScrollViewEX::GetHorPos(int index) const
{
    float offset = 0.0f;
    for (int j = 0; j < index && j < static_cast<int>(m_PrefabList.size()); ++j)
        offset +=
            m_CellObjectWidth.count(m_PrefabList[j]) ? m_CellObjectWidth.at(m_PrefabList[j]) + m_Spacing : m_Spacing;
    return offset;
}

float UILoopScrollViewEX::GetIndexPos(int index) const
{
    return m_Direction == e_Direction::Vertical ? GetVerticalPos(index) : GetHorPos(index);
}

// The id is cleared even when its object no longer exists, so the item counts as having none and
// can be lent another.
void UILoopScrollViewEX::ClearCell(CellInfo& cell)
{
    if (SceneObject* o = GetEngine().Resolve(cell.obj)) SetPoolsObj(cell.uguiName, o);
    cell.obj = {};
}

// An item that still has a live object keeps it and is just placed and filled again; otherwise one
// comes from the pool of its kind. If that yields nothing, the id stays unresolved and UpdateCheck
// tries again at the next scroll.
void UILoopScrollViewEX::Lend(CellInfo& cell, int index)
{
    SceneObject* obj = GetEngine().Resolve(cell.obj);
    if (obj == nullptr) obj = GetPoolsObj(cell.uguiName);
    if (obj == nullptr) return;
    cell.obj = obj->Id();
    Place(*obj, cell.pos, index);
    if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, cell.uguiName, index + 1);
}

void UILoopScrollViewEX::ShowList()
{
    const int count = static_cast<int>(m_PrefabList.size());
    if (!m_isInited)
    {
        m_showList = true;
        showCount = count;
        return;
    }
    RectTransform* contentRect = ContentRect();
    if (contentRect == nullptr) return;
    const Vector2 view = ViewSize();
    // Spacing is added after the last item too, in step with GetIndexPos: 100, 40, 40 with spacing
    // 10 make 210. The content is at least as long as the view, so in a view of 400 it becomes
    // 400.
    float length = 0.0f;
    for (int32_t kind : m_PrefabList)
        length += m_Spacing + KindLength(kind);
    ResizeContent(*contentRect, std::max(length, m_Direction == e_Direction::Vertical ? view.y : view.x), count);
    // Done before the items are tested against the view, so that a vertical list, which jumps at
    // once, lends objects for the place it starts at. The index is 0-based and is used up by one
    // show.
    if (_initIndex != -1)
    {
        MoveToIndex(_initIndex, AnimType::Middle, 0.0f, Platform::Ease::Linear, 0.0f, nullptr);
        _initIndex = -1;
    }
    // The number of leading items carried over. From 10 items to 7, 7 are kept and the last 3 give
    // back their objects; from 10 to 12, 10 are kept and 2 are built. A first show or
    // m_IsClearList keeps none.
    int kept = 0;
    if (m_IsInited && !m_IsClearList) kept = std::min(count, m_MaxCount);
    // Objects go back before the new items are built, so that those can reuse them instead of
    // making copies.
    for (int i = kept; i < static_cast<int>(m_CellInfos.size()); ++i)
        ClearCell(m_CellInfos[static_cast<size_t>(i)]);
    // The new list is built aside. Fill callbacks run from this loop still see the previous items
    // through GetItemByIndex.
    std::vector<CellInfo> cells(static_cast<size_t>(count));
    float offset = 0.0f;
    for (int i = 0; i < count; ++i)
    {
        CellInfo& cell = cells[static_cast<size_t>(i)];
        const int32_t kind = m_PrefabList[static_cast<size_t>(i)];
        const float step = KindLength(kind) + m_Spacing;
        if (i < kept && static_cast<size_t>(i) < m_CellInfos.size())
        {
            // A kept item keeps its position, object and kind as they were.
            cell = m_CellInfos[static_cast<size_t>(i)];
            // A kept item still moves the offset on, so that new items follow it. After two kept
            // items of 50 with spacing 5, the third lands at y = -110.
            offset += step;
            if (IsOutRange(cell))
            {
                ClearCell(cell);
                continue;
            }
            Lend(cell, i);
            continue;
        }
        cell.uguiName = kind;
        // Down is negative y, and right is positive x.
        cell.pos = m_Direction == e_Direction::Vertical ? Vector3{0, -offset, 0} : Vector3{offset, 0, 0};
        offset += step;
        if (!IsOutRange(cell)) Lend(cell, i);
    }
    // Swapped in before FinishShowList, whose callback may ask for items of the new list.
    m_CellInfos = std::move(cells);
    FinishShowList(count);
}

// Acts on the two mismatches: out of view with an object, or in view without one. An item that
// stays in view is not filled again, so changed data needs UpdateList or UpdateCell.
void UILoopScrollViewEX::UpdateCheck()
{
    if (!m_IsInited) return;
    for (size_t i = 0; i < m_CellInfos.size(); ++i)
    {
        CellInfo& cell = m_CellInfos[i];
        SceneObject* obj = GetEngine().Resolve(cell.obj);
        const bool out = IsOutRange(cell);
        if (out && obj)
            ClearCell(cell);
        else if (!out && obj == nullptr)
            Lend(cell, static_cast<int>(i));
    }
}

void UILoopScrollViewEX::UpdateList()
{
    for (size_t i = 0; i < m_CellInfos.size(); ++i)
        if (SceneObject* obj = GetEngine().Resolve(m_CellInfos[i].obj); obj && !IsOutRange(m_CellInfos[i]))
            if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, m_CellInfos[i].uguiName, static_cast<int>(i) + 1);
}

// Takes the same 1-based index the fill callback gets, while GetItemByIndex counts from 0:
// UpdateCell(3) refills the object that GetItemByIndex(2) returns. Items without an object are
// skipped, as they are filled when lent.
void UILoopScrollViewEX::UpdateCell(int index)
{
    const int i = index - 1;
    if (i < 0 || i >= static_cast<int>(m_CellInfos.size())) return;
    const CellInfo& cell = m_CellInfos[static_cast<size_t>(i)];
    if (SceneObject* obj = GetEngine().Resolve(cell.obj); obj && !IsOutRange(cell))
        if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, cell.uguiName, index);
}

SceneObject* UILoopScrollViewEX::GetItemByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_CellInfos.size())) return nullptr;
    return GetEngine().Resolve(m_CellInfos[static_cast<size_t>(index)].obj);
}

SceneObject* UILoopScrollViewEX::GetPoolsObj(int32_t kind)
{
    SceneObject* content = GetEngine().Resolve(m_Content);
    if (content == nullptr) return nullptr;
    SceneObject* cell = PopPooled(poolsObj[kind]);
    if (cell == nullptr)
    {
        const auto it = m_CellGameObject.find(kind);
        SceneObject* original = it == m_CellGameObject.end() ? nullptr : GetEngine().Resolve(it->second);
        if (original == nullptr)
        {
            Platform::Log::Error("UILoopScrollViewEX: no template for kind {}", kind);
            return nullptr;
        }
        cell = GetEngine().Instantiate(*original, content);
        // Run just for an object copied here; one taken from the pool goes out without it.
        if (m_CellInit) m_CellInit(cell, kind);
    }
    return Lent(*cell, *content);
}

// The object stays under the content, hidden. Duplicates are not checked, so the caller must
// forget its own id, as ClearCell does, or two items could end up sharing one object.
void UILoopScrollViewEX::SetPoolsObj(int32_t kind, SceneObject* cell)
{
    if (cell == nullptr) return;
    poolsObj[kind].push_back(cell->Id());
    cell->SetActive(false);
}

// The index is 0-based. Without a content rect it returns before the touch lock, and action is not
// called.
void UILoopScrollViewEX::MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay,
                                     std::function<void()> action)
{
    RectTransform* contentRect = ContentRect();
    if (contentRect == nullptr) return;
    SetTouchReception(false);
    const bool vertical = m_Direction == e_Direction::Vertical;
    const int32_t kind = index >= 0 && index < static_cast<int>(m_PrefabList.size()) ? m_PrefabList[index] : 0;
    const float cellLength = KindLength(kind);
    const Vector2 view = ViewSize();
    const float viewLength = vertical ? view.y : view.x;
    const float contentLength = vertical ? contentRect->Size().y : contentRect->Size().x;
    // The last argument is the farthest the content can scroll: content 1000 in a view of 400
    // gives 600.
    const float target =
        Geometry::AlignedOffset(GetIndexPos(index), align, viewLength, cellLength, contentLength - viewLength);
    auto done = [this, action, alive = m_Lifetime.Token()]
    {
        if (alive.expired()) return;
        SetTouchReception(true);
        if (action) action();
    };
    // An instant vertical move skips the tween and ignores the delay. A sideways move goes through
    // the tween even with duration 0. Its target is negated because the content moves left to show
    // later items, while a vertical content moves up.
    if (vertical && duration == 0.0f)
    {
        contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, target});
        done();
        return;
    }
    // Sideways lists always glide linearly.
    TweenContent(vertical ? 1 : 0, vertical ? target : -target, duration, vertical ? ease : Platform::Ease::Linear,
                 delay, done);
}

// m_PrefabList and CellPrefabName are kept, so a later Init and ShowList work from the same items,
// and AddLoopItem appends to them.
void UILoopScrollViewEX::ResetComp()
{
    ResetState();
    m_showList = false;
    poolsObj.clear();
    m_CellInfos.clear();
    // Every child goes, the templates too; the map is dropped with them so that a later Init
    // loads the templates again instead of copying destroyed ones.
    m_CellGameObject.clear();
    m_HasTemplateMap = false;
    if (SceneObject* content = GetEngine().Resolve(m_Content))
    {
        // A copy of the child list, because destroying a child changes the content's own list
        // during the loop.
        const std::vector<SceneObject*> children = content->Children();
        for (SceneObject* child : children)
            GetEngine().DestroyImmediate(child);
    }
}

void UILoopScrollViewEX::DisposeAll()
{
    m_FuncCallBackFunc = nullptr;
    m_FuncOnClickCallBack = nullptr;
    m_FuncOnButtonClickCallBack = nullptr;
}

} // namespace Orvik
