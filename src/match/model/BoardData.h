#pragma once
// The floor layer of one cell: producers, portals, sand, grass, louvers, curtains,
// chains, water and mouths, as components.

#include "match/model/EntityData.h"
#include "match/model/Int2.h"
#include "match/model/components/FloorComponents.h"

namespace Orvik::Match
{

class BoardData final : public EntityData
{
public:
    BoardData() = default;
    explicit BoardData(const Int2& c) : coord(c.x, c.y) {}

    const Int2& Coord() const { return coord; }
    int Index() const { return IndexOf(coord.x, coord.y); }

    void SetPortalEnterData(int exitIndex);
    void SetPortalExitData(int enterIndex);
    int GetEnterPortalPair() const; // -1 when the floor has no entrance
    int GetExitPortalPair() const;  // -1 when the floor has no exit

    bool IsEmpty() const;
    bool HasBlockComponentButNotBlock() const { return HasComponent<Louver>() || HasComponent<MetalLouver>(); }
    bool HasCurtain() const { return HasComponent<CurtainBlocker>(); }
    bool HasChain() const
    {
        // The presence bit first: a floor without a chain reads no slot.
        return HasComponent<Chain>() && GetComponent<Chain>()->level > 0;
    }
    bool IsBlock() const { return HasCurtain() || HasChain(); }
    // Read for every cell in every match pass: the slots are tested by their presence bits
    // first, so a plain floor needs no component.
    // The slots whose components (and their state) decide whether a piece here can match.
    static constexpr uint64_t MatchCoverSlots = SlotBits<Louver, MetalLouver, CurtainBlocker, Chain>();
    bool CanBeMatch() const
    {
        if (!HasAnyComponent(MatchCoverSlots)) return true;
        return !HasBlockComponentButNotBlock() && !IsBlock();
    }
    bool CanBeExploding() const { return CanBeMatch(); }
    bool CanBeRefresh() const { return CanBeMatch(); }
    bool CanBeSwap() const { return CanBeMatch(); }
    bool CanBeExplodingByMagnet() const;
    bool CanBePutProp() const { return CanBeMatch(); }
    bool CanBeSelectTarget() const { return CanBeMatch(); }
    bool CanBeCreatePlate() const;
    bool CanBeExploderByProps() const;
    // Asked by the falling rules for cells every frame: inline presence tests.
    bool HasEnterPortal() const { return HasComponent<PortalEnter>(); }
    bool HasExitPortal() const { return HasComponent<PortalExit>(); }
    bool IsProducer() const { return HasAnyComponent(SlotBits<Producer, ProducerCustom>()); }
    bool IsSand() const;
    bool IsGrass() const;
    bool IsLouver() const;
    bool IsMetalLouver() const;
    bool IsCurtain() const;
    bool HasTopRope() const { return false; }
    bool HasBottomRope() const { return false; }
    bool HasLeftRope() const { return false; }
    bool HasRightRope() const { return false; }

    Int2 coord;
};

} // namespace Orvik::Match
