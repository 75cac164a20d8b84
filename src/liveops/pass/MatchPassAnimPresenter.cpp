/*
 * Runs the key flight from a count read once in Init: FlyWave builds one tween sequence per key,
 * which reports back through KeyArrives when its turn ends and KeyLands when its path ends.
 * KeyLands counts down the total of both waves, so the last landing starts the closing delay.
 * Tween and timer callbacks hold a weak copy of m_Alive, which OnClose replaces, so those left
 * from an earlier showing do nothing.
 */
#include "liveops/pass/MatchPassAnimPresenter.h"

#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/pass/MatchPassBtn.h"
#include "liveops/pass/MatchPassEvents.h"
#include "liveops/pass/MatchPassModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "ui/core/PanelConfig.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"

#include <random>

namespace Orvik
{
using namespace HudPanels;

namespace
{
MatchPassModel* PassModel()
{
    return ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
}

Platform::SceneObject* Resolve(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr ? engine->Resolve(id) : nullptr;
}
} // namespace

void MatchPassAnimPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::MatchPassAnim*>(view);
}

void MatchPassAnimPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (UGUIComponent* ui = Framework::HasUGUI(); ui != nullptr && ui->IsOpenView(UIName::TownMainUI))
        if (PresenterBase* town = ui->GetUIPresenter(UIName::TownMainUI); town != nullptr && town->GetView())
            if (Platform::SceneObject* root = town->GetView()->UIObj)
                if (Platform::SceneObject* anim = root->FindDeep("_MatchPassBtnAnim"))
                {
                    // The id is kept rather than the pointer, as the town screen can go while keys
                    // are in flight; KeyArrives resolves it anew for each key.
                    trans = anim->Id();
                    if (uiView != nullptr && uiView->BtnPosition != nullptr)
                        uiView->BtnPosition->Object()->SetPosition(anim->Position());
                }
    MatchPassModel* model = PassModel();
    if (model == nullptr)
    {
        Close();
        return;
    }
    // Read before ResetLastNum, so the flight uses the count as it stood before the reset. Both
    // counters start at the full n even with two waves; counting the first wave alone could start
    // the closing before the second has flown.
    const int n = model->GetAnimationData();
    model->ResetLastNum();
    _count = _collectCount = n;
    if (ActivityHelper::IsDouble)
    {
        // Two equal waves: the second follows once the double badge has played.
        if (uiView != nullptr) SetText(uiView->Text, "+" + std::to_string(n / 2));
        // With n = 5 the text shows +2 and two keys fly; the timer then shows +5 and sends 5 - 2 =
        // 3, so an odd count loses no key.
        FlyWave(n / 2);
        std::weak_ptr<bool> alive = m_Alive;
        m_Timer = TimerMgr::SetTimeout(
            [this, alive, n]
            {
                if (alive.expired()) return;
                m_Timer = 0;
                if (uiView != nullptr)
                {
                    SetText(uiView->DoubleNum, "+" + std::to_string(n));
                    SetText(uiView->Text, "");
                }
                FlyWave(n - n / 2);
            },
            8.0f / 9.0f);
    }
    else
    {
        if (uiView != nullptr) SetText(uiView->Text, n == 1 ? std::string() : "+" + std::to_string(n));
        FlyWave(n);
    }
    if (_collectCount <= 0) Close(); // nothing to fly
}

void MatchPassAnimPresenter::FlyWave(int keys)
{
    if (keys < 1 || uiView == nullptr || uiView->AnimPrefab == nullptr || uiView->AnimParent == nullptr) return;
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    static std::mt19937 random(12345); // the same scatter every run
    std::weak_ptr<bool> alive = m_Alive;
    for (int i = 0; i < keys; ++i)
    {
        Platform::SceneObject* key = engine->Instantiate(*uiView->AnimPrefab->Object(), uiView->AnimParent->Object());
        if (key == nullptr) continue;
        // The first key starts at a fixed point, later ones at whole-number offsets, x from -150
        // to -101 and y from -30 to 29. icons is not cleared between waves, so a second wave is
        // scattered too once the first has made a key.
        const Platform::Vector3 start =
            icons.empty()
                ? Platform::Vector3{-153.0f, 0.5f, 0.0f}
                : Platform::Vector3{static_cast<float>(std::uniform_int_distribution<int>(-150, -101)(random)),
                                    static_cast<float>(std::uniform_int_distribution<int>(-30, 29)(random)), 0.0f};
        key->SetLocalPosition(start);
        key->SetLocalScale({0.34f, 0.0f, 0.32f});
        key->SetActive(true);
        const Platform::SceneObjectId id = key->Id();
        icons.push_back(id);
        const float delay = static_cast<float>(i) * 0.15f;
        // The flight starts after the pop-up steps, at about 0.258 s. The turn ends 7/15 s later,
        // near 0.725, and the path 0.55 s later, near 0.808, so the button already plays when the
        // key image is removed. Key i adds i * 0.15 s: the third ends its path near 1.108.
        const float at = 1.0f / 24 + 2.0f / 15 + 1.0f / 12;
        Platform::TweenManager& tweens = engine->Tweens();
        Platform::Tween sequence = tweens.Sequence();
        sequence.Insert(0.0f, tweens.Scale(key, {0.65f, 0.8f, 0.65f}, 1.0f / 24))
            .Insert(1.0f / 24, tweens.Scale(key, {0.7f, 0.65f, 0.7f}, 1.0f / 15))
            .Insert(1.0f / 24 + 1.0f / 15, tweens.Scale(key, {0.7f, 0.7f, 0.7f}, 1.0f / 15))
            .Insert(1.0f / 24 + 2.0f / 15, tweens.Scale(key, {0.85f, 0.5f, 0.85f}, 1.0f / 12))
            .Insert(at, tweens.Scale(key, {0.7f, 0.7f, 0.7f}, 2.0f / 15))
            .Insert(at, tweens
                            .Path(key, {{-73.1f, 80.9f, 0.0f}, {-2.2f, 16.0f, 0.0f}}, 0.55f,
                                  Platform::TweenManager::PathType::CatmullRom, true)
                            .OnComplete(
                                [this, alive, id]
                                {
                                    if (!alive.expired()) KeyLands(id);
                                }))
            .Insert(at, tweens.RotateLocal(key, {0.0f, 0.0f, 0.0f}, 7.0f / 15)
                            .OnComplete(
                                [this, alive]
                                {
                                    if (!alive.expired()) KeyArrives();
                                }))
            .SetDelay(delay)
            .SetTarget(id);
    }
}

void MatchPassAnimPresenter::KeyArrives()
{
    if (Platform::SceneObject* anim = Resolve(trans))
    {
        auto* animator = anim->GetOrAddComponent<Platform::Animator>();
        if (animator->Controller() != MatchPassBtn::BtnController) animator->SetController(MatchPassBtn::BtnController);
        animator->Play(ArriveState, 0, 0.0f);
    }
    --_count;
}

void MatchPassAnimPresenter::KeyLands(Platform::SceneObjectId key)
{
    if (Platform::SceneObject* object = Resolve(key)) object->GetEngine().Destroy(object);
    if (--_collectCount != 0) return;
    std::weak_ptr<bool> alive = m_Alive;
    m_Timer = TimerMgr::SetTimeout(
        [this, alive]
        {
            if (alive.expired()) return;
            // Cleared before Close, so OnClose does not stop the timer that is running right now.
            // After Close the callback touches no member.
            m_Timer = 0;
            Close();
            if (Platform::EventComponent* events = Framework::HasEvent())
                events->FireNow(nullptr, MatchPassSliderAnimEventArgs::Create());
        },
        0.5f);
}

void MatchPassAnimPresenter::OnClose()
{
    // Replacing the pointer expires the weak copies held by tweens and timers, and gives the next
    // Init a live one.
    m_Alive = std::make_shared<bool>(true);
    if (m_Timer != 0) TimerMgr::Stop(m_Timer);
    m_Timer = 0;
    if (Platform::Engine* engine = Platform::Engine::Current())
        for (Platform::SceneObjectId id : icons)
        {
            // Kill finds the sequence by the id given to SetTarget, and comes first so no tween
            // works on a destroyed key. Landed keys stay in icons but no longer resolve, so they
            // are skipped.
            engine->Tweens().Kill(id);
            if (Platform::SceneObject* key = engine->Resolve(id)) engine->Destroy(key);
        }
    icons.clear();
    PresenterBase::OnClose();
}

void CheckMatchPassAniUI()
{
    MatchPassModel* model = PassModel();
    // Nothing is queued when the collected count equals the last one or there are no keys to fly.
    if (model == nullptr || model->GetLastNum() == model->GetBattlePassCollect() || model->GetAnimationData() == 0)
        return;
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenQueuePanel(UIName::MatchPassAnim, UIConfig::UILayer::Panel, {}, std::any(), false,
                           PanelConfig::TownGroup);
}

void RegisterMatchPassAnimPanel()
{
    PresenterRegistry::Register(UIName::MatchPassAnim, [] { return std::make_unique<MatchPassAnimPresenter>(); });
}
} // namespace Orvik
