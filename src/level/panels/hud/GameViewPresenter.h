#pragma once
// The in-level HUD over a running normal level: moves, goal cells with their check marks,
// the four booster buttons, the settings drawer, the arming of boosters, and the bonus
// celebration with its coin counter. Opened with the running BoardContext; without one (a
// preview) it shows an empty level.

#include "config/Constant.h"
#include "level/panels/hud/BonusCoins.h"
#include "level/panels/hud/GameViewGoals.h"
#include "level/panels/hud/GameViewTargets.h"
#include "level/panels/hud/SettingDrawer.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <map>
#include <memory>

namespace Platform
{
class SceneObject;
class SkeletonAnimation;
} // namespace Platform

namespace Orvik
{
namespace Match
{
class BoardContext;
}
namespace GameMain::UGUI
{
class GameView;
}

namespace Level
{
class GamePropItem;

class GameViewPresenter final : public PresenterBase
{
public:
    GameViewPresenter();
    ~GameViewPresenter() override;

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    // Where collected pieces fly: the goal's icon, z 10; zero without an open HUD.
    static GameViewTargets::Position GetTargetPos(Constant::LevelTargetType targetType);
    // The bars move out before the won panel opens.
    void PlayPassLevelAnimation();
    // The level helpers' base pass-level step stops the waiter.
    void FreezeHead();

    // The settings button, the shade and the quit button.
    void SettingBtnClick();
    void QuitBtnClick();
    void MusicBtnClick();
    void SoundBtnClick();
    // A tutorial step starts a guided booster (its button hides its badge) and then uses it.
    void GuidePropStart(int itemId);
    void GuidePropUse(int itemId);

    // What the HUD shows, for the level wiring and tests.
    bool isShowSetting() const { return m_Drawer && m_Drawer->isShowSetting(); }
    bool isGameOver() const { return m_Drawer && m_Drawer->isGameOver; }
    bool IsPassComplete() const { return m_IsPassComplete; }
    const BonusCoinCounter& Bonus() const { return m_Bonus; }
    const GoalCell* Goal(Constant::LevelTargetType type) const;
    GamePropItem* PropButton(int itemId) const;
    Match::BoardContext* Context() const { return context; }
    // The waiter copy under the head anchor; null when its template is missing.
    Platform::SceneObject* HeadObject() const;

private:
    void InitTargets();
    void InitHead();
    void PlayHeadAnim();
    Platform::SkeletonAnimation* Head() const;
    void UpdateStep();
    void RefreshTargetPositions();
    void UpdateTargets();
    void UpdateTargetNum(Constant::LevelTargetType type, int count);
    void InitProp();
    void InitDifficulty();
    void InitSeed();
    void InitClick();
    void InitEvents();
    void ShowGoal(Constant::LevelTargetType type);
    void RefreshProp(int itemId);
    void OpenPropMask();
    void PlayBonusAnimation();
    void OnPassBannerDone();
    void SkipBonus();
    void ShowSkipTip(bool on);

    void OnChangeScene(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnUseProp(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnUsePropComplete(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnUseItem(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnUsePropFailed(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnUpdateStep(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnUpdateTargets(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnCloseGameView(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnPlayBonusAnimation(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnFlyToItem(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnCoinFlyToObj(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnSkipBonusAnimation(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnPropBuySuccess(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnUseFistProp(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnGuideItemUse(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnGuideItemRealUse(Platform::EventSender sender, const Platform::EventArgsBase& e);

    GameMain::UGUI::GameView* uiView = nullptr;
    Match::BoardContext* context = nullptr;
    std::unique_ptr<SettingDrawer> m_Drawer;
    std::map<Constant::LevelTargetType, GoalCell> targetMap;
    std::map<Constant::LevelTargetType, Platform::SceneObject*> m_GoalObjects;
    int m_GoalCount = 0;
    bool m_IsPassComplete = false;
    BonusCoinCounter m_Bonus;
    int m_Difficulty = 0;
    Platform::SceneObjectId m_Head;
};

} // namespace Level
} // namespace Orvik
