#pragma once
// The local server's copy of the player's server-side state: nine parts, loaded from the
// account's "ServerModel.json", changed by the handlers and the rules below, and written
// back after every handled message. One instance serves the game (Instance()); the
// game-server stand-in and the tests make their own.

#include "localserver/ServerModelParts.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{
class SingleArrayItemInfoRef;
}

namespace Orvik::LocalServer
{
class ServerWorld;

class ServerModel
{
public:
    static constexpr const char* ServerModelName = "ServerModel.json";
    static ServerModel& Instance();

    std::optional<ServerUserInfo> ServerUserInfoValue;
    std::optional<ServerBaseInfo> ServerBaseInfoValue;
    std::optional<ServerItemInfo> ServerItemInfoValue;
    std::optional<ServerTaskInfo> ServerTaskInfoValue;
    std::optional<ServerHeadInfo> ServerHeadInfoValue;
    std::optional<ServerMiniGameInfo> ServerMiniGameInfoValue;
    std::optional<ServerSignInfo> ServerSignInfoValue;
    std::optional<ServerSkinInfo> ServerSkinInfoValue;
    std::optional<LocalServer::ServerUserActionInfo> ServerUserActionInfo;

    // ---- the file
    // The account's file ("<account folder>/ServerModel.json"); empty: keep the state in
    // memory only (Save writes nothing and succeeds).
    void SetFilePath(std::filesystem::path path)
    {
        m_FilePath = std::move(path);
        m_Stored.reset();
    }
    const std::filesystem::path& FilePath() const { return m_FilePath; }
    // Loads every part from the file, or gives it the new-player default. A file that is not
    // JSON, or is empty or gone while its last good copy ("ServerModel.json.backup") is kept,
    // is copied aside ("ServerModel.json.bad") and the copy comes back, logged; a part that does
    // not read comes from the copy, else starts from its default: login goes on.
    void Initial(const ServerWorld& world);
    // Writes every present part (members it does not know are kept as they are) in one
    // atomic replace, then its last good copy, and logs what changed. False when the write
    // failed (the old file stays).
    bool Save(bool bServerRefresh);
    std::filesystem::path BackupPath() const;
    // The parts as the file holds them; none when missing, empty or unreadable.
    std::optional<ServerUserInfo> ReadServerUserInfo() const;
    std::optional<ServerBaseInfo> ReadServerBaseInfo() const;
    std::optional<ServerItemInfo> ReadServerItemInfo() const;
    std::optional<ServerTaskInfo> ReadServerTaskInfo() const;
    std::optional<ServerSignInfo> ReadServerSignInfo() const;
    std::optional<ServerSkinInfo> ReadServerSkinInfo() const;
    std::optional<LocalServer::ServerUserActionInfo> ReadServerUserActionInfo() const;
    std::optional<ServerHeadInfo> ReadServerHeadInfo() const;
    std::optional<ServerMiniGameInfo> ReadServerMiniGameInfo() const;
    // Gives every absent part its default (no file read); true when any was absent.
    bool FillDefaults(const ServerWorld& world);
    // Copies the game server's "init" answer into the state and saves. An answer of a new
    // player (top level 0) over a file that holds progress first keeps that file beside itself
    // ("ServerModel.json.kept"), logged: the device's copy of the player is never lost to it.
    void RefreshServerModel(const Communication::InitResponseBean& init, ServerWorld& world, int64_t nowMs);
    // The text the last Save logged after its prefix (empty when nothing changed).
    const std::string& LastChangeText() const { return m_LastChange; }
    void KeepBeforeBlank(const Communication::InitResponseBean& init) const;

    // ---- rules
    int32_t GetMaxEnergy(int64_t nowMs) const;
    void AddItem(const SingleArrayItemInfoRef& infoRef, int64_t nowMs);
    // "id,count"; fewer than two pieces, or a piece that is not a number, grants nothing.
    void AddItem(std::string_view infoRef, int64_t nowMs);
    void AddCommonItem(const ServerCommonItem& item);
    // One unit less; the entry goes at 0. False when the player holds none.
    bool RemoveCommonItem(const ServerCommonItem& item);
    int32_t FindItemCount(int32_t id) const; // -1 when not held
    void AddSpecialItem(int32_t id, BuffDataRef item, int64_t nowMs);
    void RefreshSpecialList(int64_t nowMs);
    std::optional<BuffDataRef> GetSpecialItemByID(int32_t id, int64_t nowMs) const;
    void AddHead(const std::string& icon, const ServerWorld& world);
    // Grants of a paid shop order, then a save; an unknown shop id changes nothing.
    void OrderComplete(int32_t shopid, ServerWorld& world, int64_t nowMs);
    // ---- paid orders: saved as pending before the store is asked; granted and marked in one
    // save, so a crash leaves either the pending order (settled at the next start) or both.
    struct PayOrder
    {
        int32_t ShopId = 0;
        bool IsAddTemp = false;
        std::string StoreProductId;
        bool Granted = false;
        // Read from files of the time when the server booked an order before the store was
        // asked (an "init" answer since held its goods): delivering it shows nothing again.
        // An order is the server's only once it took the store's receipt, so none is set now.
        bool ServerHeld = false;
    };
    // Records a pending order and saves; false when the save failed (the store is not asked).
    bool BeginOrder(const std::string& orderId, const PayOrder& order);
    // The server's goods of a pending order, granted, marked and saved at once; none for an
    // order not pending (unknown, closed or granted before) or a product the server lacks.
    // Empty for an order whose goods an "init" answer already brought.
    std::optional<std::vector<SingleArrayItemInfoRef>> DeliverOrder(const std::string& orderId, ServerWorld& world,
                                                                    int64_t nowMs);
    // A failed or cancelled payment: the pending order goes.
    void CloseOrder(const std::string& orderId);
    const std::map<std::string, PayOrder>& PayOrders() const { return m_PayOrders; }
    // ---- the game server's ledger of shop orders (kept in the user action part)
    // Books an order of a product row id paid under the store's order storeOrder: the server's
    // goods are granted, the open pass's record made VIP when they hold the premium pass, and
    // the order recorded, in this one change of the state. None for a row the server does not
    // sell.
    std::optional<std::string> BookOrder(int32_t productRowId, ServerWorld& world, int64_t nowMs, int64_t playerId,
                                         const std::string& storeOrder);
    // Takes the open chain's next chest when it is a bought one of shopId; false otherwise.
    bool OpenBoughtChest(int32_t shopId, ServerWorld& world);
    // True when an order was booked on the store's order storeOrder before.
    bool HasStoreOrder(const std::string& storeOrder) const;
    // Takes the goods of a booked order back once (a failed or cancelled payment); false for
    // an order this state never booked or took back before.
    bool RefundOrder(const std::string& orderId, ServerWorld& world, int64_t nowMs);
    // Reports a pay sum of the answer that differs from the stored one.
    void PayMark(const Communication::InitResponseBean& data, ServerWorld& world) const;

private:
    void ApplyOrderClaims(const std::vector<SingleArrayItemInfoRef>& claims, ServerWorld& world, int64_t nowMs);

    std::map<std::string, PayOrder> m_PayOrders;
    std::filesystem::path m_FilePath;
    std::string m_LastChange;
    // The file as this model last read or wrote it, while the file on disk is still that one:
    // a save then neither reads nor parses it again, and writes only what changed.
    struct StoredFile;
    std::shared_ptr<const StoredFile> m_Stored;
};

// Ids 5000 to 7999: avatar frames, name styles and badges, held like timed items.
constexpr bool IsNameStyleItem(int32_t id)
{
    return id >= 5000 && id <= 7999;
}
// The first decimal digit of an item id ("1" wallet, "2" timed, "3" counted).
char ItemClass(int32_t id);
} // namespace Orvik::LocalServer
