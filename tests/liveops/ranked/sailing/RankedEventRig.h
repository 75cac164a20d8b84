#pragma once
// What the race and the one-hour match tests share: the request path of the game (the
// protocol component on a hand-answered transport, answered with the loopback server's
// scripted records), an in-memory settings store with per-player keys, the player, and an
// Activity table whose rows the test writes. The clocks are the test's.

#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "localserver/ServerModel.h"
#include "net/protocol/ProtocolTestRig.h"
#include "platform/framework/SettingComponent.h"
#include "player/UserInfoModel.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <msgpack.hpp>
#include <string>
#include <vector>

namespace Testing
{
inline constexpr int64_t PlayerUid = 9007199254740993; // not exact as a double
inline constexpr int64_t PlayerSettingId = 501;

template <class T> std::string Pack(const T& record)
{
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, record);
    return std::string(buffer.data(), buffer.size());
}

class RankedEventRig
{
public:
    explicit RankedEventRig(std::vector<Orvik::ActivityRow> rows)
    {
        Orvik::BuiltinComponents builtin;
        builtin.Event = &rig.events;
        builtin.Setting = &store;
        Orvik::Framework::InitBuiltinComponents(builtin);
        Orvik::CustomComponents custom;
        custom.Communication = rig.comm.get();
        custom.PlayerSetting = &player;
        Orvik::Framework::InitCustomComponents(custom);
        player.SetSettingManager(&store);
        player.SetPlayerId(PlayerSettingId);
        Orvik::UserInfoModel::Instance().Uid = PlayerUid;
        Orvik::UserInfoModel::Instance().PlayerId = PlayerSettingId;
        Orvik::UserInfoModel::Instance().NickName = "Me";

        Orvik::ActivitySeams seams;
        seams.nowMs = [this] { return nowMs; };
        seams.networkReachable = [this] { return reachable; };
        Orvik::ActivitySeams::Install(std::move(seams));
        for (Orvik::ActivityRow& row : rows)
            Orvik::ActivityTime::Prepare(row);
        Orvik::ActivityMgr::SetDrActivities(std::move(rows));
        Orvik::ActivityHelper::InitData();
        Orvik::UserInfoActivity::Instance().Clear();
        Orvik::UserInfoActivity::Instance().Init();
        Orvik::LocalServer::ServerModel::Instance() = Orvik::LocalServer::ServerModel{};
    }
    ~RankedEventRig()
    {
        Orvik::UserInfoActivity::Instance().Clear();
        Orvik::ActivityMgr::ResetDrActivities();
        Orvik::ActivitySeams::Reset();
        Orvik::UserInfoModel::DestroyInstance();
    }

    // The methods of every batch posted so far, in order.
    std::vector<std::string> Methods() const
    {
        std::vector<std::string> methods;
        for (size_t i = 0; i < rig.manual.posts.size(); ++i)
            for (const auto& body : rig.Sent(i).BodyList.value_or(std::vector<Orvik::ProtocolRequestBody>{}))
                methods.push_back(body.Method.value_or(""));
        return methods;
    }
    // The record of the last body of that method the transport carried.
    template <class Request> Request Sent(const std::string& method) const
    {
        for (size_t i = rig.manual.posts.size(); i-- > 0;)
            for (const auto& body : rig.Sent(i).BodyList.value_or(std::vector<Orvik::ProtocolRequestBody>{}))
                if (body.Method == method && body.Data.data) return static_cast<const Request&>(*body.Data.data);
        ADD_FAILURE() << "no " << method << " was sent";
        return Request{};
    }
    // Answers the last post with a record for its method (or a failure code), then a frame.
    template <class Response> void Answer(const std::string& method, const Response& response)
    {
        LoopbackScript script;
        script.answerData[method] = Pack(response);
        rig.AnswerWith(rig.manual.posts.size() - 1, script);
        rig.Frame();
    }
    void Fail(const std::string& method, int code)
    {
        LoopbackScript script;
        script.bodyCodes[method] = code;
        rig.AnswerWith(rig.manual.posts.size() - 1, script);
        rig.Frame();
    }
    size_t Posts() const { return rig.manual.posts.size(); }

    LogCapture log;
    ProtocolTestRig rig;
    Platform::SettingComponent store;
    Orvik::PlayerSettingComponent player;
    int64_t nowMs = 0;
    bool reachable = true;
};
} // namespace Testing
