#pragma once
// The cutscene's named panels: the background (a fixed full-screen picture behind the
// dialogue), the main panel (open for the whole cutscene) and the skip panel (a button that
// shows after a second and sends the runner to its skip state). RegisterDramaPanels puts
// their presenters into the panel registry.

#include "cutscene/ui/DramaSkipRules.h"
#include "ui/core/PresenterBase.h"

namespace Orvik
{
namespace GameMain::UGUI
{
class DramaSkipUI;
}

void RegisterDramaPanels();

class DramaBgUIPresenter final : public PresenterBase
{
public:
    void Init(const std::any& data) override { PresenterBase::Init(data); }
    void SetMaskType(Defines::UIMaskType type) override { PresenterBase::SetMaskType(type); }
    void OnClose() override { PresenterBase::OnClose(); }
};

class DramaMainUIPresenter final : public PresenterBase
{
public:
    void Init(const std::any& data) override { PresenterBase::Init(data); }
    void SetMaskType(Defines::UIMaskType type) override { PresenterBase::SetMaskType(type); }
    void OnClose() override { PresenterBase::OnClose(); }
};

class DramaSkipUIPresenter final : public PresenterBase
{
public:
    ~DramaSkipUIPresenter() override;
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType type) override { PresenterBase::SetMaskType(type); }
    void OnClose() override;

    void Update();
    void SkipBtnClick();
    bool IsUpdateRegistered() const { return m_Update; }
    const DramaSkipRules& Rules() const { return m_Rules; }

private:
    void StopUpdate();

    GameMain::UGUI::DramaSkipUI* _view = nullptr;
    DramaSkipRules m_Rules;
    static constexpr int UpdateTag = 0;
    bool m_Update = false; // the per-frame call while the button waits to show
};

} // namespace Orvik
