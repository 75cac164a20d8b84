#pragma once
// The tutorial manager of the process. After login (`Init`) and the A/B assignment it
// reads the guide files chosen for the player, registers the triggers of every guide not
// yet finished, and when a trigger fires and the guide's gates hold, starts the guide's
// step runner. Finished guide ids are kept in the per-player setting "GuideTrigger"
// ("3|5|12").
//
// Kept apart from the first design on purpose: each trigger key lists a guide once and
// holds one callback; a guide does not start while another guide's step shows; the
// registrations are dropped at logout and before a new load; the files are joined in
// the order of the file list; a guide still running when a level ends or restarts, or
// when the scene changes, is aborted (its step taken down, nothing recorded unless it
// recorded itself at its start).

#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"
#include "quest/guide/GuideData.h"
#include "quest/guide/GuideEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{

class GuideList;

#define GUIDE_MGR_HOOKS(X)                                                                                             \
    X(isInReview, bool())                                                  /* none: not in review */                   \
    X(remoteValue, std::optional<std::string>(const std::string& key))     /* none: the remote values */               \
    X(readAsset, std::optional<std::string>(const std::string& assetPath)) /* none: the resources */                   \
    X(isNormalLevel, bool()) /* the current level helper is the normal level's; none: false */                         \
    /* Conditions (kind 1..5 with its argument texts). */                                                              \
    X(hasConditionKind, bool(int kind))                                                                                \
    X(checkCondition, bool(int kind, const std::vector<std::string>& args))                                            \
    /* Calls `onTrue` whenever an event makes the condition hold, until clearConditionTriggers. */                     \
    X(addConditionTrigger, void(int kind, const std::vector<std::string>& args, std::function<void()> onTrue))         \
    X(clearConditionTriggers, void())                                                                                  \
    /* Analytics context. */                                                                                           \
    X(isInLevel, bool())                                                                                               \
    X(currentPanelName, std::optional<std::string>()) /* none: no panel is open */                                     \
    X(topLevel, int())                                                                                                 \
    /* Scaled game seconds (none: the engine's clock). */                                                              \
    X(now, double())                                                                                                   \
    /* The board waits for the player (no board, or one that rests); none: always. */                                  \
    X(boardStill, bool())                                                                                              \
    /* The loading curtain between scenes is on the screen; none: never. */                                            \
    X(curtainShown, bool())                                                                                            \
    /* A story is asked for or plays; none: never. */                                                                  \
    X(storyShowing, bool())                                                                                            \
    /* A reward window covers the screen; none: never. */                                                              \
    X(rewardShown, bool())
// What the manager asks of the rest of the game, filled by the composition root and listed for
// the start-up seam check; in tests an unfilled hook answers the safe way.
struct GuideMgrHooks
{
    SEAM_TABLE(GuideMgrHooks, GUIDE_MGR_HOOKS)
};

class GuideMgr
{
public:
    static GuideMgr& Instance();
    static void ResetForTests();
    static void SetHooks(GuideMgrHooks hooks);
    static const GuideMgrHooks& Hooks();

    static inline bool DisableGuide = false;

    void Init();
    void Clear();
    void LoadTrigger();
    void Handle(Platform::EventSender sender, const Platform::EventArgsBase& e);
    // Reads the selection file and the chosen guide files, then InitData.
    void ReadGuideData();
    void InitData(GuideData data);
    void AddTrigger(const GuideEventArgs& key, int id);
    void Trigger(const GuideEventArgs& key);
    const GuideListItemData* GetDataById(int id) const;
    bool CheckCanTrigger(const GuideListItemData& guide) const;
    void DoGuide(const GuideListItemData& guide);
    void SaveTrigger(int id);
    void FinishGuide();
    void ClearTrigger();
    void ClearGuide(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnChangeScene(Platform::EventSender sender, const Platform::EventArgsBase& e);
    // Takes the running guide down without recording it (level end, restart, scene change).
    void AbortCurrent();
    bool IsGuide() const;

    void EnterGuideTrack();
    void FinishGuideTrack(bool isAuto);
    void ExitGuideTrack();

    // The runner calls it when its last step has ended.
    void OnGuideListEnded(GuideList& list);

    GuideList* CurrentGuide() const { return m_CurrentGuide.get(); }
    GuideEvent* EventGuide() const { return m_EventGuide.get(); }
    int CurrentIndex() const { return m_CurrentIndex; }
    const std::vector<int>& TriggerId() const { return m_TriggerId; }
    const GuideData& Data() const { return m_GuideData; }
    // Keys with their guide ids, in registration order.
    const std::vector<std::pair<GuideEventArgs, std::vector<int>>>& RefTrigger() const { return m_refTrigger; }

    // The file names (with ".json") the selection file gives for this player.
    static std::vector<std::string>
    ChooseGuideFiles(const GuideAbJson& ab, bool inReview,
                     const std::function<std::optional<std::string>(const std::string&)>& remoteValue,
                     std::vector<std::string>* logLines = nullptr);

private:
    void ListenerGuide();
    void DropRegistrations();
    double Now() const;
    // Why the guide holds back for now (it starts once this is null), or null.
    const char* WaitReason(const GuideListItemData& guide) const;

    GuideData m_GuideData;
    std::unique_ptr<GuideList> m_CurrentGuide;
    std::vector<std::unique_ptr<GuideList>> m_Ended; // runners that ended during their own call
    std::unique_ptr<GuideEvent> m_EventGuide;
    int m_CurrentIndex = -1;
    int m_Waiting = -1; // a guide waiting until nothing holds it back
    bool _isLoop = false;
    std::vector<int> m_TriggerId;
    bool _isInitialized = false;
    std::vector<std::pair<GuideEventArgs, std::vector<int>>> m_refTrigger;
    double startTime = 0.0;
    int m_ConditionKeyCounter = 0;
};

} // namespace Orvik
