#include "level/result/LevelGetRewardPanelPresenter.h"

#include "level/result/RewardListLayout.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "ui/ViewHelp.h"
#include "ui/effect/CommonEffectTool.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/widgets/WonMotion.h"

namespace Orvik::Level
{

void LevelGetRewardPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::LevelGetRewardPanel*>(view);
}

void LevelGetRewardPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    InitData();
    // InitUI closes a panel with nothing to show, which ends this presenter: nothing after it.
    if (uiView != nullptr) StartWonMotion(uiView->UIObj);
    InitUI();
}

void LevelGetRewardPanelPresenter::SetMaskType(Defines::UIMaskType)
{
    PresenterBase::SetMaskType(Defines::UIMaskType::Lucency);
}

void LevelGetRewardPanelPresenter::OnClose()
{
    m_Lifetime.Reset();
    PresenterBase::OnClose();
}

void LevelGetRewardPanelPresenter::InitData()
{
    _singleArrayItemInfoRefs.clear();
    if (const auto* list = std::any_cast<std::vector<SingleArrayItemInfoRef>>(&userData))
        _singleArrayItemInfoRefs = *list;
    else if (userData.has_value())
        Platform::Log::Error("LevelGetRewardPanel opened without a reward list");
}

void LevelGetRewardPanelPresenter::InitUI()
{
    const int n = static_cast<int>(_singleArrayItemInfoRefs.size());
    Platform::SceneObject* flyRoot = uiView && uiView->FlyRoot ? uiView->FlyRoot->Object() : nullptr;
    Platform::SceneObject* cellTemplate = uiView && uiView->Item ? uiView->Item->Object() : nullptr;
    // Nothing to show, or nothing to show it with: a panel without buttons must not stay.
    if (RewardListLayout::ClosesAtOnce(n) || flyRoot == nullptr || cellTemplate == nullptr)
    {
        Close();
        return;
    }
    Platform::Engine& engine = flyRoot->GetEngine();
    Platform::TweenManager& tweens = engine.Tweens();
    CommonEffectTool::RewardCellHelp help;
    help.GetTimeBySecondToHOrM = [](int64_t s) { return ViewHelp::GetTimeBySecondToHOrM(static_cast<int>(s)); };
    help.LoadSprite = [this](Platform::SpriteRenderer* image, const std::string& path)
    { UIHelp->LoadSprite(path, image, nullptr, true); };
    const auto plan = RewardListLayout::Plan(n);
    const float base = 0.7f;
    auto alive = m_Lifetime.Token();
    for (int i = 0; i < n; ++i)
    {
        Platform::SceneObject* cell = engine.Instantiate(*cellTemplate, flyRoot);
        cell->SetActive(true);
        CommonEffectTool::SetRewardItemUI(cell, _singleArrayItemInfoRefs[static_cast<size_t>(i)], help);
        cell->SetAsFirstSibling(); // later cells are drawn behind earlier ones
        cell->SetName(std::to_string(i));
        const auto& p = plan[static_cast<size_t>(i)].Position;
        cell->SetLocalPosition({p[0], p[1], p[2]});
        cell->SetLocalScale({base * 0.4f, base * 0.4f, base * 0.4f});
        auto* group = cell->GetOrAddComponent<Platform::CanvasGroup>();
        Platform::Tween seq = tweens.Sequence();
        seq.AppendInterval(plan[static_cast<size_t>(i)].PopDelay)
            .Append(tweens.Scale(cell, base * 1.2f, 0.2333f).SetEase(Platform::Ease::InOutSine))
            .Append(tweens.Scale(cell, base * 0.9f, 0.1f).SetEase(Platform::Ease::InOutSine))
            .Append(tweens.Scale(cell, base * 1.05f, 0.1f).SetEase(Platform::Ease::InOutSine))
            .Append(tweens.Scale(cell, base, 0.1f).SetEase(Platform::Ease::InOutSine))
            .AppendInterval(static_cast<float>(n - i) * 0.2f)
            .Append(tweens.MoveLocalAxis(cell, 1, p[1] + 100.0f, 0.5f))
            .Join(tweens.Float(1.0f, 0.0f, 0.5f, [group](float a) { group->SetAlpha(a); }).SetTarget(cell->Id()));
        if (i == 0)
            seq.OnComplete(
                [this, alive]
                {
                    if (!alive.expired()) Close();
                });
    }
}

} // namespace Orvik::Level
