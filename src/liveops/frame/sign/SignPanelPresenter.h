#pragma once
// The seven-day sign-in panel: shows the round's days, claims the offered one through
// "sign", and grants its rewards only once the claim succeeded. The claim button is off
// while a claim is on its way, so one press sends one request.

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

private:
    void Fill();
    void FillDay(int r, const std::vector<SingleArrayItemInfoRef>& rewards);
    void FillChest(const std::vector<SingleArrayItemInfoRef>& rewards);
    void Grant(const std::vector<SingleArrayItemInfoRef>& rewards);
    void Glow(Platform::SceneObject* node, int n);

    GameMain::UGUI::SignPanel* uiView = nullptr;
    std::map<int, GameMain::UGUI::DayPrefab*> SignDayUnits;
    Platform::SceneObject* TipPre = nullptr;
    bool m_Claiming = false;
    bool m_Exiting = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

void RegisterSignPanel();
} // namespace Orvik
