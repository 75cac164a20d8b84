#pragma once
// A developer stand-in for the in-level screen's four prop buttons, in window runs of the
// developer level scene (the in-level screen itself is not part of this build). The buttons
// sit under the board; a click arms that prop on the board as the screen would (a second
// click disarms it), and a press on a button is kept from the board.

#include "platform/engine/SceneObjectId.h"

#include <array>

namespace Platform
{
class Engine;
}

namespace Orvik::Match
{
struct SessionPointer;
class BoardContext;
} // namespace Orvik::Match

namespace Orvik::App
{

class DevPropBar
{
public:
    // Called with the level's pointer of this frame, before the level updates.
    void Feed(Platform::Engine& engine, Match::SessionPointer& pointer);

    // The button (0 hammer, 1 darts, 2 fist, 3 shuffle) under a point in screen pixels with
    // y from the bottom, or -1; for a screen of the given size.
    static int ButtonAt(float x, float yFromBottom, float screenWidth, float screenHeight);
    // Arms the prop of a button on the board, or disarms it when it is the one armed.
    static void Press(Match::BoardContext& board, int button);

private:
    void Show(Platform::Engine& engine, const Match::BoardContext& board);

    Platform::SceneObjectId m_Root;
    std::array<Platform::SceneObjectId, 4> m_Buttons{};
};

} // namespace Orvik::App
