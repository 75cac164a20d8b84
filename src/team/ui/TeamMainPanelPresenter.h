#pragma once
// The team window: the one screen of the team feature, and the only time the team channel is
// connected (opening connects, closing disconnects). It waits for the login answer behind a
// cover (10 s of frame time, then "General.Tip.Connection_Lost" and it closes), then shows one
// of two tab bars: Join and Create without a team, Chat and Info with one (the two further
// tabs of each bar are locked). A tab's panel is made the first time it is chosen and kept
// until the window closes. Without a network every tab shows the no-network panel.
// Main thread only.

#include "frame/timer/CoreCoroutines.h"
#include "net/team/TeamMessages.h"
#include "platform/core/Lifetime.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform
{
class SkeletonAnimation;
class SpriteRenderer;
class Toggle;
} // namespace Platform

namespace Orvik
{
class ToggleGroupEx;
namespace GameMain::UGUI
{
class TeamMainPanel;
class TeamChat;
class TeamJoinUIPrefab;
class TeamCreateUIPrefab;
class TeamInfoUIPrefab;
class NoNetWorkPrefab;

class TeamMainPanelPresenter final : public PresenterBase
{
public:
    enum class UiType : int32_t
    {
        CreateClub = 0,
        JoinClub = 1,
        ClubInfoS = 2,
        ClubInfoO = 3,
        Chat = 4,
    };
    // Whether the device has a network (the engine's reachability by default).
    static inline std::function<bool()> HasNetwork;
    // The town main screen: whether it is open, and sliding it back in (filled by the game's
    // composition; the town screen sits on its own target).
    static inline std::function<bool()> TownScreenOpen;
    static inline std::function<void()> ShowTownScreen;
    // Runs each frame of the wait for the login answer (a headless run gives the team channel's
    // I/O time there, since its frames outrun the clock).
    static inline std::function<void()> WaitStep;
    // The screen in pixels (the engine's by default; tests give a tall one).
    static inline std::function<Platform::Vector2Int()> ScreenPixels;

    // Controllers and skeletons the window's look plays (manifest entries of the team art).
    static constexpr const char* TabController = "Assets/GameMain/UI/Animator/Team/TeamTab.controller";
    static constexpr const char* MoveBgController = "Assets/GameMain/UI/Animator/Team/TeamMoveBg.controller";
    static constexpr const char* LockSkeleton = "Assets/GameMain/Prefabs/Team/TeamLock.prefab";
    static constexpr const char* SelectTab = "Assets/GameMain/UI/UguiSprite/Team/Club_41.png";
    static constexpr const char* NoSelectTab = "Assets/GameMain/UI/UguiSprite/Team/Club_29.png";

    // The look of a member cell: the player's own (Select) and any other member's (Normal).
    enum class ItemUiType : int32_t
    {
        Normal = 0,
        Select = 1,
    };
    struct TeamMemberUI
    {
        std::string Dk;            // the cell's background
        Platform::Color FontColor; // its texts
        std::string TextDk;        // the frame of its help count
    };
    static const TeamMemberUI& ItemUI(ItemUiType type);
    // The player's own help and level labels.
    static constexpr Platform::Color speColor{62.0f / 255.0f, 106.0f / 255.0f, 40.0f / 255.0f, 1.0f};
    // The medal of ranks 1 to 3; any later rank hides the image.
    static void ShowRankIcon(Platform::SpriteRenderer* image, int rank);

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType) override { PresenterBase::SetMaskType(Defines::UIMaskType::ImPenetrable); }
    void OnClose() override;

    // Tab changes: bar 0 without a team (Join, Create, locked, locked), bar 1 with one (Chat,
    // Info, locked, locked). Each bar is a tab group that makes a tab's panel on its first
    // choice; these switch its tabs off and that one on (setting the bar up first).
    void ToggleChangeBack(int idx);
    void ToggleChangeBack1(int idx);
    // The bar's tab group (null before the bar is set up).
    ToggleGroupEx* Bar(int bar) const;
    void ExitBtnClick();

    // The end of editing of the Create form's inputs (typed in a window; tests and scripts call
    // them): the name's length is tested on the input's text, its characters on the record.
    void OnNameEndEdit(const std::string& text);
    void OnDescEndEdit(const std::string& text);
    void LevelStep(bool up);
    void TypeFlip();
    void CreateTeamBtnClick();
    const ::Team& CreateRecord() const { return m_CreateRecord; }
    TeamCreateUIPrefab* CreateTab() const { return _createTeamUI; }

    // The Join tab: the search text (typed in a window; tests and scripts set it), the search
    // button, and asking to join a listed team.
    std::string SearchText;
    void SearchBtnClick();
    void JoinFromCell(const ::Team& team);
    bool ShowsSearch() const { return !isrec; }
    // Another team's read-only info view over the tabs (a tap on a listed team's cell), and
    // asking to join from it.
    void ViewTeam(const ::Team& team);
    void JoinFromInfo(const ::Team& team);
    // The detail answer of a viewed team (its cell came from the recommended list or not).
    void ShowOtherTeam(const AckDetailTeam& answer, bool fromRecommended);
    TeamInfoUIPrefab* OtherInfoView() const { return _clubInfoUI1; }
    bool OtherInfoShown() const;
    // The Info tab: a tap on a member's cell (its 1-based rank), the menu's three actions, leaving.
    void MemberTap(int rank);
    void MakeCoLeader();
    void Demote();
    void KickOut();
    void LeaveBtnClick();
    bool MemberMenuShown() const;
    // A pointer press at a screen point while the member menu shows: outside the menu's box it
    // closes the menu (true). The menu's per-frame check calls it with the primary pointer.
    bool MenuPointerDown(Platform::Vector2 screen);
    // The edit dialog over the Info tab: it works on a copy of the own team's record, made anew
    // each time it is shown, and only a saved answer makes the copy the team's record.
    void LoadTeamEditUI();
    void OnEditDescEndEdit(const std::string& text);
    void EditLevelStep(bool up);
    void EditTypeFlip();
    void SaveEdit();
    bool EditShown() const;
    // The badge chooser: its buttons are made once; a pick changes the edit dialog's copy while
    // that dialog is shown, else the Create form's record.
    void LoadChooseBadgeUI();
    void PickBadge(const std::string& res);
    bool ChooserShown() const;
    const ::Team& EditCopy() const { return m_EditCopy; }
    TeamInfoUIPrefab* InfoTab() const { return _clubInfoUI; }

    // The look of the chosen tab of each bar; the first drawing after opening (or after a team
    // was created) puts tab 0 still, without its animations.
    void PlayTabAnim(int i);
    void PlayTabAnim1(int i);
    // The shine over a locked tab.
    static void PlayLockAni(Platform::SkeletonAnimation* skeleton);
    // The pop-in of the no-network panel, the badge chooser and the edit dialog (on the object's
    // first child).
    static void PlayOpenAnim(Platform::SceneObject* panel);
    // Tall screens: the tab area and the two overlay points move below the notch.
    void ResizeTopUI();
    TeamMainPanel* View() const { return uiView; }

    UiType GetUiType() const { return _uiType; }
    bool Waiting() const { return waitTime != 0; }
    bool NoTeamBarShown() const;
    bool TeamBarShown() const;
    TeamChat* ChatTab() const { return _teamChatUI; }
    TeamJoinUIPrefab* JoinTab() const { return _joinTeamUI; }

private:
    void InitEvent();
    void InitNoTeamData(Platform::EventSender, const Platform::EventArgsBase&);
    void InitTeamData(Platform::EventSender, const Platform::EventArgsBase&);
    void CreateTeamSuccessHandle(Platform::EventSender, const Platform::EventArgsBase&);
    void LeaveTeamHandle(Platform::EventSender, const Platform::EventArgsBase&);
    void RefresTeamHandle(Platform::EventSender, const Platform::EventArgsBase&);
    void ChangeRecTeamHandle(Platform::EventSender, const Platform::EventArgsBase&);
    void StopWait();
    void ShowBars(bool withTeam);
    void InitData();
    void InitUI();
    bool LoadNoNetWorkUI();
    void RefreshNoNetWorkUI();
    void LockedTab(int bar, int idx);
    void InitTabAnim(int bar);
    void PlayBarTabAnim(int bar, int i);
    void PlaceTabPanel(Platform::SceneObject* panel) const;
    // Sets up a bar: a toggle per tab, the group with its tab templates and locks; the group
    // turns its first tab on.
    void InitToggleData(int bar);
    void ChooseTab(int bar, int idx);
    // The groups' tab-change callback (page null: a locked tab).
    void OnTab(int bar, int idx, Platform::SceneObject* page, Platform::Toggle* toggle, bool made);
    void TabMade(int bar, int idx, Platform::SceneObject* page);
    // An overlay's height: the interface height less the top inset on tall screens.
    static float OverlayHeight();
    static void PlaceOverlay(Platform::SceneObject* panel, bool fullHeight);
    // Tab slides: the chosen tab's panel slides in, the one left (shown again) slides away and
    // is hidden once out of sight.
    void SlideBetween(int bar, int idx);
    void SlideTab(int slot, const char* state);
    void PlayMoveBg(Platform::SceneObject* panel, const char* state);
    Platform::SceneObject* PanelOf(int slot) const;
    void RefreshJoinTeamUI();
    void ShowTeamList(const std::vector<::Team>& teams);
    void RefreshTeamInfo();
    void RefreshClueInfo(TeamInfoUIPrefab* view, const ::Team& team, int count);
    void InitLoopScrollOther(TeamInfoUIPrefab* view, int count);
    void InitMemberList();
    void RefreshTeamEditUI();
    void ShowEditCopy();
    void Confirm(const std::string& titleKey, const std::string& textKey, const std::string& name,
                 std::function<void()> yes);
    void RefreshCreateTeamUI();
    void ShowCreateRecord();

    TeamMainPanel* uiView = nullptr;
    TeamChat* _teamChatUI = nullptr;
    TeamJoinUIPrefab* _joinTeamUI = nullptr;
    TeamCreateUIPrefab* _createTeamUI = nullptr;
    TeamInfoUIPrefab* _clubInfoUI = nullptr;
    TeamInfoUIPrefab* _clubInfoUI1 = nullptr; // another team's info view, once created
    bool m_OtherLoading = false;
    ::Team m_OtherTeam;                // the team the info view shows
    std::vector<::Player> _recPlayers; // its members, viewed from the recommended list
    std::vector<::Player> _secPlayer;  // from the searched list
    NoNetWorkPrefab* _noNetUI = nullptr;
    int _tabIndex = -1;
    int _noNetTab = 0;
    bool _isFirst = true; // shared by both bars
    // The look of each bar: icon animators (tabs 0-3) then title animators, tab backgrounds, tab buttons.
    std::array<Platform::SceneObjectId, 8> _tabAnimator{}, _tabAnimator1{};
    std::array<Platform::SceneObjectId, 4> _tabBgs{}, _tabBgs1{};
    std::array<Platform::SceneObjectId, 4> _showBg{}, _showBg1{};
    std::vector<::Player> _players;
    std::vector<::Team> _recTeams;
    std::vector<::Team> _secTeams;
    Platform::Lifetime m_Lifetime; // a confirmation answered after the window closed does nothing
    ::Player m_MenuMember;
    ::Team m_EditCopy;
    class TeamEditUIPrefab* _teamEditUI = nullptr;
    bool m_EditLoading = false;
    class TeamChooseBadgeUIPrefab* _chooseBadgeUI = nullptr;
    bool m_ChooserLoading = false;   // the member the menu was opened on
    bool isrec = true;               // the recommended list is shown (false after a search answer)
    bool _townMainPresenter = false; // the town screen was open when the window opened
    RoutineHandle waitTime = 0;
    UiType _uiType = UiType::JoinClub;
    ::Team m_CreateRecord;   // the Create form's record (kept in the model between windows)
    std::string m_NameInput; // the name input's current text
};
} // namespace GameMain::UGUI
} // namespace Orvik
