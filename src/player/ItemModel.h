#pragma once
// What the player owns besides the wallet: counted items (ids beginning with "3") and timed
// items held as time windows in Unix ms (ids beginning with "2", and the name-style items
// 5000 to 7999). Windows are cut and expired lazily, when an operation refreshes them;
// expired buffs are reported to the server. Time added to an item never shortens what it
// has left. Main thread only.

#include "frame/core/ModelComponent.h"
#include "frame/core/Singleton.h"
#include "net/protocol/ProtocolRecords.h"
#include "platform/framework/EventComponent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Orvik
{
class MsgGetPlayerInfoEventArgs;

struct SingleItem
{
    int32_t ItemId = 0;
    int32_t ItemNum = 0;
    bool operator==(const SingleItem&) const = default;
};

struct BuffItem
{
    int32_t BuffId = 0;
    std::vector<Communication::BuffDataRef> ExpireTime; // ascending BeginTime, the running one first
    bool operator==(const BuffItem&) const = default;
};

class ItemModel final : public IModelBase, public ModelSingle<ItemModel>
{
public:
    // Classes of item ids by the first character of their decimal text.
    static bool IsWalletId(int32_t id);
    static bool IsTimedId(int32_t id);
    static bool IsCountedId(int32_t id);

    void Initial() override;
    void Clear() override;
    void OnLoginGetItemInfo(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void TakeItemInfo(const MsgGetPlayerInfoEventArgs& info);

    // Timed items.
    std::optional<Communication::BuffDataRef> GetItemById(int32_t id);
    void RefreshBuffList(bool isSend);
    void AddBuff(int32_t id, int64_t seconds) { AddBuff(id, seconds, true, std::nullopt); }
    void AddBuff(int32_t id, int64_t seconds, bool check, std::optional<Communication::BuffDataRef> window);
    void AddTempBuff(int32_t id, float seconds);
    void ClearTemp();
    void RemoveBuffById(int32_t id);
    std::vector<int32_t> GetNameStyleList();
    const std::vector<BuffItem>& BuffItems() const { return _buffItemList; }
    const std::vector<BuffItem>& TempList() const { return tempList; }

    // Counted items.
    void AddItemById(int32_t id, int32_t count, bool check = true);
    void RemoveCommonItem(int32_t itemId, int32_t num);
    void RemoveCommonItem(const SingleItem& item) { RemoveCommonItem(item.ItemId, 1); }
    const SingleItem* GetItemDataByID(int32_t id) const;
    int32_t GetItemNumByID(int32_t id) const;
    const std::vector<SingleItem>& GetCommonItemList() const { return _commonItemList; }

    // Analytics.
    void GetItemTrack(int32_t id, int32_t scene, int32_t source, int32_t count, int32_t limit);
    void UseItemTrack(int32_t id, int32_t useType, int32_t limit, const std::vector<int32_t>& fuuuList = {});
    void UseItemTrack(bool isTriggerFuuu, int32_t numStep, const std::vector<int32_t>& list);

private:
    std::vector<BuffItem> _buffItemList;
    std::vector<SingleItem> _commonItemList;
    std::vector<BuffItem> tempList;
};

// Prop counts written by the level flow (test and replay levels read them).
class LocalUserInfoModel final : public IModelBase, public ModelSingle<LocalUserInfoModel>
{
public:
    void Initial() override { Props.clear(); }
    void Clear() override { Props.clear(); }
    int32_t GetPropsItemNum(int32_t id) const;
    // isUse: the entry takes data.Num; otherwise it grows by it.
    void SetPropInfo(const Communication::PropRef& data, bool isUse);

    std::vector<Communication::PropRef> Props;
};
} // namespace Orvik
