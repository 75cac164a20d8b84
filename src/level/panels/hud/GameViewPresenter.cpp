/*
 * Drives the HUD of one level: it fills a GameView from the BoardContext handed to Init, then
 * keeps it current from events until OnClose. Init builds the widgets first and subscribes to
 * events last; after that, board events land in the On... handlers, which update the presenter's
 * own state and then the widgets. The goal cells live in two maps keyed by goal type, one for the
 * text and flags and one for the scene objects, and their positions are published to the shared
 * GameViewTargets store. The end of a level runs PlayBonusAnimation, OnPassBannerDone and the coin
 * events, or is cut short by SkipBonus. View, board and services may each be absent, so most steps
 * check for them and fall back to an empty or default display.
 */
#include "level/panels/hud/GameViewPresenter.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/guide/GuideEvents.h"
#include "frame/util/AllScreenUtil.h"
#include "level/LevelEvents.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/PanelWidgets.h"
#include "level/panels/hud/GamePropItem.h"
#include "level/panels/hud/GameViewBoardEvents.h"
#include "level/panels/hud/PropMaskRules.h"
#include "match/model/BoardContext.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"
#include "match/view/ViewAssets.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "ui/ViewHelp.h"
#include "ui/core/StaticData.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/tween/DoTweenHelper.h"
#include "ui/util/TransformationUtil.h"

namespace Orvik::Level
{
namespace
{
// The rules in GameViewGoals use 8-bit channels while the engine's Color takes 0 to 1, so each
// channel is divided by 255: for difficulty 0, red 137 becomes about 0.537.
Platform::Color CaptionColour(int difficulty)
{
    const Rgba8 c = GameViewCaptionColour(difficulty);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
Platform::Color PlateColour(int difficulty)
{
    const Rgba8 c = GameViewCountPlateColour(difficulty);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

using PanelWidgets::SetText;
using PanelWidgets::Show;
using PanelWidgets::Shown;
// Replaces whatever listeners the button had, so running InitClick again on a reused view leaves
// one handler per button instead of two that would both fire. A view without the button is
// accepted and skipped.
template <class F> void Listen(Platform::Button* button, F&& f)
{
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->AddListener(std::forward<F>(f));
}
// The boosters of the item table in table order; the four ids when the table is missing.
std::vector<std::pair<int, std::string>> HudBoosterRows()
{
    std::vector<std::pair<int, std::string>> rows;
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    const auto* table = tables != nullptr ? tables->GetDataTable<DRItem>() : nullptr;
    // Rows that are not HUD boosters are dropped here, so a table that is present but holds no
    // booster also ends in the fallback below.
    if (table != nullptr)
        for (const DRItem* row : table->GetAllDataRows())
            if (IsHudBooster(row->Id())) rows.emplace_back(row->Id(), row->Icon());
    // The fallback rows carry an empty icon path, since the icon comes from the table alone.
    if (rows.empty())
        for (int id = 3004; id <= 3007; ++id)
            rows.emplace_back(id, std::string());
    return rows;
}
// The result indexes the sprite lists in InitDifficulty and names the waiter's skin, so it has to
// stay within 0 to 2. Values outside, such as -1 or 3, are shown as 0.
int ClampDifficulty(int d)
{
    return d >= 0 && d <= 2 ? d : 0;
}
} // namespace

GameViewPresenter::GameViewPresenter() = default;
GameViewPresenter::~GameViewPresenter() = default;

// Reads the shared store that this presenter fills as goal cells load and as moves are made;
// nothing is computed here.
GameViewTargets::Position GameViewPresenter::GetTargetPos(Constant::LevelTargetType targetType)
{
    return GameViewTargets::GetTargetPos(targetType);
}

// A view of another type leaves uiView null, and the rest of the presenter then runs without
// widgets instead of failing.
void GameViewPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::GameView*>(view);
}

// The order of the steps matters: the per-level state is cleared first, m_Difficulty is set before
// the goals, waiter and sprites that read it, and the drawer exists before its clicks and events
// are wired.
void GameViewPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, and the
    // match is exact: data must hold a Match::BoardContext*, not a pointer to const or the object
    // itself.
    if (Match::BoardContext* const* board = std::any_cast<Match::BoardContext*>(&data)) context = *board;
    if (context == nullptr) Platform::Log::Info("GameView opened without a board; it shows an empty level");
    targetMap.clear();
    m_GoalObjects.clear();
    // The count numbers the cells as they arrive and picks the grid layout, so a leftover value
    // from the last level would give the new cells the wrong size.
    m_GoalCount = 0;
    GameViewTargets::Reset();
    m_IsPassComplete = false;
    m_Bonus = BonusCoinCounter();
    m_Difficulty = ClampDifficulty(context != nullptr ? context->Difficulty : 0);
    m_Head = {};
    SettingDrawer::Hooks hooks;
    hooks.guideRunning = [] { return SEAM(GetLevelScreenServices(), guideRunning).Or(false); };
    // The board is told even when there is no view. The three buttons have different types, so
    // they are cast to their common base to share one loop.
    hooks.setGameViewSettingState = [this](bool flag)
    {
        if (context != nullptr) context->SetGameViewSettingState(flag);
        if (uiView != nullptr && uiView->SettingMask != nullptr) Show(uiView->SettingMask, flag);
        if (uiView == nullptr) return;
        for (Platform::Component* c :
             {static_cast<Platform::Component*>(uiView->QuitBtn), static_cast<Platform::Component*>(uiView->SoundBtn),
              static_cast<Platform::Component*>(uiView->MusicBtn)})
            Show(c, flag);
    };
    // The drawer's buttons slide in and out by the screen's own animator.
    hooks.playAnimation = [this](const std::string& state)
    {
        Platform::SceneObject* screen = uiView != nullptr ? uiView->GetObject() : nullptr;
        if (auto* animator = screen != nullptr ? screen->GetComponent<Platform::Animator>() : nullptr)
            animator->Play(state);
    };
    // Both hooks read the context member when they run, not when they are made, so after OnClose
    // they pass null rather than the old board.
    hooks.pauseBoard = [this] { GameViewBoardEvents::FirePause(context); };
    hooks.resumeBoard = [this] { GameViewBoardEvents::FireResume(context); };
    // Nothing is asked or sent while no tracker is set. The services report muting but the tracker
    // wants what is on, hence the negation; without an isMuted service both count as on.
    hooks.track = [](const std::string& action, bool clickQuit, bool closing)
    {
        const LevelScreenServices& s = GetLevelScreenServices();
        if (!SEAM(s, trackLevelSetting).Ready()) return;
        const bool music = !(SEAM(s, isMuted).Or(false, "Music"));
        const bool sound = !(SEAM(s, isMuted).Or(false, "Sound"));
        s.trackLevelSetting(action, clickQuit, closing, music, sound);
    };
    m_Drawer = std::make_unique<SettingDrawer>(std::move(hooks));
    // The goal maps are still empty here, so this call sets the moves text and publishes no
    // position.
    UpdateStep();
    InitTargets();
    InitHead();
    InitProp();
    InitDifficulty();
    InitSeed();
    InitEvents();
    InitClick();
    if (uiView != nullptr)
    {
        const LevelScreenServices& s = GetLevelScreenServices();
        // These icons are more than decoration: MusicBtnClick and SoundBtnClick take the current
        // state from their visibility, so they must match the saved muting before the first tap.
        Show(uiView->MusicIconOff, SEAM(s, isMuted).Or(false, "Music"));
        Show(uiView->SoundIconOff, SEAM(s, isMuted).Or(false, "Sound"));
        SetText(uiView->targetTxt, LevelPanels::Localized("Level.Target"));
        SetText(uiView->moveTxt, LevelPanels::Localized("Level.Move"));
        // A tall screen lowers the top bar below its notch.
        if (AllScreenUtil::NeedAllScreen() && uiView->TopUI != nullptr)
            if (auto* top = uiView->TopUI->Object()->GetComponent<Platform::RectTransform>())
            {
                // The offset is scaled by 1.6875 before it is taken off the bar's current height,
                // so an offset of 54 lowers the bar by 32.
                Platform::Vector2 p = top->AnchoredPosition();
                p.y -= AllScreenUtil::GetUIOffset() / 1.6875f;
                top->SetAnchoredPosition(p);
            }
    }
}

// The buttons are released and the waiter destroyed while the view and the waiter's id are still
// at hand. The board pointer is dropped last, so the base class closes with it still set; handlers
// that run later see null and skip their board work.
void GameViewPresenter::OnClose()
{
    if (uiView != nullptr)
        for (GamePropItem* prop : {PropButton(3004), PropButton(3005), PropButton(3006), PropButton(3007)})
            if (prop != nullptr) prop->Release();
    // A reopened HUD may reuse its view: the waiter of this level leaves with it.
    if (Platform::SceneObject* head = HeadObject())
        if (Platform::Engine* engine = Platform::Engine::Current()) engine->Destroy(head);
    // The id is cleared after the destroy above because HeadObject finds the waiter through it.
    m_Head = {};
    PresenterBase::OnClose();
    GameViewTargets::Reset();
    // A guided use left unfinished must not turn the next level's boosters into guide taps.
    Match::BoardContext::IsGuideUseProp = false;
    context = nullptr;
}

// Null means the level has no such goal or its cell has not been made yet. The pointer leads into
// targetMap, so it must not be kept past the next Init, which clears the map.
const GoalCell* GameViewPresenter::Goal(Constant::LevelTargetType type) const
{
    auto it = targetMap.find(type);
    return it != targetMap.end() ? &it->second : nullptr;
}

// Looks a button up by the item it holds and not by its slot, so the order of the item table does
// not matter to callers. They must expect null when no slot holds the item.
GamePropItem* GameViewPresenter::PropButton(int itemId) const
{
    if (uiView == nullptr) return nullptr;
    GameMain::UGUI::GamePropItemPrefab* props[] = {uiView->Prop1, uiView->Prop2, uiView->Prop3, uiView->Prop4};
    for (auto* p : props)
        if (auto* item = dynamic_cast<GamePropItem*>(p); item != nullptr && item->ItemType == itemId) return item;
    return nullptr;
}

// Also republishes the goal positions, so what flies to a goal after this move aims at where its
// icon stands now. Without a board the count reads 0.
void GameViewPresenter::UpdateStep()
{
    if (uiView != nullptr) SetText(uiView->MovesNum, std::to_string(context != nullptr ? context->NumStep : 0));
    RefreshTargetPositions();
}

void GameViewPresenter::RefreshTargetPositions()
{
    // The grid places the cells after they arrive; each move reads where the icons are now.
    for (const auto& [type, object] : m_GoalObjects)
    {
        if (object == nullptr) continue;
        auto* item = object->GetComponent<GameMain::UGUI::CommonItemPrefab>();
        // A cell without an icon still gives a usable position, that of the whole cell.
        const Platform::SceneObject& icon = item != nullptr && item->Icon != nullptr ? *item->Icon->Object() : *object;
        // The board's pieces fly in the scene's units, not the canvas's.
        const Platform::Vector3 at = TransformationUtil::CalTargetPos(icon);
        // Replaces the raw position stored when the cell was made with the converted one.
        GameViewTargets::Set(type, {at.x, at.y, at.z});
    }
}

// Asks for one prefab per goal; the rest of the work is in the load callback, which adds the cell
// to both maps and lays the grid out again. A goal has no cell until its callback has run, and
// updates for it are ignored until then.
void GameViewPresenter::InitTargets()
{
    if (uiView == nullptr) return;
    Show(uiView->targetContent, true);
    Show(uiView->CoinAnim, false);
    if (context == nullptr || context->GetTargets().IsEmpty()) return;
    const int goalCount = static_cast<int>(context->GetTargets().Count());
    // The goals are copied to a list first, so no prefab is requested, and no callback can run,
    // while the board's own collection is being walked.
    std::vector<std::pair<Constant::LevelTargetType, int>> goals;
    context->GetTargets().ForEach([&goals](Constant::LevelTargetType type, int count)
                                  { goals.emplace_back(type, count); });
    for (const auto& [type, count] : goals)
    {
        // The callback captures these by value because the list they come from is gone once
        // InitTargets returns.
        const Constant::LevelTargetType goal = type;
        const int num = count;
        UIHelp->LoadPrefab(
            UguiIPrefabName::CommonItem,
            [this, goal, num, goalCount](Platform::SceneObject* copy)
            {
                // A failed load leaves the goal out of both maps, so later updates pass it by
                // instead of meeting a null object.
                if (copy == nullptr) return;
                // The view is checked again here, as the check at the top of InitTargets says
                // nothing about the moment the callback runs.
                if (uiView == nullptr || uiView->targetContent == nullptr)
                {
                    // Nowhere to show it: the copy does not stay in the scene.
                    if (Platform::Engine* engine = Platform::Engine::Current()) engine->Destroy(copy);
                    return;
                }
                copy->SetParent(uiView->targetContent->Object(), false);
                copy->SetLocalScale({1, 1, 1});
                const std::string sprite = Constant::GetTargetImg(goal);
                copy->SetName(sprite);
                auto* item = copy->GetComponent<GameMain::UGUI::CommonItemPrefab>();
                GoalCell cell;
                // This text is the working value, not just a label: DecrementGoal reads the number
                // back from it, so it must stay a plain integer.
                cell.num = std::to_string(num);
                if (item != nullptr)
                {
                    if (item->Icon != nullptr)
                        item->Icon->SetSprite("Assets/GameMain/MatchRuntime/Sprites/" + sprite + ".png");
                    SetText(item->Num, cell.num);
                    // the count takes the caption's colour and stands on a plate of its card's
                    // colour, so it reads over any goal picture
                    if (item->Num != nullptr) item->Num->SetColor(CaptionColour(m_Difficulty));
                    if (item->NumPlate != nullptr) item->NumPlate->SetColor(PlateColour(m_Difficulty));
                    Show(item->NumPlate, true);
                    Show(item->Check, false);
                }
                // Both maps are filled together because ShowGoal needs an entry in each. The cell
                // is stored by value, so from here on changes go to the map's copy.
                targetMap[goal] = cell;
                m_GoalObjects[goal] = copy;
                const Platform::Vector3 at =
                    item != nullptr && item->Icon != nullptr ? item->Icon->Object()->Position() : copy->Position();
                // A first position, so that the goal can be found before the next move.
                // RefreshTargetPositions overwrites it with the icon's place in the scene's units.
                GameViewTargets::Set(goal, {at.x, at.y, at.z});
                // n is the order of arrival, and the layout is chosen anew for each cell. In a
                // three-goal level the first two arrivals give cells of 70 with font 26; the third
                // changes the grid to 60 with font 22. A fifth cell changes nothing, so the grid
                // stays at 60.
                const int n = ++m_GoalCount;
                const GoalGridLayout layout = GoalLayoutFor(n, goalCount);
                if (layout.log) Platform::Log::Info("targetNum--{0}", n);
                if (layout.change)
                {
                    // The same size goes to the grid and to the icons; setting one without the
                    // other would make icons overlap or leave gaps.
                    const float size = static_cast<float>(layout.cellSize);
                    if (auto* grid = uiView->targetContent->Object()->GetComponent<Platform::GridLayoutGroup>())
                        grid->cellSize = {size, size};
                    // Every cell made so far takes the count font and an icon of the cell's size.
                    for (const auto& [made, object] : m_GoalObjects)
                        if (auto* cell = object->GetComponent<GameMain::UGUI::CommonItemPrefab>())
                        {
                            if (cell->Num != nullptr) cell->Num->SetFontSize(layout.fontSize);
                            if (cell->Icon != nullptr)
                                if (auto* r = cell->Icon->Object()->GetComponent<Platform::RectTransform>())
                                    r->SetSizeDelta({size, size});
                        }
                }
                // Non-zero just for the third cell to arrive in a level of exactly three goals;
                // its icon moves right by 35 in the cell's local space.
                if (layout.iconShiftX != 0 && item != nullptr && item->Icon != nullptr)
                {
                    Platform::Vector3 p = item->Icon->Object()->LocalPosition();
                    p.x += layout.iconShiftX;
                    item->Icon->Object()->SetLocalPosition(p);
                }
            });
    }
}

// Copies a cell's state from targetMap to its widgets and decides nothing itself, so it can be
// called again at no cost. The plate follows the count, which keeps an empty plate from staying
// behind the check mark.
void GameViewPresenter::ShowGoal(Constant::LevelTargetType type)
{
    auto cell = targetMap.find(type);
    auto object = m_GoalObjects.find(type);
    if (cell == targetMap.end() || object == m_GoalObjects.end() || object->second == nullptr) return;
    auto* item = object->second->GetComponent<GameMain::UGUI::CommonItemPrefab>();
    if (item == nullptr) return;
    SetText(item->Num, cell->second.num);
    Show(item->Num, cell->second.numShown);
    Show(item->NumPlate, cell->second.numShown);
    Show(item->Check, cell->second.checkShown);
}

// Sets the cells from the board's remaining counts, which also corrects any drift left by
// UpdateTargetNum. Goals for which IsCalculateTarget is false keep their text.
void GameViewPresenter::UpdateTargets()
{
    if (context == nullptr) return;
    for (auto& [type, cell] : targetMap)
    {
        const int* remaining = context->GetTargets().Find(type);
        GoalBoardFacts facts;
        // A goal the board no longer lists counts as 0 remaining. For a collect goal that hides
        // the number and shows the check mark; for types 27 and 31, when they are not collect
        // goals, the text becomes 0.
        facts.remaining = remaining != nullptr ? *remaining : 0;
        facts.isCalculateTarget = Match::BoardContext::IsCalculateTarget(type);
        facts.isCollectTarget = context->IsCollectTarget(type);
        facts.showsZeroWhenOpen =
            type == static_cast<Constant::LevelTargetType>(27) || type == static_cast<Constant::LevelTargetType>(31);
        RefreshGoal(cell, facts);
        ShowGoal(type);
    }
}

// Lowers the number on show without asking the board. With a text of 5 and a count of 2 the cell
// shows 3; with 1 and 3 the text becomes -2, but the number is hidden, the check mark shown and
// sound 55 played. Later calls lower the hidden text further without repeating the sound.
void GameViewPresenter::UpdateTargetNum(Constant::LevelTargetType type, int count)
{
    auto cell = targetMap.find(type);
    if (cell == targetMap.end()) return;
    const GoalChange change = DecrementGoal(cell->second, count);
    if (change.sound55) LevelPanels::PlaySound(55);
    ShowGoal(type);
}

void GameViewPresenter::InitProp()
{
    if (uiView == nullptr) return;
    GameMain::UGUI::GamePropItemPrefab* props[] = {uiView->Prop1, uiView->Prop2, uiView->Prop3, uiView->Prop4};
    int index = 0;
    for (const auto& [id, icon] : HudBoosterRows())
    {
        // The view has four slots, so booster rows after the fourth are not shown.
        if (index >= 4) break;
        if (auto* item = dynamic_cast<GamePropItem*>(props[index])) item->InitUI(context, id, icon, index);
        // Advances even when the slot holds no GamePropItem, so the following rows stay matched to
        // their own slots.
        ++index;
    }
}

void GameViewPresenter::InitDifficulty()
{
    if (uiView == nullptr) return;
    // Init has already limited m_Difficulty to 0 to 2, so it is used as an index without another
    // check.
    const auto d = static_cast<size_t>(m_Difficulty);
    if (uiView->TopUI != nullptr) uiView->TopUI->SetSprite(StaticData::GameDiffTopBg[d]);
    if (uiView->BottomUI != nullptr) uiView->BottomUI->SetSprite(StaticData::GameDiffBottomBg[d]);
    if (uiView->Target != nullptr) uiView->Target->SetSprite(StaticData::GameDiffTopTarget[d]);
    if (uiView->Moves != nullptr) uiView->Moves->SetSprite(StaticData::GameDiffTopMoves[d]);
    if (uiView->settingbg != nullptr) uiView->settingbg->SetSprite(StaticData::GameDiffIcon2[d]);
    const Platform::Color colour = CaptionColour(m_Difficulty);
    if (uiView->moveTxt != nullptr) uiView->moveTxt->SetColor(colour);
    if (uiView->targetTxt != nullptr) uiView->targetTxt->SetColor(colour);
    // the moves count sits on the card beside its caption (the goals' counts are coloured as made)
    if (uiView->MovesNum != nullptr) uiView->MovesNum->SetColor(colour);
}

// The seed button stays hidden unless the service asks for it, and the label is filled in that
// case alone.
void GameViewPresenter::InitSeed()
{
    if (uiView == nullptr) return;
    const LevelScreenServices& s = GetLevelScreenServices();
    const bool shown = SEAM(s, showSeedButton).Or(false);
    Show(uiView->copySeedBtn, shown);
    if (shown) SetText(uiView->seedLabel, "Seed:" + std::to_string(context != nullptr ? context->GetSeed() : 0));
}

void GameViewPresenter::InitClick()
{
    if (uiView == nullptr) return;
    Listen(uiView->Setting,
           [this]
           {
               LevelPanels::PlaySound(2);
               SettingBtnClick();
           });
    // A tap on the mask goes the same way as the setting button, but without the click sound.
    Listen(uiView->SettingMask, [this] { SettingBtnClick(); });
    Listen(uiView->MusicBtn,
           [this]
           {
               LevelPanels::PlaySound(2);
               MusicBtnClick();
           });
    Listen(uiView->SoundBtn,
           [this]
           {
               LevelPanels::PlaySound(2);
               SoundBtnClick();
           });
    Listen(uiView->QuitBtn,
           [this]
           {
               LevelPanels::PlaySound(2);
               QuitBtnClick();
           });
    Listen(uiView->copySeedBtn,
           [this]
           {
               LevelPanels::PlaySound(2);
               const LevelScreenServices& s = GetLevelScreenServices();
               // The seed is read at the tap, not when the button is wired, so it follows the
               // current board and is 0 once the HUD has closed.
               SEAM(s, copyToClipboard)(std::to_string(context != nullptr ? context->GetSeed() : 0));
           });
}

// Runs after the widgets and the drawer are set up, so a handler finds them ready. Each id must be
// paired with the handler for its own argument type: the handlers use static_cast, which does not
// check, and a wrong pair would read another type's memory.
void GameViewPresenter::InitEvents()
{
    ViewHelp& help = *UIHelp;
    help.SubscribeEvent(ChangeSceneEventArgs::EventId, this, &GameViewPresenter::OnChangeScene);
    help.SubscribeEvent(UsePropEventArgs::EventId, this, &GameViewPresenter::OnUseProp);
    help.SubscribeEvent(GameViewBoardEvents::UsePropCompleteId(), this, &GameViewPresenter::OnUsePropComplete);
    help.SubscribeEvent(GameViewBoardEvents::UseItemId(), this, &GameViewPresenter::OnUseItem);
    help.SubscribeEvent(UsePropFailedEventArgs::EventId, this, &GameViewPresenter::OnUsePropFailed);
    help.SubscribeEvent(UpdateStepEventArgs::EventId, this, &GameViewPresenter::OnUpdateStep);
    help.SubscribeEvent(UpdateTargetsEventArgs::EventId, this, &GameViewPresenter::OnUpdateTargets);
    help.SubscribeEvent(GameViewBoardEvents::CloseGameViewId(), this, &GameViewPresenter::OnCloseGameView);
    help.SubscribeEvent(PlayBonusAnimationEventArgs::EventId, this, &GameViewPresenter::OnPlayBonusAnimation);
    help.SubscribeEvent(FlyToItemEventArgs::EventId, this, &GameViewPresenter::OnFlyToItem);
    help.SubscribeEvent(CoinFlyToObjEventArgs::EventId, this, &GameViewPresenter::OnCoinFlyToObj);
    help.SubscribeEvent(SkipBonusAnimationEventArgs::EventId, this, &GameViewPresenter::OnSkipBonusAnimation);
    help.SubscribeEvent(GameViewBoardEvents::PropBuySuccessId(), this, &GameViewPresenter::OnPropBuySuccess);
    help.SubscribeEvent(GameViewBoardEvents::UseFistPropId(), this, &GameViewPresenter::OnUseFistProp);
    help.SubscribeEvent(GuideItemUseEventArgs::EventId, this, &GameViewPresenter::OnGuideItemUse);
    help.SubscribeEvent(GuideItemRealUseEventArgs::EventId, this, &GameViewPresenter::OnGuideItemRealUse);
}

void GameViewPresenter::OnGuideItemUse(Platform::EventSender, const Platform::EventArgsBase& e)
{
    GuidePropStart(static_cast<const GuideItemUseEventArgs&>(e).ItemId);
}

void GameViewPresenter::OnGuideItemRealUse(Platform::EventSender, const Platform::EventArgsBase& e)
{
    GuidePropUse(static_cast<const GuideItemRealUseEventArgs&>(e).ItemId);
}

void GameViewPresenter::SettingBtnClick()
{
    if (m_Drawer) m_Drawer->SettingBtnClick();
}

// The opening of the quit panel is passed to the drawer as a callback instead of being done here,
// so the drawer decides when it runs.
void GameViewPresenter::QuitBtnClick()
{
    if (!m_Drawer) return;
    m_Drawer->QuitBtnClick(
        []
        {
            const LevelScreenServices& s = GetLevelScreenServices();
            SEAM(s, openQuitLevelPanel)();
        });
}

void GameViewPresenter::MusicBtnClick()
{
    if (uiView == nullptr) return;
    // The icon's visibility is the switch: if the off icon is hidden, music is on and this tap
    // turns it off.
    const bool off = !Shown(uiView->MusicIconOff);
    Show(uiView->MusicIconOff, off);
    const LevelScreenServices& s = GetLevelScreenServices();
    if (off)
    {
        SEAM(s, stopMusic)();
        SEAM(s, setMuted)("Music", true);
    }
    else
    {
        // Muting is lifted before the track is started, so that playback does not begin while
        // music is still muted.
        SEAM(s, setMuted)("Music", false);
        SEAM(s, playMusic)(2);
    }
}

void GameViewPresenter::SoundBtnClick()
{
    if (uiView == nullptr) return;
    const bool off = !Shown(uiView->SoundIconOff);
    Show(uiView->SoundIconOff, off);
    const LevelScreenServices& s = GetLevelScreenServices();
    // Unlike music, no sound has to be stopped or restarted, so setting the flag is enough.
    SEAM(s, setMuted)("Sound", off);
}

// Marks the coming use as a guided one. The flag is static, shared by all boards: OnUseItem reads
// it, and OnUsePropComplete and OnClose clear it.
void GameViewPresenter::GuidePropStart(int itemId)
{
    Match::BoardContext::IsGuideUseProp = true;
    // Ids outside 3005 to 3007 fall back to the first booster, so 3010 hides the badge of 3004.
    const int shown = itemId >= 3005 && itemId <= 3007 ? itemId : 3004;
    if (GamePropItem* prop = PropButton(shown)) prop->HideBadge();
}

// The booster is written to the board before the mask opens, because the panel is given that same
// board. Ids other than 3007 are just recorded.
void GameViewPresenter::GuidePropUse(int itemId)
{
    if (context != nullptr) context->UsePropId = static_cast<Constant::PropType>(itemId);
    if (itemId == 3007) OpenPropMask();
}

void GameViewPresenter::RefreshProp(int itemId)
{
    if (GamePropItem* prop = PropButton(itemId)) prop->RefreshView();
}

// The board travels as the panel's data; without the UI component nothing opens.
void GameViewPresenter::OpenPropMask()
{
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenUI(UIName::PropMaskPanel, UIConfig::UILayer::Panel, {}, context, false);
}

// The stored positions belong to the scene being left, so they are dropped before anything can aim
// at them.
void GameViewPresenter::OnChangeScene(Platform::EventSender, const Platform::EventArgsBase&)
{
    GameViewTargets::Reset();
}

void GameViewPresenter::OnUseProp(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const UGUIComponent* ui = Framework::HasUGUI();
    const bool overlayOpen = ui != nullptr && ui->IsOpenView(UIName::PropMaskPanel);
    // Checked before the board is touched, so a refused tap leaves the earlier UsePropId as it
    // was.
    if (!ShouldOpenPropMask(isShowSetting(), overlayOpen)) return;
    if (context != nullptr) context->UsePropId = static_cast<const UsePropEventArgs&>(e).Operation;
    OpenPropMask();
}

void GameViewPresenter::OnUsePropComplete(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // Cleared for any booster that completes, so a failed use reported after this is no longer
    // taken for a guided one.
    Match::BoardContext::IsGuideUseProp = false;
    const int type = GameViewBoardEvents::UsePropCompleteType(&e);
    if (type == 3007 && context != nullptr) context->IsRefresh = false;
    if (type == 3006 && uiView != nullptr && uiView->BottomUI != nullptr)
    {
        // Takes back the 200 that OnUseFistProp added. Both moves are relative, so each rise needs
        // exactly one completion of type 3006 or the bar ends up out of place.
        Platform::Vector3 p = uiView->BottomUI->Object()->LocalPosition();
        p.y -= 200;
        uiView->BottomUI->Object()->SetLocalPosition(p);
    }
    // A booster counts as a spent move for the producers' step counters.
    if (context != nullptr)
        for (std::vector<int>& counters : context->StepCountList)
            for (int& c : counters)
                ++c;
}

void GameViewPresenter::OnUseItem(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // A failed use normally changes nothing, but during a guided use the button is refreshed
    // anyway.
    if (!GameViewBoardEvents::UseItemSucceeded(&e) && !Match::BoardContext::IsGuideUseProp) return;
    // The booster's type comes from the board's operation result, not from the event, so without a
    // result there is no button to pick.
    if (context == nullptr || !context->GetOperationResult()) return;
    const int type = static_cast<int>(context->GetOperationResult()->propType);
    if (IsHudBooster(type)) RefreshProp(type);
}

// Drops the chosen booster, so the board does not go on treating it as selected.
void GameViewPresenter::OnUsePropFailed(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (context != nullptr) context->UsePropId = Constant::PropType::None;
}

void GameViewPresenter::OnUpdateStep(Platform::EventSender, const Platform::EventArgsBase&)
{
    UpdateStep();
}

void GameViewPresenter::OnUpdateTargets(Platform::EventSender, const Platform::EventArgsBase& e)
{
    RefreshTargetPositions();
    const auto& args = static_cast<const UpdateTargetsEventArgs&>(e);
    // A MatchCount of -1 asks for a full refresh from the board; other values are the amount to
    // take off one goal, so 3 lowers that goal's number by 3.
    if (args.MatchCount == -1)
        UpdateTargets();
    else
        UpdateTargetNum(args.TargetType, args.MatchCount);
}

void GameViewPresenter::OnCloseGameView(Platform::EventSender, const Platform::EventArgsBase&)
{
    Close();
}

void GameViewPresenter::OnPlayBonusAnimation(Platform::EventSender, const Platform::EventArgsBase&)
{
    PlayBonusAnimation();
}

void GameViewPresenter::PlayBonusAnimation()
{
    PlayHeadAnim();
    // The click is sent just when the drawer is open, since the same call serves the setting
    // button and would open a closed one.
    if (isShowSetting()) SettingBtnClick();
    if (m_Drawer) m_Drawer->isGameOver = true;
    const LevelScreenServices& s = GetLevelScreenServices();
    SEAM(s, playMusic)(3);
    if (uiView != nullptr) Show(uiView->Shape, true);
    if (context != nullptr) context->BonusRewardCoinNum = BaseBonusCoins(context->Difficulty);
    // The banner has no animation of its own yet: it finishes at once.
    OnPassBannerDone();
}

// The counter is started before its total is copied to the board and its number shown. The event
// goes out last, so whoever hears it finds the coin display in place and the counter running.
void GameViewPresenter::OnPassBannerDone()
{
    m_IsPassComplete = true;
    const int difficulty = context != nullptr ? context->Difficulty : 0;
    m_Bonus.Start(difficulty);
    if (context != nullptr) context->BonusRewardCoinNum = m_Bonus.BonusRewardCoinNum();
    if (uiView != nullptr)
    {
        Show(uiView->Shape, false);
        Show(uiView->targetContent, false);
        Show(uiView->CoinAnim, true);
        SetText(uiView->tarCoinNum, std::to_string(m_Bonus.Shown()));
    }
    ShowSkipTip(true);
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(context, BonusFireEventArgs::Create());
}

void GameViewPresenter::OnFlyToItem(Platform::EventSender, const Platform::EventArgsBase& e)
{
    LevelPanels::PlaySound(153);
    LevelPanels::PlaySound(154);
    const auto& args = static_cast<const FlyToItemEventArgs&>(e);
    // The callback is copied out of the event before it runs, and tested because calling an empty
    // std::function throws.
    std::function<void()> action = args.action;
    if (action) action();
}

// With a count of 3, sound 155 plays once, the counter launches 3 and counts 3, and sound 156
// plays three times; a count of 0 plays just the first. The board's total and the text are updated
// once after the loop, and the event's action runs last, when both are current.
void GameViewPresenter::OnCoinFlyToObj(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& args = static_cast<const CoinFlyToObjEventArgs&>(e);
    std::function<void()> action = args.action;
    const int n = args.count;
    LevelPanels::PlaySound(155);
    m_Bonus.Launch(n);
    // The coins land at once while no flight is drawn; each counts one.
    for (int i = 0; i < n; ++i)
    {
        m_Bonus.CountCoin();
        LevelPanels::PlaySound(156);
    }
    if (context != nullptr) context->BonusRewardCoinNum = m_Bonus.BonusRewardCoinNum();
    if (uiView != nullptr) SetText(uiView->tarCoinNum, std::to_string(m_Bonus.Shown()));
    if (action) action();
}

void GameViewPresenter::OnSkipBonusAnimation(Platform::EventSender, const Platform::EventArgsBase&)
{
    SkipBonus();
}

// While the moves left turn into specials, a line says that a tap ends the show.
void GameViewPresenter::ShowSkipTip(bool on)
{
    // The tip is found by its path in the screen; a screen without that node shows no tip.
    Platform::SceneObject* root = uiView != nullptr ? uiView->GetObject() : nullptr;
    if (Platform::SceneObject* tip = root != nullptr ? root->Find("_Panel/_SkipTip") : nullptr) tip->SetActive(on);
}

// Ends the bonus show at once. The parts that concern the board, the counter and the music come
// before the view check, so they happen without a view too.
void GameViewPresenter::SkipBonus()
{
    ShowSkipTip(false);
    FreezeHead();
    // The steps are cleared before UpdateStep, which reads them back for the moves text.
    if (context != nullptr) context->ClearStep();
    UpdateStep();
    // The board has counted the skipped show into its total already: that total is paid.
    m_Bonus.Skip();
    const LevelScreenServices& s = GetLevelScreenServices();
    SEAM(s, stopMusic)();
    if (uiView == nullptr) return;
    Show(uiView->targetContent, false);
    Show(uiView->CoinAnim, true);
    // Shows the board's total and not the counter's, which has followed just the coins that flew.
    // The counter is used when there is no board.
    SetText(uiView->tarCoinNum, std::to_string(context != nullptr ? context->BonusRewardCoinNum : m_Bonus.Shown()));
    Show(uiView->awesome, false);
    Show(uiView->yeziup, false);
    Show(uiView->Shape, false);
}

void GameViewPresenter::OnPropBuySuccess(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // A purchase may include items that have no button here; those ids are passed over.
    for (int id : GameViewBoardEvents::PropBuySuccessIds(&e))
        if (IsHudBooster(id)) RefreshProp(id);
}

void GameViewPresenter::OnUseFistProp(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (uiView == nullptr || uiView->BottomUI == nullptr) return;
    Platform::Vector3 p = uiView->BottomUI->Object()->LocalPosition();
    // Raises the bar from wherever it stands, and OnUsePropComplete lowers it by the same 200 when
    // booster 3006 is done.
    p.y += 200;
    uiView->BottomUI->Object()->SetLocalPosition(p);
}

void GameViewPresenter::PlayPassLevelAnimation()
{
    if (uiView == nullptr) return;
    // The bars slide off the screen in 1 s (to heights given in the scene's units); the won
    // panel opens 0.8 s after they start.
    auto moveTo = [](Platform::SceneObject* bar, float sceneY)
    {
        // Just the height of the converted point is used, so the bar moves straight up or down and
        // keeps its horizontal place.
        const float y = TransformationUtil::SceneToUIPoint(*bar, {0, sceneY, 0}).y;
        DoTweenHelper::Instance().MoveY(bar, y, 1.0f, Platform::Ease::Linear, nullptr);
    };
    if (uiView->TopUI != nullptr) moveTo(uiView->TopUI->Object(), 115);
    if (uiView->BottomUI != nullptr) moveTo(uiView->BottomUI->Object(), -60);
}

// Puts a copy of the waiter template under HeadView. Without the view, the slot or the template
// the level goes on with m_Head empty, and the other head methods then do nothing.
void GameViewPresenter::InitHead()
{
    if (uiView == nullptr || uiView->HeadView == nullptr) return;
    Platform::SceneObject* copy =
        LevelPanels::CopyTemplateUnder(Match::ViewAssets::Template("Waiter"), uiView->HeadView->Object(), 0.85f,
                                       "GameView: the waiter template {0} is missing; the level runs without it");
    if (copy == nullptr) return;
    copy->SetLayerRecursively(5);
    if (auto* skeleton = copy->GetComponent<Platform::SkeletonAnimation>())
    {
        // The skins are named after the difficulty; the template stands idle, looping.
        skeleton->SetInitialSkinName(std::to_string(m_Difficulty));
        skeleton->SetStartingAnimation("idle", true);
        skeleton->Initialize();
    }
    // The id is kept instead of a pointer, so a waiter destroyed elsewhere is found missing rather
    // than reached through a dangling pointer.
    m_Head = copy->Id();
}

Platform::SceneObject* GameViewPresenter::HeadObject() const
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr && m_Head ? engine->Resolve(m_Head) : nullptr;
}

// Looks the skeleton up on each call. Null covers a closed HUD, a missing template and a copy
// without a skeleton, so callers need one check.
Platform::SkeletonAnimation* GameViewPresenter::Head() const
{
    Platform::SceneObject* head = HeadObject();
    return head != nullptr ? head->GetComponent<Platform::SkeletonAnimation>() : nullptr;
}

void GameViewPresenter::PlayHeadAnim()
{
    Platform::SkeletonAnimation* head = Head();
    if (head == nullptr) return;
    // Played once on track 0, the same track as idle, so it replaces the loop and the completion
    // handler can put idle back in its place.
    Platform::TrackEntry* end = head->SetAnimation(0, "end", false);
    if (end == nullptr) return;
    const Platform::SceneObjectId id = m_Head;
    // Resolved again on completion: the HUD may have closed meanwhile.
    end->Complete = [id](Platform::TrackEntry&)
    {
        Platform::Engine* engine = Platform::Engine::Current();
        Platform::SceneObject* object = engine != nullptr ? engine->Resolve(id) : nullptr;
        if (auto* skeleton = object != nullptr ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr)
            skeleton->SetAnimation(0, "idle", true);
    };
}

// Time scale 0 stops the waiter's motion, and clearing the tracks drops the running animation
// together with its pending switch back to idle.
void GameViewPresenter::FreezeHead()
{
    if (Platform::SkeletonAnimation* head = Head())
    {
        head->SetTimeScale(0);
        head->ClearTracks();
    }
}

} // namespace Orvik::Level
