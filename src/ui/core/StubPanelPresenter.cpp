/*
 * Fills two text labels when the panel shows: the title from the panel's name and the body from
 * DataText, which turns the type-erased open data into a string.
 */
#include "ui/core/StubPanelPresenter.h"

#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/UINameTables.h"
#include "ui/core/ViewBase.h"

#include <nlohmann/json.hpp>

namespace Orvik
{
std::string StubPanelPresenter::DataText(const std::any& data)
{
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // the exact type only: a long or a const char* falls through to the type name in brackets.
    if (!data.has_value()) return {};
    if (const auto* json = std::any_cast<nlohmann::json>(&data)) return json->dump();
    if (const auto* text = std::any_cast<std::string>(&data)) return *text;
    if (const auto* number = std::any_cast<int>(&data)) return std::to_string(*number);
    if (const auto* flag = std::any_cast<bool>(&data)) return *flag ? "true" : "false";
    return std::string("(") + data.type().name() + ")";
}

void StubPanelPresenter::OnShow()
{
    // A missing view, child or label just leaves that text unset.
    if (BaseView == nullptr || BaseView->UIObj == nullptr) return;
    Platform::SceneObject* root = BaseView->UIObj;
    if (Platform::SceneObject* title = FindChildByName(root, "_StubTitle"))
        if (auto* label = title->GetComponent<Platform::TextLabel>())
            label->SetText(UguiIHelp::GetUIEnumToString(GetName()));
    if (Platform::SceneObject* body = FindChildByName(root, "_StubData"))
        if (auto* label = body->GetComponent<Platform::TextLabel>()) label->SetText(DataText(userData));
}
} // namespace Orvik
