#include "hud/HudPanels.h"

#include "hud/mail/MailBtn.h"
#include "hud/mail/TownScreenHooks.h"
#include "hud/menu/MenuPresenter.h"
#include "hud/town/TownMainAnimPresenter.h"
#include "hud/town/TownMainUIPresenter.h"
#include "hud/update/UpdateScreens.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/SceneObject.h"
#include "quest/tasks/TaskSeams.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/generated/UIBinders.h"

namespace Orvik::Hud
{
namespace
{
// The mail button in the right column, hosted under the town screen's contract.
class HostedMailBtn final : public TownHostedButton
{
public:
    void Init(Platform::SceneObject* node) override
    {
        m_Button.Init(node != nullptr ? node->GetComponent<GameMain::UGUI::MailBtnPrefab>() : nullptr);
    }
    void Release() override { m_Button.Release(); }

private:
    MailBtn m_Button;
};
} // namespace

void RegisterHudPanels()
{
    TownHostedButtons::Register("MailBtn", [] { return std::make_unique<HostedMailBtn>(); });
    // The task panel slides the town screen back in after it closes, when one is open.
    TaskSeams tasks = TaskSeams::Current();
    tasks.showTownMainUI = [] { SEAM(GetTownScreenHooks(), showTownMainUI)(); };
    TaskSeams::Install(std::move(tasks));
    PresenterRegistry::Register(UIName::TownMainUI, [] { return std::make_unique<TownMainUIPresenter>(); });
    RegisterUpdateScreens();
    PresenterRegistry::Register(UIName::Menu, [] { return std::make_unique<MenuPresenter>(); });
    PresenterRegistry::Register(UIName::TownMainAnim, [] { return std::make_unique<TownMainAnimPresenter>(); });
}
} // namespace Orvik::Hud
