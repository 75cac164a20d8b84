#pragma once
// A small state machine keyed by state id: Change exits the current state, enters the new
// one and only then makes it current.

#include <map>
#include <memory>
#include <string>

namespace OrvikSDK::Runtime::FSM
{
class IState
{
public:
    virtual ~IState() = default;
    virtual void Update(float dt) = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual const char* Name() const = 0;
};

class EmptyState final : public IState
{
public:
    void Update(float) override {}
    void Enter() override {}
    void Exit() override {}
    const char* Name() const override { return "EmptyState"; }
};

class StateMachine
{
public:
    StateMachine() : m_Current(&m_Empty) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    void Add(const std::string& id, std::unique_ptr<IState> state);
    void Remove(const std::string& id);
    void Clear();
    IState& Current() const { return *m_Current; }
    bool IsEmpty() const { return m_Current == &m_Empty; }
    void Update(float dt) { m_Current->Update(dt); }
    // An unknown id is logged and changes nothing.
    bool Change(const std::string& id);

private:
    std::map<std::string, std::unique_ptr<IState>> m_States;
    EmptyState m_Empty;
    IState* m_Current;
};
} // namespace OrvikSDK::Runtime::FSM
