#pragma once
// A board view that draws nothing but answers every question the logic asks of a view
// the way the drawn view does: which controller stands on a cell layer (from the
// cell's components) and where collectors and goal icons are. Used headless, in tests
// and by bots; owned by whoever owns the board.

#include "match/model/presentation/IBoardView.h"

#include <array>
#include <memory>
#include <optional>

namespace Orvik::Match
{

class BoardContext;

class HeadlessItemView;

// Which controller stands on a cell layer, from the cell's model state; none when the layer
// is empty. Drawn and headless views both answer with it.
std::optional<ViewControllerKind> ControllerKindOf(BoardContext& board, int index, ViewLayer layer);

class HeadlessBoardView final : public IBoardView
{
public:
    explicit HeadlessBoardView(BoardContext& board);
    ~HeadlessBoardView() override;

    IItemView* GetView(int index) override;
    using IBoardView::GetView;

private:
    BoardContext& m_Board; // borrowed; outlives the view
    std::array<std::unique_ptr<HeadlessItemView>, 99> m_Views;
};

} // namespace Orvik::Match
