/*
 * Places the mini-game board once its screen opens. InitView does the base set-up and then
 * subscribes to the UI-opened event; OpenUISuccess acts on the first event for its own screen,
 * works out the band's centre in canvas units, converts it to world height, moves the root and
 * unsubscribes. The m_Listening flag ties these steps to the destructor, so a subscription is held
 * at most once and is dropped when the view dies early.
 */
#include "match/view/MiniGameBoardView.h"

#include "match/model/BoardContext.h"
#include "match/model/events/BoardEventBus.h"
#include "match/session/SessionEvents.h"
#include "match/view/BoardAutoScaler.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

namespace
{
// Subscribe and both Unsubscribe calls pass the same tag with the same owner, so change it for all
// of them together.
constexpr int TagOpenUI = 1;
}

MiniGameBoardView::MiniGameBoardView(BoardContext& context) : BoardView(context)
{
    // Kept as an id rather than a pointer, because the root may be gone by the time the screen
    // opens; Resolve then gives null and the move is skipped.
    viewRoot = ViewAssets::IdOf(RootParent());
}

MiniGameBoardView::~MiniGameBoardView()
{
    // The handler captures this, so a view destroyed before its screen opens must take it off the
    // bus.
    if (m_Listening)
        if (BoardEventBus* events = Context().Events())
            events->Unsubscribe(BoardOpenUISuccessEventArgs::EventId, this, TagOpenUI);
}

void MiniGameBoardView::InitView()
{
    BoardView::InitView();
    BoardEventBus* events = Context().Events();
    // Without a bus the flag stays false, so a later InitView call can still subscribe; a repeated
    // call while listening adds no second handler.
    if (!events || m_Listening) return;
    events->Subscribe(BoardOpenUISuccessEventArgs::EventId, this, TagOpenUI,
                      [this](const void* sender, const BoardEventArgs& e) { OpenUISuccess(sender, e); });
    m_Listening = true;
}

float MiniGameBoardView::BandCentreY(float screenWidth, float screenHeight)
{
    const float H = 640.0f / screenWidth * screenHeight;
    // The height cancels out: at 640 by 1136, H is 1136, so 568 - 482 / 2 - 86 = 241.
    return H * 0.5f - (H - 444.0f - 124.0f - 86.0f) * 0.5f - 86.0f;
}

float MiniGameBoardView::CanvasToWorldY(float canvasY)
{
    Platform::Engine& engine = ViewAssets::GetEngine();
    const Platform::Vector2Int screen = engine.ScreenSize();
    Platform::Camera* camera = Platform::Camera::Main(engine);
    // With no camera or no screen width, 100 canvas units count as one world unit, so 241 gives
    // 2.41.
    if (!camera || screen.x <= 0) return canvasY / 100.0f;
    // The screen's canvas matches the 640-unit reference width.
    const float factor = static_cast<float>(screen.x) / 640.0f;
    // Canvas heights are measured from the screen's centre, pixels from its edge, hence the added
    // half height. On a 1280-pixel-wide screen the factor is 2, so 241 lands 482 pixels above the
    // middle.
    const Platform::Vector3 pixel{static_cast<float>(screen.x) * 0.5f,
                                  static_cast<float>(screen.y) * 0.5f + canvasY * factor, 10.0f};
    return camera->ScreenToWorldPoint(pixel).y;
}

void MiniGameBoardView::OpenUISuccess(const void* /*sender*/, const BoardEventArgs& e)
{
    // The id must be checked before the cast below, which has no runtime check of its own.
    if (e.Id() != BoardOpenUISuccessEventArgs::EventId) return;
    if (static_cast<const BoardOpenUISuccessEventArgs&>(e).uiName != MiniGameViewName) return;
    const Platform::Vector2Int screen = ViewAssets::GetEngine().ScreenSize();
    const float y = BandCentreY(static_cast<float>(screen.x), static_cast<float>(screen.y));
    const float Y = CanvasToWorldY(y);
    // The height is negated, so a higher band centre moves the root down; the scaler's offset is
    // then subtracted as well.
    if (Platform::SceneObject* root = ViewAssets::Resolve(viewRoot))
        root->SetPosition({0.0f, -Y - BoardAutoScaler::GetOffsetY(), 0.0f});
    if (BoardEventBus* events = Context().Events())
        events->Unsubscribe(BoardOpenUISuccessEventArgs::EventId, this, TagOpenUI);
    // Cleared so the destructor does not unsubscribe again and a later InitView can listen anew.
    m_Listening = false;
}

} // namespace Orvik::Match
