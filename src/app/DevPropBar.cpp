/*
 * Shows four prop buttons and turns clicks on them into the prop the board has armed. Each call of
 * Feed looks up the board of the running match procedure, lets Show build or recolour the buttons,
 * then maps the pointer through ButtonAt and hands a press to Press. The armed prop lives on the
 * board alone: Press writes UsePropId and Show reads it back, so the highlight also follows
 * changes made elsewhere.
 */
#include "app/DevPropBar.h"

#include "frame/core/Framework.h"
#include "match/model/BoardContext.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/operation/SessionPointer.h"
#include "match/session/procedure/LevelProcedures.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/framework/ProcedureComponent.h"

#include <cmath>

namespace Orvik::App
{

namespace
{
// Props, Names, Sprites and m_Buttons share one index, the button number, so a reorder must touch
// all the tables together.
constexpr Constant::PropType Props[4] = {Constant::PropType::Hammer, Constant::PropType::Row, Constant::PropType::Col,
                                         Constant::PropType::Refresh};
constexpr const char* Names[4] = {"Hammer", "Darts", "Fist", "Shuffle"};
constexpr const char* Sprites[4] = {"Assets/GameMain/DevTools/Hammer.png", "Assets/GameMain/DevTools/Darts.png",
                                    "Assets/GameMain/DevTools/Fist.png", "Assets/GameMain/DevTools/Shuffle.png"};
// Canvas units of the 640x1136 reference: four 120x80 buttons in a row near the bottom.
constexpr float ButtonWidth = 120.0f, ButtonHeight = 80.0f, ButtonGap = 20.0f, RowY = -500.0f;

// Centres the row on x = 0: buttons 0 to 3 lie at -210, -70, 70 and 210.
float ButtonX(int i)
{
    return (static_cast<float>(i) - 1.5f) * (ButtonWidth + ButtonGap);
}

// Null when the current procedure is not a ProcedureMatchGame or has no game yet.
Match::BoardContext* DeveloperBoard()
{
    auto* procedure = dynamic_cast<Match::ProcedureMatchGame*>(Framework::Procedure().CurrentProcedure());
    Match::MatchThreeGame* game = procedure ? procedure->CurrentGame() : nullptr;
    return game ? &game->Context() : nullptr;
}
} // namespace

// Converts pixels to canvas units around the screen's centre. With a factor of 1 on a 640x1136
// screen, the point (110, 68) becomes (-210, -500), the middle of button 0.
int DevPropBar::ButtonAt(float x, float yFromBottom, float screenWidth, float screenHeight)
{
    const float f =
        Platform::Canvas::ScaleFactorFor({screenWidth, screenHeight}, Platform::Canvas::DefaultReference, 0.0f);
    // Keeps the divisions below from a zero factor.
    if (f <= 0.0f) return -1;
    const float localX = (x - screenWidth * 0.5f) / f;
    const float localY = (yFromBottom - screenHeight * 0.5f) / f;
    // Edges count as hits; the 20 units between neighbours belong to no button.
    for (int i = 0; i < 4; ++i)
        if (std::fabs(localX - ButtonX(i)) <= ButtonWidth * 0.5f && std::fabs(localY - RowY) <= ButtonHeight * 0.5f)
            return i;
    return -1;
}

void DevPropBar::Press(Match::BoardContext& board, int button)
{
    if (button < 0 || button >= 4) return;
    const Constant::PropType prop = Props[button];
    if (board.UsePropId == prop)
    {
        // Both fields are cleared together, so disarming the shuffle leaves no refresh request
        // behind.
        board.UsePropId = Constant::PropType::None;
        board.IsRefresh = false;
        return;
    }
    board.UsePropId = prop;
    // The shuffle has no target: the screen's confirmation is the click itself.
    board.IsRefresh = prop == Constant::PropType::Refresh;
}

void DevPropBar::Feed(Platform::Engine& engine, Match::SessionPointer& pointer)
{
    Match::BoardContext* board = DeveloperBoard();
    if (board == nullptr) return;
    // Runs before the pointer checks so the buttons appear and recolour without a click; a press
    // made below shows its colour on the next call.
    Show(engine, *board);
    if (!pointer.down && !pointer.up) return;
    const Platform::Vector2 screen = engine.GetInput().PointerPosition();
    const Platform::Vector2Int size = engine.ScreenSize();
    const int button = ButtonAt(screen.x, screen.y, static_cast<float>(size.x), static_cast<float>(size.y));
    if (button < 0) return;
    // Only the press toggles. The release over a button is swallowed too, but must not toggle a
    // second time.
    if (pointer.down) Press(*board, button);
    pointer.down = false;
    pointer.up = false;
    pointer.cell.reset();
}

void DevPropBar::Show(Platform::Engine& engine, const Match::BoardContext& board)
{
    // The root is kept as an id and resolved anew on each call; when it no longer resolves, the
    // whole row is built again.
    Platform::SceneObject* root = engine.Resolve(m_Root);
    if (root == nullptr)
    {
        root = engine.CreateObject("DevPropBar");
        auto* canvas = root->AddComponent<Platform::Canvas>();
        canvas->SetSortingOrder(1000);
        m_Root = root->Id();
        for (int i = 0; i < 4; ++i)
        {
            Platform::SceneObject* button = engine.CreateObject(Names[i], root);
            button->SetLocalPosition({ButtonX(i), RowY, 0.0f});
            auto* sprite = button->AddComponent<Platform::SpriteRenderer>();
            sprite->SetSprite(Sprites[i]);
            sprite->SetDrawSize(Platform::Vector2{ButtonWidth / 100.0f, ButtonHeight / 100.0f});
            m_Buttons[static_cast<size_t>(i)] = button->Id();
        }
    }
    for (int i = 0; i < 4; ++i)
        if (Platform::SceneObject* button = engine.Resolve(m_Buttons[static_cast<size_t>(i)]))
            if (auto* sprite = button->GetComponent<Platform::SpriteRenderer>())
                sprite->SetColor(board.UsePropId == Props[i] ? Platform::Color{1, 1, 1, 1}
                                                             : Platform::Color{0.55f, 0.55f, 0.55f, 1});
}

} // namespace Orvik::App
