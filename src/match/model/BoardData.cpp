/*
 * Answers questions about one cell's floor from its components: portal pairing, what may be done
 * on the cell, and whether a levelled cover still has levels left. The Can... rules combine the
 * header's presence tests, while the Is... tests at the end also read the level.
 */
#include "match/model/BoardData.h"

#include "match/model/components/FloorComponents.h"

namespace Orvik::Match
{

void BoardData::SetPortalEnterData(int exitIndex)
{
    // A floor without the component is left unchanged; the setter doesn't add one, so the entrance
    // must be attached first.
    if (PortalEnter* p = GetComponent<PortalEnter>()) p->PairIndex = exitIndex;
}

void BoardData::SetPortalExitData(int enterIndex)
{
    if (PortalExit* p = GetComponent<PortalExit>()) p->PairIndex = enterIndex;
}

int BoardData::GetEnterPortalPair() const
{
    const PortalEnter* p = GetComponent<PortalEnter>();
    return p ? p->PairIndex : -1;
}

int BoardData::GetExitPortalPair() const
{
    const PortalExit* p = GetComponent<PortalExit>();
    return p ? p->PairIndex : -1;
}

bool BoardData::IsEmpty() const
{
    return GetComponentCount() == 0;
}

bool BoardData::CanBeExplodingByMagnet() const
{
    // Chains aren't tested here, so a chained floor passes although CanBeMatch refuses it.
    return !HasBlockComponentButNotBlock() && !HasCurtain();
}

bool BoardData::CanBeCreatePlate() const
{
    return !HasComponent<Water>() && !HasComponent<BanBlockerMouth>() && CanBeMatch();
}

bool BoardData::CanBeExploderByProps() const
{
    return IsBlock() || HasBlockComponentButNotBlock();
}

namespace
{
// Presence alone isn't enough: a curtain at level 0 makes IsCurtain false while HasCurtain stays
// true.
template <class T> bool HasLevelled(const BoardData& board)
{
    const T* c = board.GetComponent<T>();
    return c != nullptr && c->Level > 0;
}
} // namespace

bool BoardData::IsSand() const
{
    return HasLevelled<Sand>(*this);
}
bool BoardData::IsGrass() const
{
    return HasLevelled<Grass>(*this);
}
bool BoardData::IsLouver() const
{
    return HasLevelled<Louver>(*this);
}
bool BoardData::IsMetalLouver() const
{
    return HasLevelled<MetalLouver>(*this);
}
bool BoardData::IsCurtain() const
{
    return HasLevelled<CurtainBlocker>(*this);
}

} // namespace Orvik::Match
