#include "app/ProcedureMenu.h"

#include "config/ErrorCodeDesc.h"
#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/procedure/StartupProcedures.h"
#include "frame/procedure/UpdateProcedures.h"
#include "hud/menu/MenuPresenter.h"
#include "hud/town/TownHudRules.h"
#include "player/UserInfoModel.h"
#include "ui/core/UGUIComponent.h"
#include "player/login/LoadProcessor.h"
#include "player/login/LoginManager.h"
#include "player/login/LoginModel.h"
#include "player/login/LoginServices.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/WebRequestComponent.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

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
    Platform::Log::Info("Start menu: automatic login");
    m_LoadProcessor = std::make_unique<LoadProcessor>();
    LoginManager& login = LoginManager::Instance();
    login._onComplete = [this](TaskResult result, const std::string& message) { OnLoginComplete(result, message); };
    m_LoginRunning = true;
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
        m_Bg = bg->Id();
    }
    if (m_RequestedSceneId != 0)
    {
        fsm.SetInt("NextSceneId", m_RequestedSceneId);
        ChangeState<ProcedureUpdateDownload>(fsm);
        return;
    }
    if (!m_LoginRunning) return;
    // Headless frames run faster than real time, and the login steps time out in frames:
    // while a request is out, a frame waits up to a frame's length for the network, so a
    // server that answers in time is not taken for a silent one.
    if (Options.headless)
        if (Platform::WebRequestComponent* web = Framework::HasWebRequest())
            if (web->TotalWebRequestCount() > 0) web->WaitForActivity(16);
    // The script presses Play on its frame; the panel keeps its loading display until its
    // preload ends and then shows the running login, as after a player's press.
    if (m_PlayDue && Platform::Time::FrameCount() >= m_PlayAtFrame)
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
    if (m_LoginRunning && LoginManager::HasInstance())
    {
        LoginManager& login = LoginManager::Instance();
        login._onComplete = nullptr;
        login.Cleanup();
    }
    m_LoginRunning = false;
    if (m_LoadProcessor) m_LoadProcessor->Cleanup();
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
    if (Hud::MenuPresenter* panel = MenuPanel()) panel->SetLoginState(true);
    LoginManager::Instance().ManualLogin();
}

void ProcedureMenu::OnLoginComplete(TaskResult result, const std::string& message)
{
    if (!m_PlayPressed)
    {
        // The automatic login has an outcome; the script presses Play on the next frame.
        if (Options.headless && !m_PlayDue)
        {
            m_PlayDue = true;
            m_PlayAtFrame = Platform::Time::FrameCount() + 1;
        }
        return;
    }
    m_PlayPressed = false;
    if (result != TaskResult::Success)
    {
        Platform::Log::Warning("Start menu: login failed: {0}", message);
        if (Hud::MenuPresenter* panel = MenuPanel()) panel->SetLoginState(false);
        // In a window the player sees why; headless the script presses again.
        if (!Options.headless) ErrorCodeDesc::Instance().ToString("login");
        ++m_FailedPlays;
        if (Options.reportLogin) return Report(result, message);
        // The script keeps pressing Play, waiting longer each time (1 s up to 30 s).
        if (Options.headless)
        {
            m_PlayDue = true;
            m_PlayAtFrame = Platform::Time::FrameCount() + 60 * std::min(30, 1 << std::min(m_FailedPlays - 1, 5));
        }
        return;
    }
    if (m_LoadProcessor && m_LoadProcessor->IsCompleted) return OnLevelConfigLoaded(TaskResult::Success, {});
    if (!m_LoadProcessor) m_LoadProcessor = std::make_unique<LoadProcessor>();
    m_LoadProcessor->SetOnComplete([this](TaskResult r, const std::string& m) { OnLevelConfigLoaded(r, m); });
    m_LoadProcessor->Init();
}

void ProcedureMenu::OnLevelConfigLoaded(TaskResult result, const std::string& message)
{
    if (result != TaskResult::Success)
    {
        // Shown as a login error; Play tries again with a fresh load.
        Platform::Log::Error("Start menu: level configuration failed: {0}", message);
        if (Hud::MenuPresenter* panel = MenuPanel()) panel->SetLoginState(false);
        if (!Options.headless) ErrorCodeDesc::Instance().ToString("login");
        // A failed load is not a finished one: the next press loads again.
        m_LoadProcessor = std::make_unique<LoadProcessor>();
        if (Options.reportLogin) return Report(result, message);
        if (Options.headless)
        {
            m_PlayDue = true;
            m_PlayAtFrame = Platform::Time::FrameCount() + 60;
        }
        return;
    }
    // The comic only for a player who has not seen it and has not got past the first level.
    const bool needComic =
        Hud::MenuSceneChoice(LoginModel::Instance().GetIsNeedCG(), UserInfoModel::Instance().TopLevel) == 6;
    const LoginServices& s = LoginServices::Current();
    if (s.enterGame)
        s.enterGame(needComic);
    else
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
    if (Options.reportLogin) Report(TaskResult::Success, std::string());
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
