#pragma once
// The won screens' reward pills: a coin, star or cup with its figure beside it, on a dark pill.
// The pill is as wide as its icon and figure with a margin each side, and they stand centred in
// it; the pills of a row share the widest one's width and stand side by side round the middle
// of the pills' holder. The icon and its figure hang under another holder than the pill (they
// are drawn over the celebration), so places go through world space.

#include <vector>

namespace Platform
{
class Component;
class SceneObject;
} // namespace Platform

namespace Orvik::Level
{

struct RewardPill
{
    Platform::SceneObject* pill = nullptr;   // the pill's picture
    Platform::SceneObject* icon = nullptr;   // its picture, the figure's parent
    Platform::SceneObject* figure = nullptr; // a label, left aligned beside the icon
};

namespace RewardPills
{
constexpr float Margin = 24.0f;  // between the pill's end and its icon or figure
constexpr float Spacing = 10.0f; // between the icon and its figure
constexpr float RowGap = 24.0f;  // between two pills of a row

// Lays the row out after its figures were set (again after a figure changed). Pills without a
// pill, icon or a figure label are left where the layout put them, with a logged warning.
void Fit(const std::vector<RewardPill>& row);
// A pill of a won panel: its picture by its path under the panel, its icon and figure as bound.
RewardPill PillOf(const Platform::SceneObject* panel, const char* pillPath, const Platform::Component* icon,
                  const Platform::Component* figure);
} // namespace RewardPills

} // namespace Orvik::Level
