#pragma once
// The win streak's explanation panel: the rule texts and the effect over the box of the
// current tier. The box and crab animations are scene data this presenter does not load yet.

#include "ui/core/PresenterBase.h"

namespace Orvik
{
namespace GameMain::UGUI
{
class CrabPanel;
}

namespace Level
{

class CrabPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    // The box whose tier the streak has reached: 0 none, 1 green, 2 purple, 3 red.
    static int BoxForCount(int count) { return count <= 0 ? 0 : count >= 3 ? 3 : count; }

private:
    void InitView();

    GameMain::UGUI::CrabPanel* uiView = nullptr;
};

} // namespace Level
} // namespace Orvik
