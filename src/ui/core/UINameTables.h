#pragma once
// The panel and template name tables (generated from the layouts) and the lazy registry of
// one view per panel.

#include "ui/generated/UIName.h"
#include "ui/generated/UguiIPrefabName.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik
{
class ViewBase;

struct UINameGen
{
    // Each call builds a new table.
    static std::map<UIName, std::unique_ptr<ViewBase>> RegisterUIEnumType();
    static std::map<std::string, std::unique_ptr<ViewBase>> RegisterUIStringType();
    static std::map<UIName, std::string> UINameToString();
    // The asset folder of a panel ("Common"); empty for None.
    static const char* FolderOf(UIName name);
};

struct UIPrefabNameGen
{
    static const std::map<UguiIPrefabName, std::string>& PrefabUrl();
    static std::optional<std::string> GetPath(UguiIPrefabName name)
    {
        auto found = PrefabUrl().find(name);
        if (found == PrefabUrl().end()) return std::nullopt;
        return found->second;
    }
    static std::string NameOf(UguiIPrefabName name);
    static UguiIPrefabName FromName(std::string_view name);
};

struct UguiIHelp
{
    // The shared view of a panel; null for None and values outside the table.
    static ViewBase* GetUITypeEnum(UIName name);
    static ViewBase* GetUITypeByString(const std::string& name);
    static std::string GetUIEnumToString(UIName name);
    // The panel of a name string; None when there is none.
    static UIName GetUIEnumByString(std::string_view name);
};
} // namespace Orvik
