// The collect panels: one presenter for the four, told apart by the panel they drive. Each
// flies its gain from beside its town button into it with the common collect animation and
// closes when the animation ends; without the town screen or its button it closes at once.

#include "frame/core/Framework.h"
#include "hud/town/TownMainUIPresenter.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/ranked/collect/RankedCollectAnims.h"
#include "liveops/ranked/league/FullLevelBtn.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "platform/engine/SceneObject.h"
#include "ui/widgets/CommonMainGetAnim.h"

namespace Orvik::Ranked
{
namespace
{
using Board = Constant::LevelTargetType;

constexpr float StartOffsetRight = 130.0f; // units right of the button, in the widget's parent

class RankedCollectPresenter final : public PresenterBase
{
public:
    explicit RankedCollectPresenter(UIName which) : m_Which(which) {}

    void SetMaskType(Defines::UIMaskType) override { UIMaskType = Defines::UIMaskType::Lucency; }
    // Only the one-hour panel closes on a tap; the others play to their end.
    void MaskClick(Platform::SceneObject* clicked) override
    {
        if (m_Which == UIName::OneHourMatchAnimPanel) Close();
    }

    void Init(const std::any& data) override
    {
        PresenterBase::Init(data);
        std::optional<CommonAnimData> anim;
        if (const CommonAnimData* given = std::any_cast<CommonAnimData>(&data)) anim = *given;
        if (m_Which == UIName::MasterChefAni) anim = LeaderboardData();
        if (m_Which == UIName::FullLevelFlyCup) anim = CupData();
        Platform::SceneObject* button = TownButton();
        CommonMainGetAnim* widget = Widget();
        if (!anim || button == nullptr || !button->ActiveInHierarchy() || widget == nullptr ||
            widget->Object() == nullptr)
            return Close();
        Platform::SceneObject* o = widget->Object();
        o->SetPosition(button->Position());
        if (m_Which == UIName::FullLevelFlyCup)
            o->SetPosition(button->Position() - Platform::Vector3{1.8f, 0.0f, 0.0f}); // the cups start left of it
        else
        {
            Platform::Vector3 local = o->LocalPosition();
            local.x += StartOffsetRight;
            o->SetLocalPosition(local);
        }
        anim->ImgSp = anim->ImgPath;
        if (m_Which == UIName::MasterChefAni) ShowDoubleBadge(anim->IsDouble, *anim);
        anim->EndPos = button->Position();
        std::function<void()> after = std::move(anim->LastDisappearAction);
        std::weak_ptr<bool> alive = m_Alive;
        anim->LastDisappearAction = [this, alive, after]
        {
            if (!alive.expired()) Close();
            if (after) after();
        };
        widget->Play(std::move(anim));
    }

    void OnClose() override
    {
        // The leaderboard's pieces are shown once, however the panel closed.
        if (m_Which == UIName::MasterChefAni)
            ActivityHelper::RemoveTemp(static_cast<Board>(MasterChefModel::CollectTargetType));
        m_Alive = std::make_shared<bool>(true);
        PresenterBase::OnClose();
    }

private:
    // The leaderboard's badge stands beside the gain while it is doubled and goes when the first
    // piece lands.
    void ShowDoubleBadge(bool shown, CommonAnimData& anim)
    {
        auto* v = dynamic_cast<GameMain::UGUI::MasterChefAni*>(BaseView);
        if (v == nullptr || v->DoubleImage == nullptr || v->DoubleImage->Object() == nullptr) return;
        Platform::SceneObject* badge = v->DoubleImage->Object();
        badge->SetLocalPosition(Platform::Vector3{171.0f, 223.0f, 0.0f});
        badge->SetActive(shown);
        if (!shown) return;
        std::function<void()> first = std::move(anim.FirstDisappearAction);
        std::weak_ptr<bool> alive = m_Alive;
        anim.FirstDisappearAction = [badge, alive, first]
        {
            if (!alive.expired()) badge->SetActive(false);
            if (first) first();
        };
    }

    static std::optional<CommonAnimData> LeaderboardData()
    {
        const int count = ActivityHelper::HaveTempNumByType(static_cast<Board>(MasterChefModel::CollectTargetType));
        if (count == 0) return std::nullopt;
        CommonAnimData d;
        d.ImgPath = "Assets/GameMain/Sprites/Item/icon24.png";
        d.LocalScale = 0.6f;
        d.IsDouble = ActivityHelper::IsDouble;
        d.IconSingleCount = 1;
        d.IconDoubleCount = 2;
        d.TextSingleCount = d.IsDouble ? count / 2 : count; // the count is already doubled
        d.TextDoubleCount = count;
        return d;
    }

    static std::optional<CommonAnimData> CupData()
    {
        FullLevel::FullLevelModel& m = FullLevel::FullLevelModel::Instance();
        if (m.LastCollectNum <= 0) return std::nullopt;
        CommonAnimData d;
        d.ImgPath = "Assets/GameMain/UI/UguiSprite/CommonIcons/smallCup.png";
        d.LocalScale = 1.0f;
        d.IsDouble = m.IsDouble;
        d.IconSingleCount = d.TextSingleCount = m.IsDouble ? m.LastCollectNum / 2 : m.LastCollectNum;
        d.IconDoubleCount = d.TextDoubleCount = m.LastCollectNum;
        m.ClearLastInfo(); // shown once
        // The first cup to land bounces the league button.
        d.FirstDisappearAction = []
        {
            if (FullLevelBtn* button = FullLevelBtn::Current()) button->PlayCupBounce();
        };
        return d;
    }

    Platform::SceneObject* TownButton() const
    {
        UGUIComponent* ui = Framework::HasUGUI();
        auto* town = ui ? ui->GetUIPresenter<Hud::TownMainUIPresenter>(UIName::TownMainUI) : nullptr;
        GameMain::UGUI::TownMainUI* view = town ? town->View() : nullptr;
        if (view == nullptr) return nullptr;
        PrefabBase* b = nullptr;
        switch (m_Which)
        {
        case UIName::SailingRaceAnimPanel:
            b = view->SailingRaceBtn;
            break;
        case UIName::OneHourMatchAnimPanel:
            b = view->OneHourMatchBtn;
            break;
        case UIName::MasterChefAni:
            b = view->MasterChefBtn;
            break;
        case UIName::FullLevelFlyCup:
            b = view->FullLevelBtn;
            break;
        default:
            break;
        }
        return b ? b->Object() : nullptr;
    }

    CommonMainGetAnim* Widget() const
    {
        GameMain::UGUI::CommonMainGetAnimPrefab* w = nullptr;
        if (auto* v = dynamic_cast<GameMain::UGUI::SailingRaceAnimPanel*>(BaseView)) w = v->CommonMainGetAnim;
        if (auto* v = dynamic_cast<GameMain::UGUI::OneHourMatchAnimPanel*>(BaseView)) w = v->CommonMainGetAnim;
        if (auto* v = dynamic_cast<GameMain::UGUI::MasterChefAni*>(BaseView)) w = v->CommonMainGetAnim;
        if (auto* v = dynamic_cast<GameMain::UGUI::FullLevelFlyCup*>(BaseView)) w = v->CommonMainGetAnim;
        return dynamic_cast<CommonMainGetAnim*>(w);
    }

    UIName m_Which;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace

void RegisterRankedCollectPanels()
{
    for (UIName which :
         {UIName::SailingRaceAnimPanel, UIName::OneHourMatchAnimPanel, UIName::MasterChefAni, UIName::FullLevelFlyCup})
        PresenterRegistry::Register(which, [which] { return std::make_unique<RankedCollectPresenter>(which); });
}
} // namespace Orvik::Ranked
