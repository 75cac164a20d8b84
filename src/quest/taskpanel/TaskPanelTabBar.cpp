// The task panel's bottom tab bar and its roles, pictures and dramas tabs. Each tab's content
// is built once at open, and only when the tab is unlocked.
#include "config/ErrorCodeDesc.h"
#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRDrama.h"
#include "config/datatable/rows/DRPhoto.h"
#include "config/datatable/rows/DRRoletaskinfo.h"
#include "config/datatable/rows/DRStory.h"
#include "config/datatable/rows/DRTask.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/UserInfoModel.h"
#include "quest/taskpanel/TaskPanelPresenter.h"
#include "quest/taskpanel/TaskPanelTabs.h"
#include "quest/tasks/TaskMgr.h"
#include "quest/tasks/TaskSeams.h"
#include "ui/ViewHelp.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/nav/PageView.h"
#include "ui/nav/ScrollViewNevigation.h"
#include "ui/nav/UIDragEventPass.h"
#include "ui/util/UIHelp.h"

#include <algorithm>

namespace Orvik
{
namespace
{
using Platform::SceneObject;

// Shared by the roles and pictures tabs for their entry animation; the tab buttons use a
// controller of their own.
constexpr const char* ListController = "Assets/GameMain/UI/Animator/Task/TaskItem.controller";
// A picture whose spine name equals this one needs no loading: it shows the texture the stand had
// when the panel was built.
constexpr const char* StandingPhoto = "storyphoto_001_spine";

// Without a localization component the key itself is returned, so labels show the raw key instead
// of staying blank.
std::string Localized(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}

void PlaySound(int id)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, id);
}

void Tip()
{
    if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip("Task.Tip.Unlock");
}

// Passes null through, so a widget absent from the view can go straight into the helpers that
// accept a null node.
template <class T> SceneObject* ObjectOf(T* widget)
{
    return widget != nullptr ? widget->Object() : nullptr;
}

template <class T> void Show(T* widget, bool show)
{
    if (widget != nullptr) widget->Object()->SetActive(show);
}

// Reads the node's own active flag, not its parents', so the answer holds even while the whole tab
// is hidden. Several methods below use it to ask whether an item is locked or still carries a
// marker, which makes these flags state and not just looks. A missing widget counts as not shown.
template <class T> bool Shown(T* widget)
{
    return widget != nullptr && widget->Object()->ActiveSelf();
}

void SetText(Platform::TextLabel* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}

// Replaces whatever listeners the button had, so binding the same button again does not run the
// action twice per click.
void OnClick(Platform::Button* button, std::function<void()> action)
{
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->AddListener(std::move(action));
}

// Restarts the state from its beginning on layer 0, even if it is already playing. The animator
// has to be enabled here because PlayTabAnim switches off the animators of unselected tabs.
void PlayState(SceneObject* node, const char* controller, const char* state)
{
    if (node == nullptr) return;
    auto* animator = node->GetOrAddComponent<Platform::Animator>();
    if (animator->Controller() != controller) animator->SetController(controller);
    animator->SetEnabled(true);
    animator->Play(state, 0, 0.0f);
}

void SetScale(SceneObject* node, float scale)
{
    if (node != nullptr) node->SetLocalScale({scale, scale, scale});
}

// Returns null when there is no engine, no layout of that name, or the build fails. The init loops
// stop at the first null.
SceneObject* BuildTemplate(const std::string& name, SceneObject* parent)
{
    Platform::Engine* engine = Platform::Engine::Current();
    const UILayout* layout = UILayoutLibrary::Instance().GetTemplate(name);
    if (engine == nullptr || layout == nullptr) return nullptr;
    SceneObject* item = UILayoutLibrary::Instance().Build(*engine, *layout, parent);
    if (item != nullptr) TemplateRegistry::Instance().Attach(*item, name);
    return item;
}

// A copy keeps its place from the template, flattened onto the panel's plane.
void Place(SceneObject& item)
{
    item.SetLocalScale({1, 1, 1});
    const Platform::Vector3 world = item.Position();
    item.SetLocalPosition({world.x, world.y, 0});
}

// A missing store or table gives an empty list, so callers can loop without a check. The row
// pointers belong to the table, not to the caller.
template <class T> std::vector<const T*> AllRows()
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<T>() : nullptr;
    return table ? table->GetAllDataRows() : std::vector<const T*>();
}

bool HasNew(BotType kind, int id)
{
    return UserInfoModel::Instance().GetBotInList(static_cast<int>(kind), id);
}

void ClearNew(BotType kind, int id)
{
    UserInfoModel::Instance().SendClearBot(static_cast<int>(kind), id);
}

// The panel keeps node ids instead of pointers and looks each one up when it is needed. Callbacks
// and tweens can outlive a node, so each caller has to handle a null result.
SceneObject* Resolve(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr ? engine->Resolve(id) : nullptr;
}
} // namespace

// Animating the body leaves the root where the list put it. An item without such a body is
// animated as a whole.
SceneObject* TaskPanelPresenter::AnimObject(int id) const
{
    SceneObject* root = ItemRoot(id);
    if (root == nullptr) return nullptr;
    // the animator sits on the item's body, inside the root that the list places
    SceneObject* body = root->Find("_MomeBg");
    return body != nullptr ? body : root;
}

// The three lock flags are read once here and then decide everything else: which panels are built,
// which icons show a lock, and which tabs SetTab accepts. They must be set before the init calls.
// The item lists of a locked tab are not filled. The tasks tab, index 0, has no flag.
void TaskPanelPresenter::InitGroupTab()
{
    roleTabGrayed = TaskPanelTabs::IsLocked(1);
    photoTabGrayed = TaskPanelTabs::IsLocked(2);
    dramaTabGrayed = TaskPanelTabs::IsLocked(3);
    if (!roleTabGrayed) InitRolePanel();
    if (!photoTabGrayed) InitPhotoPanel();
    if (!dramaTabGrayed) InitDramaPanel();
    UpdateFuncGrayed();
}

// For each tab exactly one of the two is on: the icon when it is open, the lock when it is not.
void TaskPanelPresenter::UpdateFuncGrayed()
{
    if (uiView == nullptr) return;
    const std::pair<bool, std::pair<Platform::SpriteRenderer*, Platform::SpriteRenderer*>> tabs[] = {
        {roleTabGrayed, {uiView->RoleIcon, uiView->RoleLock}},
        {photoTabGrayed, {uiView->PhotoIcon, uiView->PhotoLock}},
        {dramaTabGrayed, {uiView->DramaIcon, uiView->DramaLock}}};
    for (const auto& [locked, widgets] : tabs)
    {
        Show(widgets.first, !locked);
        Show(widgets.second, locked);
    }
}

// Fills tabAnimator with the icons in slots 0 to 3 and the captions in slots 4 to 7, both in tab
// order. PlayTabAnim relies on this: tab 2 has its icon in slot 2 and its caption in slot 6.
// Reordering one half without the other would animate the wrong caption.
void TaskPanelPresenter::InitTabAnim()
{
    if (uiView == nullptr) return;
    SceneObject* nodes[] = {ObjectOf(uiView->TaskIcon),   ObjectOf(uiView->RoleIcon),  ObjectOf(uiView->PhotoIcon),
                            ObjectOf(uiView->DramaIcon),  ObjectOf(uiView->TaskTitle), ObjectOf(uiView->RoleTitle),
                            ObjectOf(uiView->PhotoTitle), ObjectOf(uiView->DramaTitle)};
    for (int i = 0; i < 8; ++i)
    {
        // A missing node leaves an empty id in its slot, not one from an earlier call.
        tabAnimator[i] = {};
        if (nodes[i] == nullptr) continue;
        auto* animator = nodes[i]->GetOrAddComponent<Platform::Animator>();
        if (animator->Controller() != TabController) animator->SetController(TabController);
        tabAnimator[i] = nodes[i]->Id();
    }
    SceneObject* bgs[] = {ObjectOf(uiView->TaskTabBg), ObjectOf(uiView->RoleTabBg), ObjectOf(uiView->PhotoTabBg),
                          ObjectOf(uiView->DramaTabBg)};
    for (int i = 0; i < 4; ++i)
        _tabBgs[i] = bgs[i] != nullptr ? bgs[i]->Id() : Platform::SceneObjectId{};
}

// The refresh comes first because the glow is added only to markers that are shown at this moment.
void TaskPanelPresenter::InitRedPoint()
{
    RedPointRefresh();
    if (uiView == nullptr) return;
    for (Platform::SpriteRenderer* red : {uiView->RoleRed, uiView->PhotoRed, uiView->DramaRed})
        if (Shown(red)) AddGlow(red->Object());
}

// The glow is sorted 500 above the panel's own depth: a panel at order 20 gives 520, and one
// without a depth component gives 500.
void TaskPanelPresenter::AddGlow(SceneObject* redPoint)
{
    if (redPoint == nullptr || !UIHelp) return;
    int order = 0;
    if (uiView != nullptr && uiView->GetObject() != nullptr)
        if (auto* depth = uiView->GetObject()->GetComponent<UIDepth>()) order = depth->order;
    UIHelp->CreateUIEffect(
        redPoint, RedPointGlow,
        [](SceneObject* glow) {
            glow->SetLocalPosition({0.5f, 2.5f, 0});
        },
        order + 500, RedPointGlowSize);
}

void TaskPanelPresenter::RefreshTabRedPoints()
{
    if (uiView == nullptr) return;
    Show(uiView->RoleRed, TaskPanelTabs::RedPoint(1));
    Show(uiView->PhotoRed, TaskPanelTabs::RedPoint(2));
    Show(uiView->DramaRed, TaskPanelTabs::RedPoint(3));
}

// Sender and arguments are ignored; the markers are worked out again from the current user data.
void TaskPanelPresenter::ReflushRedPoint(Platform::EventSender, const Platform::EventArgsBase&)
{
    RedPointRefresh();
}

// Besides the markers, this drops the tasks of type 3 once the user's trivia list is absent or
// empty.
void TaskPanelPresenter::RedPointRefresh()
{
    const bool trivia = UserInfoModel::Instance().Bot.TriviaBot && !UserInfoModel::Instance().Bot.TriviaBot->empty();
    // The list is rebuilt only if it exists already and still holds such a task. After the first
    // removal any_of finds none, so later refreshes leave the list alone instead of rebuilding it
    // each time.
    if (m_Built && !trivia &&
        std::any_of(m_TaskData.begin(), m_TaskData.end(), [](const DRTask* row) { return row->TaskType() == 3; }))
    {
        std::erase_if(m_TaskData, [](const DRTask* row) { return row->TaskType() == 3; });
        InitTaskList();
    }
    RefreshTabRedPoints();
}

// Expects an index from 0 to 3, which SetTab has checked, since it indexes the arrays directly. A
// locked tab returns at once, so the previously selected button keeps its look.
void TaskPanelPresenter::UpdateFuncBtnState(int index)
{
    if (uiView == nullptr) return;
    const bool locked[] = {false, roleTabGrayed, photoTabGrayed, dramaTabGrayed};
    if (locked[index]) return;
    Platform::Button* buttons[] = {uiView->TaslLang, uiView->RoleLang, uiView->PhotoLang, uiView->DramaLang};
    Platform::SpriteRenderer* marks[] = {uiView->TaslLangM, uiView->RoleLangM, uiView->PhotoLangM, uiView->DramaLangM};
    Platform::SpriteRenderer* plain[] = {uiView->TaskTabNoSelect, uiView->RoleTabNoSelect, uiView->PhotoTabNoSelect,
                                         uiView->DramaTabNoSelect};
    Platform::SpriteRenderer* reds[] = {nullptr, uiView->RoleRed, uiView->PhotoRed, uiView->DramaRed};
    for (int i = 0; i < 4; ++i)
    {
        // Locked tabs keep the look UpdateFuncGrayed gave them. With roles locked and index 2
        // chosen, tabs 0 and 3 turn plain, tab 1 is skipped and tab 2 is marked.
        if (i != index && locked[i]) continue;
        const bool selected = i == index;
        Show(marks[i], selected);
        Show(plain[i], !selected);
        if (buttons[i] != nullptr && UIHelp)
            if (auto* image = buttons[i]->Object()->GetComponent<Platform::SpriteRenderer>())
                UIHelp->LoadSprite(selected ? SelectIcon : NoSelectIcon, image, {}, false);
        // Only tabs being left or not chosen have their marker read again; the chosen tab's marker
        // is not touched here. The tasks tab has none, hence the null entry.
        if (!selected && reds[i] != nullptr) Show(reds[i], TaskPanelTabs::RedPoint(i));
    }
}

// Poses all four tabs for the given selection: the chosen one has a raised icon, a full-size
// caption and a background at 1.2, while the others have a lowered icon, no caption and a
// background at 1.
void TaskPanelPresenter::PlayTabAnim(int index)
{
    auto animatorOf = [](Platform::SceneObjectId id) -> Platform::Animator*
    {
        SceneObject* node = Resolve(id);
        return node != nullptr ? node->GetComponent<Platform::Animator>() : nullptr;
    };
    // a selected tab's icon stands raised over its caption
    constexpr Platform::Vector3 RaisedIcon{2, 25, 0};
    // The first call poses only the tasks tab, whatever index is passed, and plays nothing. It
    // expects the panel to open on tab 0.
    if (_isFirst)
    {
        // the panel opens with a still tasks tab
        for (int k : {0, 4})
            if (Platform::Animator* animator = animatorOf(tabAnimator[k])) animator->SetEnabled(false);
        if (SceneObject* icon = Resolve(tabAnimator[0])) icon->SetLocalPosition(RaisedIcon);
        SetScale(Resolve(tabAnimator[4]), 1.0f);
        SetScale(Resolve(_tabBgs[0]), 1.2f);
        _isFirst = false;
        return;
    }
    for (int j = 0; j < 4; ++j)
    {
        SceneObject* icon = Resolve(tabAnimator[j]);
        SceneObject* title = Resolve(tabAnimator[j + 4]);
        if (j == index)
        {
            PlayState(icon, TabController, "Ani_TaskIcon");
            PlayState(title, TabController, "Ani_TaskTitle");
            // the states' end poses: the stand-in animator moves nothing
            if (icon != nullptr) icon->SetLocalPosition(RaisedIcon);
            SetScale(title, 1.0f);
            SetScale(Resolve(_tabBgs[j]), 1.2f);
            continue;
        }
        // The animators go off before the pose is written, so that a running state cannot
        // overwrite the values set below.
        if (Platform::Animator* animator = animatorOf(tabAnimator[j])) animator->SetEnabled(false);
        if (Platform::Animator* animator = animatorOf(tabAnimator[j + 4])) animator->SetEnabled(false);
        if (icon != nullptr)
        {
            icon->SetLocalPosition({0, 0, 0});
            SetScale(icon, 1.0f);
        }
        // Zero scale hides the caption while its node stays active, ready for the title animation.
        SetScale(title, 0.0f);
        SetScale(Resolve(_tabBgs[j]), 1.0f);
    }
}

// For an index from 0 to 3 exactly one content area is active afterwards.
void TaskPanelPresenter::ShowArea(int index)
{
    if (uiView == nullptr) return;
    Show(uiView->TaskScroll, index == 0);
    Show(uiView->RoleContent, index == 1);
    Show(uiView->PhotoScroll, index == 2);
    Show(uiView->DramaScroll, index == 3);
}

void TaskPanelPresenter::MoveTaskItemsOut()
{
    // the next entry into the tasks tab slides them back in
    for (int id : m_ItemOrder)
        if (SceneObject* animated = AnimObject(id)) animated->SetLocalPosition({650, 0, 0});
}

// Entry point for a tab change. The button state comes first and refuses a locked tab by itself;
// then the lock is tested again for the tip. A refused tab therefore changes neither m_Tab nor the
// visible area. The tab animation runs last, after the content has been switched.
void TaskPanelPresenter::SetTab(int index)
{
    if (index < 0 || index > 3) return;
    UpdateFuncBtnState(index);
    const bool locked[] = {false, roleTabGrayed, photoTabGrayed, dramaTabGrayed};
    if (locked[index])
    {
        Tip();
        return;
    }
    m_Tab = index;
    switch (index)
    {
    case 0:
        ShowArea(0);
        PlayEnterAnim();
        break;
    case 1:
        // The first role is the one selected when the panel is built, so opening the tab counts as
        // having seen it. InitRoleItem hides that role's marker for the same reason.
        if (!roles.empty() && HasNew(BotType::RoleBot, roles.front()->Id()))
            ClearNew(BotType::RoleBot, roles.front()->Id());
        MoveTaskItemsOut();
        ShowArea(1);
        if (uiView != nullptr) PlayState(ObjectOf(uiView->RoleList1), ListController, "Ani_common_in");
        break;
    case 2:
        MoveTaskItemsOut();
        if (!_photos.empty() && HasNew(BotType::PhotoBot, _photos.front()->Id()))
            ClearNew(BotType::PhotoBot, _photos.front()->Id());
        ShowArea(2);
        if (uiView != nullptr) PlayState(ObjectOf(uiView->PhotoScroll), ListController, "Ani_common_in");
        // Goes back to the picture clicked last. If that one is locked, RefreshPhotoUI returns
        // early and the picture shown before stays.
        RefreshPhotoUI(photoIndex, true);
        break;
    case 3:
        MoveTaskItemsOut();
        // _dramaItems holds the cutscenes that were new when the panel was built. Each is reported
        // as seen and its lock is set opening.
        for (const auto& [id, item] : _dramaItems)
        {
            ClearNew(BotType::DramaBot, id);
            PlayUnLockAnim(Resolve(item));
        }
        // One sound covers all the locks that open together, and none is played when there is
        // nothing to open.
        if (!_dramaItems.empty()) PlaySound(62);
        ShowArea(3);
        // The flag limits the reversal to one run, because reversing a second time would bring
        // back the original order.
        if (!_dramaisSort)
        {
            _dramaisSort = true;
            ReverseDramaPages();
        }
        // Emptied so that the next entry into this tab does not replay the unlocking. The running
        // animations are unaffected, as they hold copies of the ids.
        _dramaItems.clear();
        break;
    }
    PlayTabAnim(index);
}

// Turns the child order of each page round, since later siblings are drawn on top, while keeping
// the positions.
void TaskPanelPresenter::ReverseDramaPages()
{
    if (uiView == nullptr || uiView->DramaContent == nullptr) return;
    // earlier cutscenes are drawn over later ones; the places stay as laid out
    for (SceneObject* page : uiView->DramaContent->Object()->Children())
    {
        auto* binder = page->GetComponent<GameMain::UGUI::DramaListPrefab>();
        if (binder == nullptr || binder->DramaItemC == nullptr) continue;
        // The order matters: the layout first gives every item its final place, then the fitter
        // and the group are switched off. If the group stayed on, it would lay the items out again
        // by their new sibling order.
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*binder->DramaItemC);
        SceneObject* items = binder->DramaItemC->Object();
        if (auto* fitter = items->GetComponent<Platform::ContentSizeFitter>()) fitter->SetEnabled(false);
        if (auto* group = items->GetComponent<Platform::LayoutGroup>()) group->SetEnabled(false);
        // Moving child i to the front for each i in turn reverses the list. A, B, C stays as it is
        // for i = 0, becomes B, A, C for i = 1 and C, B, A for i = 2.
        const int count = items->ChildCount();
        for (int i = 0; i < count; ++i)
            items->Child(i)->SetAsFirstSibling();
    }
}

// Roles

void TaskPanelPresenter::InitRolePanel()
{
    // roles and m_RoleItems run in parallel: item i shows row i, and the click handlers pass that
    // index for both.
    roles = TaskPanelTabs::RoleRows();
    roleItemList.clear();
    m_RoleItems.clear();
    if (uiView == nullptr || uiView->RoleList == nullptr) return;
    for (size_t i = 0; i < roles.size(); ++i)
    {
        SceneObject* item = BuildTemplate("RoleItem", uiView->RoleList->Object());
        // Stopping, rather than skipping the row, keeps the two lists aligned. The items built so
        // far still match the first rows, and the range checks use the shorter item list.
        if (item == nullptr) break;
        Place(*item);
        item->SetName(roles[i]->Lang());
        roleItemList[roles[i]->Id()] = item->Id();
        m_RoleItems.push_back(item->Id());
        InitRoleItem(*item, *roles[i], i == 0);
        const int index = static_cast<int>(i);
        OnClick(item->GetComponent<Platform::Button>(), [this, index] { RoleClick(index); });
    }
    RefreshRoleUI(0);
}

// Sets the look of one item from the task that unlocks it. The default icon is shown exactly when
// the role is locked, and RefreshRoleUI later reads the lock back from it, so the two must change
// together.
void TaskPanelPresenter::InitRoleItem(SceneObject& item, const DRRoletaskinfo& role, bool first)
{
    auto* binder = item.GetComponent<GameMain::UGUI::RoleItemPrefab>();
    if (binder == nullptr) return;
    const bool unlocked = TaskPanelTabs::IsUnlockedByTask(role.TaskId());
    if (unlocked && UIHelp)
        UIHelp->LoadSprite(UIHelp::GetSmallRoleImageUrlByName(role.Icon()), binder->RoleIcon, {}, true);
    // the first role's marker is cleared as the tab opens, so it never shows its own
    const bool red = !first && HasNew(BotType::RoleBot, role.Id());
    Show(binder->RedPoint, red);
    if (red) AddGlow(ObjectOf(binder->RedPoint));
    Show(binder->DefaultIcon, !unlocked);
    Show(binder->RoleIcon, unlocked);
    Show(binder->Selection, false);
}

void TaskPanelPresenter::RoleClick(int index)
{
    if (index < 0 || index >= static_cast<int>(m_RoleItems.size())) return;
    RefreshRoleUI(index);
    SceneObject* item = Resolve(m_RoleItems[static_cast<size_t>(index)]);
    auto* binder = item != nullptr ? item->GetComponent<GameMain::UGUI::RoleItemPrefab>() : nullptr;
    // The visible marker decides whether the clear request is sent. Hiding it right afterwards
    // means further clicks send nothing.
    if (binder != nullptr && Shown(binder->RedPoint))
    {
        ClearNew(BotType::RoleBot, roles[static_cast<size_t>(index)]->Id());
        Show(binder->RedPoint, false);
    }
}

// Selects a role and fills the detail side from its row. A locked role only brings up the tip,
// leaving the earlier selection and details in place.
void TaskPanelPresenter::RefreshRoleUI(int index)
{
    if (index < 0 || index >= static_cast<int>(m_RoleItems.size()) || uiView == nullptr) return;
    SceneObject* item = Resolve(m_RoleItems[static_cast<size_t>(index)]);
    auto* binder = item != nullptr ? item->GetComponent<GameMain::UGUI::RoleItemPrefab>() : nullptr;
    if (binder == nullptr) return;
    if (Shown(binder->DefaultIcon))
    {
        Tip();
        return;
    }
    PlaySound(5);
    const DRRoletaskinfo& role = *roles[static_cast<size_t>(index)];
    SetText(uiView->title1, Localized("Task.Role.Title1"));
    SetText(uiView->title2, Localized("Task.Role.Title2"));
    SetText(uiView->title3, Localized("Task.Role.Title3"));
    SetText(uiView->Lang, Localized(role.Lang()));
    SetText(uiView->job, Localized(role.Job()));
    SetText(uiView->profile, Localized(role.Profile()));
    if (UIHelp) UIHelp->LoadSprite(UIHelp::GetRoleImageUrlByName(role.Icon()), uiView->RoleHeadIcon, {}, true);
    // Sets the frame on every item, not just the new one, so the previous selection is cleared in
    // the same pass.
    for (size_t i = 0; i < m_RoleItems.size(); ++i)
        if (SceneObject* other = Resolve(m_RoleItems[i]))
            if (auto* b = other->GetComponent<GameMain::UGUI::RoleItemPrefab>())
                Show(b->Selection, static_cast<int>(i) == index);
}

// Pictures

void TaskPanelPresenter::InitPhotoPanel()
{
    // As with the roles, _photos and m_PhotoItems share one index, so the loop below stops at the
    // first item that cannot be built.
    _photos = TaskPanelTabs::PhotoRows();
    m_PhotoItems.clear();
    if (uiView == nullptr) return;
    if (uiView->PhotoSpine != nullptr)
    {
        SceneObject* stand = uiView->PhotoSpine->Object();
        auto* skeleton = stand->GetOrAddComponent<Platform::SkeletonAnimation>();
        // The data and the starting animation have to be set before Initialize, which starts the
        // stand from them.
        skeleton->SetDataAsset(PhotoSkeleton);
        skeleton->SetStartingAnimation("animation", true);
        skeleton->Initialize();
        photoGraphic = stand->Id();
        // the skeleton's own texture: the standing picture
        photoGraphicMainTexture = uiView->PhotoSpine->Sprite();
        if (photoGraphicMainTexture.empty()) photoGraphicMainTexture = AssetUtility::GetPhotoSpriteAsset(StandingPhoto);
    }
    // The caption's fade works through this group. RefreshPhotoUI and ShowPhotoText only look it
    // up and do not add it, so without this line the caption would not fade.
    if (uiView->PhotoText != nullptr) uiView->PhotoText->Object()->GetOrAddComponent<Platform::CanvasGroup>();
    if (uiView->PhotoContent == nullptr) return;
    for (size_t i = 0; i < _photos.size(); ++i)
    {
        SceneObject* item = BuildTemplate("PhotoItem", uiView->PhotoContent->Object());
        if (item == nullptr) break;
        Place(*item);
        item->SetName("photo" + std::to_string(_photos[i]->Id()));
        m_PhotoItems.push_back(item->Id());
        InitPhotoItem(*item, *_photos[i]);
        const int index = static_cast<int>(i);
        if (auto* binder = item->GetComponent<GameMain::UGUI::PhotoItemPrefab>())
            OnClick(binder->PhotoClick, [this, index] { PhotoClick(index); });
    }
    // The first picture is selected silently at open; later selections pass true and play the
    // sound.
    RefreshPhotoUI(0, false);
}

void TaskPanelPresenter::InitPhotoItem(SceneObject& item, const DRPhoto& photo)
{
    auto* binder = item.GetComponent<GameMain::UGUI::PhotoItemPrefab>();
    if (binder == nullptr) return;
    const bool unlocked = TaskPanelTabs::IsUnlockedByTask(photo.TaskId());
    if (unlocked && UIHelp)
        UIHelp->LoadSprite(UIHelp::GetPhotoImageUrlByName(photo.PhotoName()), binder->photoIcon, {}, true);
    const bool red = HasNew(BotType::PhotoBot, photo.Id());
    Show(binder->RedPoint, red);
    if (!unlocked && red) AddGlow(ObjectOf(binder->RedPoint));
    // These two are opposites and hold the lock state: RefreshPhotoUI refuses an item that shows
    // its default picture, and PhotoClick gives the tip when the real icon is hidden.
    Show(binder->defaultPhoto, !unlocked);
    Show(binder->photoIcon, unlocked);
    Show(binder->select, false);
}

void TaskPanelPresenter::PhotoClick(int index)
{
    if (index < 0 || index >= static_cast<int>(m_PhotoItems.size())) return;
    SceneObject* item = Resolve(m_PhotoItems[static_cast<size_t>(index)]);
    auto* binder = item != nullptr ? item->GetComponent<GameMain::UGUI::PhotoItemPrefab>() : nullptr;
    if (binder == nullptr) return;
    if (Shown(binder->RedPoint))
    {
        ClearNew(BotType::PhotoBot, _photos[static_cast<size_t>(index)]->Id());
        Show(binder->RedPoint, false);
    }
    if (!Shown(binder->photoIcon)) Tip();
    RefreshPhotoUI(index, true);
    photoIndex = index; // a locked picture is remembered too
}

// Selects an unlocked picture, puts it on the stand and fades its caption in. A locked picture, a
// bad index or a missing stand ends the call early.
void TaskPanelPresenter::RefreshPhotoUI(int index, bool playSound)
{
    if (index < 0 || index >= static_cast<int>(m_PhotoItems.size()) || uiView == nullptr) return;
    SceneObject* item = Resolve(m_PhotoItems[static_cast<size_t>(index)]);
    auto* binder = item != nullptr ? item->GetComponent<GameMain::UGUI::PhotoItemPrefab>() : nullptr;
    if (binder == nullptr || Shown(binder->defaultPhoto)) return;
    for (size_t i = 0; i < m_PhotoItems.size(); ++i)
        if (SceneObject* other = Resolve(m_PhotoItems[i]))
            if (auto* b = other->GetComponent<GameMain::UGUI::PhotoItemPrefab>())
                Show(b->select, static_cast<int>(i) == index);
    SceneObject* stand = Resolve(photoGraphic);
    auto* skeleton = stand != nullptr ? stand->GetComponent<Platform::SkeletonAnimation>() : nullptr;
    if (skeleton == nullptr) return;
    // The old caption disappears at once, so it is not seen beside the new picture; ShowPhotoText
    // brings the alpha back up.
    if (uiView->PhotoText != nullptr)
        if (auto* group = uiView->PhotoText->Object()->GetComponent<Platform::CanvasGroup>()) group->SetAlpha(0.0f);
    const DRPhoto& photo = *_photos[static_cast<size_t>(index)];
    if (photo.PhotoSpine() == StandingPhoto)
    {
        m_PhotoOverride = photoGraphicMainTexture;
        if (uiView->PhotoSpine != nullptr) uiView->PhotoSpine->SetSprite(m_PhotoOverride);
        ShowPhotoText(photo);
    }
    else if (UIHelp)
    {
        const int id = photo.Id();
        // The picture may arrive after this call has returned, so the callback keeps the row's id
        // and finds the row again instead of holding a reference to it.
        UIHelp->LoadSprite(
            AssetUtility::GetPhotoSpriteAsset(photo.PhotoSpine()), nullptr,
            [this, id, alive = std::weak_ptr<bool>(m_Alive)](const std::string& path)
            {
                // The alive test must come first. Once the presenter is gone, reading uiView would
                // go through a dangling this.
                if (alive.expired() || uiView == nullptr || path.empty()) return;
                _objects.push_back(path);
                m_PhotoOverride = path;
                if (uiView->PhotoSpine != nullptr) uiView->PhotoSpine->SetSprite(path);
                for (const DRPhoto* row : _photos)
                    if (row->Id() == id) ShowPhotoText(*row);
            },
            true);
    }
    // a fresh start of the stand with its new picture
    stand->SetActive(false);
    stand->SetActive(true);
    skeleton->Initialize();
    if (playSound) PlaySound(63);
}

void TaskPanelPresenter::ShowPhotoText(const DRPhoto& photo)
{
    if (uiView == nullptr || uiView->PhotoText == nullptr) return;
    uiView->PhotoText->SetText(Localized(photo.PhotoLang()));
    Platform::Engine* engine = Platform::Engine::Current();
    SceneObject* text = uiView->PhotoText->Object();
    if (engine == nullptr) return;
    const Platform::SceneObjectId id = text->Id();
    // The fade waits 0.4 seconds and then takes 0.6, so the caption is fully visible one second
    // after the call.
    engine->Tweens()
        .Float(0.0f, 1.0f, 0.6f,
               [id](float alpha)
               {
                   // Looked up on every step, because the caption can be destroyed while the tween
                   // is still running.
                   if (SceneObject* shown = Resolve(id))
                       if (auto* group = shown->GetComponent<Platform::CanvasGroup>()) group->SetAlpha(alpha);
               })
        .SetDelay(0.4f)
        .SetTarget(id);
}

// Dramas

void TaskPanelPresenter::InitDramaPanel()
{
    // Cleared first, since the rows are appended below and a second run would otherwise list every
    // cutscene twice.
    dic.clear();
    _dramaItems.clear();
    // Rows are grouped into pages by chapter, counted from zero: chapter 1 goes to page 0, chapter
    // 3 to page 2.
    for (const DRDrama* row : AllRows<DRDrama>())
        dic[row->Chapter() - 1].push_back(row);
    Platform::Engine* engine = Platform::Engine::Current();
    if (uiView == nullptr || engine == nullptr || uiView->DramaContent == nullptr) return;
    // page dots
    if (uiView->indexlist != nullptr && uiView->Toggle0 != nullptr)
    {
        SceneObject* dots = uiView->indexlist->Object();
        auto* group = dots->GetOrAddComponent<Platform::ToggleGroup>();
        for (size_t i = 0; i < dic.size(); ++i)
        {
            // One dot per page, copied from the first toggle. The copy is activated explicitly in
            // case the toggle it was copied from is inactive.
            SceneObject* dot = engine->Instantiate(*uiView->Toggle0->Object(), dots, false);
            dot->SetActive(true);
            dot->SetLocalScale({1, 1, 1});
            dot->SetName("toggle" + std::to_string(i));
            auto* toggle = dot->GetOrAddComponent<Platform::Toggle>();
            toggle->SetGroup(group);
            SceneObject* mark = dot->Find("Checkmark");
            const Platform::SceneObjectId markId = mark != nullptr ? mark->Id() : Platform::SceneObjectId{};
            // The check mark starts hidden and from then on follows its toggle through the
            // listener below.
            if (mark != nullptr) mark->SetActive(false);
            toggle->AddListener(
                [markId](bool on)
                {
                    if (SceneObject* m = Resolve(markId)) m->SetActive(on);
                });
        }
    }
    // The pager sits on the dramas area itself: that is where the pages' drag relay hands
    // sideways drags.
    SceneObject* content = uiView->DramaContent->Object();
    PageView* pager = nullptr;
    if (uiView->DramaScroll != nullptr)
    {
        SceneObject* pagerObject = uiView->DramaScroll->Object();
        auto* scroll = pagerObject->GetOrAddComponent<Platform::ScrollRect>();
        // The outer area scrolls only sideways and each page only up and down, so the two
        // directions do not compete for one drag.
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        scroll->SetContent(content->Id());
        if (SceneObject* viewport = content->Parent()) scroll->SetViewport(viewport->Id());
        pager = pagerObject->GetOrAddComponent<PageView>();
        if (uiView->indexlist != nullptr) pager->toggleList = uiView->indexlist->Object()->Id();
    }

    // Read once and used for the locks, the opening page, the bar and the scroll position, so that
    // all four agree.
    const TaskPanelTabs::DramaProgress progress = TaskPanelTabs::GetDramaProgress();
    int n = 0;
    for (const auto& [page, rows] : dic)
    {
        SceneObject* list = BuildTemplate("DramaList", content);
        if (list == nullptr) break;
        Place(*list);
        list->SetName("DramaList" + std::to_string(n++));
        auto* listBinder = list->GetComponent<GameMain::UGUI::DramaListPrefab>();
        SceneObject* holder =
            listBinder != nullptr && listBinder->DramaItemC ? listBinder->DramaItemC->Object() : nullptr;
        if (holder != nullptr)
        {
            // each page scrolls its own list
            auto* scroll = list->GetOrAddComponent<Platform::ScrollRect>();
            scroll->SetHorizontal(false);
            scroll->SetVertical(true);
            scroll->SetContent(holder->Id());
            if (SceneObject* viewport = holder->Parent()) scroll->SetViewport(viewport->Id());
            list->GetOrAddComponent<ScrollViewNevigation>();
            // a sideways drag on a page turns the page instead
            list->GetOrAddComponent<UIDragEventPass>()->m_direction = UIDragEventPass::Direction::Vertical;
        }
        for (const DRDrama* row : rows)
        {
            // Built under the content and then moved into the page's own list. When the page has
            // no such list, the item stays under the content.
            SceneObject* item = BuildTemplate("DramaItem", content);
            if (item == nullptr) break;
            if (holder != nullptr) item->SetParent(holder, true);
            Place(*item);
            // The name is a lookup key: DramaClick finds the item again by this exact text, so
            // both places must change together.
            item->SetName("Drama_" + std::to_string(row->Id()));
            auto* binder = item->GetComponent<GameMain::UGUI::DramaItemPrefab>();
            if (binder != nullptr) InitDramaItem(*binder, *row, progress.done);
            const int id = row->Id();
            OnClick(item->GetComponent<Platform::Button>(), [this, id] { DramaClick(id); });
        }
    }
    // Laid out now, so that the pages have their places before the pager jumps to one of them.
    if (auto* rect = content->GetComponent<Platform::RectTransform>())
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);

    // the page of the first cutscene still locked by progress, or the last one when none is
    m_DramaPage = progress.next == 0 ? std::max(0, static_cast<int>(dic.size()) - 1) : progress.page;
    // The page number is never negative. Five pages with nothing locked give page 4, and no pages
    // at all give max(0, -1), which is 0.
    if (pager != nullptr) pager->pageTo(m_DramaPage);

    const int max = progress.BarMax();
    // std::clamp needs an upper bound that is not below the lower one, so a negative maximum is
    // raised to 0 first.
    const int value = std::clamp(progress.BarValue(), 0, std::max(max, 0));
    SetText(uiView->DramaBarPercent, std::to_string(value) + "/" + std::to_string(max));
    // The full bar is 434 wide: 3 of 12 gives 108.5. A maximum of 0 shows a full bar and also
    // avoids dividing by zero.
    if (uiView->DramaBarFill != nullptr && uiView->DramaBar != nullptr)
        if (auto* fill = uiView->DramaBarFill->Object()->GetComponent<Platform::RectTransform>())
            fill->SetSizeDelta({max > 0 ? 434.0f * float(value) / float(max) : 434.0f, 30.0f});

    // There can be fewer pages than chapters if a page failed to build, so the index is checked
    // before the child is taken.
    if (uiView->GetObject() != nullptr && m_DramaPage < content->ChildCount())
        if (auto* nav = content->Child(m_DramaPage)->GetComponent<ScrollViewNevigation>())
            nav->Nevigate(progress.position, false, 0.0f);
}

// A new cutscene is first drawn as locked even if progress has reached it, so that the lock can be
// seen opening later.
void TaskPanelPresenter::InitDramaItem(GameMain::UGUI::DramaItemPrefab& item, const DRDrama& row, int done)
{
    if (UIHelp) UIHelp->LoadSprite(UIHelp::GetDramaImageUrlByName(row.Texture()), item.DramaIcon, {}, true);
    const bool fresh = HasNew(BotType::DramaBot, row.Id());
    // Reaching the threshold is enough: with a threshold of 3, two done is locked and three done
    // is open.
    const bool locked = fresh || done < TaskPanelTabs::Threshold(row);
    Show(item.Play, !locked);
    Show(item.DramaMask, locked);
    Show(item.Lock, locked);
    if (item.Lock != nullptr && item.Lock->Object()->ChildCount() > 0)
    {
        // the lock rests until the tab shows it opening
        auto* skeleton = item.Lock->Object()->Child(0)->GetOrAddComponent<Platform::SkeletonAnimation>();
        skeleton->SetDataAsset(DramaLockSkeleton);
        skeleton->SetStartingAnimation("idle", true);
        skeleton->Initialize();
        // A time scale of 0 freezes the idle animation, so it never completes. PlayUnLockAnim sets
        // it running again.
        skeleton->SetTimeScale(0.0f);
    }
    if (fresh)
    {
        // playable already; it waits for its unlock animation
        _dramaItems[row.Id()] = item.Object()->Id();
        // DramaClick reads the lock from this mask, so hiding it makes the item playable while the
        // closed lock is still drawn over it.
        Show(item.DramaMask, false);
    }
}

// Runs in two stages: the idle loop is released and allowed to finish once, then "open" plays, and
// only when that ends does the lock give way to the play button. An item without a lock skeleton
// is left as it is.
void TaskPanelPresenter::PlayUnLockAnim(SceneObject* item)
{
    auto* binder = item != nullptr ? item->GetComponent<GameMain::UGUI::DramaItemPrefab>() : nullptr;
    if (binder == nullptr || binder->Lock == nullptr || binder->Lock->Object()->ChildCount() == 0) return;
    SceneObject* spine = binder->Lock->Object()->Child(0);
    auto* skeleton = spine->GetComponent<Platform::SkeletonAnimation>();
    if (skeleton == nullptr) return;
    const Platform::SceneObjectId itemId = item->Id();
    const Platform::SceneObjectId spineId = spine->Id();
    // The handler needs its own number to remove itself, but gets it only after it has been added.
    // The shared integer carries it in; -1 means not registered.
    auto first = std::make_shared<int>(-1);
    *first = skeleton->AddCompleteHandler(
        [first, spineId, itemId](Platform::TrackEntry&)
        {
            SceneObject* s = Resolve(spineId);
            auto* skel = s != nullptr ? s->GetComponent<Platform::SkeletonAnimation>() : nullptr;
            if (skel == nullptr || *first < 0) return;
            // Removed on its first call, because it would otherwise run again at later completions
            // and start "open" anew.
            skel->RemoveHandler(*first);
            *first = -1;
            auto second = std::make_shared<int>(-1);
            *second = skel->AddCompleteHandler(
                [second, spineId, itemId](Platform::TrackEntry& entry)
                {
                    // Completions of other animations are ignored, so a last one from the idle
                    // loop cannot open the item early.
                    if (entry.AnimationName() != "open" || *second < 0) return;
                    if (SceneObject* sp = Resolve(spineId))
                        if (auto* k = sp->GetComponent<Platform::SkeletonAnimation>()) k->RemoveHandler(*second);
                    *second = -1;
                    SceneObject* shown = Resolve(itemId);
                    auto* b = shown != nullptr ? shown->GetComponent<GameMain::UGUI::DramaItemPrefab>() : nullptr;
                    if (b == nullptr) return;
                    Show(b->Lock, false);
                    Show(b->Play, true);
                    if (Platform::Engine* engine = Platform::Engine::Current(); engine != nullptr && b->DramaMask)
                        engine->Tweens().Fade(b->DramaMask, 0.0f, 0.2f);
                });
            skel->SetAnimation(0, "open", false);
        });
    // Time starts last, when the first handler is already in place to catch the end of the idle
    // loop.
    skeleton->SetTimeScale(1.0f);
}

// Replays a cutscene. Everything that can refuse the click is tested before the panel closes, so a
// refused click leaves the panel open.
void TaskPanelPresenter::DramaClick(int dramaId)
{
    if (uiView == nullptr || uiView->DramaContent == nullptr) return;
    SceneObject* item = nullptr;
    // Searches the pages by item name, since the cutscene may be on any of them and the sibling
    // order changes once the tab has been opened.
    for (SceneObject* page : uiView->DramaContent->Object()->Children())
        if (auto* list = page->GetComponent<GameMain::UGUI::DramaListPrefab>(); list != nullptr && list->DramaItemC)
            if (SceneObject* found = list->DramaItemC->Object()->Find("Drama_" + std::to_string(dramaId))) item = found;
    auto* binder = item != nullptr ? item->GetComponent<GameMain::UGUI::DramaItemPrefab>() : nullptr;
    if (binder == nullptr) return;
    if (Shown(binder->DramaMask))
    {
        Tip();
        return;
    }
    const DRDrama* row = nullptr;
    for (const DRDrama* candidate : AllRows<DRDrama>())
        if (candidate->Id() == dramaId) row = candidate;
    const DRStory* story = row != nullptr ? DataTableUtility::GetDRStoryById(row->StoryID()) : nullptr;
    if (story == nullptr)
    {
        // nothing to replay: the panel stays as it is
        Platform::Log::Error("Drama id:{0} has no story to replay", dramaId);
        return;
    }
    if (!TaskMgr::canClick) return;
    // The panel closes before the story starts. The lines after this use only the drama id and the
    // story row, not the view.
    CloseSelf();
    ClearNew(BotType::TriviaBot, dramaId);
    SEAM(TaskSeams::Current(), playStory)(story->ResID(), -1, -1);
    PlaySound(61);
}
} // namespace Orvik
