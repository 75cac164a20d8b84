#pragma once
// Owns the general state machines (the level period machine among them) and updates
// them in creation order. The procedure machine is not one of them: the framework
// root updates it first, before this component.

#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/Fsm.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class FsmComponent final : public FrameworkComponent
{
public:
    FsmComponent() = default;
    ~FsmComponent() override { Shutdown(); }

    // A name may be used by one machine at a time; a second one is refused (null).
    template <class TOwner>
    Fsm<TOwner>* CreateFsm(const std::string& name, TOwner& owner,
                           std::vector<std::unique_ptr<FsmState<TOwner>>> states)
    {
        CHECK_OR_RETURN(GetFsm(name) == nullptr, nullptr, "FSM '{0}' is already exist.", name);
        auto fsm = std::make_unique<Fsm<TOwner>>(name, owner, std::move(states));
        Fsm<TOwner>* raw = fsm.get();
        m_Fsms.push_back(std::move(fsm));
        return raw;
    }

    bool HasFsm(const std::string& name) const { return GetFsm(name) != nullptr; }
    FsmBase* GetFsm(const std::string& name) const;
    int Count() const;
    // Shuts the machine down at once; it is removed after the running update, if any.
    bool DestroyFsm(const std::string& name);
    bool DestroyFsm(FsmBase* fsm);

    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

private:
    void RemoveDestroyed();

    std::vector<std::unique_ptr<FsmBase>> m_Fsms;
    bool m_Updating = false;
};
} // namespace Platform
