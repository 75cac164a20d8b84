#include "level/result/LevelGetRewardPanelPresenter.h"

#include "level/result/RewardListLayout.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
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
    ListenForTap();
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

// As the other reward panels without buttons: "Tap to continue" under the rewards, and a tap
// anywhere, a moment after the panel came, closes it before its own time.
void LevelGetRewardPanelPresenter::ListenForTap()
{
    if (uiView == nullptr || uiView->Mask == nullptr) return;
    Platform::Engine* engine = &uiView->Mask->Object()->GetEngine();
    m_OpenedAt = engine->Clock().Time();
    auto alive = m_Lifetime.Token();
    uiView->Mask->RemoveAllListeners();
    uiView->Mask->AddListener(
        [this, alive, engine]
        {
            if (!alive.expired() && engine->Clock().Time() - m_OpenedAt >= TapGuard) Close();
        });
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
    FitStack(n);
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

// Every three rewards past the first three stand a row higher: the stack grows down as much as
// up, so its middle stays on the rays' centre, and the ribbon and its title rise as far as its
// top, so the top row keeps the one-row stack's gap below the ribbon. Past two rows the stack
// shrinks to two rows' height rather than leave the screen.
void LevelGetRewardPanelPresenter::FitStack(int rewardCount)
{
    if (uiView == nullptr || uiView->FlyRoot == nullptr || uiView->UIObj == nullptr) return;
    if (m_Placed.empty())
        for (Platform::SceneObject* o : {uiView->FlyRoot->Object(), uiView->UIObj->Find("_Panel/WonFrame/Ribbon"),
                                         uiView->UIObj->Find("_Panel/WonTitle")})
            if (o != nullptr) m_Placed.push_back({o, o->LocalPosition(), o->LocalScale()});
    for (const Placed& p : m_Placed)
    {
        p.object->SetLocalPosition(p.position);
        p.object->SetLocalScale(p.scale);
    }
    const int rows = (rewardCount + 2) / 3;
    if (rows < 2 || m_Placed.empty() || m_Placed.front().object != uiView->FlyRoot->Object()) return;
    const Placed& stack = m_Placed.front();
    const float scale = stack.scale.y;
    const float shrunk = scale / static_cast<float>(rows - 1);
    stack.object->SetLocalScale({stack.scale.x * shrunk / scale, shrunk, stack.scale.z});
    // The middle of the rows' span and its top row, in the stack's units.
    const float middle = (RewardListLayout::RowY(0) + RewardListLayout::RowY(rows - 1)) / 2;
    const float drop = scale * RewardListLayout::RowY(0) - shrunk * middle;
    const float rise = shrunk * (RewardListLayout::RowY(rows - 1) - middle);
    stack.object->SetLocalPosition(stack.position + Platform::Vector3{0, drop, 0});
    for (size_t i = 1; i < m_Placed.size(); ++i)
        m_Placed[i].object->SetLocalPosition(m_Placed[i].position + Platform::Vector3{0, rise, 0});
}

} // namespace Orvik::Level
