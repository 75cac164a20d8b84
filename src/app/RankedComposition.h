#pragma once
// The ranked events wired into the game: the island league (a player model) and the weekly
// leaderboard (a live-event model) get the game's services; the level flow, the level-won
// panel of league levels and the on-device server reach them; `--events` gets their lines.

#include <string>
#include <vector>

namespace Orvik::App
{
// Once at composition, before the first login.
void WireRankedEvents();
// One JSON line per ranked event: its state, score and rank.
std::vector<std::string> RankedEventLines();

// The level's questions to the league and the leaderboard (AppLevelLiveEvents asks here).
namespace RankedLevel
{
bool LeagueHasRound();
bool LeagueGaming();
bool LeagueCurrentGaming(); // the current state (not the start state) is Gaming
int LeagueLevel();          // the league's level number, 1-based
int LeagueTopLevel();
int LeagueLevelTimes(int difficulty, bool isDouble);
void LeagueCopyOpenState();
bool MasterChefExists();
bool MasterChefOpen();
bool MasterChefFinished();
int MasterChefTargetType();
void MasterChefSetCurData(int count);
} // namespace RankedLevel
} // namespace Orvik::App
