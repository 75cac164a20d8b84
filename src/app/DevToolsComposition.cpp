/*
 * Connects the developer tools to the running game by filling tables of callbacks. AddDebugger
 * puts the debugger component on the framework root and gives it its sources; WireDevTools fills
 * the option container's seams, the replay panel's services and the player layer's GM hook. The
 * free functions behind some of those callbacks share the engine and debugger pointers kept here,
 * which stay null until the wiring runs. Webhook settings are read again for each upload or
 * message.
 */
#include "app/DevToolsComposition.h"

#if ORVIK_DEVTOOLS
#include "config/BuiltinDataComponent.h"
#include "config/ErrorCodeDesc.h"
#include "devtools/ChangeLanguageDebuggerWindow.h"
#include "devtools/DebugWebhook.h"
#include "devtools/DebuggerComponent.h"
#include "devtools/DevToolsPanels.h"
#include "devtools/ReplayPanelPresenter.h"
#include "devtools/SROptions.h"
#include "frame/core/Framework.h"
#include "level/LevelHelperBridge.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/BaseComponent.h"
#include "player/PlayerSeams.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginModel.h"
#include "player/sdk/SDKAccount.h"
#include "shop/ads/OrvikAdsManager.h"
#include "ui/core/UGUIComponent.h"

#include <chrono>
#include <fstream>
#include <iterator>
#endif

namespace Orvik::App
{

// The flag takes no value, so the index stays where it is. Without the debug layer the answer is
// false even for "--debug-panel", and the flag is left untouched.
bool ParseDevToolsOption(const std::vector<std::string>& args, size_t& i, bool& debugPanel)
{
#if ORVIK_DEVTOOLS
    if (args[i] != "--debug-panel") return false;
    debugPanel = true;
    return true;
#else
    (void)args;
    (void)i;
    (void)debugPanel;
    return false;
#endif
}

#if ORVIK_DEVTOOLS
namespace
{
// Both are borrowed: the engine belongs to the caller, and the debugger is a component of the root
// object. Only AddDebugger sets the debugger.
Platform::Engine* g_Engine = nullptr;
DebuggerComponent* g_Debugger = nullptr;

// Empty when the built-in data, its config or the env value is absent; used in the name of an
// uploaded log.
std::string RunEnv()
{
    if (const BuiltinDataComponent* builtin = Framework::HasBuiltinData())
        if (const auto& config = builtin->GetAppConfig()) return config->env.value_or("");
    return {};
}

// Texts that never leave the device as they are: the session key, the device id, the key.
std::vector<std::string> Secrets(const DebugUpload::WebhookSettings& settings)
{
    std::vector<std::string> secrets = {LoginModel::Instance().GetSk(), settings.key};
    if (g_Engine != nullptr) secrets.push_back(g_Engine->Device().uniqueIdentifier);
    return secrets;
}

// Without a connection or outside online mode, failed runs before this returns, so callers must be
// ready for their callback during the call.
void SendGm(const std::string& cmd, const std::optional<std::vector<std::string>>& args, std::function<void()> success,
            std::function<void(int)> failed)
{
    // The on-device server has no GM handler: without the game server the answer is a
    // failure now, not a wait.
    if (Framework::HasCommunication() == nullptr || !LoginModel::Instance().isOnlineMode)
    {
        failed(0);
        return;
    }
    Communication::GmRequestBean request;
    request.Cmd = cmd;
    // No args leaves the request's field unset, which differs from sending an empty list.
    if (args)
    {
        std::vector<std::optional<std::string>> list(args->begin(), args->end());
        request.Args = std::move(list);
    }
    // The content of the response is not examined: its arrival through the first callback counts
    // as success.
    ProtocolFacade::Gm(
        request, [success](const Communication::GmResponseBean&) { success(); }, failed);
}

void OpenReplayPanel()
{
    if (g_Engine != nullptr)
        if (Platform::SceneObject* menu = g_Engine->Find("OrvikMenu")) menu->SetActive(false);
    // Set before the panel opens, so code run by the opening already reads Replay.
    Level::LevelHelperBridge::Instance().MatchGameType = Match::MatchSceneType::Replay;
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(UIName::ReplayPanel, UIConfig::UILayer::Panel);
}

// Works in two steps: the capture is requested here, and the callback later reads the file,
// deletes it and posts the bytes.
void PostScreenshot()
{
    if (g_Engine == nullptr) return;
    static int s_Shots = 0;
    // The counter gives each shot of a run its own file, starting at debug-shot-1.png, so a second
    // request does not overwrite one still waiting for its callback.
    const std::filesystem::path file =
        g_Engine->GetFolders().temporaryCache / ("debug-shot-" + std::to_string(++s_Shots) + ".png");
    // The overload with an error code does not throw when the folder cannot be made.
    std::error_code folderError;
    std::filesystem::create_directories(file.parent_path(), folderError);
    // After this frame is drawn, as the capture at the end of the frame.
    g_Engine->RequestScreenshot(file.string(),
                                [file](bool ok)
                                {
                                    if (!ok) return;
                                    std::ifstream in(file, std::ios::binary);
                                    const std::string png((std::istreambuf_iterator<char>(in)),
                                                          std::istreambuf_iterator<char>());
                                    // Closed before the removal, because Windows does not delete a
                                    // file that is held open this way. The bytes are already in
                                    // png.
                                    in.close();
                                    std::error_code ec;
                                    std::filesystem::remove(file, ec);
                                    DebugUpload::Webhook(DebugUpload::ReadWebhookSettings()).PostImage(png);
                                });
}

void UploadLogFile()
{
    // One read of the settings serves both the sender and the redaction, so the key given to
    // Redact is the one this upload uses.
    const DebugUpload::WebhookSettings settings = DebugUpload::ReadWebhookSettings();
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Without a debugger or its console the text is empty, and the log file is still sent.
    const std::string log = g_Debugger != nullptr && g_Debugger->Console() ? g_Debugger->Console()->AllText() : "";
    DebugUpload::Webhook(settings).SendLogFile(DebugUpload::LogFileName(RunEnv(), now),
                                               DebugUpload::Redact(log, Secrets(settings)));
}

void UploadReplay(const std::string& path)
{
    // An empty path ends in a log warning. Unlike the replay panel's own upload below, this one
    // shows no tip on success.
    if (path.empty())
    {
        Platform::Log::Warning("no replay file to upload");
        return;
    }
    DebugUpload::Webhook(DebugUpload::ReadWebhookSettings()).ReplayFileInfo(path);
}
} // namespace
#endif

// The root owns the new component; custom and the pointer kept here only refer to it.
void AddDebugger(Platform::Engine& engine, Platform::SceneObject& root, CustomComponents& custom, bool openAtStart)
{
#if ORVIK_DEVTOOLS
    g_Engine = &engine;
    g_Debugger = root.AddComponent<DebuggerComponent>();
    custom.DebuggerComponent = g_Debugger;
    DebuggerComponent::Sources sources;
    // Two absences are kept apart: nullopt means there is no config to read yet, while an empty
    // string means the config is there but names no environment.
    sources.env = []() -> std::optional<std::string>
    {
        const BuiltinDataComponent* builtin = Framework::HasBuiltinData();
        if (builtin == nullptr || !builtin->GetAppConfig()) return std::nullopt;
        return builtin->GetAppConfig()->env.value_or("");
    };
    // Read through a call rather than copied, so a value that changes after this wiring is still
    // seen.
    sources.white = [] { return UserInfoModel::Instance().White; };
    g_Debugger->SetSources(std::move(sources));
    if (openAtStart) g_Debugger->OpenAtStart();
    // The framework shuts down with a restart: the game starts over from its first scene and
    // start-up reads the stored language, so every text is loaded again in it.
    g_Debugger->AddWindow(std::make_unique<ChangeLanguageDebuggerWindow>([&engine] { engine.RequestRestart(); }));
    engine.SetGuiSetup(&DebuggerComponent::LoadGuiFonts);
#else
    (void)engine;
    (void)root;
    (void)custom;
    (void)openAtStart;
#endif
}

void WireDevTools(Platform::Engine& engine)
{
#if ORVIK_DEVTOOLS
    // Set first, because OpenReplayPanel, PostScreenshot and Secrets reach the engine through this
    // pointer. The lambdas below capture it by reference instead, so the engine must outlive the
    // seams.
    g_Engine = &engine;
    RegisterDevToolsPanels();
    SROptionsSeams seams;
    seams.sendGm = &SendGm;
    seams.setClipboard = [&engine](const std::string& text) { engine.Backend().SetClipboardText(text); };
    seams.clipboard = [&engine] { return engine.Backend().ClipboardText(); };
    seams.dataFolder = [&engine] { return engine.GetFolders().persistentData; };
    // This and the two other callbacks that change preferences save at once, so the change does
    // not depend on a later save.
    seams.deleteAllPrefs = [&engine]
    {
        engine.Prefs().DeleteAll();
        engine.Prefs().Save();
    };
    seams.hasPref = [&engine](const std::string& key) { return engine.Prefs().HasKey(key); };
    seams.setPrefInt = [&engine](const std::string& key, int32_t value)
    {
        engine.Prefs().SetInt(key, value);
        engine.Prefs().Save();
    };
    seams.deletePref = [&engine](const std::string& key)
    {
        engine.Prefs().DeleteKey(key);
        engine.Prefs().Save();
    };
    seams.quit = [&engine] { engine.RequestQuit(); };
    seams.setGameSpeed = [](float speed)
    {
        // Without a base component the speed request is dropped silently.
        if (Platform::BaseComponent* base = Framework::HasBase()) base->SetGameSpeed(speed);
    };
    seams.unbindPlatform = [](int32_t type) { SDKAccount::Instance().UnbindPlatform(type); };
    seams.logoutAccount = [] { SDKAccount::Instance().Logout(); };
    seams.notifyRewardVideoAdStatus = [](bool on)
    { OrvikSDK::Runtime::Ad::OrvikAdsManager::Instance().NotifyRewardVideoAdStatus(on); };
    seams.openReplayPanel = &OpenReplayPanel;
    seams.postMarkdown = [](const std::string& text)
    { DebugUpload::Webhook(DebugUpload::ReadWebhookSettings()).sendWxMsg(DebugUpload::MarkdownMessage(text), 0); };
    seams.postText = [](const std::string& text)
    {
        const DebugUpload::WebhookSettings settings = DebugUpload::ReadWebhookSettings();
        // Redact runs on the plain text before it is wrapped as a message, so the wrapping cannot
        // change a secret before it is looked for.
        DebugUpload::Webhook(settings).sendWxMsg(DebugUpload::TextMessage(DebugUpload::Redact(text, Secrets(settings))),
                                                 0);
    };
    seams.uploadLogFile = &UploadLogFile;
    seams.postScreenshot = &PostScreenshot;
    seams.uploadReplayFile = &UploadReplay;
    SROptions::SetSeams(std::move(seams));

    ReplayPanelPresenter::Services panel;
    panel.dataFolder = [&engine] { return engine.GetFolders().persistentData; };
    panel.upload = [](const std::string& path)
    {
        // The tip appears only when the call reports success; a failed upload shows none from
        // here.
        if (DebugUpload::Webhook(DebugUpload::ReadWebhookSettings()).ReplayFileInfo(path))
            ErrorCodeDesc::Instance().ShowTip("GM.Desc1");
    };
    panel.showTip = [](const std::string& message) { ErrorCodeDesc::Instance().ShowTip(message); };
    ReplayPanelPresenter::SetServices(std::move(panel));

    // The test payments of the test environments go through the GM command.
    GetPlayerSeams().gmProtocol = [](const std::string& command, std::vector<std::string> args,
                                     std::function<void()> success, std::function<void()> failed)
    { SROptions::GmProtocol(command, args, std::move(success), std::move(failed)); };
#else
    (void)engine;
#endif
}

} // namespace Orvik::App
