#pragma once
// The shop catalogue: the shipped defaults (JSON asset "Shop") and the current catalogue from
// the game server's "/config/shop" (cached by ShopConstantsModel); until the download attempt
// ends, and whenever the current catalogue is missing or empty, lookups answer from the
// defaults. Store prices arrive from the account SDK. Main thread only.
//
// The catalogue only describes and prices products: what a purchase grants is decided by
// the game server, never by this editable copy.

#include "config/constants/ConstantsHelp.h"
#include "frame/core/Singleton.h"
#include "platform/engine/Routine.h"
#include "player/sdk/ISDKAccount.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class HttpOperation;
}

namespace Orvik
{
class ShopConstantsMgr final : public ModelSingle<ShopConstantsMgr>
{
public:
    using ProductMap = std::map<int32_t, ShopConstantsHelp::ShopConstantData>;
    using RoutineStarter = std::function<void(Platform::RoutineStep)>;
    // The server-data timing step of the download, started and ended under this one name.
    static constexpr const char* DownloadStep = "g_shop_net_constant";

    // Start at login: defaults, then one download attempt run by startRoutine.
    void Init(const RoutineStarter& startRoutine);
    // Start without the network: defaults, then the cached catalogue; no download.
    void OfflineInit();
    // Logout: the next login loads and downloads again (store prices stay).
    void Clear();

    bool IsFinish() const { return _isFinish; }
    const ProductMap& getShops() const;
    const ShopConstantsHelp::ShopConstantData* GetShopConstData(int32_t shopId) const;
    std::string GetCurrencyPriceByShopID(int32_t shopId) const;
    // The shop id of the product whose store id is productId (current catalogue, then the
    // defaults); 0 when none matches.
    int32_t GetProductIDByID(const std::string& productId) const;
    void OnGetProductDetail(bool success, const std::vector<Channels::Interface::ProductDetail>& details);

    // Builds the map of a catalogue; empty for none, or for a missing or empty product list.
    static ProductMap generateConstants(const std::optional<ShopConstantsHelp::ShopConstantsConfig>& config);
    // The parsed contents of a product (nothing for an empty claimItem).
    static SingleArrayItemInfoRefList getClaimItem(const ShopConstantsHelp::ShopConstantData& product);

    std::string BuildDownloadUrl() const;
    // Text of the defaults asset (tests and the preload set it; else read from the resources).
    std::optional<std::string> CachedShopJson;
    // Asks the account SDK for store details of these store ids (the app installs it).
    std::function<void(const std::vector<std::string>&)> requestProductDetail;
    // True when this desktop has a store to pay at; none or false: a price says the product
    // cannot be bought here, before any tap.
    std::function<bool()> hasStore;
    // False on a desktop without a store: nothing can be bought here.
    bool SellsHere() const;

    const ProductMap& DefaultConstants() const { return _defaultConstants; }
    bool HasCurrent() const { return _constants.has_value(); }

private:
    void LoadDefaults();
    void OnDownloadDone(const Platform::HttpOperation& op);
    void Finish(bool requestPrices);
    std::string StoreId(const ShopConstantsHelp::ShopConstantData& product) const;

    bool _isInit = false;
    bool _isFinish = false;
    ProductMap _defaultConstants;
    std::optional<ProductMap> _constants;
    std::map<int32_t, Channels::Interface::ProductDetail> _productDetail;
    uint64_t m_Generation = 0; // a reply of an older start is dropped
};
} // namespace Orvik
