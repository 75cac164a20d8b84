#include "ui/list/UILoopScrollView.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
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
    : Clonable(other), m_PointingFirstArrow(other.m_PointingFirstArrow), m_PointingEndArrow(other.m_PointingEndArrow),
      m_Direction(other.m_Direction), m_IsShowArrow(other.m_IsShowArrow), m_Row(other.m_Row),
      m_Spacing(other.m_Spacing), CellPrefabName(other.CellPrefabName), m_CellGameObject(other.m_CellGameObject),
      m_IsClearList(other.m_IsClearList), m_CellInit(other.m_CellInit)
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
    m_ScrollRect = Object()->GetComponent<Platform::ScrollRect>();
    if (m_ScrollRect == nullptr || m_ScrollRect->Content() == nullptr)
    {
        Platform::Log::Error("UILoopScrollView on {}: no scroll view with a content; the list stays empty",
                             Object()->Name());
        return;
    }
    m_Content = m_ScrollRect->Content()->Id();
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
                 cell->SetParent(content, false);
                 if (auto* rect = cell->GetComponent<RectTransform>())
                 {
                     rect->SetAnchorMin({0, 1});
                     rect->SetAnchorMax({0, 1});
                     rect->SetPivot({0, 1});
                 }
                 m_CellGameObject = cell->Id();
                 SetData();
             });
}

void UILoopScrollView::SetData()
{
    SceneObject* cell = GetEngine().Resolve(m_CellGameObject);
    SceneObject* content = GetEngine().Resolve(m_Content);
    if (cell == nullptr || content == nullptr) return;
    // The template itself serves as the first pooled object.
    SetPoolsObj(cell);
    if (auto* rect = cell->GetComponent<RectTransform>())
    {
        rect->SetPivot({0, 1});
        CheckAnchor(*rect);
        rect->SetAnchoredPosition({0, 0});
        m_CellObjectWidth = rect->Size().x;
        m_CellObjectHeight = rect->Size().y;
    }
    UpdateSize();
    if (auto* contentRect = content->GetComponent<RectTransform>())
    {
        contentRect->SetPivot({0, 1});
        CheckAnchor(*contentRect);
        m_ContentWidth = contentRect->Size().x;
        m_ContentHeight = contentRect->Size().y;
    }
    m_ScrollRect->SetHorizontal(m_Direction == e_Direction::Horizontal);
    m_ScrollRect->SetVertical(m_Direction == e_Direction::Vertical);
    m_ScrollRect->AddListener(
        [this, alive = m_Lifetime.Token()](Vector2 p)
        {
            if (!alive.expired()) ScrollRectListener(p);
        });
    if (GetEngine().Resolve(m_PointingFirstArrow) || GetEngine().Resolve(m_PointingEndArrow))
    {
        m_ScrollRect->AddListener(
            [this, alive = m_Lifetime.Token()](Vector2 p)
            {
                if (!alive.expired()) OnDragListener(p);
            });
        OnDragListener(m_ScrollRect->NormalizedPosition());
    }
    m_isInited = true;
    if (showCount != -1)
    {
        const int count = showCount;
        showCount = -1;
        ShowList(count);
    }
}

Vector2 UILoopScrollView::ContentPosition() const
{
    SceneObject* content = Object() ? GetEngine().Resolve(m_Content) : nullptr;
    const RectTransform* rect = content ? content->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->AnchoredPosition() : Vector2{};
}

Vector2 UILoopScrollView::ViewSize() const
{
    const RectTransform* rect = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->Size() : Vector2{};
}

bool UILoopScrollView::IsOutRange(const CellInfo& cell) const
{
    return !Geometry::IsInRange(m_Direction, ContentPosition(), cell.pos, ViewSize(), m_CellObjectWidth,
                                m_CellObjectHeight);
}

void UILoopScrollView::Place(SceneObject& cell, const CellInfo& info, int index)
{
    if (auto* rect = cell.GetComponent<RectTransform>())
        rect->SetAnchoredPosition({info.pos.x, info.pos.y});
    else
        cell.SetLocalPosition(info.pos);
    cell.SetName(std::to_string(index));
    cell.SetActive(true);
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
    SceneObject* content = GetEngine().Resolve(m_Content);
    RectTransform* contentRect = content ? content->GetComponent<RectTransform>() : nullptr;
    if (contentRect == nullptr) return;
    const Vector2 view = ViewSize();
    Vector2 delta = contentRect->SizeDelta();
    if (m_Direction == e_Direction::Vertical)
    {
        m_ContentHeight = Geometry::ContentLength(count, m_Row, m_CellObjectHeight, m_Spacing, view.y);
        delta.y = m_ContentHeight;
        contentRect->SetSizeDelta(delta);
    }
    else
    {
        m_ContentWidth = Geometry::ContentLength(count, m_Row, m_CellObjectWidth, m_Spacing, view.x);
        delta.x = m_ContentWidth;
        contentRect->SetSizeDelta(delta);
        // A horizontal list jumps back to its start when its length changes.
        if (count != m_MaxCount) contentRect->SetAnchoredPosition({0, contentRect->AnchoredPosition().y});
    }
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
            Place(*obj, cell, i);
            if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, i + 1);
            continue;
        }
        cell.pos = Geometry::CellPosition(i, m_Direction, m_Row, m_CellObjectWidth, m_CellObjectHeight, m_Spacing);
        if (IsOutRange(cell)) continue;
        record(i);
        SceneObject* obj = GetPoolsObj();
        if (obj == nullptr) continue;
        cell.obj = obj->Id();
        Place(*obj, cell, i);
        if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, i + 1);
    }
    m_CellInfos = std::move(cells);
    m_MaxCount = count;
    m_IsInited = true;
    UpdateArrows();
    if (_showListFinishCallBack) _showListFinishCallBack();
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
            Place(*obj, cell, static_cast<int>(i));
            if (m_FuncCallBackFunc) m_FuncCallBackFunc(obj, static_cast<int>(i) + 1);
        }
    }
}

void UILoopScrollView::ScrollRectListener(Vector2 normalizedPosition)
{
    if (_moveAction) _moveAction(normalizedPosition);
    UpdateCheck();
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
    SceneObject* cell = nullptr;
    while (!poolsObj.empty() && cell == nullptr)
    {
        cell = GetEngine().Resolve(poolsObj.back());
        poolsObj.pop_back();
    }
    if (cell == nullptr)
    {
        SceneObject* original = GetEngine().Resolve(m_CellGameObject);
        if (original == nullptr) return nullptr;
        cell = GetEngine().Instantiate(*original, content);
        if (m_CellInit) m_CellInit(cell);
    }
    if (cell->Parent() != content) cell->SetParent(content, false);
    cell->SetLocalScale(Vector3::One());
    cell->SetActive(true);
    return cell;
}

void UILoopScrollView::SetPoolsObj(SceneObject* cell)
{
    if (cell == nullptr) return;
    poolsObj.push_back(cell->Id());
    cell->SetActive(false);
}

void UILoopScrollView::SetTouchReception(bool on)
{
    m_TouchReception = on;
    if (!Object()) return;
    Object()->GetOrAddComponent<Platform::CanvasGroup>()->SetBlocksRaycasts(on);
}

void UILoopScrollView::MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay)
{
    SceneObject* content = GetEngine().Resolve(m_Content);
    RectTransform* contentRect = content ? content->GetComponent<RectTransform>() : nullptr;
    if (contentRect == nullptr) return;
    SetTouchReception(false);
    const Platform::SceneObjectId id = m_Content;
    Platform::Engine& engine = GetEngine();
    auto done = [this, alive = m_Lifetime.Token()]
    {
        if (!alive.expired()) SetTouchReception(true);
    };
    auto tweenAxis = [&](int axis, float end, Platform::Ease e)
    {
        engine.Tweens()
            .To(
                [&engine, id, axis]
                {
                    SceneObject* c = engine.Resolve(id);
                    const Vector2 p = c ? c->GetComponent<RectTransform>()->AnchoredPosition() : Vector2{};
                    return axis == 0 ? p.x : p.y;
                },
                [&engine, id, axis](float v)
                {
                    SceneObject* c = engine.Resolve(id);
                    if (c == nullptr) return;
                    auto* r = c->GetComponent<RectTransform>();
                    const Vector2 p = r->AnchoredPosition();
                    r->SetAnchoredPosition(axis == 0 ? Vector2{v, p.y} : Vector2{p.x, v});
                },
                end, duration)
            .SetEase(e)
            .SetDelay(delay)
            .SetTarget(id)
            .OnComplete(done);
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

float UILoopScrollView::GetCurrentHeight() const
{
    return ContentPosition().y;
}

void UILoopScrollView::OnDragListener(Vector2 normalizedPosition)
{
    UpdateArrows();
    (void)normalizedPosition;
}

void UILoopScrollView::UpdateArrows()
{
    SceneObject* first = GetEngine().Resolve(m_PointingFirstArrow);
    SceneObject* end = GetEngine().Resolve(m_PointingEndArrow);
    if (first == nullptr && end == nullptr) return;
    SceneObject* content = GetEngine().Resolve(m_Content);
    const RectTransform* contentRect = content ? content->GetComponent<RectTransform>() : nullptr;
    if (contentRect == nullptr || m_ScrollRect == nullptr) return;
    const Vector2 view = ViewSize();
    const bool vertical = m_Direction == e_Direction::Vertical;
    const float excess = vertical ? contentRect->Size().y - view.y : contentRect->Size().x - view.x;
    const Vector2 n = m_ScrollRect->NormalizedPosition();
    bool showFirst = false, showEnd = false;
    Geometry::ArrowStates(vertical ? n.y : n.x, excess, showFirst, showEnd);
    if (first) first->SetActive(showFirst);
    if (end) end->SetActive(showEnd);
}

void UILoopScrollView::ResetComp()
{
    m_MaxCount = m_MinIndex = m_MaxIndex = -1;
    m_IsClearList = m_IsInited = m_isInited = false;
    m_Loading = false;
    if (m_ScrollRect) m_ScrollRect->RemoveAllListeners();
    // Callbacks still out (a template load) belong to the old set-up.
    m_Lifetime.Reset();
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

void UILoopScrollView::UpdateSize()
{
    const Vector2 view = ViewSize();
    m_PlaneWidth = view.x;
    m_PlaneHeight = view.y;
}

} // namespace Orvik
