/*
 * Runs the settings window from opening to closing. Init hides the town, starts the head sync,
 * fills the screen through InitScreen and listens for a changed head and for a logout; OnClose
 * undoes the hiding and the logout listener. The switches keep their state as "off" flags, read
 * once when the screen is filled and flipped by each click, which also updates the sound component
 * or the stored setting. Callbacks that may outlive the window hold a weak pointer to m_Alive and
 * do nothing once it is gone.
 */
#include "hud/setting/SettingHeadPanelPresenter.h"

#include "frame/analytics/Analytics.h"
#include "frame/analytics/AnalyticsGuard.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/mail/TownScreenHooks.h"
#include "hud/setting/SettingEvents.h"
#include "hud/setting/SettingModel.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RichText.h"
#include "player/NameStyleModel.h"
#include "player/PlayerSeams.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginManager.h"
#include "player/login/LogoutEventArgs.h"
#include "player/login/SDKLoginManager.h"
#include "player/sdk/SDKAccount.h"
#include "ui/ViewHelp.h"
#include "ui/core/PopWindowInfo.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIExtend.h"

namespace Orvik
{
using namespace HudPanels;

namespace
{
const std::string SpriteRoot = "Assets/GameMain/UI/UguiSprite/";

// One clipboard function shared by every instance of the panel, made on first use. It is empty
// until SetClipboard gives one, and CopyPlayerCode then writes the code to the log instead.
std::function<void(const std::string&)>& Clipboard()
{
    static std::function<void(const std::string&)> clipboard;
    return clipboard;
}

// A template because the buttons passed in have different binder types that share an icon member.
// A missing button or icon is skipped, so a layout without one still opens.
template <class B> void Icon(B* button, const std::string& name)
{
    if (button != nullptr && button->icon != nullptr) button->icon->SetSprite(SpriteRoot + name + ".png");
}

// The bottom row's buttons have no caption: their mark sits in the middle, larger, where the
// label would have pushed it aside.
template <class B> void CentreIcon(B* button)
{
    // Both marks get the same place and size, so the picture does not jump when a switch goes from
    // on to off.
    if (button == nullptr) return;
    for (Platform::SpriteRenderer* mark : {button->icon, button->noIcon})
        if (mark != nullptr)
            if (auto* rect = mark->Object()->template GetComponent<Platform::RectTransform>())
            {
                rect->SetAnchoredPosition({0.0f, 0.0f});
                rect->SetSizeDelta({52.0f, 52.0f});
            }
}

// Without a sound component a group counts as not muted, so its switch shows as on.
bool Muted(const char* group)
{
    Platform::SoundComponent* sound = Framework::HasSound();
    return sound != nullptr && SoundExtension::IsMuted(*sound, group);
}
} // namespace

void SettingHeadPanelPresenter::SetClipboard(std::function<void(const std::string&)> clipboard)
{
    Clipboard() = std::move(clipboard);
}

bool SettingHeadPanelPresenter::HasClipboard()
{
    return static_cast<bool>(Clipboard());
}

void SettingHeadPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::SettingHeadPanel*>(view);
}

// The state properties are gathered for the closing action only, so they report what the player
// leaves behind; other actions send just their name. The states are read from the components and
// models, not from the view, so this also works once the view is closed.
void SettingHeadPanelPresenter::Track(const char* action)
{
    AnalyticsGuarded("Track ",
                     [&]
                     {
                         AnalyticsProperties p = {{"action", action}};
                         if (std::string(action) == "closeGeneralSetting")
                         {
                             // The stored value means "off", hence the turned-round result: a
                             // stored true is sent as 0, a stored false or no value as 1.
                             const PlayerSettingComponent* settings = Framework::HasPlayerSetting();
                             // Never stored shows as on, so it is reported as on.
                             const bool off = settings != nullptr && settings->GetBool(NotificationKey, false);
                             p["musicState"] = Muted("Music") ? 0 : 1;
                             p["soundState"] = Muted("Sound") ? 0 : 1;
                             p["notificationState"] = off ? 0 : 1;
                             p["fbState"] = SDKLoginManager::Instance().CurrentUserType == UserType::Facebook ? 1 : 0;
                             p["photoId"] = UserInfoModel::Instance().Head;
                         }
                         Analytics::Track("g_general_setting", p);
                     });
}

void SettingHeadPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    TownScreenHooks& town = GetTownScreenHooks();
    // The hook may not be set. m_TownHidden records that the town was really hidden from here, and
    // OnClose shows it again only in that case.
    if (SEAM(town, hideTownMainUI).Ready())
    {
        town.hideTownMainUI();
        m_TownHidden = true;
    }
    Track("openGeneralSetting");
    SettingModel::Instance().SyncHeadInfoToServer();
    InitScreen();
    if (UIHelp) UIHelp->SubscribeEvent(SetSettingEventArgs::EventId, this, &SettingHeadPanelPresenter::RefreshHead);
    // The listener holds a weak pointer beside the raw this: the check must come first, since this
    // may no longer be valid when a logout is reported.
    std::weak_ptr<bool> alive = m_Alive;
    // The returned handle is kept because OnClose needs it to remove exactly this listener.
    m_LogoutListener = SDKLoginManager::Instance().OnSDKLogout.Add(
        [this, alive](bool success, const std::string& message)
        {
            if (!alive.expired()) OnLogout(success, message);
        });
}

// Wires the buttons, sets captions and pictures, then shows the current state. IosIssue comes
// last, as it has the final word on which buttons are visible.
void SettingHeadPanelPresenter::InitScreen()
{
    if (uiView == nullptr) return;
    UIExtend::Instance().SetTextGradient(dynamic_cast<Platform::RichText*>(uiView->Title), GradientType::Title);
    OnClick(uiView->CloseBtn, [this] { Close(); });
    // Shared by the head picture and the profile button. The any holds a pointer of this very
    // class, so the receiver has to cast to the same pointer type; a cast to a base class pointer
    // would fail.
    auto openProfile = [this]
    {
        if (UGUIComponent* ui = Framework::HasUGUI())
            ui->OpenUI(UIName::EditProfilePanel, UIConfig::UILayer::Panel, {}, std::any(this), true);
    };
    OnClick(uiView->MaskBtn, openProfile);
    OnClick(uiView->CopyBtn, [this] { CopyBtnClick(); });
    Wire(uiView->UserBtn, Localized("Settings.Button_1"), openProfile);
    Wire(uiView->SupportBtn, Localized("Settings.Button_3"),
         []
         {
             PlaySound(ClickSound);
             SDKAccount::Instance().GotoSupport();
         });
    // The analytics call is handed to OpenUI as a callback and not made here, so a click without a
    // UI component reports nothing.
    Wire(uiView->LanguageBtn, Localized("Settings.Button_2"),
         [this]
         {
             if (UGUIComponent* ui = Framework::HasUGUI())
                 ui->OpenUI(
                     UIName::LanguagePanel, UIConfig::UILayer::Panel, [this] { Track("openLanguageSetting"); }, {},
                     true);
             PlaySound(ClickSound);
         });
    Wire(uiView->LogoutBtn, Localized("fb_title_4"), [this] { LogoutBtnClick(); });
    Wire(uiView->NoLogoutBtn, Localized("Settings.Button_4"), [] {});
    // The button shown to players without a Facebook login is a caption only: Wire gives it its
    // text, and the listeners are then removed so a click does nothing at all.
    if (uiView->NoLogoutBtn != nullptr && uiView->NoLogoutBtn->ClickBtn != nullptr)
        uiView->NoLogoutBtn->ClickBtn->RemoveAllListeners();
    // These four get an empty caption, which is why their marks are centred further down.
    Wire(uiView->MusicBtn, "", [this] { MusicBtnClick(); });
    Wire(uiView->SoundBtn, "", [this] { SoundBtnClick(); });
    Wire(uiView->NotificationBtn, "", [this] { NotificationBtnClick(); });
    Wire(uiView->ProtocolBtn, "",
         []
         {
             if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(UIName::AboutPanel, UIConfig::UILayer::Panel);
         });
    SetText(uiView->Title, Localized("Settings.system"));
    Icon(uiView->UserBtn, "CommonIcons/SysIcon33");
    Icon(uiView->SupportBtn, "CommonIcons/SysIcon31");
    Icon(uiView->LanguageBtn, "CommonIcons/SysIcon32");
    Icon(uiView->SoundBtn, "CommonIcons/SysIcon27");
    Icon(uiView->MusicBtn, "CommonIcons/SysIcon29");
    Icon(uiView->NotificationBtn, "CommonIcons/SysIcon25");
    Icon(uiView->ProtocolBtn, "CommonIcons/SysIcon24");
    Icon(uiView->LogoutBtn, "CommonIcons/SysIcon30");
    Icon(uiView->NoLogoutBtn, "CommonIcons/SysIcon30");
    CentreIcon(uiView->SoundBtn);
    CentreIcon(uiView->MusicBtn);
    CentreIcon(uiView->NotificationBtn);
    CentreIcon(uiView->ProtocolBtn);
    // The about button is no switch: the template's off and on marks stay hidden.
    if (uiView->ProtocolBtn != nullptr)
    {
        Show(uiView->ProtocolBtn->noIcon, false);
        if (uiView->ProtocolBtn->ClickBtn != nullptr)
            if (Platform::SceneObject* on = uiView->ProtocolBtn->ClickBtn->Object()->Find("onMark"))
                on->SetActive(false);
    }
    if (uiView->MaskBtn != nullptr)
        if (auto* frame = uiView->MaskBtn->Object()->GetComponent<Platform::SpriteRenderer>())
            frame->SetSprite(
                SpriteRoot +
                (NameStyleModel::Instance().GetFrameIsHave() ? "CommonFrames/SysFrame39" : "CommonIcons/SysFramer13") +
                ".png");
    // Exactly one of the two logout buttons is shown, and the one that works only for a Facebook
    // login.
    const bool facebook = SDKLoginManager::Instance().CurrentUserType == UserType::Facebook;
    Show(uiView->LogoutBtn, facebook);
    Show(uiView->NoLogoutBtn, !facebook);
    SetText(uiView->Uid, std::to_string(UserInfoModel::Instance().PlayerId));
    // The flags must be read before the switches are drawn from them. Clicks later flip these
    // copies and do not ask the components again, so a wrong start value would turn every later
    // click round.
    m_MusicOff = Muted("Music");
    m_SoundOff = Muted("Sound");
    const PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    m_NotificationOff = settings != nullptr && settings->GetBool(NotificationKey, false);
    // The binder is tested first because its noIcon is read for the call.
    if (uiView->MusicBtn != nullptr) ShowSwitch(uiView->MusicBtn, uiView->MusicBtn->noIcon, m_MusicOff);
    if (uiView->SoundBtn != nullptr) ShowSwitch(uiView->SoundBtn, uiView->SoundBtn->noIcon, m_SoundOff);
    if (uiView->NotificationBtn != nullptr)
        ShowSwitch(uiView->NotificationBtn, uiView->NotificationBtn->noIcon, m_NotificationOff);
    RefreshHeadView();
    IosIssue();
}

// The event's content is not needed: the view reads the new head from UserInfoModel.
void SettingHeadPanelPresenter::RefreshHead(Platform::EventSender, const Platform::EventArgsBase&)
{
    RefreshHeadView();
}

// Shows the picture of the row whose Head equals the stored one. A row with a Description takes
// its picture from SmallRole under that name, a row without one from Avatar under the head's own
// name. A stored head found in no row leaves the picture as it was. The red point is refreshed in
// each case.
void SettingHeadPanelPresenter::RefreshHeadView()
{
    if (uiView == nullptr) return;
    const std::string& head = UserInfoModel::Instance().Head;
    const auto& rows = SettingModel::Instance().Rows();
    if (!head.empty())
    {
        for (const HeadRow& row : rows)
            if (row.Head == head)
            {
                if (uiView->HeadIcon != nullptr)
                    uiView->HeadIcon->SetSprite(row.Description.empty()
                                                    ? "Assets/GameMain/Sprites/Avatar/" + row.Head + ".png"
                                                    : "Assets/GameMain/Sprites/SmallRole/" + row.Description + ".png");
                break;
            }
    }
    else
    {
        Platform::Log::Info("Head panel: no head picture to show");
        if (rows.size() > 1 && uiView->HeadIcon != nullptr)
            uiView->HeadIcon->SetSprite("Assets/GameMain/Sprites/Avatar/" + rows[1].Head + ".png");
    }
    Show(uiView->RedPoint, SettingModel::Instance().GetRedPointState());
}

// Shows fewer entries while the hook reports a review, and spreads out the rest. Each value is set
// for both cases, so a repeated call would also bring the normal layout back.
void SettingHeadPanelPresenter::IosIssue()
{
    const TownScreenHooks& town = GetTownScreenHooks();
    // Without the hook the normal layout is used.
    const bool review = SEAM(town, isInReview).Or(false);
    if (uiView->ProtocolBtn != nullptr) Show(uiView->ProtocolBtn, !review);
    Show(uiView->SupportBtn, !review);
    Show(uiView->FaceBook, !review);
    Show(uiView->LanguageBtn, !review);
    // With entries hidden, the spacing grows from 5 to 100 and the issue node moves from 0 to
    // -130, so the remaining entries fill the frame.
    if (uiView->MainFrame != nullptr)
        if (auto* layout = uiView->MainFrame->Object()->GetComponent<Platform::VerticalLayoutGroup>())
            layout->spacing = review ? 100.0f : 5.0f;
    if (uiView->issue != nullptr) uiView->issue->Object()->SetLocalPosition({0, review ? -130.0f : 0.0f, 0});
}

void SettingHeadPanelPresenter::CopyBtnClick()
{
    CopyPlayerCode();
}

void SettingHeadPanelPresenter::CopyPlayerCode()
{
    const std::string code = std::to_string(UserInfoModel::Instance().PlayerId);
    if (Clipboard())
        Clipboard()(code);
    else
        Platform::Log::Info("Clipboard (no window): player code {0}", code);
}

// The flag is the caller's own, changed in place, and it decides both the mute and the picture:
// false becomes true, the group is muted and the switch shows off. Any group other than "Music" is
// drawn on the sound button, so a third group would need a case of its own.
void SettingHeadPanelPresenter::FlipGroup(const char* group, bool& off)
{
    PlaySound(ClickSound);
    off = !off;
    Platform::SoundComponent* sound = Framework::HasSound();
    // The new flag is passed on and not a toggle, so component and switch agree after the click
    // even if the group was muted elsewhere meanwhile.
    if (sound != nullptr) SoundExtension::Mute(*sound, group, off);
    if (uiView == nullptr) return;
    auto* button = std::string(group) == "Music" ? uiView->MusicBtn : uiView->SoundBtn;
    if (button != nullptr) ShowSwitch(button, button->noIcon, off);
}

// Stores the flag under the key that InitScreen and Track read, again as "off", and saves at once
// so that the choice does not depend on a proper closing. Without a settings component the flip
// lasts only as long as the panel.
void SettingHeadPanelPresenter::NotificationBtnClick()
{
    PlaySound(ClickSound);
    m_NotificationOff = !m_NotificationOff;
    if (PlayerSettingComponent* settings = Framework::HasPlayerSetting())
    {
        settings->SetBool(NotificationKey, m_NotificationOff);
        settings->Save();
    }
    if (uiView != nullptr && uiView->NotificationBtn != nullptr)
        ShowSwitch(uiView->NotificationBtn, uiView->NotificationBtn->noIcon, m_NotificationOff);
}

// Opens one of two windows: a notice when the network is out of reach, otherwise the question
// whether to log out. Nothing is logged out here; that begins only in the confirming callback.
void SettingHeadPanelPresenter::LogoutBtnClick()
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    const PlayerSeams& seams = GetPlayerSeams();
    // Without the hook the network counts as reachable, so the player still gets the question.
    const bool reachable = SEAM(seams, isNetworkReachable).Or(true);
    if (!reachable)
    {
        PopWindowInfo info(Localized("fb_title_3"), Localized("fb_notice_05"),
                           "Assets/GameMain/UI/UguiSprite/Setting/noNetwork.png", 1, {}, {}, {}, true);
        info.btnContent = Localized("fb_bottom_04");
        ui->OpenUI(UIName::CommonPopWindow, UIConfig::UILayer::Panel, {}, std::any(info), true);
        return;
    }
    // The question window may still be open when this panel has closed, so its callback and the
    // one for the sync test this pointer before touching the panel.
    std::weak_ptr<bool> alive = m_Alive;
    // Kept as the game has it: the yes slot only closes and the no slot confirms.
    PopWindowInfo info(
        Localized("fb_title_4"), Localized("fb_notice_06"), "", 2, {}, [] {},
        [this, alive]
        {
            if (alive.expired()) return;
            if (Platform::EventComponent* events = Framework::HasEvent())
                events->FireNow(this, LogoutEventArgs::Create());
            // The loading cover stays up from the confirmation until the sync reports its end. The
            // view is tested in both callbacks, as it may be missing.
            Show(uiView != nullptr ? uiView->LoadingPanel : nullptr, true);
            LoginManager::Instance().OnSyncComplete = [this, alive]
            {
                if (!alive.expired()) Show(uiView != nullptr ? uiView->LoadingPanel : nullptr, false);
            };
        },
        false);
    // The captions follow the swapped slots: fb_bottom_02 labels the button that only closes,
    // fb_bottom_01 the one that logs out.
    info.yesContent = Localized("fb_bottom_02");
    info.noContent = Localized("fb_bottom_01");
    ui->OpenUI(UIName::CommonPopWindow, UIConfig::UILayer::Panel, {}, std::any(info), true);
}

// A failed logout changes nothing, so the button stays and the player can try again.
void SettingHeadPanelPresenter::OnLogout(bool success, const std::string&)
{
    if (success && uiView != nullptr) Show(uiView->LogoutBtn, false);
}

void SettingHeadPanelPresenter::OnClose()
{
    // Dropped first, so that from here on a late callback finds the pointer expired and leaves the
    // closing panel alone.
    m_Alive.reset();
    PresenterBase::OnClose();
    Track("closeGeneralSetting");
    PlaySound(CloseSound);
    SDKLoginManager::Instance().OnSDKLogout.Remove(m_LogoutListener);
    TownScreenHooks& town = GetTownScreenHooks();
    // Clearing the flag afterwards keeps a second closing from showing the town again.
    if (m_TownHidden) SEAM(town, showTownMainUI)();
    m_TownHidden = false;
}
} // namespace Orvik
