#pragma once
// The player's mailbox while logged in: the ids the game server lists (newest first), the
// details that arrived for them, and the list, detail and read requests. A read grants the
// mail's attachments locally once its answer is a success. The mail window borrows both
// containers by reference and sees every later change.

#include "frame/core/ModelComponent.h"
#include "frame/core/Singleton.h"
#include "net/protocol/ProtocolRecords.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/Language.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform
{
class EventComponent;
struct SeamSlot;
} // namespace Platform

namespace Orvik
{
class MailModel final : public IModelBase, public ModelSingle<MailModel>
{
public:
    static constexpr int maxMailCount = 99;
    // Bounds on what one detail answer may carry; anything past them is bad input.
    static constexpr int MaxMailRewards = 30;
    static constexpr size_t MaxMailIdLength = 128;

    void Initial() override;
    void Initial(Platform::EventComponent* events);
    void Clear() override;

    void OnLoginGetMailInfo(Platform::EventSender sender, const Platform::EventArgsBase& e);

    void GetMailList(std::function<void(bool)> callback);
    std::vector<std::string> GetMailNewIDs() const;
    void GetMailDetail(const std::vector<std::string>& ids, std::function<void(bool)> callback);
    int GetMailCount() const { return static_cast<int>(_mailData.size()); }
    std::vector<std::string>& GetMailIDs() { return _mailIDs; }
    std::map<std::string, Communication::MailRef>& GetAllMailInfo() { return _mailData; }
    const Communication::MailRef* GetMailInfoByID(const std::string& mailID) const;
    std::string GetLang(Platform::Language lang) const;
    // rewardRef: the attachments to grant on success, or none. The grant uses the model's own
    // copy of the mail's attachments; a mail the model does not hold grants nothing.
    void ReadMailInfo(const std::string& mailID, const Communication::RecordArray<Communication::RewardRef>& rewardRef,
                      std::function<void(bool)> callback);
    static void GmailTrack(const std::string& act, int mailCount, const std::string& mailId);

    // The answer steps, apart from the requests so they can be checked alone.
    void MergeMailList(const Communication::TextArray& mailIds);
    void StoreMailDetails(const Communication::RecordArray<Communication::MailRef>& mailList);
    // Removes the mail, fires the read event and grants the rewards given.
    void FinishRead(const std::string& mailID, const std::vector<Communication::RewardRef>& rewards);
    // A checked copy of a mail record from outside: none (with an error logged) when its id is
    // missing or too long or it carries too many attachments; nil attachments and ones with a
    // bad id or count are dropped with an error.
    static std::optional<Communication::MailRef> CheckedMail(const Communication::MailRef& mail);

    // Sample data for development; nothing in play calls them.
    static std::vector<Communication::RewardRef> CreateAward();
    void CreateMailData();

    // Seam: the details of every successful detail answer, for the on-device server's own
    // record of the mailbox (so that a read offline grants what the game server sent).
    static void SetDetailSink(std::function<void(const std::vector<Communication::MailRef>&)> sink);

#define MAIL_GRANT_SEAMS(X)                                                                                            \
    X(passSecondsLeft, std::optional<int64_t>())                                                                       \
    X(onDoubleBuff, void())                                                                                            \
    X(onPassVip, void())
    // Seams to the live events above this layer, filled by the app: seconds to the end of the
    // open battle pass (none: no pass open), and what the double-collect and premium-pass
    // attachments tell the events once granted.
    struct GrantSeams
    {
        SEAM_TABLE(MailModel::GrantSeams, MAIL_GRANT_SEAMS)
    };
    static void SetGrantSeams(GrantSeams seams);
    static const GrantSeams& CurrentGrantSeams();
    // Replaces the "mailRead" request (tests): answer(true) is a success.
    static void
    SetReadSender(std::function<void(const Communication::MailReadRequestBean&, std::function<void(bool)>)> send);

private:
    void CreateLangDic();
    static void GrantReward(Communication::RewardRef reward);

    std::vector<std::string> _mailIDs;
    std::map<std::string, Communication::MailRef> _mailData;
    std::map<Platform::Language, std::string> m_langDic;
    Platform::EventComponent* m_Events = nullptr;
};
} // namespace Orvik
