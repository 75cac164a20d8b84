#pragma once
// Decides on each town entry which screens pop up by themselves, queues them into the
// town group of the pop-up queue and paces the pops: the queue starts when the town is
// ready and each closing panel lets the next one pop. The checks reach the models of
// later layers through PopCheckSeams; an unfilled seam answers "nothing to pop".

#include "frame/core/Singleton.h"
#include "platform/core/SeamAudit.h"
#include "ui/core/UIConfig.h"

#include <any>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
struct SeamSlot;
}

namespace Orvik
{
enum class PopPanelState : int32_t
{
    AutoPop = 0,
    PopNext = 1,
};

#define POP_CHECK_SEAMS(X)                                                                                             \
    X(isGuide, bool())    /* a tutorial is running */                                                                  \
    X(isInReview, bool()) /* store-review mode */                                                                      \
    /* The id of the first open event row of an event type (1 collection, 2 chest chain, */                            \
    /* 6 lucky wheel, ...); 0 when none is open. */                                                                    \
    X(activityOpenId, int(int activityType))                                                                           \
    /* The lucky wheel: open with a spin left; the stage's passed levels exactly reach its */                          \
    /* need; passed levels; fills the opening level when it has none. */                                               \
    X(turnPlateOpen, bool())                                                                                           \
    X(turnPlateCanAutoPop, bool())                                                                                     \
    X(turnPlatePassLevelTimes, int())                                                                                  \
    X(turnPlatePrepare, void())                                                                                        \
    /* A condition of the condition table holds; the player's highest level. */                                        \
    X(checkCondition, bool(int conditionId))                                                                           \
    X(topLevel, std::optional<int>())                                                                                  \
    /* The shop group's advert offer: the daily count of rewarded-video row 2 of this platform */                      \
    /* (none without the row; -1 no limit) and whether the row may show. */                                            \
    X(advertRow2Count, std::optional<int>())                                                                           \
    X(advertRow2Show, bool())                                                                                          \
    /* Back from a level or a cutscene since the last town visit. */                                                   \
    X(backFromLevelOrDrama, bool())
struct PopCheckSeams
{
    static constexpr int CheckCount = 19;
    // The nineteen checks in the order they run; an empty slot queues nothing. The slots of
    // CheckPushOffPanel (2), CheckGiftReward (3), CheckContinuousBoxesPanel (5) and
    // CheckTurnPlateUI (13) run the built-in checks below when left empty.
    static const std::array<const char*, CheckCount>& CheckNames();
    std::array<std::function<void()>, CheckCount> checks;

    SEAM_TABLE(PopCheckSeams, POP_CHECK_SEAMS)
};

class CheckPanelPopMgr final : public Singleton<CheckPanelPopMgr>
{
public:
    static void SetSeams(PopCheckSeams seams);
    static const PopCheckSeams& Seams();
    // Lists the table with the seam check (every check but those with a built-in one).
    static void AddSeamsToCheck();

    void CheckOneGroupIsNeedPop(std::any data);
    void PopPanel(int group);
    void PopNextPanel();
    void ChangeState(PanelState state);
    void ResetState() { CurrentState = PopPanelState::AutoPop; }

    // Built-in checks (their markers are written when the panel opens, not when queued).
    void CheckPushOffPanel();
    void CheckContinuousBoxesPanel();
    void CheckTurnPlateUI();
    void CheckGiftReward();
    // The shop group's check (nothing calls it yet) and the task panel's.
    void CheckTwoGroupIsNeedPop(std::any data);
    void CheckAdvertising();
    void CheckTaskPanel();

    std::any userData;
    bool isPause = false;
    PopPanelState CurrentState = PopPanelState::AutoPop;
    int LastSceneGroup = 1;

    // Marker keys; the wheel's are per player and by full date (yyyyMMdd).
    static std::string TurnPlateDayKey(int dateNumber);
    static std::string TurnPlateFinishKey(int dateNumber, int passedLevels);

private:
    friend class Singleton<CheckPanelPopMgr>;
    CheckPanelPopMgr() = default;
};
} // namespace Orvik
