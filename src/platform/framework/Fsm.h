#pragma once
// A finite-state machine over an owner, holding one instance of each of its states.
// Changing state runs the old state's OnLeave and the new state's OnEnter at once,
// inside the caller; the new state's first OnUpdate comes with the next Update.
// States are found by type, or by their class name held as text (ClassName()).

#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "platform/framework/FsmBase.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Platform
{
template <class TOwner> class Fsm;

template <class TOwner> class FsmState
{
public:
    FsmState() = default;
    FsmState(const FsmState&) = delete;
    FsmState& operator=(const FsmState&) = delete;
    virtual ~FsmState() = default;

    // The name used by change-by-name; the short class name unless a state says otherwise.
    virtual std::string ClassName() const { return ShortTypeName(typeid(*this)); }

protected:
    friend class Fsm<TOwner>;
    virtual void OnInit(Fsm<TOwner>& fsm) {}
    virtual void OnEnter(Fsm<TOwner>& fsm) {}
    virtual void OnUpdate(Fsm<TOwner>& fsm, float elapsed, float realElapsed) {}
    virtual void OnLeave(Fsm<TOwner>& fsm, bool isShutdown) {}
    virtual void OnDestroy(Fsm<TOwner>& fsm) {}

    template <class TState> void ChangeState(Fsm<TOwner>& fsm) { fsm.template ChangeState<TState>(); }
    bool ChangeState(Fsm<TOwner>& fsm, std::string_view className) { return fsm.ChangeState(className); }
};

template <class TOwner> class Fsm final : public FsmBase
{
public:
    using State = FsmState<TOwner>;

    // OnInit runs for every state, in list order. Two states of one type are refused.
    Fsm(std::string name, TOwner& owner, std::vector<std::unique_ptr<State>> states)
        : FsmBase(std::move(name)), m_Owner(owner)
    {
        for (auto& state : states)
        {
            if (state == nullptr) continue;
            if (FindByType(typeid(*state)) != nullptr)
            {
                Log::Error("FSM '{0}' state '{1}' is already exist.", Name(), state->ClassName());
                continue;
            }
            m_States.push_back(std::move(state));
        }
        for (auto& state : m_States)
            state->OnInit(*this);
    }
    ~Fsm() override { Shutdown(); }

    TOwner& Owner() const { return m_Owner; }
    bool IsRunning() const override { return m_Current != nullptr; }
    State* CurrentState() const { return m_Current; }
    std::string CurrentStateName() const override { return m_Current ? m_Current->ClassName() : std::string(); }
    int StateCount() const { return static_cast<int>(m_States.size()); }

    template <class TState> TState* GetState() const { return static_cast<TState*>(FindByType(typeid(TState))); }
    template <class TState> bool HasState() const { return FindByType(typeid(TState)) != nullptr; }
    State* GetState(std::string_view className) const
    {
        for (const auto& state : m_States)
            if (state->ClassName() == className) return state.get();
        return nullptr;
    }

    template <class TState> bool Start() { return StartIn(FindByType(typeid(TState)), ShortTypeName(typeid(TState))); }
    bool Start(std::string_view className) { return StartIn(GetState(className), className); }

    template <class TState> bool ChangeState()
    {
        return ChangeTo(FindByType(typeid(TState)), ShortTypeName(typeid(TState)));
    }
    bool ChangeState(std::string_view className) { return ChangeTo(GetState(className), className); }

    void Update(float elapsed, float realElapsed) override
    {
        if (m_Current == nullptr) return;
        m_CurrentStateTime += elapsed;
        m_InUpdate = true;
        try
        {
            m_Current->OnUpdate(*this, elapsed, realElapsed);
        }
        catch (const std::exception& ex)
        {
            Log::Error("FSM '{0}' state '{1}' update failed with exception '{2}'.", Name(), CurrentStateName(),
                       ex.what());
        }
        m_InUpdate = false;
        m_Retired.clear();
    }

    void Shutdown() override
    {
        if (m_IsDestroyed) return;
        m_IsDestroyed = true;
        if (m_Current != nullptr)
        {
            State* leaving = m_Current;
            m_Current = nullptr;
            leaving->OnLeave(*this, true);
        }
        for (auto& state : m_States)
            state->OnDestroy(*this);
        // A state may destroy its own machine from its step: keep the states alive until
        // that step has returned.
        if (m_InUpdate)
            for (auto& state : m_States)
                m_Retired.push_back(std::move(state));
        m_States.clear();
        ClearData();
    }

private:
    State* FindByType(const std::type_info& type) const
    {
        for (const auto& state : m_States)
            if (typeid(*state) == type) return state.get();
        return nullptr;
    }
    bool StartIn(State* state, std::string_view name)
    {
        CHECK_OR_RETURN(!m_IsDestroyed, false, "FSM '{0}' is destroyed.", Name());
        CHECK_OR_RETURN(m_Current == nullptr, false, "FSM '{0}' is running, can not start again.", Name());
        CHECK_OR_RETURN(state != nullptr, false, "FSM '{0}' can not start state '{1}' which is not exist.", Name(),
                        name);
        m_CurrentStateTime = 0.0f;
        m_Current = state;
        state->OnEnter(*this);
        return true;
    }
    bool ChangeTo(State* state, std::string_view name)
    {
        CHECK_OR_RETURN(m_Current != nullptr, false, "FSM '{0}' current state is invalid.", Name());
        CHECK_OR_RETURN(state != nullptr, false, "FSM '{0}' can not change state to '{1}' which is not exist.", Name(),
                        name);
        m_Current->OnLeave(*this, false);
        m_CurrentStateTime = 0.0f;
        m_Current = state;
        state->OnEnter(*this);
        return true;
    }

    TOwner& m_Owner; // outlives the machine: owners destroy their machines first
    std::vector<std::unique_ptr<State>> m_States;
    State* m_Current = nullptr;
    bool m_InUpdate = false;
    std::vector<std::unique_ptr<State>> m_Retired;
};
} // namespace Platform
