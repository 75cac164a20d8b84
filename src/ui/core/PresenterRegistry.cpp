/*
 * Maps panel names to factories that build their presenters. Register, Has and Create all reach
 * the map through Factories(), whose first call also enters the shared screens.
 */
#include "ui/core/PresenterRegistry.h"

#include "ui/core/StubPanelPresenter.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"
#include "ui/widgets/CommonPopWindowPresenter.h"
#include "ui/widgets/CommonRewardPresenter.h"
#include "ui/widgets/ItemCommon.h"
#include "ui/widgets/TipPanelUIPresenter.h"

#include <map>

namespace Orvik
{
namespace
{
std::map<UIName, PresenterRegistry::Factory>& Factories()
{
    static std::map<UIName, PresenterRegistry::Factory> factories;
    // The static initialiser runs this block once, before the first caller gets the map. A later
    // Register for the same name therefore replaces the built-in factory and is not overwritten by
    // it.
    static const bool common = []
    {
        // The shared screens of this layer; the layers above register theirs.
        factories[UIName::CommonPopWindow] = [] { return std::make_unique<CommonPopWindowPresenter>(); };
        factories[UIName::CommonTips] = [] { return std::make_unique<CommonTipsPresenter>(); };
        factories[UIName::TipPanelUI] = [] { return std::make_unique<TipPanelUIPresenter>(); };
        factories[UIName::CommonReward] = [] { return std::make_unique<CommonRewardPresenter>(); };
        factories[UIName::CommonGetRewardPanel] = [] { return std::make_unique<CommonGetRewardPanelPresenter>(); };
        factories[UIName::SceneLoadingMask] = [] { return std::make_unique<SceneLoadingMaskPresenter>(); };
        return true;
    }();
    (void)common;
    return factories;
}
} // namespace

void PresenterRegistry::Register(UIName name, Factory factory)
{
    // Assignment replaces an earlier factory, so the last registration wins.
    Factories()[name] = std::move(factory);
}

bool PresenterRegistry::Has(UIName name)
{
    return Factories().count(name) != 0;
}

std::unique_ptr<PresenterBase> PresenterRegistry::Create(UIName name)
{
    auto found = Factories().find(name);
    if (found != Factories().end())
        if (std::unique_ptr<PresenterBase> presenter = found->second()) return presenter;
    // Reached for an unregistered name and also when a factory returns null, so the caller gets a
    // presenter to own in both cases. Has tells whether a name is registered, not whether its
    // factory yields one.
    return std::make_unique<StubPanelPresenter>();
}
} // namespace Orvik
