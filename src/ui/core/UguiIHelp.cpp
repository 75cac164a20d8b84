/*
 * Finds panels by enum value or by name in tables that are each built at the first lookup and kept
 * for the process. The view tables own their views and callers get plain pointers they must not
 * delete. The two hold separate objects, so a view found by name isn't the one found by enum
 * value.
 */
#include "ui/core/UINameTables.h"
#include "ui/core/ViewBase.h"

namespace Orvik
{
namespace
{
std::map<UIName, std::unique_ptr<ViewBase>>& EnumType()
{
    // Returned by reference, since find() and end() in the caller must come from the same map.
    static std::map<UIName, std::unique_ptr<ViewBase>> map = UINameGen::RegisterUIEnumType();
    return map;
}
} // namespace

ViewBase* UguiIHelp::GetUITypeEnum(UIName name)
{
    auto found = EnumType().find(name);
    return found == EnumType().end() ? nullptr : found->second.get();
}

ViewBase* UguiIHelp::GetUITypeByString(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<ViewBase>> map = UINameGen::RegisterUIStringType();
    auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.get();
}

std::string UguiIHelp::GetUIEnumToString(UIName name)
{
    static const std::map<UIName, std::string> map = UINameGen::UINameToString();
    auto found = map.find(name);
    return found == map.end() ? std::string() : found->second;
}

UIName UguiIHelp::GetUIEnumByString(std::string_view name)
{
    static const std::map<UIName, std::string> map = UINameGen::UINameToString();
    // The scan follows the enum order, so if two panels shared a name, the lower value would win.
    for (const auto& [value, text] : map)
        if (text == name) return value;
    return UIName::None;
}
} // namespace Orvik
