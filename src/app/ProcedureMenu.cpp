#include "app/ProcedureMenu.h"

#include "app/SceneCamera.h"
#include "config/ErrorCodeDesc.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/procedure/StartupFailure.h"
#include "frame/procedure/StartupProcedures.h"
#include "frame/procedure/UpdateProcedures.h"
#include "hud/menu/MenuPresenter.h"
#include "hud/town/TownHudRules.h"
#include "level/LevelHelperBridge.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/WebRequestComponent.h"
#include "player/UserInfoModel.h"
#include "player/login/LoadProcessor.h"
#include "player/login/LoginManager.h"
#include "player/login/LoginModel.h"
#include "player/login/LoginServices.h"
#include "ui/core/UGUIComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvik
{
namespace
{
const char* ResultName(TaskResult result)
{
    switch (result)
    {
    case TaskResult::Success:
        return "Success";
    case TaskResult::Fail:
        return "Fail";
    case TaskResult::Timeout:
        return "Timeout";
    }
    return "Fail";
}
} // namespace

std::string ProcedureMenu::LoginReportLine(TaskResult result, const std::string& message, int64_t playerId, bool online,
                                           int64_t frames)
{
    nlohmann::ordered_json j;
    j["result"] = ResultName(result);
    j["message"] = message;
    j["playerId"] = playerId;
    j["mode"] = online ? "online" : "offline";
    j["frames"] = frames;
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void ProcedureMenu::RegisterScene(Platform::Engine& engine)
{
    engine.RegisterSceneBuilder(
        "Menu",
        [](Platform::Engine& e, Platform::SceneHandle)
        {
            const Platform::Vector2Int screen = e.ScreenSize();
            const float ratio = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 0.5625f;
            App::AddMainCamera(e, 5.4f / std::min(ratio, 0.5625f));
        });
}

void ProcedureMenu::AddBackgroundPicture(Platform::SceneObject& background)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    const Platform::Vector2Int size = engine->ScreenSize();
    const float ratio = size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 0.5625f;
    const Platform::Vector3 scale = background.LossyScale();
    const float sx = std::fabs(scale.x) > 1e-6f ? std::fabs(scale.x) : 1.0f;
    const float sy = std::fabs(scale.y) > 1e-6f ? std::fabs(scale.y) : 1.0f;
    // The view: 2 x 5.4 / min(ratio, 0.5625) high, ratio times that wide. The object's top
    // edge starts at the view's top; the pan ends with the view's top endTop below that edge.
    const float half = 5.4f / std::min(ratio, 0.5625f);
    const float viewHeight = 2.0f * half, viewWidth = viewHeight * ratio;
    const float endTop = Hud::MenuPresenter::MenuBgEndY(size.x, size.y) - half;
    // Neighbouring pieces overlap a little, so no row of the clear colour shows between them.
    const float seam = 0.1f;
    const auto add = [&](const char* picture, float top, float height, float width, int order)
    {
        Platform::SceneObject* piece = engine->CreateObject("Picture", &background);
        piece->SetLocalPosition({0.0f, -(top + height / 2.0f) / sy, 0.0f});
        auto* sprite = piece->AddComponent<Platform::SpriteRenderer>();
        sprite->SetSprite(picture);
        sprite->SetDrawSize(Platform::Vector2{width / sx, height / sy});
        sprite->SetSortingOrder(order);
    };
    // The loading view's sky, and the same blue down to where the view ends up.
    add(BackgroundPicture, 0.0f, viewHeight, viewWidth, -100);
    if (endTop > viewHeight) add(BackgroundFill, viewHeight - seam, endTop - viewHeight + 2.0f * seam, viewWidth, -100);
    // The view Play shows on, in fractions of its height: sky and hills, the sea, the shore
    // under Play; the village keeps its shape whatever the width.
    add(BackgroundSky, endTop - seam, 0.74f * viewHeight + seam, viewWidth, -99);
    add(BackgroundShore, endTop + 0.7f * viewHeight, 0.32f * viewHeight, viewWidth, -98);
    add(BackgroundSea, endTop + 0.655f * viewHeight, 0.1f * viewHeight, viewWidth, -97);
    const float villageWidth = 0.92f * std::min(viewWidth, 10.8f);
    const float villageHeight = villageWidth * 100.0f / 480.0f;
    add(BackgroundVillage, endTop + 0.555f * viewHeight - villageHeight / 2.0f, villageHeight, villageWidth, -96);
}

ProcedureMenu::ProcedureMenu() = default;
ProcedureMenu::~ProcedureMenu() = default;

void ProcedureMenu::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    ++EnterCount;
    m_RequestedSceneId = 0;
    m_PlayPressed = false;
    m_PlayDue = false;
    m_FailedPlays = 0;
    m_Reported = false;
    m_AutoLoginSuccess = false;
    Analytics::TrackGameEventPerDay("custom_loss", "loading_game_step3", "1");
    Framework::Event().Subscribe(ChangeSceneEventArgs::EventId, this, &ProcedureMenu::OnChangeScene);
    if (DeveloperEntry)
    {
        auto entry = std::move(DeveloperEntry);
        DeveloperEntry = nullptr;
        entry();
        return;
    }
    // The menu's panel: tips and progress while the preload runs, then Play.
    {
        Hud::MenuHooks hooks = Hud::MenuHooks::Current();
        hooks.pressPlay = [this]
        {
            if (!m_PlayPressed) PressPlay();
        };
        if (Platform::Engine* engine = Platform::Engine::Current())
            hooks.developerMode = [engine] { return engine->IsDeveloperMode(); };
        Hud::MenuHooks::Set(std::move(hooks));
        if (UGUIComponent* ui = Framework::HasUGUI())
            ui->OpenUI(UIName::Menu, UIConfig::UILayer::UI, {}, std::any(static_cast<ProcedureBase*>(this)), false);
    }
    m_LoadProcessor = std::make_unique<LoadProcessor>();
    m_LoadRunning = false;
    m_ClickPlay = false;
    m_LoginRunning = true;
    // The menu's first picture comes before the login's work (the cipher's set-up, the store,
    // the answers): the login starts on the frame after the panel was drawn. Play shows only
    // once the menu's slide has ended, long after the login's few frames.
    m_LoginDue = true;
    m_EnteredAt = Platform::Time::FrameCount();
    m_MenuSeenAt = -1;
    if (Framework::HasUGUI() == nullptr) StartAutoLogin();
}

void ProcedureMenu::StartAutoLoginOnceMenuDrawn()
{
    const int64_t frame = Platform::Time::FrameCount();
    if (const UGUIComponent* ui = Framework::HasUGUI();
        ui != nullptr && ui->IsOpenView(UIName::Menu) && m_MenuSeenAt < 0)
        m_MenuSeenAt = frame;
    if (m_MenuSeenAt >= 0 && frame > m_MenuSeenAt) return StartAutoLogin();
    if (frame - m_EnteredAt < MenuWaitFrames) return;
    Platform::Log::Warning("Start menu: the menu's panel did not open within {0} frames; the login starts without it",
                           MenuWaitFrames);
    StartAutoLogin();
}

void ProcedureMenu::StartAutoLogin()
{
    m_LoginDue = false;
    Platform::Log::Info("Start menu: automatic login");
    auto onResult = [this](TaskResult result, const std::string& message) { OnLoginComplete(result, message); };
    if (Options.autoLogin) return Options.autoLogin(std::move(onResult));
    LoginManager& login = LoginManager::Instance();
    login._onComplete = std::move(onResult);
    login.AutoLogin();
}

void ProcedureMenu::OnUpdate(ProcedureOwner& fsm, float, float)
{
    // The menu background "OrvikMenu": built once a visit (again when the town destroyed the
    // previous one), shown again by the download wait, handed to the loading curtain.
    if (Platform::Engine* engine = Platform::Engine::Current(); engine != nullptr && engine->Resolve(m_Bg) == nullptr)
    {
        Platform::SceneObject* bg = engine->CreateObject("OrvikMenu");
        engine->MarkPersistent(bg);
        SplashUtility::SetSplashAndMenuUI(*bg);
        AddBackgroundPicture(*bg);
        m_Bg = bg->Id();
    }
    if (m_RequestedSceneId != 0)
    {
        fsm.SetInt("NextSceneId", m_RequestedSceneId);
        ChangeState<ProcedureUpdateDownload>(fsm);
        return;
    }
    if (m_LoginDue) StartAutoLoginOnceMenuDrawn();
    if (!m_LoginRunning) return;
    // Headless frames run faster than real time, and the login steps time out in frames:
    // while a request is out, a frame waits up to a frame's length for the network, so a
    // server that answers in time is not taken for a silent one.
    if (Options.headless)
        if (Platform::WebRequestComponent* web = Framework::HasWebRequest())
            if (web->TotalWebRequestCount() > 0) web->WaitForActivity(16);
    // The script presses Play on its frame once Play is shown, as a player would (without
    // the menu's panel, at once).
    if (m_PlayDue && Platform::Time::FrameCount() >= m_PlayAtFrame && PlayPressable())
    {
        m_PlayDue = false;
        PressPlay();
        return;
    }
    // Without the menu's panel (its layout failed to load) a click anywhere is Play.
    if (!Options.headless && !m_PlayPressed && MenuPanel() == nullptr)
        if (Platform::Engine* engine = Platform::Engine::Current())
            if (engine->GetInput().PointerDown()) PressPlay();
}

bool ProcedureMenu::PlayPressable()
{
    Hud::MenuPresenter* panel = MenuPanel();
    // A layout without a Play button (or without its node) cannot show it: press at once.
    return panel == nullptr || !panel->HasPlay() || panel->PlayShown();
}

Hud::MenuPresenter* ProcedureMenu::MenuPanel()
{
    UGUIComponent* ui = Framework::HasUGUI();
    return ui != nullptr ? ui->GetUIPresenter<Hud::MenuPresenter>(UIName::Menu) : nullptr;
}

void ProcedureMenu::OnLeave(ProcedureOwner& fsm, bool)
{
    // Going to the town keeps the menu on screen through the scene load; the town phase
    // closes it once its main screen is open.
    if (fsm.GetInt("NextSceneId") != 3)
        if (UGUIComponent* ui = Framework::HasUGUI(); ui != nullptr && ui->IsOpenView(UIName::Menu))
            ui->CloseUI(UIName::Menu);
    if (Platform::EventComponent* events = Framework::HasEvent())
        if (events->Check(ChangeSceneEventArgs::EventId, this, &ProcedureMenu::OnChangeScene))
            events->Unsubscribe(ChangeSceneEventArgs::EventId, this, &ProcedureMenu::OnChangeScene);
    if (m_LoginRunning && !Options.autoLogin && LoginManager::HasInstance())
    {
        LoginManager& login = LoginManager::Instance();
        login._onComplete = nullptr;
        login.Cleanup();
    }
    m_LoginRunning = false;
    m_LoginDue = false;
    if (m_LoadProcessor) m_LoadProcessor->Cleanup();
    m_LoadRunning = false;
}

void ProcedureMenu::OnChangeScene(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const ChangeSceneEventArgs&>(base);
    m_RequestedSceneId = static_cast<int>(e.SceneId);
}

void ProcedureMenu::PressPlay()
{
    Platform::Log::Info("Start menu: Play");
    m_PlayPressed = true;
    m_ClickPlay = true;
    // Play leads to real levels: the start panels in the town then ask the server.
    Level::LevelHelperBridge::Instance().MatchGameType = Match::MatchSceneType::Game;
    Analytics::TrackLoadingClickPlay(1, true, "");
    if (Hud::MenuPresenter* panel = MenuPanel()) panel->SetLoginState(true);
    // A press before the menu's panel was drawn (none opened): the login starts now and its
    // result answers the press.
    if (m_LoginDue) return StartAutoLogin();
    // Completes at once when the login is done already, else retries or restarts it.
    if (Options.manualLogin)
        Options.manualLogin();
    else
        LoginManager::Instance().ManualLogin();
}

void ProcedureMenu::LoginStateOff()
{
    m_ClickPlay = false;
    if (Hud::MenuPresenter* panel = MenuPanel()) panel->SetLoginState(false);
}

void ProcedureMenu::OnLoginComplete(TaskResult result, const std::string& message)
{
    const bool success = result == TaskResult::Success;
    Analytics::TrackLoadingNetworkResult(success);
    const bool pressed = m_PlayPressed;
    if (!pressed)
    {
        // The automatic login has an outcome; the script presses Play on the next frame.
        if (Options.headless && !Options.playByTap && !m_PlayDue)
        {
            m_PlayDue = true;
            m_PlayAtFrame = Platform::Time::FrameCount() + 1;
        }
        if (!success)
        {
            Platform::Log::Error("Login failed {0}", message);
            return;
        }
        m_AutoLoginSuccess = true;
    }
    else
    {
        m_PlayPressed = false;
        if (!success)
            Analytics::TrackLoadingClickPlay(1, false, "online_retry_fail");
        else if (LoginModel::Instance().isOnlineMode)
            Analytics::TrackLoadingClickPlay(1, false, m_AutoLoginSuccess ? "online_normal" : "online_retry_success");
        else
            Analytics::TrackLoadingClickPlay(1, false, "offline");
        if (!success)
        {
            Platform::Log::Error("Manual Login failed {0}", message);
            // The player hears why; a script sees the same panel and may press again.
            ErrorCodeDesc::Instance().ToString("login");
            LoginStateOff();
            if (Options.reportLogin) return Report(result, message);
            if (GiveUpHeadless(message)) return;
            // The script keeps pressing Play, waiting longer each time (1 s up to 30 s).
            if (Options.headless && !Options.playByTap)
            {
                m_PlayDue = true;
                m_PlayAtFrame = Platform::Time::FrameCount() + 60 * std::min(30, 1 << std::min(m_FailedPlays - 1, 5));
            }
            return;
        }
    }
    // With or without a press, a successful login starts the level configuration, so that a
    // press normally finds it loaded.
    if (m_LoadProcessor && m_LoadProcessor->IsCompleted) return ChooseScene();
    StartLevelConfig();
}

bool ProcedureMenu::GiveUpHeadless(const std::string& message)
{
    ++m_FailedPlays;
    if (!Options.headless || m_FailedPlays < HeadlessPlayAttempts) return false;
    // A script has nobody to see the error: after the last press the run ends with status 1.
    Platform::Log::Error("Start menu: the login did not succeed after {0} presses of Play ({1}); the run ends",
                         m_FailedPlays, message);
    StartupFailure::Record(fmt::format("the login did not succeed after {0} presses of Play", m_FailedPlays));
    m_PlayDue = false;
    if (Options.quit) Options.quit(1);
    return true;
}

void ProcedureMenu::StartLevelConfig()
{
    if (m_LoadRunning) return; // already under way: its result makes the choice
    if (!m_LoadProcessor) m_LoadProcessor = std::make_unique<LoadProcessor>();
    m_LoadRunning = true;
    m_LoadProcessor->SetOnComplete([this](TaskResult r, const std::string& m) { OnLevelConfigLoaded(r, m); });
    m_LoadProcessor->Init();
}

void ProcedureMenu::OnLevelConfigLoaded(TaskResult result, const std::string& message)
{
    m_LoadRunning = false;
    if (result != TaskResult::Success)
    {
        // Shown as a login error; the next press loads again (a failed load is not a finished one).
        Platform::Log::Error("Load LevelConfig failed {0}", message);
        if (!Options.headless) ErrorCodeDesc::Instance().ToString("login");
        const bool pressed = m_ClickPlay;
        LoginStateOff();
        // this runs inside the failed processor's own completion: it must outlive the call
        m_RetiredLoadProcessor = std::move(m_LoadProcessor);
        m_LoadProcessor = std::make_unique<LoadProcessor>();
        if (Options.reportLogin && pressed) return Report(result, message);
        if (pressed && GiveUpHeadless(message)) return;
        if (Options.headless && !Options.playByTap && pressed)
        {
            m_PlayDue = true;
            m_PlayAtFrame = Platform::Time::FrameCount() + 60;
        }
        return;
    }
    ChooseScene();
}

void ProcedureMenu::ChooseScene()
{
    // Both the press and a finished load are needed; whichever comes second decides.
    if (!m_ClickPlay || !m_LoadProcessor || !m_LoadProcessor->IsCompleted || m_PlayPressed) return;
    m_ClickPlay = false;
    // The comic only for a player who has not seen it and has not got past the first level.
    const bool needComic =
        Hud::MenuSceneChoice(LoginModel::Instance().GetIsNeedCG(), UserInfoModel::Instance().TopLevel) == 6;
    if (needComic) Platform::Log::Info("The opening comic comes next");
    const LoginServices& s = LoginServices::Current();
    if (SEAM(s, enterGame).Ready())
        s.enterGame(needComic);
    else
        Platform::Log::Error("Start menu: LoginServices.enterGame is empty; the menu stays");
    if (Options.reportLogin) Report(TaskResult::Success, std::string());
}

void ProcedureMenu::EnterGameScene(bool needComic)
{
    // The town and the opening comic come with their subsystems; until the procedure of the
    // scene is registered the menu stays, instead of asking every frame for a scene that
    // nobody can enter.
    const Platform::ProcedureComponent* procedures = Framework::HasProcedure();
    const auto registered = [procedures](const char* procedure)
    {
        return procedures != nullptr && procedures->Machine() != nullptr &&
               procedures->Machine()->GetState(procedure) != nullptr;
    };
    // The comic plugs in by registering its phase; a build without it goes to the town.
    const bool comic = needComic && registered("ProcedureCG");
    if (needComic && !comic) Platform::Log::Info("Start menu: the opening comic is not in this build; to the town");
    const char* procedure = comic ? "ProcedureCG" : "ProcedureTown";
    if (registered(procedure))
        Framework::Event().Fire(nullptr,
                                ChangeSceneEventArgs::Create(comic ? ChangeSceneEventArgs::ChangeSceneId::CG
                                                                   : ChangeSceneEventArgs::ChangeSceneId::Town));
    else
        Platform::Log::Info("Start menu: logged in; {0} is not in this build, so the menu stays", procedure);
}

void ProcedureMenu::Report(TaskResult result, const std::string& message)
{
    if (m_Reported) return;
    m_Reported = true;
    const LoginModel& model = LoginModel::Instance();
    const std::string line =
        LoginReportLine(result, message, model.playerId, model.isOnlineMode, Platform::Time::FrameCount());
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
    if (Options.quit) Options.quit(result == TaskResult::Success ? 0 : 1);
}
} // namespace Orvik
