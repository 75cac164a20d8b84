#pragma once
// The common get-reward panel: a title, one cell per reward, and a claim (and double) button
// or a tap-to-continue line. A claim commits what the rewards hold (pending coins and timed
// buffs) and closes the panel; the close action runs once, from the close.

#include "config/datatable/SingleArrayItemRef.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "ui/core/PresenterBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class CommonGetRewardPanel;
}

struct GetRewardData
{
    std::vector<SingleArrayItemInfoRef> Rewards;
    std::string Title;
    bool HasBtn = false;
    bool HaveVideo = false;
    bool IsFlyToTown = false;
    bool IsFly = false;
    Platform::Vector3 StartPos;
    Platform::Vector3 EndPos;
    int Size = 0;
    std::function<void(bool)> PlayVideoAction;
    std::function<void()> ClickClaimAction;
    std::function<void()> ClickVideoAction;
    std::function<void()> CloseAction;
    std::string AdScene;
};

// What the claim commits to the player models; unfilled hooks do nothing.
#define GET_REWARD_SEAMS(X)                                                                                            \
    X(clearTemp, void()) /* commits the pending timed buffs */                                                         \
    X(resetGold, void()) /* credits the pending coins */                                                               \
    /* Shows a rewarded advert for the scene; unfilled: no advert, the failed path. */                                 \
    X(showRewardVideoAd,                                                                                               \
      void(const std::string& adScene, std::function<void()> rewarded, std::function<void()> failed))                  \
    /* Asks the server for the advert reward; the callback gets whether it was granted. */                             \
    X(requestAdvertReward, void(const std::string& adScene, std::function<void(bool)> done))                           \
    X(coins, int64_t()) /* the player's coins, written on the coin copy when the coins land */

struct GetRewardSeams
{
    SEAM_TABLE(GetRewardSeams, GET_REWARD_SEAMS)
};

class CommonGetRewardPanelPresenter final : public PresenterBase
{
public:
    static void SetSeams(GetRewardSeams seams);
    static const GetRewardSeams& Seams();

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType) override { UIMaskType = Defines::UIMaskType::Lucency; }
    void OnClose() override;

    void ClickClaim();
    void ClickVideo();
    void PlayVideoCallBack(bool success);
    bool IsCanClick() const { return _isCanClick; }
    bool IsFlying() const { return m_Flying; }
    const std::vector<Platform::SceneObjectId>& Cells() const { return _list; }

private:
    void Commit();
    // One cell, advert granted: the badge flies onto the count, which doubles.
    void PlayDoubleEffect();
    void RewriteDoubledCount();
    // A burst where something lands (the doubling badge on the count), drawn above the panel
    // by `above` orders, at TailingSize percent of its own size.
    void Tailing(const Platform::Vector3& world, int above);
    static constexpr int TailingSize = 18;
    // The claim's flight onto copies of the open town screen's buttons; false (nothing
    // started) when no town screen is open.
    bool PlayFlyThisScene();
    void CreateBtns();
    void FlyCells();
    void PlayCoinAnim(Platform::Vector3 from);
    void CellLanded();
    void PlayCloseAnim();
    void Pulse(Platform::SceneObject* target, Platform::Vector3 to);

    GameMain::UGUI::CommonGetRewardPanel* uiView = nullptr;
    GetRewardData _data;
    bool _isHaveBalance = false;
    bool _isHavePlay = false;
    bool _isHaveGold = false;
    int _order = 0;
    std::vector<Platform::SceneObjectId> _list;
    bool _isCanClick = false;
    bool isClickMask = false;
    bool m_Committed = false;
    bool m_BuffsCommitted = false;
    int _count = 0;
    bool m_Flying = false;
    Platform::SceneObject* _goldBtn = nullptr;
    Platform::SceneObject* _balanceBtn = nullptr;
    Platform::SceneObject* _playBtn = nullptr;
    Platform::SceneObject* _topCopy = nullptr;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
