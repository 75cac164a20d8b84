// Cell access, coordinates, capability checks, colours and the seeded generator.
#include "match/model/BlockPool.h"
#include "match/model/BoardContext.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;

// Guards every cell lookup on the board and turns seeded random draws into piece colours. Lookups
// test the index first, so a bad index gets null or a fixed answer. Capability checks ask the
// piece and then the floor of the same cell, and both must agree. Piece production counts each
// producer's run, calls the product rule, draws a colour and then looks at that cell's queue; a
// second check stops a producer whose count has grown too far. Draw order matters throughout,
// because all colours come from one shared sequence.
const Int2* BoardContext::ConvertIndexToCoord(int index) const
{
    if (!IsCoordInRange(index)) return nullptr;
    return &coordIndexMap[static_cast<size_t>(index)];
}

std::optional<Int2> BoardContext::GetTouchCoord() const
{
    if (m_Input == nullptr) return std::nullopt;
    return m_Input->GetTouchCoord();
}

void BoardContext::SetViewOffset(float x, float y)
{
    offsetX = x;
    offsetY = y;
}

// Keeps the same set twice: the list as given, and one flag per cell. Indexes outside the board
// stay in the list but set no flag, so the two can differ for such input.
void BoardContext::SetDisableTiles(std::vector<int> tileIndexList)
{
    disableTileIndexes = std::move(tileIndexList);
    ++m_DisableTilesWrites;
    m_DisabledCells.fill(false);
    for (int index : disableTileIndexes)
        if (IsCoordInRange(index)) m_DisabledCells[static_cast<size_t>(index)] = true;
}

// Searches the stored list rather than the flags, so it costs time in proportion to the list and
// also finds entries that lie outside the board.
bool BoardContext::IsListedDisabled(int index) const
{
    return std::find(disableTileIndexes.begin(), disableTileIndexes.end(), index) != disableTileIndexes.end();
}

// The floor rule is asked only when the piece rule has not already decided. An index
// outside the board answers "no" (and "blocked") instead of reaching past the arrays.
bool BoardContext::CanBeExploding(int index)
{
    if (!IsCoordInRange(index)) return false;
    return itemMap[index].CanBeExploding() && boardMap[index].CanBeExploding();
}

bool BoardContext::CanBeRefresh(int index)
{
    if (!IsCoordInRange(index)) return false;
    return itemMap[index].CanBeRefresh() && boardMap[index].CanBeRefresh();
}

bool BoardContext::CanBeExplodingByMagnet(int index)
{
    if (!IsCoordInRange(index)) return false;
    return itemMap[index].CanBeExplodingByMagnet() && boardMap[index].CanBeExplodingByMagnet();
}

bool BoardContext::CanBeSwap(int index)
{
    if (!IsCoordInRange(index)) return false;
    return itemMap[index].CanBeSwap() && boardMap[index].CanBeSwap();
}

bool BoardContext::CanBeSwapTarget(int index)
{
    if (!IsCoordInRange(index)) return false;
    return itemMap[index].CanBeSwapTarget() && boardMap[index].CanBeSwap();
}

// Blocking needs only one of the two layers, unlike the checks above, where a single refusal
// decides.
bool BoardContext::IsBlock(int index)
{
    if (!IsCoordInRange(index)) return true;
    return itemMap[index].IsBlock() || boardMap[index].IsBlock();
}

void BoardContext::ChangeItemColor(int index, BoardColorType color)
{
    ItemData* item = GetItem(index);
    if (item == nullptr) return;
    if (Color* c = item->GetComponent<Color>()) c->Value = color;
}

BoardColorType BoardContext::RandomColor()
{
    if (availableColors.empty())
    {
        // Set-up always hands colours over first; answer a fixed colour, still drawing once
        // so the sequence matches a board that had one colour.
        Platform::Log::Error("BoardContext.RandomColor: no available colours, using Red");
        Random(0);
        return BoardColorType::Red;
    }
    return availableColors[static_cast<size_t>(Random(static_cast<int>(availableColors.size())))];
}

// Widens the palette to BonusColorNum colours before drawing. With Red and Blue available and a
// target of 5, Yellow, Green and Brown are added in that order and one of the five is drawn. The
// additions live in a local copy, so the board's own colours stay as they were.
BoardColorType BoardContext::RandomColorByBonus()
{
    std::vector<BoardColorType> colors = GetAvailableColorsClone();
    if (!OpenBonusColor) return RandomColor();
    // A count below 1 is replaced in the member itself, so later calls see 5 as well.
    if (BonusColorNum < 1) BonusColorNum = 5;
    if (static_cast<int>(colors.size()) >= BonusColorNum) return RandomColor();
    std::vector<BoardColorType> extra = {BoardColorType::Red,   BoardColorType::Yellow, BoardColorType::Blue,
                                         BoardColorType::Green, BoardColorType::Brown,  BoardColorType::Purple};
    for (BoardColorType c : colors)
    {
        auto it = std::find(extra.begin(), extra.end(), c);
        if (it != extra.end()) extra.erase(it);
    }
    if (extra.empty()) return RandomColor();
    while (static_cast<int>(colors.size()) < BonusColorNum && !extra.empty())
    {
        colors.push_back(extra.front());
        extra.erase(extra.begin());
    }
    return colors[static_cast<size_t>(Random(static_cast<int>(colors.size())))];
}

std::shared_ptr<ItemData> BoardContext::RandomProduceItem(int row, int col)
{
    // The caller copies the piece into its cell and drops it: one piece, emptied and filled
    // again, serves every draw nobody still holds (its colour goes with the copy).
    auto makePlain = [this](BoardColorType color)
    {
        std::shared_ptr<ItemData>& piece = m_ProducedPiece;
        if (piece == nullptr || piece.use_count() != 1)
            piece = std::make_shared<ItemData>();
        else
            piece->CleanItemData();
        piece->SetItemType(Constant::ItemType::Base);
        piece->AddComponent<Color>(MakePooledShared<Color>(color));
        return piece;
    };
    if (IsBonusState) return makePlain(RandomColorByBonus());

    const int index = IndexOf(row, col);
    // The count rises only for cells on the board and outside the bonus state, which has already
    // returned. The piece that brings it exactly to the limit is still produced normally; the next
    // one takes this branch.
    if (IsCoordInRange(index) && ++producerRuns[static_cast<size_t>(index)] > ProducerRunLimit)
    {
        if (!producerRunReported[0])
        {
            producerRunReported[0] = true;
            Platform::Log::Error("producer {0}: {1} pieces without the board settling; it drops plain pieces until "
                                 "it settles",
                                 index, ProducerRunLimit);
        }
        // As a plain producer: its queue draw, then the piece (a plain producer is unchanged).
        RandomColor();
        return makePlain(RandomColor());
    }

    // The rule runs before the queue is read, so anything it adds for this cell can be dropped at
    // once.
    SEAM(*m_Rules, ProductItem)(*this, row, col);
    // Drawn even when a queued piece ends up being returned, so the colour sequence advances the
    // same way in both cases.
    std::shared_ptr<ItemData> plain = makePlain(RandomColor());

    if (!IsCoordInRange(index)) return plain;
    auto& queue = ProducerFallingItemList[static_cast<size_t>(index)];
    if (!queue.empty() && SEAM(*m_Rules, CanFallingItem).Ready() &&
        m_Rules->CanFallingItem(*this, index, *queue.front()))
    {
        // The pointer is copied out before the erase, which would otherwise destroy the queue's
        // own reference to the piece.
        std::shared_ptr<ItemData> first = queue.front();
        queue.erase(queue.begin());
        return first;
    }
    return plain;
}

// Reads the count that RandomProduceItem raises and does not change it. Counting from zero with
// limit L, pieces up to L are normal, L+1 to 2L are plain, and from 2L on this answers true.
bool BoardContext::IsProducerRunStopped(int index)
{
    if (IsBonusState || !IsCoordInRange(index) || producerRuns[static_cast<size_t>(index)] < 2 * ProducerRunLimit)
        return false;
    if (!producerRunReported[1])
    {
        producerRunReported[1] = true;
        Platform::Log::Error("producer {0}: {1} pieces without the board settling; it stops until it settles", index,
                             2 * ProducerRunLimit);
    }
    return true;
}

// Resolves only the Random colour, by drawing among the colours the holder at this cell still
// needs. With Red 2, Blue 0 and Green 1 left, the draw is between Red and Green; picking Green
// lowers it to 0, so the next call can only give Red. With no entry or no need left, Random comes
// back unchanged and nothing is drawn.
BoardColorType BoardContext::TakeCandleColor(int index, BoardColorType color)
{
    if (color != BoardColorType::Random) return color;
    auto* needs = CandleHolderColorDic.Find(index);
    if (needs == nullptr) return color;
    std::vector<BoardColorType> open;
    needs->ForEach(
        [&](const BoardColorType& c, const int& left)
        {
            if (left > 0) open.push_back(c);
        });
    if (open.empty()) return color;
    const BoardColorType chosen = open[static_cast<size_t>(Random(static_cast<int>(open.size())))];
    // Lowers the stored count, not a copy, so each call reserves one piece of the chosen colour.
    if (int* left = needs->Find(chosen)) --*left;
    return chosen;
}

} // namespace Orvik::Match
