/*
 * Sets up the whole window when its view is attached: the buttons are wired, the mute state is
 * read into two flags, the switches are drawn from them, and the opening is reported. A click on a
 * switch then runs through FlipGroup, which keeps flag, sound group and picture in step. Events
 * about the window's state ask the sound and settings components directly instead of using the
 * flags.
 */
#include "hud/setting/SettingPanelPresenter.h"

#include "frame/analytics/Analytics.h"
#include "frame/analytics/AnalyticsGuard.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/setting/AboutPanelPresenter.h"
#include "hud/setting/SettingHeadPanelPresenter.h"
#include "platform/engine/ui/RichText.h"
#include "player/UserInfoModel.h"
#include "player/sdk/SDKAccount.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIExtend.h"

#include <string>

namespace Orvik
{
using namespace HudPanels;

namespace
{
// With no sound component a group counts as not muted, so its switch starts as on and Track
// reports 1.
bool Muted(const char* group)
{
    Platform::SoundComponent* sound = Framework::HasSound();
    return sound != nullptr && SoundExtension::IsMuted(*sound, group);
}

// One click of the window: the analytics event "g_setting" with one property, an empty value.
void TrackClick(const char* property)
{
    AnalyticsGuarded("Track ",
                     [&]
                     {
                         AnalyticsProperties p;
                         p[property] = "";
                         Analytics::Track("g_setting", p);
                     });
}
} // namespace

void SettingPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // The cast gives null for a view of another type; nothing is wired then, and FlipGroup checks
    // the pointer again before drawing.
    uiView = dynamic_cast<GameMain::UGUI::SettingPanel*>(view);
    if (uiView == nullptr) return;
    UIExtend::Instance().SetTextGradient(dynamic_cast<Platform::RichText*>(uiView->Title), GradientType::Title);
    PlaySound(OpenSound);
    OnClick(uiView->CloseBtn, [this] { Close(); });
    // This handler captures nothing and works through a singleton, so it does not depend on the
    // presenter, unlike the close and switch handlers, which hold this.
    Wire(uiView->SupportBtn, Localized("Settings.Button_3"),
         []
         {
             PlaySound(ClickSound);
             TrackClick("g_click_support");
             SDKAccount::Instance().GotoSupport();
         });
    // The flag is passed by reference, so FlipGroup changes the member itself and the next click
    // starts from the new value.
    Wire(uiView->MusicBtn, "", [this] { FlipGroup("Music", m_MusicOff); });
    Wire(uiView->SoundBtn, "", [this] { FlipGroup("Sound", m_SoundOff); });
    OnClick(uiView->CopyBtn,
            []
            {
                PlaySound(ClickSound);
                // Uses the other settings window's static copy function, so one clipboard hook
                // serves both windows.
                SettingHeadPanelPresenter::CopyPlayerCode();
            });
    Wire(uiView->UserBtn, Localized("Settings.Button_1"),
         []
         {
             AboutPanelPresenter::OpenPolicyPage(AboutPanelPresenter::TermsKeyWord);
             TrackClick("g_click_service");
         });
    Wire(uiView->PrivacyBtn, Localized("Settings.Button_6"),
         []
         {
             AboutPanelPresenter::OpenPolicyPage(AboutPanelPresenter::PrivacyKeyWord);
             TrackClick("g_click_privacy");
         });
    SetText(uiView->Uid, std::to_string(UserInfoModel::Instance().PlayerId));
    // The flags start as false, so the real mute state has to be read before the switches are
    // drawn; otherwise a muted group would look on and the first click would mute it again.
    m_MusicOff = Muted("Music");
    m_SoundOff = Muted("Sound");
    ShowSwitch(uiView->MusicBtn, uiView->nomusic, m_MusicOff);
    ShowSwitch(uiView->SoundBtn, uiView->nosound, m_SoundOff);
    Track("openSetting");
}

// The group must be "Music" or "Sound", since any other name redraws the sound switch. The flag is
// flipped first because both Mute and ShowSwitch take the new value: from false, a click mutes the
// group and shows the switch as off.
void SettingPanelPresenter::FlipGroup(const char* group, bool& off)
{
    PlaySound(ClickSound);
    off = !off;
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::Mute(*sound, group, off);
    if (uiView == nullptr) return;
    if (std::string(group) == "Music")
        ShowSwitch(uiView->MusicBtn, uiView->nomusic, off);
    else
        ShowSwitch(uiView->SoundBtn, uiView->nosound, off);
}

void SettingPanelPresenter::Track(const char* action)
{
    AnalyticsGuarded("Track ",
                     [&]
                     {
                         const PlayerSettingComponent* settings = Framework::HasPlayerSetting();
                         // A missing settings component gives false here and is reported as 0.
                         const bool notification = settings != nullptr &&
                                                   settings->GetBool(SettingHeadPanelPresenter::NotificationKey, false);
                         AnalyticsProperties p;
                         p["action"] = action;
                         // The values are inverted: a muted group is sent as 0, an audible one as
                         // 1.
                         p["g_music_state"] = Muted("Music") ? 0 : 1;
                         p["g_sound_state"] = Muted("Sound") ? 0 : 1;
                         p["g_notification_state"] = notification ? 1 : 0;
                         Analytics::Track("g_setting", p);
                     });
}

void SettingPanelPresenter::OnClose()
{
    PresenterBase::OnClose();
    PlaySound(CloseSound);
    Track("closeSetting");
    PlaySound(CloseSound);
}
} // namespace Orvik
