#include "match/view/BoardViewPresentation.h"

#include "match/model/BoardContext.h"
#include "match/view/BoardAutoScaler.h"
#include "match/view/BoardView.h"
#include "match/view/MiniGameBoardView.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffect.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

std::function<std::unique_ptr<IBoardView>(BoardContext&)> BoardViewPresentation::ViewFactory()
{
    return [this](BoardContext& board) -> std::unique_ptr<IBoardView>
    {
        auto view = std::make_unique<BoardView>(board);
        m_View = view.get();
        return view;
    };
}

std::function<std::unique_ptr<IBoardView>(BoardContext&)> BoardViewPresentation::MiniGameViewFactory()
{
    return [this](BoardContext& board) -> std::unique_ptr<IBoardView>
    {
        auto view = std::make_unique<MiniGameBoardView>(board);
        m_View = view.get();
        return view;
    };
}

void BoardViewPresentation::PlayFirstPropsEffect(BoardContext& board, int index, Constant::ExploderType type,
                                                 std::function<void()> onEnd)
{
    if (m_View && board.View == m_View)
        BoardEffect::PlayPlane(m_View->RootParent(), 1.0f, BoardView::CalcViewPos(index));
    HeadlessSessionPresentation().PlayFirstPropsEffect(board, index, type, std::move(onEnd));
}

void BoardViewPresentation::StartCrab(BoardContext& board, int count, std::function<void()> onFly,
                                      std::function<void()> onComplete)
{
    HeadlessSessionPresentation().StartCrab(board, count, std::move(onFly), std::move(onComplete));
}

void BoardViewPresentation::PlayViewActionByDarts(BoardContext& board)
{
    if (!m_View || board.View != m_View) return;
    if (Platform::SceneObject* root = m_View->RootParent())
        ViewAssets::GetEngine().Tweens().PunchPosition(root, {0, -0.15f, 0}, 0.3f, 8);
}

float BoardViewPresentation::BoardOffsetY() const { return BoardAutoScaler::GetOffsetY(); }

void BoardViewPresentation::InitView(BoardContext& board)
{
    if (m_View && board.View == m_View) m_View->InitView();
}

} // namespace Orvik::Match
