#pragma once
// The members of "ServerModel.json", one per part of the state; the game-server stand-in
// keeps its per-player copy under the same names.

namespace Orvik::LocalServer::ServerModelKeys
{
inline constexpr const char* UserKey = "ServerUserInfo";
inline constexpr const char* BaseKey = "ServerBaseInfo";
inline constexpr const char* ItemKey = "ServerItemInfo";
inline constexpr const char* TaskKey = "ServerTaskInfo";
inline constexpr const char* HeadKey = "strServerHeadInfoKey";
inline constexpr const char* MiniGameKey = "strServerMiniGameInfoKey";
inline constexpr const char* SignKey = "strSign";
inline constexpr const char* SkinKey = "strServerSkinInfoKey";
inline constexpr const char* UserActionKey = "ServerUserActionInfo";
// The paid orders: pending until the grant, then marked in the same save.
inline constexpr const char* PayOrdersKey = "ServerPayOrders";
} // namespace Orvik::LocalServer::ServerModelKeys
