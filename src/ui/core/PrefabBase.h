#pragma once
// Base of every template class: a behaviour on the root of a template instance, with its
// own ViewHelp. Owners call Release before they destroy or recycle the instance.

#include "platform/engine/Component.h"
#include "ui/generated/UguiIPrefabName.h"

#include <memory>

namespace Orvik
{
class ViewHelp;

class PrefabBase : public Platform::Component
{
public:
    PrefabBase();
    ~PrefabBase() override;

    virtual void Init() {}
    virtual UguiIPrefabName GetUguiIPrefabName() const { return UguiIPrefabName::None; }
    virtual void Release();

    std::unique_ptr<ViewHelp> uiHelp;
};
} // namespace Orvik
