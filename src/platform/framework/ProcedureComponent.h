#pragma once
// The procedure machine: the game phases as states of one machine owned by this
// component. Initialize hands over one instance of every procedure (OnInit runs for
// each); StartProcedure enters the entrance procedure once the registry is filled.
// The framework root updates this machine before every other state machine.

#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/Fsm.h"

#include <memory>
#include <vector>

namespace Platform
{
class ProcedureComponent;
using ProcedureOwner = Fsm<ProcedureComponent>;
// Framework base of procedures: OnInit, OnEnter, OnUpdate(owner, elapsed, realElapsed),
// OnLeave(owner, isShutdown), OnDestroy, and ChangeState<T>(owner).
using ProcedureBase = FsmState<ProcedureComponent>;

class ProcedureComponent final : public FrameworkComponent
{
public:
    ProcedureComponent() = default;
    ~ProcedureComponent() override { Shutdown(); }

    bool Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures);
    template <class TProcedure> bool StartProcedure()
    {
        CHECK_OR_RETURN(m_Machine != nullptr, false, "You must initialize procedure first.");
        return m_Machine->template Start<TProcedure>();
    }
    bool StartProcedure(std::string_view className);

    ProcedureOwner* Machine() const { return m_Machine.get(); }
    ProcedureBase* CurrentProcedure() const { return m_Machine ? m_Machine->CurrentState() : nullptr; }
    float CurrentProcedureTime() const { return m_Machine ? m_Machine->CurrentStateTime() : 0.0f; }
    template <class TProcedure> TProcedure* GetProcedure() const
    {
        return m_Machine ? m_Machine->template GetState<TProcedure>() : nullptr;
    }
    template <class TProcedure> bool HasProcedure() const { return GetProcedure<TProcedure>() != nullptr; }
    template <class TProcedure> bool IsCurrent() const
    {
        return m_Machine && m_Machine->CurrentState() != nullptr &&
               m_Machine->CurrentState() == m_Machine->template GetState<TProcedure>();
    }
    // Change from outside a procedure (tools, tests); procedures use ChangeState(owner).
    template <class TProcedure> bool ChangeProcedure()
    {
        return m_Machine && m_Machine->template ChangeState<TProcedure>();
    }

    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

private:
    std::unique_ptr<ProcedureOwner> m_Machine;
};
} // namespace Platform
