/*
 * Builds and moves the row visuals of the ranking panels and makes up names for preview rivals.
 * RankingList prepares the scroll node, PinnedRowWanted reads the resulting list's position, and
 * SlideIn and DrawAbove act on single bars or subtrees. The two lift functions share a small
 * component on the lifted object that remembers its laid-out position, so repeated lifts do not
 * add up. PreviewRivalNames stands apart and needs only the name table and the dictionary.
 */
#include "liveops/ranked/RankedRows.h"

#include "config/datatable/rows/DRNames.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/list/UILoopScrollView.h"

#include <numeric>
#include <set>

namespace Orvik::Ranked
{
UILoopScrollView* RankingList(Platform::RectTransform* scroll, Platform::RectTransform* content, UguiIPrefabName prefab,
                              const char* binder, std::function<bool(Platform::SceneObject&)> hasBinder)
{
    if (scroll == nullptr || scroll->Object() == nullptr) return nullptr;
    Platform::SceneObject* view = scroll->Object();
    auto* scrollRect = view->GetComponent<Platform::ScrollRect>();
    if (scrollRect == nullptr) scrollRect = view->AddComponent<Platform::ScrollRect>();
    // The content is linked on every call that brings one, before the early return below, so a
    // list made earlier still follows a new content node.
    if (content != nullptr) scrollRect->SetContent(content->Object()->Id());
    if (auto* list = view->GetComponent<UILoopScrollView>()) return list;
    auto* list = view->AddComponent<UILoopScrollView>();
    list->m_Direction = e_Direction::Vertical;
    list->m_Row = 1;
    list->m_Spacing = 0.0f;
    list->m_IsShowArrow = false;
    list->CellPrefabName = static_cast<int32_t>(prefab);
    // The callback keeps `binder` as a bare pointer, so the text must outlive the list; a string
    // literal does. The hasBinder test keeps a cell copied with its binder from being attached a
    // second time.
    list->m_CellInit = [binder, hasBinder = std::move(hasBinder)](Platform::SceneObject* cell)
    {
        if (cell != nullptr && !(hasBinder && hasBinder(*cell))) TemplateRegistry::Instance().Attach(*cell, binder);
    };
    return list;
}

std::optional<bool> PinnedRowWanted(const UILoopScrollView& list, int index)
{
    if (list.GetCurrentHeight() < 0.0f) return std::nullopt;
    return list.GetCurMovePos(AnimType::Bottom) < list.GetIndexPos(index, AnimType::Bottom);
}

Platform::Tween SlideIn(Platform::SceneObject* bar, float duration, float delay)
{
    Platform::Engine* engine = Platform::Engine::Current();
    auto* rect = bar ? bar->GetComponent<Platform::RectTransform>() : nullptr;
    if (engine == nullptr || rect == nullptr) return {};
    // The start is set in anchored coordinates but the tween below drives world x. The extra 20
    // leaves a gap beyond the bar's own width.
    rect->SetAnchoredPosition({rect->Size().x + 20.0f, rect->AnchoredPosition().y});
    // The tween holds the id, not the pointer, and resolves it at each step, so a bar destroyed
    // during the slide or its delay is simply skipped.
    const Platform::SceneObjectId id = bar->Id();
    return engine->Tweens()
        .To(
            [engine, id]
            {
                Platform::SceneObject* o = engine->Resolve(id);
                return o ? o->Position().x : 0.0f;
            },
            [engine, id](float x)
            {
                if (Platform::SceneObject* o = engine->Resolve(id))
                {
                    Platform::Vector3 p = o->Position();
                    p.x = x;
                    o->SetPosition(p);
                }
            },
            0.0f, duration)
        .SetEase(Platform::Ease::Linear)
        .SetDelay(delay)
        .SetTarget(id);
}
void DrawAbove(Platform::SceneObject* root, int order)
{
    if (root == nullptr) return;
    std::vector<Platform::Renderer*> renderers;
    root->GetComponentsInChildren(renderers, true);
    // Orders are only raised: a renderer already above `order` keeps its place, while all those
    // below it end up level with each other.
    for (Platform::Renderer* r : renderers)
        if (r->SortingOrder() < order) r->SetSortingOrder(order);
}

namespace
{
// The laid-out values a lift starts from.
class LaidOutEdges final : public Platform::Clonable<LaidOutEdges>
{
public:
    // Each value is recorded at the first lift of its own kind and then kept. An edge lift can
    // also change the anchored y, so a y first recorded after one includes that shift.
    std::optional<float> bottom, y;
};

LaidOutEdges& Edges(Platform::RectTransform& rect)
{
    return *rect.Object()->GetOrAddComponent<LaidOutEdges>();
}
} // namespace

float OffsetMinY(const Platform::RectTransform& rect)
{
    return rect.AnchoredPosition().y - rect.SizeDelta().y * rect.Pivot().y;
}

void LiftLowerEdge(Platform::RectTransform& rect, float lift)
{
    LaidOutEdges& edges = Edges(rect);
    if (!edges.bottom) edges.bottom = OffsetMinY(rect);
    // `by` is the distance from where the edge stands now, not from the layout, so the same lift
    // twice moves nothing and a lift of 0 restores the layout. Height 100, pivot 0.5 and y 0 put
    // the edge at -50; a lift of 20 gives height 80 and y 10, so the lower edge is at -30 and the
    // upper one still at 50.
    const float by = *edges.bottom + lift - OffsetMinY(rect);
    const Platform::Vector2 size = rect.SizeDelta(), at = rect.AnchoredPosition();
    rect.SetSizeDelta({size.x, size.y - by});
    rect.SetAnchoredPosition({at.x, at.y + by * (1.0f - rect.Pivot().y)});
}

void LiftAnchoredY(Platform::RectTransform& rect, float lift)
{
    LaidOutEdges& edges = Edges(rect);
    if (!edges.y) edges.y = rect.AnchoredPosition().y;
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, *edges.y + lift});
}
namespace
{
// A stand-in rival's name, numbered, in the player's language.
std::string Numbered(const char* key, int number)
{
    if (Framework::HasLocalization() == nullptr) return std::string(key) + " " + std::to_string(number);
    return Framework::Localization().GetString(key, number);
}
} // namespace

std::vector<std::string> PreviewRivalNames(size_t count, const std::string& own, const char* numberedKey)
{
    std::vector<std::string> table;
    if (Platform::DataTableComponent* store = Framework::HasDataTable())
        if (const auto* rows = store->GetDataTable<DRNames>())
            for (const DRNames* r : rows->GetAllDataRows())
                if (r != nullptr && !r->EnglishNames().empty() && r->EnglishNames() != own)
                    table.push_back(r->EnglishNames());
    // A step through the table that is prime to its length visits every row once; the names
    // then do not read down the board in alphabetical order.
    size_t step = 7;
    // The greatest common divisor with 0 is the step itself, so an empty table would keep this
    // loop running for ever. For 21 names the step 7 shares a factor and becomes 8.
    while (!table.empty() && std::gcd(step, table.size()) != 1)
        ++step;
    std::vector<std::string> names;
    std::set<std::string> taken;
    // One full round of the table is the limit; a name that stands in several rows is taken once,
    // which can leave the list short of `count`.
    for (size_t i = 0; i < table.size() && names.size() < count; ++i)
        if (taken.insert(table[(i * step) % table.size()]).second) names.push_back(table[(i * step) % table.size()]);
    if (names.size() < count)
        Platform::Log::Warning("Names: {0} distinct names for {1} rivals; the rest are numbered", names.size(), count);
    // Numbering goes on from the names already found: after three table names the first numbered
    // one is 4.
    for (int n = static_cast<int>(names.size()) + 1; names.size() < count; ++n)
    {
        std::string name = Numbered(numberedKey, n);
        // A dictionary without the key gives one text for every number.
        if (!taken.insert(name).second) taken.insert(name += " " + std::to_string(n));
        names.push_back(std::move(name));
    }
    return names;
}
} // namespace Orvik::Ranked
