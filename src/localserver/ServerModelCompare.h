#pragma once
// What a save logs: how each part in memory differs from the copy in the file. A diagnostic
// only; nothing reads it back.

#include "localserver/ServerModelParts.h"

#include <optional>
#include <string>

namespace Orvik::LocalServer
{
// Gives both sides a bot record when the stored copy exists (the save then stores it).
void AppendChanges(std::string& out, ServerUserInfo& current, std::optional<ServerUserInfo> stored);
void AppendChanges(std::string& out, const ServerBaseInfo& current, const std::optional<ServerBaseInfo>& stored);
void AppendChanges(std::string& out, const ServerItemInfo& current, const std::optional<ServerItemInfo>& stored);
void AppendChanges(std::string& out, const ServerTaskInfo& current, const std::optional<ServerTaskInfo>& stored);
void AppendChanges(std::string& out, const ServerUserActionInfo& current,
                   const std::optional<ServerUserActionInfo>& stored);
void AppendChanges(std::string& out, const ServerSignInfo& current, const std::optional<ServerSignInfo>& stored);
void AppendChanges(std::string& out, const ServerHeadInfo& current, const std::optional<ServerHeadInfo>& stored);
void AppendChanges(std::string& out, const ServerMiniGameInfo& current,
                   const std::optional<ServerMiniGameInfo>& stored);
void AppendChanges(std::string& out, const ServerSkinInfo& current, const std::optional<ServerSkinInfo>& stored);
} // namespace Orvik::LocalServer
