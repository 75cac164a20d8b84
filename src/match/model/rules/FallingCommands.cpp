#include "match/model/rules/FallingCommands.h"

#include "match/model/BoardContext.h"
#include "match/model/ItemAdditionalLogic.h"
#include "match/model/rules/FallingSystem.h"
#include "match/model/rules/FallingTypes.h"

#include <algorithm>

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

inline bool IsInterrupted(const ItemData& item)
{
    const ItemStatusType s = item.GetStatus();
    return s == ItemStatusType::BeMatch || s == ItemStatusType::BeExploding || s == ItemStatusType::Destroy;
}

// Releases the source cell of a fall from rest on the command's second step.
[[gnu::always_inline]] inline void DelayRemoveSourcePointBlock(BoardContext& context, int dest, int source,
                                                               int& topBlockDelayFrame)
{
    if (topBlockDelayFrame == 1)
    {
        Falling* falling = context.GetItem(dest)->GetComponent<Falling>();
        if (falling != nullptr && falling->SpeedInit)
        {
            FallingSystem::RemoveFallingState(context, source);
            falling->SpeedInit = false;
        }
        FallingSystem::RemoveProducerBlock(context, source);
    }
    ++topBlockDelayFrame;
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
[[gnu::always_inline]] inline bool AfterStep(BoardContext& context, int index, const Falling& falling, float before)
{
    if (falling.PosY > 0.0f)
    {
        if (before <= 0.5f) ItemAdditionalLogic::HandleItemHalfStable(context, RowOf(index), ColOf(index));
        return false;
    }
    Land(context, index);
    return true;
}

[[gnu::always_inline]] inline bool VerticalStep(BoardContext& context, int index, Falling& falling)
{
    const float before = falling.PosY;
    falling.Speed = std::min(falling.Speed + Gravity, MaxSpeed);
    falling.PosY -= falling.Speed;
    return AfterStep(context, index, falling, before);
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
    const int row = RowOf(dest);
    const int below = dest + 9;
    if (row + 1 > 10 || !context.IsTileEnable(below)) return nullptr;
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

} // namespace

// Every step of every falling command passes here: kept in line with the steps (this file's only).
[[gnu::always_inline]] inline bool FallingCommandBase::BeginStep(BoardContext& context, Falling*& falling)
{
    falling = nullptr;
    if (!IsStepping(status)) return false;
    ItemData* item = context.GetItem(itemIndex);
    if (IsInterrupted(*item))
    {
        innerStatus = InnerStatus::Interrupt;
        FallingSystem::RemoveFallingState(context, itemIndex);
        NextStatus(CommandStatus::Destroy);
        return false;
    }
    if (status == CommandStatus::Start) NextStatus(CommandStatus::Running);
    innerStatus = InnerStatus::Falling;
    falling = item->GetComponent<Falling>();
    return true;
}

[[gnu::always_inline]] inline bool FallingCommandBase::BeginMoveIn(BoardContext& context, int fromIndex,
                                                                   int& topBlockDelayFrame, bool overOnLanding,
                                                                   Falling*& falling)
{
    DelayRemoveSourcePointBlock(context, itemIndex, fromIndex, topBlockDelayFrame);
    if (!BeginStep(context, falling)) return false;
    if (falling != nullptr) return true;
    Land(context, itemIndex);
    if (overOnLanding) innerStatus = InnerStatus::Over;
    NextStatus(CommandStatus::Destroy);
    return false;
}

void FallingCommandBase::FollowMoveIn(BoardContext& context, IBoardView& contextView, int fromIndex)
{
    if (status == CommandStatus::Start) contextView.TransferItemView(fromIndex, itemIndex);
    if (IsStepping(status) && innerStatus != InnerStatus::Interrupt) UpdateViewPos(context, contextView, itemIndex);
}

// ---------------------------------------------------------------- straight down

void FallingUpDownCommand::RunningLogic(BoardContext& context)
{
    Falling* falling = nullptr;
    if (!BeginMoveIn(context, fromIndex, topBlockDelayFrame, false, falling)) return;
    if (const Falling* leader = LeaderBelow(context, itemIndex))
    {
        if (falling->Speed > leader->Speed && leader->PosY > falling->PosY - falling->Speed) Follow(*falling, *leader);
    }
    const BoardData* board = context.GetBoard(itemIndex);
    if (board->HasEnterPortal())
    {
        const int exit = board->GetEnterPortalPair();
        if (BoardContext::IsCoordInRange(exit))
        {
            const Falling* leader = context.GetItem(exit)->GetComponent<Falling>();
            if (leader != nullptr && FallingSystem::IsFallingState(context, exit) &&
                FallingSystem::GetFallingStateIndex(context, exit) == itemIndex && leader->Speed > 0.0f &&
                leader->Speed < falling->Speed && leader->PosY > falling->PosY - falling->Speed)
                Follow(*falling, *leader);
        }
    }
    if (VerticalStep(context, itemIndex, *falling)) NextStatus(CommandStatus::Destroy);
}

void FallingUpDownCommand::RunningView(BoardContext& context, IBoardView& contextView)
{
    FollowMoveIn(context, contextView, fromIndex);
}

// ---------------------------------------------------------------- diagonal

void FallingSideCommand::RunningLogic(BoardContext& context)
{
    Falling* falling = nullptr;
    if (!BeginMoveIn(context, fromIndex, topBlockDelayFrame, false, falling)) return;
    const float before = falling->PosY;
    falling->Speed = std::min(falling->Speed + SideGravity, SideMaxSpeed);
    const int colDelta = ColOf(fromIndex) - ColOf(itemIndex);
    falling->PosX -= falling->Speed * static_cast<float>(colDelta) * Diagonal;
    falling->PosY -= falling->Speed * Diagonal;
    if (AfterStep(context, itemIndex, *falling, before)) NextStatus(CommandStatus::Destroy);
}

void FallingSideCommand::RunningView(BoardContext& context, IBoardView& contextView)
{
    FollowMoveIn(context, contextView, fromIndex);
}

// ---------------------------------------------------------------- through a portal

void FallingPortalCommand::RunningLogic(BoardContext& context)
{
    Falling* falling = nullptr;
    if (!BeginMoveIn(context, fromIndex, topBlockDelayFrame, true, falling)) return;
    if (falling->Speed == 0.0f) falling->Speed = StartSpeed;
    if (const Falling* leader = LeaderBelow(context, itemIndex))
    {
        if (leader->Speed > 0.0f && leader->PosY > falling->PosY - falling->Speed) Follow(*falling, *leader);
    }
    if (VerticalStep(context, itemIndex, *falling))
    {
        innerStatus = InnerStatus::Over;
        NextStatus(CommandStatus::Destroy);
    }
}

void FallingPortalCommand::RunningView(BoardContext& context, IBoardView& contextView)
{
    IItemView* dest = contextView.GetView(itemIndex);
    IItemView* enter = contextView.GetView(fromIndex);
    if (status == CommandStatus::Start)
    {
        contextView.TransferItemView(fromIndex, itemIndex);
        dest = contextView.GetView(itemIndex);
        enter = contextView.GetView(fromIndex);
        if (dest) dest->SetBaseViewIntoMask();
        if (enter) enter->CreatePortalEnterItem(*context.GetItem(itemIndex));
    }
    if (IsStepping(status))
    {
        if (innerStatus == InnerStatus::Interrupt)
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
    if (innerStatus == InnerStatus::Over)
    {
        if (dest) dest->SetBaseViewOutMask();
        if (enter) enter->CleanPortalExitItem();
    }
}

// ---------------------------------------------------------------- out of a producer

void FallingProducerCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::End)
    {
        FallingSystem::RemoveProducerBlock(context, itemIndex);
        NextStatus(CommandStatus::Destroy);
        return;
    }
    Falling* falling = nullptr;
    if (!BeginStep(context, falling)) return;
    if (falling == nullptr)
    {
        Land(context, itemIndex);
        innerStatus = InnerStatus::Over;
        FallingSystem::AddProducerBlock(context, itemIndex);
        NextStatus(CommandStatus::End);
        return;
    }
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
    if (AfterStep(context, itemIndex, *falling, before))
    {
        innerStatus = InnerStatus::Over;
        FallingSystem::AddProducerBlock(context, itemIndex);
        NextStatus(CommandStatus::End);
    }
}

void FallingProducerCommand::RunningView(BoardContext& context, IBoardView& contextView)
{
    IItemView* dest = contextView.GetView(itemIndex);
    if (dest == nullptr) return;
    if (status == CommandStatus::Start)
    {
        dest->InitItem(*context.GetItem(itemIndex));
        dest->SetBaseViewIntoMask();
    }
    if (IsStepping(status) && innerStatus != InnerStatus::Interrupt)
    {
        const Falling* falling = context.GetItem(itemIndex)->GetComponent<Falling>();
        dest->UpdatePos(RowOf(itemIndex), ColOf(itemIndex), falling ? falling->PosX : 0.0f,
                        falling ? falling->PosY : 0.0f);
    }
    if (innerStatus == InnerStatus::Over) dest->SetBaseViewOutMask();
}

} // namespace Orvik::Match
