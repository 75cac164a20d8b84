/*
 * Serves fixed tables that tell the pop-up queue each panel's priority, which panels stay
 * uncounted and which are dropped at the end of a run. The lists are built on first use and then
 * shared by reference, so nothing here changes at run time. IsIgnored and GetPanelOrder are linear
 * searches over them. Every panel in the two name lists also has a priority row.
 */
#include "ui/core/PanelConfig.h"

#include "platform/core/Log.h"
#include "ui/core/UINameTables.h"

#include <algorithm>

namespace Orvik
{
const std::vector<std::pair<UIName, int>>& PanelConfig::PanelTable()
{
    // Lookup goes by name, so the descending order of the rows is only for reading. Priorities
    // need not be unique: TaskPanel, FullLevelPanel and AdvertisingPanel all give 100.
    static const std::vector<std::pair<UIName, int>> table = {
        {UIName::FullLevelStartAnim, 210},
        {UIName::OneHourMatchHeart, 200},
        {UIName::FullLevelFlyCup, 200},
        {UIName::PushOffAnimPanel, 150},
        {UIName::MasterChefAni, 140},
        {UIName::SailingRaceAnimPanel, 136},
        {UIName::OneHourMatchAnimPanel, 135},
        {UIName::MatchPassAnim, 130},
        {UIName::SailingRacePanel, 129},
        {UIName::MatchPassFinishUI, 125},
        {UIName::MatchPassStartUI, 120},
        {UIName::TownMainAnim, 120},
        {UIName::MatchPassMainUI, 115},
        {UIName::SailingRacePreparePanel, 110},
        {UIName::TaskPanel, 100},
        {UIName::FullLevelPanel, 100},
        {UIName::AdvertisingPanel, 100},
        {UIName::GetReMarkPanel, 95},
        {UIName::IceBagsPanel, 90},
        {UIName::PushOffDetailsPanel, 80},
        {UIName::PushOffGiftPanel, 79},
        {UIName::OneHourMatchStart, 76},
        {UIName::OneHourMatchPanel, 75},
        {UIName::MasterChefRule, 75},
        {UIName::MasterChefMain, 71},
        {UIName::ContinuousBoxesPanel, 70},
        {UIName::GiftRewardPanel, 60},
        {UIName::TurnPlatePanel, 55},
        {UIName::SignPanel, 50},
    };
    return table;
}

const std::vector<UIName>& PanelConfig::IgnorePanel()
{
    static const std::vector<UIName> list = {
        UIName::MasterChefAni,     UIName::MatchPassAnim,      UIName::PushOffAnimPanel,     UIName::TownMainAnim,
        UIName::OneHourMatchHeart, UIName::FullLevelStartAnim, UIName::SailingRaceAnimPanel, UIName::FullLevelFlyCup};
    return list;
}

const std::vector<UIName>& PanelConfig::OneOffPanel()
{
    static const std::vector<UIName> list = {UIName::OneHourMatchPanel, UIName::SailingRacePanel,
                                             UIName::SailingRacePreparePanel};
    return list;
}

bool PanelConfig::IsIgnored(UIName name)
{
    // The two calls yield iterators into the same vector only because IgnorePanel returns a
    // reference to its static list; returning by value would break the search.
    return std::find(IgnorePanel().begin(), IgnorePanel().end(), name) != IgnorePanel().end();
}

std::optional<int> PanelConfig::GetPanelOrder(UIName name)
{
    // The first matching row wins, so a second row for the same panel would have no effect.
    for (const auto& [panel, order] : PanelTable())
        if (panel == name) return order;
    Platform::Log::Error("No pop-up priority for {0}", UguiIHelp::GetUIEnumToString(name));
    // An empty result keeps a missing row distinct from a real number, so callers must check it
    // before use.
    return std::nullopt;
}
} // namespace Orvik
