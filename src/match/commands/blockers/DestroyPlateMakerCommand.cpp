/*
 * Plays one hit on a plate maker and, when the hit uses up the last level, sends three plates out
 * over the board. Nothing here sets End, so the Duration countdown has to bring it. Throw picks
 * the cells, launches one flight per cell and settles the plates that found none; m_Thrown keeps
 * it to one run, whether Running or End calls it. The maker's own cells are emptied only in End,
 * after the plates have left.
 */
#include "match/commands/blockers/DestroyPlateMakerCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/commands/blockers/BlockerHitCommand.h"
#include "match/commands/flights/PlateFlyToTargetCmd.h"
#include "match/model/events/MatchGameEventArgs.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Match
{

using Constant::LevelTargetType;

DestroyPlateMakerCommand::DestroyPlateMakerCommand(int index, int count, int level, int duration)
    : CommandBase(index), matchCount(count), originLevel(level)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? Match3Const::DestroyFallbackFrames : duration;
}

// For an origin at row 3, column 4 this is row 4, column 4.5: midway between the maker's two
// columns, on its lower row.
Vector3 DestroyPlateMakerCommand::LaunchPoint() const
{
    return CommandUtil::CellPos(static_cast<float>(RowOf(itemIndex)) + 1.0f,
                                static_cast<float>(ColOf(itemIndex)) + 0.5f);
}

// Grows with the straight distance from the launch point and is cut to a whole number: a distance
// of 3 gives 3 / 6 / 0.0167 * 1.3 = 38.9, so 38.
int DestroyPlateMakerCommand::CalculateDuration(BoardContext& context, int cell) const
{
    const Vector3 p = LaunchPoint();
    const Vector3 c = CommandUtil::CellPos(cell);
    const float d = std::sqrt((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y));
    return static_cast<int>(std::floor(d / 6.0f / 0.0167f * 1.3f));
}

// Groups are used up in slot order: with 2 usable cells in the first and 5 in the second, both of
// the first are taken and one of the second is drawn.
std::vector<int> DestroyPlateMakerCommand::InitRandomBlockerMouth(BoardContext& context)
{
    std::vector<int> chosen;
    for (auto& slot : context.PlateMouthPriority.Slots())
    {
        if (!slot.used) continue;
        std::vector<int> candidates;
        for (int cell : slot.value)
        {
            if (!BoardContext::IsCoordInRange(cell) || context.IsReplaceIndex(cell)) continue;
            if (!context.GetBoard(cell)->CanBeCreatePlate()) continue;
            const ItemData* item = context.GetItem(cell);
            // A cell listed twice would keep the draw below from ever running out.
            if (std::find(candidates.begin(), candidates.end(), cell) != candidates.end()) continue;
            if (item->CanBeSelectTarget() || item->IsEmpty() ||
                context.CheckCanBeReplace(CalculateDuration(context, cell), cell))
                candidates.push_back(cell);
        }
        std::vector<int> added;
        while (added.size() < candidates.size() && chosen.size() < 3)
        {
            // A repeated draw is dropped and made again, so the number of calls to the seeded
            // generator varies; changing this loop shifts the draws that follow.
            const int cell = candidates[static_cast<size_t>(context.Random(static_cast<int>(candidates.size())))];
            if (std::find(added.begin(), added.end(), cell) != added.end()) continue;
            added.push_back(cell);
            chosen.push_back(cell);
        }
        if (chosen.size() >= 3) break;
    }
    return chosen;
}

// Returns how many of the three plates got no cell: two cells give 1.
int DestroyPlateMakerCommand::CreatRandomBlocker(BoardContext& context, const std::vector<int>& cells)
{
    const Vector3 p = LaunchPoint();
    const Vector3 starts[3] = {{p.x - 0.3f, p.y + 0.3f, 0.0f}, {p.x + 0.3f, p.y + 0.3f, 0.0f}, p};
    for (size_t i = 0; i < cells.size() && i < 3; ++i)
    {
        const int cell = cells[i];
        const Color* color = context.GetItem(cell)->GetComponent<Color>();
        const Constant::BoardColorType colorType = color ? color->Value : Constant::BoardColorType::Random;
        // Registered at launch, not at landing, because InitRandomBlockerMouth turns down replace
        // cells and must not aim a second plate here meanwhile.
        context.AddReplaceIndex(cell, Constant::ItemType::Plate);
        context.AddDestroyCommand(
            std::make_shared<PlateFlyToTargetCmd>(starts[i], CommandUtil::CellPos(cell), cell, colorType));
    }
    return 3 - static_cast<int>(std::min<size_t>(cells.size(), 3));
}

void DestroyPlateMakerCommand::Throw(BoardContext& context)
{
    m_Thrown = true;
    const int missing = CreatRandomBlocker(context, InitRandomBlockerMouth(context));
    if (missing < 1) return;
    context.ReduceTargetCount(LevelTargetType::Plate, missing);
    CommandUtil::Fire(context, this,
                      MatchGameEventArgs::Create(static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget),
                                                 missing, static_cast<int>(LevelTargetType::Plate)));
}

void DestroyPlateMakerCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        if (Finished()) context.ReduceTargetCount(LevelTargetType::PlateMaker, 1);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        // With delayFrame at 2 this holds in the third Running frame; the counter then goes
        // negative and does not match again.
        if (delayFrame-- == 0 && Finished() && !m_Thrown) Throw(context);
    }
    else if (status == CommandStatus::End)
    {
        if (Finished())
        {
            // A countdown shorter than the throw's wait would lose the plates: throw now.
            if (!m_Thrown) Throw(context);
            // The cells are read through the maker's list entry, so this has to come before
            // RemovePlateMakerList drops it.
            BlockerHitCommand::CleanCells(context, context.PlateMakerItemList.Find(itemIndex));
            context.RemovePlateMakerList(itemIndex);
            context.GetItem(itemIndex)->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
        }
        NextStatus(CommandStatus::Destroy);
    }
}

void DestroyPlateMakerCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
}

} // namespace Orvik::Match
