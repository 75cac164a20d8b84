#include "ui/list/UILoopScrollView.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <string>

namespace Orvik
{
using Platform::RectTransform;
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;
namespace Geometry = LoopScrollGeometry;

namespace
{
LoopTemplateLoader& Loader()
{
    static LoopTemplateLoader loader;
    return loader;
}
} // namespace

void UILoopScrollView::SetTemplateLoader(LoopTemplateLoader loader)
{
    Loader() = std::move(loader);
}

const LoopTemplateLoader& UILoopScrollView::TemplateLoader()
{
    return Loader();
}

UILoopScrollView::UILoopScrollView(const UILoopScrollView& other)
    : Clonable(other), m_Row(other.m_Row), CellPrefabName(other.CellPrefabName),
      m_CellGameObject(other.m_CellGameObject), m_CellInit(other.m_CellInit)
{
}

void UILoopScrollView::Init(FillCallBack callBack)
{
    Init(std::move(callBack), nullptr);
}

void UILoopScrollView::Init(FillCallBack callBack, ClickCallBack onClick, ButtonClickCallBack onButtonClick)
{
    if (onButtonClick) m_FuncOnButtonClickCallBack = std::move(onButtonClick);
    Init(std::move(callBack), std::move(onClick));
}

void UILoopScrollView::Init(FillCallBack callBack, ClickCallBack onClick)
{
    m_FuncCallBackFunc = std::move(callBack);
    if (onClick) m_FuncOnClickCallBack = std::move(onClick);
    if (m_isInited || m_Loading || !Object()) return;
    if (!FindContent("UILoopScrollView")) return;
    if (GetEngine().Resolve(m_CellGameObject))
    {
        SetData();
        return;
    }
    if (!Loader())
    {
        Platform::Log::Error("UILoopScrollView on {}: no template loader for template {}", Object()->Name(),
                             CellPrefabName);
        return;
    }
    m_Loading = true;
    Loader()(CellPrefabName,
             [this, alive = m_Lifetime.Token()](SceneObject* cell)
             {
                 if (alive.expired()) return;
                 m_Loading = false;
                 SceneObject* content = GetEngine().Resolve(m_Content);
                 if (cell == nullptr || content == nullptr)
                 {
                     Platform::Log::Error("UILoopScrollView: template {} did not arrive", CellPrefabName);
                     return;
                 }
                 AdoptTemplate(*cell, *content);
                 m_CellGameObject = cell->Id();
                 SetData();
             });
}

void UILoopScrollView::SetData()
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
    if (showCount != -1)
    {
        const int count = showCount;
        showCount = -1;
        ShowList(count);
    }
}

bool UILoopScrollView::IsOutRange(const CellInfo& cell) const
{
    return !Geometry::IsInRange(m_Direction, ContentPosition(), cell.pos, ViewSize(), m_CellObjectWidth,
                                m_CellObjectHeight);
}

void UILoopScrollView::ClearCell(CellInfo& cell)
{
    if (SceneObject* o = GetEngine().Resolve(cell.obj)) SetPoolsObj(o);
    cell.obj = {};
}

void UILoopScrollView::ShowList(int count)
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
    const Vector2 view = ViewSize();
    const bool vertical = m_Direction == e_Direction::Vertical;
    ResizeContent(*contentRect,
                  Geometry::ContentLength(count, m_Row, vertical ? m_CellObjectHeight : m_CellObjectWidth, m_Spacing,
                                          vertical ? view.y : view.x),
                  count);
    if (_initIndex != -1)
    {
        MoveToIndex(_initIndex, AnimType::Middle, 0.0f, Platform::Ease::Linear, 0.0f);
        _initIndex = -1;
    }

    int kept = 0;
    if (m_IsInited && m_MaxCount >= 0)
    {
        if (m_IsClearList)
            for (CellInfo& cell : m_CellInfos)
                ClearCell(cell);
        else
        {
            kept = std::min(count, m_MaxCount);
            for (int i = kept; i < static_cast<int>(m_CellInfos.size()); ++i)
                ClearCell(m_CellInfos[static_cast<size_t>(i)]);
        }
    }
    std::vector<CellInfo> cells(static_cast<size_t>(count));
    auto record = [this](int i)
    {
        if (m_MinIndex == -1) m_MinIndex = i;
        m_MaxIndex = i;
    };
    for (int i = 0; i < count; ++i)
    {
        CellInfo& cell = cells[static_cast<size_t>(i)];
        if (i < kept && static_cast<size_t>(i) < m_CellInfos.size())
        {
            cell = m_CellInfos[static_cast<size_t>(i)];
            SceneObject* obj = GetEngine().Resolve(cell.obj);
            if (IsOutRange(cell))
            {
                if (obj) SetPoolsObj(obj);
                cell.obj = {};
                continue;
            }
            record(i);
            if (obj == nullptr) obj = GetPoolsObj();
            if (obj == nullptr) continue;
            cell.obj = obj->Id();
            Place(*obj, cell.pos, i);
            if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, i + 1);
            continue;
        }
        cell.pos = Geometry::CellPosition(i, m_Direction, m_Row, m_CellObjectWidth, m_CellObjectHeight, m_Spacing);
        if (IsOutRange(cell)) continue;
        record(i);
        SceneObject* obj = GetPoolsObj();
        if (obj == nullptr) continue;
        cell.obj = obj->Id();
        Place(*obj, cell.pos, i);
        if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, i + 1);
    }
    m_CellInfos = std::move(cells);
    FinishShowList(count);
}

void UILoopScrollView::UpdateCheck()
{
    if (!m_IsInited) return;
    for (size_t i = 0; i < m_CellInfos.size(); ++i)
    {
        CellInfo& cell = m_CellInfos[i];
        SceneObject* obj = GetEngine().Resolve(cell.obj);
        const bool out = IsOutRange(cell);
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
            Place(*obj, cell.pos, static_cast<int>(i));
            if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, static_cast<int>(i) + 1);
        }
    }
}

void UILoopScrollView::UpdateList()
{
    for (size_t i = 0; i < m_CellInfos.size(); ++i)
        if (SceneObject* obj = GetEngine().Resolve(m_CellInfos[i].obj); obj && !IsOutRange(m_CellInfos[i]))
            if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, static_cast<int>(i) + 1);
}

void UILoopScrollView::UpdateCell(int index)
{
    const int i = index - 1;
    if (i < 0 || i >= static_cast<int>(m_CellInfos.size())) return;
    const CellInfo& cell = m_CellInfos[static_cast<size_t>(i)];
    if (SceneObject* obj = GetEngine().Resolve(cell.obj); obj && !IsOutRange(cell))
        if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, index);
}

SceneObject* UILoopScrollView::GetObjByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_CellInfos.size())) return nullptr;
    return GetEngine().Resolve(m_CellInfos[static_cast<size_t>(index)].obj);
}

SceneObject* UILoopScrollView::GetPoolsObj()
{
    SceneObject* content = GetEngine().Resolve(m_Content);
    if (content == nullptr) return nullptr;
    SceneObject* cell = PopPooled(poolsObj);
    if (cell == nullptr)
    {
        SceneObject* original = GetEngine().Resolve(m_CellGameObject);
        if (original == nullptr) return nullptr;
        cell = GetEngine().Instantiate(*original, content);
        if (m_CellInit) m_CellInit(cell);
    }
    return Lent(*cell, *content);
}

void UILoopScrollView::SetPoolsObj(SceneObject* cell)
{
    if (cell == nullptr) return;
    poolsObj.push_back(cell->Id());
    cell->SetActive(false);
}

void UILoopScrollView::MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay)
{
    RectTransform* contentRect = ContentRect();
    if (contentRect == nullptr) return;
    SetTouchReception(false);
    auto tweenAxis = [&](int axis, float end, Platform::Ease e)
    {
        TweenContent(axis, end, duration, e, delay,
                     [this, alive = m_Lifetime.Token()]
                     {
                         if (!alive.expired()) SetTouchReception(true);
                     });
    };
    const int row = std::max(1, m_Row);
    const int line = std::max(0, index) / row;
    const Vector2 view = ViewSize();
    if (m_Direction == e_Direction::Vertical)
    {
        if (index <= 0)
        {
            tweenAxis(1, 0.0f, ease);
            return;
        }
        const float top = line * m_CellObjectHeight + line * m_Spacing;
        const float target =
            Geometry::AlignedOffset(top, align, view.y, m_CellObjectHeight, contentRect->SizeDelta().y - view.y);
        if (duration == 0.0f)
        {
            contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, target});
            SetTouchReception(true);
            return;
        }
        tweenAxis(1, target, ease);
        return;
    }
    // Sideways lists always glide, linearly, whatever ease is asked for.
    const float left = line * m_CellObjectWidth + line * m_Spacing;
    const float target =
        Geometry::AlignedOffset(left, align, view.x, m_CellObjectWidth, contentRect->SizeDelta().x - view.x);
    tweenAxis(0, -target, Platform::Ease::Linear);
}

float UILoopScrollView::GetIndexPos(int index, AnimType align) const
{
    SceneObject* content = GetEngine().Resolve(m_Content);
    const RectTransform* contentRect = content ? content->GetComponent<RectTransform>() : nullptr;
    if (contentRect == nullptr) return 0.0f;
    const int line = std::max(0, index) / std::max(1, m_Row);
    const float top = line * m_CellObjectHeight + line * m_Spacing;
    const float viewHeight = ViewSize().y;
    const float range = contentRect->Size().y - viewHeight;
    if (align == AnimType::Bottom)
    {
        const float v = std::max(0.0f, top - viewHeight + m_CellObjectHeight);
        // Kept: past the range the answer is range + H, which the pinned own-row display expects.
        return v > range ? range + m_CellObjectHeight : v;
    }
    const float target = align == AnimType::Middle ? top - viewHeight / 2.0f + m_CellObjectHeight / 2.0f : top;
    return std::clamp(target, 0.0f, std::max(0.0f, range));
}

float UILoopScrollView::GetCurMovePos(AnimType align) const
{
    const float y = ContentPosition().y;
    if (align == AnimType::Middle) return y - ViewSize().y / 2.0f + m_CellObjectHeight / 2.0f;
    if (align == AnimType::Bottom) return y + m_CellObjectHeight;
    return y;
}

void UILoopScrollView::ResetComp()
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

void UILoopScrollView::Disable()
{
    if (m_ScrollRect == nullptr && Object()) m_ScrollRect = Object()->GetComponent<Platform::ScrollRect>();
    if (m_ScrollRect) m_ScrollRect->SetEnabled(false);
}

void UILoopScrollView::Enable()
{
    if (m_ScrollRect == nullptr && Object()) m_ScrollRect = Object()->GetComponent<Platform::ScrollRect>();
    if (m_ScrollRect && !IsDestroyed()) m_ScrollRect->SetEnabled(true);
}

void UILoopScrollView::DisposeAll()
{
    m_FuncCallBackFunc = nullptr;
    m_FuncOnClickCallBack = nullptr;
    m_FuncOnButtonClickCallBack = nullptr;
}

} // namespace Orvik
