/*
 * Draws what a level session asks to see and leaves its timing to the headless presentation. The
 * factories make a board view, hand its ownership to the caller and keep a plain pointer to it;
 * calls that draw on a board go ahead when that pointer is the board's own view. So a factory has
 * to run, and its view be set on the board, before InitView or the prop effects can draw. The
 * background is separate: it needs just a root object and fits one picture to the camera.
 */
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
#include "platform/engine/Render.h"
#include "platform/engine/WorldDumpMark.h"

#include <algorithm>
#include <optional>

namespace Orvik::Match
{

// The returned function captures this, so the presentation must outlive it. Each call replaces the
// remembered view.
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
    // Without a matching view or an item the id stays empty, and the wait below still runs and
    // calls onEnd.
    if (m_View && board.View == m_View)
        if (const ItemData* item = board.GetItem(index))
            entrance = ViewAssets::IdOf(BoardEffect::PlayFirstPropsEffect(*item, m_View->RootParent(), nullptr));
    // The callback holds an id, not a pointer, since the entrance may be gone by the time it runs.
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
    bg->AddComponent<Platform::WorldDumpMark>()->kind = "backdrop"; // checked from outside
    // Scaled to cover the whole view at every screen shape, centred on it: the picture's
    // own shape is kept, what falls outside the view is cut.
    Platform::Engine& engine = bg->GetEngine();
    const Platform::Vector2Int screen = engine.ScreenSize();
    // The fit computed from the screen size serves when there is no main camera.
    BoardAutoScaler::View view = BoardAutoScaler::ViewFor(static_cast<float>(screen.x), static_cast<float>(screen.y));
    Platform::Vector3 centre{};
    if (const Platform::Camera* camera = Platform::Camera::Main(engine))
    {
        // The orthographic size is half the view's height: size 5 at aspect 0.5 gives a view 5
        // wide and 10 high.
        view = {2.0f * camera->OrthographicSize() * camera->Aspect(), 2.0f * camera->OrthographicSize()};
        centre = camera->Object()->Position();
    }
    std::optional<Platform::Vector2> pixels = engine.Renderer() ? engine.Renderer()->ImageSize(path) : std::nullopt;
    // without a drawing backend: the picture's authored size
    if (!pixels || pixels->x <= 0.0f || pixels->y <= 0.0f) pixels = Platform::Vector2{640.0f, 1136.0f};
    // At 100 pixels to a unit, the larger ratio covers both directions. A 640 by 1136 picture in a
    // view of 6.4 by 14.2 gives 1.0 and 1.25, so it is scaled by 1.25 and its sides are cut.
    const float cover = std::max(view.width * 100.0f / pixels->x, view.height * 100.0f / pixels->y);
    bg->SetLocalScale({cover, cover, 1.0f});
    bg->SetPosition({centre.x, centre.y, bg->Position().z});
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
