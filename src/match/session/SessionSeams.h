#pragma once
// The pieces of a level session that live above it, as small interfaces:
//  - ISessionCommands: the session's own board commands (props, the animated shuffle,
//    the bonus fire, the board fade, the win-streak throw); SessionCommands() builds
//    the real ones.
//  - ISessionPresentation: animations whose end a period waits for (the booster's
//    entrance effect, the crab carrying the win-streak specials, the board jolt). The
//    headless one finishes them on the level scheduler's frame clock with the clip
//    lengths, so a headless level advances frame for frame as a drawn one.

#include "config/Constant.h"
#include "match/model/BoardCommand.h"
#include "match/model/presentation/BoardScreenFit.h"
#include "match/model/presentation/Vector3.h"
#include "match/model/rules/RefreshItemLogic.h"

#include <functional>
#include <vector>

namespace Platform
{
class AssetManifest;
}

namespace Orvik::Match
{

class BoardContext;
class ItemData;

class ISessionCommands
{
public:
    virtual ~ISessionCommands() = default;
    virtual CommandPtr UseHammerCommand(int itemIndex) = 0;
    virtual CommandPtr UseDartsCommand(int index) = 0;
    virtual CommandPtr UseFistCommand(int index) = 0;
    virtual CommandPtr UseRefreshCommand() = 0;
    // From the refresh logic's results (new colour per cell, pieces to move).
    virtual CommandPtr GameRefreshCommand(const CellColorMap& newGameItemMap,
                                          const std::vector<ItemData*>& gameMap) = 0;
    virtual CommandPtr GameViewFadeCommand() = 0;
    virtual CommandPtr BonusFireCommand() = 0;
    // A win-streak special of `type` flying from startPos (board-local) onto (row, col)
    // after delayFrame frames.
    virtual CommandPtr BuffExploderCommand(const Vector3& startPos, int type, int delayFrame, int row, int col) = 0;
};

// The real commands (SessionCommands.cpp).
ISessionCommands& SessionCommands();

class LevelHelperBridge;
// Installs, for the level being played, the makers of the session events the commands
// publish and the prop analytics of `helper`; RemoveSessionEvents takes them away.
void InstallSessionEvents(LevelHelperBridge* helper);
void RemoveSessionEvents();

class ISessionPresentation
{
public:
    virtual ~ISessionPresentation() = default;
    // The booster entrance on a cell; onEnd runs when the effect has ended.
    virtual void PlayFirstPropsEffect(BoardContext& board, int index, Constant::ExploderType type,
                                      std::function<void()> onEnd) = 0;
    // The crab with `count` sprites: onFly at its "fly" event, onComplete when it has gone.
    virtual void StartCrab(BoardContext& board, int count, std::function<void()> onFly,
                           std::function<void()> onComplete) = 0;
    // The jolt of the board at a prop's shake moment.
    virtual void PlayViewActionByDarts(BoardContext& board) {}
    // The board view's vertical offset from the screen fit (board units). Without a drawn
    // board: the fit of the reference screen, where a drawn headless board stands too.
    virtual float BoardOffsetY() const { return BoardScreenFit::ForReferenceScreen().offsetY; }
    // The board view builds the cell views for the board just set up.
    virtual void InitView(BoardContext& board) {}
    // The butterfly light box idle loop's clock: seconds of this frame.
    virtual float FrameSeconds() const { return 1.0f / 60.0f; }
};

// Frames the waited-for animations last headless.
struct SessionClipFrames
{
    int boosterEntrance = 30; // a booster entrance template's "idle"
    int crabFly = 40;         // the crab's "in_out" "fly" event
    int crabGone = 150;       // the crab's "in_out" end
};
// With a manifest, the lengths are its clips' (templates under
// "Assets/GameMain/MatchRuntime/Prefabs/"); a clip missing there keeps the built-in length.
// The manifest must outlive the levels played; null goes back to the built-in lengths.
// The board commands get the same manifest for the clips they wait for.
void SetSessionClipManifest(const Platform::AssetManifest* manifest);
SessionClipFrames HeadlessClipFrames(Constant::ExploderType boosterType);
// The template of a booster's entrance (its "idle" is the entrance), or null for a kind
// that has none.
const char* FirstPropsTemplate(Constant::ExploderType type);

// Ends the booster effect and fires the crab's "fly" and its end after those frames, on the
// level scheduler; a drawn presentation can keep these timings by delegating to it.
ISessionPresentation& HeadlessSessionPresentation();

} // namespace Orvik::Match
