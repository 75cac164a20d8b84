#pragma once
// What the level helpers need of the rest of the game, as small interfaces: the player
// models, the game server, the screens, the live events, the data tables and the analytics
// facade. The app fills them with the real models. The screens and the live events have no
// defaults (their Null classes answer like no screen and no event open, for tests and
// tools); the other parts still answer like a game with no table row. Everything here is
// called on the main thread.

#include "config/Constant.h"
#include "match/model/Int2.h"
#include "match/model/presentation/Vector3.h"
#include "net/protocol/records/LevelBeans.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{
class EventComponent;
class SceneObject;
} // namespace Platform

namespace Orvik::Match
{
class BoardContext;
}

namespace Orvik::Level
{

// The player's wallet, lives and items.
class ILevelPlayer
{
public:
    virtual ~ILevelPlayer() = default;
    virtual int TopLevel() const { return 1; } // the next level to play
    virtual void SetTopLevel(int level) {}
    virtual int Energy() const { return 5; }
    virtual int Coin() const { return 0; }
    virtual bool IsEnterGame() const { return false; }
    // A timed buff that runs now, or a counted item with at least one unit.
    virtual bool HasItem(int itemId) const { return false; }
    virtual int GetItemCount(int itemId) const { return 0; }
    virtual void SendChangeEnergy(int changeType) {}
    virtual void AddResById(int resId, int count) {}
    virtual void AddTemp(int resId, int count) {}
    virtual void GetCoinTrack(int id, int source, int count) {}
    virtual void UseCoinTrack(int id, int useType, int count) {}
    virtual void RemoveCommonItem(int itemId, int count) {}
    virtual void AddItemById(int itemId, int count) {}
    virtual void UseItemTrack(int itemId, int useType, int limit) {}
    virtual void GetItemTrack(int itemId, int scene, int source, int count, int limit) {}
    // The prop counts kept on the device for the developer modes: isUse replaces the count,
    // otherwise the count is added (a new entry when the id has none).
    virtual void SetPropInfo(int itemId, int count, bool isUse) {}
    virtual std::vector<std::pair<int, int>> LocalProps() const { return {}; }
};

// The level requests of the game-server facade: exactly one of the pair runs.
class ILevelServer
{
public:
    template <class R> using Success = std::function<void(const R&)>;
    using Failed = std::function<void(int code)>;
    virtual ~ILevelServer() = default;
    virtual void BeginLevel(const Communication::BeginLevelRequestBean& request,
                            Success<Communication::BeginLevelResponseBean> success, Failed failed) = 0;
    virtual void EndLevel(const Communication::EndLevelRequestBean& request,
                          Success<Communication::EndLevelResponseBean> success, Failed failed) = 0;
    virtual void UseItems(const Communication::UseItemsRequestBean& request,
                          Success<Communication::UseItemsResponseBean> success, Failed failed) = 0;
    virtual void Buy(const Communication::BuyRequestBean& request, Success<Communication::BuyResponseBean> success,
                     Failed failed) = 0;
    virtual void RebackItems(const Communication::RebackItemsRequestBean& request,
                             Success<Communication::RebackItemsResponseBean> success, Failed failed) = 0;
};

// The screens and the scene changes the helpers ask for. Panels are named as the UI names
// them ("GameStartPanel") with their layer ("Panel", "UI", "Tips").
class ILevelScreens
{
public:
    virtual ~ILevelScreens() = default;
    virtual void OpenUI(const std::string& uiName, const std::string& layer, std::any data) = 0;
    // As OpenUI, then `opened` once the panel is open (screens that open at once call it at once).
    virtual void OpenUIThen(const std::string& uiName, const std::string& layer, std::any data,
                            std::function<void()> opened)
    {
        OpenUI(uiName, layer, std::move(data));
        if (opened) opened();
    }
    virtual bool IsGameViewOpen() const = 0;
    virtual void PlayPassLevelAnimation() = 0;
    virtual void StopHeadAnimation() = 0;
    // The HUD's screen position of a goal icon.
    virtual Match::Vector3 GetTargetPos(Constant::LevelTargetType type) const = 0;
    virtual void LoadingToMatch() = 0;
    virtual void LoadingToTown() = 0;
    // An interface sound by sound-table id (9: a booster bought).
    virtual void PlayUISound(int id) = 0;
    // After `seconds`; without a timer the action runs at once.
    virtual void SetTimeout(float seconds, std::function<void()> action) = 0;
    virtual std::string LocalizedText(const std::string& key) const = 0;
    virtual void BuildBoardBG(Platform::SceneObject* parent, bool islandLeague) = 0;
    // Tutorial questions: a guide with a current step; whether it lets the cell be tapped.
    virtual bool HasGuideStep() const = 0;
    virtual bool GuideAllowsCell(const Match::Int2& cell) const = 0;
};

// No screens (tests, headless tools): nothing opens, timeouts run at once, keys read as texts.
class NullLevelScreens : public ILevelScreens
{
public:
    void OpenUI(const std::string& uiName, const std::string& layer, std::any data) override {}
    bool IsGameViewOpen() const override { return false; }
    void PlayPassLevelAnimation() override {}
    void StopHeadAnimation() override {}
    Match::Vector3 GetTargetPos(Constant::LevelTargetType type) const override { return {}; }
    void LoadingToMatch() override {}
    void LoadingToTown() override {}
    void PlayUISound(int id) override {}
    void SetTimeout(float seconds, std::function<void()> action) override
    {
        if (action) action();
    }
    std::string LocalizedText(const std::string& key) const override { return key; }
    void BuildBoardBG(Platform::SceneObject* parent, bool islandLeague) override {}
    bool HasGuideStep() const override { return false; }
    bool GuideAllowsCell(const Match::Int2& cell) const override { return false; }
};

// The live events and the win streak: what they add to a level.
class ILevelLiveEvents
{
public:
    virtual ~ILevelLiveEvents() = default;
    // The level's doubling flag (item 2005).
    virtual bool IsDouble() const = 0;
    virtual void SetIsDouble(bool value) = 0;
    // Win streak.
    virtual bool GetCrabOpen() const = 0;
    virtual int CrabNum() const = 0;
    virtual void CrabStartLevel() = 0;
    virtual void CrabPassLevel() = 0;
    // Island league: a round exists; one of its levels is being played; its top level.
    virtual bool IslandLeagueHasRound() const = 0;
    virtual bool IslandLeagueGaming() const = 0;
    virtual int IslandLeagueTopLevel() const = 0;
    virtual int IslandLeagueLevelTimes(int difficulty, bool isDouble) const = 0;
    virtual void IslandLeagueCopyOpenState() = 0;
    // Lucky wheel.
    virtual bool TurnPlateOpen() const = 0;
    virtual void TurnPlateCheckNextRound() = 0;
    virtual bool TurnPlateCanAddTimes(int passed) const = 0;
    virtual void TurnPlateRefreshPassLevel(int incrSpinNum) = 0;
    virtual int TodayDayOfYear() const = 0;
    // Collection event (goal kind -1 when none).
    virtual int PushOffTargetType() const = 0;
    virtual int PushOffIdByTargetType(int type) const = 0;
    virtual void PushOffSetCurData(int eventId, int count) = 0;
    // Leaderboard.
    virtual bool MasterChefExists() const = 0;
    virtual bool MasterChefOpen() const = 0;
    virtual bool MasterChefFinished() const = 0;
    virtual int MasterChefTargetType() const = 0;
    virtual void MasterChefSetCurData(int count) = 0;
    // One-hour match.
    virtual int OneHourMatchTargetType() const = 0; // -1: none or finished
    virtual void OneHourMatchSetTargetCount(int count, bool isDouble) = 0;
    // The pending tally of collected pieces that the event screens show.
    virtual void AddTemp(int targetType, int count) = 0;
    // Every open live event adds its records to the end request, and takes the result.
    virtual void EndLevelAddActivityData(Communication::RecordArray<Communication::ActivityDataRef>& list,
                                         int state) = 0;
    virtual void EndLevelSuccess(int state) = 0;
    virtual void UnlockMiniGame() = 0;
};

// No live event open and no win streak (tests, tools).
class NullLevelLiveEvents : public ILevelLiveEvents
{
public:
    bool IsDouble() const override { return m_IsDouble; }
    void SetIsDouble(bool value) override { m_IsDouble = value; }
    bool GetCrabOpen() const override { return false; }
    int CrabNum() const override { return 0; }
    void CrabStartLevel() override {}
    void CrabPassLevel() override {}
    bool IslandLeagueHasRound() const override { return false; }
    bool IslandLeagueGaming() const override { return false; }
    int IslandLeagueTopLevel() const override { return 0; }
    int IslandLeagueLevelTimes(int difficulty, bool isDouble) const override { return 0; }
    void IslandLeagueCopyOpenState() override {}
    bool TurnPlateOpen() const override { return false; }
    void TurnPlateCheckNextRound() override {}
    bool TurnPlateCanAddTimes(int passed) const override { return false; }
    void TurnPlateRefreshPassLevel(int incrSpinNum) override {}
    int TodayDayOfYear() const override { return 1; }
    int PushOffTargetType() const override { return -1; }
    int PushOffIdByTargetType(int type) const override { return 0; }
    void PushOffSetCurData(int eventId, int count) override {}
    bool MasterChefExists() const override { return false; }
    bool MasterChefOpen() const override { return false; }
    bool MasterChefFinished() const override { return false; }
    int MasterChefTargetType() const override { return -1; }
    void MasterChefSetCurData(int count) override {}
    int OneHourMatchTargetType() const override { return -1; } // -1: none or finished
    void OneHourMatchSetTargetCount(int count, bool isDouble) override {}
    void AddTemp(int targetType, int count) override {}
    void EndLevelAddActivityData(Communication::RecordArray<Communication::ActivityDataRef>& list, int state) override
    {
    }
    void EndLevelSuccess(int state) override {}
    void UnlockMiniGame() override {}

private:
    bool m_IsDouble = false;
};

// One goods row as the level prices read it.
struct LevelGoodsRow
{
    int Id = 0;
    int Coin = -1;
    std::vector<std::pair<int, int>> Item; // (item id, count)
};

// A prop unlock row.
struct LevelLimit
{
    int Id = 0;
    std::string Name;
    int Level = 0;
};

// What the analytics need of the level being played.
struct LevelFacts
{
    int LevelId = 0;
    int Difficulty = 0;
    std::string HistoryId;
    std::string PatchVersion;
    int Step = 0;
    int Seed = 0;
    std::vector<std::pair<int, int>> Targets; // configured goals: (kind, count)
};

class ILevelTables
{
public:
    virtual ~ILevelTables() = default;
    virtual std::vector<LevelGoodsRow> Goods() const { return {}; }
    // "Levellimit", "Levellimita", "Levellimitb" or "Levellimitc".
    virtual std::vector<LevelLimit> LevelLimits(const std::string& tableName) const { return {}; }
    virtual bool HasItemRow(int id) const { return false; }
    virtual LevelFacts CurrentLevel() const { return {}; }
    virtual std::string AppVersion() const { return "0.0.0"; }
    // The replay recorder's move record (a JSON object text).
    virtual std::string MoveSeed() const { return {}; }
};

using AnalyticsValues = std::vector<std::pair<std::string, std::string>>;

class ILevelAnalytics
{
public:
    virtual ~ILevelAnalytics() = default;
    virtual void Track(const std::string& eventName, const AnalyticsValues& properties) {}
    virtual void TrackGameEventPerDay(const std::string& name, const std::string& key, const std::string& value) {}
    virtual void TrackLoadingGame(const std::string& gameType, bool isStart) {}
    // Per-player text values kept across sessions.
    virtual std::string Get(const std::string& key) const
    {
        auto it = m_Values.find(key);
        return it == m_Values.end() ? std::string() : it->second;
    }
    virtual void Set(const std::string& key, const std::string& value) { m_Values[key] = value; }

private:
    std::map<std::string, std::string> m_Values;
};

// The clocks: Unix milliseconds and local long time text.
class ILevelClock
{
public:
    virtual ~ILevelClock() = default;
    virtual int64_t NowMs() const = 0;
    virtual std::string LocalTimeText() const { return std::to_string(NowMs()); }
};

// Borrowed parts: the app (or a test) owns each and keeps it alive while helpers run.
struct LevelServices
{
    Platform::EventComponent* events = nullptr;
    ILevelServer* server = nullptr;
    ILevelPlayer* player = nullptr;
    ILevelScreens* screens = nullptr;
    ILevelLiveEvents* liveEvents = nullptr;
    ILevelTables* tables = nullptr;
    ILevelAnalytics* analytics = nullptr;
    ILevelClock* clock = nullptr;
};

} // namespace Orvik::Level
