/*
 * Checks how the mail model merges id lists, keeps mail details, drops bad records and pays out a
 * mail that was read. Ids and details are held apart: a list answer brings ids, a details answer
 * brings records, and several tests rest on one being there without the other. The helpers wrap
 * plain values in optionals, because an answer may hold null entries or be missing as a whole. The
 * model is a singleton, so SetUp connects it to the fixture's events and TearDown clears it.
 */
#include "hud/mail/MailModel.h"

#include "../../player/PlayerFixture.h"
#include "hud/mail/MailBtn.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using Orvik::MailModel;
using Orvik::Communication::MailRef;
using Orvik::Communication::RewardRef;

namespace
{
class MailModelTest : public Testing::PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        model().Initial(&Root().Event());
    }
    void TearDown() override
    {
        model().Clear();
        PlayerFixture::TearDown();
    }
    static MailModel& model() { return MailModel::Instance(); }

    static Orvik::Communication::TextArray Ids(std::vector<std::string> ids)
    {
        return std::vector<std::optional<std::string>>(ids.begin(), ids.end());
    }
    static MailRef Mail(const std::string& id, std::vector<RewardRef> rewards = {})
    {
        MailRef mail;
        mail.Id = id;
        mail.Title = "T" + id;
        std::vector<std::optional<RewardRef>> list(rewards.begin(), rewards.end());
        mail.Rewards = std::move(list);
        return mail;
    }
    static Orvik::Communication::RecordArray<MailRef> Mails(std::vector<MailRef> mails)
    {
        return std::vector<std::optional<MailRef>>(mails.begin(), mails.end());
    }
};

TEST_F(MailModelTest, ListAnswersMergeNewIdsAtTheFrontInServerOrder)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> held, answer, expected;
    };
    // New ids keep the order of the answer and go before the held ones. With a and b held, the
    // answer a, e adds only e and gives e, a, b; an id repeated inside one answer is taken once.
    const Case cases[] = {
        {.name = "two new", .held = {"a", "b"}, .answer = {"c", "d"}, .expected = {"c", "d", "a", "b"}},
        {.name = "one known", .held = {"a", "b"}, .answer = {"a", "e"}, .expected = {"e", "a", "b"}},
        {.name = "empty answer", .held = {"a", "b"}, .answer = {}, .expected = {"a", "b"}},
        {.name = "repeated id", .held = {}, .answer = {"x", "x", "y"}, .expected = {"x", "y"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        model().GetMailIDs() = c.held;
        model().MergeMailList(Ids(c.answer));
        EXPECT_EQ(model().GetMailIDs(), c.expected);
    }
    model().GetMailIDs() = {"a"};
    // An answer without a list is not an empty mailbox, so the held ids stay.
    model().MergeMailList(std::nullopt);
    EXPECT_EQ(model().GetMailIDs(), std::vector<std::string>{"a"});
}

TEST_F(MailModelTest, TheMailboxIsTrimmedToTheCapOldestFirstWithTheirDetails)
{
    std::vector<std::string> held;
    for (int i = 0; i < MailModel::maxMailCount; ++i)
        held.push_back("m" + std::to_string(i));
    model().GetMailIDs() = held;
    model().StoreMailDetails(Mails({Mail("m98"), Mail("m97"), Mail("m0")}));
    // The back of the list is the old end. The mailbox is full with m0 to m98, so three new ids
    // push out m98, m97 and m96, and m95 becomes the last.
    model().MergeMailList(Ids({"n1", "n2", "n3"}));
    const auto& ids = model().GetMailIDs();
    ASSERT_EQ(static_cast<int>(ids.size()), MailModel::maxMailCount);
    EXPECT_EQ(ids.front(), "n1");
    EXPECT_EQ(ids.back(), "m95");
    // Details have to go together with their ids, or dropped mails would still be counted by the
    // button.
    EXPECT_EQ(model().GetMailInfoByID("m98"), nullptr);
    EXPECT_EQ(model().GetMailInfoByID("m97"), nullptr);
    EXPECT_NE(model().GetMailInfoByID("m0"), nullptr);
}

TEST_F(MailModelTest, DetailsCountOnlyMailsThatArrivedAndNewIdsAreTheMissingOnes)
{
    model().GetMailIDs() = {"a", "b", "c"};
    // Three ids are listed but no details have come, so there is nothing to show yet.
    EXPECT_EQ(model().GetMailCount(), 0);
    EXPECT_FALSE(Orvik::GetMailBtnDot(model()).shown);
    model().StoreMailDetails(Mails({Mail("b"), Mail("z")}));
    EXPECT_EQ(model().GetMailCount(), 2); // "z" is not listed but counts
    // Only listed ids without details are asked for: b has its details and z is not in the list.
    EXPECT_EQ(model().GetMailNewIDs(), (std::vector<std::string>{"a", "c"}));
    const Orvik::MailBtnDot dot = Orvik::GetMailBtnDot(model());
    EXPECT_TRUE(dot.shown);
    EXPECT_EQ(dot.count, 2);
}

TEST_F(MailModelTest, BadMailRecordsLogAnErrorAndShowNothing)
{
    Testing::LogCapture log;
    MailRef noId = Mail("x");
    noId.Id.reset();
    // One character and one reward over the limits, the smallest input that must be refused.
    MailRef longId = Mail(std::string(MailModel::MaxMailIdLength + 1, 'q'));
    std::vector<RewardRef> many(MailModel::MaxMailRewards + 1, RewardRef{3001, 1, 0});
    MailRef tooMany = Mail("many", many);
    MailRef badReward = Mail("bad", {{3001, -5, 0}, {0, 1, 0}, {3002, 2, 0}});
    auto list = Mails({noId, longId, tooMany, badReward});
    list->push_back(std::nullopt);
    model().StoreMailDetails(list);
    // Four records are dropped whole: no id, an id too long, too many rewards and a null entry.
    // The mail named bad stays, but loses the attachments with amount -5 and item 0.
    EXPECT_EQ(model().GetMailCount(), 1);
    const MailRef* kept = model().GetMailInfoByID("bad");
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->Rewards->size(), 1u); // only the sound attachment stays
    EXPECT_EQ((*kept->Rewards)[0]->ItemId, 3002);
    EXPECT_GE(log.Count(Platform::LogLevel::Error), 5);

    log.Clear();
    model().GetMailIDs() = {};
    Orvik::Communication::TextArray ids = Ids({"ok"});
    ids->push_back(std::nullopt);
    ids->push_back(std::string());
    model().MergeMailList(ids);
    EXPECT_EQ(model().GetMailIDs(), std::vector<std::string>{"ok"});
    // The null id and the empty id log one error each, and neither stops the good one from being
    // added.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 2);
}

TEST_F(MailModelTest, AFinishedReadRemovesTheMailAndGrantsEveryCurrency)
{
    auto& user = Orvik::UserInfoModel::Instance();
    // The user model is shared, so the test compares with the balances before the read and not
    // with fixed amounts.
    const int coins = user.Coin;
    const int taskCoins = user.TaskCoin;
    const int diamonds = user.Diamond;
    model().GetMailIDs() = {"a", "b"};
    model().StoreMailDetails(Mails({Mail("a"), Mail("b")}));
    // The stored mails carry no rewards, so what is granted comes from this list: item 1001 adds
    // to Coin, 1002 to TaskCoin and 1003 to Diamond.
    model().FinishRead("a", {{1001, 50, 0}, {1002, 7, 0}, {1003, 3, 0}});
    EXPECT_EQ(model().GetMailIDs(), std::vector<std::string>{"b"});
    EXPECT_EQ(model().GetMailInfoByID("a"), nullptr);
    EXPECT_EQ(user.Coin, coins + 50);
    EXPECT_EQ(user.TaskCoin, taskCoins + 7);
    EXPECT_EQ(user.Diamond, diamonds + 3);
}

TEST_F(MailModelTest, EveryAcceptedLanguageHasAMailCode)
{
    using L = Platform::Language;
    const L accepted[] = {L::ChineseSimplified,
                          L::ChineseTraditional,
                          L::English,
                          L::French,
                          L::German,
                          L::Italian,
                          L::Korean,
                          L::PortuguesePortugal,
                          L::Russian,
                          L::Spanish};
    for (L lang : accepted)
    {
        SCOPED_TRACE(std::string(Platform::LanguageName(lang)));
        EXPECT_FALSE(model().GetLang(lang).empty());
    }
    EXPECT_EQ(model().GetLang(L::English), "en-US");
    EXPECT_EQ(model().GetLang(L::PortuguesePortugal), "pt");
    // A language outside the accepted ones gives an empty code and not a fallback to English.
    EXPECT_EQ(model().GetLang(L::Thai), "");
}
} // namespace
