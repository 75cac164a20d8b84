/*
 * Stands in for the drawn board by answering view queries from model state. GetView gives the item
 * view of a cell; that view asks ControllerKindOf what the requested layer shows and, if it shows
 * something, builds a controller with that kind and the target position from CurtainLayout.
 * Nothing about the cell's content is cached between queries, so each answer follows the board as
 * it is then.
 */
#include "match/model/presentation/HeadlessBoardView.h"

#include "match/model/BoardContext.h"
#include "match/model/presentation/CurtainLayout.h"

namespace Orvik::Match
{

namespace
{
// A controller that answers from the cell's model state; shared per kind per cell.
class HeadlessController final : public IViewController
{
public:
    HeadlessController(ViewControllerKind kind, Vector3 position) : m_Kind(kind), m_Position(position) {}
    ViewControllerKind Kind() const override { return m_Kind; }
    Vector3 GetTargetPosition() const override { return m_Position; }

private:
    ViewControllerKind m_Kind;
    // Fixed at construction; a controller does not follow later changes of the cell, so query the
    // view again for a current position.
    Vector3 m_Position;
};
} // namespace

std::optional<ViewControllerKind> ControllerKindOf(BoardContext& board, int index, ViewLayer layer)
{
    const ItemData* item = board.GetItem(index);
    const BoardData* floor = board.GetBoard(index);
    // Both are needed whatever the layer, so a cell without item data has no controller even for
    // its floor layers.
    if (item == nullptr || floor == nullptr) return std::nullopt;
    ViewControllerKind kind = ViewControllerKind::Unknown;
    if (layer == ViewLayer::Item)
    {
        // Emptiness ends the query for the item layer only; a chain or curtain over an empty cell
        // is still reported.
        if (item->IsEmpty()) return std::nullopt;
        // The first match wins, so the order is part of the result: an item with both Exploder and
        // Color reports ExploderView, and one with Jam and Color reports BlockerJamView.
        if (item->HasComponent<CollectBlocker>())
            kind = ViewControllerKind::BlockerShovelView;
        else if (item->HasComponent<Jam>())
            kind = ViewControllerKind::BlockerJamView;
        else if (item->ItemType() == Constant::ItemType::CandleHolder)
            kind = ViewControllerKind::BlockerCandleHolderView;
        else if (item->ItemType() == Constant::ItemType::ButterflyBalloon)
            kind = ViewControllerKind::BlockerButterflyView;
        else if (item->HasComponent<Exploder>())
            kind = ViewControllerKind::ExploderView;
        else if (item->HasComponent<Color>())
            kind = ViewControllerKind::BaseView;
        else
            kind = ViewControllerKind::OtherBlockerView;
    }
    else if (layer == ViewLayer::MiddleUpper)
    {
        if (!floor->HasComponent<Chain>()) return std::nullopt;
        kind = ViewControllerKind::BlockerChainView;
    }
    else if (layer == ViewLayer::Upper)
    {
        // The curtain is tested before the louvers, so it decides the kind if a cell has both.
        if (floor->HasComponent<CurtainBlocker>())
            kind = ViewControllerKind::BlockerCurtainView;
        else if (floor->HasComponent<Louver>() || floor->HasComponent<MetalLouver>())
            kind = ViewControllerKind::OtherBlockerView;
        else
            return std::nullopt;
    }
    else
    {
        return std::nullopt;
    }
    return kind;
}

class HeadlessItemView final : public IItemView
{
public:
    HeadlessItemView(BoardContext& board, int index) : m_Board(board), m_Index(index) {}

    IViewController* GetBaseController() override { return GetOtherLayerController(ViewLayer::Item); }

    IViewController* GetOtherLayerController(ViewLayer layer) override
    {
        const std::optional<ViewControllerKind> kind = ControllerKindOf(m_Board, m_Index, layer);
        // Null means the layer shows nothing now; the controller of an earlier query is left in
        // place.
        if (!kind) return nullptr;
        // The assignment destroys the previous controller, so a pointer from an earlier call
        // dangles, even one for another layer. Use one result before asking for the next.
        m_Controller =
            std::make_unique<HeadlessController>(*kind, CurtainLayout::CollectorTarget(m_Board, m_Index, layer));
        return m_Controller.get();
    }

    // The drawn candle holder lights a candle; the colour choice is model state.
    void PlayCollectAnim(BoardContext& board, int index, Constant::BoardColorType color) override
    {
        // Acts on the board and cell passed in, not on the view's own. Leaving it out would make a
        // headless game differ from a drawn one.
        board.TakeCandleColor(index, color);
    }

private:
    BoardContext& m_Board;
    int m_Index;
    std::unique_ptr<HeadlessController> m_Controller; // valid until the next query of this view
};

HeadlessBoardView::HeadlessBoardView(BoardContext& board) : m_Board(board)
{
    // One view per cell for the board view's whole life; building them only stores the board
    // reference and index, so no cell is read yet.
    for (int i = 0; i < BoardCellCount; ++i)
        m_Views[static_cast<size_t>(i)] = std::make_unique<HeadlessItemView>(board, i);
}

// Defaulted here because destroying the unique_ptr elements needs the complete HeadlessItemView,
// which is defined above.
HeadlessBoardView::~HeadlessBoardView() = default;

IItemView* HeadlessBoardView::GetView(int index)
{
    // The board has 11 x 9 = 99 cells; other indices give null instead of reading past the array.
    if (index < 0 || index >= 99) return nullptr;
    return m_Views[static_cast<size_t>(index)].get();
}

} // namespace Orvik::Match
