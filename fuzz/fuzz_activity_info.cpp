// A live event's saved state [Id, Data, Cycle] as the init answer carries it, and the
// record inside Data. An accepted state, written back, reads back equal.

#include "FuzzSupport.h"
#include "liveops/frame/ActivityInfoCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    using namespace Orvik;
    const std::optional<Communication::ActivityInfoRef> info =
        ActivityInfoCodec::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!info) return 0;
    const std::optional<Communication::ActivityInfoRef> again =
        ActivityInfoCodec::Decode(ActivityInfoCodec::Encode(*info));
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(*again == *info);
    const std::optional<Communication::BattlePassRef> pass =
        ActivityInfoCodec::DecodeData<Communication::BattlePassRef>(info->Id, info->Data);
    if (pass)
    {
        const auto back =
            ActivityInfoCodec::DecodeData<Communication::BattlePassRef>(info->Id, ActivityInfoCodec::EncodeData(*pass));
        FUZZ_REQUIRE(back.has_value() && *back == *pass);
    }
    return 0;
}
