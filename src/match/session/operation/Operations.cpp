/*
 * Turns pointer input into operation results that are handed to the board through
 * SetOperationResult. A selector holds the current operation, swap by default or a prop while one
 * is chosen, and its Update forwards to that operation's OnUpdate. Press, drag and release arrive
 * over several updates, so the operations keep their progress in member flags that OnEnter clears.
 * Start has to run before updates so that the swap operation is current.
 */
#include "match/session/operation/Operations.h"

#include "match/model/BoardContext.h"
#include "match/model/SoundId.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/rules/MatchCoverLogic.h"
#include "match/model/rules/SwapItemLogic.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/operation/SessionPointer.h"
#include "platform/core/Log.h"

#include <cstdlib>

namespace Orvik::Match
{

namespace OperationResults
{
OperationResult CreateSwapResult(const Int2* c1, const Int2* c2)
{
    OperationResult r;
    r.resultType = OperationResultType::Swap;
    r.swapCoord1 = c1;
    r.swapCoord2 = c2;
    r.usePropIndex = 0;
    return r;
}
OperationResult CreateClickResult(const Int2* c)
{
    OperationResult r;
    r.resultType = OperationResultType::Click;
    r.swapCoord1 = c;
    r.usePropIndex = 0;
    return r;
}
OperationResult CreateSwapBounceResult(const Int2* c1, const Int2* c2)
{
    OperationResult r;
    r.resultType = OperationResultType::Bounce;
    r.swapCoord1 = c1;
    r.swapCoord2 = c2;
    r.usePropIndex = 0;
    return r;
}
OperationResult CreatePropResult(const Int2* c, int index, Constant::PropType propType)
{
    // Hit props pass the cell and its index; the refresh prop has no target and passes null and
    // -1.
    OperationResult r;
    r.swapCoord1 = c;
    r.usePropIndex = index;
    r.propType = propType;
    return r;
}
} // namespace OperationResults

namespace
{
// The board's own coordinate object of a cell; null outside the board.
const Int2* BoardCoord(BoardContext& context, const Int2& cell)
{
    if (!BoardContext::IsCoordInRange(cell.x, cell.y)) return nullptr;
    return context.ConvertIndexToCoord(BoardContext::ConvertCoordToIndex(cell));
}
} // namespace

std::optional<Int2> SessionInputService::GetTouchCoord() const
{
    // During a guide, a cell that may not be clicked is reported as no touch at all, so the
    // operations need no guide test for it.
    if (!m_Pointer.cell) return std::nullopt;
    if (m_Helper.IsGuideState() && !m_Helper.IsTileCanClick(*m_Pointer.cell)) return std::nullopt;
    return m_Pointer.cell;
}

// ---------------------------------------------------------------- swap
void SwapOperation::OnEnter()
{
    beginSwap = false;
    finishSwap = false;
}

bool SwapOperation::ValidCell(const std::optional<Int2>& cell) const
{
    // The order matters: the range is checked before the tile lookup, so that lookup is not asked
    // about cells outside the board.
    return cell && BoardContext::IsCoordInRange(cell->x, cell->y) && env.context.IsTileEnable(cell->x, cell->y);
}

void SwapOperation::DelLight(const Int2& cell)
{
    if (!BoardContext::IsCoordInRange(cell.x, cell.y) || env.context.View == nullptr) return;
    const int index = BoardContext::ConvertCoordToIndex(cell);
    if (IItemView* view = env.context.View->GetView(index))
        if (ItemData* item = env.context.GetItem(index)) view->DelItemLight(*item);
}

void SwapOperation::ClickBlock(const std::optional<Int2>& releaseCell)
{
    // Tap feedback only: the cell view picks the layer that answers; the board is not changed.
    BoardContext& board = env.context;
    if (!ValidCell(releaseCell) || !firstCoord || releaseCell->x != firstCoord->x || releaseCell->y != firstCoord->y ||
        !board.IsClickChess || board.View == nullptr)
        return;
    if (IItemView* view = board.View->GetView(BoardContext::ConvertCoordToIndex(*releaseCell)))
        view->PlayTapAnim(board);
}

void SwapOperation::StopClickAnim(const Int2& cell)
{
    if (!BoardContext::IsCoordInRange(cell.x, cell.y) || env.context.View == nullptr) return;
    const int index = BoardContext::ConvertCoordToIndex(cell);
    const ItemData* item = env.context.GetItem(index);
    if (!item || !item->HasComponent<Level>()) return;
    if (IItemView* view = env.context.View->GetView(index)) view->StopClickAnim();
}

// A press records the start cell, a drag onto a neighbour swaps or bounces, and a release may
// count as a click. Release and drag are exclusive within one update.
void SwapOperation::OnUpdate()
{
    BoardContext& board = env.context;
    const SessionPointer& pointer = env.pointer;
    if (pointer.down)
    {
        firstCoord = board.GetTouchCoord();
        if (ValidCell(firstCoord))
        {
            // firstCoord is kept even if the cell cannot be swapped, so a release there can still
            // give tap feedback; only beginSwap opens the way to a swap or click.
            if (board.CanBeSwap(*firstCoord)) beginSwap = true;
            const int index = BoardContext::ConvertCoordToIndex(*firstCoord);
            ItemData* item = board.GetItem(index);
            BoardData* floor = board.GetBoard(index);
            // Only coloured items light up, and not under a louver, curtain or chain on the floor.
            if (item && floor && item->HasComponent<Color>() && !floor->HasComponent<Louver>() &&
                !floor->HasComponent<CurtainBlocker>() && !floor->HasComponent<Chain>() && board.View)
                if (IItemView* view = board.View->GetView(index)) view->SetItemLight(*item, -1);
        }
    }
    if (pointer.up)
    {
        // With IsClickChess off, a release less than 0.2 after the last counted one is dropped.
        // This path leaves time unchanged: after a release at 10.00, one at 10.15 is dropped and
        // one at 10.25 counts again.
        if (pointer.realTime - time < 0.2 && !board.IsClickChess)
        {
            Platform::Log::Info("Double Click");
            firstCoord.reset();
            beginSwap = false;
            return;
        }
        time = pointer.realTime;
        const std::optional<Int2> release = board.GetTouchCoord();
        // A click needs an armed press, a release on the same cell and an item that accepts
        // clicks.
        if (beginSwap && ValidCell(release) && firstCoord && release->x == firstCoord->x &&
            release->y == firstCoord->y && SwapItemLogic::CheckClickItemValid(board, release->x, release->y) &&
            board.IsClickChess)
        {
            Platform::Log::Info("Click ({0}, {1})", release->x, release->y);
            finishSwap = true;
            env.helper.Move(BoardContext::ConvertCoordToIndex(*firstCoord), 0);
            board.SetOperationResult(OperationResults::CreateClickResult(BoardCoord(board, *firstCoord)));
        }
        // Has to come before the reset below, since it compares the release cell with firstCoord.
        ClickBlock(release);
        if (firstCoord) DelLight(*firstCoord);
        firstCoord.reset();
        beginSwap = false;
    }
    else if (beginSwap && firstCoord)
    {
        const std::optional<Int2> b = board.GetTouchCoord();
        if (b)
        {
            const int dr = b->x - firstCoord->x;
            const int dc = b->y - firstCoord->y;
            // Exactly one step along one axis. From (3, 4), (3, 5) qualifies, while (4, 5) and (3,
            // 6) do nothing and leave the drag open.
            const bool neighbour = (std::abs(dr) == 1 && dc == 0) || (dr == 0 && std::abs(dc) == 1);
            if (neighbour && !finishSwap)
            {
                if (ValidCell(b) && board.CanBeSwapTarget(*b))
                {
                    Platform::Log::Info("Swap ({0}, {1}) -> ({2}, {3})", firstCoord->x, firstCoord->y, b->x, b->y);
                    // Keeps later updates of the same drag from sending a second result; the flag
                    // stays set until OnEnter.
                    finishSwap = true;
                    board.SetOperationResult(
                        OperationResults::CreateSwapResult(BoardCoord(board, *firstCoord), BoardCoord(board, *b)));
                    DelLight(*firstCoord);
                    DelLight(*b);
                    StopClickAnim(*firstCoord);
                    StopClickAnim(*b);
                }
                else
                {
                    Platform::Log::Info("Swap Failed ({0}, {1}) -> ({2}, {3})", firstCoord->x, firstCoord->y, b->x,
                                        b->y);
                    finishSwap = true;
                    env.helper.PlaySound(static_cast<int>(SoundId::SwapRefused));
                    // The second coordinate is null when the drag left the board, because
                    // BoardCoord gives null out of range.
                    board.SetOperationResult(OperationResults::CreateSwapBounceResult(BoardCoord(board, *firstCoord),
                                                                                      BoardCoord(board, *b)));
                    DelLight(*firstCoord);
                    StopClickAnim(*firstCoord);
                }
            }
        }
    }
    // The release cell can differ from the pressed one, whose light was removed above.
    if (pointer.up)
    {
        const std::optional<Int2> release = board.GetTouchCoord();
        if (ValidCell(release)) DelLight(*release);
    }
}

// ---------------------------------------------------------------- hit props
void HitPropOperation::OnEnter()
{
    beginProp = false;
    finishProp = false;
}

bool HitPropOperation::CanHit(const std::optional<Int2>& cell) const
{
    return cell && BoardContext::IsCoordInRange(cell->x, cell->y) && env.context.IsTileEnable(cell->x, cell->y) &&
           MatchCoverLogic::CanDestroyByHammer(env.context, cell->x, cell->y);
}

void HitPropOperation::OnUpdate()
{
    BoardContext& board = env.context;
    if (env.pointer.down)
    {
        useCoord = board.GetTouchCoord();
        // Arms the prop; a release without a valid press before it goes to Failed.
        if (CanHit(useCoord)) beginProp = true;
    }
    if (!env.pointer.up) return;
    const std::optional<Int2> release = board.GetTouchCoord();
    if (beginProp && CanHit(release))
    {
        // The release cell is the target, not the pressed one: press on (2, 2), release on (2, 3),
        // and (2, 3) is hit if both pass CanHit.
        useCoord = release;
        Finish();
    }
    else
        Failed();
}

void HitPropOperation::Finish()
{
    if (!useCoord) return;
    // A cell the guide does not allow gives no result and leaves the prop selected.
    if (BoardContext::IsGuideUseProp && !env.helper.IsTileCanClick(*useCoord)) return;
    finishProp = true;
    const int index = BoardContext::ConvertCoordToIndex(*useCoord);
    env.context.SetOperationResult(
        OperationResults::CreatePropResult(env.context.ConvertIndexToCoord(index), index, m_Prop));
}

void HitPropOperation::Failed()
{
    if (!useCoord || BoardContext::IsGuideUseProp) return;
    // Cleared before the event goes out, so listeners already see no prop in use. The next
    // OperationContext update then returns to swapping.
    env.context.UsePropId = Constant::PropType::None;
    if (BoardEventBus* bus = env.context.Events())
        bus->FireNow(&env.context, UsePropFailedEventArgs::Create(m_FailPayload));
}

void RefreshPropOperation::OnUpdate()
{
    // Needs no pointer input; the board's refresh flag alone completes it.
    finishProp = env.context.IsRefresh;
    if (finishProp)
        env.context.SetOperationResult(OperationResults::CreatePropResult(nullptr, -1, Constant::PropType::Refresh));
}

// ---------------------------------------------------------------- selectors
OperationSelectorBase::OperationSelectorBase(OperationEnv env) : env(env), swap(std::make_unique<SwapOperation>(env)) {}

void OperationSelectorBase::Start()
{
    current = swap.get();
    swap->OnEnter();
}

// Picks the slot for the chosen prop first, then builds an operation only if that slot is not
// already current.
void OperationContext::SetPropOperation()
{
    std::unique_ptr<BaseOperation>* slot = nullptr;
    switch (env.context.UsePropId)
    {
    case Constant::PropType::Hammer:
        slot = &Hammer;
        break;
    case Constant::PropType::Row:
        slot = &Darts;
        break;
    case Constant::PropType::Col:
        slot = &Fist;
        break;
    case Constant::PropType::Refresh:
        slot = &Refresh;
        break;
    default:
        return;
    }
    // Keeps a running operation and its press state across updates. It also means that an object
    // replaced below is never the one current points to.
    if (*slot && current == slot->get()) return;
    switch (env.context.UsePropId)
    {
    case Constant::PropType::Hammer:
        *slot = std::make_unique<HammerPropOperation>(env);
        break;
    case Constant::PropType::Row:
        *slot = std::make_unique<DartsPropOperation>(env);
        break;
    case Constant::PropType::Col:
        *slot = std::make_unique<FistPropOperation>(env);
        break;
    // Only Refresh gets here, as other values returned in the first switch.
    default:
        *slot = std::make_unique<RefreshPropOperation>(env);
        break;
    }
    current = slot->get();
    current->OnEnter();
}

void OperationContext::Update()
{
    // Selection runs before the touch and replay checks, so a prop change takes effect even while
    // input is off.
    if (env.context.UsePropId != Constant::PropType::None)
        SetPropOperation();
    else if (current != swap.get())
    {
        current = swap.get();
        swap->OnEnter();
    }
    if (env.context.isTouchDisable) return;
    if (env.helper.IsReplayMode()) return;
    // A prop id without an operation of its own leaves swap current; the test then keeps swap from
    // running while that prop is chosen.
    if (current != nullptr && (env.context.UsePropId == Constant::PropType::None || current != swap.get()))
        current->OnUpdate();
}

// Runs the current operation without prop selection or the touch-disable check; only replay mode
// stops it.
void MatchingOperationContext::Update()
{
    if (env.helper.IsReplayMode()) return;
    if (current != nullptr) current->OnUpdate();
}

} // namespace Orvik::Match
