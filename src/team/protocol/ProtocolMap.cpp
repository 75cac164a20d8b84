/*
 * Ties message ids to protobuf types, so that the network component can number a request, decode a
 * frame and find the callbacks of a push. The constructor of one static Tables object fills the
 * id-keyed tables; Init derives the name-keyed ones from them and has to run before a lookup by
 * name finds anything. Type names are the protobuf full names, taken from the descriptors.
 */
#include "team/protocol/ProtocolMap.h"

#include <map>
#include <utility>
#include <vector>

namespace Orvik::Network
{
namespace
{
// Hides the concrete type behind one function signature. The decoder returns null when the body
// does not parse, and its callers drop the frame then.
template <class T> MessageParser ParserOf()
{
    return [](const std::string& body) -> std::shared_ptr<google::protobuf::Message>
    {
        auto message = std::make_shared<T>();
        if (!message->ParseFromString(body)) return nullptr;
        return message;
    };
}

struct Tables
{
    // id -> (request type name, answer decoder)
    std::map<uint32_t, std::pair<std::string, MessageParser>> RequestResponseDictionary;
    std::map<std::string, uint32_t> RequestToMessageId;
    // id -> (push key type name, push decoder), in the order they are added
    std::vector<std::pair<uint32_t, std::pair<std::string, MessageParser>>> NotificationDictionary;
    std::map<std::string, uint32_t> NotificationToMessageId;

    Tables()
    {
        // Req gives only the name and Ack only the decoder, since requests are sent and answers
        // received. Neither type appears in the parameters, so each call must spell them out
        // through operator().
        auto request = [this]<class Req, class Ack>(uint32_t id) {
            RequestResponseDictionary[id] = {Req::descriptor()->full_name(), ParserOf<Ack>()};
        };
        request.operator()<ReqLiveTick, AckLiveTick>(REQ_ACK_LIVE_TICK);
        request.operator()<ReqLogin, AckLogin>(REQ_ACK_LOGIN);
        request.operator()<ReqEnterTeam, AckEnterTeam>(REQ_ACK_ENTER_TEAM);
        request.operator()<ReqSearchTeam, AckSearchTeam>(REQ_ACK_SEARCH_TEAM);
        request.operator()<ReqDetailTeam, AckDetailTeam>(REQ_ACK_DETAIL_TEAM);
        request.operator()<ReqCreateTeam, AckCreateTeam>(REQ_ACK_CREATE_TEAM);
        request.operator()<ReqModifyTeam, AckModifyTeam>(REQ_ACK_MODIFY_TEAM);
        request.operator()<ReqManageTeam, AckManageTeam>(REQ_ACK_MANAGE_TEAM);
        request.operator()<ReqApplyTeam, AckApplyTeam>(REQ_ACK_APPLY_TEAM);
        request.operator()<ReqApplyOperate, AckApplyOperate>(REQ_ACK_APPLY_OPERATE);
        request.operator()<ReqSendMessage, AckSendMessage>(REQ_ACK_MESSAGE_SEND);
        request.operator()<ReqLife, AckLife>(REQ_ACK_LIFE);
        request.operator()<ReqGiveLife, AckGiveLife>(REQ_ACK_GIVE_LIFE);
        request.operator()<ReqLeaveTeam, AckLeaveTeam>(REQ_ACK_LEAVE_TEAM);

        auto push = [this]<class Key, class Body>(uint32_t id) {
            NotificationDictionary.push_back({id, {Key::descriptor()->full_name(), ParserOf<Body>()}});
        };
        push.operator()<NtfMessage, NtfMessage>(NTF_MESSAGE);
        push.operator()<NtfMessageStatus, NtfMessageStatus>(NTF_MESSAGE_STATUS);
        push.operator()<NtfRecommendTeam, NtfRecommendTeam>(NTF_RECOMMEND_TEAM);
        // These three ids are answers that can also come as pushes. The key is the request's type
        // name but the body decodes as the answer: a pushed REQ_ACK_ENTER_TEAM is filed under
        // ReqEnterTeam and arrives as AckEnterTeam.
        push.operator()<ReqEnterTeam, AckEnterTeam>(REQ_ACK_ENTER_TEAM);
        push.operator()<ReqDetailTeam, AckDetailTeam>(REQ_ACK_DETAIL_TEAM);
        push.operator()<ReqSendMessage, AckSendMessage>(REQ_ACK_MESSAGE_SEND);
        push.operator()<NtfMaintain, NtfMaintain>(NTF_MAINTAIN);
    }

    // The returned pointer stays valid, because the list is not changed after the constructor.
    const std::pair<std::string, MessageParser>* Push(uint32_t id) const
    {
        for (const auto& [pushId, row] : NotificationDictionary)
            if (pushId == id) return &row;
        return nullptr;
    }
};

Tables& Get()
{
    static Tables tables;
    return tables;
}
} // namespace

// Clears before filling, so it can run again for each new component with the same result. The
// id-keyed tables are left alone, which keeps pointers from GetMessageParser valid.
void ProtocolMap::Init()
{
    Tables& t = Get();
    t.RequestToMessageId.clear();
    for (const auto& [id, row] : t.RequestResponseDictionary)
        t.RequestToMessageId[row.first] = id;
    t.NotificationToMessageId.clear();
    for (const auto& [id, row] : t.NotificationDictionary)
        t.NotificationToMessageId[row.first] = id;
}

bool ProtocolMap::HasMessageId(const google::protobuf::Message& request)
{
    const Tables& t = Get();
    return t.RequestToMessageId.count(request.GetDescriptor()->full_name()) > 0;
}

// 0 stands for a type that is not in the table, and Request refuses to send on it.
uint32_t ProtocolMap::GetMessageId(const google::protobuf::Message& request)
{
    const Tables& t = Get();
    auto found = t.RequestToMessageId.find(request.GetDescriptor()->full_name());
    return found == t.RequestToMessageId.end() ? 0u : found->second;
}

// Empty for ids that are answers only, such as REQ_ACK_LOGIN, so no push callback can be
// registered for them.
std::optional<std::string> ProtocolMap::GetNotificationType(uint32_t messageId)
{
    const auto* row = Get().Push(messageId);
    if (row == nullptr) return std::nullopt;
    return row->first;
}

// Looks among the pushes first. For the three ids in both tables the order does not matter, as
// both rows decode to the same answer type.
const MessageParser* ProtocolMap::GetMessageParser(uint32_t messageId)
{
    const Tables& t = Get();
    if (const auto* row = t.Push(messageId)) return &row->second;
    auto found = t.RequestResponseDictionary.find(messageId);
    return found == t.RequestResponseDictionary.end() ? nullptr : &found->second.second;
}

bool ProtocolMap::HasNotificationMessageId(const std::string& keyType)
{
    return Get().NotificationToMessageId.count(keyType) > 0;
}

// Expects the key type, not the body type: the full name of ReqEnterTeam is found, that of
// AckEnterTeam gives 0.
uint32_t ProtocolMap::GetNotificationMessageId(const std::string& keyType)
{
    const Tables& t = Get();
    auto found = t.NotificationToMessageId.find(keyType);
    return found == t.NotificationToMessageId.end() ? 0u : found->second;
}

// Used for log lines, and wider than the tables: REQ_ACK_MESSAGE_RECORD has a name here but no
// decoder. An id without a case comes out as its decimal digits, so an unknown frame can still be
// told apart in the log.
std::string ProtocolMap::NameOf(uint32_t messageId)
{
    switch (messageId)
    {
    case REQ_UNKNOWN_TEAM:
        return "ReqUnknownTeam";
    case REQ_ACK_LIVE_TICK:
        return "ReqAckLiveTick";
    case REQ_ACK_LOGIN:
        return "ReqAckLogin";
    case REQ_ACK_ENTER_TEAM:
        return "ReqAckEnterTeam";
    case NTF_RECOMMEND_TEAM:
        return "NtfRecommendTeam";
    case REQ_ACK_SEARCH_TEAM:
        return "ReqAckSearchTeam";
    case REQ_ACK_DETAIL_TEAM:
        return "ReqAckDetailTeam";
    case REQ_ACK_CREATE_TEAM:
        return "ReqAckCreateTeam";
    case REQ_ACK_MODIFY_TEAM:
        return "ReqAckModifyTeam";
    case REQ_ACK_MANAGE_TEAM:
        return "ReqAckManageTeam";
    case REQ_ACK_APPLY_TEAM:
        return "ReqAckApplyTeam";
    case REQ_ACK_APPLY_OPERATE:
        return "ReqAckApplyOperate";
    case REQ_ACK_MESSAGE_SEND:
        return "ReqAckMessageSend";
    case REQ_ACK_LIFE:
        return "ReqAckLife";
    case REQ_ACK_GIVE_LIFE:
        return "ReqAckGiveLife";
    case NTF_MESSAGE_STATUS:
        return "NtfMessageStatus";
    case NTF_MESSAGE:
        return "NtfMessage";
    case REQ_ACK_LEAVE_TEAM:
        return "ReqAckLeaveTeam";
    case REQ_ACK_MESSAGE_RECORD:
        return "ReqAckMessageRecord";
    case NTF_MAINTAIN:
        return "NtfMaintain";
    default:
        return std::to_string(messageId);
    }
}
} // namespace Orvik::Network
