/*
 * Runs the level configuration as a single task and tags analytics with the player's test groups.
 * LoadProcessor owns the LevelConfigTask and starts it; the task subscribes to the ready event
 * while preparing, then picks the group, stores it and starts the load. The result arrives in
 * OnLevelConfigReady, which completes the task, so the subscription has to exist before
 * levelConfigInit is called.
 */
#include "player/login/LoadProcessor.h"

#include "config/constants/ServerValueControl.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "match/session/level/LevelConfigReadyEventArgs.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"
#include "player/login/LoginServices.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace Orvik
{
namespace
{
// A missing switch and one without a value both give an empty text, so a caller that must tell
// them apart has to ask GetConfig first, as InitLevelConfig does for "level".
std::string SwitchText(const std::string& key)
{
    const AbTestFuncData* data = ServerValueControl::Instance().GetConfig(key);
    return data ? data->ConstantData.value.value_or("") : std::string();
}

int SwitchFlag(const std::string& key)
{
    const AbTestFuncData* data = ServerValueControl::Instance().GetConfig(key);
    return data && data->ConstantData.GetBoolValue() ? 1 : 0;
}

// Keeps a failed analytics call from stopping the login step. Switches read inside f are covered
// too, but only exceptions derived from std::exception are caught.
template <class F> void Track(F&& f)
{
    try
    {
        f();
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}
} // namespace

void LevelConfigTask::OnPrepare()
{
    Framework::Event().Subscribe(LevelConfigReadyEventArgs::EventId, this, &LevelConfigTask::OnLevelConfigReady);
}

void LevelConfigTask::OnCleanup()
{
    // Cleanup can run when there is no event component, hence HasEvent with a null check instead
    // of Event.
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Unsubscribe(LevelConfigReadyEventArgs::EventId, this, &LevelConfigTask::OnLevelConfigReady);
}

void LevelConfigTask::OnStart()
{
    InitLevelConfig();
    Track([] { Analytics::SetSuperProperties({{"g_winbuff_test", SwitchText("winBuff")}}); });
    Track([] { Analytics::SetSuperProperties({{"g_levelactivity_test", SwitchText("levelActivity")}}); });
    Track([] { Analytics::SetSuperProperties({{"g_wheel_test", SwitchFlag("wheelABTest")}}); });
    Track([] { Analytics::SetSuperProperties({{"g_team_test", SwitchFlag("team_ab")}}); });
    Track([] { Analytics::SetSuperProperties({{"g_sailing_test", SwitchFlag("sailing")}}); });
}

void LevelConfigTask::InitLevelConfig()
{
    const LoginServices& s = LoginServices::Current();
    std::string group = SEAM(s.player, levelTestGroup).OrElse([&] { return std::string(); });
    if (!LocalLevelConfigName.empty())
    {
        group = LocalLevelConfigName;
        // The parameter is unsigned char because std::toupper is undefined for negative values. A
        // local name "abc" gives the group "ABC".
        std::transform(group.begin(), group.end(), group.begin(), [](unsigned char c) { return std::toupper(c); });
    }
    else if (ServerValueControl::Instance().GetConfig("level") != nullptr)
    {
        group = SwitchText("level");
    }
    // Stored before levelConfigInit, so a load that asks the player service for the group gets the
    // one just chosen.
    SEAM(s.player, setLevelTestGroup)(group);
    Track([] { Analytics::EnableAutoTrack(); });
    SEAM(s.config, levelConfigInit)();
    int pass = 0;
    // Read once outside Track because two analytics calls below use it; if reading throws, pass
    // stays 0 and the load goes on.
    try
    {
        pass = SwitchFlag("pass");
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("GetPassTest failed {0}", e.what());
    }
    const int miniGame = SEAM(s.player, isMiniGameAbTestOpen).Or(false) ? 1 : 0;
    Track(
        [&] {
            Analytics::SetSuperProperties(
                {{"g_level_test", group}, {"g_pass_test", pass}, {"g_miniGame_test", miniGame}});
        });
    PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    // The g_abtest event is sent once per stored settings: the "ABTest" mark is set even when
    // Track swallowed an error, so a failed event is not repeated.
    if (settings != nullptr && !settings->HasSetting("ABTest"))
    {
        Track(
            [&]
            {
                AnalyticsProperties p = {
                    {"g_level_ab_test", group}, {"g_pass_ab_test", pass}, {"g_miniGame_test", miniGame}};
                Analytics::Track("g_abtest", p);
            });
        settings->SetBool("ABTest", true);
    }
}

void LevelConfigTask::OnLevelConfigReady(Platform::EventSender, const Platform::EventArgsBase& base)
{
    // An event that still arrives after cleanup must not complete the task.
    if (IsCleanup)
    {
        Platform::Log::Warning("LevelConfigTask OnLevelConfigReady IsCleanup");
        return;
    }
    // A level file that did not load is no success: the menu shows its login error instead
    // of entering a game without levels.
    if (!static_cast<const LevelConfigReadyEventArgs&>(base).Succeeded)
        return Complete(TaskResult::Fail, "LevelConfigTask level configuration failed to load");
    Complete(TaskResult::Success, std::string());
}

void LoadProcessor::OnInit()
{
    // Start receives only a raw pointer, so m_Task has to keep the task alive while the processor
    // uses it.
    m_Task = std::make_unique<LevelConfigTask>();
    Start({m_Task.get()});
}
} // namespace Orvik
