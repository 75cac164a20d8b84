/*
 * Keeps a table of group depths and a table of open forms by serial id; opening checks the group
 * and adds a record, closing erases it, and lookups read the records in place.
 */
#include "platform/framework/UIComponent.h"

#include "platform/core/Check.h"

namespace Platform
{
bool UIComponent::AddUIGroup(const std::string& groupName, int depth)
{
    CHECK_OR_RETURN(!groupName.empty(), false, "UI group name is invalid.");
    // emplace never overwrites, so adding a known name returns false and keeps the first depth.
    return m_Groups.emplace(groupName, depth).second;
}

int UIComponent::UIGroupDepth(const std::string& groupName) const
{
    auto found = m_Groups.find(groupName);
    // 0 is also a valid depth; HasUIGroup tells an unknown group from one at 0.
    return found == m_Groups.end() ? 0 : found->second;
}

int UIComponent::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                            bool pauseCoveredUIForm, UserData userData)
{
    CHECK_OR_RETURN(!uiFormAssetName.empty(), 0, "UI form asset name is invalid.");
    CHECK_OR_RETURN(HasUIGroup(uiGroupName), 0, "UI group '{0}' is not exist.", uiGroupName);
    UIForm form;
    // Ids start at 1, as 0 reports a refused open.
    form.SerialId = ++m_NextSerialId;
    form.UIFormAssetName = uiFormAssetName;
    form.UIGroupName = uiGroupName;
    form.Priority = priority;
    form.PauseCoveredUIForm = pauseCoveredUIForm;
    form.UserData = userData;
    m_Forms.emplace(form.SerialId, form);
    return form.SerialId;
}

const UIForm* UIComponent::GetUIForm(int serialId) const
{
    auto found = m_Forms.find(serialId);
    return found == m_Forms.end() ? nullptr : &found->second;
}

const UIForm* UIComponent::GetUIForm(const std::string& uiFormAssetName) const
{
    // The map runs by ascending id, so with several forms of one asset the oldest wins.
    for (const auto& [serial, form] : m_Forms)
        if (form.UIFormAssetName == uiFormAssetName) return &form;
    return nullptr;
}

// The pointers lead into m_Forms: opening more forms leaves them valid, closing a form ends its
// own.
std::vector<const UIForm*> UIComponent::GetAllLoadedUIForms() const
{
    std::vector<const UIForm*> forms;
    for (const auto& [serial, form] : m_Forms)
        forms.push_back(&form);
    return forms;
}

bool UIComponent::CloseUIForm(int serialId)
{
    return m_Forms.erase(serialId) != 0;
}
} // namespace Platform
