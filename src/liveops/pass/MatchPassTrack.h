#pragma once
// What one page of the pass's reward track shows: five rows of levels 1 to 31, each with its
// label (the level minus one), its two rewards and whether each can be claimed now.

#include "liveops/pass/MatchPassModel.h"

#include <string>
#include <vector>

namespace Orvik::MatchPassTrack
{
inline constexpr int RowsPerPage = 5;
inline constexpr int TrackRows = PassLevelRule::FreeLevels;

struct Cell
{
    LocalServer::ItemCells reward;
    TipType tip = TipType::FreeNoAchieve;
    bool claimable = false; // reached, unpaid, of the running season
};
struct Row
{
    int index = 0; // row index = level - 1
    std::string label;
    Cell free;
    Cell vip;
};

// The first row of the page that opens: the first claimable level, else the current one.
int OpeningFirstRow(MatchPassModel& model);
std::vector<Row> Page(MatchPassModel& model, int firstRow);
int ClampFirstRow(int firstRow);
// "Coins x50" style text of a reward, items joined by ", ".
std::string RewardText(const LocalServer::ItemCells& reward);
} // namespace Orvik::MatchPassTrack
