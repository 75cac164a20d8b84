#include "localserver/LocalServerMessage.h"

#include "localserver/handlers/EventHandlers.h"
#include "localserver/handlers/GetUserInfo.h"
#include "localserver/handlers/ItemHandlers.h"
#include "localserver/handlers/LevelHandlers.h"
#include "localserver/handlers/ProfileHandlers.h"
#include "localserver/handlers/ProgressHandlers.h"
#include "platform/core/LogText.h"

#include <memory>

namespace Orvik::LocalServer
{
namespace
{
using Factory = std::unique_ptr<Message> (*)();
template <class T> std::unique_ptr<Message> Make()
{
    return std::make_unique<T>();
}

struct Entry
{
    const char* method;
    const char* className;
    Factory make;
};

#define ORVIK_ENTRY(method, Class)                                                                                     \
    {                                                                                                                  \
        method, "LocalServer." #Class, &Make<Class>                                                                    \
    }
const Entry Entries[] = {
    ORVIK_ENTRY("init", C2X_GetUserInfo),
    ORVIK_ENTRY("chapterReward", C2X_ChapterReward),
    ORVIK_ENTRY("finishTask", C2X_TaskFinish),
    ORVIK_ENTRY("beginLevel", C2X_StartLevel),
    ORVIK_ENTRY("endLevel", C2X_EndLevel),
    ORVIK_ENTRY("buy", C2X_BuyPropItem),
    ORVIK_ENTRY("useItems", C2X_UseItem),
    ORVIK_ENTRY("setting", C2X_SetSetting),
    ORVIK_ENTRY("rebackItems", C2X_ReBackItem),
    ORVIK_ENTRY("advertReward", C2X_AdvertReward),
    ORVIK_ENTRY("clearBot", C2X_ClearBot),
    ORVIK_ENTRY("giftReward", C2X_GiftReward),
    ORVIK_ENTRY("equipSkin", C2X_EquipSkin),
    ORVIK_ENTRY("sign", C2X_SignReward),
    ORVIK_ENTRY("refreshLevelActivity", C2X_RefreshLevelActivity),
    ORVIK_ENTRY("endlessTreasure", C2X_EndlessTreasure),
    ORVIK_ENTRY("unlockHead", C2X_UnlockHead),
    ORVIK_ENTRY("updateLeaderboard", C2X_UpdateLeaderBoard),
    ORVIK_ENTRY("leaderboard", C2X_LeaderBoard),
    ORVIK_ENTRY("leaderboardReward", C2X_LeaderBoardReward),
    ORVIK_ENTRY("label", C2X_Label),
    ORVIK_ENTRY("exchangeEnergy", C2X_EnergyBag),
    ORVIK_ENTRY("getEnergyBag", C2X_GetEnergyBag),
    ORVIK_ENTRY("battlePassEnd", C2X_BattlePassEnd),
    ORVIK_ENTRY("battlePassReward", C2X_BattlePassReward),
    ORVIK_ENTRY("miniGame", C2X_MiniGame),
    ORVIK_ENTRY("mailRead", C2X_ReadMail),
    ORVIK_ENTRY("refreshBuff", C2X_RefreshBuff),
    ORVIK_ENTRY("wheelSpin", C2X_GetTurnPlateReward),
    ORVIK_ENTRY("syncActivityData", C2X_SyncActivityData),
};
#undef ORVIK_ENTRY

const Entry* Find(std::string_view method)
{
    for (const Entry& e : Entries)
        if (method == e.method) return &e;
    return nullptr;
}
} // namespace

const std::vector<std::pair<std::string, std::string>>& MessageClassTable()
{
    static const std::vector<std::pair<std::string, std::string>> table = []
    {
        std::vector<std::pair<std::string, std::string>> t;
        for (const Entry& e : Entries)
            t.emplace_back(e.method, e.className);
        return t;
    }();
    return table;
}

bool HasMessageHandler(std::string_view method)
{
    return Find(method) != nullptr;
}

MessageAnswer HandleMessage(std::string_view method, const TypedRequest& request, MessageContext& context)
{
    const Entry* entry = Find(method);
    if (entry == nullptr)
    {
        Platform::Log::Warning("LocalServer: no handler for {0}", Platform::LogText(method));
        return MessageAnswer::Failure(UnknownMethodCode);
    }
    std::unique_ptr<Message> handler = entry->make();
    try
    {
        return handler->Handle(request, context);
    }
    catch (const std::exception& e)
    {
        // Handle catches what its work raises; this is the last guard.
        Platform::Log::Error("LocalServer {0} error: {1}", Platform::LogText(method), Platform::LogText(e.what()));
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
}
} // namespace Orvik::LocalServer
