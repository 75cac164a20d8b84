/*
 * Assembles the app's components on the root object and connects the widgets, store, login, events
 * and notices to the code that serves them. ComposeComponents is the one entry point and its order
 * matters: the store key is set before the communication host can open its game server, and
 * sources are set before the component that reads them is added. The helpers above it install
 * callbacks that run later, so these look up framework components and settings at the time of the
 * call instead of keeping values. The component pointers are handed back through the custom table
 * and the builtin reference.
 */
#include "app/AdComposition.h"
#include "app/CommunicationHost.h"
#include "app/ComposePhases.h"
#include "app/CoreSeams.h"
#include "app/DevToolsComposition.h"
#include "app/DriveComposition.h"
#include "app/LiveOpsComposition.h"
#include "app/LoginComposition.h"
#include "app/PanelPreview.h"
#include "app/RankedComposition.h"
#include "app/StoreProcess.h"
#include "app/TeamComposition.h"
#include "config/BuiltinDataComponent.h"
#include "config/ConstantKeys.h"
#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRLocalnotification.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/time/WallClock.h"
#include "hud/mail/MailModel.h"
#include "hud/mail/MailSettingPanels.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/ranked/onehour/OneHourMatchPanels.h"
#include "liveops/ranked/sailing/SailingRacePanels.h"
#include "localserver/LocalServerComponent.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/framework/EventComponent.h"
#include "player/PlayerEvents.h"
#include "player/UserInfoModel.h"
#include "player/sdk/SDKAccount.h"
#include "player/sdk/editor/SDKAccount.h"
#include "shop/PurchasePanels.h"
#include "shop/notices/LocalNoticeComponent.h"
#include "town/camera/CameraComponent.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"
#include "ui/effect/EffectPool.h"
#include "ui/list/UILoopScrollView.h"
#include "ui/util/UIExtend.h"
#include "ui/util/UIHelp.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvik::App
{
namespace
{
// The reminders' rows (platform 1 is the desktop's), the clocks, the player's setting, the
// account SDK's flag and the analytics event of a game opened from a reminder.
LocalNoticePushControl::Sources NoticeSources()
{
    // Each source is a function, so table, clock and settings are read when a reminder is worked
    // out and not frozen at composition.
    LocalNoticePushControl::Sources s;
    s.rows = []() -> std::optional<std::vector<NoticeRow>>
    {
        auto rows = DataTableUtility::GetAllLocalnotificationConfig();
        // No table is passed on as nullopt, which stays distinct from a loaded table without rows,
        // an empty vector.
        if (!rows) return std::nullopt;
        std::vector<NoticeRow> out;
        for (const DRLocalnotification* row : *rows)
        {
            if (row == nullptr) continue;
            // The fields are copied by position, so this order must follow the declaration of
            // NoticeRow.
            out.push_back(NoticeRow{row->Id(), row->Notification_title(), row->Notification_content(), row->Switch(),
                                    row->Active_condition(), row->Period(), row->Platform(), row->Date(), row->Time(),
                                    row->Content()});
        }
        return out;
    };
    s.now = [] { return WallClock::Now(); };
    s.fullTimeMs = [] { return UserInfoModel::Instance().GetFullTime(); };
    s.notificationsOff = []
    {
        const PlayerSettingComponent* settings = Framework::HasPlayerSetting();
        // The stored flag is used as "off": true silences the reminders. A missing settings
        // component or an unset key gives false, so reminders stay on by default.
        return settings != nullptr && settings->GetBool(Constant::Setting::NotificationVolume, false);
    };
    // The instance is checked first, so asking for the flag never reaches for an account SDK that
    // is not there.
    s.openGamePoint = [] { return SDKAccount::HasInstance() && SDKAccount::Instance().GetOpenGamePointStatus(); };
    s.track = [](const std::string& push, const std::string& type, const std::string& ios)
    {
        AnalyticsProperties p = {{"g_open_push", push}};
        // Empty values are left out, so the event carries g_open_type and g_push_ios only when
        // they hold something.
        if (!type.empty()) p["g_open_type"] = type;
        if (!ios.empty()) p["g_push_ios"] = ios;
        Analytics::Track("g_opengame", p);
    };
    return s;
}

// The store this run pays at: --store URL, or for --fake-pay a store process of its own that
// answers so. "pro" never takes test payments. Without a store nothing can be bought.
void WireStore(const Platform::Engine& engine, const RunOptions& run)
{
    // Store and key are cleared first, so each early return below leaves the run with no store and
    // no key. They are set again only together, at the end.
    Channels::Editor::SDKAccount::SetStore({});
    Orvik::App::CommunicationHost::SetStoreKey({});
    std::string url = run.login.store;
    std::string key;
    std::string error;
    // An explicit --store wins: with both options given, this branch is skipped and the --fake-pay
    // answer is not used here.
    if (!run.login.fakePay.empty() && url.empty())
    {
        if (IsProductionEnv(engine, run))
        {
            Platform::Log::Error("--fake-pay is refused in environment \"pro\": a production run pays only at a "
                                 "store (--store URL); this run has none");
            return;
        }
        // The account SDK and the store process get the same option text, so both sides work from
        // one --fake-pay value.
        Channels::Editor::SDKAccount::SetFakePay(Channels::Editor::SDKAccount::ParseFakePay(run.login.fakePay));
        const std::optional<Orvik::App::StoreEndpoint> started = Orvik::App::StartStoreProcess(
            Orvik::App::StoreFolderFor(engine.GetFolders().persistentData), run.login.fakePay, error);
        if (!started)
        {
            Platform::Log::Error("The store stand-in did not start: {0}; nothing can be bought", error);
            return;
        }
        url = started->url;
        key = started->publicPem;
        Platform::Log::Info("Store stand-in started at {0}, answering {1}", url, run.login.fakePay);
    }
    else if (!url.empty())
    {
        // For a store given by URL the key is fetched from that store; if this fails, the URL is
        // not used either, because the game server grants orders only on receipts it can check.
        std::optional<std::string> fetched = Orvik::App::FetchStoreKey(url, error);
        if (!fetched)
        {
            Platform::Log::Error("{0}; nothing can be bought", error);
            return;
        }
        key = std::move(*fetched);
    }
    // Neither option was given; the cleared state from the top stands.
    if (url.empty()) return;
    Channels::Editor::SDKAccount::SetStore(url);
    Orvik::App::CommunicationHost::SetStoreKey(key);
}

// The widgets' loaders: list cells come from their template layouts, panel effects from the
// particle folder (a stand-in particle object for effects the content does not carry yet),
// gradient presets from the content, and effects sort above their panel through its depth.
void WireWidgetSeams(Platform::Engine& engine)
{
    // Static, because the loader is called long after this function has returned; the lambda can
    // use it without a capture for the same reason.
    static Orvik::ViewHelp listTemplates;
    Orvik::UILoopScrollView::SetTemplateLoader(
        [](int32_t prefabName, std::function<void(Platform::SceneObject*)> done)
        { listTemplates.LoadPrefab(static_cast<Orvik::UguiIPrefabName>(prefabName), std::move(done)); });
    Orvik::EffectPool::SetEffectLoader(
        [&engine](const std::string& url, std::function<void(Platform::SceneObject*)> done)
        {
            // Names that are empty or contain ".." are refused, so a name cannot climb out of the
            // asset folders. The callback still runs, with null and within the request, so the
            // requester is not left waiting.
            if (url.empty() || url.find("..") != std::string::npos)
            {
                Platform::Log::Error("effect {} refused: not a plain asset name", url);
                return done(nullptr);
            }
            // The rfind from position 0 is a prefix test. A name such as "Assets/x/y" is taken as
            // a full path, while "glow" is turned into a path by GetParticleAsset.
            const std::string path = url.rfind("Assets/", 0) == 0 ? url : Orvik::AssetUtility::GetParticleAsset(url);
            // Loads complete in a later frame, never inside the request.
            engine.PostToMainThread(
                [&engine, path, done]
                {
                    Platform::SceneObject* effect = engine.CreateObject(path);
                    auto* system = effect->AddComponent<Platform::ParticleSystem>();
                    system->SetRecipeName(path);
                    const Platform::AssetManifestEntry* entry = engine.Manifest().Find(path);
                    // A missing manifest entry or a duration of 0 leaves the particle system's own
                    // duration in place.
                    if (entry && entry->duration > 0.0f) system->SetDuration(entry->duration);
                    system->SetLoop(true);
                    done(effect);
                });
        });
    Orvik::UIExtend::SetPresetLoader(
        [&engine](const std::string& path, std::function<void(std::optional<Orvik::TmpConfig>)> done)
        {
            // Unlike effects, presets are read at once, and the callback runs before the loader
            // returns. A file that cannot be read gives nullopt and a warning.
            std::string bytes;
            if (!engine.Assets().ReadBytes(path, bytes))
            {
                Platform::Log::Warning("gradient preset {} not found", path);
                return done(std::nullopt);
            }
            done(Orvik::TmpConfig::FromJson(bytes, path));
        });
    Orvik::UIHelp::SetEffectDepthHook(
        [](Platform::SceneObject* effect, Platform::SceneObject* viewRoot, int baseOrder)
        {
            // The nearest canvas at or above the view gives the base: with sorting order 200 and
            // baseOrder 5 the effect gets 205. Without a view or a canvas the base is 0 and the
            // effect gets 5.
            const Platform::Canvas* canvas = viewRoot ? viewRoot->GetComponentInParent<Platform::Canvas>() : nullptr;
            auto* depth = effect->GetOrAddComponent<Orvik::UIDepth>();
            depth->isUI = false;
            depth->order = (canvas ? canvas->SortingOrder() : 0) + baseOrder;
            // Apply comes last so that it works with both fields just set; GetOrAdd lets an effect
            // be placed again without a second UIDepth.
            depth->Apply();
        });
}
} // namespace

void ComposeComponents(Platform::Engine& engine, Platform::SceneObject& root, Orvik::CustomComponents& custom,
                       Orvik::BuiltinDataComponent*& builtin, const RunOptions& run)
{
    WireUi(engine, root, custom);
    Orvik::RegisterMailSettingPanels();
    Orvik::RegisterMatchPassPanels();
    Orvik::InstallMatchPassModel();
    Orvik::InstallSailingRace();
    Orvik::InstallOneHourMatch();
    Orvik::App::AddAdComponent(root, custom);
    Orvik::RegisterShopPanels();
    WireWidgetSeams(engine);
    // The same component goes out twice, through the reference parameter for the caller and in the
    // custom table for the framework.
    builtin = root.AddComponent<Orvik::BuiltinDataComponent>();
    custom.BuiltinData = builtin;
    // The store first: the in-process game server takes its key when it opens.
    WireStore(engine, run);
    // The pointer is global so that code outside this function can reach the host; the root object
    // owns the component.
    g_CommunicationHost = root.AddComponent<Orvik::App::CommunicationHost>(engine.GetFolders().persistentData);
    Orvik::App::WireLoginHost(engine, *g_CommunicationHost, run.login);
    Orvik::App::WireLiveOps(engine);
    Orvik::App::WireRankedEvents();
    // --server URL and --offline reach past the stand-in.
    g_CommunicationHost->SetInProcessGameServer(run.inProcessGameServer && run.login.server.empty() &&
                                                !run.login.offline);
    root.AddComponent<Orvik::LocalServerComponent>(engine.GetFolders().persistentData);
    // The two flags are separate. With --server alone the first is false and the second stays
    // false as long as inProcessGameServer is true; with --offline alone both are true.
    Orvik::App::InstallTeam(root, custom, engine.GetFolders().persistentData, run.login.server.empty(),
                            run.login.offline || !run.inProcessGameServer);
    // Mail details reach the on-device server's own mailbox, which offline reads grant from;
    // the component is looked up at each answer, so none is named after it is gone.
    Orvik::MailModel::SetDetailSink(
        [&root](const std::vector<Orvik::Communication::MailRef>& details)
        {
            if (auto* local = root.GetComponent<Orvik::LocalServerComponent>()) local->RememberMails(details);
        });
    // The town camera lives for the process; it finds the town scene's "Main Camera".
    custom.Camera = root.AddComponent<Orvik::CameraComponent>();
    // The sources go in before the component is added, so it finds them from its first use on.
    Orvik::LocalNoticeComponent::SetSources(NoticeSources());
    custom.LocalNotice = root.AddComponent<Orvik::LocalNoticeComponent>();
    Orvik::App::AddDebugger(engine, root, custom, run.debugPanel);
    Orvik::App::WireDrive(engine);
    // Pending orders need a known player, so they are settled when user initialization reports its
    // end. Without an event component nothing is subscribed and this does not happen.
    if (Platform::EventComponent* events = Orvik::Framework::HasEvent())
        events->Subscribe(Orvik::UserInitFinishEventArgs::EventId,
                          [](Platform::EventSender, const Platform::EventArgsBase&)
                          { Orvik::UserInfoModel::Instance().SettlePendingOrders(); });
    // The tables filled with the framework's own components are complete here.
    Orvik::App::WireCoreComponentSeams();
    // The audit runs after all wiring above; a table filled later than this would be checked while
    // still empty.
    Platform::SeamAudit::Check("framework components");
}
} // namespace Orvik::App
