#pragma once
// The registry of the seven live-event models, always walked in the same fixed order; it
// initialises and clears them at login and logout, runs the town's "clientRefresh" exchange
// and fans the end-level hooks out to the open events. Subsystems above this one hand in
// their models with InstallModel at start-up; a slot nobody fills holds a least model that
// never opens anything beyond what its row says and takes part in no refresh.

#include "frame/core/Singleton.h"
#include "liveops/frame/ActivityBase.h"

#include <memory>
#include <utility>
#include <vector>

namespace Orvik
{
class ActivityMgr final : public Singleton<ActivityMgr>
{
public:
    // The registry order; every walk visits the models in it.
    static const std::array<ActivityEnum, 7>& RegistryOrder();

    void Init();
    void Clear();
    void ClientRefresh();
    void EndLevelAddActivityData(Communication::RecordArray<Communication::ActivityDataRef>& activityDataRefs,
                                 int gameState);
    void EndLevelSuccess(int state);

    ActivityBase* GetActivityModelByType(ActivityEnum type);
    template <class T> T* GetActivityModelByType(ActivityEnum type)
    {
        return dynamic_cast<T*>(GetActivityModelByType(type));
    }
    // Puts a subsystem's model into its kind's slot; refused (logged) after Init or for a
    // kind without a slot.
    bool InstallModel(std::unique_ptr<ActivityBase> model);

    void SetInitData(std::vector<Communication::ActivityInfoRef> initData) { _cacheInitData = std::move(initData); }

    // The platform-filtered Activity rows in table order, built on first use.
    static const std::vector<ActivityRow>& GetDrActivities();
    // Tests and tools: replace the rows (each is prepared here) or drop them so the next
    // call reads the table again.
    static void SetDrActivities(std::vector<ActivityRow> rows);
    static void ResetDrActivities();
    // A row applies when its Plat is empty or contains the platform text (case-sensitive).
    static bool AppliesTo(const std::string& plat, const std::string& platform)
    {
        return plat.empty() || plat.find(platform) != std::string::npos;
    }

    bool IsInit = false;

private:
    friend class Singleton<ActivityMgr>;
    ActivityMgr();

    std::vector<std::pair<ActivityEnum, std::unique_ptr<ActivityBase>>> _activityModels;
    std::optional<std::vector<Communication::ActivityInfoRef>> _cacheInitData;
    int _loginGeneration = 0; // a refresh answer after a logout belongs to nobody
};
} // namespace Orvik
