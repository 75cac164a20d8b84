/*
 * Gives each template its own ViewHelp and passes Release on to it.
 */
#include "ui/core/PrefabBase.h"

#include "ui/ViewHelp.h"

namespace Orvik
{
PrefabBase::PrefabBase() : uiHelp(std::make_unique<ViewHelp>()) {}

PrefabBase::~PrefabBase() = default;

void PrefabBase::Release()
{
    uiHelp->Release();
}
} // namespace Orvik
