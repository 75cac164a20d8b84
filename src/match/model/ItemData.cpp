#include "match/model/ItemData.h"

#include "match/model/components/BlockerComponents.h"
#include "match/model/components/PieceComponents.h"
#include "match/model/events/BoardEventBus.h"
#include "match/model/events/MatchEvents.h"

#include <bit>

namespace Orvik::Match
{

using Constant::ItemType;

bool IsStatusTransitionAllowed(ItemStatusType current, ItemStatusType requested)
{
    using S = ItemStatusType;
    switch (current)
    {
    case S::None: return true;
    case S::BeMatch: return requested == S::Destroy;
    case S::BeMerge: return requested == S::None;
    case S::BeExploding: return requested == S::Destroy;
    case S::ExplodingLock: return requested == S::None || requested == S::Destroy;
    case S::Falling:
        return requested == S::BeMatch || requested == S::BeExploding || requested == S::ExplodingLock ||
               requested == S::TempStable || requested == S::WaitExploding || requested == S::Destroy;
    case S::TempStable:
        return requested == S::None || requested == S::BeMatch || requested == S::BeExploding ||
               requested == S::ExplodingLock || requested == S::Falling || requested == S::WaitFalling ||
               requested == S::WaitExploding || requested == S::Destroy;
    case S::WaitFalling:
        return requested == S::None || requested == S::ExplodingLock || requested == S::Falling ||
               requested == S::WaitExploding;
    case S::WaitExploding: return requested == S::None;
    case S::BeSwap: return requested == S::None || requested == S::BeMatch;
    case S::Destroy: return requested == S::None;
    }
    return false; // a stored value outside the enumeration never changes
}

void ItemData::AddStatus(ItemStatusType newStatus)
{
    if (!IsStatusTransitionAllowed(status, newStatus)) return;
    status = newStatus;
    PublishState();
}

void ItemData::PublishStateTo(ItemCellMasks& masks) const
{
    const int index = Index();
    if (index < 0 || index >= CellMask::Size) return;
    const bool kindless = m_ItemType == ItemType::None;
    masks.kindlessByColumn.Set(ItemCellMasks::ByColumn(index), kindless);
    masks.kindlessByRowFromBottom.Set(ItemCellMasks::ByRowFromBottom(index), kindless);
    masks.tempStable.Set(index, status == ItemStatusType::TempStable);
    masks.settling.Set(index, status == ItemStatusType::TempStable || status == ItemStatusType::WaitFalling);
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
    std::swap(m_Components, target.m_Components);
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
    if (m_Events != nullptr) m_Events->FireNow(this, MatchCleanItemEventArgs::Create(Index()));
}

bool ItemData::IsEmpty() const
{
    if (m_ItemType != ItemType::None) return false;
    // Empty unless some component other than the motion and the plane mark is present.
    return (m_Present & ~(Bit(ComponentType::Falling) | Bit(ComponentType::PlaneTarget))) == 0;
}

bool ItemData::IsBlock() const
{
    if (const Blocker* blocker = GetComponent<Blocker>())
        return m_ItemType == ItemType::BlackBag || blocker->Level > 0;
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
    case ItemType::OtherPlateMaker: return true;
    default: return false;
    }
}

bool ItemData::IsThreeMult3Blocker() const
{
    return m_ItemType == ItemType::ButterflyLightBox || m_ItemType == ItemType::OtherButterflyLightBox;
}

} // namespace Orvik::Match
