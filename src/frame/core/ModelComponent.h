#pragma once
// The registry of the player models. The models belong to their subsystems; the app root
// registers them in the fixed order (login, user info, task, item, local user info,
// constants, daily, shop constants, mini-game, mail, team, full level, name style).
// Initialize and Clear visit them in registration order.

#include "platform/engine/Component.h"

#include <vector>

namespace Orvik
{

class IModelBase
{
public:
    virtual ~IModelBase() = default;
    virtual void Initial() = 0;
    virtual void Clear() = 0;
};

class ModelComponent final : public Platform::Component
{
public:
    // Models live for the process (single instances); the registry only borrows them.
    void Register(IModelBase* model);
    void Initialize();
    void Clear();
    void GetModel() {}
    const std::vector<IModelBase*>& Models() const { return _modelBaseArray; }

protected:
    void Start() override { Initialize(); }

private:
    std::vector<IModelBase*> _modelBaseArray;
};

} // namespace Orvik
