#pragma once
// The calls the level screens make into the level helpers and the shop, as slots that the app
// fills (the level helper bridge, the wallet). An empty slot does nothing: no purchase is
// made, and a purchase without its slot fails.

#include "level/panels/PanelPress.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Level
{

#define LEVEL_PANEL_SERVICES(X)                                                                                        \
    X(isGameScene, bool())                                                                                             \
    X(difficulty, int()) /* LevelConfigModel.GetDifficultyByGameType */                                                \
    X(coins, int64_t())                                                                                                \
    /* LevelHelperBridge.BuyPropItem: done(ok, failure code). */                                                       \
    X(buyPropItem, void(int itemId, int goodId, int num, PanelPress::Done done))                                       \
    X(openBuyCoinPanel, void())                                                                                        \
    X(showTip, void(const std::string& key)) /* ErrorCodeDesc.ShowTip */                                               \
    X(buySuccessSelect, void(int itemId))    /* BuySuccessSelectEventArgs, at once */

struct LevelPanelServices
{
    SEAM_TABLE(LevelPanelServices, LEVEL_PANEL_SERVICES)
};

LevelPanelServices& GetLevelPanelServices();
// Publishes BuySuccessSelectEventArgs at once (the screens' answer to a bought booster).
void PublishBuySuccessSelect(int itemId);

// Helpers of the level screens.
namespace LevelPanels
{
std::string Localized(const std::string& key); // the key itself without a localization
void PlaySound(int id);                        // nothing without a sound component
// A copy of the template at the path under the holder, at the scale and local position zero; when
// the manifest has no such template, the error (its {0} the path) is logged and nothing is made.
Platform::SceneObject* CopyTemplateUnder(const std::string& path, Platform::SceneObject* holder, float scale,
                                         const char* missingError);
} // namespace LevelPanels

// Registers the presenters of the level screens with the panel manager.
void RegisterLevelPanels();

} // namespace Orvik::Level
