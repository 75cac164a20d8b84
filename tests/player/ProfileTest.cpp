/*
 * Tests the profile side of UserInfoModel: the enter-server report, the list of owned heads, the
 * change of head and name, and the red points. Reports are caught by hooks in the player seams and
 * events by the fixture's recorder, which is read after Dispatch(). The red-point test also needs
 * a protocol rig with a local server, and it clears the models before that rig is destroyed.
 */
#include "net/protocol/ProtocolTestRig.h"
#include "player/PlayerFixture.h"
#include "ui/core/PopWindowInfo.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Testing::PlayerFixture;

class ProfileTest : public PlayerFixture
{
protected:
    UserInfoModel& user = UserInfoModel::Instance();
};

TEST_F(ProfileTest, TheEnterServerReportGoesOncePerPlayer)
{
    std::vector<std::string> reports;
    GetPlayerSeams().gameServerId = [] { return std::string("12"); };
    // The unnamed parameters are not checked. The coins arrive in the diamonds slot, which is why
    // 300 closes each expected report.
    GetPlayerSeams().enterServer = [&reports](const std::string& serverId, const std::string& roleId,
                                              const std::string& roleName, int32_t roleLevel, int32_t, int32_t diamonds,
                                              int32_t)
    {
        reports.push_back(serverId + "/" + roleId + "/" + roleName + "/" + std::to_string(roleLevel) + "/" +
                          std::to_string(diamonds));
    };
    user.PlayerId = 5001;
    user.NickName = "Ann";
    user.TopLevel = 7;
    user.Coin = 300;
    user.ReportEnterServer();
    // The repeat for player 5001 is dropped, while the change to 5002 opens the way for one more
    // report.
    user.ReportEnterServer();
    user.PlayerId = 5002;
    user.ReportEnterServer();
    EXPECT_EQ(reports, (std::vector<std::string>{"12/5001/Ann/7/300", "12/5002/Ann/7/300"}));
}

TEST_F(ProfileTest, HeadsComeFromTheHeadsTableOnce)
{
    LoadTable("Orvik.DRHeads", "Heads.txt", "\t1\thead1\tHead 1\t\t\n\t2\thead12\tHead 12\t\t\n");
    // "12" gains the prefix and becomes "head12", so the next call names a head already owned and
    // must not add it twice.
    user.AddHead("12");
    user.AddHead("head12");
    EXPECT_EQ(user.HeadList, std::vector<std::string>{"head12"});
}

TEST_F(ProfileTest, ANewHeadAndNameAreAnnounced)
{
    recorder->Watch<SetSettingEventArgs>();
    user.SetHeadAndName("head3", "Bo");
    Dispatch();
    EXPECT_EQ(user.Head, "head3");
    EXPECT_EQ(user.NickName, "Bo");
    EXPECT_EQ(recorder->CountOf<SetSettingEventArgs>(), 1);
}

TEST_F(ProfileTest, AClearedRedPointLeavesItsListWhenTheServerAgrees)
{
    Testing::ProtocolTestRig rig;
    rig.InstallLocalServer();
    recorder->Watch<ReflushRedPointEventArgs>();
    user.AddBot(static_cast<int32_t>(BotType::PhotoBot), 4);
    // The same point is added twice so that a clear which removed every 4 could be told from one
    // that removes a single entry.
    user.AddBot(static_cast<int32_t>(BotType::PhotoBot), 4);
    user.SendClearBot(static_cast<int32_t>(BotType::PhotoBot), 4);
    rig.Frame();
    Dispatch();
    EXPECT_EQ(rig.offlineMethods, std::vector<std::string>{"clearBot"});
    EXPECT_EQ(user.Bot.PhotoBot, std::vector<int32_t>{4}) << "only the first one";
    EXPECT_EQ(recorder->CountOf<ReflushRedPointEventArgs>(), 1);
    // The local server now answers with an error code, so the entry that is left must stay.
    rig.localCodes["clearBot"] = 20001;
    user.SendClearBot(static_cast<int32_t>(BotType::PhotoBot), 4);
    rig.Frame();
    EXPECT_EQ(user.Bot.PhotoBot, std::vector<int32_t>{4}) << "a refusal changes nothing";
    for (IModelBase* model : Models())
        model->Clear(); // before the rig's framework goes
}
} // namespace
} // namespace Orvik
