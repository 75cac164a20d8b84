#include "app/AnalyticsBuildSettings.h"
#include "app/AutoPlay.h"
#include "app/CommunicationHost.h"
#include "app/ComposePhases.h"
#include "app/CoreSeams.h"
#include "app/CutsceneEntry.h"
#include "app/GameComposition.h"
#include "app/GuideComposition.h"
#include "app/LevelComposition.h"
#include "app/LoginComposition.h"
#include "app/PanelPreview.h"
#include "app/TownEntry.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/hotupdate/HotUpdateTasks.h"
#include "platform/engine/Engine.h"
#include "platform/framework/ResourceComponent.h"
#include "player/login/LoginServices.h"
#include "player/sdk/SDKAccount.h"

#include <fstream>
#include <sstream>

namespace Orvik::App
{
namespace
{
// The internal resource version of the shipped package (its "version.json"); 0 without one.
int ShippedResourceVersion(const Platform::Engine& engine)
{
    std::ifstream in(engine.GetFolders().streamingAssets / Orvik::CheckVersionTask::m_VersionName, std::ios::binary);
    if (!in) return 0;
    std::ostringstream text;
    text << in.rdbuf();
    const auto info = Orvik::VersionInfo::Parse(text.str());
    return info ? info->InternalResourceVersion : 0;
}
} // namespace

void ComposeEntry(Platform::Engine& engine, const Platform::FrameworkSettings& settings, const RunOptions& run)
{
    Orvik::AnalyticsEnvironment analytics;
    analytics.appVersion = settings.gameVersion;
    // The resources in use are the package's until an update check has read a newer list.
    analytics.internalResourceVersion = ShippedResourceVersion(engine);
    analytics.currentResourceVersion = [shipped = analytics.internalResourceVersion]
    {
        const Platform::ResourceComponent* resource = Orvik::Framework::HasResource();
        const int checked = resource != nullptr ? resource->InternalResourceVersion() : 0;
        return checked > 0 ? checked : shipped;
    };
    // The desktop player starts its analytics with the build's own pair.
    analytics.appId = Orvik::App::AnalyticsAppId;
    analytics.serverUrl = Orvik::App::AnalyticsServerUrl;
    analytics.isEditor = engine.IsDeveloperMode();
    analytics.prefs = &engine.Prefs();
    analytics.gameEventSink = [](const std::string& name, const std::string& key, const std::string& value)
    { Orvik::SDKAccount::Instance().TrackGameEvent(name, key, value); };
    Orvik::App::FillAnalyticsEnvironment(analytics);
    Orvik::Analytics::Configure(std::move(analytics), nullptr);

    Orvik::App::WireLogin(engine, run.login);
    Orvik::App::WireGuides(engine, run.levelEntry.Any());
    // --town: after the automatic login, the town, even for a player whose opening comic is due.
    if (run.town) Orvik::LoginServices::Current().enterGame = [](bool) { Orvik::App::EnterTownWhenMapReady(); };
    // --level ID headless: the level road starts once the automatic login has entered the game.
    if (RoadRun(engine, run))
        InstallLevelRoad(engine, {run.levelEntry.MiniGame() ? run.levelEntry.miniLevelId : run.levelEntry.levelId,
                                  run.levelEntry.MiniGame(),
                                  [] { return g_CommunicationHost ? g_CommunicationHost->InProcessServer() : nullptr; },
                                  [&engine] { engine.RequestQuit(); }});
    // The task panel shows the stored player: the login runs first, then the panel opens.
    if (run.panelPreview.Any() && PreviewNeedsPlayer(run.panelPreview))
        Orvik::LoginServices::Current().enterGame = [&run](bool) { Orvik::App::StartPanelPreview(run.panelPreview); };
    if (run.autoPlay > 0)
        Orvik::LoginServices::Current().enterGame = [&engine, &run](bool)
        {
            Orvik::App::EnterTownWhenMapReady();
            Orvik::App::StartAutoPlay(engine, run.autoPlay);
        };
    Orvik::App::WireCutscene(engine, run.cutscene);
}
} // namespace Orvik::App
