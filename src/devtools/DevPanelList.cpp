#include "devtools/DevPanelList.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/core/PrefabBase.h"
#include "ui/core/TemplateRegistry.h"

namespace Orvik
{
UILoopScrollView* MakeDevPanelList(Platform::RectTransform* node, int32_t cellTemplate, const char* templateName,
                                   UILoopScrollView::FillCallBack fill)
{
    if (node == nullptr || node->Object() == nullptr) return nullptr;
    Platform::SceneObject* view = node->Object();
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
    list->m_Spacing = 15.0f;
    list->m_Direction = e_Direction::Vertical;
    list->m_Row = 3;
    list->m_IsShowArrow = false;
    list->CellPrefabName = cellTemplate;
    // A copy carries no binder of its own: without one the fill finds no caption to write.
    list->m_CellInit = [templateName](Platform::SceneObject* cell)
    {
        if (cell != nullptr && cell->GetComponent<PrefabBase>() == nullptr)
            TemplateRegistry::Instance().Attach(*cell, templateName);
    };
    list->Init(std::move(fill));
    return list;
}
} // namespace Orvik
