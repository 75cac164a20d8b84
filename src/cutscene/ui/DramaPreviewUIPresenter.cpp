/*
 * Runs the developer preview panel, which has a story area and a furniture area, with one in front
 * at a time. On the story side, file names are listed with the titles and chapters players know;
 * choosing a row enables Play, and Play passes the file's bytes to the cutscene runner. On the
 * furniture side, table rows are grouped by room, the ids picked in _selectList survive a redraw
 * of the cells, and ApplySkin asks the town to load each picked id and then puts a skin on it.
 * Init must read the button colours and make the story list before it opens the first tab, which
 * uses both.
 */
#include "cutscene/ui/DramaPreviewUIPresenter.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRChapter.h"
#include "config/datatable/rows/DRFurnituregroup.h"
#include "config/datatable/rows/DRMapskin.h"
#include "config/datatable/rows/DRStory.h"
#include "config/datatable/rows/DRTask.h"
#include "cutscene/behaviour/DramaWorld.h"
#include "cutscene/runner/CinemaRunRoot.h"
#include "cutscene/runner/DramaHelper.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/DataTableComponent.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/generated/UguiIPrefabName.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/list/TemplateList.h"
#include "ui/list/UILoopScrollView.h"

#include <algorithm>
#include <memory>
#include <set>

namespace Orvik
{
namespace
{
// Shared by all instances of the panel and separate from the presenter's life, so a folder set at
// start-up is there when the panel opens later.
std::unique_ptr<DramaPreviewFiles>& PreviewFiles()
{
    static std::unique_ptr<DramaPreviewFiles> s_Files;
    return s_Files;
}

// The folder set at start-up, else (set before the engine knew its folders) the engine's own
// data folder, developer mode and content roots as they are now.
DramaPreviewFiles* CurrentPreviewFiles()
{
    std::unique_ptr<DramaPreviewFiles>& files = PreviewFiles();
    const Platform::Engine* engine = Platform::Engine::Current();
    if ((files == nullptr || files->Folder().empty()) && engine != nullptr &&
        !engine->GetFolders().persistentData.empty())
        files =
            std::make_unique<DramaPreviewFiles>(engine->GetFolders().persistentData, engine->IsDeveloperMode(),
                                                DramaPreviewFiles::ShippedFolders(engine->GetFolders().contentRoots));
    // May be null when no folder was set and the engine has no data folder to offer; the story
    // list is then empty and Play does nothing.
    return files.get();
}

// Lets the callers pass view fields that may be unset: a null component gives a null object, which
// they test once.
Platform::SceneObject* ObjectOf(Platform::Component* c)
{
    return c != nullptr ? c->Object() : nullptr;
}

void OnClick(Platform::Component* c, std::function<void()> action)
{
    // View fields arrive as plain components; one that is null or not a button is left unwired.
    auto* button = dynamic_cast<Platform::Button*>(c);
    // Leaving here keeps a layout without this button usable, as the other buttons are still wired
    // by their own calls.
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->AddListener(std::move(action));
}

bool IsOpen(Platform::Component* c)
{
    return ObjectOf(c) != nullptr && ObjectOf(c)->ActiveSelf();
}

// A laid-out box is placed by its anchored position (its layout would undo a local one).
void Place(Platform::SceneObject* o, Platform::Vector2 at)
{
    if (auto* rect = o->GetComponent<Platform::RectTransform>())
        rect->SetAnchoredPosition(at);
    else
        o->SetLocalPosition({at.x, at.y, 0.0f});
}

std::string InPlayersLanguage(const std::string& key)
{
    // Without localization the key itself is returned, so the row still shows some text.
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}

// The name of a chapter as its task panel shows it, from its first row; empty for none.
std::string ChapterName(int chapter)
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store != nullptr ? store->GetDataTable<DRChapter>() : nullptr;
    if (table != nullptr)
        for (const DRChapter* row : table->GetAllDataRows())
            if (row->Chapter() == chapter && !row->NameKey().empty()) return InPlayersLanguage(row->NameKey());
    return {};
}

// A story file as a player knows it: the name of the task that plays it (the story table's
// ResID is the file's stem) and the chapter that task belongs to, in the player's language;
// empty for a file no task plays (a developer's own script).
DramaPreviewUIPresenter::StoryLabel LabelOf(const std::string& file)
{
    // Only the last extension is dropped: "intro.txt" gives "intro", and "a.b.txt" gives "a.b".
    // The result must equal the ResID exactly.
    const std::string stem = std::filesystem::path(file).stem().string();
    // The first task in table order that matches and has a name wins, so a story used by several
    // tasks shows one title. This walks the task table once per file, which is why
    // ShowListBtnClick keeps the labels and rows do not look them up while scrolling.
    for (const DRTask* task : DataTableUtility::GetAllTaskData())
        if (const DRStory* story = task != nullptr ? DataTableUtility::GetDRStoryById(task->StoryID()) : nullptr)
            if (story->ResID() == stem && !task->Name().empty())
                return {InPlayersLanguage(task->Name()), ChapterName(task->ChapterID())};
    return {};
}

// How far a story row's title stands over the row's middle, its chapter under it (the row's
// layout lays it there; a row with no second line centres its title).
constexpr float TitleRise = 16.0f;

// The buttons' "off" grey.
constexpr Platform::Color OffButton{0.541f, 0.565f, 0.608f, 1.0f};

// A tab whose area is not the one in front rests in the top bar's slate.
constexpr Platform::Color RestingTab{0.35f, 0.42f, 0.58f, 1.0f};
} // namespace

// Replaces the shared reader. When no engine is running yet, the default content roots are used to
// find the shipped stories.
void DramaPreviewUIPresenter::SetFolder(std::filesystem::path dataFolder, bool developerMode)
{
    const Platform::Engine* engine = Platform::Engine::Current();
    PreviewFiles() = std::make_unique<DramaPreviewFiles>(
        std::move(dataFolder), developerMode,
        DramaPreviewFiles::ShippedFolders(engine != nullptr ? engine->GetFolders().contentRoots
                                                            : Platform::Folders::DefaultContentRoots()));
}

void DramaPreviewUIPresenter::Register()
{
    // The registry gets a factory and not an object, so each call of it makes a presenter with
    // fresh state.
    PresenterRegistry::Register(UIName::DramaPreviewUI, [] { return std::make_unique<DramaPreviewUIPresenter>(); });
}

void DramaPreviewUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type leaves _view null; the methods below test for that and do without the
    // view.
    _view = dynamic_cast<GameMain::UGUI::DramaPreviewUI*>(view);
}

void DramaPreviewUIPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (_view == nullptr) return;
    OnClick(_view->ShowListBtn, [this] { ShowListBtnClick(); });
    OnClick(_view->Check, [this] { CheckClick(); });
    OnClick(_view->Close, [this] { CloseClick(); });
    OnClick(_view->HideButton, [this] { HideButtonClick(); });
    OnClick(_view->ShowFurnitureBtn, [this] { ShowFurnitureBtnClick(); });
    OnClick(_view->FurnitureClose, [this] { FurnitureCloseClick(); });
    OnClick(_view->BtnChooseAll, [this] { BtnChooseAllClick(); });
    OnClick(_view->BtnCancel, [this] { BtnCancelClick(); });
    OnClick(_view->BtnSkin1, [this] { BtnSkin1Click(); });
    OnClick(_view->BtnSkin2, [this] { BtnSkin2Click(); });
    OnClick(_view->BtnSkin3, [this] { BtnSkin3Click(); });
    OnClick(_view->BtnUnlock, [this] { BtnUnlockClick(); });
    OnClick(_view->Unlock, [this] { UnlockClick(); });
    OnClick(_view->OneChange, [this] { OneChangeClick(); });
    // The colours drawn in the layout are saved as the "picked" and "playable" colours. This must
    // come before ShowListBtnClick, which repaints these same images; read later, they could give
    // back the grey or the slate.
    if (Platform::SceneObject* tab = ObjectOf(_view->ShowListBtn))
        if (auto* image = tab->GetComponent<Platform::SpriteRenderer>()) m_PickedTab = image->GetColor();
    if (Platform::SceneObject* play = ObjectOf(_view->Check))
        if (auto* image = play->GetComponent<Platform::SpriteRenderer>()) m_PlayColour = image->GetColor();
    // The list has to exist before the first listing, because ShowListBtnClick skips a null list
    // and the rows would stay empty.
    MakeStoryList();
    // The panel opens on its first tab, the stories listed.
    ShowListBtnClick();
}

void DramaPreviewUIPresenter::SetPlayable(bool playable)
{
    // Play has nothing to play until a story is chosen: greyed and deaf until then.
    if (_view == nullptr || _view->Check == nullptr) return;
    // The button is switched off as well as greyed, so its look and its behaviour change together.
    _view->Check->SetInteractable(playable);
    if (auto* image = _view->Check->Object()->GetComponent<Platform::SpriteRenderer>())
        image->SetColor(playable ? m_PlayColour : OffButton);
}

// Works out the tab colours from which areas are open now, so it has to run after the areas are
// switched. Furniture wins if both are open, and with both closed the two tabs rest.
void DramaPreviewUIPresenter::MarkTabs()
{
    if (_view == nullptr) return;
    const bool furniture = IsOpen(_view->FurnitureDk);
    const bool stories = !furniture && IsOpen(_view->PreviewDk);
    const auto paint = [](Platform::Component* tab, Platform::Color colour)
    {
        if (Platform::SceneObject* o = ObjectOf(tab))
            if (auto* image = o->GetComponent<Platform::SpriteRenderer>()) image->SetColor(colour);
    };
    paint(_view->ShowListBtn, stories ? m_PickedTab : RestingTab);
    paint(_view->ShowFurnitureBtn, furniture ? m_PickedTab : RestingTab);
}

void DramaPreviewUIPresenter::ShowListBtnClick()
{
    // The file list is about to be replaced, so an old index could point at another story; the
    // choice is dropped first.
    _currentSelect = -1;
    _fileList = CurrentPreviewFiles() != nullptr ? CurrentPreviewFiles()->List() : std::vector<std::string>{};
    // m_Labels runs parallel to _fileList: entry i of one belongs to entry i of the other. Both
    // are filled before ShowList, because LoopScroll reads them when it fills a row.
    m_Labels.clear();
    for (const std::string& file : _fileList)
        m_Labels.push_back(LabelOf(file));
    if (m_List != nullptr) m_List->ShowList(static_cast<int>(_fileList.size()));
    SetPlayable(false);
    // The stories are in front again, so closing the furniture area later has nothing to bring
    // back.
    m_StoriesBehind = false;
    if (_view != nullptr)
    {
        if (Platform::SceneObject* dk = ObjectOf(_view->PreviewDk)) dk->SetActive(true);
        if (Platform::SceneObject* dk = ObjectOf(_view->FurnitureDk)) dk->SetActive(false);
    }
    MarkTabs();
}

void DramaPreviewUIPresenter::MakeStoryList()
{
    // One story a row in a clipped scroll view; the list lends rows only to those in sight.
    Platform::SceneObject* view = _view != nullptr ? ObjectOf(_view->PreviewScroll) : nullptr;
    auto* rect = view != nullptr ? view->GetComponent<Platform::RectTransform>() : nullptr;
    // The list calls back with a cell and a position, and LoopScroll fills the cell. The callback
    // holds this, so the list must not outlive the presenter; OnClose lets go of it.
    m_List = MakeTemplateList(rect, static_cast<int32_t>(UguiIPrefabName::DramaPreviewItem), "DramaPreviewItem", 1,
                              0.0f, [this](Platform::SceneObject* cell, int position) { LoopScroll(cell, position); });
}

void DramaPreviewUIPresenter::LoopScroll(Platform::SceneObject* cell, int position)
{
    auto* row = cell != nullptr ? cell->GetComponent<GameMain::UGUI::DramaPreviewItemPrefab>() : nullptr;
    // Positions start at 1 and the vectors at 0: position 1 shows file 0, and position 0 becomes
    // -1 and is turned away.
    const int index = position - 1;
    if (row == nullptr || index < 0 || index >= static_cast<int>(_fileList.size())) return;
    // The story's title over its chapter; a file no task plays shows its name alone, centred.
    const size_t at = static_cast<size_t>(index);
    const StoryLabel label = at < m_Labels.size() ? m_Labels[at] : StoryLabel{};
    const std::string under = label.title.empty() ? std::string() : label.chapter;
    if (row->Name != nullptr)
    {
        row->Name->SetText(label.title.empty() ? _fileList[at] : label.title);
        // Only the height changes and x is kept. It is set in both cases because a reused row may
        // still stand at the height of the story it showed before.
        if (auto* rect = row->Name->Object()->GetComponent<Platform::RectTransform>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, under.empty() ? 0.0f : TitleRise});
    }
    if (row->Chapter != nullptr)
    {
        row->Chapter->SetText(under);
        row->Chapter->Object()->SetActive(!under.empty());
    }
    // The tick is set from _currentSelect each time a row is filled, so a chosen story that
    // scrolls out of sight and back is ticked again.
    if (row->Check != nullptr && row->Check->Object() != nullptr)
        row->Check->Object()->SetActive(index == _currentSelect);
    // A reused row chooses only the story it shows now.
    OnClick(row->Btn, [this, index] { Select(index); });
}

void DramaPreviewUIPresenter::Select(int index)
{
    if (index < 0 || index >= static_cast<int>(_fileList.size())) return;
    _currentSelect = index;
    SetPlayable(true);
    // The rows in sight are named by their 0-based index.
    Platform::SceneObject* view = _view != nullptr ? ObjectOf(_view->PreviewScroll) : nullptr;
    Platform::SceneObject* content = view != nullptr ? view->Find("Content") : nullptr;
    if (content == nullptr) return;
    // Ticks are updated in place without filling the rows again. For index 3 the cell named "3"
    // gets its tick and the other cells lose theirs, which also clears the row chosen before.
    for (int i = 0; i < content->ChildCount(); ++i)
        if (Platform::SceneObject* cell = content->Child(i))
            if (Platform::SceneObject* check = cell->FindDeep("_Check"))
                check->SetActive(cell->Name() == std::to_string(index));
}

void DramaPreviewUIPresenter::CheckClick()
{
    // _currentSelect is -1 after a fresh listing, so this stops a call that comes before a choice.
    if (_currentSelect < 0 || _currentSelect >= static_cast<int>(_fileList.size()) || CurrentPreviewFiles() == nullptr)
        return;
    const std::optional<std::string> bytes =
        CurrentPreviewFiles()->Read(_fileList[static_cast<size_t>(_currentSelect)]);
    if (!bytes) return; // refused or unreadable (logged); the list stays open
    // The runner is given a view into bytes, which stays alive until the end of this method, after
    // the list has closed.
    CinemaRunRoot::Instance().OnPlayInitial(std::string_view(*bytes));
    CloseClick();
}

// Hides the story area but keeps the listing and the choice; the next ShowListBtnClick replaces
// both.
void DramaPreviewUIPresenter::CloseClick()
{
    if (_view != nullptr)
        if (Platform::SceneObject* dk = ObjectOf(_view->PreviewDk)) dk->SetActive(false);
    MarkTabs();
}

void DramaPreviewUIPresenter::HideButtonClick()
{
    if (_view == nullptr) return;
    // Flips the panel's own active state, so the same button hides it and brings it back.
    if (Platform::SceneObject* panel = ObjectOf(_view->Panel)) panel->SetActive(!panel->ActiveSelf());
}

DramaPreviewUIPresenter::FurnitureGroups DramaPreviewUIPresenter::InitFurData(ShowType showType)
{
    // The ids that have at least one skin row are gathered once, so the loop below can test each
    // group without walking the skin table again.
    std::set<int> skinned;
    for (const DRMapskin* row : DataTableUtility::GetAllMapskins())
        if (row != nullptr) skinned.insert(row->FurnitureID());
    FurnitureGroups groups;
    for (const DRFurnituregroup* row : DataTableUtility::GetAllFurnituregroups())
    {
        if (row == nullptr) continue;
        // The room is entered before the group is tested, so a room with nothing to list still
        // gets its place in roomOrder. The order is therefore the same for both show types, and
        // room buttons built under one still fit the other.
        auto [it, added] = groups.byRoom.try_emplace(row->RoomType());
        if (added) groups.roomOrder.push_back(row->RoomType());
        const int effect = row->RoomEffectType();
        // The normal list takes effect types up to 3 except -1: 2 is listed, -1 and 4 are not. The
        // other list ignores the effect type and takes groups that have a skin.
        const bool listed = showType == ShowType::Normal ? effect <= 3 && effect != -1 : skinned.count(row->Id()) != 0;
        if (listed) it->second.push_back(row->Id());
    }
    return groups;
}

std::string DramaPreviewUIPresenter::FurnitureIconPath(int groupId)
{
    // Wide arithmetic: a table id near the int limit must not wrap into another icon's name.
    const long long icon = static_cast<long long>(groupId) * 100 + 100001;
    return AssetUtility::GetOrvFurnitureIcon(std::to_string(icon));
}

std::string DramaPreviewUIPresenter::FurnitureRowPicture(int groupId)
{
    std::string icon = FurnitureIconPath(groupId);
    const Platform::Engine* engine = Platform::Engine::Current();
    // With no engine the icon path goes back unchecked. It is also the answer when neither picture
    // exists, so the caller gets a path in each case.
    if (engine == nullptr || engine->Assets().Exists(icon)) return icon;
    // The art has no icon of that name: the row shows the piece as the town draws it.
    std::string town = SEAM(Drama::DramaWorld::Instance(), furniturePicture).Or(std::string{}, groupId);
    return !town.empty() && engine->Assets().Exists(town) ? town : icon;
}

const std::vector<int>& DramaPreviewUIPresenter::ShownGroups() const
{
    // A room with no entry gives this shared empty list, so a reference can be returned in both
    // cases. A reference into m_Groups is good only until InitFurData's next result is stored
    // there.
    static const std::vector<int> s_None;
    const auto it = m_Groups.byRoom.find(m_SkinGroup);
    return it != m_Groups.byRoom.end() ? it->second : s_None;
}

void DramaPreviewUIPresenter::ShowFurnitureBtnClick()
{
    // The groups come first: the room buttons are made from roomOrder and the cells from byRoom.
    m_Groups = InitFurData(_showType);
    BuildRoomButtons();
    RefreshFurniture();
    if (_view == nullptr) return;
    // One area at a time: the story list steps behind (its clipped rows would draw through the
    // furniture area) and comes back when the furniture closes.
    if (Platform::SceneObject* stories = ObjectOf(_view->PreviewDk); stories != nullptr && stories->ActiveSelf())
    {
        // Set only when the stories were open. A second press finds them already hidden and leaves
        // the flag as it was, so they still come back on close.
        m_StoriesBehind = true;
        stories->SetActive(false);
    }
    if (Platform::SceneObject* dk = ObjectOf(_view->FurnitureDk)) dk->SetActive(true);
    if (Platform::SceneObject* skin = ObjectOf(_view->Skin)) skin->SetActive(false);
    if (Platform::SceneObject* apply = ObjectOf(_view->BtnUnlock)) apply->SetActive(true);
    MarkTabs();
}

void DramaPreviewUIPresenter::FurnitureCloseClick()
{
    if (_view != nullptr)
    {
        if (Platform::SceneObject* dk = ObjectOf(_view->FurnitureDk)) dk->SetActive(false);
        if (Platform::SceneObject* stories = ObjectOf(_view->PreviewDk); stories != nullptr && m_StoriesBehind)
            stories->SetActive(true);
    }
    // Cleared after use, so the stories return once and a later close does not reopen a list that
    // was shut in between.
    m_StoriesBehind = false;
    MarkTabs();
}

void DramaPreviewUIPresenter::SelectRoom(int roomType)
{
    m_SkinGroup = roomType;
    // Clears the choices and redraws the cells for the new room, so ids picked in one room are not
    // carried into the next.
    BtnCancelClick();
}

void DramaPreviewUIPresenter::ToggleFurniture(int groupId)
{
    // Choose-all may hold an id twice; one tap takes one copy away and hides the mark.
    const auto it = std::find(_selectList.begin(), _selectList.end(), groupId);
    const bool held = it != _selectList.end();
    if (held)
        _selectList.erase(it);
    else
        _selectList.push_back(groupId);
    // Only the mark on the matching cells changes, so the cells are not built again for one tap.
    // An id whose object is gone is skipped.
    Platform::Engine* engine = Platform::Engine::Current();
    for (const auto& [id, cell] : m_FurnitureCells)
        if (id == groupId)
            if (Platform::SceneObject* o = engine != nullptr ? engine->Resolve(cell) : nullptr)
                if (Platform::SceneObject* check = o->FindDeep("_Check")) check->SetActive(!held);
}

void DramaPreviewUIPresenter::BtnChooseAllClick()
{
    const std::vector<int>& shown = ShownGroups();
    // The shown ids are added to the choices without a test for those already held; the refresh
    // then ticks the cells from the list.
    _selectList.insert(_selectList.end(), shown.begin(), shown.end());
    RefreshFurniture();
}

void DramaPreviewUIPresenter::BtnCancelClick()
{
    _selectList.clear();
    RefreshFurniture();
}

// Goes back to the normal list. The room and the choices stay as they are, and the refresh
// rebuilds the cells from the new groups.
void DramaPreviewUIPresenter::UnlockClick()
{
    _showType = ShowType::Normal;
    m_Groups = InitFurData(_showType);
    RefreshFurniture();
    if (_view == nullptr) return;
    if (Platform::SceneObject* skin = ObjectOf(_view->Skin)) skin->SetActive(false);
    if (Platform::SceneObject* apply = ObjectOf(_view->BtnUnlock)) apply->SetActive(true);
}

// Shows only furniture that has skins, and swaps the BtnUnlock object for the Skin one;
// UnlockClick does the reverse.
void DramaPreviewUIPresenter::OneChangeClick()
{
    _showType = ShowType::OneThree;
    m_Groups = InitFurData(_showType);
    RefreshFurniture();
    if (_view == nullptr) return;
    if (Platform::SceneObject* skin = ObjectOf(_view->Skin)) skin->SetActive(true);
    if (Platform::SceneObject* apply = ObjectOf(_view->BtnUnlock)) apply->SetActive(false);
}

void DramaPreviewUIPresenter::ApplySkin(int skinIndex)
{
    const Drama::DramaWorld& world = Drama::DramaWorld::Instance();
    if (!SEAM(world, loadFurnitureComplete).Ready()) return; // no town: nothing to put in a skin
    // The skin is put on in the load's completion callback, since the piece must be loaded first.
    // The callback copies the id and skin index and does not hold this, so it does not depend on
    // the panel still being open.
    for (int id : _selectList)
        world.loadFurnitureComplete(id, [id, skinIndex] { Drama::DramaHelper::PreViewSkin(id, skinIndex); });
}

void DramaPreviewUIPresenter::BuildRoomButtons()
{
    Platform::SceneObject* scroll = _view != nullptr ? ObjectOf(_view->GroupScroll) : nullptr;
    Platform::SceneObject* item = _view != nullptr ? ObjectOf(_view->GroupScrollItem) : nullptr;
    Platform::Engine* engine = Platform::Engine::Current();
    if (scroll == nullptr || item == nullptr || engine == nullptr) return;
    Platform::SceneObject* content = scroll->Find("Content");
    // A scroll object without a "Content" child holds the buttons itself.
    if (content == nullptr) content = scroll;
    // A child already in the content counts as built, so reopening the area does not stack a
    // second row of buttons.
    if (content->ChildCount() > 0) return; // built once
    for (size_t i = 0; i < m_Groups.roomOrder.size(); ++i)
    {
        const int room = m_Groups.roomOrder[i];
        Platform::SceneObject* button = engine->Instantiate(*item, content);
        if (button == nullptr) continue;
        button->SetActive(true);
        // Buttons run to the right in steps of 62: x is -220, -158, -96 and so on.
        Place(button, {-220.0f + 62.0f * static_cast<float>(i), 0.0f});
        if (Platform::SceneObject* label = button->Find("Text"))
            if (auto* text = label->GetComponent<Platform::TextLabel>()) text->SetText(std::to_string(room));
        OnClick(button->GetComponent<Platform::Button>(), [this, room] { SelectRoom(room); });
    }
}

void DramaPreviewUIPresenter::RefreshFurniture()
{
    // The old cells go before the early returns below, so a refresh that cannot build leaves an
    // empty area and not stale rows.
    ClearFurnitureCells();
    Platform::SceneObject* scroll = _view != nullptr ? ObjectOf(_view->FurnitureScroll) : nullptr;
    Platform::Engine* engine = Platform::Engine::Current();
    const UILayout* cell = UILayoutLibrary::Instance().GetTemplate("DramaPreviewFurItem");
    if (scroll == nullptr || engine == nullptr || cell == nullptr) return;
    const std::vector<int>& shown = ShownGroups();
    for (size_t i = 0; i < shown.size(); ++i)
    {
        const int id = shown[i];
        Platform::SceneObject* item = UILayoutLibrary::Instance().Build(*engine, *cell, scroll);
        if (item == nullptr) continue;
        item->SetName(std::to_string(id));
        // Rows run downwards in steps of 62 from the top: y is 250, 188, 126 and so on.
        Place(item, {0.0f, 250.0f - 62.0f * static_cast<float>(i)});
        if (Platform::SceneObject* name = item->FindDeep("_Name"))
            if (auto* label = name->GetComponent<Platform::TextLabel>()) label->SetText(std::to_string(id));
        if (Platform::SceneObject* icon = item->FindDeep("_Icon"))
            UIHelp->LoadSprite(FurnitureRowPicture(id), icon->GetComponent<Platform::SpriteRenderer>(), nullptr, false);
        // The mark is read back from _selectList, so choices survive the cells being thrown away
        // and rebuilt.
        if (Platform::SceneObject* check = item->FindDeep("_Check"))
            check->SetActive(std::find(_selectList.begin(), _selectList.end(), id) != _selectList.end());
        if (Platform::SceneObject* btn = item->FindDeep("_Btn"))
            OnClick(btn->GetComponent<Platform::Button>(), [this, id] { ToggleFurniture(id); });
        // The group id is kept beside the object id, so ToggleFurniture can find the cell by group
        // and ClearFurnitureCells can resolve it later.
        m_FurnitureCells.emplace_back(id, item->Id());
    }
}

void DramaPreviewUIPresenter::ClearFurnitureCells()
{
    Platform::Engine* engine = Platform::Engine::Current();
    // Hidden at once: the destroy lands at the end of the frame, and a refresh builds anew now.
    for (const auto& [id, cell] : m_FurnitureCells)
        if (Platform::SceneObject* o = engine != nullptr ? engine->Resolve(cell) : nullptr)
        {
            o->SetActive(false);
            engine->Destroy(o);
        }
    // The ids are forgotten here, so a second clear in the same frame does not destroy the same
    // objects again.
    m_FurnitureCells.clear();
}

void DramaPreviewUIPresenter::OnClose()
{
    // The list's callback holds this, so the list is let go before the base class closes; a null
    // list is one that ShowListBtnClick already skips.
    m_List = nullptr;
    ClearFurnitureCells();
    PresenterBase::OnClose();
}

} // namespace Orvik
