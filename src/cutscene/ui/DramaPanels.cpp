/*
 * Registers the factories of three cutscene panels and runs the one with the skip button. Init
 * hides the button and puts Update on the frame hub; Update asks m_Rules each frame and, once it
 * agrees, shows and wires the button and leaves the hub. A tap must pass m_Rules again before the
 * runner is switched to the Skip state. m_Update records whether the hub holds this presenter.
 */
#include "cutscene/ui/DramaPanels.h"

#include "cutscene/runner/CinemaRunRoot.h"
#include "frame/core/Framework.h"
#include "frame/guide/GuideRunTime.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/generated/UIViews.h"

namespace Orvik
{
namespace
{
std::string SkipLabel()
{
    const std::string key = "Level.Button.Skip";
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}

// Accepts a null component and one without an object, so a view that lacks a field needs no check
// by the caller.
void SetShown(Platform::Component* c, bool shown)
{
    if (c != nullptr && c->Object() != nullptr) c->Object()->SetActive(shown);
}
} // namespace

// What is registered are makers: each call of one builds a new presenter and hands over its
// ownership.
void RegisterDramaPanels()
{
    PresenterRegistry::Register(UIName::DramaBgUI, [] { return std::make_unique<DramaBgUIPresenter>(); });
    PresenterRegistry::Register(UIName::DramaMainUI, [] { return std::make_unique<DramaMainUIPresenter>(); });
    PresenterRegistry::Register(UIName::DramaSkipUI, [] { return std::make_unique<DramaSkipUIPresenter>(); });
}

// The hub's callback holds a bare this and must be gone before the presenter is.
DramaSkipUIPresenter::~DramaSkipUIPresenter()
{
    StopUpdate();
}

void DramaSkipUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type gives null here, which is why later uses test _view first.
    _view = dynamic_cast<GameMain::UGUI::DramaSkipUI*>(view);
}

void DramaSkipUIPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (_view != nullptr)
    {
        SetShown(_view->SkipBtn, false);
        SetShown(_view->Skip, false);
        if (_view->Skip != nullptr) _view->Skip->SetText(SkipLabel());
    }
    m_Rules.Open(Platform::Time::TimeSinceStart());
    // Takes away an earlier registration, so a second Init without a close in between does not
    // leave two under the same tag.
    StopUpdate();
    // The per-frame call runs on the frame hub until it has shown the button.
    GuideRunTime::Hub().Register(this, UpdateTag, [this] { Update(); });
    m_Update = true;
}

void DramaSkipUIPresenter::Update()
{
    if (!m_Rules.Update(Platform::Time::TimeSinceStart())) return;
    if (_view != nullptr)
    {
        SetShown(_view->SkipBtn, true);
        SetShown(_view->Skip, true);
        if (_view->Skip != nullptr) _view->Skip->SetText(SkipLabel());
        if (_view->SkipBtn != nullptr)
        {
            // Cleared first so that a view used again still has one listener and one skip request
            // per tap.
            _view->SkipBtn->RemoveAllListeners();
            _view->SkipBtn->AddListener([this] { SkipBtnClick(); });
        }
    }
    StopUpdate();
}

void DramaSkipUIPresenter::SkipBtnClick()
{
    if (m_Rules.Press(Platform::Time::TimeSinceStart()))
        CinemaRunRoot::Instance().SeteCinemaRunState(eCinemaRunState::Skip);
}

void DramaSkipUIPresenter::OnClose()
{
    StopUpdate();
    // The listener captures this, so it is removed while the view is still at hand, before the
    // base class closes.
    if (_view != nullptr && _view->SkipBtn != nullptr) _view->SkipBtn->RemoveAllListeners();
    PresenterBase::OnClose();
}

// Does nothing unless registered, so Init, Update, OnClose and the destructor can each call it in
// any order.
void DramaSkipUIPresenter::StopUpdate()
{
    if (!m_Update) return;
    GuideRunTime::Hub().UnRegister(this, UpdateTag);
    m_Update = false;
}

} // namespace Orvik
