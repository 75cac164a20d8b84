/*
 * Keeps the mailbox as two containers, the ordered ids and the details keyed by id, and carries a
 * mail from listing to grant. Ids arrive through the login event or MergeMailList, GetMailNewIDs
 * picks out those still without details, and StoreMailDetails files the records that CheckedMail
 * accepts. ReadMailInfo copies the attachments before it sends the request, and on success
 * FinishRead drops the mail from both containers and hands each attachment to GrantReward. The
 * sink, the seams and the read sender are shared by the whole program, apart from the model, and
 * Initial does not reset them.
 */
#include "hud/mail/MailModel.h"

#include "frame/analytics/Analytics.h"
#include "frame/analytics/AnalyticsGuard.h"
#include "frame/core/Framework.h"
#include "hud/mail/MailEvents.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/ItemModel.h"
#include "player/PlayerEvents.h"
#include "player/UserInfoModel.h"

#include <algorithm>

namespace Orvik
{
namespace
{
// The three holders here are function-local statics, built on first use, so a setter may run early
// without depending on the order in which globals are initialised.
std::function<void(const std::vector<Communication::MailRef>&)>& DetailSink()
{
    static std::function<void(const std::vector<Communication::MailRef>&)> sink;
    return sink;
}

MailModel::GrantSeams& Seams()
{
    static MailModel::GrantSeams seams;
    return seams;
}

std::function<void(const Communication::MailReadRequestBean&, std::function<void(bool)>)>& ReadSender()
{
    static std::function<void(const Communication::MailReadRequestBean&, std::function<void(bool)>)> send;
    return send;
}

bool Contains(const std::vector<std::string>& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The length limit is inclusive: an id of 128 characters passes and one of 129 does not.
bool GoodId(const std::optional<std::string>& id)
{
    return id && !id->empty() && id->size() <= MailModel::MaxMailIdLength;
}
} // namespace

void MailModel::SetDetailSink(std::function<void(const std::vector<Communication::MailRef>&)> sink)
{
    DetailSink() = std::move(sink);
}

const MailModel::GrantSeams& MailModel::CurrentGrantSeams()
{
    return Seams();
}

void MailModel::SetGrantSeams(GrantSeams seams)
{
    // The table is replaced as a whole, so a seam left empty in the new one loses what was set
    // before.
    Seams() = std::move(seams);
}

void MailModel::SetReadSender(
    std::function<void(const Communication::MailReadRequestBean&, std::function<void(bool)>)> send)
{
    ReadSender() = std::move(send);
}

void MailModel::Initial()
{
    Initial(Framework::HasEvent());
}

void MailModel::Initial(Platform::EventComponent* events)
{
    // Clear must run while m_Events still holds the old component; otherwise a second Initial
    // would leave the earlier subscription in place.
    Clear();
    _mailIDs.clear();
    _mailData.clear();
    m_langDic.clear();
    CreateLangDic();
    m_Events = events;
    if (m_Events) m_Events->Subscribe(MsgGetPlayerInfoEventArgs::EventId, this, &MailModel::OnLoginGetMailInfo);
}

// Ends the subscription only: ids and details stay until the next Initial. Nulling m_Events makes
// a repeated call do nothing.
void MailModel::Clear()
{
    if (m_Events) m_Events->Unsubscribe(MsgGetPlayerInfoEventArgs::EventId, this, &MailModel::OnLoginGetMailInfo);
    m_Events = nullptr;
}

// Every accepted language has a code, so no player asks for mail with an empty language;
// both Portuguese variants read Portuguese mail.
void MailModel::CreateLangDic()
{
    using L = Platform::Language;
    m_langDic = {{L::English, "en-US"},
                 {L::ChineseSimplified, "zh-CN"},
                 {L::ChineseTraditional, "zh-TW"},
                 {L::German, "de"},
                 {L::French, "fr"},
                 {L::Spanish, "es"},
                 {L::PortugueseBrazil, "pt"},
                 {L::PortuguesePortugal, "pt"},
                 {L::Russian, "ru"},
                 {L::Italian, "it"},
                 {L::Korean, "ko"}};
}

std::string MailModel::GetLang(Platform::Language lang) const
{
    auto it = m_langDic.find(lang);
    // A language outside the table, such as Unspecified, gives an empty string.
    return it != m_langDic.end() ? it->second : std::string();
}

// A login without a list leaves the mailbox as it was, while an empty list empties the ids. The
// new list is built aside and then replaces the old one in the same order, with the first of any
// duplicates kept.
void MailModel::OnLoginGetMailInfo(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& info = static_cast<const MsgGetPlayerInfoEventArgs&>(e);
    if (!info.MailIDs)
    {
        Platform::Log::Debug("OnLoginGetMailInfo data error .");
        return;
    }
    std::vector<std::string> ids;
    for (const auto& id : *info.MailIDs)
    {
        if (!GoodId(id))
        {
            Platform::Log::Error("Mail: the login's mail list holds a missing or bad id; it is skipped");
            continue;
        }
        if (!Contains(ids, *id)) ids.push_back(*id);
    }
    _mailIDs = std::move(ids);
}

void MailModel::MergeMailList(const Communication::TextArray& mailIds)
{
    // Walked from the back because each new id is put at the front, which preserves the answer's
    // order. With [a] held and [c, b] answered, b goes in first, giving [b, a], then c, giving [c,
    // b, a]. An id already held keeps its place.
    if (mailIds)
        for (auto it = mailIds->rbegin(); it != mailIds->rend(); ++it)
        {
            if (!GoodId(*it))
            {
                Platform::Log::Error("Mail: a mailList answer holds a missing or bad id; it is skipped");
                continue;
            }
            if (!Contains(_mailIDs, **it)) _mailIDs.insert(_mailIDs.begin(), **it);
        }
    // Trimmed to the cap in one go, oldest first, so the mailbox never stays above it.
    while (static_cast<int>(_mailIDs.size()) > maxMailCount)
    {
        // The details go first, since their key is read from the id that the next line removes.
        // With 102 ids, the last three are dropped.
        _mailData.erase(_mailIDs.back());
        _mailIDs.pop_back();
    }
}

void MailModel::GetMailList(std::function<void(bool)> callback)
{
    Communication::ProtocolFacade::MailList(
        Communication::MailListRequestBean{},
        [this, callback](const Communication::MailListResponseBean& response)
        {
            // The merge comes before the callback, so the caller can ask for GetMailNewIDs
            // straight away.
            MergeMailList(response.MailIds);
            Platform::Log::Info("GetMailList Success");
            if (callback) callback(true);
        },
        [callback](int)
        {
            Platform::Log::Info("GetMailList Failed");
            if (callback) callback(false);
        });
}

// Keeps the mailbox order. An id whose record CheckedMail refused still has no details, so it is
// listed here again.
std::vector<std::string> MailModel::GetMailNewIDs() const
{
    std::vector<std::string> ids;
    for (const std::string& id : _mailIDs)
        if (_mailData.find(id) == _mailData.end()) ids.push_back(id);
    return ids;
}

std::optional<Communication::MailRef> MailModel::CheckedMail(const Communication::MailRef& mail)
{
    if (!GoodId(mail.Id))
    {
        Platform::Log::Error("Mail: a mail record without a usable id is skipped");
        return std::nullopt;
    }
    // The count is taken before bad attachments are dropped: 30 pass, but 31 refuse the whole mail
    // even if one of them is nil.
    if (mail.Rewards && static_cast<int>(mail.Rewards->size()) > MaxMailRewards)
    {
        Platform::Log::Error("Mail: mail {0} carries {1} attachments (at most {2}); it is skipped", *mail.Id,
                             mail.Rewards->size(), MaxMailRewards);
        return std::nullopt;
    }
    Communication::MailRef checked = mail;
    if (checked.Rewards)
    {
        std::vector<std::optional<Communication::RewardRef>> rewards;
        for (const auto& reward : *checked.Rewards)
        {
            // A Num of 0 is accepted because buff attachments carry their amount in Expire, as the
            // sample {2001, 0, 36000} does.
            if (!reward || reward->ItemId <= 0 || reward->Num < 0 || reward->Expire < 0)
            {
                Platform::Log::Error("Mail: mail {0} has a bad attachment (id or count); it is dropped", *mail.Id);
                continue;
            }
            rewards.push_back(reward);
        }
        // A mail whose attachments were all bad ends with an empty list, while one that came
        // without a list keeps none.
        checked.Rewards = std::move(rewards);
    }
    return checked;
}

void MailModel::StoreMailDetails(const Communication::RecordArray<Communication::MailRef>& mailList)
{
    if (!mailList) return;
    std::vector<Communication::MailRef> stored;
    for (const auto& mail : *mailList)
    {
        if (!mail)
        {
            Platform::Log::Error("Mail: a mailDetail answer holds a nil mail; it is skipped");
            continue;
        }
        std::optional<Communication::MailRef> checked = CheckedMail(*mail);
        if (!checked) continue;
        // A record for an id already known replaces the old one. The copy into the map has to
        // precede the move on the next line, which empties the record.
        _mailData[*checked->Id] = *checked;
        stored.push_back(std::move(*checked));
    }
    // The sink is called once per answer, after everything is stored, and gets only the accepted
    // mails; with none accepted it is not called.
    if (!stored.empty() && DetailSink()) DetailSink()(stored);
}

void MailModel::GetMailDetail(const std::vector<std::string>& ids, std::function<void(bool)> callback)
{
    Communication::MailDetailRequestBean request;
    std::vector<std::optional<std::string>> list(ids.begin(), ids.end());
    request.Ids = std::move(list);
    request.Lang = GetLang(Framework::HasLocalization() ? Framework::Localization().GetLanguage()
                                                        : Platform::Language::Unspecified);
    Communication::ProtocolFacade::MailDetail(
        request,
        [this, callback](const Communication::MailDetailResponseBean& response)
        {
            StoreMailDetails(response.MailList);
            Platform::Log::Info("GetMailDetail Success");
            if (callback) callback(true);
        },
        [callback](int)
        {
            Platform::Log::Info("GetMailDetail Failed");
            if (callback) callback(false);
        });
}

// The pointer refers into the map. Adding other mails leaves it valid, but it dangles once this
// mail is read, trimmed by MergeMailList or cleared by Initial.
const Communication::MailRef* MailModel::GetMailInfoByID(const std::string& mailID) const
{
    auto it = _mailData.find(mailID);
    return it != _mailData.end() ? &it->second : nullptr;
}

// Nothing is removed or granted until the answer succeeds, so a failed read leaves the mail in
// place to be tried again.
void MailModel::ReadMailInfo(const std::string& mailID,
                             const Communication::RecordArray<Communication::RewardRef>& rewardRef,
                             std::function<void(bool)> callback)
{
    // The grant is the model's own copy of the attachments, taken now: the window's array is
    // only the sign that this read claims them.
    std::vector<Communication::RewardRef> grant;
    if (rewardRef)
        if (const Communication::MailRef* mail = GetMailInfoByID(mailID); mail && mail->Rewards)
            for (const auto& reward : *mail->Rewards)
                if (reward) grant.push_back(*reward);
    Communication::MailReadRequestBean request;
    request.Id = mailID;
    request.Rewards = rewardRef;
    // Holds its own copies of the id and the grant, because the answer may come after this call
    // has returned and FinishRead erases the stored mail.
    auto success = [this, mailID, grant, callback]
    {
        FinishRead(mailID, grant);
        if (callback) callback(true);
    };
    auto failure = [callback]
    {
        Platform::Log::Info("ReadMailInfo Failed");
        if (callback) callback(false);
    };
    if (ReadSender())
    {
        ReadSender()(request, [success, failure](bool ok) { ok ? success() : failure(); });
        return;
    }
    Communication::ProtocolFacade::MailRead(
        request, [success](const Communication::MailReadResponseBean&) { success(); }, [failure](int) { failure(); });
}

// The id must not be a reference into _mailIDs: the removal shifts the elements before the second
// erase uses it. ReadMailInfo passes its captured copy.
void MailModel::FinishRead(const std::string& mailID, const std::vector<Communication::RewardRef>& rewards)
{
    _mailIDs.erase(std::remove(_mailIDs.begin(), _mailIDs.end(), mailID), _mailIDs.end());
    _mailData.erase(mailID);
    // A listener run during Fire finds the mail already gone but its attachments not yet granted.
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(this, ReadMailEventArgs::Create());
    Platform::Log::Info("ReadMailInfo Success");
    for (const Communication::RewardRef& reward : rewards)
        GrantReward(reward);
    UserInfoModel::Instance().SendChangeEnergy(-1);
}

// The id range decides which field counts: 2000 to 2999 are buffs and use Expire, the rest use
// Num. So {2001, 0, 36000} adds buff 2001 for 36000, and {3001, 2, 0} adds two of item 3001. Taken
// by value because Expire may be rewritten below.
void MailModel::GrantReward(Communication::RewardRef reward)
{
    ItemModel& items = ItemModel::Instance();
    UserInfoModel& user = UserInfoModel::Instance();
    if (reward.ItemId >= 2000 && reward.ItemId <= 2999)
    {
        if (reward.ItemId == 2006)
        {
            const std::optional<int64_t> left = SEAM(Seams(), passSecondsLeft).Or(std::nullopt);
            // The pass's remaining time replaces the mail's own Expire; with none, the mail's
            // value stays. Clamping before the cast turns -5 into 0 and keeps a huge value from
            // overflowing 32 bits.
            if (left) reward.Expire = static_cast<int32_t>(std::clamp<int64_t>(*left, 0, INT32_MAX));
        }
        items.AddBuff(reward.ItemId, reward.Expire);
        items.GetItemTrack(reward.ItemId, 12, 13, reward.Expire, 0);
    }
    else if (reward.ItemId >= 1001 && reward.ItemId <= 1004)
    {
        // Task coins and diamonds go to their balances too, as the on-device server stores them.
        user.AddResById(reward.ItemId, reward.Num);
        if (reward.ItemId == 1001) user.GetCoinTrack(1001, 10, reward.Num);
    }
    else
    {
        items.AddItemById(reward.ItemId, reward.Num);
        items.GetItemTrack(reward.ItemId, 12, 13, reward.Num, 0);
    }
    // These calls come after AddBuff, so the events are told about a buff that has already been
    // added.
    if (reward.ItemId == 2005) SEAM(Seams(), onDoubleBuff)();
    if (reward.ItemId == 2006)
    {
        SEAM(Seams(), onPassVip)();
        user.SendChangeEnergy(-1);
    }
}

void MailModel::GmailTrack(const std::string& act, int mailCount, const std::string& mailId)
{
    AnalyticsGuarded("Track ",
                     [&]
                     {
                         AnalyticsProperties p = {{"g_action", act}, {"g_mail_quality", mailCount}};
                         p["g_mail_id"] = mailId;
                         Analytics::Track("g_mail", p);
                     });
}

// The entries reach each branch of GrantReward: a balance (1001), buffs (2001 to 2003) and plain
// items (3001 to 3005).
std::vector<Communication::RewardRef> MailModel::CreateAward()
{
    return {{1001, 5000, 0}, {2001, 0, 36000}, {2003, 0, 72000}, {2002, 0, 72000}, {3001, 2, 0},
            {3002, 1, 0},    {3003, 1, 0},     {3004, 1, 0},     {3005, 1, 0}};
}

void MailModel::CreateMailData()
{
    for (int i = 0; i < 10; ++i)
    {
        Communication::MailRef mail;
        mail.Id = std::to_string(i);
        mail.Title = "Title_" + std::to_string(i);
        mail.Content = std::string(1310, 'a');
        std::vector<std::optional<Communication::RewardRef>> rewards;
        for (const auto& r : CreateAward())
            rewards.push_back(r);
        mail.Rewards = std::move(rewards);
        // The ids "0" to "9" go to the old end of the list, and a repeated call adds no
        // duplicates.
        if (!Contains(_mailIDs, *mail.Id)) _mailIDs.push_back(*mail.Id);
        // The key is read before the assignment moves the record's contents, so using mail.Id here
        // is sound.
        _mailData[*mail.Id] = std::move(mail);
    }
}
} // namespace Orvik
