#include "hud/HudPanels.h"

#include "frame/condition/ConditionMgr.h"
#include "hud/mail/MailBtn.h"
#include "hud/mail/TownScreenHooks.h"
#include "hud/menu/MenuPresenter.h"
#include "hud/town/TownHudHooks.h"
#include "hud/town/TownMainAnimPresenter.h"
#include "hud/town/TownMainUIPresenter.h"
#include "hud/update/UpdateScreens.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/SceneObject.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"
#include "quest/tasks/TaskMgr.h"
#include "quest/tasks/TaskSeams.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/generated/UIBinders.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"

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
    // The task badge and the task-panel check read the task and condition layers below.
    TownHudHooks town = TownHudHooks::Current();
    if (!town.checkTableCondition)
        town.checkTableCondition = [](int id) { return ConditionMgr::Instance().CheckTableDataCondition(id); };
    if (!town.redChapterReward) town.redChapterReward = [] { return TaskMgr::GetRedChapterReward(); };
    if (!town.taskRedPointCount) town.taskRedPointCount = [] { return TaskMgr::TaskRedPointCount(); };
    TownHudHooks::Set(std::move(town));
    // The task panel slides the town screen back in after it closes, when one is open.
    TaskSeams tasks = TaskSeams::Current();
    tasks.showTownMainUI = [] { SEAM(GetTownScreenHooks(), showTownMainUI)(); };
    TaskSeams::Install(std::move(tasks));
    PresenterRegistry::Register(UIName::TownMainUI, [] { return std::make_unique<TownMainUIPresenter>(); });
    RegisterUpdateScreens();
    // The get-reward panel commits into the player models and shows the coins on its copy.
    GetRewardSeams reward = CommonGetRewardPanelPresenter::Seams();
    if (!reward.clearTemp) reward.clearTemp = [] { ItemModel::Instance().ClearTemp(); };
    if (!reward.resetGold) reward.resetGold = [] { UserInfoModel::Instance().ResetGold(); };
    if (!reward.coins) reward.coins = [] { return int64_t{UserInfoModel::Instance().Coin}; };
    CommonGetRewardPanelPresenter::SetSeams(std::move(reward));
    PresenterRegistry::Register(UIName::Menu, [] { return std::make_unique<MenuPresenter>(); });
    PresenterRegistry::Register(UIName::TownMainAnim, [] { return std::make_unique<TownMainAnimPresenter>(); });
}
} // namespace Orvik::Hud
