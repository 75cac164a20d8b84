#pragma once
// The mini-game HUD: three cake cells counting collected cakes with their bars, the settings
// drawer with quit, sound and music, and the goal icons' positions the kitchen trails start
// from (kept while the HUD is open).

#include "level/minigame/MiniGameViewRules.h"
#include "platform/core/Lifetime.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <map>

namespace Platform
{
class Animator;
}

namespace Orvik::Match
{
class BoardContext;
}

namespace Orvik::GameMain::UGUI
{
class MiniGameView;
class MiniGameItemPrefab;
} // namespace Orvik::GameMain::UGUI

namespace Orvik::Level
{

class MiniGameViewPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType type) override { UIMaskType = type; }
    void OnClose() override;

    // The open HUD's goal icon position; (0, 0, 0) before its cells exist or after it closed.
    static Match::Vector3 GetTargetPos(LevelTargetType type);

    void QuitBtnClick();
    void SettingClick();
    void SettingBtnClick(const std::function<void()>& endAction);
    void SoundBtnClick();
    void MusicBtnClick();
    const MiniGameViewRules& Rules() const { return m_Rules; }
    bool isShowSetting = false;
    // The panel's animator: the drawer's show and hide clips.
    Platform::Animator* anim = nullptr;
    static const char* const kMiniGameViewAnimator;

private:
    void InitData();
    void InitBtnUI();
    void ShowDrawerButtons(bool shown); // stands in for the show and hide clips' slide
    void InitClick();
    void InitTargets();
    void PlaceCells(); // lays the goal cells out and takes their icons' positions
    void InitEvent();
    void OnUpdateTargets(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnCloseView(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void ShowCell(LevelTargetType type);

    GameMain::UGUI::MiniGameView* uiView = nullptr;
    Match::BoardContext* context = nullptr;
    MiniGameViewRules m_Rules;
    std::map<LevelTargetType, GameMain::UGUI::MiniGameItemPrefab*> targetMap;
    float _sliderWidth = 0.0f;
    float _sliderHeight = 0.0f;
    Platform::Lifetime m_Lifetime;
};

} // namespace Orvik::Level
