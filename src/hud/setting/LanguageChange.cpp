/*
 * Runs one language change at a time, in two halves joined by the dictionary read. ChangeLanguage
 * sets and stores the language, drops the old strings, subscribes to the read's two events and
 * sends the read off. Whichever event carries this change's token leads to Finish, which ends the
 * wait and then runs the steps. The steps have to be set before the read ends, or the screens stay
 * as they are.
 */
#include "hud/setting/LanguageChange.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/LocalizationEvents.h"
#include "platform/framework/SettingComponent.h"

namespace Orvik
{
namespace
{
// The read's user data: only this change's read ends the wait.
const char ChangeToken = 0;
} // namespace

LanguageChange& LanguageChange::Instance()
{
    static LanguageChange change;
    return change;
}

void LanguageChange::Subscribe(bool on)
{
    // The component subscribed to is kept in m_Events, so that unsubscribing goes to the same one;
    // null means nothing is subscribed.
    if (on)
    {
        m_Events = Framework::HasEvent();
        if (m_Events == nullptr) return;
        m_Events->Subscribe(Platform::LoadDictionarySuccessEventArgs::EventId, this,
                            &LanguageChange::OnLoadDictionarySuccess);
        m_Events->Subscribe(Platform::LoadDictionaryFailureEventArgs::EventId, this,
                            &LanguageChange::OnLoadDictionaryFailure);
        return;
    }
    if (m_Events == nullptr) return;
    m_Events->Unsubscribe(Platform::LoadDictionarySuccessEventArgs::EventId, this,
                          &LanguageChange::OnLoadDictionarySuccess);
    m_Events->Unsubscribe(Platform::LoadDictionaryFailureEventArgs::EventId, this,
                          &LanguageChange::OnLoadDictionaryFailure);
    m_Events = nullptr;
}

bool LanguageChange::ChangeLanguage(Platform::Language language)
{
    Platform::LocalizationComponent* localization = Framework::HasLocalization();
    // An empty name marks a language without a known name. It is tested before anything is
    // touched, so a refused call leaves language, strings and settings as they were.
    const std::string_view name = Platform::LanguageName(language);
    if (localization == nullptr || name.empty())
    {
        Platform::Log::Error("LanguageChange: no localisation, or language {0} is not known; nothing changes",
                             static_cast<int>(language));
        return false;
    }
    if (m_Waiting) return false; // one change at a time
    localization->SetLanguage(language);
    localization->RemoveAllRawStrings();
    if (Platform::SettingComponent* settings = Framework::HasSetting())
    {
        settings->SetString("Setting.Language", std::string(name));
        settings->Save();
    }
    // The wait and the subscriptions stand before the read goes out, so its end cannot be missed,
    // however early it comes.
    m_Waiting = true;
    Subscribe(true);
    AssetUtility::SetCurrentLanguageName(std::string(name));
    localization->ReadData(AssetUtility::GetDictionaryAsset("Default", false), &ChangeToken);
    return true;
}

void LanguageChange::Reset()
{
    // Unsubscribes only while the framework still has the component that was subscribed to. After
    // a restart the kept pointer may be stale, so it is dropped without being used.
    if (m_Events != nullptr && m_Events == Framework::HasEvent()) Subscribe(false);
    m_Events = nullptr;
    m_Waiting = false;
    m_Steps = {};
}

void LanguageChange::OnLoadDictionarySuccess(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (static_cast<const Platform::LoadDictionarySuccessEventArgs&>(e).UserData != &ChangeToken) return;
    Finish();
}

void LanguageChange::OnLoadDictionaryFailure(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& failure = static_cast<const Platform::LoadDictionaryFailureEventArgs&>(e);
    if (failure.UserData != &ChangeToken) return;
    Platform::Log::Error("LanguageChange: the dictionary did not load ({0}); the town reopens with what it has",
                         failure.ErrorMessage);
    Finish();
}

void LanguageChange::Finish()
{
    // The wait and the subscriptions end before the steps run. A step could thus start a new
    // change, which would otherwise be refused or lose its own subscriptions here.
    m_Waiting = false;
    Subscribe(false);
    // Without a closeScreens step the town counts as not open, so reopenTown is not called.
    const bool townWasOpen = m_Steps.closeScreens && m_Steps.closeScreens();
    if (!townWasOpen)
        Platform::Log::Info("LanguageChange: the town's screen was not open; it is not opened");
    else if (m_Steps.reopenTown)
        m_Steps.reopenTown();
}
} // namespace Orvik
