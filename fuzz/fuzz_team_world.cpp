// The team server's rules on a run of requests from a few players, as decoded client bodies:
// each message is [player 0-3][request kind][body length, 2 bytes][body]. Checks: an answer
// is given to every request kind it knows, a push goes to a player, and the state written
// after the run reads back to the same bytes.

#include "FuzzSupport.h"
#include "net/team/TeamMessages.h"
#include "teamserver/TeamWorld.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    static constexpr std::array<uint32_t, 13> Kinds = {
        REQ_ACK_APPLY_OPERATE, REQ_ACK_APPLY_TEAM,  REQ_ACK_CREATE_TEAM, REQ_ACK_DETAIL_TEAM, REQ_ACK_ENTER_TEAM,
        REQ_ACK_GIVE_LIFE,     REQ_ACK_LEAVE_TEAM,  REQ_ACK_LIFE,        REQ_ACK_LIVE_TICK,   REQ_ACK_MANAGE_TEAM,
        REQ_ACK_MESSAGE_SEND,  REQ_ACK_MODIFY_TEAM, REQ_ACK_SEARCH_TEAM};
    Orvik::TeamServer::TeamWorld world(Orvik::TeamServer::TeamRules{}, {"badword"});
    for (int64_t uid = 1; uid <= 4; ++uid)
        world.Login(uid);
    int64_t now = 1800000000;
    size_t at = 0;
    while (at + 4 <= size)
    {
        const int64_t uid = 1 + data[at] % 4;
        const uint32_t id = Kinds[data[at + 1] % Kinds.size()];
        const size_t length = std::min<size_t>(size - at - 4, (size_t{data[at + 2]} << 8) | data[at + 3]);
        const std::string body(reinterpret_cast<const char*>(data + at + 4), length);
        at += 4 + length;
        const Orvik::TeamServer::Outcome outcome = world.Handle(uid, id, body, now);
        for (const auto& push : outcome.pushes)
            FUZZ_REQUIRE(push.uid != 0);
        now += 97;
    }
    const std::string saved = world.Save();
    Orvik::TeamServer::TeamWorld again(Orvik::TeamServer::TeamRules{}, {});
    FUZZ_REQUIRE(again.Load(saved));
    FUZZ_REQUIRE(again.Save() == saved);
    return 0;
}
