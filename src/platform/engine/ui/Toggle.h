#pragma once
// An on/off interface element. A click while interactable flips it (a toggle of a group that
// does not allow switching off stays on); SetIsOn from code notifies the same way. Listeners
// run in the order added, with the new state, only when the state changes.
// A ToggleGroup keeps at most one of its toggles on. The group names its toggles by id, so a
// toggle destroyed before its group is simply skipped.

#include "platform/engine/Component.h"
#include "platform/engine/EventTrigger.h"
#include "platform/engine/SceneObjectId.h"

#include <functional>
#include <vector>

namespace Platform
{
class ToggleGroup;

class Toggle : public Clonable<Toggle, EventTrigger>
{
public:
    using Listener = std::function<void(bool isOn)>;

    Toggle() = default;
    Toggle(const Toggle& other) = default;
    ~Toggle() override;

    bool IsOn() const { return m_IsOn; }
    // Notifies the listeners (and the group) when the state changes.
    void SetIsOn(bool on);
    // Changes the state without notifying anyone.
    void SetIsOnWithoutNotify(bool on) { m_IsOn = on; }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }

    void AddListener(Listener listener) { m_Listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_Listeners.clear(); }

    ToggleGroup* Group() const { return m_Group; }
    // Joins the group (leaving the old one); null leaves. A toggle that is on turns the
    // group's other toggles off.
    void SetGroup(ToggleGroup* group);

    // A click as the pointer gives it.
    void Press();

protected:
    void OnNotify(EventTriggerType type, const PointerEventData& data) override;
    uint32_t HandledKinds() const override { return PressKinds; }

private:
    friend class ToggleGroup;
    void Notify(bool on);

    std::vector<Listener> m_Listeners;
    ToggleGroup* m_Group = nullptr; // borrowed; the group clears it when it goes first
    bool m_IsOn = false;
    bool m_Interactable = true;
};

class ToggleGroup : public Clonable<ToggleGroup>
{
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Clonable(other), m_AllowSwitchOff(other.m_AllowSwitchOff) {}
    ~ToggleGroup() override;

    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }
    // Live members in join order.
    std::vector<Toggle*> Toggles() const;
    bool AnyTogglesOn() const;
    bool AnyTogglesOnExcept(const Toggle& toggle) const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void TurnOthersOff(Toggle& on);

    std::vector<Toggle*> m_Toggles; // members clear themselves out when destroyed
    bool m_AllowSwitchOff = false;
};

} // namespace Platform
