#include "cutscene/ui/DramaPreviewUIPresenter.h"

#include "cutscene/runner/CinemaRunRoot.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"

#include <memory>

namespace Orvik
{
namespace
{
std::unique_ptr<DramaPreviewFiles>& PreviewFiles()
{
    static std::unique_ptr<DramaPreviewFiles> s_Files;
    return s_Files;
}

Platform::SceneObject* ObjectOf(Platform::Component* c)
{
    return c != nullptr ? c->Object() : nullptr;
}

void OnClick(Platform::Component* c, std::function<void()> action)
{
    auto* button = dynamic_cast<Platform::Button*>(c);
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->AddListener(std::move(action));
}
} // namespace

void DramaPreviewUIPresenter::SetFolder(std::filesystem::path dataFolder, bool developerMode)
{
    PreviewFiles() = std::make_unique<DramaPreviewFiles>(std::move(dataFolder), developerMode);
}

void DramaPreviewUIPresenter::Register()
{
    PresenterRegistry::Register(UIName::DramaPreviewUI, [] { return std::make_unique<DramaPreviewUIPresenter>(); });
}

void DramaPreviewUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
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
}

void DramaPreviewUIPresenter::ShowListBtnClick()
{
    ClearCells();
    _currentSelect = -1;
    _fileList = PreviewFiles() != nullptr ? PreviewFiles()->List() : std::vector<std::string>{};
    Platform::SceneObject* scroll = _view != nullptr ? ObjectOf(_view->PreviewScroll) : nullptr;
    Platform::Engine* engine = Platform::Engine::Current();
    const UILayout* cell = UILayoutLibrary::Instance().GetTemplate("DramaPreviewItem");
    if (scroll != nullptr && engine != nullptr && cell != nullptr)
        for (size_t i = 0; i < _fileList.size(); ++i)
        {
            Platform::SceneObject* item = UILayoutLibrary::Instance().Build(*engine, *cell, scroll);
            if (item == nullptr) continue;
            item->SetName(std::to_string(i));
            item->SetLocalPosition({0.0f, 300.0f - 64.0f * static_cast<float>(i), 0.0f});
            if (Platform::SceneObject* name = item->FindDeep("_Name"))
                if (auto* label = name->GetComponent<Platform::TextLabel>()) label->SetText(_fileList[i]);
            if (Platform::SceneObject* btn = item->FindDeep("_Btn"))
                OnClick(btn->GetComponent<Platform::Button>(), [this, i] { Select(static_cast<int>(i)); });
            m_Cells.push_back(item->Id());
        }
    if (_view != nullptr)
        if (Platform::SceneObject* dk = ObjectOf(_view->PreviewDk)) dk->SetActive(true);
}

void DramaPreviewUIPresenter::Select(int index)
{
    if (index < 0 || index >= static_cast<int>(_fileList.size())) return;
    _currentSelect = index;
    Platform::Engine* engine = Platform::Engine::Current();
    for (size_t i = 0; i < m_Cells.size(); ++i)
        if (Platform::SceneObject* cell = engine != nullptr ? engine->Resolve(m_Cells[i]) : nullptr)
            if (Platform::SceneObject* check = cell->FindDeep("_Check")) check->SetActive(static_cast<int>(i) == index);
}

void DramaPreviewUIPresenter::CheckClick()
{
    if (_currentSelect < 0 || _currentSelect >= static_cast<int>(_fileList.size()) || PreviewFiles() == nullptr) return;
    const std::optional<std::string> bytes = PreviewFiles()->Read(_fileList[static_cast<size_t>(_currentSelect)]);
    if (!bytes) return; // refused or unreadable (logged); the list stays open
    CinemaRunRoot::Instance().OnPlayInitial(std::string_view(*bytes));
    CloseClick();
}

void DramaPreviewUIPresenter::CloseClick()
{
    if (_view != nullptr)
        if (Platform::SceneObject* dk = ObjectOf(_view->PreviewDk)) dk->SetActive(false);
}

void DramaPreviewUIPresenter::HideButtonClick()
{
    if (_view == nullptr) return;
    if (Platform::SceneObject* panel = ObjectOf(_view->Panel)) panel->SetActive(!panel->ActiveSelf());
}

void DramaPreviewUIPresenter::ClearCells()
{
    Platform::Engine* engine = Platform::Engine::Current();
    for (Platform::SceneObjectId id : m_Cells)
        if (Platform::SceneObject* cell = engine != nullptr ? engine->Resolve(id) : nullptr) engine->Destroy(cell);
    m_Cells.clear();
}

void DramaPreviewUIPresenter::OnClose()
{
    ClearCells();
    PresenterBase::OnClose();
}

} // namespace Orvik
