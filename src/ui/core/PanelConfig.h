#pragma once
// The pop-up queue's configuration: groups, the limit of counted pops, the priorities and
// the panels that are not counted or are dropped when a run ends.

#include "ui/generated/UIName.h"

#include <functional>
#include <optional>
#include <vector>

namespace Orvik
{
struct PanelConfig
{
    static constexpr int TownGroup = 1;
    static constexpr int ShopGroup = 2;
    static constexpr int SceneMaxCount = 2;

    static const std::vector<std::pair<UIName, int>>& PanelTable();
    static const std::vector<UIName>& IgnorePanel();
    static const std::vector<UIName>& OneOffPanel();
    static bool IsIgnored(UIName name);
    // The priority of a panel; none (with the error "No pop-up priority for" and the name) without a row.
    static std::optional<int> GetPanelOrder(UIName name);
};

// One queued pop-up.
struct PanelInfo
{
    PanelInfo(UIName componentName, std::function<void()> openAction, int order)
        : ComponentName(componentName), OpenAction(std::move(openAction)), Order(order)
    {
    }
    UIName ComponentName;
    std::function<void()> OpenAction;
    int Order;
};
} // namespace Orvik
