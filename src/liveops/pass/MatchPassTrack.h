#pragma once
// What the pass's reward track shows: rows of levels 1 to 31, each with its label (the level
// minus one), its two rewards and whether each can be claimed now. On the screen the track is
// one recycling list of cells: the header (cell 0), the 31 rows (cells 1 to 31) and the bank.

#include "liveops/pass/MatchPassModel.h"

#include <string>
#include <vector>

namespace Orvik::MatchPassTrack
{
inline constexpr int RowsPerPage = 5;
inline constexpr int TrackRows = PassLevelRule::FreeLevels;
inline constexpr int HeaderCell = 0;
inline constexpr int BankCell = TrackRows + 1;
inline constexpr int CellCount = TrackRows + 2;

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
// One row, reached when its index is below reachedLevel (claimable needs the current level too).
Row RowAt(MatchPassModel& model, int index, int reachedLevel);
// The cell the list opens centred on: the first unreached row (the marker row), or the bank
// row past the free track. `level` is the level the player last saw.
int OpeningCell(int level);
int ClampFirstRow(int firstRow);
// "Coins x50" style text of a reward, items joined by ", ".
std::string RewardText(const LocalServer::ItemCells& reward);
} // namespace Orvik::MatchPassTrack
