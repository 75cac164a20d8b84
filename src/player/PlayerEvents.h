#pragma once
// Events of the player's own data. The init answer reaches every model through one event,
// published with FireNow so that all of them are filled before the login goes on; the
// other four tell the screens that lives or a resource changed. Models keep copies of the
// records they take; the event itself returns to the pool after its handlers.

#include "net/protocol/ProtocolRecords.h"
#include "platform/framework/EventArgsBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
// The user-initialisation answer, spread to the models.
class MsgGetPlayerInfoEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }

    static Platform::Pooled<MsgGetPlayerInfoEventArgs> Create(const Communication::InitResponseBean& bean);
    void Clear() override;

    std::optional<Communication::UserRef> User;
    std::optional<Communication::SignInfoRef> SignInfo;
    std::optional<Communication::BaseInfoRef> BaseInfo;
    Communication::RecordArray<Communication::PropRef> Props;
    // The answer's TimeBuff, not its older Buff field.
    Communication::RecordArray<Communication::TimeBuffNewRef> Buff;
    std::optional<Communication::ChapterRef> Chapter;
    std::optional<std::vector<int32_t>> Heads;
    int32_t White = 0;
    std::optional<Communication::UserActionRef> UserAction;
    std::optional<Communication::BotRef> Bot;
    // None (not an empty list) when the answer has no such list.
    std::optional<std::vector<std::optional<Communication::ActivityInfoRef>>> ActivityInfoRef;
    Communication::RecordArray<Communication::RemarkInfoRef> RemarkInfoRefs;
    std::optional<std::vector<std::optional<Communication::MiniGameRef>>> MiniGameRefs;
    std::optional<std::vector<std::optional<std::string>>> MailIDs;
    std::optional<Communication::IslandLeagueDataRef> IslandLeagueDataRef;
    Communication::TextArray LifeBagNames;
    int64_t LifeBagReqTime = 0;
    Communication::RecordArray<Communication::TimeBuffNewRef> IconItems;
    Communication::TextArray HeadsList;
};

// The user initialisation has finished (or the server values ran out of time).
class UserInitFinishEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<UserInitFinishEventArgs> Create()
    {
        return Platform::ReferencePool::Take<UserInitFinishEventArgs>();
    }
    void Clear() override {}
};

// Lives changed. Energy is the count as it was when the change began.
class ChangeEnergyEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ChangeEnergyEventArgs> Create(std::optional<Communication::BuffDataRef> buff,
                                                          int32_t energy)
    {
        auto e = Platform::ReferencePool::Take<ChangeEnergyEventArgs>();
        e->Buff = buff;
        e->Energy = energy;
        return e;
    }
    void Clear() override
    {
        Buff.reset();
        Energy = 0;
    }
    // The running window of the unlimited-lives buff, none when it does not run.
    std::optional<Communication::BuffDataRef> Buff;
    int32_t Energy = 0;
};

// Lives were taken from the team's lives bag.
class UpdateUserEnergyEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<UpdateUserEnergyEventArgs> Create()
    {
        return Platform::ReferencePool::Take<UpdateUserEnergyEventArgs>();
    }
    void Clear() override {}
};

// A resource changed: Count is the amount held after the change (-1 for an id that is not
// one of the four wallet resources), ChangeCount the amount added.
class ResChangeEventArg final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ResChangeEventArg> Create(int32_t resId, int32_t count, int32_t changeCount)
    {
        auto e = Platform::ReferencePool::Take<ResChangeEventArg>();
        e->ResId = resId;
        e->Count = count;
        e->ChangeCount = changeCount;
        return e;
    }
    void Clear() override
    {
        ResId = -1;
        Count = -1;
        ChangeCount = -1;
    }
    int32_t ResId = -1;
    int32_t Count = -1;
    int32_t ChangeCount = -1;
};
} // namespace Orvik
