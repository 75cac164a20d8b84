#pragma once
// Component container of one cell layer. At most one component per slot, kept in a
// fixed array indexed by ComponentType. Component objects are shared: CopyItemData
// makes two entities refer to the same objects until one is emptied.

#include "match/model/CellMask.h"
#include "match/model/components/Component.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace Orvik::Match
{

class EntityData
{
public:
    EntityData() = default;
    virtual ~EntityData() = default;
    EntityData(const EntityData&) = delete;
    EntityData& operator=(const EntityData&) = delete;

    template <class T> T* GetComponent() const // null when absent
    {
        return static_cast<T*>(m_Components[static_cast<size_t>(T::Slot)].get());
    }
    template <class T> bool HasComponent() const { return (m_Present & Bit(T::Slot)) != 0; }
    // Replaces a component of the same slot. Returns the stored component.
    template <class T> T* AddComponent(std::shared_ptr<T> component)
    {
        T* raw = component.get();
        m_Components[static_cast<size_t>(T::Slot)] = std::move(component);
        SetPresent(T::Slot, raw != nullptr);
        return raw;
    }
    template <class T, class... Args> T* AddComponent(Args&&... args)
    {
        return AddComponent<T>(std::make_shared<T>(std::forward<Args>(args)...));
    }
    template <class T> void RemoveComponent() { RemoveComponent(T::Slot); }
    void RemoveComponent(ComponentType type)
    {
        m_Components[static_cast<size_t>(type)].reset();
        SetPresent(type, false);
    }
    bool HasComponent(ComponentType type) const
    {
        return static_cast<size_t>(type) < ComponentTypeCount && (m_Present & Bit(type)) != 0;
    }
    // Whether any of the slots in `slots` (presence bits, see SlotBits) is occupied.
    bool HasAnyComponent(uint64_t slots) const { return (m_Present & slots) != 0; }
    template <class... T> static constexpr uint64_t SlotBits() { return (Bit(T::Slot) | ... | uint64_t{0}); }
    // Shared handle of a slot (null when absent); lets a caller keep a component alive.
    const std::shared_ptr<Component>& GetShared(ComponentType type) const
    {
        return m_Components[static_cast<size_t>(type)];
    }
    int GetComponentCount() const { return std::popcount(m_Present); }

    // Every later change of the components sets `cell` in `changed` (the board's mask of
    // cells changed since its kept match snapshot); null: noted nowhere.
    void NoteChangesIn(CellMask* changed, int cell)
    {
        m_Changed = changed;
        m_ChangedCell = cell;
    }

protected:
    static_assert(ComponentTypeCount <= 64, "one presence bit per slot");
    static constexpr uint64_t Bit(ComponentType type) { return uint64_t{1} << static_cast<unsigned>(type); }
    void SetPresent(ComponentType type, bool present)
    {
        m_Present = present ? (m_Present | Bit(type)) : (m_Present & ~Bit(type));
        NoteChange();
    }
    void NoteChange()
    {
        if (m_Changed != nullptr) m_Changed->Set(m_ChangedCell, true);
    }

    std::array<std::shared_ptr<Component>, ComponentTypeCount> m_Components{};
    // One bit per occupied slot, kept with m_Components by every writer: the per-frame
    // emptiness tests read it instead of walking the slots.
    uint64_t m_Present = 0;
    CellMask* m_Changed = nullptr; // the board's, not owning
    int m_ChangedCell = 0;
};

} // namespace Orvik::Match
