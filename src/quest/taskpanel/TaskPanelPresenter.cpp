/*
 * Runs the task panel: it builds a row for each open task, takes the payment for one, plays the
 * finish and reward animations and goes back to the town. A payment is a chain of events, from
 * BtnClick through CheckResEnough, PlayAnim and ItemClick to TaskFinish. These steps share the
 * latch TaskMgr::canClick, which holds off taps while one is under way and also makes CloseSelf
 * refuse. Rows are kept by object id and looked up again when needed, since a delayed step may
 * outlive its row. The delays go through After, and OnClose cuts them off.
 */
#include "quest/taskpanel/TaskPanelPresenter.h"

#include "config/ErrorCodeDesc.h"
#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRChapter.h"
#include "config/datatable/rows/DRDrama.h"
#include "config/datatable/rows/DRPhoto.h"
#include "config/datatable/rows/DRRoletaskinfo.h"
#include "config/datatable/rows/DRStory.h"
#include "config/datatable/rows/DRTask.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "level/minigame/MiniGameModel.h"
#include "level/minigame/MiniGameScreenSeams.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/UserInfoModel.h"
#include "quest/SessionEventIds.h"
#include "quest/taskpanel/TaskPanelTabs.h"
#include "quest/tasks/TaskEvents.h"
#include "quest/tasks/TaskMgr.h"
#include "quest/tasks/TaskModel.h"
#include "quest/tasks/TaskSeams.h"
#include "town/map/BigMapRoot.h"
#include "ui/ViewHelp.h"
#include "ui/core/PopWindowInfo.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/nav/PageView.h"
#include "ui/tween/BezierHelper.h"
#include "ui/util/UIHelp.h"
#include "ui/widgets/CommonBoxReward.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

namespace Orvik
{
namespace
{
// The town's own pictures of the room, one image each in its order, on the view: the room's box
// is the view's, and each picture holds its part of it however large the card makes the view.
void ClearRoomPicture(Platform::SpriteRenderer& view)
{
    // The children are copied into a list of their own first, so destroying them cannot upset the
    // loop.
    const std::vector<Platform::SceneObject*> pieces = view.Object()->Children();
    for (Platform::SceneObject* piece : pieces)
        view.Object()->GetEngine().Destroy(piece);
}

void ShowRoomPicture(Platform::SpriteRenderer& view, const Town::BigMapRoot::RoomPicture& picture, ViewHelp& help)
{
    Platform::SceneObject* node = view.Object();
    Platform::Engine& engine = node->GetEngine();
    ClearRoomPicture(view);
    // The view's own sprite is emptied as well: ShowRestoringRoom may have loaded a bare room
    // image into it, which would otherwise show behind the pieces.
    view.SetSprite({});
    for (const Town::BigMapRoot::RoomPictureLayer& layer : picture.layers)
    {
        Platform::SceneObject* piece = engine.CreateObject(layer.name, node);
        piece->SetLayer(node->Layer());
        auto* rect = piece->AddComponent<Platform::RectTransform>();
        // The anchors are fractions of the view and the size delta is zero, so a piece fills
        // exactly its share and follows any resize by PlaceRoom. A layer from x 0.25 to 0.75 is
        // 200 wide in a view of 400 and 280 wide in one of 560.
        rect->SetAnchorMin(layer.min);
        rect->SetAnchorMax(layer.max);
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        auto* image = piece->AddComponent<Platform::SpriteRenderer>();
        image->SetColor(layer.color);
        image->SetFlipX(layer.flipX);
        image->SetFlipY(layer.flipY);
        image->SetRaycastTarget(false);
        help.LoadSprite(layer.sprite, image, {}, true);
    }
}

using GameMain::UGUI::TaskItemPrefab;

std::string Localized(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}

void PlaySound(int id)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, id);
}

template <class Event, class... Args> void Fire(const void* sender, Args&&... args)
{
    if (auto* events = Framework::HasEvent()) events->Fire(sender, Event::Create(std::forward<Args>(args)...));
}

template <class T> void Show(T* widget, bool show)
{
    if (widget != nullptr) widget->Object()->SetActive(show);
}

void SetText(Platform::TextLabel* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}

void OnClick(Platform::Button* button, std::function<void()> action)
{
    if (button == nullptr) return;
    // Earlier listeners are dropped, so a button bound a second time runs its action once per tap.
    button->RemoveAllListeners();
    button->AddListener(std::move(action));
}

std::vector<const DRDrama*> AllDramaRows()
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRDrama>() : nullptr;
    return table ? table->GetAllDataRows() : std::vector<const DRDrama*>();
}

// The chapter's name, from its first row.
std::string ChapterTitle(int chapter)
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRChapter>() : nullptr;
    if (table != nullptr)
        for (const DRChapter* row : table->GetAllDataRows())
            if (row->Chapter() == chapter) return Localized(row->NameKey());
    return {};
}

// No main task of this chapter or a later one is left unpaid.
bool TownFinished(int chapter)
{
    // An empty match counts as finished. Asked for chapter 7 when the table's main tasks end at
    // chapter 6, no row qualifies and the answer is true, which is how the panel knows it has gone
    // past the last chapter.
    const TaskModel& model = TaskModel::Instance();
    const auto tasks = DataTableUtility::GetAllTaskData();
    return std::none_of(tasks.begin(), tasks.end(),
                        [&](const DRTask* t)
                        { return t->TaskType() == 1 && t->ChapterID() >= chapter && !model.GetTaskVbFinish(t->Id()); });
}

// How far a cost row moves up when a second one stands below it (pixels).
constexpr float CostRowOffset = 16.0f;
constexpr const char* ItemController = "Assets/GameMain/UI/Animator/Task/TaskItem.controller";
constexpr const char* FinishTipController = "Assets/GameMain/UI/Animator/Task/TaskFinishTip.controller";
constexpr const char* TrailEffect = "Task/Particle/Effect_tuoweibao";

// The animator of a node, given its controller on first use (runs on the frame clock).
void PlayState(Platform::SceneObject* node, const char* controller, const char* state)
{
    if (node == nullptr) return;
    auto* animator = node->GetOrAddComponent<Platform::Animator>();
    // The controller is set only when it differs from the one in place, so playing another state
    // of the same controller does not assign it again.
    if (animator->Controller() != controller) animator->SetController(controller);
    animator->Play(state);
}

// Copies a template from the panel's layouts under the parent; null when it is missing.
Platform::SceneObject* BuildTemplate(const std::string& name, Platform::SceneObject* parent)
{
    Platform::Engine* engine = Platform::Engine::Current();
    const UILayout* layout = UILayoutLibrary::Instance().GetTemplate(name);
    if (engine == nullptr || layout == nullptr) return nullptr;
    Platform::SceneObject* item = UILayoutLibrary::Instance().Build(*engine, *layout, parent);
    if (item != nullptr) TemplateRegistry::Instance().Attach(*item, name);
    return item;
}

// Switches the list's own placement on or off (a finished row is taken out by hand).
void EnableLayout(Platform::SceneObject* content, bool enabled)
{
    if (content == nullptr) return;
    if (auto* group = content->GetComponent<Platform::LayoutGroup>()) group->SetEnabled(enabled);
    if (auto* fitter = content->GetComponent<Platform::ContentSizeFitter>()) fitter->SetEnabled(enabled);
}

// The flow's events carry the task row as their sender.
const DRTask* TaskOf(Platform::EventSender sender)
{
    // The cast is unchecked: an event whose handler calls this must be fired with a DRTask row, or
    // null, as its sender.
    return static_cast<const DRTask*>(sender);
}
} // namespace

std::string TaskPanelPresenter::CoinText(int coins)
{
    // The short form starts at exactly one hundred million: 99999999 is still written out in full,
    // and 100000000 becomes "100M+".
    return coins >= 100000000 ? "100M+" : std::to_string(coins);
}

void TaskPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::TaskPanel*>(view);
    _isFirst = true;
    _dramaisSort = false;
    // Cleared before RefreshUI, because building the rows there may set it again through
    // ScheduleFinishAnim. The choice of the first tab at the end of this method reads the result.
    m_FinishScheduled = false;
    TaskMgr::canClick = false;
    // Subscribed before RefreshUI, which may already ask for a chapter reward. The answer arrives
    // as an event, and the panel has to be listening by then.
    InitEvent();
    InitClick();
    SetText(uiView ? uiView->NoTaskDesc : nullptr, Localized("Task.Tips1"));
    // Has to be known before RefreshUI: InitData reads it to decide whether the tap latch may
    // open, and the back button and the tabs stay shut while it is set.
    _isPlayChapterAnim = TaskMgr::GetRedChapterReward();
    SetText(uiView ? uiView->DramaBarTitle : nullptr, Localized("Task.Story"));
    RefreshUI(false);
    InitGroupTab();
    InitTabAnim();
    InitRedPoint();
    // A failure in tracking is logged and goes no further, so it cannot keep the panel from
    // choosing its tab and opening.
    try
    {
        Analytics::TrackGameEventPerDay("custom_active", "task_accept", "1");
    }
    catch (const std::exception& ex)
    {
        Platform::Log::Warning("Track {0}", ex.what());
    }
    // a new first cutscene opens the dramas tab, on its first page; a row that plays its finish
    // (the panel opened after the task's story) is seen first, and the tab follows once it leaves
    if (UserInfoModel::Instance().GetBotInList(static_cast<int>(BotType::DramaBot), 1) && !dramaTabGrayed &&
        !m_FinishScheduled)
    {
        _isFirst = false;
        SetTab(3);
        if (uiView != nullptr && uiView->DramaScroll != nullptr)
            if (auto* pager = uiView->DramaScroll->Object()->GetComponent<PageView>())
            {
                pager->pageTo(0);
                m_DramaPage = 0;
            }
    }
    else
        SetTab(0);
}

void TaskPanelPresenter::InitEvent()
{
    if (!UIHelp) return;
    // The first four belong to one payment but are not listed in running order. BtnClick fires
    // ItemCheckEnough, CheckResEnough answers with ItemResourceEnough, PlayAnim ends by firing
    // TaskItem, and TaskFinish takes the result.
    UIHelp->SubscribeEvent(TaskItemEventArg::EventId, this, &TaskPanelPresenter::ItemClick);
    UIHelp->SubscribeEvent(ItemCheckEnoughEventArg::EventId, this, &TaskPanelPresenter::CheckResEnough);
    UIHelp->SubscribeEvent(ItemResourceEnoughEventArg::EventId, this, &TaskPanelPresenter::PlayAnim);
    UIHelp->SubscribeEvent(TaskFinishEventArg::EventId, this, &TaskPanelPresenter::TaskFinish);
    UIHelp->SubscribeEvent(ChapterRewardEventArgs::EventId, this, &TaskPanelPresenter::ChapRewardResult);
    UIHelp->SubscribeEvent(Quest::StartLevelEventId(), this, &TaskPanelPresenter::StartLevelClose);
    UIHelp->SubscribeEvent(ReflushRedPointEventArgs::EventId, this, &TaskPanelPresenter::ReflushRedPoint);
}

void TaskPanelPresenter::InitClick()
{
    if (uiView == nullptr) return;
    OnClick(uiView->BackBtn,
            [this]
            {
                // CloseSelf tests the latch too. The test here comes first so that a refused tap
                // makes no sound, and it adds the chapter reward, which CloseSelf does not look
                // at.
                if (_isPlayChapterAnim || !TaskMgr::canClick) return;
                PlaySound(7);
                CloseSelf();
            });
    OnClick(uiView->BtnCoin,
            [this]
            {
                if (!TaskMgr::canClick) return;
                if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(UIName::TaskGuideUI, UIConfig::UILayer::Panel);
            });
    // The order is the tab numbering: a button's place in this array is the index handed to
    // SetTab, so 0 is the tasks and 3 the dramas. The calls of SetTab(3) elsewhere depend on it,
    // so a new tab cannot be put in the middle without changing them.
    const std::pair<Platform::Button*, const char*> tabs[] = {{uiView->TaslLang, "g_open_task"},
                                                              {uiView->RoleLang, "g_open_role"},
                                                              {uiView->PhotoLang, "g_open_photo"},
                                                              {uiView->DramaLang, "g_open_drama"}};
    for (int i = 0; i < 4; ++i)
        OnClick(tabs[i].first,
                [this, i, key = std::string(tabs[i].second)]
                {
                    if (_isPlayChapterAnim || !TaskMgr::canClick) return;
                    PlaySound(2);
                    SetTab(i);
                    try
                    {
                        AnalyticsProperties p = {{key, 1}};
                        Analytics::Track("g_task_click", p);
                    }
                    catch (const std::exception& ex)
                    {
                        Platform::Log::Warning("Track {0}", ex.what());
                    }
                });
    OnClick(uiView->GiftBtnMask,
            [this]
            {
                Show(uiView->GiftBtnMask, false);
                Show(uiView->GiftContent, false);
            });
    OnClick(uiView->BtnGift,
            [this]
            {
                PlaySound(10);
                // The preview is for a reward still to be earned. It stays shut when there is no
                // next chapter, and also when the reward can already be claimed, since RefreshUI
                // then requests it by itself. The sound has played by this point, so even a tap
                // that opens nothing is heard.
                if (!TaskMgr::canClick || !TaskMgr::HasNextChapter() || TaskMgr::CanGetChapterReward()) return;
                Show(uiView->GiftContent, true);
                Show(uiView->GiftBtnMask, true);
                FillGiftPreview();
            });
}

std::string TaskPanelPresenter::GiftCountText(int itemId, int count)
{
    // Item 1001 is written as a bare number and the others with a multiplier sign: 50 of item 1001
    // reads "50", while 3 of another item reads "x3".
    return itemId == 1001 ? std::to_string(count) : "x" + std::to_string(count);
}

void TaskPanelPresenter::FillGiftPreview()
{
    if (uiView == nullptr || uiView->GiftContent == nullptr) return;
    Platform::SceneObject* box = uiView->GiftContent->Object();
    // filled once per panel: later taps only show it again
    if (box->ChildCount() > 0) return;
    for (const SingleArrayItemInfoRef& cell : TaskMgr::GetChapterAward(TaskMgr::GetChapter()))
    {
        Platform::SceneObject* gift = BuildTemplate("TaskGiftItem", box);
        // A missing template ends the fill, as it would be missing for the next gift too. The box
        // then stays empty, so the next tap tries again. A gift that was built but has no binder
        // is merely left without its number and picture.
        if (gift == nullptr) return;
        gift->SetLocalScale({0.85f, 0.85f, 0.85f});
        gift->SetName("Gift_" + std::to_string(cell.itemId));
        auto* binder = gift->GetComponent<GameMain::UGUI::TaskGiftItemPrefab>();
        if (binder == nullptr) continue;
        SetText(binder->Num, GiftCountText(cell.itemId, cell.num));
        if (UIHelp) UIHelp->LoadSprite(UIHelp::GetItemImageUrlById(cell.itemId), binder->Icon, {}, false);
    }
}

// Shows a count without changing what the player owns. PlayAnim uses this to count down before the
// payment is settled, and TaskFinish puts the real count back when the payment fails.
void TaskPanelPresenter::ShowCoins(int coins)
{
    m_ShownCoins = coins;
    SetText(uiView ? uiView->taskGoldNum : nullptr, CoinText(coins));
}

// Brings the whole panel up to date. Without animation, as on opening, the reward check and the
// list follow at once. With it, as after a finished row, they wait half a second so that the
// remaining rows can start sliding up first.
void TaskPanelPresenter::RefreshUI(bool hasAnim)
{
    if (uiView != nullptr)
    {
        Show(uiView->BtnGift, TaskMgr::HasNextChapter());
        SetText(uiView->TaskTitle, Localized("Task.Bottom1"));
        SetText(uiView->RoleTitle, Localized("Task.Bottom2"));
        SetText(uiView->PhotoTitle, Localized("Task.Bottom3"));
        SetText(uiView->DramaTitle, Localized("Task.Bottom4"));
    }
    ShowCoins(UserInfoModel::Instance().TaskCoin);
    auto [done, total] = TaskMgr::GetProgressValue(TaskMgr::GetChapter());
    // A chapter without tasks of its own shows the one before it as complete. If chapter 8 has
    // none and chapter 7 had 12, both numbers become 12 and the bar reads "12/12" instead of
    // "0/0".
    if (total == 0) done = total = TaskMgr::GetProgressValue(TaskMgr::GetChapter() - 1).second;
    const bool noAward = TaskMgr::GetChapterAward(TaskMgr::GetChapter()).empty();
    if (uiView != nullptr)
    {
        Show(uiView->GiftOpened, noAward);
        SetText(uiView->ProgreePercent, std::to_string(done) + "/" + std::to_string(total));
        ShowRestoringRoom(TaskMgr::GetChapter());
        if (uiView->Fill != nullptr && uiView->Progress != nullptr &&
            uiView->Progress->Object()->GetComponent<Platform::RectTransform>() != nullptr &&
            uiView->Fill->Object()->GetComponent<Platform::RectTransform>() != nullptr)
        {
            const float width =
                uiView->Progress->Object()->GetComponent<Platform::RectTransform>()->SizeDelta().x - 6.0f;
            // The part is held to at most 1, and a total of zero gives an empty bar instead of a
            // division by zero. With a bar 306 wide, 5 of 20 tasks fill a quarter of the 300 left
            // after the margin, which is 75.
            const float part = total > 0 ? std::min(1.0f, float(done) / float(total)) : 0.0f;
            uiView->Fill->Object()->GetComponent<Platform::RectTransform>()->SetSizeDelta({width * part, 34.0f});
        }
    }
    if (hasAnim)
    {
        PlaySound(14);
        // With tasks still to do, taps are held off until the delayed InitData opens the latch
        // again, so no row can be tapped while the list is on the move.
        if (done < total) TaskMgr::canClick = false;
        After(0.5f,
              [this]
              {
                  PlayGiftAnim(TaskMgr::CanGetChapterReward());
                  InitData();
              });
        return;
    }
    PlayGiftAnim(TaskMgr::CanGetChapterReward());
    InitData();
    const bool trivia = UserInfoModel::Instance().Bot.TriviaBot && !UserInfoModel::Instance().Bot.TriviaBot->empty();
    // The notice that nothing is left needs both conditions: a chapter without a reward list and
    // no unwatched cutscene, because an unwatched one still keeps its catch-up row in the list.
    if (uiView != nullptr) Show(uiView->NoTask, noAward && !trivia);
    if (!TaskMgr::CanGetChapterReward())
        After(0.5f,
              []
              {
                  // a reward request under way keeps the latch closed
                  if (!TaskMgr::CanGetChapterReward()) TaskMgr::canClick = true;
              });
}

void TaskPanelPresenter::ShowRestoringRoom(int chapter)
{
    if (uiView == nullptr) return;
    // The room the next task restores, drawn as the town draws it: its floor and walls.
    const int room = Town::BigMapRoot::Instance().RestoringRoomId();
    // Past the last chapter the town is finished and says so until more tasks come.
    const bool townDone = room == 0 && TownFinished(chapter);
    SetText(uiView->ChapterName, townDone ? Localized("Task.TownDone") : ChapterTitle(chapter));
    // There are three cases. A room being restored shows its name, a finished town promises more,
    // and a chapter that has unpaid tasks but no room at the moment leaves the line empty.
    SetText(uiView->RoomName, room > 0   ? Localized(fmt::format("Room.Name.{0}", room))
                              : townDone ? Localized("Task.MoreSoon")
                                         : std::string());
    if (uiView->RoomView == nullptr || UIHelp == nullptr) return;
    Show(uiView->RoomView, room > 0);
    // The frame is a sibling of the room view, found through their parent. It is hidden together
    // with the view, or an empty card would stand in the panel.
    if (Platform::SceneObject* scroll = uiView->RoomView->Object()->Parent())
        if (Platform::SceneObject* frame = scroll->Find("_RoomFrame")) frame->SetActive(room > 0);
    if (room <= 0) return;
    if (const auto picture = Town::BigMapRoot::Instance().RoomPictureOf(room))
    {
        ShowRoomPicture(*uiView->RoomView, *picture, *UIHelp);
        // PlaceRoom uses these numbers only for their proportions, so the factor cancels out: a
        // picture of 4 by 3 is laid out just like one of 400 by 300. What matters is that both are
        // above zero, otherwise the room takes the full space offered.
        m_RoomPixels = picture->size * 100.0f;
        PlaceRoom();
        return;
    }
    // Without the town built (the panel on its own) the room shows bare.
    ClearRoomPicture(*uiView->RoomView);
    // The image may arrive after the panel has closed. OnClose replaces m_Alive, so this weak copy
    // expires and the callback returns before it touches any member.
    std::weak_ptr<bool> alive = m_Alive;
    UIHelp->LoadSprite(
        fmt::format("Assets/GameMain/Map/Furniture/DecorationPrefab/RoomShell_{0:03}.png", room), uiView->RoomView,
        [this, alive](const std::string& path)
        {
            if (alive.expired()) return;
            Platform::Engine* engine = Platform::Engine::Current();
            Platform::IRenderer* renderer = engine != nullptr ? engine->Renderer() : nullptr;
            const auto pixels = renderer != nullptr && !path.empty() ? renderer->ImageSize(path) : std::nullopt;
            // An image that failed to load or has no size leaves m_RoomPixels and the present
            // layout as they were.
            if (!pixels || pixels->x <= 0 || pixels->y <= 0) return;
            m_RoomPixels = {float(pixels->x), float(pixels->y)};
            PlaceRoom();
        },
        true);
}

// Works from the top down and from the bottom up at once. The cards fix where the free band starts
// and the tab bar where it ends; the room is then sized to what the caption and paddings leave
// over, and the card is drawn around both. It has to run again whenever the cards or the picture
// change.
void TaskPanelPresenter::PlaceRoom()
{
    if (uiView == nullptr || uiView->RoomView == nullptr || uiView->TaskContent == nullptr) return;
    auto* room = uiView->RoomView->Object()->GetComponent<Platform::RectTransform>();
    auto* list = uiView->TaskContent->Object()->GetComponent<Platform::RectTransform>();
    auto* name =
        uiView->RoomName != nullptr ? uiView->RoomName->Object()->GetComponent<Platform::RectTransform>() : nullptr;
    auto* scroll = uiView->TaskContent->Object()->Parent() != nullptr
                       ? uiView->TaskContent->Object()->Parent()->GetComponent<Platform::RectTransform>()
                       : nullptr;
    if (room == nullptr || list == nullptr || name == nullptr || scroll == nullptr) return;
    // The caption and the room stand on one card that fills the band between the last card and
    // the tab bar, so the band reads as the room's showcase rather than an empty gap, however
    // many cards the list holds.
    constexpr float Spacing = 14.0f, CaptionGap = 10.0f, Margin = 16.0f, Padding = 18.0f, TabBarTop = -420.0f;
    constexpr float MaxWidth = 560.0f, MaxHeight = 420.0f, MinHeight = 160.0f;
    // The list's height is added up from its active cards, with a gap between neighbours only.
    // Three cards of 120 make 360 plus two gaps of 14, together 388; hidden cards count for
    // nothing.
    float cards = 0.0f;
    int shown = 0;
    for (Platform::SceneObject* child : uiView->TaskContent->Object()->Children())
        if (child->ActiveSelf())
            if (auto* rect = child->GetComponent<Platform::RectTransform>())
            {
                cards += rect->SizeDelta().y;
                ++shown;
            }
    if (shown > 1) cards += Spacing * float(shown - 1);
    // Heights are measured from the middle of the panel, upwards positive. With a scroll 900 high
    // and the list at 0, the top is 450, and after 388 of cards and the margin of 16 the band
    // starts at 46. It ends at -404.
    const float listTop = scroll->SizeDelta().y * 0.5f + list->AnchoredPosition().y;
    const float bandTop = listTop - cards - Margin;
    const float bandBottom = TabBarTop + Margin;
    const float captionHeight = name->SizeDelta().y;
    // the room's share of the card: under the caption, inside the padding
    const float roomTop = bandTop - Padding - captionHeight - CaptionGap;
    const float roomBottom = bandBottom + Padding;
    // Continuing with a caption 40 high, the room may reach from -386 up to -22, which is 364 and
    // within the limits. With six cards of 120 the same sum gives -38, and the clamp lifts it to
    // 160 so that the room never vanishes or turns inside out.
    const float roomRoom = std::clamp(roomTop - roomBottom, MinHeight, MaxHeight);
    Platform::Vector2 size{MaxWidth, roomRoom};
    if (m_RoomPixels.x > 0 && m_RoomPixels.y > 0)
    {
        // kept at the art's own proportions (the garden is wider than the lobby)
        const float scale = std::min(MaxWidth / m_RoomPixels.x, roomRoom / m_RoomPixels.y);
        // The smaller of the two scales wins, so the picture fits both ways. Art of 1000 by 500 in
        // 560 by 364 takes 0.56 from the width and becomes 560 by 280; in the least height of 160
        // it takes 0.32 and becomes 320 by 160.
        size = {m_RoomPixels.x * scale, m_RoomPixels.y * scale};
    }
    room->SetSizeDelta(size);
    // a list too long for the least room lets the card rise over the band's top
    const float cardTop = std::max(bandTop, roomBottom + size.y + CaptionGap + captionHeight + Padding);
    // The caption hangs from the card's top, and the room is centred in what remains below it.
    // With the card's top at 46 and a caption 40 high, the caption's middle is at 8 and the room's
    // at -204, halfway between -22 and -386.
    const float nameY = cardTop - Padding - captionHeight * 0.5f;
    const float roomY = (nameY - captionHeight * 0.5f - CaptionGap + roomBottom) * 0.5f;
    name->SetAnchoredPosition({name->AnchoredPosition().x, nameY});
    room->SetAnchoredPosition({room->AnchoredPosition().x, roomY});
    if (Platform::SceneObject* frame = scroll->Object()->Find("_RoomFrame"))
        if (auto* card = frame->GetComponent<Platform::RectTransform>())
        {
            card->SetSizeDelta({card->SizeDelta().x, cardTop - bandBottom});
            card->SetAnchoredPosition({card->AnchoredPosition().x, (cardTop + bandBottom) * 0.5f});
        }
}

void TaskPanelPresenter::InitData()
{
    std::vector<const DRTask*> list = TaskMgr::GetAllTaskLit();
    const bool trivia = UserInfoModel::Instance().Bot.TriviaBot && !UserInfoModel::Instance().Bot.TriviaBot->empty();
    // a catch-up task with nothing to catch up on is not shown
    if (!trivia) std::erase_if(list, [](const DRTask* row) { return row->TaskType() == 3; });
    // The rows are built anew on the first call, when a task has no row yet, or when the counts
    // differ. With rows 11 and 12 shown, a list of 12 and 13 fails the second test and a list of
    // 12 alone the third. PlayFinishAnim drops its row from taskItemList before its delayed call
    // gets here, so a finished task by itself is no reason to rebuild.
    bool rebuild = !m_Built;
    for (const DRTask* row : list)
        if (!taskItemList.count(row->Id())) rebuild = true;
    if (list.size() != taskItemList.size()) rebuild = true;
    m_TaskData = std::move(list);
    if (rebuild) InitTaskList();
    if (!_isPlayChapterAnim) TaskMgr::canClick = true;
}

void TaskPanelPresenter::ClearItems()
{
    Platform::Engine* engine = Platform::Engine::Current();
    // A row that was already destroyed no longer resolves from its id and is passed over.
    for (const auto& [id, object] : taskItemList)
        if (engine != nullptr)
            if (Platform::SceneObject* item = engine->Resolve(object)) engine->Destroy(item);
    taskItemList.clear();
    m_ItemOrder.clear();
}

Platform::SceneObject* TaskPanelPresenter::ItemRoot(int id) const
{
    // Returns null when the task has no row or its object is gone. Callers inside delayed steps
    // depend on that: they ask again each time instead of holding a pointer across the wait.
    auto it = taskItemList.find(id);
    Platform::Engine* engine = Platform::Engine::Current();
    return it == taskItemList.end() || engine == nullptr ? nullptr : engine->Resolve(it->second);
}

TaskItemPrefab* TaskPanelPresenter::ItemBinder(int id) const
{
    Platform::SceneObject* item = ItemRoot(id);
    return item != nullptr ? item->GetComponent<TaskItemPrefab>() : nullptr;
}

void TaskPanelPresenter::InitTaskList()
{
    m_Built = true;
    if (uiView == nullptr) return;
    ClearItems();
    Platform::Engine* engine = Platform::Engine::Current();
    if (uiView->TaskContent == nullptr || engine == nullptr) return;
    // the item template comes with the panel's layouts, so the list is built at once
    Platform::SceneObject* templateObject = BuildTemplate("TaskItem", nullptr);
    if (templateObject == nullptr) return;
    Platform::SceneObject* content = uiView->TaskContent->Object();
    int position = 0;
    for (const DRTask* task : m_TaskData)
    {
        // One template object is built, copied for each task and destroyed after the loop, so the
        // layout is read only once.
        Platform::SceneObject* item = engine->Instantiate(*templateObject, content, false);
        item->SetName(task->Name());
        item->SetLocalScale({1, 1, 1});
        item->SetActive(true);
        // m_ItemOrder records the order in which the rows were made; PlayEnterAnim follows it to
        // bring them in one after another.
        if (taskItemList.emplace(task->Id(), item->Id()).second) m_ItemOrder.push_back(task->Id());
        EnableLayout(content, true);
        auto* binder = item->GetComponent<TaskItemPrefab>();
        if (binder == nullptr)
            binder = dynamic_cast<TaskItemPrefab*>(TemplateRegistry::Instance().Attach(*item, "TaskItem"));
        else
            binder->Init(); // its fields name the copy's own widgets
        // Positions count from 1 and set the pace of the finish animation, so that rows finished
        // together play one after another from the top.
        if (binder != nullptr) InitTaskItem(*binder, *task, ++position);
    }
    engine->Destroy(templateObject);
    // the cooking mini-game has its own cell after the tasks
    m_MiniGameId.reset();
    if (const std::optional<MiniGameRow> game = MiniGameModel::Instance().GetCurMiniGame())
        if (Platform::SceneObject* cell = BuildTemplate("MiniGameTaskItem", content))
        {
            cell->SetName(game->Name);
            cell->SetLocalScale({1, 1, 1});
            cell->SetLocalPosition({0, 0, 0});
            m_MiniGameId = game->Id;
            if (taskItemList.emplace(game->Id, cell->Id()).second) m_ItemOrder.push_back(game->Id);
            EnableLayout(content, true);
            InitMiniGameItem(*cell);
        }
    // RefreshUI may have placed the room before these rows existed. Only now can PlaceRoom count
    // the cards, so it runs once more.
    PlaceRoom();
    PlayEnterAnim();
}

void TaskPanelPresenter::InitMiniGameItem(Platform::SceneObject& item)
{
    auto* cell = item.GetComponent<GameMain::UGUI::MiniGameTaskItemPrefab>();
    const std::optional<MiniGameRow> game = MiniGameModel::Instance().GetCurMiniGame();
    if (cell == nullptr || !game || !UIHelp) return;
    Level::FillMiniGameTaskItem(*cell, *game, *UIHelp, [this] { CloseSelf(); });
}

void TaskPanelPresenter::PlayEnterAnim()
{
    int k = 0;
    // The rows come in a tenth of a second apart, the first after 0.1 and the third after 0.3.
    // Only the id is captured, so a row removed in the meantime is skipped.
    for (int id : m_ItemOrder)
        After(0.1f * float(++k),
              [this, id]
              {
                  Platform::SceneObject* animated = AnimObject(id);
                  if (animated == nullptr) return;
                  PlayState(animated, ItemController, "Ani_common_in");
                  // a row moved aside by another tab slides back in with the state
                  Platform::Engine* engine = Platform::Engine::Current();
                  // The slide back lasts as long as the state just started, so both end together.
                  // The animator is there to be asked because PlayState adds one when it is
                  // missing.
                  if (engine != nullptr && animated->LocalPosition().x != 0.0f)
                      engine->Tweens().MoveLocal(animated, {0, 0, 0},
                                                 animated->GetComponent<Platform::Animator>()->CurrentState().length);
              });
}

void TaskPanelPresenter::InitTaskItem(TaskItemPrefab& item, const DRTask& task, int position)
{
    SetText(item.DesInfo, Localized(task.Name()));
    if (task.TaskType() == 1 && task.Item() && !task.Item()->empty())
    {
        // Every cost the finish takes is on the button: the first by the star, a second
        // (coins) below it, each with its own item's picture.
        const auto& costs = *task.Item();
        // With a cost of 3 and a second one of 500 the button reads "3" above "500", and the first
        // pair moves up by 16 to make room. With a single cost the second pair is hidden and the
        // first is put back to 0, which matters for a row that was moved before.
        const bool second = costs.size() > 1;
        SetText(item.goldNum, std::to_string(costs.front().num));
        SetText(item.coinNum, second ? std::to_string(costs[1].num) : std::string());
        Show(item.coin, second);
        Show(item.coinNum, second);
        const float row = second ? CostRowOffset : 0.0f;
        for (Platform::SceneObject* part : {item.gold != nullptr ? item.gold->Object() : nullptr,
                                            item.goldNum != nullptr ? item.goldNum->Object() : nullptr})
            if (auto* rect = part != nullptr ? part->GetComponent<Platform::RectTransform>() : nullptr)
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, row});
        if (second && UIHelp)
            if (const std::string picture = UIHelp::GetItemImageUrlById(costs[1].itemId); !picture.empty())
                UIHelp->LoadSprite(picture, item.coin, {}, true);
        if (costs.size() > 2)
            Platform::Log::Error("Task {0} takes {1} costs; its button shows the first two", task.Id(), costs.size());
    }
    if (task.TaskType() == 1 && UIHelp)
        UIHelp->LoadSprite(UIHelp::GetTaskIconImageUrlByName(task.Icon()), item.icon, {}, true);
    Show(item.Tips, false);
    const auto& trivia = UserInfoModel::Instance().Bot.TriviaBot;
    SetText(item.DramaCount, std::to_string(trivia ? trivia->size() : 0));
    const int type = task.TaskType();
    // Type 1 is the paid task, with yellow ground, its own icon and the cost button. Types 2 and 3
    // share the purple ground and the other button, and 3 adds the head icon. Any other type keeps
    // the look the template gave it.
    if (type >= 1 && type <= 3)
    {
        Show(item.yellowBg, type == 1);
        Show(item.icon, type == 1);
        Show(item.BtnClick, type == 1);
        Show(item.purpleBg, type != 1);
        Show(item.headIcon, type == 3);
        Show(item.Task2Click, type != 1);
    }
    Show(item.FinishTip, false);
    SetText(item.Go, Localized("Task.Button.Go"));
    // The actions capture plain numbers, not the row or its binder, so a tap looks both up afresh.
    const int id = task.Id();
    OnClick(item.BtnClick, [this, id] { BtnClick(id); });
    OnClick(item.Task2Click, [this, type] { CatchUpClick(type); });
    if (TaskModel::Instance().AnimPlayFinish(id))
    {
        // finished while the panel was closed: the row plays its finish and leaves the list
        TaskMgr::canClick = false;
        Show(item.BtnClick, true);
        ScheduleFinishAnim(id, position);
    }
}

// Plays the finish of a row in three timed strands that look the row up on their own. For position
// 2 the button starts to shrink at 0.7 seconds and the effect comes at 0.95, while the row's own
// swelling starts at 1.2 wherever it stands. The last strand ends in PlayFinishAnim, which removes
// the row.
void TaskPanelPresenter::ScheduleFinishAnim(int taskId, int position)
{
    m_FinishScheduled = true;
    Platform::Engine* engine = Platform::Engine::Current();
    After(0.3f * float(position) + 0.1f,
          [this, taskId, engine]
          {
              TaskItemPrefab* item = ItemBinder(taskId);
              Platform::SceneObject* button = item != nullptr && item->BtnClick ? item->BtnClick->Object() : nullptr;
              auto finished = [this, taskId]
              {
                  TaskItemPrefab* shown = ItemBinder(taskId);
                  if (shown == nullptr) return;
                  Show(shown->FinishTip, true);
                  if (shown->FinishTip)
                      PlayState(shown->FinishTip->Object(), FinishTipController, "Ani_common_Btn_finishi");
                  PlaySound(15);
              };
              if (button == nullptr || engine == nullptr)
              {
                  // Without a button to shrink, the finish mark still appears after the half
                  // second the tween would have taken.
                  After(0.5f, finished);
                  return;
              }
              engine->Tweens().Scale(button, 0.0f, 0.5f).OnComplete(finished);
              if (auto* image = button->GetComponent<Platform::SpriteRenderer>())
                  engine->Tweens().Fade(image, 0.0f, 0.5f);
          });
    After(0.2f * float(position) + 0.55f,
          [this, taskId]
          {
              if (TaskItemPrefab* item = ItemBinder(taskId))
                  CreateEffect(item->MarkPos ? item->MarkPos->Object() : nullptr);
          });
    After(1.2f,
          [this, taskId, engine]
          {
              TaskItemPrefab* item = ItemBinder(taskId);
              Platform::SceneObject* row = item != nullptr && item->MomeBg ? item->MomeBg->Object() : nullptr;
              if (row == nullptr || engine == nullptr)
              {
                  // The plain wait equals the animated path, a delay of 0.8 plus a fade of 0.15,
                  // so the row leaves at 2.15 seconds either way.
                  After(0.95f, [this, taskId] { PlayFinishAnim(taskId); });
                  return;
              }
              auto& tweens = engine->Tweens();
              tweens.Scale(row, 1.08f, 0.4f);
              tweens.Scale(row, 0.0f, 0.2f).SetDelay(0.8f);
              auto* group = row->GetOrAddComponent<Platform::CanvasGroup>();
              tweens.To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f, 0.15f)
                  .SetDelay(0.8f)
                  .SetTarget(row->Id())
                  .OnComplete([this, taskId] { PlayFinishAnim(taskId); });
          });
}

// Takes a finished row out and closes the gap. The order matters: the row's place is read while it
// still exists, the list's own layout is switched off before the row goes, and its id is forgotten
// before the InitData delayed by RefreshUI compares the counts.
void TaskPanelPresenter::PlayFinishAnim(int taskId)
{
    Platform::SceneObject* root = ItemRoot(taskId);
    Platform::Engine* engine = Platform::Engine::Current();
    if (root == nullptr || engine == nullptr) return;
    TaskItemPrefab* item = root->GetComponent<TaskItemPrefab>();
    if (item == nullptr) return;
    if (uiView != nullptr && uiView->AnimRoot != nullptr && item->AnimRoot != nullptr)
        uiView->AnimRoot->Object()->SetPosition(item->AnimRoot->Object()->Position());
    RefreshUI(true);
    // With the layout still on, the other rows would jump into the gap at once and leave
    // PlayItemMoveUp nothing to animate.
    EnableLayout(uiView != nullptr && uiView->TaskContent ? uiView->TaskContent->Object() : nullptr, false);
    // Destroyed at once and not at the end of the frame, because PlayItemMoveUp walks the children
    // next and would count this row as one that stays.
    engine->DestroyImmediate(root);
    PlayItemMoveUp();
    taskItemList.erase(taskId);
    std::erase(m_ItemOrder, taskId);
    if (UserInfoModel::Instance().GetBotInList(static_cast<int>(BotType::DramaBot), 1) && !dramaTabGrayed) SetTab(3);
}

void TaskPanelPresenter::PlayItemMoveUp()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (uiView == nullptr || uiView->TaskContent == nullptr || engine == nullptr) return;
    std::vector<PrefabBase*> rows;
    uiView->TaskContent->Object()->GetComponentsInChildren(rows);
    int i = 0;
    for (PrefabBase* row : rows)
    {
        // only the list's own rows, not the templates nested inside them
        if (row->Object()->Parent() != uiView->TaskContent->Object()) continue;
        // The rows set off together but take longer the lower they stand, 0.3 seconds for the
        // first and 0.9 for the third, so the list closes up from the top.
        engine->Tweens()
            .MoveLocalAxis(row->Object(), 1, MoveY(i), 0.3f * float(i + 1))
            .SetEase(Platform::Ease::OutCubic);
        ++i;
    }
}

void TaskPanelPresenter::CreateEffect(Platform::SceneObject* anchor)
{
    if (anchor == nullptr || !UIHelp) return;
    int order = 0;
    if (uiView != nullptr && uiView->GetObject() != nullptr)
        if (auto* depth = uiView->GetObject()->GetComponent<UIDepth>()) order = depth->order;
    // The effect is drawn 100 above the panel's own depth order: a panel at 200 gives 300, and one
    // without a UIDepth gives 100.
    UIHelp->CreateUIEffect(anchor, TrailEffect, {}, order + 100, 100);
}

std::optional<int> TaskPanelPresenter::ChooseCatchUpDrama()
{
    const auto& trivia = UserInfoModel::Instance().Bot.TriviaBot;
    if (!trivia || trivia->empty()) return std::nullopt;
    const std::vector<const DRDrama*> rows = AllDramaRows();
    std::optional<int> chosen;
    std::optional<int> chapter;
    // from the last row back: the earliest unwatched cutscene of the latest chapter with one
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    {
        const DRDrama& row = **it;
        // Once a chapter is chosen, the first row of another one ends the search, so the table has
        // to keep each chapter's rows together. Say chapter 1 holds rows 1 to 3, chapter 2 rows 4
        // and 5, chapter 3 row 6, and 2, 4 and 5 are unwatched. Going back, 6 is skipped, 5 is
        // taken and then replaced by 4, and row 3 stops the loop, so 4 is played.
        if (chapter && row.Chapter() != *chapter) break;
        if (std::find(trivia->begin(), trivia->end(), row.Id()) == trivia->end()) continue;
        chosen = row.Id();
        chapter = row.Chapter();
    }
    return chosen;
}

void TaskPanelPresenter::CatchUpClick(int taskType)
{
    if (!TaskMgr::canClick) return;
    PlaySound(2);
    if (taskType != 3) return;
    // with nothing unwatched there is nothing to play: the panel stays as it is
    const std::optional<int> drama = ChooseCatchUpDrama();
    if (!drama) return;
    UserInfoModel::Instance().SendClearBot(static_cast<int>(BotType::TriviaBot), *drama);
    // The panel closes before the story starts. From here on the method uses only the local id and
    // the tables, none of the panel's members.
    CloseSelf();
    const DRDrama* row = nullptr;
    for (const DRDrama* candidate : AllDramaRows())
        if (candidate->Id() == *drama) row = candidate;
    const DRStory* story = row != nullptr ? DataTableUtility::GetDRStoryById(row->StoryID()) : nullptr;
    if (story != nullptr) SEAM(TaskSeams::Current(), playStory)(story->ResID(), -1, -1);
    try
    {
        AnalyticsProperties p = {{"g_open_drama_task", 1}};
        Analytics::Track("g_task_click", p);
    }
    catch (const std::exception& ex)
    {
        Platform::Log::Warning("Track {0}", ex.what());
    }
}

void TaskPanelPresenter::BtnClick(int taskId)
{
    if (!TaskMgr::canClick) return;
    const DRTask* task = DataTableUtility::GetTaskConfigById(taskId);
    if (task == nullptr) return;
    // Closed before the event goes out, so a second tap cannot start a second payment. An unknown
    // id has already returned above and leaves the latch as it was.
    TaskMgr::canClick = false;
    Fire<ItemCheckEnoughEventArg>(task);
}

void TaskPanelPresenter::CheckResEnough(Platform::EventSender sender, const Platform::EventArgsBase&)
{
    const DRTask* task = TaskOf(sender);
    if (task == nullptr) return;
    // A task without a cost list counts as affordable. The first cost that falls short ends the
    // loop, so the pop-up opens only once however many are missing. The answer is fired in either
    // case, and PlayAnim does nothing when it is negative.
    bool enough = true;
    if (task->Item())
        for (const SingleArrayItemInfoRef& cell : *task->Item())
            if (!TaskMgr::CheckResourcesEnough(cell.itemId, cell.num))
            {
                enough = false;
                if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(UIName::TaskFailUI, UIConfig::UILayer::Panel);
                TaskMgr::canClick = true;
                break;
            }
    Fire<ItemResourceEnoughEventArg>(task, enough);
}

void TaskPanelPresenter::PlayAnim(Platform::EventSender sender, const Platform::EventArgsBase& e)
{
    const DRTask* task = TaskOf(sender);
    if (task == nullptr || !static_cast<const ItemResourceEnoughEventArg&>(e).Enough || task->TaskType() == 2) return;
    const int cost = TaskMgr::TaskCoinCost(*task);
    TaskMgr::canClick = false;
    // Remembered so that TaskFinish can bring this row's button back if the payment fails.
    m_FlowTask = task->Id();
    Platform::Engine* engine = Platform::Engine::Current();
    // five coins land in turn; the last one takes the remainder, so the counter ends at the
    // true count
    const int start = UserInfoModel::Instance().TaskCoin;
    // A cost of 23 gives steps of 4, so a count of 100 runs through 96, 92, 88 and 84 and ends at
    // 77. Each step is worked out from the count at the start, not from the label. The last coin
    // lands at 1.2 seconds, and the payment itself is asked for at about 1.8, after the counter,
    // the button and the floating cost are done.
    for (int i = 0; i < 5; ++i)
    {
        FlyCoin(i, task->Id());
        After(
            0.8f + 0.1f * float(i),
            [this, i, start, cost, task, engine]
            {
                PlaySound(60);
                TaskItemPrefab* item = ItemBinder(task->Id());
                if (item != nullptr) CreateEffect(item->StartPos ? item->StartPos->Object() : nullptr);
                Platform::SceneObject* button = item != nullptr && item->BtnClick ? item->BtnClick->Object() : nullptr;
                if (button != nullptr && engine != nullptr) engine->Tweens().Scale(button, 0.9f, 0.05f);
                After(0.05f,
                      [this, i, start, cost, task, engine]
                      {
                          const int landed = i < 4 ? (cost / 5) * (i + 1) : cost;
                          ShowCoins(start - landed);
                          TaskItemPrefab* shown = ItemBinder(task->Id());
                          Platform::SceneObject* button =
                              shown != nullptr && shown->BtnClick ? shown->BtnClick->Object() : nullptr;
                          if (button != nullptr && engine != nullptr) engine->Tweens().Scale(button, 1.0f, 0.05f);
                          if (i < 4) return;
                          After(0.05f,
                                [this, task, cost, engine]
                                {
                                    ShowCostButton(task->Id(), false);
                                    // the cost floats up from the row and fades out
                                    TaskItemPrefab* row = ItemBinder(task->Id());
                                    if (row != nullptr && row->Tips != nullptr && engine != nullptr)
                                    {
                                        Platform::SceneObject* tips = row->Tips->Object();
                                        Show(row->Tips, true);
                                        row->Tips->SetText("-" + std::to_string(cost));
                                        engine->Tweens()
                                            .MoveLocalAxis(tips, 1, tips->LocalPosition().y + 65.0f, 0.5f)
                                            .SetEase(Platform::Ease::Linear);
                                        engine->Tweens().Fade(row->Tips, 0.0f, 0.5f).SetEase(Platform::Ease::OutCubic);
                                    }
                                    After(0.5f, [task] { Fire<TaskItemEventArg>(task, 0); });
                                });
                      });
            });
    }
}

void TaskPanelPresenter::FlyCoin(int index, int taskId)
{
    Platform::Engine* engine = Platform::Engine::Current();
    TaskItemPrefab* item = ItemBinder(taskId);
    if (engine == nullptr || uiView == nullptr || uiView->TaskCoin == nullptr || uiView->AnimRoot == nullptr ||
        item == nullptr || item->gold == nullptr)
        return;
    Platform::SceneObject* icon = uiView->TaskCoin->Object();
    Platform::SceneObject* coin = engine->Instantiate(*icon, uiView->AnimRoot->Object(), false);
    coin->SetPosition(icon->Position());
    const Platform::Vector3 from = coin->Position();
    const Platform::Vector3 to = item->gold->Object()->Position();
    // The middle point is moved 4 to the left, so the coin flies in a bow instead of a straight
    // line. From (0, 10) to (6, 0) the middle would be (3, 5) and becomes (-1, 5).
    const Platform::Vector3 middle = (from + to) * 0.5f - Platform::Vector3{4, 0, 0};
    auto& tweens = engine->Tweens();
    tweens.Rotate(coin, {0, 1, 0}, 1.0f).SetDelay(0.2f);
    tweens.Rotate(coin, {0, 0, 360}, 1.0f, true).SetEase(Platform::Ease::InExpo).SetDelay(0.2f);
    const Platform::SceneObjectId id = coin->Id();
    // A flight of 0.8 with a delay of 0.1 per coin ends at the moment PlayAnim plays the landing
    // for the same index, so the two sets of numbers have to change together.
    tweens.Path(coin, BezierHelper::draw_bezier_curves({from, middle, to}, 0.01f), 0.8f)
        .SetEase(Platform::Ease::Linear)
        .SetDelay(0.1f * float(index))
        .OnComplete(
            [engine, id]
            {
                if (Platform::SceneObject* landed = engine->Resolve(id)) engine->Destroy(landed);
            });
}

void TaskPanelPresenter::ItemClick(Platform::EventSender sender, const Platform::EventArgsBase&)
{
    // The coins have only been shown as spent up to here. FinishTask makes the request, and
    // TaskFinish handles the answer.
    if (const DRTask* task = TaskOf(sender)) TaskMgr::FinishTask(task->Id());
}

void TaskPanelPresenter::TaskFinish(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& finish = static_cast<const TaskFinishEventArg&>(e);
    if (!finish.isSuccess)
    {
        // nothing was paid: the counter and the button come back and the panel takes taps
        if (finish.nTaskId == m_FlowTask) ShowCostButton(finish.nTaskId, true);
        m_FlowTask = -1;
        ShowCoins(UserInfoModel::Instance().TaskCoin);
        TaskMgr::canClick = true;
        if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip("General.Tip.Connection_Lost");
        return;
    }
    m_FlowTask = -1;
    const DRTask* task = DataTableUtility::GetTaskConfigById(finish.nTaskId);
    if (task == nullptr)
        Platform::Log::Error("Task id:{0} is not find.", finish.nTaskId);
    else if (task->TriggerTyep() == static_cast<int>(eTaskTriggerType::Drama))
    {
        const DRStory* story = DataTableUtility::GetDRStoryById(task->StoryID());
        if (story == nullptr)
            Platform::Log::Error("Task id:{0} is not find.", task->StoryID());
        else if (TaskSeams::Current().playStory)
        {
            // Starting the story closes every panel, this one included: touch nothing after.
            const std::weak_ptr<bool> alive = m_Alive;
            // When the story has closed the panel, OnClose has replaced m_Alive and the weak copy
            // is expired. Only the shared latch is touched then. If the panel is still there, the
            // code goes on and closes it below.
            TaskSeams::Current().playStory(story->ResID(), task->Id(), task->StoryID());
            if (alive.expired())
            {
                TaskMgr::canClick = true;
                return;
            }
        }
        else
            Platform::Log::Info("task {0}: no cutscene player for story {1}, going on", task->Id(), story->ResID());
    }
    // The latch has to be open first, since CloseSelf does nothing while it is closed. A task or
    // story missing from the tables is only logged and ends here as well.
    TaskMgr::canClick = true;
    CloseSelf();
}

void TaskPanelPresenter::PlayGiftAnim(bool isPlay)
{
    if (!isPlay) return;
    // ChapRewardResult opens the latch again, at once after a failure and with the reward pop-up
    // after a success.
    TaskMgr::canClick = false;
    TaskMgr::ChapterReward(TaskModel::Instance().m_ChapterId);
}

void TaskPanelPresenter::ChapRewardResult(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& result = static_cast<const ChapterRewardEventArgs&>(e);
    if (!result.isSuccess)
    {
        // the reward can be claimed again from a panel that takes taps
        _isPlayChapterAnim = false;
        TaskMgr::canClick = true;
        ShowCoins(UserInfoModel::Instance().TaskCoin);
        if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip("General.Tip.Connection_Lost");
        return;
    }
    // Taken out of the event before the wait: the action runs 1.25 seconds after this handler has
    // returned, when the event's arguments need no longer exist.
    SingleArrayItemInfoRefList rewards = result.SingleArrayItemInfoRefs;
    After(1.25f,
          [this, rewards]
          {
              CommonAwardData data;
              if (rewards) data.RewardList = *rewards;
              data.SpinePath = AssetUtility::GetPrefabAsset("GIftSpine", "Task");
              data.SkinName = "giftbox_4";
              if (UGUIComponent* ui = Framework::HasUGUI())
                  ui->OpenUI(UIName::CommonReward, UIConfig::UILayer::Panel, {}, std::any(data));
              TaskMgr::canClick = true;
              CloseSelf();
          });
}

void TaskPanelPresenter::ShowCostButton(int taskId, bool show)
{
    auto it = taskItemList.find(taskId);
    Platform::Engine* engine = Platform::Engine::Current();
    if (it == taskItemList.end() || engine == nullptr) return;
    Platform::SceneObject* item = engine->Resolve(it->second);
    if (item == nullptr) return;
    if (auto* binder = item->GetComponent<TaskItemPrefab>()) Show(binder->BtnClick, show);
}

void TaskPanelPresenter::StartLevelClose(Platform::EventSender, const Platform::EventArgsBase&)
{
    CloseSelf();
}

void TaskPanelPresenter::Close(Platform::EventSender, const Platform::EventArgsBase&)
{
    CloseSelf();
}

void TaskPanelPresenter::CloseSelf()
{
    // Refuses while a step is under way, so a caller that must close the panel opens the latch
    // first.
    if (!TaskMgr::canClick) return;
    UGUIComponent* ui = Framework::HasUGUI();
    // Read before closing, because afterwards the view no longer counts as open. A call on a panel
    // that is not open therefore does not bring the town's screen up again.
    const bool open = BaseView != nullptr && ui != nullptr && ui->IsOpenView(UIName::TaskPanel);
    PresenterBase::Close();
    // the town comes back behind the panel (a started cutscene plays there)
    if (open && TaskSeams::Current().showTownMainUI) TaskSeams::Current().showTownMainUI();
}

void TaskPanelPresenter::After(float seconds, std::function<void()> action)
{
    // Each delayed action is guarded twice. Its handle is kept so that OnClose can stop it, and it
    // holds a weak copy of m_Alive, so it does nothing if it still runs after the panel has
    // closed.
    m_Timer.push_back(TimerMgr::SetTimeout(
        [alive = std::weak_ptr<bool>(m_Alive), action = std::move(action)]
        {
            if (!alive.expired()) action();
        },
        seconds));
}

void TaskPanelPresenter::OnClose()
{
    for (RoutineHandle handle : m_Timer)
        TimerMgr::Stop(handle);
    m_Timer.clear();
    // A new token is made instead of just dropping the old one. Weak copies of the old one expire,
    // while a panel opened again from the same presenter can hand out working ones.
    m_Alive = std::make_shared<bool>(true);
    PresenterBase::OnClose();
    ClearItems();
    // Makes the next opening build its rows from the beginning, since the ones listed here are
    // gone.
    m_Built = false;
    roleItemList.clear();
    m_RoleItems.clear();
    m_PhotoItems.clear();
    _dramaItems.clear();
    dic.clear();
    _objects.clear();
    uiView = nullptr;
}
} // namespace Orvik
