#pragma once
// The piece layer of one cell: what stands in it is decided by its components. The
// board makes the 99 pieces once per level; pieces never move as objects: moves copy or
// exchange contents, and a piece leaves the board when its entity is emptied.

#include "config/Constant.h"
#include "match/model/CellMask.h"
#include "match/model/EntityData.h"
#include "match/model/Int2.h"
#include "match/model/ItemStatusType.h"
#include "match/model/components/PieceComponents.h"

namespace Orvik
{
class BoardEventBus;
}

namespace Orvik::Match
{

class ItemData final : public EntityData
{
public:
    ItemData() = default;
    // Keeps its own copy of the coordinate. `events` receives the notice of an emptied
    // cell; it is borrowed from the board, which outlives its pieces (null: no notice).
    explicit ItemData(const Int2& coord, BoardEventBus* events = nullptr) : m_Coord(coord.x, coord.y), m_Events(events)
    {
    }

    const Int2& Coord() const { return m_Coord; }
    int Index() const { return IndexOf(m_Coord.x, m_Coord.y); }
    Constant::ItemType ItemType() const { return m_ItemType; }
    void SetItemType(Constant::ItemType type)
    {
        m_ItemType = type;
        PublishState();
    }

    ItemStatusType GetStatus() const { return status; }
    void AddStatus(ItemStatusType newStatus); // applied only where the transition table allows

    void CopyItemData(const ItemData& target);
    void ExchangeItemData(ItemData& target);
    void CleanItemData();
    // CopyItemData(source) then source.CleanItemData(), with the components handed over
    // instead of shared and released.
    void TakeItemData(ItemData& source);
    // TakeItemData(source) then AddStatus(newStatus), the masks written once for the move.
    void TakeItemData(ItemData& source, ItemStatusType newStatus);

    // Empty unless some component other than the motion and the plane mark is present.
    bool IsEmpty() const
    {
        return m_ItemType == Constant::ItemType::None &&
               (m_Present & ~(Bit(ComponentType::Falling) | Bit(ComponentType::PlaneTarget))) == 0;
    }
    bool IsBlock() const;
    bool CanBeMatch() const { return status == ItemStatusType::None && HasComponent<Color>(); }
    bool CanBeExploding() const;
    bool CanBeRefresh() const;
    bool CanBeSwap() const;
    bool CanBeSwapTarget() const;
    bool CanBeSelectTarget() const;
    bool CanBeExplodingByMagnet() const;
    bool CanBeExplodingByPlane() const;
    bool CanBeDestroyByMatch() const { return true; }
    bool CanBeMergeToExploder() const { return true; }
    bool IsBigGridBlocker() const;
    bool IsThreeMult3Blocker() const;

private:
    friend class BoardContext; // places the 99 pieces on their cells at set-up
    // Brings the board's masks up to date with this piece's kind and status.
    // Most changes leave the masks as they are: that test stays in line.
    void PublishState()
    {
        NoteChange();
        if (m_Masks == nullptr) return;
        const uint8_t bits = StateBits();
        if (bits != m_Published) PublishStateTo(*m_Masks, bits);
    }
    // The state as the masks hold it: 1 placed, 2 kind-less, 4 TempStable, 8 TempStable
    // or WaitFalling, 16 BeMatch or BeExploding.
    uint8_t StateBits() const
    {
        unsigned bits = m_ItemType == Constant::ItemType::None ? 3u : 1u;
        switch (status)
        {
        case ItemStatusType::TempStable:
            bits |= 4u | 8u;
            break;
        case ItemStatusType::WaitFalling:
            bits |= 8u;
            break;
        case ItemStatusType::BeMatch:
        case ItemStatusType::BeExploding:
            bits |= 16u;
            break;
        default:
            break;
        }
        return static_cast<uint8_t>(bits);
    }
    void PublishStateTo(ItemCellMasks& masks, uint8_t bits);
    // The two halves of a take: the source's components, status and kind come over; the
    // source is left as a clean leaves it, and its emptying is told.
    void TakeContents(ItemData& source);
    void AfterTaken();
    // The notice of an emptied cell, built apart so the moves that tell none pay nothing for it.
    [[gnu::noinline]] void TellEmptied();

    ItemStatusType status = ItemStatusType::None;
    Int2 m_Coord;
    Constant::ItemType m_ItemType = Constant::ItemType::None;
    BoardEventBus* m_Events = nullptr; // not owning
    ItemCellMasks* m_Masks = nullptr;  // the board's, not owning; null for a piece off the board
    uint8_t m_Published = 0;           // the state last written to m_Masks (0: none yet)
    // The cell's place in the masks, set with m_Masks: a piece's cell never changes, so a
    // change of state writes its bits without working the place out again.
    uint8_t m_MaskCell = 0;
    ItemCellMasks::Positions m_MaskAt{};
};

} // namespace Orvik::Match
