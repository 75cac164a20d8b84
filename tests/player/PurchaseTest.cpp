#include "net/protocol/ProtocolTestRig.h"
#include "player/PlayerFixture.h"

#include <gtest/gtest.h>
#include <msgpack.hpp>

namespace Orvik
{
namespace
{
using Testing::PlayerFixture;

// Encodes the bean as MessagePack bytes. The size is passed along because the bytes may contain
// zeros, at which a plain C string would end.
std::string Pack(const Communication::OrderResponseBean& bean)
{
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, bean);
    return std::string(buffer.data(), buffer.size());
}

// Builds a catalogue entry with a fixed name and price. Tests vary the product id, the shop id it
// is looked up by, and the goods it claims.
ShopConstantsHelp::ShopConstantData Product(int32_t id, int32_t shopId, std::vector<SingleArrayItemInfoRef> claim)
{
    ShopConstantsHelp::ShopConstantData product;
    product.id = id;
    product.shopId = shopId;
    product.name = "offer";
    product.price = 1.99f;
    product.claimItems = std::move(claim);
    return product;
}

// One claimed good. second is a duration for timed goods, such as 600 for a ten-minute buff, and
// stays 0 for plain counts.
SingleArrayItemInfoRef Claim(int32_t id, int32_t num, int32_t second = 0)
{
    SingleArrayItemInfoRef item;
    item.itemId = id;
    item.num = num;
    item.second = second;
    return item;
}

// Plays the store and the server around the real models. A purchase stops at the store until the
// test calls pay(), so a test can change the shop, tap again or inspect the open order in between.
class PurchaseTest : public PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        rig = std::make_unique<Testing::ProtocolTestRig>();
        PlayerSeams& seams = GetPlayerSeams();
        seams.findShopProduct = [this](int32_t shopId) -> std::optional<ShopConstantsHelp::ShopConstantData>
        {
            // The shop is read at the time of the call, so a test that empties or refills it after
            // the order changes what the payment finds.
            for (const auto& product : shop)
                if (product.shopId == shopId) return product;
            return std::nullopt;
        };
        seams.currentShops = [this] { return shop; };
        seams.pay = [this](const PayOrder& order, PayCallback callback)
        {
            // The order is kept and not answered. There is one slot for the callback, so a later
            // order replaces the callback of an earlier one.
            orders.push_back(order);
            storeAnswer = std::move(callback);
        };
        // The store's answer to order "o-N" (the Nth the device made); a success carries the
        // store's receipt, and the "order" request that takes it to the server is answered.
        pay =
            [this](PayResult result, const std::string& productId, const std::string& alias, const std::string& message)
        {
            // With no order handed to the store there is nobody to answer, and the call does
            // nothing.
            if (!storeAnswer) return;
            // A success with an empty message gets a made-up receipt, so "o-1" yields
            // "receipt-of-o-1". To send a success that has no receipt, a test must call
            // storeAnswer directly.
            storeAnswer(result, productId, OrderId(alias),
                        result == PayResult::Success && message.empty() ? "receipt-of-" + alias : message);
            AnswerOrders();
        };
        user.PlayerId = 4242;
        user.NickName = "Ann";
        user.TopLevel = 12;
    }
    void TearDown() override
    {
        // The models are cleared while the rig still exists, because they have been sending
        // through its framework.
        for (IModelBase* model : Models())
            model->Clear();
        rig.reset();
        PlayerFixture::TearDown();
    }

    // Sends the purchase: the store is asked before any request reaches the server.
    void StartPurchase(int32_t id, int32_t shopId, bool isAddTemp = false)
    {
        const size_t before = rig->manual.posts.size();
        // A fatal check in a helper leaves the helper and not the test, so callers still check
        // orders for themselves.
        ASSERT_TRUE(user.SendBuyRequestById(id, shopId, "gp.offer", "as.offer", isAddTemp, std::nullopt));
        rig->Frame();
        EXPECT_EQ(rig->manual.posts.size(), before) << "nothing reaches the server before the store's receipt";
    }
    // The id the device gave its Nth order ("o-N"); other texts stand for themselves.
    std::string OrderId(const std::string& alias) const
    {
        if (alias.rfind("o-", 0) == 0)
        {
            const size_t n = static_cast<size_t>(std::atoi(alias.c_str() + 2));
            // N counts from 1. With one order made, "o-1" gives that order's real id, while "o-7"
            // falls through and is returned as text, which serves as the id of an unknown order.
            if (n >= 1 && n <= orders.size()) return orders[n - 1].cpOrderId;
        }
        return alias;
    }
    // Answers every "order" request sent since the last answer (code 0, or orderCode).
    void AnswerOrders()
    {
        // Requests are sent on a frame, so one is run first to bring a fresh "order" request into
        // the posts.
        rig->Frame();
        // The position is a member and survives the call, so each post is looked at once, however
        // often pay() is used.
        for (; answeredPosts < rig->manual.posts.size(); ++answeredPosts)
        {
            const auto bodies = rig->Sent(answeredPosts).BodyList.value_or(std::vector<ProtocolRequestBody>{});
            // A post without an "order" request is passed over unanswered, and it isn't looked at
            // again.
            if (std::none_of(bodies.begin(), bodies.end(),
                             [](const ProtocolRequestBody& b) { return b.Method.value_or("") == "order"; }))
                continue;
            Testing::LoopbackScript script;
            script.answerData["order"] = Pack(Communication::OrderResponseBean{{}, std::string("server-order")});
            // The code belongs to this one request: the post itself succeeds while the order
            // inside it is refused.
            if (orderCode != 0) script.bodyCodes["order"] = orderCode;
            rig->AnswerWith(answeredPosts, script);
        }
        // A second frame lets the models handle the answer, so the grant is in place when pay()
        // returns.
        rig->Frame();
    }
    // Lists the methods of all posts in sending order. One post can carry several requests, so the
    // list may be longer than the number of posts.
    std::vector<std::string> SentMethods() const
    {
        std::vector<std::string> methods;
        for (size_t i = 0; i < rig->manual.posts.size(); ++i)
            for (const auto& body : rig->Sent(i).BodyList.value_or(std::vector<ProtocolRequestBody>{}))
                methods.push_back(body.Method.value_or(""));
        return methods;
    }

    UserInfoModel& user = UserInfoModel::Instance();
    ItemModel& items = ItemModel::Instance();
    std::unique_ptr<Testing::ProtocolTestRig> rig;
    std::vector<ShopConstantsHelp::ShopConstantData> shop;
    std::vector<PayOrder> orders;
    // The callback of the latest order. It stays set after an answer, which is what makes a
    // repeated result possible.
    PayCallback storeAnswer;
    PayCallback pay;
    size_t answeredPosts = 0;
    // 0 lets the server accept orders; any other value is the code it refuses them with.
    int orderCode = 0;
};

TEST_F(PurchaseTest, ASuccessfulPaymentGrantsOnceAndARepeatedResultIsIgnored)
{
    shop = {Product(9001, 120, {Claim(1001, 500), Claim(3005, 2)})};
    StartPurchase(9001, 120);
    ASSERT_EQ(orders.size(), 1u);
    // rfind with position 0 matches at the start alone, so this tests for the prefix "4242-".
    EXPECT_EQ(orders[0].cpOrderId.rfind("4242-", 0), 0u) << "the device's order id names its player";
    EXPECT_EQ(orders[0].cpProductId, "9001");
    EXPECT_EQ(orders[0].productId, "as.offer");
    EXPECT_EQ(orders[0].roleId, "4242");
    EXPECT_EQ(orders[0].roleName, "Ann");
    EXPECT_EQ(orders[0].roleLevel, 12);
    EXPECT_EQ(orders[0].timestamp, std::to_string(nowMs));
    EXPECT_EQ(user.OrderForms().count(OrderId("o-1")), 1u);

    pay(PayResult::Success, "as.offer", "o-1", "");
    // The same answer again, after the order has been settled: the coins must stay at 500 and not
    // reach 1000.
    pay(PayResult::Success, "as.offer", "o-1", "");
    Dispatch();
    // The paid order went to the server once, after the store's answer.
    const auto methods = SentMethods();
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "order"), 1);
    ASSERT_EQ(rig->manual.posts.size(), 1u);

    EXPECT_EQ(user.Coin, 500);
    EXPECT_EQ(items.GetItemNumByID(3005), 2);
    EXPECT_TRUE(user.IsBuyPropById(120));
    EXPECT_EQ(user.GetBuyPropRefssCount(), 1);
    EXPECT_TRUE(user.OrderForms().empty());
    const auto bought = recorder->All<BuyShopItemEventArgs>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->id, 120);
    EXPECT_EQ(bought[0]->result, PayResult::Success);
    const auto props = recorder->All<PropBuySucceseEventArgs>();
    ASSERT_EQ(props.size(), 1u);
    // The 500 coins went to the wallet and are not named here; the goods list holds the item
    // alone.
    EXPECT_EQ(props[0]->GoodsIds, std::vector<int32_t>{3005});
    EXPECT_EQ(recorder->CountOf<BuyPropItemEventArgs>(), 1);
    EXPECT_EQ(recorder->CountOf<BuyIceBagsEventArgs>(), 0);
}

TEST_F(PurchaseTest, APaidProductMissingFromTheShopKeepsItsOrder)
{
    shop = {Product(9001, 120, {Claim(1001, 500)})};
    StartPurchase(9001, 120);
    // The product disappears between the order and the payment, so there are no goods to grant
    // when the store answers.
    shop.clear();
    pay(PayResult::Success, "as.offer", "o-1", "");
    EXPECT_EQ(user.Coin, 0);
    EXPECT_EQ(user.OrderForms().count(OrderId("o-1")), 1u) << "the paid order stays open";
    shop = {Product(9001, 120, {Claim(1001, 500)})};
    // The same result is taken this time, because the order was still open. Had the first answer
    // closed it, the paid coins would be lost.
    pay(PayResult::Success, "as.offer", "o-1", "");
    EXPECT_EQ(user.Coin, 500);
    EXPECT_TRUE(user.OrderForms().empty());
}

struct FailureCase
{
    const char* name;
    PayResult result;
};

// Runs one check for each result that isn't a success, on the purchase fixture without an order
// record.
class PaymentFailureTest : public PurchaseTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(PaymentFailureTest, NothingIsGranted)
{
    const FailureCase& c = GetParam();
    shop = {Product(9001, 120, {Claim(1001, 500)})};
    StartPurchase(9001, 120);
    pay(c.result, "as.offer", "o-1", "");
    rig->Frame();
    Dispatch();
    EXPECT_EQ(user.Coin, 0);
    // Unknown closes the form here as well. With an order record in place such an order stays
    // pending there, as the table in LedgerPurchaseTest shows.
    EXPECT_TRUE(user.OrderForms().empty());
    const auto bought = recorder->All<BuyShopItemEventArgs>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->result, c.result);
    const auto methods = SentMethods();
    // Nothing was asked of the server before the store's answer, so nothing is sent after it.
    EXPECT_TRUE(methods.empty());
}

// The generator turns each row's name into the test's suffix. GoogleTest accepts only letters,
// digits and underscores there, so the names have no spaces.
INSTANTIATE_TEST_SUITE_P(Table, PaymentFailureTest,
                         ::testing::Values(FailureCase{.name = "Failed", .result = PayResult::Failed},
                                           FailureCase{.name = "Canceled", .result = PayResult::Canceled},
                                           FailureCase{.name = "Unknown", .result = PayResult::Unknown}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaseTest, WithoutAPaymentChannelThePurchaseFails)
{
    GetPlayerSeams().pay = nullptr;
    shop = {Product(9001, 120, {Claim(1001, 500)})};
    // The request itself is still accepted; the missing channel shows up as a Failed event and not
    // as a false return value.
    StartPurchase(9001, 120);
    Dispatch();
    EXPECT_EQ(user.Coin, 0);
    const auto bought = recorder->All<BuyShopItemEventArgs>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->result, PayResult::Failed);
}

TEST_F(PurchaseTest, TheIceBagOfferAndPendingGoods)
{
    shop = {Product(9114, UserInfoModel::IceBagShopId, {Claim(1001, 100), Claim(2002, 1, 600), Claim(1005, 1)})};
    user.Energy = 1;
    // The last energy change is set to now, so no time has passed in which lives could have grown
    // back by themselves.
    user.UEnergyTime = nowMs;
    StartPurchase(9114, UserInfoModel::IceBagShopId, true);
    Dispatch();
    // Events from before the payment are dropped, so the counts below belong to the grant alone.
    recorder->Clear();
    pay(PayResult::Success, "as.offer", "o-1", "");
    Dispatch();
    EXPECT_EQ(recorder->CountOf<BuyIceBagsEventArgs>(), 1);
    EXPECT_EQ(user.Energy, 5);
    // Pending goods keep one number each: the count for coins, 100, and the duration for the timed
    // buff, 600 in place of its count of 1. The refill good 1005 is used at once and leaves no
    // entry.
    const std::vector<Communication::PropRef> pending{{1001, 100}, {2002, 600}};
    EXPECT_EQ(user.GetTemp(), pending);
    // Two refills (the grant and the pending goods), each publishing two changes, and the final update.
    EXPECT_EQ(recorder->CountOf<ChangeEnergyEventArgs>(), 5);
}

TEST_F(PurchaseTest, TheLivesCapRaiseLastsUntilTheBattlePassEnds)
{
    GetPlayerSeams().battlePassEndMs = [this] { return std::optional<int64_t>(nowMs + Sec(5000)); };
    shop = {Product(9002, 121, {Claim(2006, 1, 60)})};
    StartPurchase(9002, 121);
    pay(PayResult::Success, "as.offer", "o-1", "");
    ASSERT_TRUE(items.GetItemById(2006).has_value());
    // The claim says 60 seconds, but the buff ends with the battle pass, 5000 seconds from now.
    // The claimed duration is not what decides.
    EXPECT_EQ(items.GetItemById(2006)->EndTime, nowMs + Sec(5000));
    EXPECT_EQ(user.GetEnergyMax(), 8);
}

TEST_F(PurchaseTest, WithoutNetworkThePurchaseFailedPanelOpens)
{
    std::vector<int32_t> panels;
    // The request is turned down before an order exists, so it returns false and nothing is
    // posted.
    GetPlayerSeams().isNetworkReachable = [] { return false; };
    GetPlayerSeams().openPanel = [&panels](int32_t ui, std::vector<std::string>) { panels.push_back(ui); };
    EXPECT_FALSE(user.SendBuyRequestById(9001, 120, "gp", "as", false, std::nullopt));
    EXPECT_EQ(panels, std::vector<int32_t>{74});
    EXPECT_TRUE(rig->manual.posts.empty());
}

TEST_F(PurchaseTest, AProductNotSoldHereStartsNoOrderAndNoFailurePanel)
{
    std::vector<int32_t> panels;
    GetPlayerSeams().sellsHere = [] { return false; };
    GetPlayerSeams().openPanel = [&panels](int32_t ui, std::vector<std::string>) { panels.push_back(ui); };
    // This also returns false, but unlike the case without network it must open no panel, since
    // the button already says that the product isn't sold.
    EXPECT_FALSE(user.SendBuyRequestById(9001, 120, "gp", "as", false, std::nullopt));
    EXPECT_TRUE(panels.empty()) << "\"Not sold here\" opens no \"Purchase Failed\"";
    EXPECT_TRUE(rig->manual.posts.empty()) << "no order is made";
}

TEST_F(PurchaseTest, OfflineAFailedReloginOpensThePayFailedPanel)
{
    std::vector<std::pair<int32_t, std::vector<std::string>>> panels;
    PlayerSeams& seams = GetPlayerSeams();
    seams.isOnlineMode = [] { return false; };
    // The relogin fails at once, inside the call. The request still returns true, because it was
    // accepted and handed to the relogin, and the failure is reported by the panel.
    seams.syncStart = [](std::function<void()>, std::function<void()> failed) { failed(); };
    seams.openPanel = [&panels](int32_t ui, std::vector<std::string> texts) { panels.emplace_back(ui, texts); };
    EXPECT_TRUE(user.SendBuyRequestById(9001, 120, "gp", "as", false, std::nullopt));
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].first, 73);
    EXPECT_EQ(panels[0].second, (std::vector<std::string>{"Shop.Board_7", "Shop.Board_8"}));
}

TEST_F(PurchaseTest, TheTestPaymentNeedsADeveloperRun)
{
    shop = {Product(9001, 120, {Claim(1001, 500)})};
    int gmCalls = 0;
    PlayerSeams& seams = GetPlayerSeams();
    // The environment name alone is not enough: the first purchase below still goes to the store,
    // and the test payment is used once isDeveloperMode also says yes.
    seams.environment = [] { return std::string("dev"); };
    seams.gmProtocol = [&gmCalls](const std::string& command, std::vector<std::string> args,
                                  std::function<void()> success, std::function<void()>)
    {
        EXPECT_EQ(command, "payTest");
        EXPECT_EQ(args, std::vector<std::string>{"9001"});
        ++gmCalls;
        // Reporting success here takes the place of the store's answer, and the product's 500
        // coins are granted from it.
        success();
    };
    StartPurchase(9001, 120); // not a developer run: a real order
    EXPECT_EQ(gmCalls, 0);
    EXPECT_EQ(orders.size(), 1u);
    pay(PayResult::Canceled, "as.offer", "o-1", ""); // that purchase ends before the next
    seams.isDeveloperMode = [] { return true; };
    EXPECT_TRUE(user.SendBuyRequestById(9001, 120, "gp", "as", false, std::nullopt));
    EXPECT_EQ(gmCalls, 1);
    EXPECT_EQ(user.Coin, 500);
}

TEST_F(PurchaseTest, QuickTapsOnOneProductMakeOneOrderUntilItsResult)
{
    shop = {Product(9001, 120, {Claim(1001, 500)}), Product(9002, 121, {Claim(1001, 10)})};
    StartPurchase(9001, 120);
    const size_t posts = rig->manual.posts.size();
    // Extra taps return true although they start nothing, so the return value doesn't tell whether
    // a new order was made.
    EXPECT_TRUE(user.SendBuyRequestById(9001, 120, "gp.offer", "as.offer", false, std::nullopt));
    EXPECT_TRUE(user.SendBuyRequestById(9001, 120, "gp.offer", "as.offer", false, std::nullopt));
    rig->Frame();
    EXPECT_EQ(rig->manual.posts.size(), posts) << "no second order while the first is under way";
    EXPECT_EQ(orders.size(), 1u);
    // The argument is the shop id and not the product id: 120 belongs to product 9001. Another
    // product, 121, isn't blocked by the purchase under way.
    EXPECT_TRUE(user.IsBuying(120));
    EXPECT_FALSE(user.IsBuying(121));
    pay(PayResult::Success, "as.offer", "o-1", "");
    Dispatch();
    EXPECT_EQ(user.Coin, 500);
    EXPECT_FALSE(user.IsBuying(120));
    ASSERT_EQ(recorder->All<BuyShopItemEventArgs>().size(), 1u);
    StartPurchase(9001, 120); // once over, it can be bought again
    EXPECT_EQ(orders.size(), 2u);
}

// One row: the shop ids bought in order, the count expected afterwards, and whether the player
// counts as having bought anything.
struct SaveBuyCase
{
    const char* name;
    std::vector<int32_t> bought;
    int32_t count;
    bool haveBuy;
};

class SaveBuyShopTest : public PlayerFixture, public ::testing::WithParamInterface<SaveBuyCase>
{
};

TEST_P(SaveBuyShopTest, CountsPurchases)
{
    UserInfoModel& user = UserInfoModel::Instance();
    // The count is of purchases and not of distinct products, so buying 120 twice gives 2, the
    // same as buying 120 and 121.
    for (int32_t id : GetParam().bought)
        user.SaveBuyShop(id);
    EXPECT_EQ(user.GetBuyPropRefssCount(), GetParam().count);
    EXPECT_EQ(user.GetHaveBuy(), GetParam().haveBuy);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveBuyShopTest,
    ::testing::Values(SaveBuyCase{.name = "None", .bought = {}, .count = 0, .haveBuy = false},
                      SaveBuyCase{.name = "One", .bought = {120}, .count = 1, .haveBuy = true},
                      SaveBuyCase{.name = "SameTwice", .bought = {120, 120}, .count = 2, .haveBuy = true},
                      SaveBuyCase{.name = "Two", .bought = {120, 121}, .count = 2, .haveBuy = true}),
    [](const auto& info) { return std::string(info.param.name); });

class GiftRewardTest : public PurchaseTest
{
};

TEST_F(GiftRewardTest, GiftCoinsReachTheWallet)
{
    // In the goods column "|" separates goods and commas separate id, count and seconds.
    // "2001,0,7200|3004,1" is therefore a two-hour buff with count 0 and one piece of 3004.
    LoadTable("Orvik.DRGiftreward", "Giftreward.txt",
              "\t1\twelcome\t1001,100\t2\t\tGift.Title.1\n\t2\tdaily\t2001,0,7200|3004,1\t3\t\tGift.Title.2\n");
    rig->InstallLocalServer();
    int actions = 0;
    user.SendGiftReward(1, [&actions] { ++actions; });
    rig->Frame();
    EXPECT_EQ(rig->offlineMethods, std::vector<std::string>{"giftReward"});
    EXPECT_EQ(user.Coin, 100);
    EXPECT_EQ(actions, 1);
    // The action to run afterwards is optional; with a null one the goods must still arrive.
    user.SendGiftReward(2, nullptr);
    rig->Frame();
    EXPECT_EQ(items.GetItemNumByID(3004), 1);
    ASSERT_TRUE(items.GetItemById(2001).has_value());
    EXPECT_EQ(items.GetItemById(2001)->EndTime, nowMs + Sec(7200));
}

TEST_F(GiftRewardTest, AFailedClaimGrantsNothing)
{
    LoadTable("Orvik.DRGiftreward", "Giftreward.txt", "\t1\twelcome\t1001,100\t2\t\tGift.Title.1\n");
    rig->InstallLocalServer();
    // The server refuses the claim, so neither the coins nor the caller's action may follow.
    rig->localCodes["giftReward"] = 20001;
    int actions = 0;
    user.SendGiftReward(1, [&actions] { ++actions; });
    rig->Frame();
    EXPECT_EQ(user.Coin, 0);
    EXPECT_EQ(actions, 0);
}

TEST_F(PurchaseTest, AnEndedBuffIsReportedOnce)
{
    // This recorder listens to the rig's event component, where the outgoing message is published,
    // and not to the fixture's own.
    Testing::EventRecorder sent(rig->events);
    sent.Watch<MsgSendMessageEventArgs>();
    items.AddBuff(2001, 60);
    // One second past the buff's 60, so the next lookup finds it ended. Both lookups must miss,
    // but the server may hear of it once.
    nowMs += Sec(61);
    EXPECT_FALSE(items.GetItemById(2001).has_value());
    EXPECT_FALSE(items.GetItemById(2001).has_value());
    rig->Frame();
    const auto messages = sent.All<MsgSendMessageEventArgs>();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->MessageId, "refreshBuff");
    // The request is held as untyped data, so the cast is right for a "refreshBuff" message alone;
    // a different message would need its own bean type.
    const auto* request =
        static_cast<const Communication::RefreshBuffRequestBean*>(messages[0]->MessageRequestBean.data.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Id, std::vector<int32_t>{2001});
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
// The device's order record as a plain map: what the local server keeps in its state.
class LedgerPurchaseTest : public PurchaseTest
{
protected:
    // A granted order stays in the record with its flag set, so a second delivery can be told from
    // a first one. Closing the order is what removes it.
    struct Entry
    {
        PlayerSeams::PendingOrder order;
        bool granted = false;
    };
    void SetUp() override
    {
        PurchaseTest::SetUp();
        PlayerSeams& seams = GetPlayerSeams();
        seams.orderPending = [this](const PlayerSeams::PendingOrder& o)
        {
            // try_emplace leaves an existing entry alone, so recording the same id again can't
            // reset its granted flag.
            ledger.try_emplace(o.orderId, Entry{o, false});
            return true;
        };
        seams.orderDeliver = [this](const std::string& id) -> std::optional<std::vector<SingleArrayItemInfoRef>>
        {
            auto it = ledger.find(id);
            // Goods are handed out once per order: an unknown id and an order already granted both
            // give nullopt. The flag is set before the goods are returned.
            if (it == ledger.end() || it->second.granted) return std::nullopt;
            it->second.granted = true;
            return serverGoods;
        };
        seams.orderClosed = [this](const std::string& id) { ledger.erase(id); };
        seams.pendingOrders = [this]
        {
            std::vector<PlayerSeams::PendingOrder> out;
            // Pending means recorded but not granted, so an order leaves this list on delivery,
            // even before it is closed.
            for (const auto& [id, e] : ledger)
                if (!e.granted) out.push_back(e.order);
            return out;
        };
    }
    void TearDown() override
    {
        // These hooks point into this fixture's ledger, so they are dropped before the base clears
        // the models and the object goes away.
        PlayerSeams& seams = GetPlayerSeams();
        seams.orderPending = nullptr;
        seams.orderDeliver = nullptr;
        seams.orderClosed = nullptr;
        seams.pendingOrders = nullptr;
        seams.restorePayment = nullptr;
        PurchaseTest::TearDown();
    }
    std::map<std::string, Entry> ledger;
    // Differs from the 5000 coins in the tests' catalogue, so the wallet shows which of the two
    // sources was granted.
    std::vector<SingleArrayItemInfoRef> serverGoods = {Claim(1001, 300)};
};

TEST_F(LedgerPurchaseTest, EachResultCodeAndARepeatAgainstTheOrderRecord)
{
    struct Case
    {
        PayResult result;
        int32_t coins;
        bool stillPending;
    };
    // Unknown is the one result that leaves the order pending, since the store may still turn out
    // to have taken the payment.
    const Case cases[] = {{.result = PayResult::Success, .coins = 300, .stillPending = false},
                          {.result = PayResult::Failed, .coins = 0, .stillPending = false},
                          {.result = PayResult::Canceled, .coins = 0, .stillPending = false},
                          {.result = PayResult::Unknown, .coins = 0, .stillPending = true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.result));
        // All cases share one fixture, so the wallet and the record are reset by hand.
        user.Coin = 0;
        ledger.clear();
        // The catalogue claims 5000 coins; the server's goods decide.
        shop = {Product(9001, 120, {Claim(1001, 5000)})};
        // Recorded events pile up over the cases, so each case counts from where the last one
        // ended.
        const size_t before = recorder->All<BuyShopItemEventArgs>().size();
        StartPurchase(9001, 120);
        const std::string id = orders.back().cpOrderId;
        ASSERT_EQ(ledger.count(id), 1u) << "recorded before the store is asked";
        EXPECT_EQ(ledger.at(id).order.storeProductId, "as.offer");
        // The real id is passed here in place of an alias. It begins with the player's id and not
        // with "o-", so OrderId returns it unchanged.
        pay(c.result, "as.offer", id, "");
        pay(c.result, "as.offer", id, ""); // a repeat changes nothing
        rig->Frame();
        Dispatch();
        EXPECT_EQ(user.Coin, c.coins);
        EXPECT_EQ(!GetPlayerSeams().pendingOrders().empty(), c.stillPending);
        const auto bought = recorder->All<BuyShopItemEventArgs>();
        ASSERT_EQ(bought.size(), before + 1) << "one event per result, the repeat adds none";
        EXPECT_EQ(bought.back()->result, c.result);
        user.ClearShop();
    }
}

TEST_F(LedgerPurchaseTest, AResultForAnotherProductOrOrderIsIgnored)
{
    shop = {Product(9001, 120, {Claim(1001, 5000)})};
    StartPurchase(9001, 120);
    // A known order with the wrong product, then the right product with an unknown order. Both
    // parts have to match before a result is taken.
    pay(PayResult::Success, "as.other", "o-1", "");
    pay(PayResult::Success, "as.offer", "o-7", "");
    Dispatch();
    EXPECT_EQ(user.Coin, 0);
    EXPECT_EQ(user.OrderForms().count(OrderId("o-1")), 1u) << "the order still waits for its own result";
    EXPECT_EQ(recorder->CountOf<BuyShopItemEventArgs>(), 0);
    pay(PayResult::Success, "as.offer", "o-1", "");
    Dispatch();
    EXPECT_EQ(user.Coin, 300);
}

TEST_F(LedgerPurchaseTest, ACrashBetweenPayAndGrantSettlesOnceAtTheNextStart)
{
    shop = {Product(9001, 120, {Claim(1001, 5000)})};
    // The purchase asks for pending goods, a flag that must come back from the record after the
    // restart.
    StartPurchase(9001, 120, true);
    const std::string id = orders.back().cpOrderId;
    // The process ends before the store answers: only the record survives.
    for (IModelBase* model : Models())
        model->Clear();
    storeAnswer = nullptr;
    user.PlayerId = 4242; // the next start's login
    // The open form went with the models, so the settling below can learn of the order from the
    // record alone.
    ASSERT_TRUE(user.OrderForms().empty());
    int asked = 0;
    GetPlayerSeams().restorePayment = [&](const PayOrder& order, PayCallback callback)
    {
        ++asked;
        EXPECT_EQ(order.cpOrderId, id);
        EXPECT_EQ(order.cpProductId, "9001") << "the store finds its answer by the product it was paid for";
        EXPECT_EQ(order.roleId, "4242");
        // The store answers inside the call, as if it had found the earlier payment again.
        callback(PayResult::Success, order.productId, order.cpOrderId, "receipt-again");
        return true;
    };
    user.SettlePendingOrders();
    // The restored receipt still has to go through the server. The fixture's pay() isn't used
    // here, so the "order" request is answered explicitly.
    AnswerOrders();
    user.SettlePendingOrders(); // a second start after the grant asks nothing
    Dispatch();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(user.Coin, 300);
    EXPECT_TRUE(GetPlayerSeams().pendingOrders().empty());
    ASSERT_EQ(user.GetTemp().size(), 1u) << "the pending-reward flag survived with the order";
    EXPECT_EQ(user.GetTemp()[0].Num, 300);
}

TEST_F(LedgerPurchaseTest, WithoutAStoreToAskTheOrderWaits)
{
    shop = {Product(9001, 120, {Claim(1001, 5000)})};
    StartPurchase(9001, 120);
    for (IModelBase* model : Models())
        model->Clear();
    // No restorePayment hook is set, so the payment can't be confirmed. The order must be neither
    // granted nor closed, and a later start can settle it.
    user.SettlePendingOrders();
    EXPECT_EQ(user.Coin, 0);
    EXPECT_EQ(GetPlayerSeams().pendingOrders().size(), 1u);
}

// The server grants only on the store's receipt: an order it refuses ends with nothing shown,
// and a paid answer without a receipt sends nothing and waits.
TEST_F(LedgerPurchaseTest, AnOrderTheServerRefusesOrAPaymentWithoutAReceiptGrantsNothing)
{
    shop = {Product(9001, 120, {Claim(1001, 5000)})};
    orderCode = 110;
    StartPurchase(9001, 120);
    pay(PayResult::Success, "as.offer", "o-1", "");
    Dispatch();
    EXPECT_EQ(user.Coin, 0);
    EXPECT_TRUE(ledger.empty()) << "refused: the order ends";
    auto bought = recorder->All<BuyShopItemEventArgs>();
    ASSERT_EQ(bought.size(), 1u);
    // The store reported success, but the player is told Failed, because the server's refusal
    // decides.
    EXPECT_EQ(bought[0]->result, PayResult::Failed);

    orderCode = 0;
    StartPurchase(9001, 120);
    // Calls the store's callback directly, since pay() would fill in a receipt for an empty
    // message.
    storeAnswer(PayResult::Success, "as.offer", OrderId("o-2"), "");
    AnswerOrders();
    Dispatch();
    EXPECT_EQ(user.Coin, 0);
    const auto methods = SentMethods();
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "order"), 1) << "only the first, refused order was sent";
    EXPECT_EQ(GetPlayerSeams().pendingOrders().size(), 1u) << "it waits for the store's receipt";
    bought = recorder->All<BuyShopItemEventArgs>();
    ASSERT_EQ(bought.size(), 2u);
    // Unknown and not Failed: the payment may be real, so the order is kept open instead of being
    // ended.
    EXPECT_EQ(bought[1]->result, PayResult::Unknown);
}

TEST_F(LedgerPurchaseTest, AnOrderThatCanNotBeRecordedNeverReachesTheStore)
{
    // The record refuses the order. Paying without a record could not be settled after a restart,
    // so the purchase must end before the store is asked.
    GetPlayerSeams().orderPending = [](const PlayerSeams::PendingOrder&) { return false; };
    shop = {Product(9001, 120, {Claim(1001, 5000)})};
    StartPurchase(9001, 120);
    Dispatch();
    EXPECT_TRUE(orders.empty());
    const auto bought = recorder->All<BuyShopItemEventArgs>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->result, PayResult::Failed);
}
} // namespace
} // namespace Orvik
