// The option container: GM commands and their local effects on success and on failure,
// the speed choices, the local switches and CleanLocalData on a temporary folder.

#include "devtools/SROptions.h"

#include "config/ConstantKeys.h"
#include "devtools/SROptionsTable.h"
#include "frame/core/Framework.h"
#include "level/panels/start/CrabModel.h"
#include "localserver/ServerModel.h"
#include "match/session/SessionEvents.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/EventComponent.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"
#include "quest/guide/GuideMgr.h"
#include "support/TempPath.h"
#include "support/frame/EventRecorder.h"
#include "support/frame/FrameworkFixture.h"

#include <fstream>
#include <set>

namespace
{
using Orvik::SROptions;

// Fixture for the option container. The outward effects it needs to watch (GM commands,
// preferences, quitting) go through seams that record them here, while the data folder is the
// fixture's temporary one. A test presses an option and then reads the records or the models.
class SROptionsTest : public Testing::FrameworkFixture
{
protected:
    // One GM command as it was sent. The arguments are optional so that a command sent with none
    // differs from one sent with an empty list.
    struct Sent
    {
        std::string cmd;
        std::optional<std::vector<std::string>> args;
    };

    void SetUp() override
    {
        FrameworkFixture::SetUp();
        // The player models are shared by the process. They are cleared before the test as well as
        // after it, so leftovers from elsewhere cannot shift the counts.
        Orvik::UserInfoModel::Instance().Clear();
        Orvik::ItemModel::Instance().Clear();
        Orvik::SROptionsSeams seams;
        // Answers within the call itself, so the local effects of a command can be checked right
        // after the press, without a pump.
        seams.sendGm = [this](const std::string& cmd, const std::optional<std::vector<std::string>>& args,
                              std::function<void()> success, std::function<void(int)> failed)
        {
            sent.push_back({cmd, args});
            if (answer == 0)
                success();
            else
                failed(answer);
        };
        seams.dataFolder = [this] { return DataFolder(); };
        seams.deleteAllPrefs = [this] { ++prefsCleared; };
        seams.quit = [this] { ++quits; };
        // Only the presence of a key is modelled; the number written with it is dropped.
        seams.hasPref = [this](const std::string& k) { return prefs.count(k) != 0; };
        seams.setPrefInt = [this](const std::string& k, int32_t) { prefs.insert(k); };
        seams.deletePref = [this](const std::string& k) { prefs.erase(k); };
        // The seams are in place before the container is started, so nothing it does from then on
        // can reach the real preferences or quit the process.
        SROptions::SetSeams(std::move(seams));
        options = &SROptions::OnStartup();
    }
    void TearDown() override
    {
        // Ends the process-wide instance, so that the next test starts from the initial values
        // again.
        SROptions::DestroyForTests();
        Orvik::UserInfoModel::Instance().Clear();
        Orvik::ItemModel::Instance().Clear();
        FrameworkFixture::TearDown();
    }

    // Points at the process-wide instance and does not own it; it must not be used once TearDown
    // has destroyed that instance.
    SROptions* options = nullptr;
    std::vector<Sent> sent;
    int answer = 0; // 0 succeeds, anything else fails with that code
    // A count and not a flag, so that a test can ask for exactly one clearing.
    int prefsCleared = 0;
    int quits = 0;
    std::set<std::string> prefs;
};

TEST_F(SROptionsTest, StartsFromTheInitialValues)
{
    EXPECT_EQ(options->iTemType, "1001");
    EXPECT_EQ(options->itemCount, "500");
    EXPECT_EQ(options->GuideId, "20000");
    EXPECT_EQ(options->TaskId, "10006");
    EXPECT_EQ(options->crabNum, "0");
    EXPECT_EQ(options->LevelId, 1);
    // Despite its name this call reads the current choice; SetSetGameSpeed1 is the one that writes
    // it.
    EXPECT_EQ(options->SetGameSpeed1(), Orvik::TimeScales::Normal);
    EXPECT_EQ(&SROptions::OnStartup(), options) << "one instance for the process";
}

// Each row prepares and presses one option, then compares the command with what went out. The
// level command sends one less than the level typed in, so 30 travels as "29".
TEST_F(SROptionsTest, CommandsCarryTheirArguments)
{
    struct Case
    {
        const char* name;
        std::function<void(SROptions&)> press;
        const char* cmd;
        std::optional<std::vector<std::string>> args;
    };
    const Case cases[] = {
        {.name = "跳转关卡",
         .press =
             [](SROptions& o)
         {
             o.LevelId = 30;
             o.ChangeLevelId();
         },
         .cmd = "levelUpdate",
         .args = std::vector<std::string>{"29"}},
        {.name = "修改引导",
         .press =
             [](SROptions& o)
         {
             o.GuideId = "20007";
             o.ChangeGuideId();
         },
         .cmd = "guide",
         .args = std::vector<std::string>{"20007"}},
        {.name = "跳转任务",
         .press = [](SROptions& o) { o.ChangeTaskId(); },
         .cmd = "updateTask",
         .args = std::vector<std::string>{"10006"}},
        {.name = "增加道具",
         .press = [](SROptions& o) { o.AddItem(); },
         .cmd = "addItem",
         .args = std::vector<std::string>{"1001", "500"}},
        {.name = "清空账号数据",
         .press = [](SROptions& o) { o.ClearUser(); },
         .cmd = "clearUser",
         .args = std::nullopt},
        {.name = "删除账号", .press = [](SROptions& o) { o.DelUser(); }, .cmd = "delUser", .args = std::nullopt},
    };
    answer = 5; // refused: only the sending is looked at here
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared in each round, so that the single command expected below is the one just
        // pressed.
        sent.clear();
        c.press(*options);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].cmd, c.cmd);
        EXPECT_EQ(sent[0].args, c.args) << "no arguments travel as none";
    }
    EXPECT_EQ(quits, 0) << "a refused account command deletes nothing";
}

// The client keeps the level as typed and the local server keeps one less: after a jump to 30 the
// first holds 30 and the second 29. A finished game is announced as well, so that a running level
// ends.
TEST_F(SROptionsTest, LevelJumpOnSuccessSetsBothTopLevels)
{
    Testing::EventRecorder events(Root().Event());
    events.Watch<Orvik::GameOverEventArgs>();
    Orvik::UserInfoModel::Instance().TopLevel = 7;
    EXPECT_EQ(options->GetLevelId(), 7) << "the field shows the top level when read";
    EXPECT_EQ(options->LevelId, 7);
    // Written after the reads above, because GetLevelId copies the player's top level into the
    // field and would overwrite a value set earlier.
    options->SetGetLevelId(30);
    options->ChangeLevelId();
    Pump();
    EXPECT_EQ(Orvik::UserInfoModel::Instance().TopLevel, 30);
    // The server's data is optional, so it is checked before the next line looks into it.
    ASSERT_TRUE(Orvik::LocalServer::ServerModel::Instance().ServerBaseInfoValue);
    EXPECT_EQ(Orvik::LocalServer::ServerModel::Instance().ServerBaseInfoValue->TopLevel, 29);
    ASSERT_EQ(events.CountOf<Orvik::GameOverEventArgs>(), 1);
    EXPECT_TRUE(events.All<Orvik::GameOverEventArgs>()[0]->isSuccess);
    EXPECT_EQ(events.All<Orvik::GameOverEventArgs>()[0]->State, -1);
    EXPECT_TRUE(Logs().Contains("GM Success -->>dev"));
}

// Item 1003 is chosen because a successful grant of it raises the diamonds; an unchanged 10
// therefore shows that the refusal stopped the grant.
TEST_F(SROptionsTest, FailedCommandChangesNothingAndSaysSo)
{
    answer = 403;
    Orvik::UserInfoModel::Instance().TopLevel = 7;
    Orvik::UserInfoModel::Instance().Diamond = 10;
    options->LevelId = 30;
    options->ChangeLevelId();
    options->iTemType = "1003";
    options->itemCount = "50";
    options->AddItem();
    EXPECT_EQ(Orvik::UserInfoModel::Instance().TopLevel, 7);
    EXPECT_EQ(Orvik::UserInfoModel::Instance().Diamond, 10);
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Info, "GM Failed -->>dev"));
    EXPECT_FALSE(Logs().Contains("GM Success -->>dev"));
}

TEST_F(SROptionsTest, WithoutAServerAGmCommandFailsAtOnce)
{
    // Seams() gives access to the seams in use, so emptying one takes effect at once.
    SROptions::Seams().sendGm = nullptr; // offline: the device's own server has no GM handler
    bool failed = false;
    bool succeeded = false;
    // The callbacks capture locals by reference. That holds here because the answer comes before
    // the call returns.
    SROptions::GmProtocol(
        "payTest", {"114"}, [&] { succeeded = true; }, [&] { failed = true; });
    EXPECT_TRUE(failed) << "before GmProtocol returned";
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(Logs().Contains("GM Failed -->>dev"));
}

// The command is sent whatever the texts are, but the local grant needs both to be whole numbers
// from first to last character. "2x" and " 3001" are refused, not trimmed or read in part.
TEST_F(SROptionsTest, AddItemGrantsByKindOnlyForWholeNumbers)
{
    struct Case
    {
        const char* type;
        const char* count;
        int32_t diamonds; // after, from 10
        int32_t boosters; // of item 3001, after, from 0
        bool serverGrant;
    };
    const Case cases[] = {
        {.type = "1003", .count = "50", .diamonds = 60, .boosters = 0, .serverGrant = true},
        {.type = "3001", .count = "2", .diamonds = 10, .boosters = 2, .serverGrant = true},
        {.type = "abc", .count = "2", .diamonds = 10, .boosters = 0, .serverGrant = false},
        {.type = "3001", .count = "2x", .diamonds = 10, .boosters = 0, .serverGrant = false},
        {.type = " 3001", .count = "2", .diamonds = 10, .boosters = 0, .serverGrant = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.type) + " x " + c.count);
        // Client amounts are reset in each round. The server's are not, so those are compared
        // before and after the press.
        Orvik::UserInfoModel::Instance().Diamond = 10;
        Orvik::ItemModel::Instance().Clear();
        auto& server = Orvik::LocalServer::ServerModel::Instance();
        if (!server.ServerItemInfoValue) server.ServerItemInfoValue.emplace(); // a loaded player
        // Rows whose type is no valid item still need an item to watch on the server, and use 3001
        // for it.
        const int32_t id = std::string(c.type) == "1003" ? 1003 : 3001;
        const int32_t before = server.FindItemCount(id);
        sent.clear();
        options->iTemType = c.type;
        options->itemCount = c.count;
        options->AddItem();
        ASSERT_EQ(sent.size(), 1u) << "the command goes out with the texts as typed";
        EXPECT_EQ(Orvik::UserInfoModel::Instance().Diamond, c.diamonds);
        EXPECT_EQ(Orvik::ItemModel::Instance().GetItemNumByID(3001), c.boosters);
        // A negative count is taken as zero on both sides: going from -1 to 2 counts as 2 added,
        // and from -1 to 0 as none.
        const int32_t added = std::max(0, server.FindItemCount(id)) - std::max(0, before);
        EXPECT_EQ(added > 0, c.serverGrant);
    }
}

// With the answer left at 0 the account command succeeds, and the local clean-up follows:
// top-level files go, replays stay, preferences are cleared and the game quits, each of the last
// two once.
TEST_F(SROptionsTest, AccountCommandsCleanTheDataFolderOnSuccess)
{
    std::filesystem::create_directories(DataFolder() / "Replay");
    // The unnamed stream is closed at the end of the statement, so the file is complete on disk
    // before the command runs.
    std::ofstream(DataFolder() / "LoginCache.dat") << "x";
    std::ofstream(DataFolder() / "Replay" / "a.txt") << "x";
    options->ClearUser();
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "LoginCache.dat"));
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "Replay" / "a.txt"));
    EXPECT_EQ(prefsCleared, 1);
    EXPECT_EQ(quits, 1);
}

// The text must be exactly one of the allowed numbers. Both ends of the range are tried, with the
// neighbours -1 and 4, and blanks around a valid digit make it invalid.
TEST_F(SROptionsTest, CrabNumberOnlyTakesZeroToThree)
{
    struct Case
    {
        const char* text;
        bool taken;
    };
    const Case cases[] = {{"0", true},   {"3", true}, {"4", false}, {" 1", false},
                          {"1 ", false}, {"", false}, {"-1", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // Without this a number taken in an earlier round would still show as a change in the next
        // one.
        Orvik::Level::CrabModel::Instance().Clear();
        options->crabNum = c.text;
        options->SetCrabNum();
        EXPECT_EQ(Orvik::Level::CrabModel::Instance().isChange(), c.taken);
    }
    // The model outlives the test, so the last state is not left behind for others.
    Orvik::Level::CrabModel::Instance().Clear();
}

// The faster choices multiply the speed and the slower ones divide it, so Slower10 gives 0.1. Each
// choice must also read back as the one set.
TEST_F(SROptionsTest, SpeedChoicesSetTheGameSpeed)
{
    struct Case
    {
        Orvik::TimeScales scale;
        const char* name;
        float speed;
    };
    const Case cases[] = {
        {.scale = Orvik::TimeScales::Normal, .name = "速度1倍", .speed = 1.0f},
        {.scale = Orvik::TimeScales::Faster3, .name = "加速3倍", .speed = 3.0f},
        {.scale = Orvik::TimeScales::Faster5, .name = "加速5倍", .speed = 5.0f},
        {.scale = Orvik::TimeScales::Slower2, .name = "减速2倍", .speed = 0.5f},
        {.scale = Orvik::TimeScales::Slower10, .name = "减速10倍", .speed = 0.1f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(Orvik::TimeScalesName(c.scale), c.name);
        options->SetSetGameSpeed1(c.scale);
        // Read from the framework's base component, which shows that the choice reaches the engine
        // side and is not just remembered.
        EXPECT_FLOAT_EQ(Root().Base().GameSpeed(), c.speed);
        EXPECT_EQ(options->SetGameSpeed1(), c.scale);
    }
}

TEST_F(SROptionsTest, LocalSwitchesReadBackWhatWasWritten)
{
    options->SetDisableUpdate(true);
    EXPECT_TRUE(options->DisableUpdate());
    // Looks at the stored key itself, so the switch is known to be kept in the preferences and not
    // only in memory.
    EXPECT_EQ(prefs.count("Developer_DisableUpdate"), 1u);
    options->SetDisableUpdate(false);
    EXPECT_FALSE(options->DisableUpdate());
    options->SetDisableGuide(true);
    EXPECT_TRUE(Orvik::GuideMgr::DisableGuide);
    // The flag is static and would otherwise stay on for the tests that follow; the other switches
    // are turned off again too.
    options->SetDisableGuide(false);
    options->SetAutoCompleteLevel(true);
    EXPECT_TRUE(options->AutoCompleteLevel());
    options->SetAutoCompleteLevel(false);
    options->SetHangUp(true);
    // HangUp has no storage under its own name: it is kept in the setting SkipPlot.
    EXPECT_TRUE(Root().Setting().GetBool("SkipPlot"));
    EXPECT_TRUE(options->HangUp());
    options->SetHangUp(false);
    // Outside a level there is no helper: the option reads none and a write changes nothing.
    EXPECT_FALSE(options->UnlockLevelItem().has_value());
    options->SetUnlockLevelItem(true);
    EXPECT_FALSE(options->UnlockLevelItem().has_value());
}

// The finished list lives twice, in the running manager and in the player's settings. A reset must
// empty both, or the manager would go on with triggers the settings no longer hold.
TEST_F(SROptionsTest, GuideResetEmptiesTheRunningManagersFinishedList)
{
    Orvik::GuideMgr& guides = Orvik::GuideMgr::Instance();
    guides.SaveTrigger(3);
    guides.SaveTrigger(5);
    ASSERT_EQ(guides.TriggerId().size(), 2u);
    // Saved as one text with the numbers joined by a bar, in the order they were added.
    ASSERT_EQ(PlayerSetting().GetString(Orvik::Constant::Setting::GuideTrigger, ""), "3|5");
    options->ReSetGuideData();
    EXPECT_TRUE(Orvik::GuideMgr::Instance().TriggerId().empty());
    EXPECT_EQ(PlayerSetting().GetString(Orvik::Constant::Setting::GuideTrigger, "x"), "");
    // The guide manager is shared as well, so it is reset here by the test that filled it.
    Orvik::GuideMgr::ResetForTests();
}

// Four files lie at the top level and three are deleted, as the lock is spared. Files in
// subfolders stay at any depth, here one and two levels down.
TEST_F(SROptionsTest, CleanLocalDataDeletesOnlyTopLevelFiles)
{
    const auto folder = DataFolder();
    std::filesystem::create_directories(folder / "Replay");
    std::filesystem::create_directories(folder / "42" / "deep");
    for (const char* name : {"PlayerPrefs.json", "ServerModel.json", "LoginCache.dat", "orvik.lock"})
        std::ofstream(folder / name) << "x";
    std::ofstream(folder / "Replay" / "20261228.txt") << "x";
    std::ofstream(folder / "42" / "DailyCache.dat") << "x";
    std::ofstream(folder / "42" / "deep" / "f") << "x";
    // Returns what was deleted, so the count can be checked apart from the state of the disk.
    const auto deleted = SROptions::CleanLocalData();
    EXPECT_EQ(deleted.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(folder / "ServerModel.json"));
    EXPECT_TRUE(std::filesystem::exists(folder / "orvik.lock")) << "the running game's lock stays";
    EXPECT_TRUE(std::filesystem::exists(folder / "Replay" / "20261228.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "42" / "DailyCache.dat"));
    EXPECT_TRUE(std::filesystem::exists(folder / "42" / "deep" / "f"));
    EXPECT_TRUE(Logs().Contains("File deleted: "));
    EXPECT_EQ(prefsCleared, 1);
    EXPECT_EQ(quits, 1);
}

// Guards the option table against doubled and lost entries. Adding or removing an option means
// changing the totals here.
TEST_F(SROptionsTest, TheTableHoldsEveryOptionOnceInItsCategory)
{
    const std::vector<Orvik::DebugOption> all = Orvik::BuildDebugOptions(*options);
    EXPECT_EQ(all.size(), 43u);
    std::set<std::string> members;
    size_t inCategories = 0;
    // insert reports false for a name already in the set, so a doubled member fails with its name
    // as the message.
    for (const Orvik::DebugOption& o : all)
        EXPECT_TRUE(members.insert(o.member).second) << o.member;
    // With the members known to be unique, the sum over the categories equals the table's size
    // when no option is left out of the listed categories or counted in two.
    for (const char* category : Orvik::DebugOptionCategories())
        inCategories += Orvik::OptionsOfCategory(all, category).size();
    EXPECT_EQ(inCategories, all.size());
    const auto account = Orvik::OptionsOfCategory(all, SROptions::CategoryAccount);
    // Asserted so that front and back below are not called on an empty list; they pin the first
    // and last place of the category.
    ASSERT_EQ(account.size(), 7u);
    EXPECT_STREQ(account.front()->displayName, "当前UID");
    EXPECT_STREQ(account.back()->displayName, "登出 HalvoSDK 账号");
    const auto level = Orvik::OptionsOfCategory(all, SROptions::CategoryLevel);
    EXPECT_STREQ(level.back()->member, "ChangeLevelId") << "priority 999 sorts last";
}
} // namespace
