#include "level/minigame/MiniGameScreenSeams.h"

#include "level/LevelHelperBridge.h"
#include "level/minigame/MiniGameLevelHelper.h"
#include "level/minigame/MiniGameStartPresenter.h"
#include "level/minigame/MiniGameViewPresenter.h"
#include "ui/core/PresenterRegistry.h"

namespace Orvik::Level
{

MiniGameScreenSeams& MiniGameScreenSeams::Current()
{
    static MiniGameScreenSeams seams;
    return seams;
}

void PlayMiniGameFromTask(const std::function<void()>& closeTaskPanel)
{
    LevelHelperBridge& bridge = LevelHelperBridge::Instance();
    LevelHelperBase* helper = bridge.Current();
    MiniGameLevelHelperBase::ClickEntrancePlayTrack(helper ? helper->Services().analytics : nullptr);
    bridge.OpenStartLevelPanel(LevelHelperType::Cooking);
    if (closeTaskPanel) closeTaskPanel();
}

void RegisterMiniGamePanels()
{
    PresenterRegistry::Register(UIName::MiniGameView, [] { return std::make_unique<MiniGameViewPresenter>(); });
    PresenterRegistry::Register(UIName::MiniGameStart, [] { return std::make_unique<MiniGameStartPresenter>(); });
}

} // namespace Orvik::Level
