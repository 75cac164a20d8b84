#include "match/model/rules/FallingCommands.h"

#include "match/model/BoardContext.h"
#include "match/model/ItemAdditionalLogic.h"
#include "match/model/rules/FallingSystem.h"
#include "match/model/rules/FallingTypes.h"

#include <algorithm>
#include <vector>

namespace Orvik::Match
{
namespace
{
constexpr float StartSpeed = 0.02f;
constexpr float Gravity = 0.014f;
constexpr float MaxSpeed = 0.314f;
constexpr float SideGravity = 0.018f;
constexpr float SideMaxSpeed = 0.422f;
constexpr float Diagonal = 0.707f;

// Taken by a match or an explosion; or already gone: an explosion can clear a falling piece
// in the frame it reaches it, before its fall is stepped. A gone piece neither lands nor moves
// a view (its cell is empty, its view destroyed with it).
inline bool IsInterrupted(const ItemData& item)
{
    const ItemStatusType s = item.GetStatus();
    return s == ItemStatusType::BeMatch || s == ItemStatusType::BeExploding || s == ItemStatusType::Destroy ||
           item.IsEmpty();
}

// Releases the source cell of a fall from rest on the step's second frame; the later
// frames only pass the test.
[[gnu::always_inline]] inline void DelayRemoveSourcePointBlock(BoardContext& context, FallingStep& step)
{
    if (step.topBlockDelayFrame >= 2) return;
    if (step.topBlockDelayFrame == 1)
    {
        Falling* falling = context.GetItem(step.itemIndex)->GetComponent<Falling>();
        if (falling != nullptr && falling->SpeedInit)
        {
            FallingSystem::RemoveFallingState(context, step.otherIndex);
            falling->SpeedInit = false;
        }
        FallingSystem::RemoveProducerBlock(context, step.otherIndex);
    }
    if (++step.topBlockDelayFrame == 2) step.plain = step.kind == FallingStepKind::UpDown && !step.intoEnterPortal;
}

void Land(BoardContext& context, int index)
{
    FallingSystem::RemoveFallingState(context, index);
    ItemData* item = context.GetItem(index);
    if (item->GetStatus() == ItemStatusType::ExplodingLock ||
        ItemAdditionalLogic::HandleItemStable(context, RowOf(index), ColOf(index)))
        item->RemoveComponent<Falling>();
    else
        item->AddStatus(ItemStatusType::TempStable); // keeps Falling, so a further fall goes on at speed
}

// PosY has already been lowered; `before` is the offset before the step. True on landing.
// The half-way notice only ever reaches a view, so a walk without one skips it.
template <bool WithView>
[[gnu::always_inline]] inline bool AfterStep(BoardContext& context, int index, const Falling& falling,
                                             [[maybe_unused]] float before)
{
    if (falling.PosY > 0.0f)
    {
        if constexpr (WithView)
            if (before <= 0.5f) ItemAdditionalLogic::HandleItemHalfStable(context, RowOf(index), ColOf(index));
        return false;
    }
    Land(context, index);
    return true;
}

template <bool WithView>
[[gnu::always_inline]] inline bool VerticalStep(BoardContext& context, int index, Falling& falling)
{
    const float before = falling.PosY;
    falling.Speed = std::min(falling.Speed + Gravity, MaxSpeed);
    falling.PosY -= falling.Speed;
    return AfterStep<WithView>(context, index, falling, before);
}

// The follower keeps one cell behind a leader that left this cell just before.
void Follow(Falling& self, const Falling& leader)
{
    self.Speed = std::max(leader.Speed - Gravity, 0.0f);
    self.PosY = leader.PosY + self.Speed + Gravity;
}

// The leader below `dest` (a Falling piece in falling state that came from dest), or null.
[[gnu::always_inline]] inline Falling* LeaderBelow(BoardContext& context, int dest)
{
    // Past the last row there is no cell below (dest is a cell of the board).
    const int below = dest + BoardCols;
    if (static_cast<unsigned>(below) >= unsigned{BoardCellCount} || context.IsTileDisable(below)) return nullptr;
    ItemData* item = context.GetItem(below);
    if (item->GetStatus() != ItemStatusType::Falling) return nullptr;
    Falling* falling = item->GetComponent<Falling>();
    // IsFallingState and GetFallingStateIndex of a cell on the board, read in place.
    const size_t cell = static_cast<size_t>(below);
    if (falling == nullptr || !context.FallingStatePresent[cell] || context.FallingStateFrom[cell] != dest)
        return nullptr;
    return falling;
}

void UpdateViewPos(BoardContext& context, IBoardView& view, int index)
{
    IItemView* itemView = view.GetView(index);
    if (itemView == nullptr) return;
    const Falling* falling = context.GetItem(index)->GetComponent<Falling>();
    itemView->UpdatePos(RowOf(index), ColOf(index), falling ? falling->PosX : 0.0f, falling ? falling->PosY : 0.0f);
}

bool IsStepping(CommandStatus status)
{
    return status == CommandStatus::Start || status == CommandStatus::Running;
}

// A piece taken by a match or an explosion ends the fall (Interrupt, then Destroy); a step
// that goes on runs next frame (a first frame's Start becomes Running). Only a stepping
// step comes here: a produced piece's End frame is handled before. False when there is no
// step to make this frame; otherwise `falling` is the piece's Falling, null when it has none left.
// A plain step is Running and Falling already (its first two frames went through here).
template <bool Plain = false>
[[gnu::always_inline]] inline bool BeginStep(BoardContext& context, FallingStep& step, Falling*& falling)
{
    ItemData* item = context.GetItem(step.itemIndex);
    if (IsInterrupted(*item))
    {
        step.innerStatus = InnerStatus::Interrupt;
        FallingSystem::RemoveFallingState(context, step.itemIndex);
        step.status = CommandStatus::Destroy;
        return false;
    }
    if constexpr (!Plain)
    {
        step.status = CommandStatus::Running;
        step.innerStatus = InnerStatus::Falling;
    }
    falling = item->GetComponent<Falling>();
    return true;
}

// For a piece moving in from otherIndex: frees the source after its delay and begins the
// step; a piece with no Falling left lands and ends (marked Over when `overOnLanding`).
// True when `falling` is set and the step moves it this frame.
[[gnu::always_inline]] inline bool BeginMoveIn(BoardContext& context, FallingStep& step, bool overOnLanding,
                                               Falling*& falling)
{
    DelayRemoveSourcePointBlock(context, step);
    if (!BeginStep(context, step, falling)) return false;
    if (falling != nullptr) return true;
    Land(context, step.itemIndex);
    if (overOnLanding) step.innerStatus = InnerStatus::Over;
    step.status = CommandStatus::Destroy;
    return false;
}

// The view follows the piece from otherIndex while it moves; `now` is the frame's status.
void FollowMoveIn(BoardContext& context, IBoardView& contextView, const FallingStep& step, CommandStatus now)
{
    if (now == CommandStatus::Start) contextView.TransferItemView(step.otherIndex, step.itemIndex);
    if (IsStepping(now) && step.innerStatus != InnerStatus::Interrupt)
        UpdateViewPos(context, contextView, step.itemIndex);
}

// ---------------------------------------------------------------- straight down

// A plain step (see FallingStep::plain) has neither a source to release nor a portal to look at.
template <bool WithView, bool Plain>
[[gnu::always_inline]] inline void UpDownLogic(BoardContext& context, FallingStep& step)
{
    Falling* falling = nullptr;
    if constexpr (Plain)
    {
        if (!BeginStep<true>(context, step, falling)) return;
        if (falling == nullptr)
        {
            Land(context, step.itemIndex);
            step.status = CommandStatus::Destroy;
            return;
        }
    }
    else if (!BeginMoveIn(context, step, false, falling))
        return;
    const int itemIndex = step.itemIndex;
    if (const Falling* leader = LeaderBelow(context, itemIndex))
    {
        if (falling->Speed > leader->Speed && leader->PosY > falling->PosY - falling->Speed) Follow(*falling, *leader);
    }
    if (!Plain && step.intoEnterPortal)
    {
        const int exit = context.GetBoard(itemIndex)->GetEnterPortalPair();
        if (BoardContext::IsCoordInRange(exit))
        {
            const Falling* leader = context.GetItem(exit)->GetComponent<Falling>();
            if (leader != nullptr && FallingSystem::IsFallingState(context, exit) &&
                FallingSystem::GetFallingStateIndex(context, exit) == itemIndex && leader->Speed > 0.0f &&
                leader->Speed < falling->Speed && leader->PosY > falling->PosY - falling->Speed)
                Follow(*falling, *leader);
        }
    }
    if (VerticalStep<WithView>(context, itemIndex, *falling)) step.status = CommandStatus::Destroy;
}

// ---------------------------------------------------------------- diagonal

template <bool WithView> void SideLogic(BoardContext& context, FallingStep& step)
{
    Falling* falling = nullptr;
    if (!BeginMoveIn(context, step, false, falling)) return;
    const float before = falling->PosY;
    falling->Speed = std::min(falling->Speed + SideGravity, SideMaxSpeed);
    const int colDelta = ColOf(step.otherIndex) - ColOf(step.itemIndex);
    falling->PosX -= falling->Speed * static_cast<float>(colDelta) * Diagonal;
    falling->PosY -= falling->Speed * Diagonal;
    if (AfterStep<WithView>(context, step.itemIndex, *falling, before)) step.status = CommandStatus::Destroy;
}

// ---------------------------------------------------------------- through a portal

template <bool WithView> void PortalLogic(BoardContext& context, FallingStep& step)
{
    Falling* falling = nullptr;
    if (!BeginMoveIn(context, step, true, falling)) return;
    if (falling->Speed == 0.0f) falling->Speed = StartSpeed;
    if (const Falling* leader = LeaderBelow(context, step.itemIndex))
    {
        if (leader->Speed > 0.0f && leader->PosY > falling->PosY - falling->Speed) Follow(*falling, *leader);
    }
    if (VerticalStep<WithView>(context, step.itemIndex, *falling))
    {
        step.innerStatus = InnerStatus::Over;
        step.status = CommandStatus::Destroy;
    }
}

void PortalView(BoardContext& context, IBoardView& contextView, const FallingStep& step, CommandStatus now)
{
    const int itemIndex = step.itemIndex;
    const int fromIndex = step.otherIndex;
    IItemView* dest = contextView.GetView(itemIndex);
    IItemView* enter = contextView.GetView(fromIndex);
    if (now == CommandStatus::Start)
    {
        contextView.TransferItemView(fromIndex, itemIndex);
        dest = contextView.GetView(itemIndex);
        enter = contextView.GetView(fromIndex);
        if (dest) dest->SetBaseViewIntoMask();
        if (enter) enter->CreatePortalEnterItem(*context.GetItem(itemIndex));
    }
    if (IsStepping(now))
    {
        if (step.innerStatus == InnerStatus::Interrupt)
        {
            if (enter) enter->CleanPortalExitItem();
            return;
        }
        const Falling* falling = context.GetItem(itemIndex)->GetComponent<Falling>();
        const float x = falling ? falling->PosX : 0.0f;
        const float y = falling ? falling->PosY : 0.0f;
        if (dest) dest->UpdatePos(RowOf(itemIndex), ColOf(itemIndex), x, y);
        if (enter) enter->UpdatePortalMaskPos(RowOf(fromIndex), ColOf(fromIndex), x, y - 1.0f);
    }
    if (step.innerStatus == InnerStatus::Over)
    {
        if (dest) dest->SetBaseViewOutMask();
        if (enter) enter->CleanPortalExitItem();
    }
}

// ---------------------------------------------------------------- out of a producer

template <bool WithView> void ProducerLogic(BoardContext& context, FallingStep& step)
{
    const int itemIndex = step.itemIndex;
    if (step.status == CommandStatus::End)
    {
        FallingSystem::RemoveProducerBlock(context, itemIndex);
        step.status = CommandStatus::Destroy;
        return;
    }
    Falling* falling = nullptr;
    if (!BeginStep(context, step, falling)) return;
    if (falling == nullptr)
    {
        Land(context, itemIndex);
        step.innerStatus = InnerStatus::Over;
        FallingSystem::AddProducerBlock(context, itemIndex);
        step.status = CommandStatus::End;
        return;
    }
    const int bottomIndex = step.otherIndex;
    const Falling* below = nullptr;
    if (BoardContext::IsCoordInRange(bottomIndex) && context.IsTileEnable(bottomIndex))
    {
        const ItemData* under = context.GetItem(bottomIndex);
        const Falling* f = under->GetComponent<Falling>();
        if (under->GetStatus() == ItemStatusType::Falling && f != nullptr && f->Speed > 0.0f) below = f;
    }
    // Behind a piece still falling below, the new piece slows (it may even rise a little).
    falling->Speed = below ? below->Speed - 2.0f * Gravity : falling->Speed + Gravity;
    falling->Speed = std::min(falling->Speed, MaxSpeed);
    const float before = falling->PosY;
    falling->PosY -= falling->Speed;
    if (AfterStep<WithView>(context, itemIndex, *falling, before))
    {
        step.innerStatus = InnerStatus::Over;
        FallingSystem::AddProducerBlock(context, itemIndex);
        step.status = CommandStatus::End;
    }
}

void ProducerView(BoardContext& context, IBoardView& contextView, const FallingStep& step, CommandStatus now)
{
    const int itemIndex = step.itemIndex;
    IItemView* dest = contextView.GetView(itemIndex);
    if (dest == nullptr) return;
    if (now == CommandStatus::Start)
    {
        dest->InitItem(*context.GetItem(itemIndex));
        dest->SetBaseViewIntoMask();
    }
    if (IsStepping(now) && step.innerStatus != InnerStatus::Interrupt)
    {
        const Falling* falling = context.GetItem(itemIndex)->GetComponent<Falling>();
        dest->UpdatePos(RowOf(itemIndex), ColOf(itemIndex), falling ? falling->PosX : 0.0f,
                        falling ? falling->PosY : 0.0f);
    }
    if (step.innerStatus == InnerStatus::Over) dest->SetBaseViewOutMask();
}

// One frame of a step: the logic, which leaves the status of the step's next frame, then
// the view with the status of this one (falls have no countdown: Destroy ends the step).
template <bool WithView> [[gnu::always_inline]] inline void StepOnce(BoardContext& context, FallingStep& step)
{
    [[maybe_unused]] const CommandStatus now = step.status;
    if (step.plain)
        UpDownLogic<WithView, true>(context, step);
    else
        switch (step.kind)
        {
        case FallingStepKind::UpDown:
            UpDownLogic<WithView, false>(context, step);
            break;
        case FallingStepKind::Side:
            SideLogic<WithView>(context, step);
            break;
        case FallingStepKind::Portal:
            PortalLogic<WithView>(context, step);
            break;
        case FallingStepKind::Producer:
            ProducerLogic<WithView>(context, step);
            break;
        }
    if constexpr (WithView)
    {
        IBoardView& view = *context.View;
        switch (step.kind)
        {
        case FallingStepKind::UpDown:
        case FallingStepKind::Side:
            FollowMoveIn(context, view, step, now);
            break;
        case FallingStepKind::Portal:
            PortalView(context, view, step, now);
            break;
        case FallingStepKind::Producer:
            ProducerView(context, view, step, now);
            break;
        }
    }
}

// Every step once, in the order they were made; true when one of them ended.
template <bool WithView> bool StepAll(BoardContext& context, std::vector<FallingStep>& list)
{
    bool anyDone = false;
    for (FallingStep& step : list)
    {
        StepOnce<WithView>(context, step);
        anyDone |= step.status == CommandStatus::Destroy;
    }
    return anyDone;
}

} // namespace

namespace FallingSteps
{
int Run(BoardContext& context)
{
    std::vector<FallingStep>& list = context.fallingSteps;
    // Only the falling check queues steps, never a step itself, so the list neither grows
    // nor moves while it is walked and each step is worked on in place. A step reads the
    // board, never another step, so the finished ones leave after the walk, the rest moving
    // up in their order: a step copied right after its fields were written would wait for
    // those stores.
    const size_t count = list.size();
    // A step never sets or clears the board's view, so the walk asks for it once.
    const bool anyDone = context.View != nullptr ? StepAll<true>(context, list) : StepAll<false>(context, list);
    if (anyDone)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const FallingStep& step) { return step.status == CommandStatus::Destroy; }),
                   list.end());
    return static_cast<int>(count);
}

const char* Name(FallingStepKind kind)
{
    switch (kind)
    {
    case FallingStepKind::UpDown:
        return "FallingUpDownCommand";
    case FallingStepKind::Side:
        return "FallingSideCommand";
    case FallingStepKind::Portal:
        return "FallingPortalCommand";
    case FallingStepKind::Producer:
        return "FallingProducerCommand";
    }
    return "FallingCommand";
}
} // namespace FallingSteps

} // namespace Orvik::Match
