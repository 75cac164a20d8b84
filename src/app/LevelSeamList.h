#pragma once
// The level's own seam slots that no other composition fills, and the check-list entries of
// the level's seam tables (see src/app/README.md, "Seams").

#include "level/result/FailPanelSeams.h"
#include "match/session/level/LevelConfigModel.h"

namespace Orvik::App
{
// The store side of the out-of-lives panel, the conditions, the win streak's hooks and the
// named stand-ins of the level screens. Call before the level screens' defaults.
void FillLevelScreenStore();
// The fail chain's side offers (the add-moves video, the battle pass) and what a quit loses.
void FillFailChainOffers(Level::FailPanelSeams& seams);
// The league answers of the level configuration.
void FillLevelConfigLeague(LevelConfigServices& services);
// One lister per level seam table; the start-up check reads them.
void RegisterLevelSeamLists();
} // namespace Orvik::App
