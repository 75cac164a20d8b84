// Offline requests as the local server takes them: the first byte picks one of its methods,
// the rest is read as that method's request record. Whatever the record says, the handler
// gives exactly one answer, the answer of a success writes as its method's record, no wallet
// field runs past its range, and the changed state writes and reads back.

#include "localserver/LocalServerMessage.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerModelJson.h"
#include "localserver/ServerWorld.h"
#include "net/protocol/ProtocolEnvelope.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{
using namespace Orvik::LocalServer;

// Splits at each bar, so "1001,5|2001,0,60" gives the two cells "1001,5" and "2001,0,60". An empty
// text gives no cells, and a bar at the very end adds no empty last cell.
ItemCells Cells(const char* text)
{
    ItemCells cells;
    std::string_view rest(text);
    while (!rest.empty())
    {
        const size_t bar = rest.find('|');
        cells.emplace_back(rest.substr(0, bar));
        // The last cell has no bar after it. Without this test npos + 1 would wrap to 0 and the
        // same text would be read again without end.
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    return cells;
}

// Every kind of row once, and every live event open.
struct FuzzWorld : NullServerWorld
{
    std::vector<TaskRow> Tasks() const override { return {{101, 1, Cells("1002,5")}, {201, 2, Cells("1001,10")}}; }
    std::vector<ChapterRow> Chapters() const override
    {
        return {{1, 0, Cells("1001,5|2001,0,60")}, {1, 1, Cells("3004,1")}, {2, 0, Cells("1004,1")}};
    }
    std::vector<std::string> HeadTexts() const override { return {"head1", "head2"}; }
    std::vector<MapskinRow> Mapskins() const override { return {{11, 1}, {12, 1}}; }
    std::vector<GoodsRow> Goods() const override { return {{11001, 10, Cells("1005,1")}, {11002, 5, Cells("3001,1")}}; }
    std::vector<RewardvideoRow> Rewardvideos() const override { return {{2, Cells("1001,5|2005,60|3004,1"), 1}}; }
    std::optional<ItemCells> GiftReward(int32_t id) const override
    {
        // Gift 1 alone exists, so a request can meet both a known gift and a missing one.
        return id == 1 ? std::optional<ItemCells>(Cells("2001,0,60|1001,5")) : std::nullopt;
    }
    std::vector<ActivityRow> Activities() const override
    {
        return {{1, 1, 0, 604800}, {2, 2, 0, 604800}, {3, 4, 0, 604800}, {4, 6, 0, 604800}};
    }
    std::vector<LevelactivityrewardsRow> Levelactivityrewards() const override
    {
        return {{1, 1, Cells("1001,5|3004,1|2001,0,60"), 7, 10}};
    }
    std::optional<int32_t> ItemType(int32_t itemId) const override
    {
        return itemId == 1001 || itemId == 3004 ? std::optional<int32_t>(1) : std::nullopt;
    }
    bool IsActivityOpen(int32_t, ActivityEnum) const override { return true; }
    // The ids given here match the first number of the rows in Activities, so change the two
    // together. A kind not listed gives 0, although IsActivityOpen still answers true for it.
    int32_t OpenActivityId(ActivityEnum kind) const override
    {
        switch (kind)
        {
        case ActivityEnum::PushOff:
            return 1;
        case ActivityEnum::ContinuousBox:
            return 2;
        case ActivityEnum::MatchPass:
            return 3;
        case ActivityEnum::TurnPlate:
            return 4;
        default:
            return 0;
        }
    }
    bool TurnPlateOpen() const override { return true; }
    std::optional<int32_t> OneHourMatchId() const override { return 5; }
    int32_t BonusCoin() const override { return 10; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The comma operator runs both calls once, on the first input, before the method table is
    // read.
    static const bool ready = (Orvik::ProtocolFacade::Initialize(), Platform::Log::SetConsoleEnabled(false), true);
    (void)ready;
    // The first byte picks the method, and size - 1 below would wrap on an empty input.
    if (size < 1) return 0;
    const auto& table = MessageClassTable();
    // The remainder keeps any byte inside the table: with 40 entries, byte 45 picks entry 5. A
    // change in the table's order changes which method a stored input reaches.
    const std::string& method = table[data[0] % table.size()].first;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<Orvik::TypedRequest> request = Orvik::ProtocolEnvelope::DecodeRequestData(method, bytes);
    if (!request) return 0;

    // World and model are built anew for each input, so a failure depends on that input alone.
    FuzzWorld world;
    ServerModel model;
    // This comes before the lines below, which write through the model's parts.
    model.FillDefaults(world);
    // Only 647 below the largest signed 32-bit value, so a modest coin reward is enough to reach
    // the edge of the range.
    model.ServerUserInfoValue->Coin = 2147483000;
    model.AddCommonItem({3001, 2});
    model.AddCommonItem({3004, 1});
    MessageContext context{model, world, 1767268800000};
    const MessageAnswer answer = HandleMessage(method, *request, context);
    if (answer.success)
    {
        // A success must carry data that its own method can encode; a refusal is not held to this.
        if (!answer.response.data || !Orvik::ProtocolEnvelope::EncodeResponseData(method, answer.response))
            std::abort();
    }
    // The state still writes and reads as itself.
    ServerUserInfo user;
    // The replace handler turns invalid UTF-8 into a substitute character where dump would
    // otherwise throw. Text may therefore differ after the trip, and the coin count is what gets
    // compared.
    FromJson(nlohmann::json::parse(
                 ToJson(*model.ServerUserInfoValue).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)),
             user);
    if (user.Coin != model.ServerUserInfoValue->Coin) std::abort();
    ServerItemInfo items;
    // This dump keeps the strict default, so invalid UTF-8 among the items would throw and end the
    // run.
    FromJson(nlohmann::json::parse(ToJson(*model.ServerItemInfoValue).dump()), items);
    if (!(items.CommonItemList == model.ServerItemInfoValue->CommonItemList)) std::abort();
    return 0;
}
