#pragma once
// What the fail-chain panels need of the level helpers and the level configuration, filled
// by whoever owns them. Unfilled: no difficulty (normal) and nothing opens next.

#include <functional>

namespace Orvik::Level
{

struct FailPanelSeams
{
    std::function<int()> GetDifficultyByGameType; // 0 normal, 1 hard, 2 super hard
    std::function<void()> OpenAddStepPanel;       // the level helper's next step of the chain

    static FailPanelSeams& Current();
    static void Set(FailPanelSeams seams) { Current() = std::move(seams); }
};

// Registers the presenters of this folder's panels with the panel registry.
void RegisterFailPanels();

} // namespace Orvik::Level
