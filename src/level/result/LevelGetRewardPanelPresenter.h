#pragma once
// The reward list shown after the pack beside the add-moves offer was bought: the cells pop
// up one after another in a triangle stack, hold, rise and fade, and the panel closes itself
// when the first cell is done, or at a tap once TapGuard has passed. No rewards (or no data): it
// closes at once.

#include "config/datatable/SingleArrayItemRef.h"
#include "platform/core/Lifetime.h"
#include "platform/engine/Math.h"
#include "ui/core/PresenterBase.h"

#include <vector>

namespace Orvik::GameMain::UGUI
{
class LevelGetRewardPanel;
}

namespace Platform
{
class SceneObject;
}

namespace Orvik::Level
{

class LevelGetRewardPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType type) override;
    void OnClose() override;

    static constexpr float TapGuard = 1.0f / 6.0f; // seconds before a tap closes the panel

private:
    void ListenForTap();
    void InitData();
    void InitUI();
    void FitStack(int rewardCount);

    GameMain::UGUI::LevelGetRewardPanel* uiView = nullptr;
    std::vector<SingleArrayItemInfoRef> _singleArrayItemInfoRefs;
    Platform::Lifetime m_Lifetime;
    double m_OpenedAt = 0; // the engine's clock as the panel opened
    // The stack's root, the ribbon and the title as laid out: a reopened panel starts from them.
    struct Placed
    {
        Platform::SceneObject* object = nullptr;
        Platform::Vector3 position;
        Platform::Vector3 scale;
    };
    std::vector<Placed> m_Placed;
};

} // namespace Orvik::Level
