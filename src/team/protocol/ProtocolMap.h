#pragma once
// The static tables of the team channel: which request type goes under which message id and
// how its answer decodes, and which ids are pushes and how those decode. The push key of the
// three answers that also come as pushes (129, 132, 139) is their request type.

#include "net/team/TeamMessages.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Orvik::Network
{
// A decoder: the message of a body, or none when the body does not decode.
using MessageParser = std::function<std::shared_ptr<google::protobuf::Message>(const std::string& body)>;

class ProtocolMap
{
public:
    static void Init();
    // Request types are named by their full protobuf name ("ReqLogin").
    static bool HasMessageId(const google::protobuf::Message& request);
    static uint32_t GetMessageId(const google::protobuf::Message& request); // 0 when it has no row
    // The push key type's full name; none when the id is no push.
    static std::optional<std::string> GetNotificationType(uint32_t messageId);
    static const MessageParser* GetMessageParser(uint32_t messageId);
    static bool HasNotificationMessageId(const std::string& keyType);
    static uint32_t GetNotificationMessageId(const std::string& keyType);
    // The client's name of an id ("NtfMaintain"), or its decimal value when it has none.
    static std::string NameOf(uint32_t messageId);
};
} // namespace Orvik::Network
