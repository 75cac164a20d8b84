#pragma once
// The treasure chain: a fixed sequence of chests per activity, free or bought, taken in
// order. The saved progress is the order of the last chest taken and never moves back. At
// login the chest purchases the answer lists as remarks (scene 1) are delivered: told to the
// server, granted and, for the open activity and cycle, marked taken; a remark already
// delivered on this device pays nothing again. A purchase result counts only for the chest
// whose purchase is waiting, and only when it names that chest's product.

#include "config/datatable/SingleArrayItemRef.h"
#include "liveops/frame/ActivityBase.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Orvik
{
struct TreasureChest
{
    int32_t Id = 0;
    int32_t ChestOrder = 0;
    int32_t ChestType = 0; // 0 free, otherwise paid
    int32_t ChestShopId = 0;
    int32_t ActivityId = 0;
    std::vector<SingleArrayItemInfoRef> ChestContent;
};

class ContinuousBoxModel final : public ActivityBase
{
public:
    static constexpr int32_t RemarkScene = 1;

    // ActivityBase
    void Initial(const std::vector<Communication::ActivityInfoRef>* data) override;
    void Clear() override;
    bool IsNeedClientRefresh() override { return false; }
    void ClientRefresh(int, int) override {}
    ActivityEnum GetActivityType() const override { return ActivityEnum::ContinuousBox; }
    int GetActivityId() const override;
    int MainUIEnum() const override;
    std::optional<int> GetProgress(int rowId) override;

    // Tests hand the rows in; otherwise the table is read at the first Initial.
    void SetRows(std::vector<TreasureChest> rows);

    // (progress, the chests the panel shows): every chest without a record, the untaken ones
    // while three or more remain, else the last three.
    std::pair<int, std::vector<TreasureChest>> GetContinuousBoxesData();
    int CurrentIndex() const;
    void ReflushEndlessTreasure(int level);
    // Grants the claim items of a shop id; false when the shop has no such entry.
    bool RefreshModel(int shopId);
    void RefreshFreeModel(const TreasureChest& chest);
    const std::vector<Communication::RemarkInfoRef>& GetRemarkData() const { return remarkInfoRef; }
    // Replays the login's purchase remarks; each is listed and paid on the server's answer.
    void InitReMarkData();

    // Taking the next chest. A free chest is asked of the server and taken, its contents
    // granted, only on its answer (`taken(true)`; a refusal grants and moves nothing); a paid
    // one waits for its purchase result. Answers false (and does nothing) when `chest` is not
    // the next one or a free chest is on its way.
    bool TakeFreeChest(const TreasureChest& chest, std::function<void(bool taken)> taken = {});
    bool FreeChestOnItsWay() const { return _freeOnItsWay; }
    bool BeginPurchase(const TreasureChest& chest);
    std::optional<TreasureChest> PendingPurchase() const { return _pending; }
    // A purchase result (the shop id it names; code 0 paid, 1 failed, 2 cancelled, other
    // unknown). The chest is taken only for a paid result of the pending chest's shop id; the
    // purchase has delivered the goods itself. True when the chest was taken.
    bool OnPurchaseResult(int32_t productKey, int code);
    // A paid result no chest waits for (an order settled at a later start): the server's order
    // took the next chest when it is a bought one of that product, so the device shows it taken.
    void OnSettledPurchase(Platform::EventSender sender, const Platform::EventArgsBase& e);
    // The remark text the purchase carries.
    std::string RemarkJson(const TreasureChest& chest, int64_t reqTimeMs) const;

    bool isNeedShowRemarkPanel = false;
    std::vector<Communication::RemarkInfoRef> remarkInfoRef;

private:
    Communication::EndlessTreasureRequestBean ChestRequest(const TreasureChest& chest, bool withContent) const;
    void GrantCells(const std::vector<SingleArrayItemInfoRef>& cells);
    std::vector<TreasureChest>* Chests(int activityId);

    std::map<int, std::vector<TreasureChest>> _eventendlesstreasures;
    std::optional<std::vector<TreasureChest>> _rows;
    std::optional<TreasureChest> _pending;
    bool _freeOnItsWay = false;
    int _generation = 0; // a logout drops the answers of the requests before it
};
} // namespace Orvik
