#pragma once
// The framework's UI forms, kept minimal: only the framework dialog would use them and
// every procedure answers dialogs natively, so a form is a record with no view. Opening
// returns a serial id; the form counts as shown at once.

#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceTypes.h"

#include <map>
#include <string>
#include <vector>

namespace Platform
{
struct UIForm
{
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    int Priority = 0;
    bool PauseCoveredUIForm = false;
    Platform::UserData UserData = nullptr;
};

class UIComponent final : public FrameworkComponent
{
public:
    static constexpr int DefaultPriority = 50;

    bool AddUIGroup(const std::string& groupName, int depth = 0);
    bool HasUIGroup(const std::string& groupName) const { return m_Groups.count(groupName) != 0; }
    int UIGroupDepth(const std::string& groupName) const;

    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority = DefaultPriority,
                   bool pauseCoveredUIForm = false, UserData userData = nullptr);
    bool HasUIForm(int serialId) const { return m_Forms.count(serialId) != 0; }
    bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
    // Forms open at once, so none is ever loading.
    bool IsLoadingUIForm(int serialId) const { return false; }
    bool IsLoadingUIForm(const std::string& uiFormAssetName) const { return false; }
    const UIForm* GetUIForm(int serialId) const;
    const UIForm* GetUIForm(const std::string& uiFormAssetName) const;
    std::vector<const UIForm*> GetAllLoadedUIForms() const;
    bool CloseUIForm(int serialId);
    void CloseAllLoadedUIForms() { m_Forms.clear(); }

    void Shutdown() override { m_Forms.clear(); }

private:
    std::map<std::string, int> m_Groups;
    std::map<int, UIForm> m_Forms; // by serial id: open order
    int m_NextSerialId = 0;
};
} // namespace Platform
