#pragma once
// The interface through which the board holds, runs and tests its timed commands.
// The command classes live in match/commands (above the model); the model only steps
// them, reads the few fields below and tests their kind by tag (no RTTI).
// Ownership: the six lists of BoardContext hold CommandPtr; registries that remember a
// command (plane targets, magnet and jam hit records) hold CommandPtr too, so a command
// stays valid while anything names it. Commands are compared by identity.

#include <cstdint>
#include <memory>

namespace Orvik::Match
{

class BoardContext;

enum class CommandStatus : int32_t
{
    None = 0,
    Start = 1,
    Running = 2,
    End = 3,
    Destroy = 4,
};

// One value per command class of the game, so rules can test a kind without
// including match/commands.
enum class CommandKind : int32_t
{
    Unknown = 0,
    BonusFireCommand,
    BuffExploderCommand,
    CandleHolderBombCommand,
    DestroyBabyElephantCommand,
    DestroyBlockerBlackBagCommand,
    DestroyBlockerBoxCommand,
    DestroyBlockerByPropCommand,
    DestroyBoomBoxCommand,
    DestroyButterflyCommand,
    DestroyCameraCommand,
    DestroyCanFallingBlockerCommand,
    DestroyCandleHolderCommand,
    DestroyChainCommand,
    DestroyCrabCommand,
    DestroyCurtainCommand,
    DestroyDonutCommand,
    DestroyEffigyCommand,
    DestroyFishPoleCommond,
    DestroyFlowerCommand,
    DestroyGrassCommand,
    DestroyJamCommand,
    DestroyJewelCaseCommand,
    DestroyLightBoxCommand,
    DestroyLouverCommand,
    DestroyLuckyEggCommond,
    DestroyMailBoxCommand,
    DestroyMetalLouverCommand,
    DestroyOvenCommand,
    DestroyPlateCommand,
    DestroyPlateMakerCommand,
    DestroySandCommand,
    DestroySandTownCommand,
    DestroySurfBoardCommand,
    DestroyWishBottleCommand,
    ExploderDestroyCommand,
    ExplodingBoomBoxCommand,
    ExplodingColCommand,
    ExplodingMagnetCommand,
    ExplodingMagnetMagnetCommand,
    ExplodingMagnetOtherCommand,
    ExplodingMagnetSquareCommand,
    ExplodingPlaneByMagnetCommand,
    ExplodingPlaneColCommand,
    ExplodingPlaneCommand,
    ExplodingPlanePlaneCommand,
    ExplodingPlanePlaneFlyCommand,
    ExplodingPlaneRowCommand,
    ExplodingPlaneSquareCommand,
    ExplodingRocketFlyCommand,
    ExplodingRowColSquareCommand,
    ExplodingRowColSwapCommand,
    ExplodingRowCommand,
    ExplodingShovelCommand,
    ExplodingSquareCommand,
    ExplodingSquareSquareCommand,
    FallingPortalCommand,
    FallingProducerCommand,
    FallingSideCommand,
    FallingUpDownCommand,
    FlyCommand,
    GameRefreshCommand,
    GameViewFadeCommand,
    MatchTipsExploderCommond,
    MatchTipsMatchCommand,
    MergeChessFlyCommand,
    MergeDestroyCommand,
    MergeExploderCommand,
    NormalChessFlyCommand,
    NormalDestroyCommand,
    RefreshCameraStateCommand,
    StartSwapCommand,
    StopOperationCommand,
    SwapBounceCommand,
    SwapRollbackCommand,
    TargetFlyToCollectBlockCommand,
    UseDartsCommand,
    UseFistCommand,
    UseHammerCommand,
    UseRefreshCommand,
    FirstCustomKind = 1000, // kinds added later start here, so stored numbers never shift
};

class IBoardCommand
{
public:
    IBoardCommand();
    virtual ~IBoardCommand() = default;
    IBoardCommand(const IBoardCommand&) = delete;
    IBoardCommand& operator=(const IBoardCommand&) = delete;

    virtual void Run(BoardContext& context) = 0; // one frame step
    virtual CommandKind Kind() const = 0;
    virtual const char* Name() const = 0; // class name, for traces and logs
    // True for the command's own kind and for every kind it derives from
    // ("a NormalChessFlyCommand or a kind derived from it").
    virtual bool IsKind(CommandKind kind) const { return Kind() == kind; }
    // The colour a running magnet explosion removes; 0 (Random) for other commands.
    virtual int MagnetTargetColor() const { return 0; }

    CommandStatus Status() const { return status; }
    uint64_t Serial() const { return serial; }

    int Duration = 0;   // frames left on the countdown; 0 or less: none
    int itemIndex = -1; // the cell the command acts on

protected:
    // The two edges of the one frame step both command bases run: the pending status is
    // applied before the logic; after the view, the countdown, which wins over whatever
    // the step asked for (one more step in End), and the Destroy a step asked for.
    void BeginStep();
    void EndStep();

    CommandStatus status = CommandStatus::Start;
    CommandStatus nextStatus = CommandStatus::None;
    uint64_t serial = 0; // from a process-wide counter: identity for traces, never an order
};

inline void IBoardCommand::BeginStep()
{
    if (nextStatus != CommandStatus::None)
    {
        status = nextStatus;
        nextStatus = CommandStatus::None;
    }
}

inline void IBoardCommand::EndStep()
{
    if (Duration > 0)
    {
        --Duration;
        if (Duration == 0)
        {
            nextStatus = CommandStatus::End;
            return;
        }
    }
    if (nextStatus == CommandStatus::Destroy) status = CommandStatus::Destroy;
}

using CommandPtr = std::shared_ptr<IBoardCommand>;

} // namespace Orvik::Match
