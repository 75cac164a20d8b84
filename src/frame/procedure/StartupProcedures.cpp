/*
 * Runs the opening phases as a state machine: launch sets up analytics, configuration, language,
 * variant and sound inside OnEnter, and its first update moves on to splash. Splash picks a path
 * from the resource mode: editor goes straight to preload, package goes through resource
 * initialisation, and the rest goes to the remote update check. The phases share no members and
 * pass results through the framework components, the settings store and the analytics calls. The
 * StartupHooks have to be installed before launch is entered, since a missing hook is skipped or
 * replaced by a default.
 */
#include "frame/procedure/StartupProcedures.h"

#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/procedure/PreloadProcedure.h"
#include "frame/procedure/StartupHooks.h"
#include "frame/procedure/UpdateProcedures.h"
#include "frame/sound/SoundExtension.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Folders.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/Language.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"

#include <algorithm>
#include <exception>

namespace Orvik
{
namespace
{
constexpr Platform::LogColor kMagenta{255, 0, 255, 255};
using Platform::Language;

// A missing base component counts as not being in editor mode, so callers take the packaged or
// updatable path.
bool EditorMode()
{
    auto* base = Framework::HasBase();
    return base != nullptr && base->EditorResourceMode();
}

// Turns the engine's system language name into a short code by a linear search. "Italian" gives
// "it", which LanguageFromSdkCode then turns into Language::Italian. Without an engine the name is
// taken as "English".
std::string DefaultSdkCode()
{
    const Platform::Engine* engine = Platform::Engine::Current();
    const std::string name = engine ? engine->Device().systemLanguage : "English";
    static const std::pair<const char*, const char*> kCodes[] = {{"Spanish", "es"},
                                                                 {"Italian", "it"},
                                                                 {"Russian", "ru"},
                                                                 {"French", "fr"},
                                                                 {"German", "de"},
                                                                 {"PortuguesePortugal", "pt"},
                                                                 {"Korean", "ko"},
                                                                 {"Japanese", "ja"},
                                                                 {"ChineseSimplified", "zh_Hans"},
                                                                 {"ChineseTraditional", "zh_Hant"}};
    for (const auto& [n, code] : kCodes)
        if (name == n) return code;
    // English has no row of its own, so it ends here along with every name the table lacks.
    return "en";
}
} // namespace

// InitLanguageSettings uses this as its last gate: a language has to be listed here, or a stored
// choice of it is reset to English.
bool ProcedureLaunch::IsAcceptedLanguage(int32_t language)
{
    static const Language kAccepted[] = {Language::ChineseSimplified,
                                         Language::ChineseTraditional,
                                         Language::English,
                                         Language::French,
                                         Language::German,
                                         Language::Italian,
                                         Language::Korean,
                                         Language::PortuguesePortugal,
                                         Language::Russian,
                                         Language::Spanish};
    return std::find(std::begin(kAccepted), std::end(kAccepted), static_cast<Language>(language)) !=
           std::end(kAccepted);
}

// Every result is also in kAccepted, so a device code alone cannot trigger the reset in
// InitLanguageSettings; only a stored setting can. The match is exact and case counts: "ES" gives
// English.
int32_t ProcedureLaunch::LanguageFromSdkCode(const std::string& code)
{
    Language l = Language::English;
    if (code == "es")
        l = Language::Spanish;
    else if (code == "it")
        l = Language::Italian;
    else if (code == "ru")
        l = Language::Russian;
    else if (code == "fr")
        l = Language::French;
    else if (code == "de")
        l = Language::German;
    else if (code == "pt")
        l = Language::PortuguesePortugal;
    return static_cast<int32_t>(l);
}

std::string ProcedureLaunch::VariantOf(int32_t language)
{
    switch (static_cast<Language>(language))
    {
    case Language::ChineseSimplified:
        return "zh-cn";
    case Language::ChineseTraditional:
        return "zh-tw";
    case Language::English:
        return "en-us";
    case Language::Korean:
        return "ko-kr";
    default:
        return "zh-cn";
    }
}

void ProcedureLaunch::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    // What the start-up saves until the menu shows is made durable there, once.
    Platform::DurableSaves::OpenStartUpSpan();
    const StartupHooks& hooks = StartupHooks::Current();
    Analytics::EnableAutoTrack();
    Analytics::TrackGameEventPerDay("custom_loss", "launchgame_new_firsttime", "1");
    Analytics::TrackGameEventPerDay("custom_loss", "loading_game_state", "1");
    Analytics::TrackLoadingResourceLoadStart();
    Analytics::TrackLoadingResourceLoad("basic_config", true);

    if (SEAM(hooks, initBuildInfo).Ready())
        hooks.initBuildInfo();
    else
        Platform::Log::Warning("Launch: build information is not wired");
    if (SEAM(hooks, initAppConfig).Ready())
        hooks.initAppConfig();
    else
        Platform::Log::Warning("Launch: app configuration is not wired");
    // Follows initAppConfig because the level comes from the app configuration. An empty optional
    // leaves the current level as it was.
    if (SEAM(hooks, appLogLevel).Ready())
        if (const auto level = hooks.appLogLevel()) Platform::Log::SetLevel(*level);

    // The language has to be settled first: InitCurrentVariant reads it back from the localization
    // component, and so do the super properties further down.
    InitLanguageSettings();
    InitCurrentVariant();
    InitSoundSettings();
    if (SEAM(hooks, initDefaultDictionary).Ready())
        hooks.initDefaultDictionary();
    else
        Platform::Log::Warning("Launch: default dictionary is not wired");
    SEAM(hooks, initAds)();

    Analytics::TrackGameEventPerDay("custom_loss", "loading_game_step1", "1");
    const Platform::Engine* engine = Platform::Engine::Current();
    // One value serves both the user properties and the super properties; it is 0 while the hook
    // is empty.
    const int serverId = SEAM(hooks, serverId).Or(0);
    Analytics::UserSetOnce({{"user_device_model", engine ? engine->Device().model : std::string()},
                            {"user_device_os_version", engine ? engine->Device().operatingSystem : std::string()},
                            {"user_app_version", Analytics::Environment().appVersion},
                            {"gameid", "286"},
                            {"serverId", serverId}});
    // Analytics must not stop the launch: a standard exception thrown here is logged and OnEnter
    // carries on.
    try
    {
        const auto* localization = Framework::HasLocalization();
        Analytics::SetSuperProperties(
            {{"gameid", "286"},
             {"serverId", serverId},
             {"g_common_language", localization ? std::string(localization->LanguageName()) : std::string("English")}});
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
    if (Platform::Engine* current = Platform::Engine::Current()) current->Tweens().SetCapacity(1250, 50);
}

std::string ProcedureLaunch::DeviceLanguageCode()
{
    return DefaultSdkCode();
}

// Settles the language by rising priority: device code, then stored setting, then English if the
// outcome is not accepted. A device code of "fr" with "German" stored ends in German.
void ProcedureLaunch::InitLanguageSettings()
{
    Platform::LocalizationComponent* localization = Framework::HasLocalization();
    Platform::SettingComponent* settings = Framework::HasSetting();
    const StartupHooks& hooks = StartupHooks::Current();
    const std::string code = SEAM(hooks, systemLanguageCode).Or(DeviceLanguageCode());
    Language language = static_cast<Language>(LanguageFromSdkCode(code));
    if (localization) localization->SetLanguage(language);
    Platform::Log::Info(kMagenta, "System language read by default: {0}", Platform::LanguageName(language));
    if (settings && settings->HasSetting("Setting.Language"))
    {
        // Text that ParseLanguage cannot read yields nothing, so the device language stays in
        // force.
        if (const auto stored = Platform::ParseLanguage(settings->GetString("Setting.Language"))) language = *stored;
    }
    if (!IsAcceptedLanguage(static_cast<int32_t>(language)))
    {
        language = Language::English;
        // The rejected choice is overwritten and saved at once, so the next launch reads English
        // instead of meeting the same value again.
        if (settings)
        {
            settings->SetString("Setting.Language", "English");
            settings->Save();
        }
    }
    Platform::Log::Info(kMagenta, "Language set: {0}", Platform::LanguageName(language));
    // Repeats the earlier call because the stored setting or the English fallback may have
    // replaced the device language.
    if (localization) localization->SetLanguage(language);
    AssetUtility::SetCurrentLanguageName(std::string(Platform::LanguageName(language)));
    Platform::Log::Info("Init language settings complete, current language is '{0}'.",
                        Platform::LanguageName(language));
}

// Relies on InitLanguageSettings having run. Editor mode sets no variant at all. Without a
// localization component English applies, which gives "en-us"; Language::Korean gives "ko-kr".
void ProcedureLaunch::InitCurrentVariant()
{
    if (EditorMode()) return;
    Platform::ResourceComponent* resource = Framework::HasResource();
    const Platform::LocalizationComponent* localization = Framework::HasLocalization();
    const Language language = localization ? localization->GetLanguage() : Language::English;
    if (resource) resource->SetCurrentVariant(VariantOf(static_cast<int32_t>(language)));
    Platform::Log::Info("Init current variant complete.");
}

void ProcedureLaunch::InitSoundSettings()
{
    Platform::SettingComponent* settings = Framework::HasSetting();
    Platform::SoundComponent* sound = Framework::HasSound();
    if (settings == nullptr || sound == nullptr) return;
    // The desktop slider stores the player's music volume: a stored value is kept, and
    // only a missing one starts at full volume.
    if (!settings->HasSetting("Setting.MusicVolume")) settings->SetFloat("Setting.MusicVolume", 1.0f);
    // The group name is part of each key: "Music" reads "Setting.MusicMuted" and
    // "Setting.MusicVolume", the second being the key filled in just above. A group with nothing
    // stored starts unmuted at volume 1.0, so renaming a group would lose its stored values.
    for (const char* group : {"Music", "Sound", "UISound"})
    {
        const std::string name(group);
        SoundExtension::Mute(*sound, name, settings->GetBool("Setting." + name + "Muted", false));
        SoundExtension::SetVolume(*sound, name, settings->GetFloat("Setting." + name + "Volume", 1.0f));
    }
    Platform::Log::Info("Init sound settings complete.");
}

// OnEnter has done all the launch work by now, so no condition is tested before moving on.
void ProcedureLaunch::OnUpdate(ProcedureOwner& fsm, float, float)
{
    ChangeState<ProcedureSplash>(fsm);
}

void ProcedureSplash::OnUpdate(ProcedureOwner& fsm, float, float)
{
    const Platform::ResourceComponent* resource = Framework::HasResource();
    // Editor mode is tested first and so wins over whatever mode the resource component reports. A
    // missing resource component fails the package test and falls through to the update checks.
    if (EditorMode())
    {
        Platform::Log::Info("Editor resource mode detected.");
        ChangeState<ProcedurePreload>(fsm);
    }
    else if (resource != nullptr && resource->Mode() == Platform::ResourceMode::Package)
    {
        Platform::Log::Info("Package resource mode detected.");
        ChangeState<ProcedureInitResources>(fsm);
    }
    else
    {
        Platform::Log::Info("Updatable resource mode detected.");
        ChangeState<ProcedureUpdateCheckRemote>(fsm);
    }
}

void ProcedureInitResources::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    // Cleared before InitResources is called: if it were cleared afterwards, a completion reported
    // inside that call would be wiped and the phase would never end.
    m_InitResourcesComplete = false;
    Analytics::TrackGameEventPerDay("custom_loss", "loading_game_step2", "1");
    if (Platform::ResourceComponent* resource = Framework::HasResource())
    {
        // The callback captures this and only raises a flag, leaving the state change to OnUpdate,
        // where the fsm is at hand. The procedure object has to outlive the pending
        // initialisation.
        resource->InitResources(
            [this]
            {
                m_InitResourcesComplete = true;
                Platform::Log::Info("Init resources complete.");
            });
    }
}

void ProcedureInitResources::OnUpdate(ProcedureOwner& fsm, float, float)
{
    if (m_InitResourcesComplete) ChangeState<ProcedurePreload>(fsm);
}

// Places the object higher as the screen gets narrower. A 1080 x 2400 screen gives a = 0.45 and y
// = 12. A 640 x 1136 screen gives about 0.5634, which is capped at 0.5625, so y = 9.6, as on all
// wider screens.
void SplashUtility::SetSplashAndMenuUI(Platform::SceneObject& object, int width, int height)
{
    // A height of zero or less cannot give a ratio, so the cap itself is used.
    float a = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.5625f;
    if (a > 0.5625f) a = 0.5625f;
    object.SetPosition({0.0f, 5.4f / a, 0.0f});
    object.SetLocalScale({1.6875f, 1.6875f, 1.0f});
}

void SplashUtility::SetSplashAndMenuUI(Platform::SceneObject& object)
{
    const Platform::Engine* engine = Platform::Engine::Current();
    // Without an engine a 640 x 1136 screen is assumed, which lands on the cap.
    const auto screen = engine ? engine->ScreenSize() : Platform::Vector2Int{640, 1136};
    SetSplashAndMenuUI(object, screen.x, screen.y);
}
} // namespace Orvik
