#pragma once
// The VIP pass's purchase panel and the small reward panel after it. The purchase panel
// shows what the VIP pass gives, the store price of shop product 127 and the time left in
// the season; its buy button syncs, then runs the account layer's purchase chain. Only a
// paid result of product 127 counts: it marks the pass VIP in the model and in the local
// server's record, gives the running level its five extra moves when the panel came from
// the out-of-moves offer, and opens the reward panel.

#include "frame/timer/TimerMgr.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Orvik
{
namespace GameMain::UGUI
{
class MatchPassBuyUI;
class MatchPassRewardUI;
} // namespace GameMain::UGUI
class MatchPassModel;

class MatchPassBuyUIPresenter final : public PresenterBase
{
public:
    static constexpr int CLOSE_SOUND = 7;
    static constexpr int SHOP_ID = 127;

    // The purchase chain. The shop sits above the live events, so the app fills the product
    // slots: buy sends the order of product SHOP_ID with the purchase remark of these fields
    // and says whether it went out (false: no network, the account layer has said so);
    // price is the product's shown price. sync: none is the account layer's ProtocolSync.
#define MATCH_PASS_BUY_UI_PRESENTER_SEAMS(X)                                                                           \
    X(sync, void(std::function<void()> success, std::function<void(int code)> failed))                                 \
    X(buy, bool(int64_t reqTimeMs, int32_t cycle, int32_t activityId))                                                 \
    X(price, std::string())

    struct Seams
    {
        SEAM_TABLE(MatchPassBuyUIPresenter::Seams, MATCH_PASS_BUY_UI_PRESENTER_SEAMS)
    };
    static Seams& CurrentSeams();

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void BuyBtnClick();
    void BuyOver(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void RefreshTime();
    bool IsAddStep() const
    {
        return _isAddStep;
    }
    bool IsWaiting() const
    {
        return m_Buying;
    }

private:
    void TakeResult(int code);
    void OnPaid();
    void CloseBtnClick();

    GameMain::UGUI::MatchPassBuyUI* uiView = nullptr;
    MatchPassModel* _matchPassModel = nullptr;
    bool _isAddStep = false;
    int _activityId = 0;
    int64_t _finishTime = 0; // Unix ms: the season's show end
    RoutineHandle _timeCoroutine = 0;
    bool m_Buying = false;
    bool m_Listening = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class MatchPassRewardUIPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;

private:
    GameMain::UGUI::MatchPassRewardUI* uiView = nullptr;
};

void RegisterMatchPassBuyPanels();
} // namespace Orvik
