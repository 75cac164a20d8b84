#include "ui/widgets/TipPanelUIPresenter.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIViews.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <tuple>
#include <utility>

namespace Orvik
{
using GameMain::UGUI::TipPanelItemPrefab;
using GameMain::UGUI::TipPanelUI;

const std::string& PropsItem::IconPath()
{
    if (iconPath.empty())
    {
        const DRItem* row = DataTableUtility::GetItemById(Id);
        if (row == nullptr)
            Platform::Log::Warning("TipPanelUI: item {0} has no Item row; its cell shows no icon", Id);
        else
            iconPath = AssetUtility::GetSpriteAsset("Item/" + row->Icon());
    }
    return iconPath;
}

void TipPanelUIPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (const auto* props = std::any_cast<PropsData>(&data))
        _propsData = *props;
    else
        Platform::Log::Error("TipPanelUI opened without PropsData");
    // Unplaced, the box would show a frame at the layout's spot with both pointers until its
    // cell template arrives.
    if (auto* view = dynamic_cast<TipPanelUI*>(BaseView); view != nullptr && view->Tip != nullptr)
        view->Tip->Object()->SetActive(false);
    UIHelp->LoadPrefab(UguiIPrefabName::TipPanelItem, [this](Platform::SceneObject* cell) { ShowTips(cell); });
}

void TipPanelUIPresenter::ShowTips(Platform::SceneObject* firstCell)
{
    auto* view = dynamic_cast<TipPanelUI*>(BaseView);
    if (view == nullptr || view->Tip == nullptr || view->TipList == nullptr || firstCell == nullptr) return;
    Platform::Engine& engine = firstCell->GetEngine();
    view->Tip->Object()->SetActive(true);
    // The pointers' places on the box's edges, as laid out, before any placement moves them.
    const Platform::SpriteRenderer* pointers[] = {view->TipItemBottom, view->TipItemTop};
    for (size_t i = 0; i < 2; ++i)
        if (pointers[i] != nullptr)
            if (const auto* r = pointers[i]->Object()->GetComponent<Platform::RectTransform>())
                m_PointerY[i] = r->AnchoredPosition().y;
    const int n = static_cast<int>(_propsData.PropsItems.size());
    Platform::SceneObject* previous = firstCell;
    Platform::SceneObject* row0 = view->TipList->Object();
    Platform::SceneObject* row1 = view->TipList1 != nullptr ? view->TipList1->Object() : row0;
    for (int i = 0; i < n; ++i)
    {
        Platform::SceneObject* cell = firstCell;
        if (i > 0)
        {
            if (_propsData.ShowAdd && view->TipAdd != nullptr)
            {
                Platform::SceneObject* add = engine.Instantiate(*view->TipAdd->Object(), row0);
                add->SetActive(true);
                add->SetLocalScale({1, 1, 1});
            }
            cell = engine.Instantiate(*previous, nullptr);
        }
        auto* prefab = cell->GetComponent<TipPanelItemPrefab>();
        if (prefab == nullptr) prefab = cell->AddComponent<TipPanelItemPrefab>(), prefab->Init();
        if (prefab->Num != nullptr) prefab->Num->SetText("");
        if (prefab->GoldNum != nullptr) prefab->GoldNum->SetText("");
        const bool second = _propsData.IsGrid && static_cast<double>(i) >= n * 0.5;
        cell->SetParent(second ? row1 : row0, false);
        cell->SetLocalPosition({0, 0, 0});
        cell->SetLocalScale({_propsData.ItemSize, _propsData.ItemSize, _propsData.ItemSize});
        PropsItem& item = _propsData.PropsItems[i];
        UIHelp->LoadSprite(item.IconPath(), prefab->Icon, {}, false);
        if (item.Id == 1001)
        {
            if (prefab->GoldNum != nullptr) prefab->GoldNum->SetText(std::to_string(item.Count));
        }
        else if (prefab->Num != nullptr)
            prefab->Num->SetText(fmt::format("X{0}", item.Count));
        if (item.Time != 0)
        {
            if (prefab->Num != nullptr) prefab->Num->SetText("");
            if (prefab->GoldNum != nullptr) prefab->GoldNum->SetText(ViewHelp::GetTimeBySecondToHOrM(item.Time));
        }
        m_Cells.push_back(cell);
        previous = cell;
    }
    if (n == 0) engine.Destroy(firstCell);
    auto setSpacing = [](Platform::SceneObject* row, float space)
    {
        if (auto* layout = row->GetComponent<Platform::HorizontalLayoutGroup>()) layout->spacing = space;
    };
    if (_propsData.IsGrid)
    {
        row1->SetActive(true);
        setSpacing(row0, _propsData.ItemSpace);
        setSpacing(row1, _propsData.ItemSpace);
    }
    else
        setSpacing(row0, _propsData.ItemSpace);
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*view->TipList);
    // The second row is sized to its own cells too: the box's width is measured on both.
    if (_propsData.IsGrid && view->TipList1 != nullptr)
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*view->TipList1);

    Platform::SceneObject* box = view->Tip->Object();
    auto place = [&](const Platform::Vector3& offset)
    {
        box->SetPosition(_propsData.TargetPos);
        box->SetLocalPosition(box->LocalPosition() + offset);
    };
    auto arrowsTo = [&](float worldX)
    {
        for (Platform::SpriteRenderer* arrow : {view->TipItemBottom, view->TipItemTop})
            if (arrow != nullptr) arrow->Object()->SetPosition({worldX, arrow->Object()->Position().y, 0});
    };
    auto show = [](Platform::SpriteRenderer* r, bool on)
    {
        if (r != nullptr) r->Object()->SetActive(on);
    };
    place(_propsData.Offset);
    const float y = box->Position().y;
    show(view->TipItemBottom, y < _propsData.centerPos.y);
    show(view->TipItemTop, y > _propsData.centerPos.y);
    arrowsTo(_propsData.TargetPos.x);
    if (view->TipDesTxt != nullptr)
    {
        view->TipDesTxt->Object()->SetActive(!_propsData.Content.empty());
        if (!_propsData.Content.empty() && Framework::HasLocalization() != nullptr)
            view->TipDesTxt->SetText(Framework::Localization().GetString(_propsData.Content));
    }
    // A description keeps the box at its own (or the anchored) width; without one the box
    // shrinks to its rows.
    if (auto* fitter = box->GetComponent<Platform::ContentSizeFitter>())
        fitter->horizontalFit = _propsData.Content.empty() ? Platform::ContentSizeFitter::FitMode::PreferredSize
                                                           : Platform::ContentSizeFitter::FitMode::Unconstrained;
    auto* rect = box->GetComponent<Platform::RectTransform>();
    if (_propsData.edge == Edge::Right && rect != nullptr)
    {
        // The height stays the box's own: the fitter of the art sizes it.
        rect->SetAnchorMin({1.0f, rect->AnchorMin().y});
        rect->SetAnchorMax({1.0f, rect->AnchorMax().y});
        rect->SetPivot({1.0f, 0.5f});
        rect->SetSizeDelta({_propsData.Width, rect->SizeDelta().y});
        box->SetPosition(_propsData.TargetPos);
        const bool above = view->Center != nullptr && box->Position().y > view->Center->Object()->Position().y;
        show(view->TipItemTop, above);
        show(view->TipItemBottom, !above);
        box->SetLocalPosition(box->LocalPosition() + (above ? _propsData.Offset : _propsData.BottomOffset));
        arrowsTo(_propsData.TargetPos.x);
        for (Platform::SpriteRenderer* arrow : {view->TipItemBottom, view->TipItemTop})
            if (arrow != nullptr)
            {
                Platform::Vector3 p = arrow->Object()->LocalPosition();
                arrow->Object()->SetLocalPosition({p.x + static_cast<float>(_propsData.PinOffset), p.y, p.z});
            }
    }
    else if (_propsData.edge == Edge::Left && rect != nullptr)
    {
        rect->SetAnchorMin({0.0f, rect->AnchorMin().y});
        rect->SetAnchorMax({0.0f, rect->AnchorMax().y});
        rect->SetPivot({0.0f, 0.5f});
        rect->SetSizeDelta({_propsData.Width, rect->SizeDelta().y});
        if (view->TipItemTop != nullptr)
        {
            const Platform::Vector3 p = view->TipItemTop->Object()->LocalPosition();
            view->TipItemTop->Object()->SetLocalPosition({100, p.y, 0});
        }
    }
    // A description's width holds only while the rows fit in it: a wider row widens the box.
    if (!_propsData.Content.empty() && rect != nullptr)
    {
        float rows = view->TipList->Size().x;
        if (view->TipList1 != nullptr && view->TipList1->Object()->ActiveSelf())
            rows = std::max(rows, view->TipList1->Size().x);
        const auto* group = box->GetComponent<Platform::LayoutGroup>();
        const float need = rows + (group != nullptr ? group->padding.left + group->padding.right : 0.0f);
        if (rect->SizeDelta().x < need) rect->SetSizeDelta({need, rect->SizeDelta().y});
    }
    if (rect != nullptr)
    {
        KeepOnScreen(*view, *rect);
        KeepRowsInSight(*view, *rect);
        AimPointer(*view, *rect);
    }
    if (m_Watcher == 0) m_Watcher = TimerMgr::LoopFrames([this] { Update(); });
}

// A long row would run off the screen: the box shrinks to the screen's width (less a margin)
// and then slides sideways inside it; the arrows stay on the target.
void TipPanelUIPresenter::KeepOnScreen(GameMain::UGUI::TipPanelUI& view, Platform::RectTransform& rect)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || view.UIObj == nullptr) return;
    Platform::SceneObject* box = rect.Object();
    // The rebuild sizes the box to its rows; it also puts the box back on its anchors, so the
    // placement above is kept across it.
    const Platform::Vector3 placed = box->Position();
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    box->SetPosition(placed);
    const auto* canvas = view.UIObj->GetComponent<Platform::Canvas>();
    const float factor = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    const float half = static_cast<float>(engine->ScreenSize().x) / factor * 0.5f - ScreenMargin;
    const auto span = [&]
    {
        const auto corners = rect.WorldCorners();
        return std::pair{view.UIObj->InverseTransformPoint(corners[0]).x,
                         view.UIObj->InverseTransformPoint(corners[2]).x};
    };
    auto [left, right] = span();
    if (right - left > 2.0f * half && right > left)
    {
        const float s = 2.0f * half / (right - left);
        const Platform::Vector3 scale = box->LocalScale();
        box->SetLocalScale({scale.x * s, scale.y * s, scale.z});
        std::tie(left, right) = span();
    }
    float shift = 0.0f;
    if (left < -half)
        shift = -half - left;
    else if (right > half)
        shift = half - right;
    // Upright too: a target near the screen's top or bottom edge must not push the box off it.
    const float halfHeight = static_cast<float>(engine->ScreenSize().y) / factor * 0.5f - ScreenMargin;
    const auto corners = rect.WorldCorners();
    const float bottom =
        std::min(view.UIObj->InverseTransformPoint(corners[0]).y, view.UIObj->InverseTransformPoint(corners[2]).y);
    const float top =
        std::max(view.UIObj->InverseTransformPoint(corners[0]).y, view.UIObj->InverseTransformPoint(corners[2]).y);
    float lift = 0.0f;
    if (top - bottom <= 2.0f * halfHeight)
    {
        if (bottom < -halfHeight)
            lift = -halfHeight - bottom;
        else if (top > halfHeight)
            lift = halfHeight - top;
        // Pushed back over its target, the box goes to the target's other side instead.
        const float target = view.UIObj->InverseTransformPoint(_propsData.TargetPos).y;
        if (lift < 0.0f && target >= bottom + lift && target <= top + lift)
            lift = target - TargetGap - top;
        else if (lift > 0.0f && target >= bottom + lift && target <= top + lift)
            lift = target + TargetGap - bottom;
    }
    if (shift == 0.0f && lift == 0.0f) return;
    const Platform::Vector3 from = view.UIObj->TransformPoint({0, 0, 0});
    const Platform::Vector3 to = view.UIObj->TransformPoint({shift, lift, 0});
    box->SetPosition(box->Position() + (to - from));
}

TipPanelUIPresenter::Span TipPanelUIPresenter::CanvasSpan(const TipPanelUI& view, const Platform::RectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    const Platform::Vector3 a = view.UIObj->InverseTransformPoint(corners[0]);
    const Platform::Vector3 b = view.UIObj->InverseTransformPoint(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A box over a row it must leave in sight moves upright to the nearest place that covers none
// of those rows, stays on the screen, covers no part it must keep clear and has none of the
// rows but the target's own between itself and its target (the pointer would seem to name that
// row instead). Where every such place covers a row, the box takes the one nearest its target.
void TipPanelUIPresenter::KeepRowsInSight(TipPanelUI& view, Platform::RectTransform& rect)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || view.UIObj == nullptr || (_propsData.KeepInSight.empty() && _propsData.KeepClear.empty()))
        return;
    const Span box = CanvasSpan(view, rect);
    // A row is what it draws: its pictures and texts, not its layout rectangle.
    const auto drawnSpans = [&](const std::vector<Platform::SceneObjectId>& ids)
    {
        std::vector<Span> spans;
        for (const Platform::SceneObjectId id : ids)
        {
            const Platform::SceneObject* row = engine->Resolve(id);
            if (row == nullptr || !row->ActiveInHierarchy()) continue;
            std::vector<Platform::Renderer*> parts;
            row->GetComponentsInChildren(parts);
            std::optional<Span> drawn;
            for (const Platform::Renderer* part : parts)
            {
                const auto* sprite = dynamic_cast<const Platform::SpriteRenderer*>(part);
                const auto* text = dynamic_cast<const Platform::TextLabel*>(part);
                if (!part->Enabled() || (sprite == nullptr && text == nullptr)) continue;
                if ((sprite != nullptr && sprite->GetColor().a <= 0.0f) || (text != nullptr && text->Text().empty()))
                    continue;
                const auto* r = part->Object()->GetComponent<Platform::RectTransform>();
                if (r == nullptr) continue;
                const Span s = CanvasSpan(view, *r);
                drawn = drawn ? Span{std::min(drawn->left, s.left), std::min(drawn->bottom, s.bottom),
                                     std::max(drawn->right, s.right), std::max(drawn->top, s.top)}
                              : s;
            }
            // Only rows across the box's width can be covered by it.
            if (drawn && drawn->right > box.left && drawn->left < box.right) spans.push_back(*drawn);
        }
        return spans;
    };
    const std::vector<Span> rows = drawnSpans(_propsData.KeepInSight);
    const std::vector<Span> clear = drawnSpans(_propsData.KeepClear);
    if (rows.empty() && clear.empty()) return;
    float reach = 0.0f; // the pointer's length: the room it needs between the box and the target
    for (const Platform::SpriteRenderer* arrow : {view.TipItemBottom, view.TipItemTop})
        if (arrow != nullptr)
            if (const auto* r = arrow->Object()->GetComponent<Platform::RectTransform>())
            {
                const Span s = CanvasSpan(view, *r);
                reach = std::max(reach, s.top - s.bottom);
            }
    const auto* canvas = view.UIObj->GetComponent<Platform::Canvas>();
    const float factor = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    const float halfHeight = static_cast<float>(engine->ScreenSize().y) / factor * 0.5f - ScreenMargin;
    const float target = view.UIObj->InverseTransformPoint(_propsData.TargetPos).y;
    constexpr float Slack = 0.5f; // a box moved to a row's edge touches it
    // Whether a place covers none of the rows; none for a place the box cannot take.
    const auto leavesRows = [&](float lift) -> std::optional<bool>
    {
        const float bottom = box.bottom + lift, top = box.top + lift;
        if (bottom < -halfHeight || top > halfHeight) return std::nullopt;
        // The pointer's way from the box's edge to the target; a moved box leaves the pointer room.
        const float from = target > top ? top : target, to = target > top ? target : bottom;
        if (to - from < (lift != 0.0f ? reach - Slack : 0.0f)) return std::nullopt;
        for (const Span& part : clear)
            if (part.bottom < top - Slack && part.top > bottom + Slack) return std::nullopt;
        bool free = true;
        for (const Span& row : rows)
        {
            // Only the target's own row may lie under the pointer.
            const bool holdsTarget = target >= row.bottom && target <= row.top;
            if (!holdsTarget && row.bottom < to - Slack && row.top > from + Slack) return std::nullopt;
            if (row.bottom < top - Slack && row.top > bottom + Slack) free = false;
        }
        return free;
    };
    if (leavesRows(0.0f) == true) return;
    // Against a row's or a kept part's edge, or as near the target as the pointer allows.
    std::vector<float> lifts = {0.0f, target - reach - box.top, target + reach - box.bottom};
    for (const std::vector<Span>* spans : {&rows, &clear})
        for (const Span& row : *spans)
            lifts.insert(lifts.end(), {row.bottom - box.top, row.top - box.bottom});
    // The nearest place that leaves the rows in sight; else the place nearest the target, the
    // pointer kept short where the rows leave no room.
    const auto rank = [&](float lift, bool free)
    {
        const float gap = std::max({0.0f, target - (box.top + lift), box.bottom + lift - target});
        return std::pair{!free, free ? std::fabs(lift) : gap};
    };
    std::optional<std::pair<bool, float>> best; // leaves the rows, lift
    for (const float lift : lifts)
        if (const std::optional<bool> free = leavesRows(lift))
            if (!best || rank(lift, *free) < rank(best->second, best->first)) best = std::pair{*free, lift};
    if (!best)
    {
        Platform::Log::Warning("TipPanelUI: no place on the screen keeps clear of its kept parts; the box stays");
        return;
    }
    if (!best->first)
        Platform::Log::Info("TipPanelUI: no place leaves the rows in sight; the box stands by its target");
    const Platform::Vector3 from = view.UIObj->TransformPoint({0, 0, 0});
    const Platform::Vector3 to = view.UIObj->TransformPoint({0, best->second, 0});
    rect.Object()->SetPosition(rect.Object()->Position() + (to - from));
}

// The pointer stands on the edge of the box that faces the target, as near the target's x as
// the box's rounded corners allow. A target beside or behind the box keeps the arrow the
// placement rules chose.
void TipPanelUIPresenter::AimPointer(GameMain::UGUI::TipPanelUI& view, Platform::RectTransform& rect)
{
    if (view.UIObj == nullptr) return;
    const auto corners = rect.WorldCorners();
    const Platform::Vector3 a = view.UIObj->InverseTransformPoint(corners[0]);
    const Platform::Vector3 b = view.UIObj->InverseTransformPoint(corners[2]);
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
    const Platform::Vector3 target = view.UIObj->InverseTransformPoint(_propsData.TargetPos);
    auto show = [](Platform::SpriteRenderer* r, bool on)
    {
        if (r != nullptr) r->Object()->SetActive(on);
    };
    if (target.y > top)
    {
        show(view.TipItemTop, true);
        show(view.TipItemBottom, false);
    }
    else if (target.y < bottom)
    {
        show(view.TipItemTop, false);
        show(view.TipItemBottom, true);
    }
    // The right-anchored box shifts its arrows by its pin offset (in the box's own units).
    const float scale = std::fabs(rect.Object()->LocalScale().x);
    float x = target.x + (_propsData.edge == Edge::Right ? static_cast<float>(_propsData.PinOffset) * scale : 0.0f);
    const float inset = std::min(PointerInset * scale, (right - left) * 0.5f);
    x = std::clamp(x, left + inset, right - inset);
    // Set on their anchors: a world position would keep the offset from the box's middle it had
    // before the box took its final height.
    const float local = rect.Object()->InverseTransformPoint(view.UIObj->TransformPoint({x, 0, 0})).x;
    const float anchoredX = local - (0.5f - rect.Pivot().x) * rect.Size().x;
    const std::pair<Platform::SpriteRenderer*, float> arrows[] = {{view.TipItemBottom, m_PointerY[0]},
                                                                  {view.TipItemTop, m_PointerY[1]}};
    for (const auto& [arrow, y] : arrows)
        if (arrow != nullptr)
            if (auto* r = arrow->Object()->GetComponent<Platform::RectTransform>())
                r->SetAnchoredPosition({anchoredX, y});
}

void TipPanelUIPresenter::Update()
{
    auto* view = dynamic_cast<TipPanelUI*>(BaseView);
    Platform::Engine* engine = Platform::Engine::Current();
    if (view == nullptr || view->Tip == nullptr || engine == nullptr || !engine->GetInput().PointerDown()) return;
    // The box's corners on the screen (pixels, origin bottom-left) through its canvas.
    const auto* canvas = view->UIObj->GetComponent<Platform::Canvas>();
    const float factor = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    const Platform::Vector2Int screen = engine->ScreenSize();
    const auto corners = view->Tip->Object()->GetComponent<Platform::RectTransform>()->WorldCorners();
    const Platform::Vector3 low = view->UIObj->InverseTransformPoint(corners[0]);
    const Platform::Vector3 high = view->UIObj->InverseTransformPoint(corners[2]);
    const Platform::Vector2 p = engine->GetInput().PointerPosition();
    const float left = screen.x * 0.5f + low.x * factor, right = screen.x * 0.5f + high.x * factor;
    const float bottom = screen.y * 0.5f + low.y * factor, top = screen.y * 0.5f + high.y * factor;
    if (p.x >= left && p.x <= right && p.y >= bottom && p.y <= top) return;
    TimerMgr::Stop(m_Watcher);
    m_Watcher = 0;
    Close();
}

void TipPanelUIPresenter::OnClose()
{
    if (m_Watcher != 0) TimerMgr::Stop(m_Watcher);
    m_Watcher = 0;
    m_Cells.clear();
    PresenterBase::OnClose();
}
} // namespace Orvik
