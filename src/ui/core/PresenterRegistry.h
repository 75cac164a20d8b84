#pragma once
// Presenter classes by panel. The layers that own a screen register its presenter; a panel
// without one gets the stand-in presenter, which shows the panel's name and its open data.

#include "ui/generated/UIName.h"

#include <functional>
#include <memory>

namespace Orvik
{
class PresenterBase;

class PresenterRegistry
{
public:
    using Factory = std::function<std::unique_ptr<PresenterBase>()>;
    static void Register(UIName name, Factory factory);
    static bool Has(UIName name);
    // Never null: the registered presenter, or the stand-in.
    static std::unique_ptr<PresenterBase> Create(UIName name);
};
} // namespace Orvik
