#include "match/model/ItemData.h"

#include "match/model/components/BlockerComponents.h"
#include "match/model/components/PieceComponents.h"
#include "match/model/events/BoardEventBus.h"
#include "match/model/events/MatchEvents.h"

#include <array>
#include <bit>
#include <initializer_list>

namespace Orvik::Match
{

using Constant::ItemType;

namespace
{
constexpr uint16_t Allow(std::initializer_list<ItemStatusType> statuses)
{
    uint16_t bits = 0;
    for (ItemStatusType s : statuses)
        bits |= static_cast<uint16_t>(1u << static_cast<unsigned>(s));
    return bits;
}

// The statuses each status may change to, one bit per requested status. A piece in
// None may take any status.
constexpr uint16_t AllowedFrom[] = {
    0xFFFF,                                                 // None
    Allow({ItemStatusType::Destroy}),                       // BeMatch
    Allow({ItemStatusType::None}),                          // BeMerge
    Allow({ItemStatusType::Destroy}),                       // BeExploding
    Allow({ItemStatusType::None, ItemStatusType::Destroy}), // ExplodingLock
    Allow({ItemStatusType::BeMatch, ItemStatusType::BeExploding, ItemStatusType::ExplodingLock,
           ItemStatusType::TempStable, ItemStatusType::WaitExploding, ItemStatusType::Destroy}), // Falling
    Allow({ItemStatusType::None, ItemStatusType::BeMatch, ItemStatusType::BeExploding, ItemStatusType::ExplodingLock,
           ItemStatusType::Falling, ItemStatusType::WaitFalling, ItemStatusType::WaitExploding,
           ItemStatusType::Destroy}), // TempStable
    Allow({ItemStatusType::None, ItemStatusType::ExplodingLock, ItemStatusType::Falling,
           ItemStatusType::WaitExploding}),                 // WaitFalling
    Allow({ItemStatusType::None}),                          // WaitExploding
    Allow({ItemStatusType::None, ItemStatusType::BeMatch}), // BeSwap
    Allow({ItemStatusType::None}),                          // Destroy
};
constexpr unsigned StatusCount = sizeof(AllowedFrom) / sizeof(AllowedFrom[0]);
} // namespace

bool IsStatusTransitionAllowed(ItemStatusType current, ItemStatusType requested)
{
    const auto from = static_cast<unsigned>(current);
    if (from >= StatusCount) return false; // a stored value outside the enumeration never changes
    if (current == ItemStatusType::None) return true;
    const auto to = static_cast<unsigned>(requested);
    return to < StatusCount && ((AllowedFrom[from] >> to) & 1u) != 0;
}

void ItemData::AddStatus(ItemStatusType newStatus)
{
    if (newStatus == status || !IsStatusTransitionAllowed(status, newStatus)) return;
    status = newStatus;
    PublishState();
}

void ItemData::PublishStateTo(ItemCellMasks& masks, uint8_t bits)
{
    const int index = m_MaskCell;
    if (m_Published == 0)
    {
        // The first write after placing sets every mask's bit, whatever it held before.
        m_Published = bits;
        const bool kindless = (bits & 2u) != 0;
        masks.kindlessByColumn.Set(m_MaskAt.byColumn, kindless);
        masks.kindlessByRowFromBottom.Set(m_MaskAt.byRowFromBottom, kindless);
        masks.tempStable.Set(index, (bits & 4u) != 0);
        masks.settling.Set(index, (bits & 8u) != 0);
        masks.taken.Set(index, (bits & 16u) != 0);
        return;
    }
    // Only this piece writes its cell's bits, so they hold m_Published: flipping the
    // changed ones is the same as setting them.
    const unsigned changed = static_cast<unsigned>(bits ^ m_Published);
    m_Published = bits;
    if (changed & 2u)
    {
        masks.kindlessByColumn.Flip(m_MaskAt.byColumn);
        masks.kindlessByRowFromBottom.Flip(m_MaskAt.byRowFromBottom);
    }
    if (changed & 4u) masks.tempStable.Flip(index);
    if (changed & 8u) masks.settling.Flip(index);
    if (changed & 16u) masks.taken.Flip(index);
}

void ItemData::CopyItemData(const ItemData& target)
{
    if (&target == this) return;
    // Shared objects, not duplicates. Only slots occupied on either side can change; the
    // presence bits follow the slots, so the rest are null on both.
    uint64_t slots = m_Present | target.m_Present;
    while (slots != 0)
    {
        const int i = std::countr_zero(slots);
        m_Components[static_cast<size_t>(i)] = target.m_Components[static_cast<size_t>(i)];
        slots &= slots - 1;
    }
    m_Present = target.m_Present;
    status = target.status;
    m_ItemType = target.m_ItemType;
    PublishState();
}

void ItemData::ExchangeItemData(ItemData& target)
{
    // Only occupied slots hold a pointer: the trial swaps of the move search exchange a few
    // slots instead of the whole array.
    uint64_t slots = m_Present | target.m_Present;
    while (slots != 0)
    {
        const size_t slot = static_cast<size_t>(std::countr_zero(slots));
        m_Components[slot].swap(target.m_Components[slot]);
        slots &= slots - 1;
    }
    std::swap(m_Present, target.m_Present);
    std::swap(status, target.status);
    std::swap(m_ItemType, target.m_ItemType);
    PublishState();
    target.PublishState();
}

void ItemData::CleanItemData()
{
    // Occupied slots only, in slot order; the motion component stays.
    uint64_t slots = m_Present & ~Bit(ComponentType::Falling);
    while (slots != 0)
    {
        m_Components[static_cast<size_t>(std::countr_zero(slots))].reset();
        slots &= slots - 1;
    }
    m_Present &= Bit(ComponentType::Falling);
    status = ItemStatusType::None;
    m_ItemType = ItemType::None;
    PublishState();
    if (m_Events != nullptr) TellEmptied();
}

void ItemData::TakeContents(ItemData& source)
{
    // The motion component stays with the source too, as a clean leaves it.
    const uint64_t kept = Bit(ComponentType::Falling);
    uint64_t slots = m_Present | source.m_Present;
    while (slots != 0)
    {
        const int i = std::countr_zero(slots);
        if (Bit(static_cast<ComponentType>(i)) & kept)
            m_Components[static_cast<size_t>(i)] = source.m_Components[static_cast<size_t>(i)];
        else
            m_Components[static_cast<size_t>(i)] = std::move(source.m_Components[static_cast<size_t>(i)]);
        slots &= slots - 1;
    }
    m_Present = source.m_Present;
    status = source.status;
    m_ItemType = source.m_ItemType;
}

void ItemData::AfterTaken()
{
    m_Present &= Bit(ComponentType::Falling);
    status = ItemStatusType::None;
    m_ItemType = ItemType::None;
    PublishState();
    if (m_Events != nullptr) TellEmptied();
}

void ItemData::TellEmptied()
{
    m_Events->FireNow(this, MatchCleanItemEventArgs::Create(Index()));
}

void ItemData::TakeItemData(ItemData& source)
{
    if (&source == this)
    {
        CleanItemData();
        return;
    }
    TakeItemData(source, source.status); // the status it takes is its own: no change
}

void ItemData::TakeItemData(ItemData& source, ItemStatusType newStatus)
{
    if (&source == this)
    {
        CleanItemData();
        AddStatus(newStatus);
        return;
    }
    TakeContents(source);
    if (newStatus != status && IsStatusTransitionAllowed(status, newStatus)) status = newStatus;
    PublishState();
    source.AfterTaken();
}

bool ItemData::IsBlock() const
{
    // Asked for most cells every frame: a plain piece is told by its presence bits alone.
    constexpr uint64_t blockSlots = SlotBits<Blocker, GroupBlocker, ThreeMult3Blocker, FishPole, CollectBlocker, Jam>();
    if (!HasAnyComponent(blockSlots)) return false;
    if (const Blocker* blocker = GetComponent<Blocker>()) return m_ItemType == ItemType::BlackBag || blocker->Level > 0;
    if (HasComponent<GroupBlocker>() || HasComponent<ThreeMult3Blocker>()) return true;
    if (const FishPole* pole = GetComponent<FishPole>()) return pole->Level > 0;
    if (HasComponent<CollectBlocker>()) return true;
    return HasComponent<Jam>();
}

bool ItemData::CanBeExploding() const
{
    return !IsEmpty() && !IsBlock() && (m_ItemType == ItemType::Base || m_ItemType == ItemType::Exploder);
}

bool ItemData::CanBeRefresh() const
{
    return CanBeExploding();
}

bool ItemData::CanBeSwap() const
{
    return !IsBlock() && !IsEmpty() && status == ItemStatusType::None;
}

bool ItemData::CanBeSwapTarget() const
{
    return !IsBlock() && status == ItemStatusType::None;
}

bool ItemData::CanBeSelectTarget() const
{
    return !IsBlock() && m_ItemType == ItemType::Base &&
           (status == ItemStatusType::None || status == ItemStatusType::TempStable);
}

bool ItemData::CanBeExplodingByMagnet() const
{
    return !IsBlock() && HasComponent<Color>() && m_ItemType == ItemType::Base && CanBeExplodingByPlane();
}

bool ItemData::CanBeExplodingByPlane() const
{
    return status == ItemStatusType::None || status == ItemStatusType::Falling ||
           status == ItemStatusType::TempStable || status == ItemStatusType::WaitFalling;
}

bool ItemData::IsBigGridBlocker() const
{
    switch (m_ItemType)
    {
    case ItemType::SurfBoard:
    case ItemType::OtherSurfBoard:
    case ItemType::Jam:
    case ItemType::OtherJam:
    case ItemType::Oven:
    case ItemType::OtherOven:
    case ItemType::SandTown:
    case ItemType::OtherSandTown:
    case ItemType::CandleHolder:
    case ItemType::OtherCandleHolder:
    case ItemType::PlateMaker:
    case ItemType::OtherPlateMaker:
        return true;
    default:
        return false;
    }
}

bool ItemData::IsThreeMult3Blocker() const
{
    return m_ItemType == ItemType::ButterflyLightBox || m_ItemType == ItemType::OtherButterflyLightBox;
}

} // namespace Orvik::Match
