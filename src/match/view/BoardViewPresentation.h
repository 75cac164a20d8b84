#pragma once
// The level session's drawn presentation: builds the board view's cells when the set-up
// period asks, shifts the board by the screen fit and jolts it for props. Every wait the
// periods make (booster entrance, crab) keeps the headless timings, so a drawn level
// advances frame for frame as a headless one.
//
//   BoardViewPresentation presentation;
//   services.presentation = &presentation;
//   services.makeView = presentation.ViewFactory();

#include "match/session/SessionSeams.h"

#include <functional>
#include <memory>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class BoardView;
class IBoardView;

class BoardViewPresentation final : public ISessionPresentation
{
public:
    // Makes the drawn board view for a board and remembers it for InitView.
    std::function<std::unique_ptr<IBoardView>(BoardContext&)> ViewFactory();
    // The same for the cooking mini-game's board (MiniGameBoardView).
    std::function<std::unique_ptr<IBoardView>(BoardContext&)> MiniGameViewFactory();

    void PlayFirstPropsEffect(BoardContext& board, int index, Constant::ExploderType type,
                              std::function<void()> onEnd) override;
    void StartCrab(BoardContext& board, int count, std::function<void()> onFly,
                   std::function<void()> onComplete) override;
    void PlayViewActionByDarts(BoardContext& board) override;
    float BoardOffsetY() const override;
    void InitView(BoardContext& board) override;

    BoardView* View() const { return m_View; }

    // The plain level's board background (the level helpers' builder): one sprite
    // "Level/match_bg" under bgRoot, covering the level camera's whole view.
    static void BuildBoardBG(Platform::SceneObject* bgRoot);

private:
    BoardView* m_View = nullptr; // owned by the session; valid while its board lives
};

} // namespace Orvik::Match
