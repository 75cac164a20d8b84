/*
 * Keeps the one table of calls that the fail panels share, and the helpers that stand in where a
 * part of the game is not there. Missing localization gives back the key, missing sound stays
 * silent, and a difficulty out of range becomes normal. For a purchase, the table's calls are
 * copied and the empty slots filled, so a panel can call them without testing each one.
 * Registration links the panel names to the presenters that drive them.
 */
#include "level/result/FailPanelSeams.h"

#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "level/result/AddStepPanelPresenter.h"
#include "level/result/ContinuePanelPresenter.h"
#include "level/result/LevelGetRewardPanelPresenter.h"
#include "level/result/NoMatchFailLevelPanelPresenter.h"
#include "level/result/NoStepPanelPresenter.h"
#include "level/result/QuitLevelPanelPresenter.h"
#include "level/result/TryAgainPanelPresenter.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/PresenterRegistry.h"

namespace Orvik::Level
{

FailPanelSeams& FailPanelSeams::Current()
{
    // Built on the first call, so it does not depend on the order of static initialisation. Set
    // assigns into this same object, so a reference taken earlier sees the new table.
    static FailPanelSeams seams;
    return seams;
}

namespace FailPanels
{
std::string Localized(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}

void PlaySound(int id)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, id);
}

void PlayMusic(int id)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlayMusic(*sound, id);
}

int Difficulty()
{
    const auto& seams = FailPanelSeams::Current();
    const int d = SEAM(seams, GetDifficultyByGameType).Or(0);
    // The value picks frames for 0 to 2; a 3 is logged and becomes 0. An unfilled seam already
    // reads as 0 and passes this test.
    if (d < 0 || d > 2)
    {
        Platform::Log::Warning("Level difficulty {} has no frames; using the normal ones", d);
        return 0;
    }
    return d;
}

// A purchase seam the composition left empty: the panel still answers (no coins, a refusal), and
// says which seam stood in.
void Unfilled(const char* seam)
{
    Platform::Log::Error("Fail panels: the seam Purchase.{0} is empty; the panel refuses", seam);
}

AddMovesServices PurchaseServices(const FailPanelSeams& seams)
{
    // Works on a copy: the shared table stays as it was, and a later Set does not reach services
    // already handed out.
    AddMovesServices services = seams.Purchase;
    // The purchase's own InGame comes first, then the panels' general one, and the logged refusal
    // last.
    if (!services.InGame)
        services.InGame = seams.InGame ? seams.InGame
                                       : []
        {
            Unfilled("InGame");
            return false;
        };
    if (!services.Coins)
        services.Coins = []
        {
            Unfilled("Coins");
            return int64_t{0};
        };
    if (!services.OpenBuyCoinPanel) services.OpenBuyCoinPanel = [] { Unfilled("OpenBuyCoinPanel"); };
    if (!services.BuyPropItem)
        services.BuyPropItem = [](int, int, int, std::function<void()>, std::function<void(bool)> failed)
        {
            Unfilled("BuyPropItem");
            failed(false);
        };
    if (!services.UsePropItem)
        services.UsePropItem = [](const std::vector<int>&, std::function<void()>, std::function<void()> failed)
        {
            Unfilled("UsePropItem");
            failed();
        };
    if (!services.AddStepNum) services.AddStepNum = [](int) { Unfilled("AddStepNum"); };
    if (!services.FireAddStep) services.FireAddStep = [] { Unfilled("FireAddStep"); };
    // Set without a test, so a sound call put into the Purchase table is replaced by the panels'
    // own.
    services.PlaySound = &PlaySound;
    return services;
}
} // namespace FailPanels

void RegisterFailPanels()
{
    // Nothing is built here: the registry gets a factory, and a new presenter is made whenever
    // that factory runs.
    PresenterRegistry::Register(UIName::TryAgainPanel, [] { return std::make_unique<TryAgainPanelPresenter>(); });
    PresenterRegistry::Register(UIName::AddStepPanel, [] { return std::make_unique<AddStepPanelPresenter>(); });
    PresenterRegistry::Register(UIName::ContinuePanel, [] { return std::make_unique<ContinuePanelPresenter>(); });
    PresenterRegistry::Register(UIName::QuitLevelPanel, [] { return std::make_unique<QuitLevelPanelPresenter>(); });
    PresenterRegistry::Register(UIName::NoMatchFailLevelPanel,
                                [] { return std::make_unique<NoMatchFailLevelPanelPresenter>(); });
    PresenterRegistry::Register(UIName::NoStepPanel, [] { return std::make_unique<NoStepPanelPresenter>(); });
    PresenterRegistry::Register(UIName::LevelGetRewardPanel,
                                [] { return std::make_unique<LevelGetRewardPanelPresenter>(); });
}

} // namespace Orvik::Level
