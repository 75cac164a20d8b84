#include "team/ui/UIChatLoopScrollView.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <numeric>

namespace Orvik
{
using Platform::RectTransform;
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;

UIChatLoopScrollView::UIChatLoopScrollView(const UIChatLoopScrollView& other)
    : Clonable(other), m_Row(other.m_Row), CellPrefabName(other.CellPrefabName),
      m_CellGameObject(other.m_CellGameObject), m_CellInit(other.m_CellInit)
{
}

void UIChatLoopScrollView::Init(FillCallBack callBack)
{
    Init(std::move(callBack), nullptr);
}

void UIChatLoopScrollView::Init(FillCallBack callBack, ClickCallBack onClick, ButtonClickCallBack onButtonClick)
{
    if (onButtonClick) m_FuncOnButtonClickCallBack = std::move(onButtonClick);
    Init(std::move(callBack), std::move(onClick));
}

void UIChatLoopScrollView::Init(FillCallBack callBack, ClickCallBack onClick)
{
    m_FuncCallBackFunc = std::move(callBack);
    m_FuncOnClickCallBack = std::move(onClick);
    if (m_isInited || m_Loading || !Object()) return;
    if (!FindContent("UIChatLoopScrollView")) return;
    if (GetEngine().Resolve(m_CellGameObject)) return SetData();
    const LoopTemplateLoader& loader = UILoopScrollView::TemplateLoader();
    if (!loader)
    {
        Platform::Log::Error("UIChatLoopScrollView on {}: no template loader for template {}", Object()->Name(),
                             CellPrefabName);
        return;
    }
    m_Loading = true;
    loader(CellPrefabName,
           [this, alive = m_Lifetime.Token()](SceneObject* cell)
           {
               if (alive.expired()) return;
               m_Loading = false;
               SceneObject* content = GetEngine().Resolve(m_Content);
               if (cell == nullptr || content == nullptr)
               {
                   Platform::Log::Error("UIChatLoopScrollView: template {} did not arrive", CellPrefabName);
                   return;
               }
               AdoptTemplate(*cell, *content);
               m_CellGameObject = cell->Id();
               SetData();
           });
}

void UIChatLoopScrollView::SetData()
{
    SceneObject* cell = GetEngine().Resolve(m_CellGameObject);
    SceneObject* content = GetEngine().Resolve(m_Content);
    if (cell == nullptr || content == nullptr || m_ScrollRect == nullptr) return;
    SetPoolsObj(cell); // the template is the first pooled row
    if (Vector2 size; PrepareTemplate(*cell, size))
    {
        m_CellObjectWidth = size.x;
        m_CellObjectHeight = size.y;
    }
    SetUpContent(*content, false);
    if (showCount != -1)
    {
        const int count = showCount;
        showCount = -1;
        ShowList(count);
    }
}

void UIChatLoopScrollView::RemoveItemHeight(int index)
{
    if (index < 0 || index >= HeightCount()) return;
    _heightList.erase(_heightList.begin() + index);
}

float UIChatLoopScrollView::GetItemHeight(int index) const
{
    return index >= 0 && index < HeightCount() ? _heightList[static_cast<size_t>(index)] : 0.0f;
}

float UIChatLoopScrollView::GetIndexHeight(int index) const
{
    const int end = std::clamp(index, 0, HeightCount());
    return std::accumulate(_heightList.begin(), _heightList.begin() + end, 0.0f);
}

bool UIChatLoopScrollView::IsOutRange(int index, Vector3 pos) const
{
    const Vector2 content = ContentPosition();
    const Vector2 view = ViewSize();
    if (m_Direction == e_Direction::Vertical)
    {
        const float y = content.y + pos.y;
        // Wholly above the view's top, or wholly below its bottom.
        return y > GetItemHeight(index) || y < -view.y;
    }
    const float x = content.x + pos.x;
    return x < -m_CellObjectWidth || x > view.x;
}

void UIChatLoopScrollView::Lend(CellInfo& cell, int index)
{
    if (m_MinIndex == -1) m_MinIndex = index;
    m_MaxIndex = index;
    SceneObject* obj = GetEngine().Resolve(cell.obj);
    if (obj == nullptr) obj = GetPoolsObj();
    if (obj == nullptr) return;
    cell.obj = obj->Id();
    PlaceCell(*obj, cell.pos, index);
    if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, index + 1);
}

void UIChatLoopScrollView::PlaceCell(SceneObject& cell, Vector3 pos, int index)
{
    // A slide still running from the cell's last place would pull it away from its new one.
    GetEngine().Tweens().Kill(cell.Id());
    Place(cell, pos, index);
}

void UIChatLoopScrollView::ShowList(int count)
{
    if (!m_isInited)
    {
        showCount = count;
        return;
    }
    count = std::max(0, count);
    m_MinIndex = m_MaxIndex = -1;
    RectTransform* contentRect = ContentRect();
    if (contentRect == nullptr) return;
    // The whole cache sizes the content, whatever the count.
    m_ContentHeight = GetIndexHeight(HeightCount());
    ResizeContent(*contentRect, std::max(m_ContentHeight, ViewSize().y), count);
    if (_initIndex != -1)
    {
        MoveToIndex(_initIndex, AnimType::Middle, 0.0f, Platform::Ease::Linear, 0.0f);
        _initIndex = -1;
    }
    int kept = 0;
    if (m_IsInited && m_MaxCount >= 0)
    {
        kept = m_IsClearList ? 0 : std::min(count, m_MaxCount);
        for (size_t i = static_cast<size_t>(kept); i < m_CellInfos.size(); ++i)
            if (SceneObject* o = GetEngine().Resolve(m_CellInfos[i].obj))
            {
                SetPoolsObj(o);
                m_CellInfos[i].obj = {};
            }
    }
    std::vector<CellInfo> cells(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        CellInfo& cell = cells[static_cast<size_t>(i)];
        const int k = i % std::max(1, m_Row);
        const Vector3 pos{(m_CellObjectWidth + m_Spacing) * static_cast<float>(k), -GetIndexHeight(i), 0.0f};
        if (i < kept && static_cast<size_t>(i) < m_CellInfos.size())
        {
            // A kept row is tested where it was, then moved to where it belongs.
            const CellInfo old = m_CellInfos[static_cast<size_t>(i)];
            cell.pos = pos;
            if (IsOutRange(i, old.pos))
            {
                if (SceneObject* o = GetEngine().Resolve(old.obj)) SetPoolsObj(o);
                continue;
            }
            cell.obj = old.obj;
            Lend(cell, i);
            continue;
        }
        cell.pos = pos;
        if (!IsOutRange(i, pos)) Lend(cell, i);
    }
    m_CellInfos = std::move(cells);
    FinishShowList(count);
}

void UIChatLoopScrollView::UpdateCheck()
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
            if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, static_cast<int>(i) + 1);
            if (_updateActionCallback) _updateActionCallback();
        }
    }
}

void UIChatLoopScrollView::UpdateList()
{
    for (size_t i = 0; i < m_CellInfos.size(); ++i)
        if (SceneObject* obj = GetEngine().Resolve(m_CellInfos[i].obj))
            if (!IsOutRange(static_cast<int>(i), m_CellInfos[i].pos) && m_FuncCallBackFunc)
                m_FuncCallBackFunc(obj, static_cast<int>(i) + 1);
}

void UIChatLoopScrollView::UpdateCell(int index)
{
    const int i = index - 1;
    if (i < 0 || i >= static_cast<int>(m_CellInfos.size())) return;
    const CellInfo& cell = m_CellInfos[static_cast<size_t>(i)];
    if (SceneObject* obj = GetEngine().Resolve(cell.obj); obj && !IsOutRange(i, cell.pos))
        if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, index);
}

UIChatLoopScrollView::CellInfo UIChatLoopScrollView::GetCellInfoByIdx(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_CellInfos.size())) return {};
    return m_CellInfos[static_cast<size_t>(index)];
}

SceneObject* UIChatLoopScrollView::GetObjByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_CellInfos.size())) return nullptr;
    return GetEngine().Resolve(m_CellInfos[static_cast<size_t>(index)].obj);
}

SceneObject* UIChatLoopScrollView::GetPoolsObj()
{
    SceneObject* content = GetEngine().Resolve(m_Content);
    if (content == nullptr) return nullptr;
    SceneObject* cell = PopPooled(poolsObj);
    if (cell == nullptr)
    {
        SceneObject* original = GetEngine().Resolve(m_CellGameObject);
        if (original == nullptr) return nullptr;
        cell = GetEngine().Instantiate(*original, content);
    }
    // Every row taken from the pool is set up again.
    if (m_CellInit) m_CellInit(cell);
    return Lent(*cell, *content);
}

void UIChatLoopScrollView::SetPoolsObj(SceneObject* cell)
{
    if (cell == nullptr) return;
    poolsObj.push_back(cell->Id());
    cell->SetActive(false);
}

void UIChatLoopScrollView::MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay)
{
    RectTransform* contentRect = ContentRect();
    if (contentRect == nullptr) return;
    SetTouchReception(false);
    const Vector2 view = ViewSize();
    auto done = [this, alive = m_Lifetime.Token()]
    {
        if (alive.expired()) return;
        SetTouchReception(true);
        if (_updateActionCallback) _updateActionCallback();
    };
    if (m_Direction == e_Direction::Horizontal)
    {
        const int line = std::max(0, index) / std::max(1, m_Row);
        const float left = line * (m_CellObjectWidth + m_Spacing);
        const float target = LoopScrollGeometry::AlignedOffset(left, align, view.x, m_CellObjectWidth,
                                                               contentRect->SizeDelta().x - view.x);
        // Sideways always glides linearly, whatever ease is asked for.
        TweenContent(0, -target, duration, Platform::Ease::Linear, delay,
                     [this, alive = m_Lifetime.Token()]
                     {
                         if (!alive.expired()) SetTouchReception(true);
                     });
        return;
    }
    if (index < 1)
    {
        TweenContent(1, 0.0f, duration, ease, delay,
                     [this, alive = m_Lifetime.Token()]
                     {
                         if (!alive.expired()) SetTouchReception(true);
                     });
        return;
    }
    const float range = contentRect->SizeDelta().y - view.y;
    float a = GetIndexHeight(index);
    if (align == AnimType::Middle)
    {
        a = std::max(a - view.y / 2.0f + GetItemHeight(index) / 2.0f, 0.0f);
        if (a > range) a = range;
    }
    else if (align == AnimType::Bottom)
        a = a - view.y + GetItemHeight(index);
    float e = std::max(a, 0.0f);
    if (e > range) e = std::max(range, 0.0f);
    if (duration == 0.0f)
    {
        contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, e});
        done();
        return;
    }
    TweenContent(1, e, duration, ease, delay, done);
}

void UIChatLoopScrollView::SetMovementType(MovementType mode)
{
    m_Movement = mode;
}

void UIChatLoopScrollView::IsEnableAnim(bool on)
{
    if (m_ScrollRect == nullptr && Object()) m_ScrollRect = Object()->GetComponent<Platform::ScrollRect>();
    if (m_ScrollRect) m_ScrollRect->SetEnabled(on);
}

void UIChatLoopScrollView::ResetComp()
{
    ResetState();
    m_MinIndex = m_MaxIndex = -1;
    m_Loading = false;
    poolsObj.clear();
    m_CellInfos.clear();
    if (SceneObject* content = GetEngine().Resolve(m_Content))
    {
        const std::vector<SceneObject*> children = content->Children();
        for (SceneObject* child : children)
            if (child->Id() != m_CellGameObject) GetEngine().DestroyImmediate(child);
    }
}

void UIChatLoopScrollView::DisposeAll()
{
    m_FuncCallBackFunc = nullptr;
    m_FuncOnClickCallBack = nullptr;
    m_FuncOnButtonClickCallBack = nullptr;
    _updateActionCallback = nullptr;
}
} // namespace Orvik
