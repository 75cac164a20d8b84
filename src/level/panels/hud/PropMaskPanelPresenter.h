#pragma once
// The aiming overlay of an armed booster: its name, description and animation, a clear
// screen for the targeted boosters or a darkened one with a confirm button for the shuffle,
// and the board-shaped outline. Closing it without confirming a shuffle disarms it.

#include "level/panels/hud/PropMaskRules.h"
#include "platform/engine/SceneObjectId.h"
#include "ui/core/PresenterBase.h"

#include <vector>

namespace Orvik
{
namespace Match
{
class BoardContext;
}
namespace GameMain::UGUI
{
class PropMaskPanel;
}

namespace Level
{

class PropMaskPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnShow() override {}
    void OnClose() override;

    const PropMaskDress& Dress() const { return m_Dress; }
    // The refresh button: confirms the shuffle and closes.
    void RefreshClick();
    size_t OutlinePieces() const { return m_Outline; }

private:
    void InitView();
    void CreateMaskItem();
    void LayTipLine();
    bool BoardRim(const Platform::SceneObject& panel, float& top, float& bottom) const;
    void DimAroundBoard();
    void PlaceTipCard();
    float TopBarBottom(const Platform::SceneObject& panel, float panelTop) const;

    GameMain::UGUI::PropMaskPanel* uiView = nullptr;
    Match::BoardContext* _context = nullptr;
    std::vector<int> propList;
    PropMaskDress m_Dress;
    Platform::SceneObject* _maskObj = nullptr;
    Platform::SceneObjectId _darkness; // the dark sheet around the level's cells, in the board's space
    size_t m_Outline = 0;
};

} // namespace Level
} // namespace Orvik
