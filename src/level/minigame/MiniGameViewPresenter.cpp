/*
 * Drives the mini-game HUD: goal cells, settings drawer and sound switches. Init passes the
 * board's goals to m_Rules, then requests one cell prefab per colour; cells may arrive later and
 * in any order. A goal event changes the rules first, and ShowCell then copies the result to the
 * widgets, so counts that come before a cell is loaded are not lost. The drawer's buttons reach
 * the level flow through MiniGameScreenSeams. g_OpenRules lets the static GetTargetPos find the
 * open HUD.
 */
#include "level/minigame/MiniGameViewPresenter.h"

#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "level/minigame/MiniGameScreenSeams.h"
#include "level/panels/LevelPanelServices.h"
#include "match/model/BoardContext.h"
#include "match/model/events/LevelEvents.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/framework/SoundComponent.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/TransformationUtil.h"

#include <fmt/format.h>

namespace Orvik::Level
{
namespace
{
// The open HUD's rules: the level helper asks it for the goal icons' positions.
const MiniGameViewRules* g_OpenRules = nullptr;

bool Muted(const char* group)
{
    // Without a sound component a group counts as not muted, and Mute does nothing.
    Platform::SoundComponent* sound = Framework::HasSound();
    return sound != nullptr && SoundExtension::IsMuted(*sound, group);
}

void Mute(const char* group, bool mute)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::Mute(*sound, group, mute);
}
} // namespace

void MiniGameViewPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::MiniGameView*>(view);
}

const char* const MiniGameViewPresenter::kMiniGameViewAnimator =
    "Assets/GameMain/UI/UguiGen/MiniGame/MiniGameView.controller";

// The order matters: InitData fills the cell order that InitTargets walks, and events are
// subscribed last, once there are cells to count in.
void MiniGameViewPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // The data must hold exactly a BoardContext pointer. A null pointer is treated like missing
    // data, and the goals then read "0/0".
    const auto* board = std::any_cast<Match::BoardContext*>(&data);
    context = board ? *board : nullptr;
    if (!context) Platform::Log::Error("MiniGameView: opened without a board; its cells stay empty");
    InitData();
    // The layout carries no animator: the panel gets one whose clips the asset manifest times.
    if (Platform::SceneObject* panel = uiView && uiView->UIObj ? uiView->UIObj->FindDeep("_Panel") : nullptr)
    {
        anim = panel->GetOrAddComponent<Platform::Animator>();
        // A controller the animator already has is kept.
        if (anim->Controller().empty()) anim->SetController(kMiniGameViewAnimator);
    }
    InitBtnUI();
    InitClick();
    InitTargets();
    InitEvent();
}

void MiniGameViewPresenter::InitData()
{
    targetMap.clear();
    std::vector<std::pair<LevelTargetType, int>> targets;
    if (context)
        context->GetTargets().ForEach([&targets](LevelTargetType type, int n) { targets.emplace_back(type, n); });
    // Bars are kept as a share of the template's width, read when a cell arrives.
    m_Rules.InitData(targets, 1.0f);
    // Published before the cells load; until an icon is placed, GetTargetPos answers with the zero
    // vector.
    g_OpenRules = &m_Rules;
}

void MiniGameViewPresenter::InitBtnUI()
{
    // The rules start from the current mute state, so the first tap on a switch flips what the
    // player really hears.
    m_Rules.InitBtnUI(Muted("Sound"), Muted("Music"));
    if (!uiView) return;
    if (uiView->MusicIconOff) uiView->MusicIconOff->Object()->SetActive(Muted("Music"));
    if (uiView->SoundIconOff) uiView->SoundIconOff->Object()->SetActive(Muted("Sound"));
    ShowDrawerButtons(isShowSetting);
}

// The clips carry no curves here: the drawer's buttons show only while it is open, as they would
// once slid in.
void MiniGameViewPresenter::ShowDrawerButtons(bool shown)
{
    if (!uiView) return;
    for (Platform::Button* button : {uiView->QuitBtn, uiView->SoundBtn, uiView->MusicBtn})
        if (button) button->Object()->SetActive(shown);
}

void MiniGameViewPresenter::InitClick()
{
    if (!uiView) return;
    // Each button gets exactly one listener, and it holds a lifetime token, so a tap delivered
    // after the token expires never touches this presenter.
    auto bind = [alive = m_Lifetime.Token()](Platform::Button* button, std::function<void()> click)
    {
        if (!button) return;
        button->RemoveAllListeners();
        button->AddListener(
            [alive, click = std::move(click)]
            {
                if (!alive.expired()) click();
            });
    };
    bind(uiView->QuitBtn, [this] { QuitBtnClick(); });
    bind(uiView->SoundBtn, [this] { SoundBtnClick(); });
    bind(uiView->MusicBtn, [this] { MusicBtnClick(); });
    bind(uiView->Setting, [this] { SettingClick(); });
    // A tap on the mask toggles the drawer like the settings button, but without the click sound.
    bind(uiView->SettingMask, [this] { SettingBtnClick({}); });
}

void MiniGameViewPresenter::InitTargets()
{
    if (!UIHelp) return;
    for (LevelTargetType type : m_Rules.CellOrder())
    {
        UIHelp->LoadPrefab(UguiIPrefabName::MiniGameItem,
                           [this, type, alive = m_Lifetime.Token()](Platform::SceneObject* cell)
                           {
                               // The token must be tested first, since everything below uses
                               // members of a presenter that may be gone by the time the prefab
                               // arrives.
                               if (alive.expired() || !cell) return;
                               if (uiView && uiView->ItemContent) cell->SetParent(uiView->ItemContent->Object(), false);
                               cell->SetLocalScale({1, 1, 1});
                               auto* item = cell->GetComponent<GameMain::UGUI::MiniGameItemPrefab>();
                               // A prefab without the binder component gets one here, and Init has
                               // to run before its fields are read.
                               if (!item) item = cell->AddComponent<GameMain::UGUI::MiniGameItemPrefab>(), item->Init();
                               cell->SetName(Constant::GetTargetImg(type));
                               // Hidden first, so that ShowCell sees the mark as newly shown when
                               // the goal was reached before the cell arrived, and gives it the
                               // half-size start.
                               if (item->Check) item->Check->Object()->SetActive(false);
                               if (item->Slider)
                                   if (auto* rect = item->Slider->Object()->GetComponent<Platform::RectTransform>())
                                   {
                                       // The full size is read before ShowCell narrows the bar;
                                       // read afterwards, it would be the width of the current
                                       // progress.
                                       _sliderWidth = rect->SizeDelta().x;
                                       _sliderHeight = rect->SizeDelta().y;
                                   }
                               const auto path = CookTargetToSprite().find(type);
                               if (path != CookTargetToSprite().end())
                               {
                                   UIHelp->LoadSprite(path->second.SliderPath, item->Slider, {}, false);
                                   UIHelp->LoadSprite(path->second.IconPath, item->Icon, {}, false);
                               }
                               targetMap[type] = item;
                               PlaceCells();
                               // Brings the new cell up to date with counts that arrived while it
                               // was loading.
                               ShowCell(type);
                           });
    }
}

void MiniGameViewPresenter::PlaceCells()
{
    // The row lays the cells out side by side; each arrival moves the ones before it.
    if (uiView && uiView->ItemContent)
        if (auto* rect = uiView->ItemContent->Object()->GetComponent<Platform::RectTransform>())
            Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // All placed cells are measured again, not just the newest, because the layout rebuild may
    // have shifted the earlier ones. It has to follow the rebuild, or the old positions would be
    // stored.
    for (const auto& [type, item] : targetMap)
        if (item && item->Icon)
        {
            // The kitchen's trails start from the icon, a little in front of the board.
            const Platform::Vector3 at = TransformationUtil::CalTargetPos(*item->Icon->Object());
            m_Rules.SetIconPos(type, {at.x, at.y, 10.0f});
        }
}

void MiniGameViewPresenter::InitEvent()
{
    if (!UIHelp) return;
    UIHelp->SubscribeEvent(UpdateTargetsEventArgs::EventId, this, &MiniGameViewPresenter::OnUpdateTargets);
    // An id of 0 means that no close event is wired, and the HUD then closes only through its
    // other paths.
    if (const int closeId = MiniGameScreenSeams::Current().CloseGameViewEventId; closeId != 0)
        UIHelp->SubscribeEvent(closeId, this, &MiniGameViewPresenter::OnCloseView);
}

void MiniGameViewPresenter::ShowCell(LevelTargetType type)
{
    auto item = targetMap.find(type);
    auto cell = m_Rules.Cells().find(type);
    // A cell that is not loaded yet is skipped without loss; its state stays in the rules and is
    // shown on arrival.
    if (item == targetMap.end() || cell == m_Rules.Cells().end() || !item->second) return;
    GameMain::UGUI::MiniGameItemPrefab& prefab = *item->second;
    if (prefab.Num) prefab.Num->SetText(cell->second.num);
    if (prefab.Check)
    {
        Platform::SceneObject* check = prefab.Check->Object();
        // The check mark lands at half size when its goal is reached.
        if (cell->second.checkShown && !check->ActiveSelf()) check->SetLocalScale({0.5f, 0.5f, 0.5f});
        check->SetActive(cell->second.checkShown);
    }
    // barWidth is a share from 0 to 1: with 2 of 5 collected and a template 200 wide, the bar
    // becomes 0.4 * 200 = 80. The height is left at the template's.
    if (prefab.Slider)
        if (auto* rect = prefab.Slider->Object()->GetComponent<Platform::RectTransform>())
            rect->SetSizeDelta({cell->second.barWidth * _sliderWidth, _sliderHeight});
}

void MiniGameViewPresenter::OnUpdateTargets(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The cast relies on this handler being subscribed only under UpdateTargetsEventArgs::EventId.
    const auto& update = static_cast<const UpdateTargetsEventArgs&>(e);
    const MiniGameCellChange change = m_Rules.OnUpdateTargets(update.TargetType, update.MatchCount);
    ShowCell(update.TargetType);
    // The rules raise this flag once per cell, on the update that reaches the goal, so further
    // cakes of that colour stay silent.
    if (change.sound55) LevelPanels::PlaySound(55);
}

void MiniGameViewPresenter::OnCloseView(Platform::EventSender, const Platform::EventArgsBase&)
{
    Close();
}

void MiniGameViewPresenter::OnClose()
{
    PresenterBase::OnClose();
    targetMap.clear();
    m_Rules.OnClose();
    // Cleared only if it still points here: when another HUD has opened before this one closes,
    // its rules must stay published.
    if (g_OpenRules == &m_Rules) g_OpenRules = nullptr;
}

Match::Vector3 MiniGameViewPresenter::GetTargetPos(LevelTargetType type)
{
    return g_OpenRules ? g_OpenRules->GetTargetPos(type) : Match::Vector3{};
}

void MiniGameViewPresenter::QuitBtnClick()
{
    if (!m_Rules.QuitBtnClick()) return; // one way out per HUD
    const MiniGameScreenSeams& seams = MiniGameScreenSeams::Current();
    // The end of the level is reported before the way back to town starts, and the HUD itself
    // closes last.
    SEAM(seams, PublishEndLevelTrack)(-1);
    LevelPanels::PlaySound(2);
    SEAM(seams, LoadingToTown)();
    SEAM(seams, ClearLastSceneWindow)();
    Close();
}

void MiniGameViewPresenter::SettingClick()
{
    LevelPanels::PlaySound(2);
    SettingBtnClick({});
}

void MiniGameViewPresenter::SettingBtnClick(const std::function<void()>& endAction)
{
    const MiniGameScreenSeams& seams = MiniGameScreenSeams::Current();
    // While a guide runs the drawer neither opens nor closes, and the quit flag is left alone.
    if (SEAM(seams, IsGuide).Or(false)) return;
    isShowSetting = !isShowSetting;
    if (anim != nullptr) anim->Play(isShowSetting ? "Ani_MIniGame_Show" : "Ani_MIniGame_Hide");
    ShowDrawerButtons(isShowSetting);
    if (isShowSetting)
    {
        SEAM(seams, PauseContext)();
    }
    else
    {
        // On closing, the caller's action runs before the closed notice and the tracking. The
        // tracked values say whether music and sound play, hence the inverted mute states.
        if (endAction) endAction();
        SEAM(seams, SettingClosed)();
        SEAM(seams, TrackSettingClosed)(m_Rules.isClickQuitBtn, !Muted("Music"), !Muted("Sound"));
    }
    // Reset only after tracking has read it. Every toggle clears the flag, opening included.
    m_Rules.isClickQuitBtn = false;
}

void MiniGameViewPresenter::SoundBtnClick()
{
    // Played before the group is muted, so the tap that turns sound off is not itself silenced
    // beforehand.
    LevelPanels::PlaySound(2);
    const bool off = m_Rules.SoundBtnClick();
    if (uiView && uiView->SoundIconOff) uiView->SoundIconOff->Object()->SetActive(off);
    Mute("Sound", off);
}

void MiniGameViewPresenter::MusicBtnClick()
{
    LevelPanels::PlaySound(2);
    // The rules flip their own flag and return the new state; true means music is now off, and the
    // icon and the mute follow it.
    const bool off = m_Rules.MusicBtnClick();
    if (uiView && uiView->MusicIconOff) uiView->MusicIconOff->Object()->SetActive(off);
    Platform::SoundComponent* sound = Framework::HasSound();
    if (off)
    {
        if (sound) SoundExtension::StopMusic(*sound);
        Mute("Music", true);
    }
    else
    {
        // Unmuted before the music starts again, the reverse of switching off, where it is stopped
        // and then muted.
        Mute("Music", false);
        if (sound) SoundExtension::PlayMusic(*sound, 2);
    }
}

} // namespace Orvik::Level
