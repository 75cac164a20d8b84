/*
 * Fills the empty slots of the level screens with fallback answers, in two groups. Advert,
 * team-lives and store-pay slots get fixed refusals, while the coin slots work on the player,
 * tables and server passed in. A coin slot whose required part is null stays empty. The refill's
 * displayed price and its purchase both go through the same price lookup, so they follow the same
 * table row.
 */
#include "level/panels/LevelScreenDefaults.h"

#include "config/Constant.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

#include <memory>

namespace Orvik::Level
{
namespace
{
// The wallet's resource id for coins, used both to credit them and to take the refill's price.
constexpr int CoinId = 1001;
} // namespace

// A result of 0 means "not for sale", and the purchase below relies on that. A row priced at
// exactly 0 also gives 0, but without a log entry.
int LifeRefillPrice(const ILevelTables& tables)
{
    for (const LevelGoodsRow& row : tables.Goods())
    {
        // The first row with the matching id decides; later duplicates are not looked at.
        if (row.Id != EnergyConstant::BUY_FULLID) continue;
        if (row.Coin < 0)
        {
            Platform::Log::Error("Goods {0} has no coin price; the lives refill is not sold", row.Id);
            return 0;
        }
        return row.Coin;
    }
    Platform::Log::Error("No goods row {0}; the lives refill is not sold", EnergyConstant::BUY_FULLID);
    return 0;
}

void FillLevelScreenDefaults(LevelScreenServices& s, const LevelScreenDefaultsParts& parts)
{
    // Until the adverts and the store wire their own, each slot is a stand-in that says so once.
    using Platform::StandIn;
    // Adverts: none is ever ready, so every video offer stays shut and a press says so.
    constexpr const char* noAdverts = "no advert is ever ready";
    if (!s.checkAdvertisementOpen)
        s.checkAdvertisementOpen =
            StandIn("LevelScreenServices.checkAdvertisementOpen", noAdverts, [] { return false; });
    if (!s.wonVideoOpen) s.wonVideoOpen = StandIn("LevelScreenServices.wonVideoOpen", noAdverts, [] { return false; });
    if (!s.hasRewardVideoAd)
        s.hasRewardVideoAd = StandIn("LevelScreenServices.hasRewardVideoAd", noAdverts, [] { return false; });
    if (!s.showRewardVideo)
        s.showRewardVideo = StandIn("LevelScreenServices.showRewardVideo", noAdverts,
                                    [](std::function<void(bool)> done)
                                    {
                                        // The answer arrives inside the call itself, so a caller
                                        // must have its own state ready before it asks for the
                                        // video.
                                        if (done) done(false);
                                    });
    if (!s.requestAdvertReward)
        s.requestAdvertReward = StandIn("LevelScreenServices.requestAdvertReward", noAdverts,
                                        [](int, std::function<void(bool)> done)
                                        {
                                            if (done) done(false);
                                        });
    // The doubling is an advert reward: without one it fails, and nothing is credited.
    if (!s.claimDoubling)
        s.claimDoubling = StandIn("LevelScreenServices.claimDoubling", "no advert: the doubling fails",
                                  [](int, std::function<void(int)>, std::function<void()> failed)
                                  {
                                      if (failed) failed();
                                  });
    // Store: no team lives (no bag, no pack) and no store pay.
    constexpr const char* noTeamLives = "no team lives: no bag, no pack";
    // An empty optional differs from false: it says the switch is not configured, rather than
    // configured and off.
    if (!s.teamLivesSwitch)
        s.teamLivesSwitch = StandIn("LevelScreenServices.teamLivesSwitch", noTeamLives,
                                    []() -> std::optional<bool> { return std::nullopt; });
    if (!s.lifeBagCount) s.lifeBagCount = StandIn("LevelScreenServices.lifeBagCount", noTeamLives, [] { return 0; });
    if (!s.useLifeBag) s.useLifeBag = StandIn("LevelScreenServices.useLifeBag", noTeamLives, [] {});
    if (!s.lifePackRows)
        s.lifePackRows =
            StandIn("LevelScreenServices.lifePackRows", noTeamLives, [] { return std::vector<LifePackRow>{}; });
    if (!s.lifePackShop)
        s.lifePackShop = StandIn("LevelScreenServices.lifePackShop", noTeamLives,
                                 [](int) -> std::optional<LevelScreenServices::LifePackShop> { return std::nullopt; });
    if (!s.sendBuyRequestById)
        s.sendBuyRequestById = StandIn("LevelScreenServices.sendBuyRequestById", "no store pay: every buy is refused",
                                       [](int, int) { return false; });

    // The lambdas below copy these pointers, not the parts struct. The struct may be a temporary,
    // but the objects behind it must outlive the slots.
    ILevelPlayer* player = parts.player;
    if (!s.creditCoins && player != nullptr)
        s.creditCoins = [player](int coins)
        {
            // Zero or negative amounts are neither credited nor tracked, so this slot can't be
            // used to take coins away.
            if (coins <= 0) return;
            player->AddResById(CoinId, coins);
            player->GetCoinTrack(CoinId, 4, coins);
        };
    const ILevelTables* tables = parts.tables;
    // The price is looked up on each call, so a change in the goods table shows without filling
    // the slot again.
    if (!s.refillPrice && tables != nullptr) s.refillPrice = [tables] { return LifeRefillPrice(*tables); };
    ILevelServer* server = parts.server;
    const ILevelClock* clock = parts.clock;
    // Server and tables are required; player and clock are optional. Without a player the request
    // is still sent, but no local wallet is changed.
    if (!s.buyLifeRefill && server != nullptr && tables != nullptr)
        s.buyLifeRefill =
            [server, player, tables, clock](std::function<void()> success, std::function<void(int)> failed)
        {
            // Read once per purchase and captured by the success callback, so the coins taken
            // locally match the price seen when the request was made, even if the table changes
            // meanwhile.
            const int price = LifeRefillPrice(*tables);
            if (price <= 0)
            {
                // An unsellable refill fails at once with -1 and no request reaches the server.
                if (failed) failed(-1);
                return;
            }
            Communication::BuyRequestBean request;
            // Without a clock the request carries time 0.
            request.Time = clock ? clock->NowMs() : 0;
            request.Type = 0;
            request.GoodsId = EnergyConstant::BUY_FULLID;
            request.Num = 1;
            // Exactly one of the two runs, once, whatever the server calls.
            auto done = std::make_shared<bool>(false);
            server->Buy(
                request,
                [done, player, price, success](const Communication::BuyResponseBean&)
                {
                    // The flag is set before anything else runs, so a repeated answer can't take
                    // the coins twice, even from within the success callback.
                    if (*done) return;
                    *done = true;
                    // The server has charged the coins; the wallet here follows.
                    if (player != nullptr)
                    {
                        // The wallet gets a negative change and the tracker a positive amount: at
                        // a price of 900, -900 is added and 900 is tracked. This comes before
                        // success(), so the panel already sees the reduced balance.
                        player->AddResById(CoinId, -price);
                        player->UseCoinTrack(EnergyConstant::BUY_FULLID, 4, price);
                    }
                    if (success) success();
                },
                [done, failed](int code)
                {
                    if (*done) return;
                    *done = true;
                    if (failed) failed(code);
                });
        };
}
} // namespace Orvik::Level
