#pragma once
// The chest reward window: the chest opens and shows the rewards; a tap slides in the coin,
// lives and level buttons and the rewards fly to them; then the window closes and announces
// it with GetGiftCloseArgs.

#include "platform/core/SeamAudit.h"
#include "platform/framework/EventArgsBase.h"
#include "ui/core/PresenterBase.h"
#include "ui/widgets/CommonBoxReward.h"

#include <functional>
#include <optional>
#include <vector>

namespace Platform
{
struct SeamSlot;
}

namespace Orvik
{
namespace GameMain::UGUI
{
class CommonReward;
}

#define REWARD_WINDOW_SEAMS(X)                                                                                         \
    X(coin, int64_t())                                                                                                 \
    X(energy, int())                                                                                                   \
    X(topLevel, int())                                                                                                 \
    X(difficulty, int())      /* of the current level */                                                               \
    X(fullLevelState, int())  /* island league: 1 open, 2 gaming, 3 reward */                                          \
    X(showTownMainUI, void()) /* slides the town HUD back in when it is open */
// What the window reads of the player and the town; unfilled answers read as 0 and "no HUD".
struct RewardWindowSeams
{
    SEAM_TABLE(RewardWindowSeams, REWARD_WINDOW_SEAMS)
};

class GetGiftCloseArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<GetGiftCloseArgs> Create() { return Platform::ReferencePool::Take<GetGiftCloseArgs>(); }
    void Clear() override {}
};

class CommonRewardPresenter final : public PresenterBase
{
public:
    static void SetSeams(RewardWindowSeams seams);
    static const RewardWindowSeams& Seams();
    // The coin text: decimal below 100000000, else "100M+"; auto-sized from 10000 to 99999999.
    static std::string CoinText(int64_t coins, bool& autoSize);

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    bool IsClaimable() const;
    void Claim(); // step B: the claim tap
    CommonBoxReward* Box() const { return commonBox; }

private:
    void OnCellsOut();
    void FlyAll();
    void Finish();

    GameMain::UGUI::CommonReward* uiView = nullptr;
    bool isClick = false;
    bool isCoin = false;
    bool isEnergy = false;
    CommonBoxReward* commonBox = nullptr;
    int uiOrder = 0;
    std::function<void()> closeAction;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
