#pragma once
// Which cooking mini-game is offered now: the Minigame table joined with the status list the
// game server keeps per player. It also unlocks mini-games after a won level and sends status
// changes with the "miniGame" request. Reaches the tables, switches, conditions, the server
// and the local server's list through small sources so that it runs before those land.
// Main thread only.

#include "config/datatable/SingleArrayItemRef.h"
#include "frame/core/ModelComponent.h"
#include "net/protocol/records/LevelBeans.h"
#include "net/protocol/records/ProgressRefs.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{

class DRMinigame;

// One row of the Minigame table, copied out of the table store.
struct MiniGameRow
{
    int Id = 0;
    std::string Type;
    int ConditionId = 0;
    std::string Icon;
    std::string Name;
    std::vector<SingleArrayItemInfoRef> Reward;
    int LevelId = 0;
    std::string Test_type;

    static MiniGameRow FromRow(const DRMinigame& row);
    // The number of the first 1001 (coins) entry; 0 without one.
    int CoinReward() const;
    // The number of the first entry; 0 for an empty list.
    int FirstRewardNum() const;
};

// What the model needs of the rest of the game. A missing source answers like an empty table,
// an unconfigured switch, a condition that does not hold and a failed request.
#define MINI_GAME_SOURCES(X)                                                                                           \
    X(tableRows, std::vector<MiniGameRow>())                                                                           \
    /* The value of a configured A/B switch; nullopt when the name has no configuration. */                            \
    X(abSwitch, std::optional<bool>(const std::string&))                                                               \
    X(checkCondition, bool(int conditionId))                                                                           \
    X(send, void(const Communication::MiniGameRequestBean&, std::function<void()> success,                             \
                 std::function<void(int code)> failed))                                                                \
    /* The local server model's mini-game list, when it has one. */                                                    \
    X(localList, std::optional<std::vector<Communication::MiniGameRef>>())

struct MiniGameSources
{
    SEAM_TABLE(MiniGameSources, MINI_GAME_SOURCES)
};

class MiniGameModel final : public IModelBase
{
public:
    enum class MiniGameState : int
    {
        Default = 0,
        Skip = 1,
        Complete = 2,
    };

    static MiniGameModel& Instance();
    static void DestroyInstance();

    void Configure(MiniGameSources sources) { m_Sources = std::move(sources); }
    const MiniGameSources& Sources() const { return m_Sources; }
    // Set by the developer command that opens the cooking start panel.
    bool cookModel = false;

    // The registry's start: subscribes to the framework's event component.
    void Initial() override;
    void Initial(Platform::EventComponent* events);
    void Clear() override;
    void OnLoginGetMiniGameInfo(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void MergeLoginList(const std::optional<std::vector<std::optional<Communication::MiniGameRef>>>& list);

    void CreateMiniGameCData();
    std::optional<MiniGameRow> GetMiniDataByID(int id);
    std::optional<MiniGameRow> GetMiniDataByLevelID(int levelId);
    std::optional<MiniGameRow> GetCurMiniGame();
    bool GetMiniUnlockState(int id);
    void UnlockMiniGame();
    void MiniGame(int id, int status, Communication::RecordArray<Communication::RewardRef> rewards,
                  std::function<void(bool)> callback);
    bool GetAbTestIsOpen() const;

    const std::vector<Communication::MiniGameRef>& StatusList() const { return _miniGameSData; }

private:
    void Merge(const Communication::MiniGameRef& entry);
    const MiniGameRow* FindRow(int id) const;

    MiniGameSources m_Sources;
    Platform::EventComponent* m_Events = nullptr;
    std::vector<MiniGameRow> _miniGameCData;                // table order, one row per id
    std::vector<Communication::MiniGameRef> _miniGameSData; // insertion order, one entry per id
    // Answers that arrive after the model is gone are dropped.
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

} // namespace Orvik
