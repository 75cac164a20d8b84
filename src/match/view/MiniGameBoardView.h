#pragma once
// The board view of the cooking mini-game: drawn like the plain board, then moved into
// the free band of the mini-game's screen once that screen has opened.

#include "match/view/BoardView.h"

namespace Orvik
{
class BoardEventArgs;
}

namespace Orvik::Match
{

class MiniGameBoardView final : public BoardView
{
public:
    static constexpr int MiniGameViewName = 53; // the mini-game screen's panel name

    explicit MiniGameBoardView(BoardContext& context);
    ~MiniGameBoardView() override;

    void InitView() override;
    void OpenUISuccess(const void* sender, const BoardEventArgs& e);
    // The world height of canvas point (0, y) of the screen's canvas (reference units).
    static float CanvasToWorldY(float canvasY);
    // The canvas height of the band's centre: 241 for every screen.
    static float BandCentreY(float screenWidth, float screenHeight);
    bool IsListening() const { return m_Listening; }

private:
    Platform::SceneObjectId viewRoot;
    bool m_Listening = false;
};

} // namespace Orvik::Match
