// "ServerModel.json": defaults, round trip, damaged parts, unknown members, integer widths,
// the change log, and the copy from an online "init".

#include "LocalServerTestWorld.h"
#include "localserver/ServerActivity.h"
#include "localserver/ServerModelJson.h"
#include "platform/engine/Folders.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
using namespace Testing;
namespace fs = std::filesystem;

// Runs a ServerModel against a temporary folder and checks what reaches the disk, what a later
// load brings back and what the model logs on the way. The fixture gives each test an empty folder
// and the path of a state file that does not exist yet, so a test starts from nothing unless it
// copies a fixture or writes bytes first. A restart is played by building a second model on the
// same path: the path is set, then Initial reads the file. Orders, damage, outside writes and
// online answers are all checked through that cycle. The tests at the end need no file and convert
// single parts to JSON and back.
class ServerModelFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Only the folder is created here; the state file itself stays absent, which the tests of
        // new-player defaults rely on.
        folder = UniqueTempPath("servermodel");
        fs::create_directories(folder);
        file = folder / ServerModel::ServerModelName;
    }
    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // copy_file without options throws when the target exists, so a fixture has to be copied
    // before anything has written the state file.
    void UseFixture(const char* name) { fs::copy_file(fs::path(LOCALSERVER_FIXTURES) / name, file); }
    // Stands for a start of the program: it builds a fresh model from whatever the file holds at
    // that moment. The path must be set before Initial, which does the reading. Changes made to
    // the returned model stay in memory until something saves them.
    ServerModel Load()
    {
        ServerModel model;
        model.SetFilePath(file);
        model.Initial(world);
        return model;
    }
    // Parses the outer object only; the parts inside it are strings that hold JSON text of their
    // own. The parser skips a leading byte-order mark, and it throws on an absent or broken file,
    // which fails the calling test.
    nlohmann::json Stored() const
    {
        std::string text;
        Platform::ReadWholeFile(file, text);
        return nlohmann::json::parse(text);
    }

    TestWorld world;
    fs::path folder;
    fs::path file;
};

// A world that sells shop id 114 for 500 coins and a booster.
struct OrderWorld : TestWorld
{
    // Cells are separated by "|". "1001,500" adds 500 coins and "3004,1" one booster, while
    // "2006,0,3600" has no count and carries its length in the third field. An id outside the two
    // has no goods, which the tests use as a product that is not sold.
    std::optional<ItemCells> ShopClaimItems(int32_t shopId) const override
    {
        if (shopId == 114) return Cells("1001,500|3004,1");
        if (shopId == 127) return Cells("2006,0,3600|1001,500");
        return std::nullopt;
    }
    // Maps a product row to the shop id whose goods it sells: row 7 leads to 114 and row 9 to 127.
    // BookOrder starts from the row, whereas BeginOrder is handed the shop id directly.
    std::optional<int32_t> ShopIdOfProductRow(int32_t rowId) const override
    {
        if (rowId == 7) return 114;
        if (rowId == 9) return 127;
        return std::nullopt;
    }
};

// Follows two orders through three models on one file. No Save is called anywhere, so BeginOrder,
// DeliverOrder and CloseOrder must each store their own effect.
TEST_F(ServerModelFileTest, APaidOrderIsGrantedOnceAcrossARestart)
{
    OrderWorld shop;
    {
        ServerModel model;
        model.SetFilePath(file);
        model.Initial(shop);
        ASSERT_TRUE(model.BeginOrder("o-1", {114, true, "prod_114", false}));
        ASSERT_TRUE(model.BeginOrder("o-2", {114, false, "prod_114", false}));
        // The process ends here, between the payment and the grant.
    }
    ServerModel model;
    model.SetFilePath(file);
    model.Initial(shop);
    // The size is asserted first because the at() calls below would throw if an order had been
    // lost.
    ASSERT_EQ(model.PayOrders().size(), 2u);
    EXPECT_FALSE(model.PayOrders().at("o-1").Granted);
    EXPECT_EQ(model.PayOrders().at("o-1").StoreProductId, "prod_114");
    EXPECT_TRUE(model.PayOrders().at("o-1").IsAddTemp);
    // Taken before the delivery, so the last model can be checked for exactly 500 coins more
    // whatever a new player starts with.
    const int32_t coins = model.ServerUserInfoValue->Coin;

    const auto granted = model.DeliverOrder("o-1", shop, Now);
    ASSERT_TRUE(granted.has_value());
    // One entry for each cell of "1001,500|3004,1".
    EXPECT_EQ(granted->size(), 2u);
    EXPECT_FALSE(model.DeliverOrder("o-1", shop, Now).has_value()) << "a repeat grants nothing";
    EXPECT_FALSE(model.DeliverOrder("o-9", shop, Now).has_value()) << "an order never started grants nothing";
    // Closing acts differently by state: o-2 was never granted and is dropped, while o-1 was
    // granted and keeps its record. That record is what refuses a second delivery after a restart,
    // so removing it would let the same order grant again.
    model.CloseOrder("o-2");
    model.CloseOrder("o-1"); // a granted order stays marked

    // The grant and its mark reached the file together.
    ServerModel again;
    again.SetFilePath(file);
    again.Initial(shop);
    EXPECT_EQ(again.ServerUserInfoValue->Coin, coins + 500);
    EXPECT_EQ(again.FindItemCount(3004), 1);
    // Two orders were begun and one is left, which shows that closing o-2 reached the file as
    // well.
    ASSERT_EQ(again.PayOrders().size(), 1u);
    EXPECT_TRUE(again.PayOrders().at("o-1").Granted);
    EXPECT_FALSE(again.DeliverOrder("o-1", shop, Now).has_value());
}

// An open order is the device's until a server takes its receipt: a login answer in between
// holds none of its goods, so they are delivered (once) when the server grants them.
TEST_F(ServerModelFileTest, AnOpenOrderIsNotHeldByTheServersAnswerAndIsDeliveredOnce)
{
    OrderWorld shop;
    ServerModel model;
    model.SetFilePath(file);
    model.Initial(shop);
    ASSERT_TRUE(model.BeginOrder("o-1", {114, false, "prod_114", false}));
    // The answer carries nothing but a user with 500 coins. It stands for a login that happens
    // while the order is still open.
    Orvik::Communication::InitResponseBean init;
    init.User.emplace();
    init.User->Coin = 500;
    model.RefreshServerModel(init, shop, Now);
    EXPECT_FALSE(model.PayOrders().at("o-1").ServerHeld);

    // No Save stands between the refresh and this load, so both the answer and the open order must
    // already be in the file.
    ServerModel again;
    again.SetFilePath(file);
    again.Initial(shop);
    const auto shown = again.DeliverOrder("o-1", shop, Now);
    ASSERT_TRUE(shown.has_value());
    EXPECT_FALSE(shown->empty()) << "the goods the server granted show on the device";
    // With the answer's 500 coins as the start, the sum passes 500 only if the delivery adds
    // something on top. The full goods would make it 500 + 500 coins and one booster, 1001.
    EXPECT_GT(again.ServerUserInfoValue->Coin + again.FindItemCount(3004), 500);
    EXPECT_TRUE(again.PayOrders().at("o-1").Granted);
    EXPECT_FALSE(again.DeliverOrder("o-1", shop, Now).has_value()) << "nothing is granted twice";
}

TEST_F(ServerModelFileTest, ABookedOrderGrantsTheServersGoodsAndATakeBackHappensOnce)
{
    OrderWorld shop;
    // Activity 3 has to be open before InitLocalServerActivities runs, because the pass below
    // marks the record that this call sets up.
    shop.open = {3};
    ServerModel model;
    model.SetFilePath(file);
    model.Initial(shop);
    ServerActivity::InitLocalServerActivities(model, shop, Now);
    model.ServerUserInfoValue->Coin = 100;
    // Row 99 leads to no shop id, so nothing is booked and no order id comes back. The ledger
    // count of 2 further down confirms it left no entry.
    const auto unsold = model.BookOrder(99, shop, Now, 7, "S-99");
    EXPECT_FALSE(unsold.has_value());
    const auto pass = model.BookOrder(9, shop, Now, 7, "S-9");
    const auto coins = model.BookOrder(7, shop, Now, 7, "S-7");
    ASSERT_TRUE(pass && coins);
    // BookOrder returns the id of the booked order, and RefundOrder takes it later; two bookings
    // sharing an id could not be taken back separately.
    EXPECT_NE(*pass, *coins);
    // 100 at the start, 500 from the pass (row 9, shop 127) and 500 from the coin pack (row 7,
    // shop 114).
    EXPECT_EQ(model.ServerUserInfoValue->Coin, 1100);
    EXPECT_EQ(model.FindItemCount(3004), 1);
    EXPECT_TRUE(model.GetSpecialItemByID(2006, Now).has_value());
    const auto record = ServerActivity::GetDataById<Orvik::Communication::BattlePassRef>(model, 3);
    ASSERT_TRUE(record);
    // Set by the pass and not by the coin pack: taking back only the pass clears it again below.
    EXPECT_TRUE(record->Vip);

    // The ledger survives a restart with the rest of the state.
    model.Save(false);
    ServerModel again;
    again.SetFilePath(file);
    again.Initial(shop);
    ASSERT_EQ(again.ServerUserActionInfo->PaidOrders.size(), 2u);
    EXPECT_TRUE(again.RefundOrder(*pass, shop, Now));
    EXPECT_FALSE(again.RefundOrder(*pass, shop, Now)) << "a second take-back changes nothing";
    EXPECT_FALSE(again.RefundOrder("never-booked", shop, Now));
    // 1100 less the 500 coins of the pass, taken once. A second deduction would leave 100, and the
    // coin pack's 500 must stay.
    EXPECT_EQ(again.ServerUserInfoValue->Coin, 600);
    EXPECT_FALSE(again.GetSpecialItemByID(2006, Now + 1000).has_value());
    EXPECT_FALSE(ServerActivity::GetDataById<Orvik::Communication::BattlePassRef>(again, 3)->Vip);
}

// A purchase made while a level is open (the losing screen's packs and pass) gives it five moves,
// which its win may count; the open level keeps them across a restart. With no level open a
// purchase adds no moves.
TEST_F(ServerModelFileTest, AnOrderBookedWhileALevelIsOpenAddsItsMoves)
{
    OrderWorld shop;
    ServerModel model;
    model.SetFilePath(file);
    model.Initial(shop);
    ASSERT_TRUE(model.BookOrder(7, shop, Now, 7, "S-before").has_value());
    // Booking with no level open must not create an open level to hang the moves on.
    EXPECT_FALSE(model.ServerUserActionInfo->OpenLevel.has_value());
    model.ServerUserActionInfo->OpenLevel = ServerOpenLevel{12, {}};
    ASSERT_TRUE(model.BookOrder(7, shop, Now, 7, "S-open").has_value());
    // Equal to one purchase's moves and not two: the booking made before the level opened is not
    // carried into it.
    EXPECT_EQ(model.ServerUserActionInfo->OpenLevel->AddedMoves, MovesPerPurchase);

    model.Save(false);
    ServerModel again;
    again.SetFilePath(file);
    again.Initial(shop);
    ASSERT_TRUE(again.ServerUserActionInfo->OpenLevel.has_value());
    EXPECT_EQ(again.ServerUserActionInfo->OpenLevel->AddedMoves, MovesPerPurchase);
}

TEST_F(ServerModelFileTest, AnUnsoldProductOrADamagedOrderListGrantsNothing)
{
    OrderWorld shop;
    ServerModel model;
    model.SetFilePath(file);
    model.Initial(shop);
    // Starting an order does not check that the shop sells the id. 999 is accepted here and turned
    // down only at delivery, when ShopClaimItems has no cells for it.
    ASSERT_TRUE(model.BeginOrder("o-5", {999, false, "prod_999", false}));
    Testing::LogCapture log;
    EXPECT_FALSE(model.DeliverOrder("o-5", shop, Now).has_value());
    EXPECT_TRUE(log.Contains("which the server does not sell"));
    EXPECT_FALSE(model.PayOrders().at("o-5").Granted) << "it stays pending";

    nlohmann::json stored = Stored();
    // Only this part's text is broken; the outer object still parses, so the damage is met when
    // the order list itself is read.
    stored["ServerPayOrders"] = "{not json";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next model loads.
    std::ofstream(file) << stored.dump();
    ServerModel damaged;
    damaged.SetFilePath(file);
    damaged.Initial(shop);
    // The pending o-5 is gone with the list: a list that does not parse counts as empty and no
    // order is guessed from it.
    EXPECT_TRUE(damaged.PayOrders().empty());
}

TEST_F(ServerModelFileTest, NewPlayerDefaultsReachTheFileAtTheFirstSave)
{
    ServerModel model = Load();
    // Loading without a file gives defaults in memory and writes nothing; the file appears with
    // the first save.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(model.ServerUserInfoValue->Energy, 5);
    EXPECT_EQ(model.ServerBaseInfoValue->Head, "head2");
    EXPECT_EQ(model.ServerTaskInfoValue->TaskStatus.size(), 3u);
    EXPECT_EQ(model.ServerHeadInfoValue->HeadsList, (std::vector<std::string>{"head1", "head2"}));
    LogCapture log;
    ASSERT_TRUE(model.Save(false));
    const nlohmann::json stored = Stored();
    // The stored keys do not follow one pattern: some are the part's name and others begin with
    // "str". They are the format of existing files, so renaming one would make its stored part
    // look missing.
    for (const char* key :
         {"ServerUserInfo", "ServerBaseInfo", "ServerItemInfo", "ServerTaskInfo", "strServerHeadInfoKey",
          "strServerMiniGameInfoKey", "strSign", "strServerSkinInfoKey", "ServerUserActionInfo"})
        EXPECT_TRUE(stored.contains(key)) << key;
    // The first save lists the whole base, user-action and sign parts only.
    EXPECT_EQ(model.LastChangeText(),
              "ServerBaseInfo PlayerId 0, TopLevel 0, NickName , Head head2, Sex 0,TeamID 0,TeamIcon ,TeamName  ;"
              "ServerUserActionInfo PaySum 0 VideoCount 0 ;ServerSignInfo Day 0 , SignTime  ; ");
    EXPECT_TRUE(log.Contains("LocalServerValueChange ServerBaseInfo"));
    // The first save became the base of the comparison, so a second one with no change between
    // them has nothing to list.
    ASSERT_TRUE(model.Save(false));
    EXPECT_EQ(model.LastChangeText(), "");
}

TEST_F(ServerModelFileTest, RoundTripOfAFullState)
{
    // The fixture has to be in place before Load; the values checked next show it was read and not
    // replaced by defaults, which would also survive a round trip.
    UseFixture("full.json");
    ServerModel model = Load();
    // A reference into the model, not a copy, so the comparisons at the end use the state as it
    // stands after the save.
    const ServerUserInfo& user = *model.ServerUserInfoValue;
    EXPECT_EQ(user.Uid, 90000000001);
    EXPECT_EQ(user.Coin, 1250);
    ASSERT_TRUE(user.Bot);
    EXPECT_EQ(*user.Bot->PhotoBot, (std::vector<int32_t>{12, 30}));
    EXPECT_EQ(user.Activities->size(), 2u);
    EXPECT_EQ(model.ServerItemInfoValue->SpecialItemList[0].BuffDataRefs->size(), 1u);
    EXPECT_EQ(model.ServerSkinInfoValue->SkinList.size(), 2u);
    EXPECT_EQ(model.ServerUserActionInfo->PaySum, 4.99);
    ASSERT_TRUE(model.Save(false));
    // A part that equals what the file already holds is left out of the change text, unlike at a
    // new player's first save.
    EXPECT_EQ(model.LastChangeText().find("ServerBaseInfo"), std::string::npos);
    ServerModel again = Load();
    EXPECT_EQ(*again.ServerBaseInfoValue, *model.ServerBaseInfoValue);
    EXPECT_EQ(*again.ServerItemInfoValue, *model.ServerItemInfoValue);
    EXPECT_EQ(*again.ServerTaskInfoValue, *model.ServerTaskInfoValue);
    EXPECT_EQ(again.ServerTaskInfoValue->ChapterSplit, model.ServerTaskInfoValue->ChapterSplit);
    EXPECT_EQ(*again.ServerHeadInfoValue, *model.ServerHeadInfoValue);
    EXPECT_EQ(*again.ServerMiniGameInfoValue, *model.ServerMiniGameInfoValue);
    EXPECT_EQ(*again.ServerSignInfoValue, *model.ServerSignInfoValue);
    EXPECT_EQ(*again.ServerSkinInfoValue, *model.ServerSkinInfoValue);
    EXPECT_EQ(*again.ServerUserActionInfo, *model.ServerUserActionInfo);
    EXPECT_EQ(again.ServerUserInfoValue->Activities, user.Activities);
    // The bot record is held by pointer and two loads make two records, so the contents are
    // compared and not the pointers. That is also why the user part is checked member by member
    // here.
    EXPECT_EQ(*again.ServerUserInfoValue->Bot, *user.Bot);
    EXPECT_EQ(again.ServerUserInfoValue->BuyRecord, user.BuyRecord);
    EXPECT_EQ(again.ServerUserInfoValue->LeaderBoards, user.LeaderBoards);
}

TEST_F(ServerModelFileTest, UnreadablePartIsBackedUpAndStartsFromItsDefault)
{
    UseFixture("unreadable_part.json");
    LogCapture log;
    ServerModel model = Load();
    // Logged as an error that names the part, so the loss can be traced to it.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "ServerItemInfo"));
    // The old bytes are put aside at load, before the save below replaces the file and the
    // unreadable text with it.
    EXPECT_TRUE(fs::exists(folder / "ServerModel.json.bad"));
    EXPECT_TRUE(model.ServerItemInfoValue->CommonItemList.empty());
    EXPECT_EQ(model.ServerUserInfoValue->Coin, 300); // the readable parts as stored
    ASSERT_TRUE(model.Save(false));
    ServerModel again = Load();
    // The default is now the stored value, so a later load finds a readable part again.
    EXPECT_TRUE(again.ServerItemInfoValue->CommonItemList.empty());
}

TEST_F(ServerModelFileTest, FileThatIsNotJsonIsKeptAsideAndReplaced)
{
    // The text stops inside the inner string, so the outer object does not parse and no part can
    // be saved from it. No save has run in this folder, so there is no backup copy either and the
    // defaults are the only way on.
    std::ofstream(file) << "{\"ServerUserInfo\": \"{\\\"Coin\\\": 5";
    ServerModel model = Load();
    EXPECT_EQ(model.ServerUserInfoValue->Energy, 5);
    EXPECT_TRUE(fs::exists(folder / "ServerModel.json.bad"));
    ASSERT_TRUE(model.Save(false));
    EXPECT_TRUE(Stored().is_object());
}

// Each damage of the file (emptied, cut, overwritten in the middle, zeroed, removed) brings back
// the copy of its last save with one line, so the player keeps its coins and level; with the
// copy gone too a file that does not read starts from the defaults, as a new player.
TEST_F(ServerModelFileTest, ADamagedFileComesBackFromItsLastGoodCopy)
{
    // Overwrites bytes without changing the file's length. With whole set the entire text is
    // replaced; otherwise up to 64 bytes from the middle on. A text of 100 bytes has start 50 and
    // length min(64, 50) = 50, while one of 1000 loses bytes 500 to 563.
    const auto garble = [](const fs::path& f, char with, bool whole)
    {
        std::string text;
        Platform::ReadWholeFile(f, text);
        const size_t start = whole ? 0 : text.size() / 2;
        const size_t length = whole ? text.size() : std::min<size_t>(64, text.size() - start);
        text.replace(start, length, std::string(length, with));
        // Binary mode keeps the bytes as they are, and the text was read before trunc empties the
        // file.
        std::ofstream(f, std::ios::binary | std::ios::trunc) << text;
    };
    struct Case
    {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"emptied", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"cut", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"overwritten in the middle", [&](const fs::path& f) { garble(f, 'x', false); }},
        {"zeroed", [&](const fs::path& f) { garble(f, '\0', true); }},
        {"removed", [](const fs::path& f) { fs::remove(f); }},
    };
    for (const Case& c : cases)
        for (const bool copyLost : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (copyLost ? ", the copy lost too" : ""));
            // Clears the copies and set-aside files of the round before; a leftover backup would
            // restore a player in the rounds that expect none.
            fs::remove_all(folder);
            fs::create_directories(folder);
            {
                // The inner scope ends this model before the file is damaged, as a finished run of
                // the program would.
                ServerModel model = Load();
                model.ServerUserInfoValue->Coin = 1234;
                model.ServerBaseInfoValue->TopLevel = 9;
                ASSERT_TRUE(model.Save(false));
            }
            // Made by the save itself. The restore depends on it, so its absence is reported here
            // and not as a wrong coin count later.
            ASSERT_TRUE(fs::exists(folder / "ServerModel.json.backup"));
            c.damage(file);
            if (copyLost) fs::remove(folder / "ServerModel.json.backup");
            LogCapture log;
            ServerModel model = Load();
            // 1234 and 9 can only come from the backup; 0 and 0 are a new player's values.
            EXPECT_EQ(model.ServerUserInfoValue->Coin, copyLost ? 0 : 1234);
            EXPECT_EQ(model.ServerBaseInfoValue->TopLevel, copyLost ? 0 : 9);
            // The line appears exactly when a restore took place. Starting from defaults must not
            // claim that anything came back.
            EXPECT_EQ(log.Contains(Platform::LogLevel::Error, "back from"), !copyLost);
            // No save has been called on this model, so a readable file here means the load itself
            // wrote the restored state back. Had the damage been left in place, the parse would
            // throw.
            if (!copyLost) EXPECT_EQ(Stored().value("ServerBaseInfo", std::string()).empty(), false) << "written back";
        }
}

// Written with the UTF-8 byte-order mark; read with or without it.
TEST_F(ServerModelFileTest, TheFileCarriesTheByteOrderMarkAndReadsWithOrWithoutIt)
{
    ServerModel model = Load();
    model.ServerUserInfoValue->Coin = 80;
    ASSERT_TRUE(model.Save(false));
    std::string text;
    ASSERT_TRUE(Platform::ReadWholeFile(file, text));
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    for (const bool mark : {true, false})
    {
        SCOPED_TRACE(mark);
        // Both rounds start from the same unchanged text; the second drops the first three bytes,
        // which are the mark.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << (mark ? text : text.substr(3));
        LogCapture log;
        EXPECT_EQ(Load().ServerUserInfoValue->Coin, 80);
        // The earlier save left a backup, so 80 coins alone would not prove that this file was
        // read. No set-aside file and no error line show that it was.
        EXPECT_FALSE(fs::exists(folder / "ServerModel.json.bad"));
        EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "ServerModel"));
    }
}

TEST_F(ServerModelFileTest, UnknownMemberIsKeptOnSave)
{
    UseFixture("unknown_member.json");
    ServerModel model = Load();
    model.ServerUserInfoValue->Coin = 150;
    ASSERT_TRUE(model.Save(false));
    const nlohmann::json stored = Stored();
    // The model knows neither of these keys, whether the value is a string of JSON or a plain
    // number. A save must carry them over, or a file written with more members would lose them
    // here.
    EXPECT_EQ(stored["strFutureKey"], "{\"Anything\":1}");
    EXPECT_EQ(stored["ExtraNumber"], 42);
    // After a load from a file, a single changed member is listed by itself and not with its whole
    // part.
    EXPECT_NE(model.LastChangeText().find("ServerUserInfo.Coin 150 ;"), std::string::npos);
}

TEST_F(ServerModelFileTest, IntegersOfEitherWidth)
{
    UseFixture("integer_widths.json");
    LogCapture log;
    ServerModel model = Load();
    // The largest value a signed 32-bit field can hold, so the limit itself must still be
    // accepted.
    EXPECT_EQ(model.ServerUserInfoValue->Coin, 2147483647);
    EXPECT_EQ(model.ServerUserInfoValue->UTime, 1767268800000);
    // This is 2^53 + 1, the first whole number a double cannot hold. If the value passed through
    // floating point it would come back as 9007199254740992.
    EXPECT_EQ(model.ServerUserInfoValue->Uid, 9007199254740993);
    EXPECT_EQ(model.ServerBaseInfoValue->TopLevel, 12);
    // A 32-bit field given a value past its range makes that part unreadable.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "strSign"));
    // The whole sign part falls back to its default; the other parts, checked above, keep their
    // stored values.
    EXPECT_EQ(model.ServerSignInfoValue->Day, 0);
}

TEST_F(ServerModelFileTest, TextThatIsNotUtf8IsWrittenReplaced)
{
    ServerModel model = Load();
    // The bytes ff and fe never occur in valid UTF-8, and the JSON library's default dump throws
    // on them. The save must replace them, or one bad name would block the storing of everything
    // else.
    model.ServerBaseInfoValue->NickName = std::string("Mi\xff\xfera");
    ASSERT_TRUE(model.Save(false));
    ServerModel again = Load();
    ASSERT_TRUE(again.ServerBaseInfoValue->NickName);
    // Only the valid start is checked; what stands in for the bad bytes is left open.
    EXPECT_EQ(again.ServerBaseInfoValue->NickName->substr(0, 2), "Mi");
}

TEST_F(ServerModelFileTest, NewPlayerFixtureHoldsOnlySomeParts)
{
    UseFixture("new_player.json");
    ServerModel model = Load();
    EXPECT_EQ(model.ServerBaseInfoValue->NickName, "Guest");
    EXPECT_EQ(model.ServerUserInfoValue->Energy, 5); // a missing or empty member: the default
    EXPECT_EQ(model.ServerTaskInfoValue->TaskStatus.size(), 3u);
}

TEST_F(ServerModelFileTest, ChangeLogTexts)
{
    ServerModel model = Load();
    // The first save lists whole parts, so it is made before the changes to leave only their
    // differences for the second.
    ASSERT_TRUE(model.Save(false));
    model.ServerUserInfoValue->Coin = 150;
    model.AddCommonItem({3001, 2});
    model.ServerTaskInfoValue->ChapterId = 2;
    model.ServerTaskInfoValue->TaskStatus = {{201, 0}, {202, 0}};
    ASSERT_TRUE(model.Save(false));
    // The order is user, item, task, whatever order the changes were made in. Each task status
    // gets an entry of its own, and the missing blanks and separators are part of the expected
    // text.
    EXPECT_EQ(model.LastChangeText(), "ServerUserInfo.Coin 150 ;ServerCommonItem ItemId 3001, Num 2 ;"
                                      "ServerTaskInfo ChapterId 2 ;ServerTaskStatus ID 201 ,Status 0 ;"
                                      "ServerTaskStatus ID 202 ,Status 0 ;");
    EXPECT_TRUE(model.ServerUserInfoValue->Bot); // the comparison gave it a bot record
}

// A save reads the file only when something else wrote it since this model read or wrote it,
// and one that changes nothing leaves the file alone; the file ends as the state says.
TEST_F(ServerModelFileTest, ASaveSeesAnOutsideWriteAndLeavesAnUnchangedFileAlone)
{
    struct Case
    {
        const char* name;
        std::string outside; // written between the saves; empty: nothing
        bool rewritten;      // the second save writes the file
        bool setAside;       // the outside bytes are kept as ".bad"
        const char* change;  // in the second save's change log
    };
    // Differs from the model in two ways: an unknown member to be kept, and 3 coins that the
    // model's 150 must replace.
    const std::string foreign = "\xEF\xBB\xBF{\"ExtraNumber\":7,\"ServerUserInfo\":\"{\\\"Coin\\\":3}\"}";
    const Case cases[] = {
        {.name = "nothing between", .outside = "", .rewritten = false, .setAside = false, .change = ""},
        {.name = "another writer",
         .outside = foreign,
         .rewritten = true,
         .setAside = false,
         .change = "ServerUserInfo.Coin 150 ;"},
        {.name = "damage", .outside = "{\"ServerUserInfo\": ", .rewritten = true, .setAside = true, .change = ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        fs::remove(folder / "ServerModel.json.bad");
        ServerModel model = Load();
        model.ServerUserInfoValue->Coin = 150;
        // The second save writes the bot record the first one's comparison gave the user part.
        ASSERT_TRUE(model.Save(false));
        ASSERT_TRUE(model.Save(false));
        if (!c.outside.empty()) ASSERT_TRUE(Platform::WriteFileAtomic(file, c.outside));
        // Taken after the outside write, so only what the next save does counts as a rewrite.
        const auto before = fs::last_write_time(file);
        std::string beforeBytes;
        ASSERT_TRUE(Platform::ReadWholeFile(file, beforeBytes));
        ASSERT_TRUE(model.Save(false));
        std::string afterBytes;
        ASSERT_TRUE(Platform::ReadWholeFile(file, afterBytes));
        // Either sign is enough: different bytes show a rewrite that falls within one tick of the
        // file clock, and a new time shows one that wrote the same bytes.
        EXPECT_EQ(afterBytes != beforeBytes || fs::last_write_time(file) != before, c.rewritten);
        EXPECT_EQ(fs::exists(folder / "ServerModel.json.bad"), c.setAside);
        // An empty text is found in any string, so rows with an empty change make no claim about
        // the log.
        EXPECT_NE(model.LastChangeText().find(c.change), std::string::npos) << model.LastChangeText();
        const nlohmann::json stored = Stored();
        // Only the foreign bytes are readable JSON with the extra member. Nothing is merged from
        // the damaged text, so the default 0 is read there.
        EXPECT_EQ(stored.value("ExtraNumber", 0), c.outside == foreign ? 7 : 0);
        EXPECT_EQ(Load().ServerUserInfoValue->Coin, 150);
    }
}

TEST_F(ServerModelFileTest, OnlineInitIsCopiedIn)
{
    ServerModel model = Load();
    model.ServerTaskInfoValue->ChapterSplit = 0;
    // Put in so that the emptied list checked below is a real change and not the state the model
    // began with.
    model.AddSpecialItem(2002, {Now, Now + Hour}, Now);
    Comm::InitResponseBean init;
    init.User = Comm::UserRef{77, 10, 2, 3, 4, Now, {}};
    init.BaseInfo = Comm::BaseInfoRef{88, 20, "Nick", "head3", 1, 5, "icon", "team"};
    init.Chapter = Comm::ChapterRef{3, Records<Comm::StatusRef>({{301, 1}}), 2, 2};
    init.SignInfo = Comm::SignInfoRef{6, 0};
    // Entry 1 matches a row of the test world and 99 has none, so the first updates its record and
    // the second is passed over.
    init.ActivityInfo = Records<Comm::ActivityInfoRef>({{1, "AAA=", 9}, {99, "BBB=", 9}});
    init.Props = Records<Comm::PropRef>({{3004, 5}});
    init.SkinList = Records<Comm::SkinInfoRef>({{11, 1}});
    init.Heads = std::vector<int32_t>{1, 2};
    // Only the first list is given; the check on RoleBot below shows where it lands.
    init.Bot = Comm::BotRef{std::vector<int32_t>{4}, {}, {}, {}};
    LogCapture log;
    model.RefreshServerModel(init, world, Now);
    EXPECT_EQ(model.ServerUserInfoValue->Uid, 77);
    EXPECT_EQ(model.ServerBaseInfoValue->TeamID, 5);
    EXPECT_EQ(model.ServerTaskInfoValue->ChapterId, 3);
    EXPECT_EQ(model.ServerTaskInfoValue->ChapterSplit, 0); // the local split is kept
    EXPECT_EQ(model.ServerSignInfoValue->SignTime, "");
    EXPECT_TRUE(model.ServerItemInfoValue->SpecialItemList.empty()); // no TimeBuff: emptied
    EXPECT_EQ(model.FindItemCount(3004), 5);
    // The five records come from the world's rows, not from the answer, which has two entries.
    EXPECT_EQ(model.ServerUserInfoValue->Activities->size(), 5u); // answer entries without a row are not added
    EXPECT_EQ((*model.ServerUserInfoValue->Activities)[0].Cycle, 9);
    EXPECT_EQ(*model.ServerUserInfoValue->Bot->RoleBot, std::vector<int32_t>{4});
    EXPECT_TRUE(log.Contains("Server Data Compare LocalServerValueChange "));
    // The refresh stores the copied state itself; nothing in this test calls Save.
    EXPECT_TRUE(fs::exists(file));
}

// A server that lost the player answers a new player's state: the device's copy with progress is
// kept beside the file and named in the log before it is replaced; progress over progress, or a
// new player over a new player, keeps nothing.
TEST_F(ServerModelFileTest, ANewPlayersAnswerOverProgressKeepsTheDevicesCopy)
{
    struct Case
    {
        int32_t deviceTop;
        int32_t serverTop;
        // Progress is judged by the level reached and not by coins: the last row has 80 coins on
        // the device too, and at level 0 nothing is kept.
        bool kept;
    } cases[] = {{.deviceTop = 5, .serverTop = 0, .kept = true},
                 {.deviceTop = 5, .serverTop = 3, .kept = false},
                 {.deviceTop = 0, .serverTop = 0, .kept = false}};
    for (const Case& c : cases)
    {
        // Packs both levels into one number for the trace: 5 and 3 show as 503.
        SCOPED_TRACE(c.deviceTop * 100 + c.serverTop);
        fs::remove(file);
        fs::remove(folder / "ServerModel.json.kept");
        ServerModel model = Load();
        model.ServerBaseInfoValue->TopLevel = c.deviceTop;
        model.ServerUserInfoValue->Coin = 80;
        ASSERT_TRUE(model.Save(false));
        std::string before;
        ASSERT_TRUE(Platform::ReadWholeFile(file, before));
        Comm::InitResponseBean init;
        init.User = Comm::UserRef{77, 0, 0, 0, 5, Now, {}};
        init.BaseInfo = Comm::BaseInfoRef{88, c.serverTop, "", "head2", 0, 0, "", ""};
        LogCapture log;
        model.RefreshServerModel(init, world, Now);
        EXPECT_EQ(model.ServerBaseInfoValue->TopLevel, c.serverTop); // the server decides
        std::string kept;
        // The read succeeds only if the copy exists, so its result serves as the check for
        // existence.
        EXPECT_EQ(Platform::ReadWholeFile(folder / "ServerModel.json.kept", kept), c.kept);
        if (c.kept)
        {
            // The copy must be the bytes from before the refresh. Taken any later, it would
            // already hold the server's new player.
            EXPECT_EQ(kept, before);
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "the device's copy is kept as"));
        }
    }
}
} // namespace

namespace
{
TEST(ServerModelJsonTest, TheMailboxAndGiftClaimsRoundTripAndDamagedEntriesAreLeftOutAlone)
{
    ServerUserActionInfo part;
    part.PaySum = 4.5;
    part.VideoCount = 3;
    part.Mails = {{"m1", "Hi", "Text", {{1001, 40, 0}, {2001, 0, 600}}}};
    part.GiftClaims = {{2, 20500}};
    ServerUserActionInfo back;
    // Goes through text and not the JSON object directly, so the check covers what a stored file
    // would hold.
    FromJson(nlohmann::json::parse(ToJson(part).dump()), back);
    EXPECT_EQ(back, part);

    // Without mails or claims the part keeps its old form.
    ServerUserActionInfo plain;
    plain.PaySum = 1.0;
    // The exact text matters: members at their empty or zero default are left out, so a part that
    // does not use them is written as before.
    EXPECT_EQ(ToJson(plain).dump(), R"({"PaySum":1.0,"VideoCount":0})");

    Testing::LogCapture log;
    const auto stored = nlohmann::json::parse(R"({"PaySum": 2.0, "VideoCount": 7,
        "Mails": [{"Id": "ok", "Rewards": [{"ItemId": 3001, "Num": 2, "Expire": 0}]},
                  {"Title": "no id"}, 5, {"Id": "bad", "Rewards": "x"}]})");
    ServerUserActionInfo read;
    FromJson(stored, read);
    EXPECT_EQ(read.VideoCount, 7);
    ASSERT_EQ(read.Mails.size(), 1u);
    EXPECT_EQ(read.Mails[0].Id, "ok");
    // One error for each entry left out: the mail without an id, the number 5, and the mail whose
    // rewards are not a list.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 3);
}

// The paid mini-games and the board's booked pieces round trip; a damaged one starts empty
// without taking the part's paid orders down with it.
TEST(ServerModelJsonTest, ThePaidMiniGamesAndBookedPiecesRoundTripAndAloneStartEmptyWhenDamaged)
{
    ServerUserActionInfo part;
    part.PaidMiniGames = {1, 2};
    part.BoardRounds = {{159, 4}, {160, 12}};
    ServerUserActionInfo back;
    FromJson(nlohmann::json::parse(ToJson(part).dump()), back);
    EXPECT_EQ(back, part);

    Testing::LogCapture log;
    const auto stored = nlohmann::json::parse(R"({"PaySum": 0, "VideoCount": 0, "PaidMiniGames": "x",
        "BoardRounds": [{"Cycle": 160, "Pieces": "y"}],
        "PaidOrders": [{"Id": "o1", "ShopId": 101, "TimeMs": 5}]})");
    ServerUserActionInfo read;
    FromJson(stored, read);
    EXPECT_TRUE(read.PaidMiniGames.empty());
    EXPECT_TRUE(read.BoardRounds.empty());
    ASSERT_EQ(read.PaidOrders.size(), 1u);
    EXPECT_EQ(read.PaidOrders[0].Id, "o1");
    // One error for each damaged member. The paid order names only three of its members and still
    // reads without one.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 2);
}
} // namespace
