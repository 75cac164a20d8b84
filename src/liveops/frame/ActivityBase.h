#pragma once
// The common part of every live-event model: its Activity row, its saved record through
// UserInfoActivity, its window answers, and the event subscriptions it made, so that Clear
// drops them all at once.

#include "liveops/frame/ActivityEnum.h"
#include "liveops/frame/ActivityRow.h"
#include "liveops/frame/UserInfoActivity.h"
#include "net/protocol/ProtocolRecords.h"
#include "platform/framework/EventComponent.h"

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Orvik
{
class ActivityBase
{
public:
    virtual ~ActivityBase() = default;

    virtual void Initial(const std::vector<Communication::ActivityInfoRef>* data) {}
    virtual void Clear() { ClearEvent(); }
    virtual bool IsNeedClientRefresh() = 0;
    virtual void ClientRefresh(int rank, int data) = 0;
    virtual ActivityEnum GetActivityType() const = 0;
    virtual int GetActivityId() const { return 0; }
    // Unix ms: the end of the active part of the current cycle; now without a row.
    virtual int64_t GetEndTime();
    virtual int GetId() const;
    virtual bool GetActivityOpen();
    virtual int MainUIEnum() const = 0; // UIName
    virtual bool GetUIReady() const { return true; }
    virtual bool IsOpen() { return GetActivityOpen(); }
    virtual void EndLevelAddData(Communication::RecordArray<Communication::ActivityDataRef>& activityDataRefs,
                                 int gameState)
    {
    }
    virtual void EndLevelSuccess(int state) {}

    template <class T> std::optional<T> GetUserData()
    {
        return UserInfoActivity::Instance().GetDataById<T>(GetActivityId());
    }
    template <class T> void SetUserData(const std::optional<T>& t)
    {
        UserInfoActivity::Instance().SetDataById<T>(GetActivityId(), t);
    }

    int Id() const { return GetId(); }
    // The row of GetId, kept while that id stays the open one: a later row of the same kind
    // is found again rather than answering with the old row's times.
    const ActivityRow* GetTableData();
    int64_t GetTableUtcToNextDay();
    std::string GetComeDownText();
    int GetCycleById() const;

    template <class C> void SubscribeEvent(int id, C* owner, void (C::*method)(Platform::EventSender,
                                                                                const Platform::EventArgsBase&))
    {
        HandlerKey key = MakeKey(owner, method);
        std::vector<Recorded>& list = EventList[id];
        for (const Recorded& r : list)
            if (r.key == key) return LogTwice(id);
        Platform::EventComponent* events = Events();
        if (events) events->Subscribe(id, owner, method);
        list.push_back({key, [id, owner, method](Platform::EventComponent& e) { e.Unsubscribe(id, owner, method); }});
    }
    template <class C> void UnsubscribeEvent(int id, C* owner, void (C::*method)(Platform::EventSender,
                                                                                  const Platform::EventArgsBase&))
    {
        const auto found = EventList.find(id);
        if (found == EventList.end()) return;
        const HandlerKey key = MakeKey(owner, method);
        for (auto it = found->second.begin(); it != found->second.end(); ++it)
            if (it->key == key)
            {
                if (Platform::EventComponent* events = Events()) it->unsubscribe(*events);
                found->second.erase(it);
                return;
            }
    }
    void ClearEvent();
    size_t SubscriptionCount(int id) const;

private:
    struct HandlerKey
    {
        const void* owner = nullptr;
        std::type_index type = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const HandlerKey&) const = default;
    };
    struct Recorded
    {
        HandlerKey key;
        std::function<void(Platform::EventComponent&)> unsubscribe;
    };
    template <class C, class M> static HandlerKey MakeKey(C* owner, M method)
    {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "member function pointer too large");
        HandlerKey key{owner, typeid(C), {}};
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }
    static Platform::EventComponent* Events();
    static void LogTwice(int id);

    const ActivityRow* _drActivity = nullptr;
    int _drActivityId = 0;
    std::map<int, std::vector<Recorded>> EventList;
};
} // namespace Orvik
