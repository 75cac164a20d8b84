/*
 * Moves an explosion along a column and holds the struck pieces still for a few frames. Two maps
 * keyed by cell carry the state between frames: cells waiting for something to strike, and cells
 * with a temporary lock, each with a count of steps. SweepColumnStep feeds both maps, and
 * StepWave, run once a frame, ages them and drops finished entries. ReleaseLocks frees what is
 * still locked when a wave has to stop.
 */
#include "match/commands/specials/ColumnWaveCommand.h"

#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"
#include "match/model/BoardContext.h"
#include "match/model/rules/FallingTypes.h"

namespace Orvik::Match
{

void ColumnWaveCommand::EndWaveFrame(BoardContext& context)
{
    ++time;
    StepWave(context, explodingWaitingMap, tempLockItemMap, Self());
}

void ColumnWaveCommand::ColumnCells(int cell, std::vector<int>& up, std::vector<int>& down)
{
    const int row = RowOf(cell);
    const int col = ColOf(cell);
    up.clear();
    down.clear();
    // Both lists start next to the given cell and run outwards, so index k means distance k + 1.
    // From row 3, `up` holds rows 2, 1, 0; the cell itself is in neither list.
    for (int r = row - 1; r >= 0; --r)
        up.push_back(IndexOf(r, col));
    for (int r = row + 1; r < BoardRows; ++r)
        down.push_back(IndexOf(r, col));
}

void ColumnWaveCommand::SweepColumnStep(BoardContext& context, const std::vector<int>& up, const std::vector<int>& down,
                                        size_t k, WaveMap& waitingCheckMap, WaveMap& tempLockMap,
                                        const CommandPtr& explodingCmd)
{
    // The cell above is queued, so it gets several steps in which a piece may arrive, while the
    // one below is struck at once, whatever it holds.
    if (k < up.size()) waitingCheckMap.Set(up[k], 0);
    if (k < down.size()) StrikeAndLock(context, down[k], tempLockMap, explodingCmd);
}

void ColumnWaveCommand::StrikeAndLock(BoardContext& context, int cell, WaveMap& tempLockMap,
                                      const CommandPtr& explodingCmd)
{
    // The strike goes first because the lock depends on the status it leaves: a piece that is then
    // BeExploding is not locked.
    ExplodingSystem::TryExplodeItem(context, cell, nullptr, explodingCmd, 1, 0, -1);
    LockItemTemp(context, cell, tempLockMap);
}

void ColumnWaveCommand::StepWave(BoardContext& context, WaveMap& waitingCheckMap, WaveMap& tempLockMap,
                                 const CommandPtr& explodingCmd)
{
    // Locks made in this step are aged by the unlock pass of the same step.
    ExplodeWaitingItems(context, waitingCheckMap, tempLockMap, explodingCmd);
    UnlockTempItems(context, tempLockMap);
}

void ColumnWaveCommand::ReleaseLocks(BoardContext& context, WaveMap& tempLockMap)
{
    tempLockMap.ForEach(
        [&](int cell, int&)
        {
            ItemData* item = context.GetItem(cell);
            // A piece whose status has changed since it was locked keeps the new status.
            if (item && item->GetStatus() == ItemStatusType::ExplodingLock) item->AddStatus(ItemStatusType::None);
        });
    tempLockMap.Clear();
}

void ColumnWaveCommand::LockItemTemp(BoardContext& context, int index, WaveMap& tempLockMap)
{
    ItemData* item = context.GetItem(index);
    if (!item) return;
    // Locking an exploding piece would put ExplodingLock over its BeExploding status.
    if (item->GetStatus() == ItemStatusType::BeExploding || item->HasComponent<EmptyLevelBlocker>()) return;
    item->AddStatus(ItemStatusType::ExplodingLock);
    tempLockMap.Add(index, 0);
    // The piece starts its fall afresh after the lock, not at the speed it had before.
    if (Falling* falling = item->GetComponent<Falling>()) falling->Speed = Match3Const::FallingInitSpeed;
}

void ColumnWaveCommand::ExplodeWaitingItems(BoardContext& context, WaveMap& waitingCheckMap, WaveMap& tempLockMap,
                                            const CommandPtr& explodingCmd)
{
    if (waitingCheckMap.IsEmpty()) return;
    std::vector<int> removed;
    std::vector<int> keys;
    // The keys are copied so that the strikes run outside ForEach.
    waitingCheckMap.ForEach([&](int index, int& tries) { keys.push_back(index); });
    for (int index : keys)
    {
        const int tries = *waitingCheckMap.Find(index);
        ItemData* item = context.GetItem(index);
        BoardData* board = context.GetBoard(index);
        bool remove = false;
        if ((item && !item->IsEmpty()) || (board && !board->IsEmpty()))
        {
            StrikeAndLock(context, index, tempLockMap, explodingCmd);
            remove = true;
        }
        // An empty cell is looked at with counts 0, 1, 2 and 3, and given up on the fourth look.
        if (tries > 2) remove = true;
        if (remove) removed.push_back(index);
    }
    waitingCheckMap.ForEach([](int, int& tries) { ++tries; });
    for (int index : removed)
        waitingCheckMap.Remove(index);
}

void ColumnWaveCommand::UnlockTempItems(BoardContext& context, WaveMap& tempLockMap)
{
    if (tempLockMap.IsEmpty()) return;
    std::vector<int> removed;
    tempLockMap.ForEach(
        [&](int index, int& frames)
        {
            // A lock added with 0 is passed over at 0, 1 and 2 and lifted at 3. One made in this
            // step is therefore lifted three steps later.
            if (frames > 2)
            {
                ItemData* item = context.GetItem(index);
                // The map remembers cells, not pieces, so the piece there now is looked up and
                // freed just if it still carries the lock.
                if (item && item->GetStatus() == ItemStatusType::ExplodingLock) item->AddStatus(ItemStatusType::None);
                removed.push_back(index);
            }
        });
    tempLockMap.ForEach([](int, int& frames) { ++frames; });
    for (int index : removed)
        tempLockMap.Remove(index);
}

} // namespace Orvik::Match
