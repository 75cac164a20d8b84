/*
 * Lists the replay files of the data folder in a scrolling panel and plays or uploads the one
 * pressed. Init fills two parallel lists, names and paths, and then shows the list view, whose
 * cells LoopScroll fills from a 1-based index. Pointer down stores the time, and pointer up passes
 * a 0-based index to PostClickEvent, which chooses ClickItem or Send2Vx by the length of the
 * press. The data folder, the upload and the tips come from the static services table that
 * SetServices fills.
 */
#include "devtools/ReplayPanelPresenter.h"

#include "devtools/DevPanelList.h"
#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/util/LocalCacheUtility.h"
#include "hud/mail/HudPanelHelp.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/EventTrigger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/generated/UguiIPrefabName.h"
#include "ui/layout/TypeScale.h"
#include "ui/layout/TypeSize.h"

namespace Orvik
{
using namespace HudPanels;
using namespace GameMain::UGUI;

namespace
{
ReplayPanelPresenter::Services s_Services;
}

void ReplayPanelPresenter::SetServices(Services services)
{
    s_Services = std::move(services);
    // The audit gets a function that returns the table by reference, so it sees the services as
    // they are when it asks, not as they were at registration.
    Platform::SeamAudit::RegisterTable([]() -> const ReplayPanelPresenter::Services& { return s_Services; });
}

ReplayPanelPresenter::Services& ReplayPanelPresenter::GetServices()
{
    return s_Services;
}

void ReplayPanelPresenter::ListReplayFiles(const std::filesystem::path& dataFolder, std::vector<std::string>& names,
                                           std::vector<std::string>& paths)
{
    names.clear();
    paths.clear();
    std::error_code ec;
    const std::filesystem::path folder = dataFolder / "Replay";
    // With the error_code forms a missing folder does not throw: the loop ends at once and both
    // lists stay empty. An error part way through keeps the entries found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        std::error_code typeError;
        // Subfolders are skipped, and so is an entry whose type cannot be read, as the call then
        // returns false.
        if (!it->is_regular_file(typeError)) continue;
        // Both lists must grow together, because ClickItem uses one index for the name and the
        // path.
        names.push_back(it->path().stem().generic_string());
        paths.push_back(it->path().generic_string());
    }
}

void ReplayPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type gives null here; Init checks for that at each use and still fills the
    // file lists.
    uiView = dynamic_cast<ReplayPanel*>(view);
}

void ReplayPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (uiView != nullptr && uiView->CloseBtn != nullptr) OnClick(uiView->CloseBtn, [this] { Close(); });
    fileNameList.clear();
    filePathList.clear();
    const std::filesystem::path dataFolder = SEAM(s_Services, dataFolder).Or(std::filesystem::path());
    // An empty folder would list "Replay" under the working directory.
    if (dataFolder.empty())
        Platform::Log::Error("ReplayPanel: no data folder; no replay is listed");
    else
        ListReplayFiles(dataFolder, fileNameList, filePathList);
    m_List = MakeDevPanelList(uiView != nullptr ? uiView->LoopScrollView : nullptr,
                              static_cast<int32_t>(UguiIPrefabName::BlueBtnNoFH_64), "BlueBtnNoFH_64",
                              [this](Platform::SceneObject* cell, int idx) { LoopScroll(cell, idx); });
    // The file lists must be complete by now, since the cell callback reads names from them.
    if (m_List != nullptr) m_List->ShowList(static_cast<int>(fileNameList.size()));
    if (uiView != nullptr && uiView->Empty != nullptr && uiView->Empty->Object() != nullptr)
        uiView->Empty->Object()->SetActive(fileNameList.empty());
    // The empty list's line has its picture over it.
    if (Platform::SceneObject* root = uiView != nullptr ? uiView->GetObject() : nullptr)
        if (Platform::SceneObject* art = root->FindDeep("EmptyArt")) art->SetActive(fileNameList.empty());
}

void ReplayPanelPresenter::OnClose()
{
    // The pointer is only dropped, not deleted.
    m_List = nullptr;
    PresenterBase::OnClose();
}

void ReplayPanelPresenter::LoopScroll(Platform::SceneObject* cell, int idx)
{
    auto* button = cell != nullptr ? cell->GetComponent<BlueBtnNoFH_64Prefab>() : nullptr;
    // The index counts from 1: cell 1 shows fileNameList[0]. An index outside 1 to the list's size
    // leaves the cell untouched.
    if (button == nullptr || idx < 1 || idx > static_cast<int>(fileNameList.size())) return;
    if (button->TextInfo != nullptr)
    {
        SetTypeSize(button->TextInfo, TypeScale::Size("caption"));
        button->TextInfo->SetText(fileNameList[static_cast<size_t>(idx - 1)]);
    }
    if (button->Btn == nullptr || button->Btn->Object() == nullptr) return;
    Platform::SceneObject* image = button->Btn->Object();
    auto* trigger = image->GetComponent<Platform::EventTrigger>();
    // The trigger stays on the cell's object, so one is added only the first time and found again
    // on reuse.
    if (trigger == nullptr) trigger = image->AddComponent<Platform::EventTrigger>();
    // A reused cell answers only for the file it shows now.
    trigger->ClearEntries();
    trigger->AddEntry(Platform::EventTriggerType::PointerDown,
                      [this](const Platform::PointerEventData&) { UpdateTime(); });
    // The handler keeps its own copy of idx and turns it into the 0-based index that the file
    // lists use.
    trigger->AddEntry(Platform::EventTriggerType::PointerUp,
                      [this, idx](const Platform::PointerEventData&) { PostClickEvent(idx - 1); });
}

void ReplayPanelPresenter::UpdateTime()
{
    _pressedTime = Platform::Time::RealtimeSinceStartup();
}

void ReplayPanelPresenter::PostClickEvent(int index)
{
    PostClickEvent(index, Platform::Time::RealtimeSinceStartup());
}

void ReplayPanelPresenter::PostClickEvent(int index, double now)
{
    // The comparison is strict: pressed at 10.0 and released at 13.9 plays the file, released at
    // 14.0 uploads it.
    if (now - _pressedTime < LongPressDuration)
        ClickItem(index);
    else
        Send2Vx(index);
}

bool ReplayPanelPresenter::ClickItem(int index)
{
    if (index < 0 || index >= static_cast<int>(filePathList.size())) return false;
    const std::string& path = filePathList[static_cast<size_t>(index)];
    const std::optional<std::string> content = LocalCacheUtility::Load(path);
    Match::ReplayExecutor& replay = Match::ReplayExecutor::Instance();
    std::string error;
    // Read first: a file that is no replay leaves the executor and the scene as they were.
    if (!content || !replay.InitReplay(*content, &error))
    {
        const std::string message = "Replay " + fileNameList[static_cast<size_t>(index)] +
                                    " cannot be played: " + (content ? error : "unreadable");
        Platform::Log::Error("{0}", message);
        SEAM(s_Services, showTip)(message);
        return false;
    }
    replay.ReplayCache = *content;
    // This path is also what ReplayFile2Wx in the developer options uploads.
    replay.ReplayFilePath = path;
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(this, ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::Match));
    // Closing comes last, because path refers into this presenter's list and the event names this
    // as its sender.
    Close();
    return true;
}

void ReplayPanelPresenter::Send2Vx(int index)
{
    if (index < 0 || index >= static_cast<int>(filePathList.size())) return;
    // The content is not checked as it is in ClickItem, so a file that cannot be played can still
    // be sent.
    SEAM(s_Services, upload)(filePathList[static_cast<size_t>(index)]);
}

} // namespace Orvik
