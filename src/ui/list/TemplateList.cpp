/*
 * Builds a vertical recycling list on a node: scroll view, content stretched along the top edge,
 * then the list, which is set up before Init receives the fill callback.
 */
#include "ui/list/TemplateList.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/core/PrefabBase.h"
#include "ui/core/TemplateRegistry.h"

namespace Orvik
{
UILoopScrollView* MakeTemplateList(Platform::RectTransform* node, int32_t cellTemplate, const char* templateName,
                                   int perRow, float spacing, UILoopScrollView::FillCallBack fill)
{
    if (node == nullptr || node->Object() == nullptr) return nullptr;
    Platform::SceneObject* view = node->Object();
    // An existing list comes back unchanged; the other arguments, fill included, are then ignored.
    if (auto* existing = view->GetComponent<UILoopScrollView>()) return existing;
    auto* scroll = view->AddComponent<Platform::ScrollRect>();
    Platform::SceneObject* content = node->GetEngine().CreateObject("Content", view);
    auto* contentRect = content->AddComponent<Platform::RectTransform>();
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0, 1});
    contentRect->SetSizeDelta({0, node->SizeDelta().y});
    scroll->SetContent(content->Id());
    auto* list = view->AddComponent<UILoopScrollView>();
    list->m_Spacing = spacing;
    list->m_Direction = e_Direction::Vertical;
    list->m_Row = perRow;
    list->m_IsShowArrow = false;
    list->CellPrefabName = cellTemplate;
    // Captures the pointer, not the characters, so templateName must outlive the list, as a string
    // literal does. Cells that already have a binder are left alone.
    list->m_CellInit = [templateName](Platform::SceneObject* cell)
    {
        if (cell != nullptr && cell->GetComponent<PrefabBase>() == nullptr)
            TemplateRegistry::Instance().Attach(*cell, templateName);
    };
    // Comes last, because the settings above have to be in place before set-up starts.
    list->Init(std::move(fill));
    return list;
}
} // namespace Orvik
