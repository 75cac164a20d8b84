// The collect panels. The race, one-hour and league-cup panels share one presenter, told apart
// by the panel they drive: each flies its gain from beside its town button into it with the
// common collect animation and closes when the animation ends; without the town screen or its
// button it closes at once. The leaderboard's pieces have a flight of their own.

#include "frame/core/Framework.h"
#include "hud/town/TownMainUIPresenter.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/ranked/collect/RankedCollectAnims.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "liveops/ranked/league/FullLevelBtn.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/sailing/SailingMatchModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/tween/BezierHelper.h"
#include "ui/util/TransformationUtil.h"
#include "ui/widgets/CommonMainGetAnim.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Ranked
{
namespace
{
using Board = Constant::LevelTargetType;

constexpr float StartOffsetRight = 130.0f; // units right of the button, in the widget's parent
constexpr float CupStartLeft = 1.8f;       // the panels' camera's world units
// Canvas units from the bar's top to a cup's middle: half a cup's picture (100) stretched to
// 1.5 as it pops, and a gap.
constexpr float CupClearance = 84.0f;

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
        if (m_Which == UIName::FullLevelFlyCup) anim = CupData();
        Platform::SceneObject* button = TownButton();
        CommonMainGetAnim* widget = Widget();
        if (!anim || button == nullptr || !button->ActiveInHierarchy() || widget == nullptr ||
            widget->Object() == nullptr)
            return Close();
        Platform::SceneObject* o = widget->Object();
        o->SetPosition(button->Position());
        if (m_Which == UIName::FullLevelFlyCup)
        {
            // The cups start 1.8 of the panels' camera units left of it; the canvas counts in its
            // own, far smaller units, where 1.8 would put them over the button's caption.
            const float left = TransformationUtil::CameraLengthToCanvas(*o, CupStartLeft);
            // ...and above the bottom bar: at the button's height they would lie over the league's
            // caption and the task button's badge beside it; above the bar they cover nothing.
            const auto* rect = button->GetComponent<Platform::RectTransform>();
            const float lift = rect != nullptr ? rect->Size().y * 0.5f + CupClearance : 0.0f;
            o->SetPosition(button->Position() - Platform::Vector3{left, 0.0f, 0.0f});
            o->SetLocalPosition(o->LocalPosition() + Platform::Vector3{0.0f, lift, 0.0f});
        }
        else
        {
            Platform::Vector3 local = o->LocalPosition();
            local.x += StartOffsetRight;
            o->SetLocalPosition(local);
        }
        anim->ImgSp = anim->ImgPath;
        // Into the button's picture, not its middle, where its caption and timer are.
        Platform::SceneObject* picture = ButtonPicture(*button);
        anim->EndPos = picture != nullptr ? picture->Position() : button->Position();
        if (m_Which != UIName::FullLevelFlyCup)
        {
            // Under the top of the button: stacked in a column, clear of the one above.
            if (const auto* rect = button->GetComponent<Platform::RectTransform>())
            {
                float top = button->Position().y;
                for (const Platform::Vector3& corner : rect->WorldCorners())
                    top = std::max(top, corner.y);
                widget->SetFlightCeiling(top);
            }
            PlayTouchOnFirstArrival(*anim);
        }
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
        m_Alive = std::make_shared<bool>(true);
        PresenterBase::OnClose();
    }

private:
    // The first arrival makes the button's skeleton play "touch" once, then "idle" once; the
    // race's boat takes on the current level's skin in between.
    void PlayTouchOnFirstArrival(CommonAnimData& anim)
    {
        Platform::SceneObject* holder = SkeletonHolder();
        if (holder == nullptr) return;
        std::function<void()> first = std::move(anim.FirstDisappearAction);
        std::weak_ptr<bool> alive = m_Alive;
        const bool race = m_Which == UIName::SailingRaceAnimPanel;
        Platform::SceneObjectId id = holder->Id();
        Platform::Engine* engine = &holder->GetEngine();
        anim.FirstDisappearAction = [id, engine, race, first]
        {
            if (first) first();
            Platform::SceneObject* node = engine->Resolve(id);
            auto* skeleton = node ? node->GetComponent<Platform::SkeletonAnimation>() : nullptr;
            if (skeleton == nullptr) return;
            skeleton->Initialize();
            skeleton->SetAnimation(0, "touch", false);
            auto handler = std::make_shared<int>(0);
            *handler = skeleton->AddCompleteHandler(
                [skeleton, race, handler](Platform::TrackEntry&)
                {
                    skeleton->RemoveHandler(*handler);
                    if (race)
                        if (auto* m = ActivityMgr::Instance().GetActivityModelByType<SailingMatchModel>(
                                ActivityEnum::SailingMatch))
                            if (const SailingLevelRow* row = m->GetCurLevelData())
                                skeleton->SetInitialSkinName(row->Skin_name);
                    skeleton->Initialize();
                    skeleton->SetAnimation(0, "idle", false);
                });
        };
    }

    // The race's boat and the one-hour match's clock are their skeletons' holders; the league's
    // cup its own picture.
    Platform::SceneObject* ButtonPicture(Platform::SceneObject& button) const
    {
        if (m_Which != UIName::FullLevelFlyCup) return SkeletonHolder();
        Platform::SceneObject* cup = button.Find("_FullLevelIcon");
        return cup != nullptr && cup->ActiveInHierarchy() ? cup : nullptr;
    }

    Platform::SceneObject* SkeletonHolder() const
    {
        UGUIComponent* ui = Framework::HasUGUI();
        auto* town = ui ? ui->GetUIPresenter<Hud::TownMainUIPresenter>(UIName::TownMainUI) : nullptr;
        GameMain::UGUI::TownMainUI* view = town ? town->View() : nullptr;
        if (view == nullptr) return nullptr;
        Platform::RectTransform* r = nullptr;
        if (m_Which == UIName::SailingRaceAnimPanel && view->SailingRaceBtn) r = view->SailingRaceBtn->SailingRaceSG;
        if (m_Which == UIName::OneHourMatchAnimPanel && view->OneHourMatchBtn)
            r = view->OneHourMatchBtn->OneHourMatchAnim;
        return r ? r->Object() : nullptr;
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
        if (auto* v = dynamic_cast<GameMain::UGUI::FullLevelFlyCup*>(BaseView)) w = v->CommonMainGetAnim;
        return dynamic_cast<CommonMainGetAnim*>(w);
    }

    UIName m_Which;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

Platform::SceneObject* ObjectOf(Platform::Component* c)
{
    return c != nullptr ? c->Object() : nullptr;
}

// The leaderboard's pieces: the item pops at the button's start point (doubled gains first
// show the badge merging the half count into the full one), then flies along a raised curve
// into the button and bursts there.
class MasterChefAniPresenter final : public PresenterBase
{
public:
    void SetMaskType(Defines::UIMaskType) override { UIMaskType = Defines::UIMaskType::Lucency; }
    void MaskClick(Platform::SceneObject*) override {} // plays to its end

    void Init(const std::any& data) override
    {
        PresenterBase::Init(data);
        uiView = dynamic_cast<GameMain::UGUI::MasterChefAni*>(BaseView);
        SetTargetPos();
        InitUI();
    }

    void OnClose() override
    {
        // The pieces are shown once, however the panel closed.
        ActivityHelper::RemoveTemp(static_cast<Board>(MasterChefModel::CollectTargetType));
        for (Platform::Tween& t : m_Tweens)
            if (t.IsValid()) t.Kill();
        m_Tweens.clear();
        m_Alive = std::make_shared<bool>(true);
        PresenterBase::OnClose();
        uiView = nullptr;
    }

private:
    void SetTargetPos()
    {
        _targetPos = nullptr;
        UGUIComponent* ui = Framework::HasUGUI();
        auto* town = ui ? ui->GetUIPresenter<Hud::TownMainUIPresenter>(UIName::TownMainUI) : nullptr;
        GameMain::UGUI::TownMainUI* view = town ? town->View() : nullptr;
        GameMain::UGUI::MasterChefBtnPrefab* btn = view ? view->MasterChefBtn : nullptr;
        if (btn == nullptr || btn->planePos == nullptr || btn->planeStart == nullptr) return;
        _targetPos = btn->planePos->Object();
        _startPos = btn->planeStart->Object()->Position();
    }

    int Order() const
    {
        Platform::SceneObject* root = BaseView != nullptr ? BaseView->GetObject() : nullptr;
        const UIDepth* depth = root != nullptr ? root->GetComponent<UIDepth>() : nullptr;
        return depth != nullptr ? depth->order : 0;
    }

    void InitUI()
    {
        Platform::SceneObject* item = uiView ? ObjectOf(uiView->MastePlane) : nullptr;
        Platform::SceneObject* ui = uiView ? ObjectOf(uiView->UI) : nullptr;
        Platform::SceneObject* effect = uiView ? ObjectOf(uiView->Effect) : nullptr;
        Platform::SceneObject* icon = uiView ? ObjectOf(uiView->Icon) : nullptr;
        // Without the town's button there is nowhere to fly to.
        if (_targetPos == nullptr || item == nullptr || ui == nullptr || effect == nullptr || icon == nullptr)
            return Close();
        item->SetPosition(_startPos);
        item->SetActive(true);
        effect->SetActive(true);
        ui->SetLocalScale({0.6f, 0.6f, 0.6f});
        effect->SetLocalScale({1.0f, 1.0f, 1.0f});
        uiView->Icon->SetSprite("Assets/GameMain/Sprites/Item/icon24.png");
        m_Count = ActivityHelper::HaveTempNumByType(static_cast<Board>(MasterChefModel::CollectTargetType));
        if (ActivityHelper::IsDouble) return PlayDoubleEffect();
        SetLabel(uiView->Num, "X" + std::to_string(m_Count));
        SetLabel(uiView->DoubleNum, "");
        Platform::TweenManager& tweens = item->GetEngine().Tweens();
        Platform::Tween pop = tweens.Sequence();
        pop.Append(tweens.Scale(icon, 1.0f, 2.0f / 15.0f).SetEase(Platform::Ease::Linear));
        pop.Append(tweens.Scale(effect, 50.0f, 2.0f / 15.0f).SetEase(Platform::Ease::Linear));
        m_Tweens.push_back(pop);
        TargetFlyTo();
    }

    void PlayDoubleEffect()
    {
        Platform::SceneObject* item = ObjectOf(uiView->MastePlane);
        Platform::SceneObject* effect = ObjectOf(uiView->Effect);
        Platform::SceneObject* icon = ObjectOf(uiView->Icon);
        Platform::SceneObject* badge = ObjectOf(uiView->DoubleImage);
        Platform::TweenManager& tweens = item->GetEngine().Tweens();
        SetLabel(uiView->Num, "X" + std::to_string(m_Count / 2));
        SetLabel(uiView->DoubleNum, "");

        Platform::Tween pulse = tweens.Sequence();
        pulse.Append(tweens.Scale(icon, 1.1f, 2.0f / 15.0f).SetEase(Platform::Ease::Linear));
        pulse.Append(tweens.Scale(effect, 50.0f, 2.0f / 15.0f).SetEase(Platform::Ease::Linear));
        pulse.Append(tweens.Scale(icon, 1.0f, 2.0f / 15.0f).SetEase(Platform::Ease::Linear));
        m_Tweens.push_back(pulse);

        std::weak_ptr<bool> alive = m_Alive;
        if (badge != nullptr)
        {
            badge->SetLocalPosition({171.0f, 223.0f, 0.0f});
            badge->SetActive(true);
            Platform::Color c = uiView->DoubleImage->GetColor();
            c.a = 0.0f;
            uiView->DoubleImage->SetColor(c);
            Platform::Tween merge = tweens.Sequence();
            merge.Insert(0.0f, tweens.Scale(badge, Platform::Vector3{1.05f, 0.83f, 1.0f}, 2.0f / 15.0f)
                                   .SetEase(Platform::Ease::Linear));
            merge.Insert(0.0f, tweens.Fade(uiView->DoubleImage, 1.0f, 2.0f / 9.0f).SetEase(Platform::Ease::Linear));
            merge.InsertCallback(
                2.0f / 9.0f,
                [this, alive, badge]
                {
                    if (auto a = alive.lock(); !a || !*a || uiView == nullptr) return;
                    const Platform::Vector3 from = badge->Position();
                    Platform::SceneObject* num = ObjectOf(uiView->Num);
                    const Platform::Vector3 to = num != nullptr ? num->Position() : from;
                    m_Tweens.push_back(
                        badge->GetEngine()
                            .Tweens()
                            .Path(badge, {from, from + Platform::Vector3{-0.05f, 1.0f, 0.0f}, to}, 16.0f / 45.0f)
                            .SetEase(Platform::Ease::OutQuint));
                });
            merge.InsertCallback(28.0f / 45.0f,
                                 [this, alive, badge]
                                 {
                                     if (auto a = alive.lock(); !a || !*a || uiView == nullptr) return;
                                     badge->SetActive(false);
                                     CreateEffect(ObjectOf(uiView->DoubleNum), DoubledBurstSize, 3);
                                     SetLabel(uiView->DoubleNum, "X" + std::to_string(m_Count));
                                     SetLabel(uiView->Num, "");
                                 });
            m_Tweens.push_back(merge);
        }

        Platform::Tween squash = tweens.Sequence();
        squash.AppendInterval(2.0f / 3.0f);
        squash.Append(
            tweens.Scale(item, Platform::Vector3{1.1f, 0.9f, 1.0f}, 4.0f / 45.0f).SetEase(Platform::Ease::Linear));
        squash.Append(tweens.Scale(item, 1.0f, 1.0f / 15.0f).SetEase(Platform::Ease::Linear));
        squash.AppendInterval(1.0f / 15.0f);
        squash.AppendCallback(
            [this, alive]
            {
                if (auto a = alive.lock(); a && *a && uiView != nullptr) TargetFlyTo();
            });
        m_Tweens.push_back(squash);
    }

    void TargetFlyTo()
    {
        Platform::SceneObject* item = ObjectOf(uiView->MastePlane);
        Platform::SceneObject* ui = ObjectOf(uiView->UI);
        const Platform::Vector3 target = _targetPos->Position();
        Platform::Vector3 control = (_startPos + target) * 0.5f;
        control.y += 3.0f;
        auto flat = [](Platform::Vector3 v) { return Platform::Vector3{v.x, v.y, 0.0f}; };
        std::vector<Platform::Vector3> points =
            BezierHelper::draw_bezier_curves({flat(_startPos), flat(control), flat(target)}, 0.1f);
        Platform::TweenManager& tweens = item->GetEngine().Tweens();
        std::weak_ptr<bool> alive = m_Alive;
        // One 4.2 timeline eased as a whole: 3 along the samples at even speed; the landing
        // comes when the path part ends. In the second half of the way the piece shrinks to the
        // button's picture it lands on and its count goes, so neither covers the button's labels.
        std::vector<float> lengths{0.0f};
        for (size_t i = 1; i < points.size(); ++i)
        {
            const Platform::Vector3 d = points[i] - points[i - 1];
            lengths.push_back(lengths.back() + std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
        }
        const float grownFrom = ui != nullptr ? ui->LocalScale().x : 1.0f;
        const float landedScale = LandedScale(grownFrom);
        auto landed = std::make_shared<bool>(false);
        auto dropped = std::make_shared<int>(0);
        Platform::Tween fly =
            tweens.Float(0.0f, 4.2f, 4.2f,
                         [this, alive, points, lengths, grownFrom, landedScale, landed, dropped](float u)
                         {
                             if (auto a = alive.lock(); !a || !*a || uiView == nullptr || *landed) return;
                             Platform::SceneObject* it = ObjectOf(uiView->MastePlane);
                             if (u < 3.0f)
                             {
                                 const float part = u / 3.0f;
                                 if (Platform::SceneObject* g = ObjectOf(uiView->UI))
                                 {
                                     const float late = std::max(0.0f, part * 2.0f - 1.0f);
                                     const float k = grownFrom + (landedScale - grownFrom) * late;
                                     g->SetLocalScale({k, k, k});
                                 }
                                 if (part > 0.5f)
                                 {
                                     SetLabel(uiView->Num, "");
                                     SetLabel(uiView->DoubleNum, "");
                                 }
                                 const float at = lengths.back() * part;
                                 size_t i = 1;
                                 while (i + 1 < points.size() && lengths[i] < at)
                                     ++i;
                                 const float span = i < points.size() ? lengths[i] - lengths[i - 1] : 0.0f;
                                 const float f = span > 0.0f ? (at - lengths[i - 1]) / span : 1.0f;
                                 if (i < points.size())
                                     it->SetPosition(points[i - 1] + (points[i] - points[i - 1]) * f);
                                 DropTrail(part, *dropped);
                                 return;
                             }
                             *landed = true;
                             it->SetActive(false);
                             if (Platform::SceneObject* e = ObjectOf(uiView->Effect)) e->SetActive(false);
                             it->SetPosition(_targetPos->Position());
                             CreateEffect(_targetPos, LandedBurstSize, 6);
                             Close();
                         });
        fly.SetEase(Platform::Ease::OutQuint);
        m_Tweens.push_back(fly);
    }

    // Copies of the piece left along its way, so a still moment shows where it flies from.
    void DropTrail(float part, int& dropped)
    {
        Platform::SceneObject* icon = ObjectOf(uiView->Icon);
        Platform::SceneObject* group = ObjectOf(uiView->UI);
        Platform::SceneObject* item = ObjectOf(uiView->MastePlane);
        Platform::SceneObject* parent = item != nullptr ? item->Parent() : nullptr;
        if (icon == nullptr || group == nullptr || parent == nullptr) return;
        constexpr int copies = CommonMainGetAnim::TrailCopies;
        while (dropped < copies && part >= static_cast<float>(dropped + 1) / (copies + 1))
        {
            ++dropped;
            const float k = group->LocalScale().x * icon->LocalScale().x;
            CommonMainGetAnim::DropTrailCopy(*icon, *parent, {k, k, 1.0f});
        }
    }

    // The flying group's scale at which its piece covers the button's landing mark (the mark's
    // rectangle is the picture's); as it was when the sizes are unknown.
    float LandedScale(float fallback) const
    {
        const auto* mark = _targetPos != nullptr ? _targetPos->GetComponent<Platform::RectTransform>() : nullptr;
        const auto* piece = uiView != nullptr && uiView->Icon != nullptr
                                ? uiView->Icon->Object()->GetComponent<Platform::RectTransform>()
                                : nullptr;
        if (mark == nullptr || piece == nullptr || piece->SizeDelta().x <= 0.0f) return fallback;
        return mark->SizeDelta().x / piece->SizeDelta().x;
    }

    // Percent of the burst's own size (some 800 across at its widest): round the count, round
    // the town button.
    static constexpr int DoubledBurstSize = 15;
    static constexpr int LandedBurstSize = 25;

    // A burst under the parent at `size` percent, sorted `offset` above the panel; it goes by
    // itself. It is made at once: the landing one, on the town's button, is made as the panel
    // closes, and one left to the panel's loader would never come.
    void CreateEffect(Platform::SceneObject* parent, int size, int offset)
    {
        if (parent == nullptr) return;
        Platform::Engine& engine = parent->GetEngine();
        Platform::SceneObject* effect = engine.CreateObject("Effect_shouji_common/Effect_shouji_common", parent);
        effect->AddComponent<Platform::ParticleSystem>();
        const float s = static_cast<float>(size) / 100.0f;
        effect->SetLocalScale({s, s, s});
        effect->SetLocalPosition({0.0f, 0.0f, 0.0f});
        effect->SetLayerRecursively(std::max(0, Platform::Layers::NameToLayer("Window")));
        auto* depth = effect->GetOrAddComponent<UIDepth>();
        depth->isUI = false;
        depth->order = Order() + offset;
        engine.Destroy(effect, 1.0f);
    }

    static void SetLabel(Platform::TextLabel* label, std::string text)
    {
        if (label != nullptr) label->SetText(std::move(text));
    }

    GameMain::UGUI::MasterChefAni* uiView = nullptr;
    Platform::SceneObject* _targetPos = nullptr;
    Platform::Vector3 _startPos{};
    int m_Count = 0;
    std::vector<Platform::Tween> m_Tweens;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace

void RegisterRankedCollectPanels()
{
    for (UIName which : {UIName::SailingRaceAnimPanel, UIName::OneHourMatchAnimPanel, UIName::FullLevelFlyCup})
        PresenterRegistry::Register(which, [which] { return std::make_unique<RankedCollectPresenter>(which); });
    PresenterRegistry::Register(UIName::MasterChefAni, [] { return std::make_unique<MasterChefAniPresenter>(); });
}
} // namespace Orvik::Ranked
