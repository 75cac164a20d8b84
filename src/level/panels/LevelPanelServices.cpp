/*
 * Holds the level panels' shared slot table, a few helpers that cope with absent framework
 * components, and the registration of the level screens. The slot table is one process-wide
 * object, so whatever fills a slot changes it for every caller of the getter. Registration hands
 * over factories and template types; a presenter is made only when its factory is called.
 */
#include "level/panels/LevelPanelServices.h"

#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "level/LevelEvents.h"
#include "level/panels/hud/BuyPropPanelPresenter.h"
#include "level/panels/hud/GamePropItem.h"
#include "level/panels/hud/GameViewPresenter.h"
#include "level/panels/hud/PropMaskPanelPresenter.h"
#include "level/panels/start/BalanceFailPanelPresenter.h"
#include "level/panels/start/Booster.h"
#include "level/panels/start/CrabBottomUI.h"
#include "level/panels/start/CrabPanelPresenter.h"
#include "level/panels/start/GameStartPanelPresenter.h"
#include "level/result/MaxPassLevelPanelPresenter.h"
#include "level/result/PassLevelPanelPresenter.h"
#include "level/result/PassMiniGamePresenter.h"
#include "match/view/ViewAssets.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/TemplateRegistry.h"

#include <fmt/format.h>

namespace Orvik::Level
{

LevelPanelServices& GetLevelPanelServices()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static LevelPanelServices services;
    return services;
}

void PublishBuySuccessSelect(int itemId)
{
    // Without an event component the purchase result is dropped, not queued for later.
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(nullptr, BuySuccessSelectEventArgs::Create(itemId));
}

namespace LevelPanels
{
std::string Localized(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}

void PlaySound(int id)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, id);
}

// Returns null when the holder or engine is absent or the manifest lacks the path, so callers must
// check the result. The one scale applies to all three axes.
Platform::SceneObject* CopyTemplateUnder(const std::string& path, Platform::SceneObject* holder, float scale,
                                         const char* missingError)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (holder == nullptr || engine == nullptr) return nullptr;
    if (engine->Manifest().Find(path) == nullptr)
    {
        // The message is formatted first and then passed as an argument, so braces in a path are
        // not read as placeholders again. fmt::runtime is needed because the pattern is known only
        // at run time; a malformed one throws.
        Platform::Log::Error("{0}", fmt::format(fmt::runtime(missingError), path));
        return nullptr;
    }
    Platform::SceneObject* copy = Match::ViewAssets::Instantiate(path, nullptr);
    // The copy is made without a parent and attached here; the scale and position set next are
    // local, hence relative to the holder.
    copy->SetParent(holder, false);
    copy->SetLocalScale({scale, scale, scale});
    copy->SetLocalPosition({0, 0, 0});
    return copy;
}
} // namespace LevelPanels

void RegisterLevelPanels()
{
    // Each factory returns a new presenter owned by the caller through unique_ptr, so no state
    // carries over between two made for the same name.
    PresenterRegistry::Register(UIName::BuyPropPanel, [] { return std::make_unique<BuyPropPanelPresenter>(); });
    PresenterRegistry::Register(UIName::CrabPanel, [] { return std::make_unique<CrabPanelPresenter>(); });
    TemplateRegistry::Instance().Register<CrabBottomUI>("CrabBottomUI");
    PresenterRegistry::Register(UIName::GameView, [] { return std::make_unique<GameViewPresenter>(); });
    PresenterRegistry::Register(UIName::PropMaskPanel, [] { return std::make_unique<PropMaskPanelPresenter>(); });
    PresenterRegistry::Register(UIName::GameStartPanel, [] { return std::make_unique<GameStartPanelPresenter>(); });
    PresenterRegistry::Register(UIName::BalanceFailPanel, [] { return std::make_unique<BalanceFailPanelPresenter>(); });
    PresenterRegistry::Register(UIName::PassLevelPanel, [] { return std::make_unique<PassLevelPanelPresenter>(); });
    PresenterRegistry::Register(UIName::MaxPassLevelPanel,
                                [] { return std::make_unique<MaxPassLevelPanelPresenter>(); });
    PresenterRegistry::Register(UIName::PassMiniGame, [] { return std::make_unique<PassMiniGamePresenter>(); });
    TemplateRegistry::Instance().Register<GamePropItem>("GamePropItem");
    TemplateRegistry::Instance().Register<Booster>("Booster");
}

} // namespace Orvik::Level
