#pragma once
// The seven-day sign-in panel: shows the round's days, claims the offered one through
// "sign", and grants its rewards only once the claim succeeded. The claim button is off
// while a claim is on its way, so one press sends one request.

#include "platform/engine/Skeleton.h"
#include "ui/core/PresenterBase.h"

#include <map>
#include <memory>
#include <vector>

namespace Platform
{
class RectTransform;
class SceneObject;
} // namespace Platform

namespace Orvik
{
class SingleArrayItemInfoRef;
namespace GameMain::UGUI
{
class SignPanel;
class DayPrefab;
} // namespace GameMain::UGUI

class SignPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void ClaimClick();
    void CloseClick();
    void Exit();
    void ShowTip(int row, Platform::RectTransform* anchor);
    void TipClose();

    bool isReward = false;
    int day = 1;
    bool Claiming() const { return m_Claiming; }
    bool DayShownClaimed(int r) const;
    bool TipOpen() const { return TipPre != nullptr; }
    // The panel's animator state and the looping glow sound (0: none), for the tests.
    std::string PanelState() const { return ani != nullptr ? ani->CurrentState().name : std::string(); }
    int GlowSoundHandle() const { return _playSound; }

    static constexpr const char* PanelController = "Assets/GameMain/UI/Animator/Sign/SignPanel.controller";
    static constexpr const char* LeafAsset = "Assets/GameMain/Prefabs/Sign/SpineLeaf.prefab";
    static constexpr int GlowSound = 64;

private:
    void PlayPanelState(const char* state);
    void StartLeaf();
    void StopGlowSound();
    void Fill();
    void FillDay(int r, const std::vector<SingleArrayItemInfoRef>& rewards);
    void FillChest(const std::vector<SingleArrayItemInfoRef>& rewards);
    void Grant(const std::vector<SingleArrayItemInfoRef>& rewards);
    void Glow(Platform::SceneObject* node, int n);

    GameMain::UGUI::SignPanel* uiView = nullptr;
    std::map<int, GameMain::UGUI::DayPrefab*> SignDayUnits;
    Platform::SceneObject* TipPre = nullptr;
    Platform::Animator* ani = nullptr; // on the panel node, which the view owns
    int _playSound = 0;
    bool m_Claiming = false;
    bool m_Exiting = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

void RegisterSignPanel();
} // namespace Orvik
