/*
 * Keeps two product maps, the shipped defaults and the current catalogue, and answers lookups from
 * whichever is in force. Init fills the defaults and starts the download; its reply goes into the
 * cache of ShopConstantsModel, and Finish builds the current map from that cache, not from the
 * reply itself. Finish then asks for store details, which come back through OnGetProductDetail and
 * feed the price texts. A generation number ties each download to the start that asked for it.
 */
#include "shop/ShopConstantsMgr.h"

#include "config/constants/ConstantsMgr.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "config/datatable/DataTableExtension.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/HttpOperation.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "shop/ShopConstantsModel.h"

#include <fmt/format.h>

namespace Orvik
{
// Contents are parsed once here and stored with the product, so later getClaimItem calls on an
// entry of the map return the stored list. The result is empty for a missing catalogue or product
// list, which callers take as having no catalogue.
ShopConstantsMgr::ProductMap
ShopConstantsMgr::generateConstants(const std::optional<ShopConstantsHelp::ShopConstantsConfig>& config)
{
    ProductMap map;
    if (!config || !config->shop) return map;
    for (const auto& product : *config->shop)
    {
        // A repeated shop id keeps its first product (the cache refuses such catalogues).
        auto [it, added] = map.try_emplace(product.shopId, product);
        if (!added)
            Platform::Log::Error("shop catalogue repeats shop id {0}; the first product stays", product.shopId);
        else
            it->second.claimItems = getClaimItem(product);
    }
    return map;
}

SingleArrayItemInfoRefList ShopConstantsMgr::getClaimItem(const ShopConstantsHelp::ShopConstantData& product)
{
    if (product.claimItems) return product.claimItems;
    if (product.claimItem.empty()) return std::nullopt;
    return DataTableExtension::ParseSingleArrayItemInfoRef(product.claimItem);
}

void ShopConstantsMgr::LoadDefaults()
{
    std::optional<std::string> text;
    // A preset text wins over the asset; an empty one counts as not set.
    if (CachedShopJson && !CachedShopJson->empty())
        text = CachedShopJson;
    else if (Platform::ResourceComponent* resources = Framework::HasResource())
    {
        std::string bytes;
        if (resources->Resolver().ReadBytes(AssetUtility::GetJsonConfigAsset("Shop"), bytes)) text = bytes;
    }
    if (!text)
    {
        Platform::Log::Error(
            "The default shop catalogue \"Shop\" could not be read; the shop is empty until a download");
        return;
    }
    auto config = ShopConstantsHelp::ParseShopConstantsJson(*text);
    ProductMap map = generateConstants(config);
    // The defaults are replaced only by a map with products, so a text that does not parse cannot
    // wipe defaults loaded earlier.
    if (map.empty())
        Platform::Log::Error("The default shop catalogue is not a catalogue with products; the old defaults stay");
    else
        _defaultConstants = std::move(map);
}

std::string ShopConstantsMgr::BuildDownloadUrl() const
{
    const RemoteConfigEnvironment& env = RemoteConfigEnvironment::Current();
    // Only the origin of the protocol address is used; its path is dropped. The cached catalogue's
    // version goes along in the query, and OnDownloadDone accepts a 304 reply as no change.
    const std::string origin = UrlOrigin(env.ProtocolUrl());
    return origin + fmt::format("/config/shop?appVersion={0}&version={1}&uid={2}&area={3}&ct={4}",
                                env.ProtocolVersionNum(), ShopConstantsModel::Instance().V(), env.Uid(),
                                EscapeQueryValue(env.Area()), env.AppPlatform());
}

void ShopConstantsMgr::Init(const RoutineStarter& startRoutine)
{
    // A second start does nothing until Clear resets the flag.
    if (_isInit) return;
    _isInit = true;
    // One step name at both ends, so the reported time runs from this start.
    Analytics::TrackLoadingServerData(DownloadStep, true, true);
    LoadDefaults();
    // Captured by the routine below. If a first start takes 1, a logout raises it to 2 and the
    // next login to 3, so the first routine, still holding 1, ends without touching the new
    // session.
    const uint64_t generation = ++m_Generation;
    const std::string url = BuildDownloadUrl();
    const char* whyNot = nullptr;
    std::shared_ptr<Platform::HttpOperation> op = StartConfigDownload(url, whyNot);
    if (!op || !startRoutine)
    {
        Platform::Log::Warning("download shop constants wrong: {0} {1}", url, whyNot);
        Analytics::TrackLoadingServerData(DownloadStep, false, false);
        // A download that cannot start still finishes, so IsFinish turns true and prices are
        // requested for the cached or default products.
        Finish(true);
        return;
    }
    startRoutine(
        [this, op, generation, step = 0]() mutable -> Platform::Wait
        {
            // The first call waits for the operation and the second handles its result. The shared
            // pointer in both lambdas keeps the operation alive in between.
            if (step++ == 0) return Platform::Wait::Until([op] { return op->IsDone(); });
            if (generation != m_Generation) return Platform::Wait::Done();
            OnDownloadDone(*op);
            return Platform::Wait::Done();
        });
}

void ShopConstantsMgr::OnDownloadDone(const Platform::HttpOperation& op)
{
    // Success of the transfer alone is not enough: only a 200 body may reach the cache.
    if (op.IsSuccess() && op.StatusCode() == 200)
    {
        Platform::Log::Debug("Download shop constants success\n{0}", op.Text());
        ShopConstantsModel::Instance().WriteCache(op.Text()); // a bad body is refused, the old cache stays
        Analytics::TrackLoadingServerData(DownloadStep, true, false);
    }
    else if (op.StatusCode() != 304)
    {
        Platform::Log::Warning("download shop constants wrong: {0} {1}", op.Url(),
                               op.Error().empty() ? fmt::format("HTTP {0}", op.StatusCode()) : op.Error());
        Analytics::TrackLoadingServerData(DownloadStep, false, false);
    }
    // Runs after every outcome, so a failed download still ends the start.
    Finish(true);
}

void ShopConstantsMgr::Finish(bool requestPrices)
{
    ProductMap current = generateConstants(ShopConstantsModel::Instance().ConstantsConfig());
    // An empty map has to become no map at all. getShops only tests whether a current map is
    // present, so an empty one would hide the defaults.
    if (current.empty())
        _constants.reset();
    else
        _constants = std::move(current);
    _isFinish = true;
    if (!requestPrices) return;
    // The ids are collected after the current map is in place, so details are requested for the
    // catalogue now in force.
    std::vector<std::string> ids;
    for (const auto& [shopId, product] : getShops())
        ids.push_back(StoreId(product));
    if (requestProductDetail) requestProductDetail(ids);
}

void ShopConstantsMgr::OfflineInit()
{
    if (_isInit) return;
    _isInit = true;
    LoadDefaults();
    Finish(false);
}

void ShopConstantsMgr::Clear()
{
    _isInit = false;
    _isFinish = false;
    _defaultConstants.clear();
    _constants.reset();
    // Makes a download still under way drop its reply instead of finishing for a player who has
    // logged out.
    ++m_Generation;
}

const ShopConstantsMgr::ProductMap& ShopConstantsMgr::getShops() const
{
    return _constants ? *_constants : _defaultConstants;
}

// The pointer belongs to the map and dies when Finish or Clear replaces it, so callers copy the
// product if they need it longer. An unknown id gives null and a warning.
const ShopConstantsHelp::ShopConstantData* ShopConstantsMgr::GetShopConstData(int32_t shopId) const
{
    const ProductMap& map = getShops();
    auto it = map.find(shopId);
    if (it != map.end()) return &it->second;
    if (_constants)
        Platform::Log::Warning(" shopConstants has no Id:{0}", shopId);
    else
        Platform::Log::Warning(" default shopConstants has no Id:{0}", shopId);
    return nullptr;
}

std::string ShopConstantsMgr::StoreId(const ShopConstantsHelp::ShopConstantData& product) const
{
    // The desktop uses the Android store ids, like the editor.
    return RemoteConfigEnvironment::Current().AppPlatform() == 1 ? product.appstoreid : product.googleplayid;
}

int32_t ShopConstantsMgr::GetProductIDByID(const std::string& productId) const
{
    // Without this check an empty id would match the first product that has no store id for this
    // platform.
    if (productId.empty()) return 0;
    // The defaults come second, so a store id that has left the current catalogue still resolves.
    // Within a map the lowest shop id wins, since the entries are ordered by it.
    for (const ProductMap* map : {&getShops(), &_defaultConstants})
        for (const auto& [shopId, product] : *map)
            if (StoreId(product) == productId) return shopId;
    return 0;
}

void ShopConstantsMgr::OnGetProductDetail(bool success, const std::vector<Channels::Interface::ProductDetail>& details)
{
    if (!success)
    {
        Platform::Log::Info("Get ProductDetail Failed!");
        return;
    }
    Platform::Log::Info("Get ProductDetail Success!");
    for (const auto& detail : details)
    {
        const int32_t shopId = GetProductIDByID(detail.productId);
        // A detail of a store id no product names is dropped, not filed under a shared key.
        if (shopId == 0)
        {
            Platform::Log::Warning("store detail for unknown product {0} ignored", detail.productId);
            continue;
        }
        // Replaces an earlier detail of the same product; products not named in this answer keep
        // theirs.
        _productDetail[shopId] = detail;
    }
}

namespace
{
constexpr const char* NoStoreKey = "Shop.NoStore";
} // namespace

bool ShopConstantsMgr::SellsHere() const
{
    // A hasStore that was not installed counts as no store. Platforms other than 3 sell without
    // asking it.
    return RemoteConfigEnvironment::Current().AppPlatform() != 3 || (hasStore && hasStore());
}

std::string ShopConstantsMgr::GetCurrencyPriceByShopID(int32_t shopId) const
{
    const ProductMap& map = getShops();
    auto it = map.find(shopId);
    if (RemoteConfigEnvironment::Current().AppPlatform() == 3)
    {
        if (it == map.end()) return std::string();
        // Without a store the price says so, rather than a tap ending in a failed purchase.
        if (!SellsHere())
            return Framework::HasLocalization() ? Framework::Localization().GetString(NoStoreKey) : NoStoreKey;
        // The desktop store's price: the configured one in its currency.
        return fmt::format("HK${0}", it->second.price);
    }
    // Until a first store detail has arrived the bare configured price is shown. After that a
    // product without a detail gets an empty text: with details for shop id 1 only, shop id 2
    // yields "".
    if (_productDetail.empty()) return it == map.end() ? std::string() : fmt::format("{0}", it->second.price);
    auto detail = _productDetail.find(shopId);
    return detail == _productDetail.end() ? std::string() : detail->second.price;
}
} // namespace Orvik
