/*
 * Drives a stand-alone list of preview cutscenes built from scene objects found by path.
 * ShowListBtn asks the shared file reader for names and clones one entry per name, Choose moves
 * the tick to the clicked entry, and CheckBtn reads the chosen file, hands its bytes to the
 * cutscene runner and closes the list. An entry's object name is its index in m_FileList, which
 * ties a click back to a file. Entries are held by id and resolved again at each use, so one that
 * has gone is skipped.
 */
#include "cutscene/ui/DramaPreviewListComponent.h"

#include "cutscene/runner/CinemaRunRoot.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <charconv>

namespace Orvik
{
namespace
{
// One reader serves all lists of this kind; it is empty until SetFolder or the first lookup fills
// it.
std::unique_ptr<DramaPreviewFiles>& ListFiles()
{
    static std::unique_ptr<DramaPreviewFiles> s_Files;
    return s_Files;
}

// The folder set at start-up, else (set before the engine knew its folders) the engine's own
// data folder, developer mode and content roots as they are now.
DramaPreviewFiles* CurrentListFiles()
{
    std::unique_ptr<DramaPreviewFiles>& files = ListFiles();
    const Platform::Engine* engine = Platform::Engine::Current();
    if ((files == nullptr || files->Folder().empty()) && engine != nullptr &&
        !engine->GetFolders().persistentData.empty())
        files =
            std::make_unique<DramaPreviewFiles>(engine->GetFolders().persistentData, engine->IsDeveloperMode(),
                                                DramaPreviewFiles::ShippedFolders(engine->GetFolders().contentRoots));
    // Still null when no folder was set and the engine is absent or has no data folder, so callers
    // test the result.
    return files.get();
}

void OnClick(Platform::SceneObject* o, std::function<void()> action)
{
    auto* button = o != nullptr ? o->GetComponent<Platform::Button>() : nullptr;
    if (button == nullptr) return;
    // Old listeners go first, so wiring the same button twice still runs one action per click.
    button->RemoveAllListeners();
    button->AddListener(std::move(action));
}

void SetActive(Platform::SceneObject* o, bool on)
{
    if (o != nullptr) o->SetActive(on);
}
} // namespace

// Replaces the shared reader. Before the engine exists its content roots cannot be asked for, so
// the default roots stand in.
void DramaPreviewListComponent::SetFolder(std::filesystem::path dataFolder, bool developerMode)
{
    const Platform::Engine* engine = Platform::Engine::Current();
    ListFiles() = std::make_unique<DramaPreviewFiles>(
        std::move(dataFolder), developerMode,
        DramaPreviewFiles::ShippedFolders(engine != nullptr ? engine->GetFolders().contentRoots
                                                            : Platform::Folders::DefaultContentRoots()));
}

Platform::SceneObject* DramaPreviewListComponent::Child(const char* path) const
{
    return Object() != nullptr ? Object()->Find(path) : nullptr;
}

void DramaPreviewListComponent::Start()
{
    if (Object()->GetComponent<Platform::Canvas>() == nullptr) Object()->AddComponent<Platform::Canvas>();
    OnClick(Child("Panel/Dk/Close"), [this] { CloseBtn(); });
    OnClick(Child("HideButton"), [this] { HideBtn(); });
    OnClick(Child("Panel/ShowListBtn"), [this] { ShowListBtn(); });
    OnClick(Child("Panel/Dk/Check"), [this] { CheckBtn(); });
}

void DramaPreviewListComponent::ShowListBtn()
{
    m_FileList = CurrentListFiles() != nullptr ? CurrentListFiles()->List() : std::vector<std::string>{};
    Platform::SceneObject* item = Child("Panel/Dk/Item");
    Platform::SceneObject* scroll = Child("Panel/Dk/Scroll");
    Platform::Engine* engine = Platform::Engine::Current();
    if (item != nullptr && engine != nullptr)
    {
        // Without a scroll object the entries become siblings of the template.
        Platform::SceneObject* content = scroll != nullptr ? scroll : item->Parent();
        for (size_t i = 0; i < m_FileList.size(); ++i)
        {
            Platform::SceneObject* entry = engine->Instantiate(*item, content);
            if (entry == nullptr) continue;
            entry->SetActive(true);
            entry->SetLocalScale({1.0f, 1.0f, 1.0f});
            entry->SetName(std::to_string(i));
            if (Platform::SceneObject* name = entry->Find("name"))
                if (auto* label = name->GetComponent<Platform::TextLabel>()) label->SetText(m_FileList[i]);
            SetActive(entry->Find("Check"), false);
            if (entry->GetComponent<Platform::Button>() != nullptr)
            {
                // The listener keeps the id and not the pointer, since the entry may be destroyed
                // before the click is handled; Choose ignores a null entry.
                const Platform::SceneObjectId id = entry->Id();
                OnClick(entry,
                        [this, id]
                        {
                            if (Platform::Engine* e = Platform::Engine::Current()) Choose(e->Resolve(id));
                        });
                m_Entries.push_back(id);
            }
        }
    }
    SetActive(Child("Panel/Dk"), true);
}

// The old tick is cleared before the new one is set. In the other order, a second click on the
// same entry would leave it chosen but unticked.
void DramaPreviewListComponent::Choose(Platform::SceneObject* entry)
{
    if (entry == nullptr) return;
    Platform::Engine* engine = Platform::Engine::Current();
    if (Platform::SceneObject* previous = engine != nullptr ? engine->Resolve(m_Chosen) : nullptr)
        SetActive(previous->Find("Check"), false);
    m_Chosen = entry->Id();
    SetActive(entry->Find("Check"), true);
}

void DramaPreviewListComponent::CheckBtn()
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* chosen = engine != nullptr ? engine->Resolve(m_Chosen) : nullptr;
    if (chosen == nullptr || CurrentListFiles() == nullptr) return;
    // The entry's name is its file's index; anything else is not an entry of this list.
    const std::string& name = chosen->Name();
    size_t index = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number within the list: "12" gives 12, while "12a" stops before its
    // end and an empty name gives an error, so both are turned away.
    if (ec != std::errc() || end != name.data() + name.size() || index >= m_FileList.size()) return;
    const std::optional<std::string> bytes = CurrentListFiles()->Read(m_FileList[index]);
    if (!bytes) return; // refused or unreadable (logged); the list stays open
    // The runner gets a view into bytes, which lives until this method returns.
    CinemaRunRoot::Instance().OnPlayInitial(std::string_view(*bytes));
    CloseBtn();
}

void DramaPreviewListComponent::CloseBtn()
{
    Platform::Engine* engine = Platform::Engine::Current();
    for (Platform::SceneObjectId id : m_Entries)
        if (Platform::SceneObject* o = engine != nullptr ? engine->Resolve(id) : nullptr) engine->Destroy(o);
    m_Entries.clear();
    // With the choice cleared, CheckBtn does nothing until another entry is chosen.
    m_Chosen = {};
    SetActive(Child("Panel/Dk"), false);
}

// HideButton lies outside Panel, so it stays in reach to bring the panel back.
void DramaPreviewListComponent::HideBtn()
{
    if (Platform::SceneObject* panel = Child("Panel")) panel->SetActive(!panel->ActiveSelf());
}

} // namespace Orvik
