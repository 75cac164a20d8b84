/*
 * Turns the pass model into the rows, positions and texts the reward track draws. Page clamps its
 * start and builds each row through RowAt, while OpeningFirstRow and OpeningCell choose where a
 * view begins. No state is kept here, so a row is a snapshot to be built again after a claim.
 */
#include "liveops/pass/MatchPassTrack.h"

#include "frame/core/Framework.h"
#include "platform/framework/LocalizationComponent.h"

#include <algorithm>

namespace Orvik::MatchPassTrack
{
int ClampFirstRow(int firstRow)
{
    // With 31 rows and 5 to a page the last start is 26, so a page is full even at the end.
    return std::clamp(firstRow, 0, TrackRows - RowsPerPage);
}

int OpeningFirstRow(MatchPassModel& model)
{
    const int reached = std::min(model.GetBattleProgress(0), TrackRows);
    // Row 0 is tested for its free reward only.
    for (int i = 0; i < reached; ++i)
        if (model.CanReceiveReward(i, true) || (i > 0 && model.CanReceiveReward(i, false))) return ClampFirstRow(i);
    // Nothing to claim: 12 levels reached opens at row 11, and none reached at row 0.
    return ClampFirstRow(std::max(reached - 1, 0));
}

Row RowAt(MatchPassModel& model, int index, int reachedLevel)
{
    // Old-season rewards are paid by the season end only, never by a tap.
    const bool running = !model.AcrossCycle();
    // A caller can hold rows back with a lower reachedLevel, but a higher one unlocks nothing
    // beyond the model's own progress.
    const int reached = std::min(reachedLevel, model.GetBattleProgress(0));
    Row row;
    row.index = index;
    row.label = std::to_string(PassLevelRule::ShownLevel(index + 1));
    row.free.reward = model.GetLvAward(index, true, 0);
    row.free.tip = model.GetTipType(index, true);
    row.free.claimable = running && index < reached && model.CanReceiveReward(index, true) && !row.free.reward.empty();
    row.vip.reward = model.GetLvAward(index, false, 0);
    row.vip.tip = model.GetTipType(index, false);
    row.vip.claimable = running && index < reached && model.CanReceiveReward(index, false) && !row.vip.reward.empty();
    return row;
}

std::vector<Row> Page(MatchPassModel& model, int firstRow)
{
    std::vector<Row> rows;
    const int reached = model.GetBattleProgress(0);
    for (int i = ClampFirstRow(firstRow); i < ClampFirstRow(firstRow) + RowsPerPage; ++i)
        rows.push_back(RowAt(model, i, reached));
    return rows;
}

int OpeningCell(int level)
{
    // Level 0 gives cell 1, level 30 gives cell 31 (the last row) and level 31 the bank.
    return level <= TrackRows - 1 ? std::max(level, 0) + 1 : BankCell;
}

std::string RewardText(const LocalServer::ItemCells& reward)
{
    std::string text;
    for (const SingleArrayItemInfoRef& cell : reward)
    {
        const std::string key = "Item.Title." + std::to_string(cell.itemId);
        std::string name = Framework::HasLocalization() ? Framework::Localization().GetString(key) : key;
        if (!text.empty()) text += ", ";
        // Only a reward without a count shows its time, in whole minutes: 1800 seconds reads
        // "30m", 90 reads "1m".
        if (cell.second > 0 && cell.num <= 0)
            text += name + " " + std::to_string(cell.second / 60) + "m";
        else
            text += name + " x" + std::to_string(cell.num);
    }
    return text;
}
} // namespace Orvik::MatchPassTrack
