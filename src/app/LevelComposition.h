#pragma once
// Wires the level flow into the running program: the level screens' seams (IPanelSeams,
// LevelPanelServices, FailPanelSeams) answered by the level helper bridge and the player
// models, the fail-chain panels registered, the town-to-level curtain's asset preload; and
// the headless level road of `--level ID`: after the automatic login the start panel's Play,
// the begin request, the level played by the bot with its helpers, the panels' buttons
// pressed (won: the won panel's claim; lost: the fail chain to its end, no offer taken), the
// end request, back to the town, then one JSON result line with the player's figures.

#include "app/LiveOpsComposition.h"
#include "level/panels/PanelSeams.h"
#include "match/session/runner/LevelRunner.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Platform
{
class Engine;
}

namespace Orvik::GameServer
{
class GameServer;
class InProcessGameServer;
} // namespace Orvik::GameServer

namespace Orvik::App
{

// The live events of a level: the frame's flag, counts and fan-outs; a won level unlocks the
// mini-games whose table conditions hold.
class AppLevelLiveEvents final : public LiveOpsLevelEvents
{
public:
    void UnlockMiniGame() override;
    // The win streak (CrabModel).
    bool GetCrabOpen() const override;
    int CrabNum() const override;
    void CrabStartLevel() override;
    void CrabPassLevel() override;
    // The island league and the weekly leaderboard (RankedComposition).
    bool IslandLeagueHasRound() const override;
    bool IslandLeagueGaming() const override;
    int IslandLeagueTopLevel() const override;
    int IslandLeagueLevelTimes(int difficulty, bool isDouble) const override;
    void IslandLeagueCopyOpenState() override;
    bool MasterChefExists() const override;
    bool MasterChefOpen() const override;
    bool MasterChefFinished() const override;
    int MasterChefTargetType() const override;
    void MasterChefSetCurData(int count) override;
    // The collection events (CollectInstall).
    bool TurnPlateOpen() const override;
    void TurnPlateCheckNextRound() override;
    bool TurnPlateCanAddTimes(int passed) const override;
    void TurnPlateRefreshPassLevel(int incrSpinNum) override;
    int TodayDayOfYear() const override;
    int PushOffTargetType() const override;
    int PushOffIdByTargetType(int type) const override;
    void PushOffSetCurData(int eventId, int count) override;
};

// The level screens' seams over the bridge and the player models.
class BridgePanelSeams final : public Level::IPanelSeams
{
public:
    bool IsGameScene() const override;
    int TopLevel() const override;
    int Energy() const override;
    int Coin() const override;
    bool IsEnterGame() const override;
    int GetItemNumByID(int itemId) const override;
    bool GetBuffWindow(int itemId, Level::PanelBuffWindow& window) const override;
    bool IsGuide() const override;
    std::vector<Level::PanelLevelLimit> ParseLevelLimit() const override;
    // The selection is the current helper's (kept here as well, for the rules that read it).
    void AddItem(int id, int count) override;
    void Remove(int id) override;
    void Clear() override;
};

Level::IPanelSeams& LevelPanelSeams();

// Fills the seams above and registers the fail-chain panels. Call once at composition.
void WireLevelFlow(Platform::Engine& engine);
void UnwireLevelFlow();

// The player's figures the road's line ends with.
struct RoadFigures
{
    int lives = 0;
    int coins = 0;
    int topLevel = 0;
};

// The board's result line with the player's figures appended:
// {...,"digest":"..","lives":N,"coins":N,"topLevel":N}
std::string RoadResultJson(const Match::LevelRunResult& board, const RoadFigures& figures);

// The panel button the headless road presses on a panel of this UI name: "CloseBtn" (decline
// and go on), "claim" (the won panel's stand-in), "" (wait: the panel moves on by itself).
std::string RoadButtonFor(const std::string& uiName);

struct LevelRoadOptions
{
    int levelId = 0;
    bool miniGame = false; // levelId is a mini-game level: the cooking helper's road
    // Makes `levelId` the player's next level on the game-server stand-in (a developer run);
    // none: the road plays whatever level the player stands at.
    std::function<GameServer::InProcessGameServer*()> inProcessServer;
    std::function<void()> quit;
};

// --level ID headless: the road replaces the plain developer run (--mini-level ID: levelId is
// the mini-game level's id); with --screenshot its board and HUD are drawn.
bool RunsLevelRoad(bool headless, int levelId, bool levelFile, bool replay);
// Installs the road: the login's entry into the game starts it. Call after WireLevelFlow.
void InstallLevelRoad(Platform::Engine& engine, LevelRoadOptions options);
// Takes the board's result (the level procedure's headless hook).
void LevelRoadBoardResult(const Match::LevelRunResult& result);
// A level phase ended the run (headless): a road still under way ends with `code`.
void LevelRoadQuit(int code);
// 0 while nothing went wrong; 1 when the road was refused (begin request failed, no level).
int LevelRoadExitCode();
// The road's first step: level `levelId` made the player's next (and lives given back to a
// player without any) on the on-device server, on `server` (none: the device alone) and in
// the player model. Whatever stops it part way, the stand-in never stands at no level under a
// device that has passed some.
void PrepareDeveloperRun(int levelId, GameServer::GameServer* server);

} // namespace Orvik::App
