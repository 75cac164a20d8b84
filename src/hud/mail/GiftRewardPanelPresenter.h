#pragma once
// The daily gift pop-up (row 2 of the gift table) from the town's pop-up queue: shows the
// gift's title and duration; play-on claims it once. The button is disabled at the first
// press, so a second press sends nothing (the servers also grant a row once a day).

#include "ui/core/PresenterBase.h"

#include <functional>
#include <memory>

namespace Orvik
{
namespace GameMain::UGUI
{
class GiftRewardPanel;
}

class GiftRewardPanelPresenter final : public PresenterBase
{
public:
    static constexpr int GiftId = 2;

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void PlayOnBtnClick();
    bool IsClaiming() const { return m_Claiming; }

    // Seam for the claim (the user model's gift request unless a test replaces it): calls
    // onSuccess only when the claim succeeded.
    static void SetClaimSender(std::function<void(int id, std::function<void()> onSuccess)> send);

private:
    GameMain::UGUI::GiftRewardPanel* uiView = nullptr;
    bool m_Claiming = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
