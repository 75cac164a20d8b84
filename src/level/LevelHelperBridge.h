#pragma once
// The one facade between a running level and the rest of the game. Nearly every operation
// forwards to the current helper, so callers never learn which level kind runs. The bridge
// keeps the mode of the level (MatchGameType) and the five board proxies the current helper
// registered. Process-wide; main thread only. Operations other than Start and
// OpenStartLevelPanel need a current helper: without one they log "Not" and answer a default.

#include "level/LevelHelperBase.h"
#include "match/session/LevelHelperBridge.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <memory>

namespace Orvik::Level
{

using Match::MatchSceneType;

class LevelHelperBridge
{
public:
    static LevelHelperBridge& Instance();
    LevelHelperBridge();
    ~LevelHelperBridge();
    static void DestroyInstance();

    MatchSceneType MatchGameType = MatchSceneType::None;
    int GamePropId = 0;

    // ---- lifecycle
    void Start(LevelHelperType type);
    void OpenStartLevelPanel(LevelHelperType type);
    LevelHelperType GetLevelHelpType() const;
    int GetSceneId() const;
    void LoadAssets();
    LevelHelperBase* Current() const { return levelHelper.get(); }

    // ---- server flow
    void SendEnterGameToService(const void* sender, bool isChangeScene, std::function<void()> successAction);
    // A won level (0) hands the helper back to the pool after the caller's callback.
    void QuitAndSuccessGame(int gameState, int coin, std::function<void()> successAction);
    void BuyPropItem(int propId, int goodId, int num, std::function<void()> successAction,
                     std::function<void(bool)> failedAction);
    void UsePropItem(const std::vector<int>& items, std::function<void()> successAction,
                     std::function<void()> failedAction = {});
    void ReBackItem(const std::vector<ExploderType>& kinds);

    // ---- panels
    void OpenAddStepPanel()
    {
        Forward([](LevelHelperBase& h) { h.OpenAddStepPanel(-1); });
    }
    void OpenPassLevelPanel()
    {
        Forward([](LevelHelperBase& h) { h.OpenPassLevelPanel(); });
    }
    void OpenNoMatchLevelPanel()
    {
        Forward([](LevelHelperBase& h) { h.OpenNoMatchLevelPanel(); });
    }
    void OpenNoStepPanel(int count)
    {
        Forward([count](LevelHelperBase& h) { h.OpenNoStepPanel(count); });
    }
    void OpenQuitLevelPanel()
    {
        Forward([](LevelHelperBase& h) { h.OpenQuitLevelPanel(); });
    }
    void OpenTryAgainPanel()
    {
        Forward([](LevelHelperBase& h) { h.OpenTryAgainPanel(); });
    }
    void OpenBuyPropPanel(int id)
    {
        Forward([id](LevelHelperBase& h) { h.OpenBuyPropPanel(id); });
    }
    void OpenBuyCoinPanel()
    {
        Forward([](LevelHelperBase& h) { h.OpenBuyCoinPanel(); });
    }
    void OpenBalanceFail()
    {
        Forward([](LevelHelperBase& h) { h.OpenBalanceFail(); });
    }

    // ---- boosters
    void AddItem(int id, int num)
    {
        Forward([&](LevelHelperBase& h) { h.AddItem(id, num); });
    }
    void Remove(int id)
    {
        Forward([&](LevelHelperBase& h) { h.Remove(id, 1); });
    }
    void Clear()
    {
        Forward([](LevelHelperBase& h) { h.Clear(); });
    }
    int GetPropsDicCount() const;
    int GetFirstBuffNum() const;
    bool CheckCanEnterFirstProps();
#define LEVEL_HELPER_BRIDGE(X)                                                                                         \
    X(guideRunning, bool())                          /* the guide manager's "a guide runs" */                          \
    X(proxyGetBoardBG, void(Platform::SceneObject*)) /* the proxies: the current helper's, else none's answers */      \
    X(proxyIsGuideState, bool())                                                                                       \
    X(proxyIsTileCanClick, bool(const Match::Int2&))                                                                   \
    X(proxyOpenGameUI, void(Match::BoardContext&))                                                                     \
    X(proxyGetTargetUIPos, Match::Vector3(LevelTargetType))
    SEAM_TABLE(LevelHelperBridge, LEVEL_HELPER_BRIDGE)

    // ---- counters and rewards
    void SetTryAgainADState(bool flag)
    {
        Forward([flag](LevelHelperBase& h) { h.SetTryAgainADState(flag); });
    }
    void SetLevelADState(bool flag)
    {
        Forward([flag](LevelHelperBase& h) { h.SetLevelADState(flag); });
    }
    void SetBonusCoinAndTask(int coin, int taskCoin)
    {
        Forward([=](LevelHelperBase& h) { h.SetBonusCoinAnd(coin, taskCoin); });
    }
    int TryAgainCount() const;
    int TryAgainCountNoAD() const;
    bool AdvertisingIsHave() const;
    int BonusCoin() const;
    int BonusTaskCoin() const;
    int LastLevel() const;

    // ---- analytics hooks
    void AddRefreshCount()
    {
        Forward([](LevelHelperBase& h) { h.AddRefresh(); });
    }
    void AddFailedCount()
    {
        Forward([](LevelHelperBase& h) { h.AddFailed(); });
    }
    void Move(int a, int b)
    {
        Forward([=](LevelHelperBase& h) { h.Move(a, b); });
    }
    void AddStepNum(int num)
    {
        Forward([=](LevelHelperBase& h) { h.AddStep(num); });
    }
    void UseItemTrack(int kind, int index)
    {
        Forward([=](LevelHelperBase& h) { h.UseItemTrack(kind, index); });
    }

    // ---- replay
    void ReplayRecordPreProp() const
    {
        Forward([](LevelHelperBase& h) { h.ReplayRecordPreProp(); });
    }
    void ReadFromReplayRecord()
    {
        Forward([](LevelHelperBase& h) { h.ReadFromReplayRecord(); });
    }
    void ReplayRecordAddStepPropsDic() const
    {
        Forward([](LevelHelperBase& h) { h.ReplayRecordAddStepPropsDic(); });
    }

    // ---- proxies (registered by the current helper at its Init)
    void RegProxyGetBoardBG(std::function<void(Platform::SceneObject*)> f)
    {
        proxyGetBoardBG = std::move(f);
    }
    void RegProxyIsGuideState(std::function<bool()> f)
    {
        proxyIsGuideState = std::move(f);
    }
    void RegProxyIsTileCanClick(std::function<bool(const Match::Int2&)> f)
    {
        proxyIsTileCanClick = std::move(f);
    }
    void RegProxyOpenGameUI(std::function<void(Match::BoardContext&)> f)
    {
        proxyOpenGameUI = std::move(f);
    }
    void RegProxyGetTargetUIPos(std::function<Match::Vector3(LevelTargetType)> f)
    {
        proxyGetTargetUIPos = std::move(f);
    }
    // A helper's board background, game UI and target position proxies; once alive has
    // expired they answer as if none were registered.
    template <class Helper> void RegViewProxies(Helper* helper, std::weak_ptr<char> alive)
    {
        RegProxyGetBoardBG(
            [helper, alive](Platform::SceneObject* parent)
            {
                if (!alive.expired()) helper->BuildBoardBG(parent);
            });
        RegProxyOpenGameUI(
            [helper, alive](Match::BoardContext& context)
            {
                if (!alive.expired()) helper->OpenGameUI(context);
            });
        RegProxyGetTargetUIPos([helper, alive](LevelTargetType type)
                               { return alive.expired() ? Match::Vector3{} : helper->GetTargetUIPos(type); });
    }
    void BuildBoardBG(Platform::SceneObject* parent) const
    {
        SEAM(*this, proxyGetBoardBG)(parent);
    }
    bool IsGuideState() const
    {
        return SEAM(*this, proxyIsGuideState).Or(false);
    }
    bool IsTileCanClick(const Match::Int2& cell) const
    {
        return SEAM(*this, proxyIsTileCanClick).Or(true, cell);
    }
    void OpenGameUI(Match::BoardContext& context) const
    {
        SEAM(*this, proxyOpenGameUI)(context);
    }
    Match::Vector3 GetTargetUIPos(LevelTargetType type) const
    {
        return SEAM(*this, proxyGetTargetUIPos).Or(Match::Vector3{}, type);
    }

private:
    // Runs f on the current helper; none: logs "Not" and does nothing.
    template <class F> void Forward(F&& f) const
    {
        if (LevelHelperBase* h = Need()) f(*h);
    }
    LevelHelperBase* Need() const;

    std::shared_ptr<LevelHelperBase> levelHelper;
};

} // namespace Orvik::Level
