#pragma once
// The logged-in player: identity and profile, the four wallet resources, lives and their
// regeneration clock, the server-kept user-action totals, the red-point lists, the
// sign-in state and the purchase bookkeeping. Filled by the player-info event at each
// login; cleared (and subscribed again) by the model registry at logout. Main thread only.

#include "config/datatable/SingleArrayItemRef.h"
#include "frame/core/ModelComponent.h"
#include "frame/core/Singleton.h"
#include "net/protocol/ProtocolRecords.h"
#include "platform/framework/EventComponent.h"
#include "player/PurchaseEvents.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Orvik
{
class MsgGetPlayerInfoEventArgs;

// Kinds of lives change; -1 only brings the count up to date.
enum class EnergyChangeType : int32_t
{
    None = 0,
    Add = 1,
    AddFull = 2,
    Reduce = 3,
    HasBuff = 4,
    Nature = 5,
    BuffRemove = 6,
    AddEnergy = 7,
};

enum class BotType : int32_t
{
    RoleBot = 0,
    PhotoBot = 1,
    DramaBot = 2,
    TriviaBot = 3,
};

// An open order of the shop.
struct ShopData
{
    int32_t ShopId = 0;
    bool IsAddTemp = false;
    std::string StoreProductId; // the store id the payment was asked for ("" before the order)
};

class UserInfoModel final : public IModelBase, public ModelSingle<UserInfoModel>
{
public:
    static constexpr int32_t LivesCapRaiseItem = 2006;
    static constexpr int32_t RaisedLivesCap = 8;
    static constexpr int32_t IceBagShopId = 114;

    bool isEnterGame = false;
    bool isEnterGame1 = false;
    bool isNeedCG = false;
    bool isEnterDrama = false;
    std::string levelTestGroup;
    int64_t Uid = 0;
    int32_t Coin = 0;
    int32_t Diamond = 0;
    int32_t TaskCoin = 0;
    int32_t Energy = 0;
    int64_t UEnergyTime = 0; // Unix ms from which the current regeneration period counts
    int64_t PlayerId = 0;
    int32_t TopLevel = 0; // the next level to play
    std::string NickName;
    std::string Head;
    int32_t Sex = 0;
    int32_t TeamId = 0;
    std::string TeamIcon;
    std::string TeamName;
    std::vector<int32_t> Heads;
    std::vector<std::string> HeadList;
    Communication::BotRef Bot;
    std::optional<Communication::UserActionRef> UserAction;
    int32_t White = 0;
    std::vector<std::optional<Communication::ActivityInfoRef>> ActivityInfo;
    Communication::RecordArray<Communication::RemarkInfoRef> RemarkInfoRefs;

    void Initial() override;
    void Clear() override;
    void ClearModel();
    void OnLoginGetPlayerInfo(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void TakePlayerInfo(const MsgGetPlayerInfoEventArgs& info);

    // Wallet.
    void AddResById(int32_t resId, int32_t count);
    int32_t GetResById(int32_t resId) const;
    void ResAddById(int32_t resId, int32_t count);
    void AddResByItemInfoRef(const SingleArrayItemInfoRefList& items);
    void AddTempGold(int32_t num) { _gold += num; }
    void ResetGold();
    int32_t TempGold() const { return _gold; }

    // Lives.
    int32_t GetEnergyMax() const;
    void SendChangeEnergy(int32_t changeType);
    void SendChangeEnergy(EnergyChangeType changeType) { SendChangeEnergy(static_cast<int32_t>(changeType)); }
    bool CanPlayLevel() const;
    int64_t GetFullTime() const;

    // Profile.
    void SetHeadAndName(const std::string& head, const std::string& name);
    void AddHead(const std::string& icon);
    void SetTopLevel(int32_t level);
    void ReportEnterServer();
    std::string GetPaymentServerID() const;

    // Red points.
    bool GetBotInList(int32_t botType, int32_t botId) const;
    void AddBot(int32_t botType, int32_t botId);
    void SendClearBot(int32_t botType, int32_t botId);

    // Analytics of coins.
    void GetCoinTrack(int32_t id, int32_t source, int32_t count);
    void UseCoinTrack(int32_t id, int32_t useType, int32_t count);

    // Sign-in state.
    const std::string& SignTime() const { return signTime; }
    void SetSignTime(std::string value) { signTime = std::move(value); }
    int32_t SignDay() const { return signDay; }
    void SetSignDay(int32_t value) { signDay = value; }
    void ClearSign()
    {
        signTime.clear();
        signDay = 0;
    }

    // Purchases. One order at a time per product: a tap while its purchase is under way makes
    // no other order and answers true (that purchase's result is the one that comes).
    bool SendBuyRequestById(int32_t id, int32_t shopId, const std::string& googlePlayId, const std::string& appStoreId,
                            bool isAddTemp, std::optional<std::string> json);
    void SendOrderRequest(int32_t id, int32_t shopId, const std::string& googlePlayId, const std::string& appStoreId,
                          bool isAddTemp, std::optional<std::string> json);
    // The store's answer; on success message holds its signed receipt, which the "order"
    // request carries to the server.
    void BuyCallBack(PayResult payResult, const std::string& productId, const std::string& cpOrderId,
                     const std::string& message);
    // The server granted the order: the device's copy books its goods and the player sees them.
    void GrantOrder(const std::string& cpOrderId);
    void SendPayFailedRequest(const std::string& orderId, std::function<void(bool)> callback);
    void AddShop(int32_t shopId);
    void AddTempShop(int32_t shopId);
    // The next start: each order still pending on the device asks the store for its result.
    void SettlePendingOrders();
    void SaveBuyShop(int32_t goodsId);
    bool GetHaveBuy() const;
    bool IsBuyPropById(int32_t id) const;
    int32_t GetBuyPropRefssCount() const;
    void AddTemp(int32_t id, int32_t count);
    void ClearTemp() { tempProRefs.clear(); }
    const std::vector<Communication::PropRef>& GetTemp() const { return tempProRefs; }
    void SendGiftReward(int32_t id, std::function<void()> action);
    void ClearShop();

    const std::map<std::string, ShopData>& OrderForms() const { return _orderForms; }
    bool IsBuying(int32_t shopId) const { return _buying.count(shopId) != 0; }
    const std::vector<Communication::PropRef>& BuyPropRefss() const { return buyPropRefss; }

private:
    // Which ids the wallet holds, and the totals of UserAction.
    void AddActionTotal(int32_t resId, int32_t count);
    void GrantGiftReward(int32_t id);
    void AddShopCells(const std::vector<SingleArrayItemInfoRef>& cells);
    void AddTempShopCells(const std::vector<SingleArrayItemInfoRef>& cells);
    // The purchase of shopId is over: it may be bought again, and its result goes out.
    void EndBuy(int32_t shopId, PayResult result);

    int64_t _lastReportedPlayerID = 0;
    std::vector<Communication::PropRef> tempProRefs;
    std::vector<Communication::PropRef> buyPropRefss;
    std::map<std::string, ShopData> _orderForms;
    int32_t _gold = 0;
    std::string signTime;
    int32_t signDay = 0;
    int64_t _orderSerial = 0;
    std::set<int32_t> _buying; // products whose purchase is under way
};
} // namespace Orvik
