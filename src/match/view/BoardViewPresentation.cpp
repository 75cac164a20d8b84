#include "match/view/BoardViewPresentation.h"

#include "frame/asset/AssetUtility.h"
#include "match/model/BoardContext.h"
#include "match/view/BoardAutoScaler.h"
#include "match/view/BoardView.h"
#include "match/view/MiniGameBoardView.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoosterEntrance.h"
#include "match/view/effects/ShakeEffects.h"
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
    // The entrance ends on the frame clock after its clip's length, as headless, whatever
    // the drawing clock: the drawn one is removed then, just before the period goes on.
    Platform::SceneObjectId entrance;
    if (m_View && board.View == m_View)
        if (const ItemData* item = board.GetItem(index))
            entrance = ViewAssets::IdOf(BoardEffect::PlayFirstPropsEffect(*item, m_View->RootParent(), nullptr));
    HeadlessSessionPresentation().PlayFirstPropsEffect(board, index, type,
                                                       [entrance, onEnd = std::move(onEnd)]()
                                                       {
                                                           ViewAssets::DestroyNow(ViewAssets::Resolve(entrance));
                                                           if (onEnd) onEnd();
                                                       });
}

void BoardViewPresentation::StartCrab(BoardContext& board, int count, std::function<void()> onFly,
                                      std::function<void()> onComplete)
{
    HeadlessSessionPresentation().StartCrab(board, count, std::move(onFly), std::move(onComplete));
}

void BoardViewPresentation::PlayViewActionByDarts(BoardContext& board)
{
    if (!m_View || board.View != m_View) return;
    BoardEffect::PlayViewActionByDarts(m_View->RootParent());
}

void BoardViewPresentation::BuildBoardBG(Platform::SceneObject* bgRoot)
{
    if (!bgRoot) return;
    const std::string path = AssetUtility::GetSpriteAsset("Level/match_bg");
    Platform::SceneObject* bg = ViewAssets::NewSprite("match_bg", bgRoot, path, "Default", 0);
    bg->SetLocalScale({1.6875f, 1.6875f, 1.0f});
}

float BoardViewPresentation::BoardOffsetY() const
{
    return BoardAutoScaler::GetOffsetY();
}

void BoardViewPresentation::InitView(BoardContext& board)
{
    if (m_View && board.View == m_View) m_View->InitView();
}

} // namespace Orvik::Match
