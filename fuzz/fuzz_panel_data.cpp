// The file of `--panel-data FILE.json`, read field by field as the panel previews read it:
// nothing stops the read, and the preview board's goals are known level targets with a count.

#include "FuzzSupport.h"
#include "app/PanelData.h"
#include "config/Constant.h"

using namespace Orvik::App;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const auto json = PanelData::Parse(OrvikFuzz::AsText(data, size), "fuzz");
    if (!json) return 0;
    for (const char* key : {"moves", "difficulty", "count", "level", "item", "offer", "keys", "hasBtn", "grid"})
        (void)PanelData::Number(*json, key, 1);
    for (const char* key : {"title", "content", "iconUrl", "skin", "key", "tipKey", "message"})
        (void)PanelData::Text(*json, key, "");
    (void)PanelData::Flag(*json, "over", false);
    (void)PanelData::Flag(*json, "vip", false);
    (void)PanelData::Numbers(*json, "scores", {1});
    (void)PanelData::Numbers(*json, "shops", {1});
    (void)PanelData::Rewards(*json, {});
    constexpr int last = static_cast<int>(Orvik::Constant::LevelTargetType::BabyElephant);
    for (const auto& [type, count] : PanelData::Goals(*json, {}))
        FUZZ_REQUIRE(type >= 0 && type <= last && count >= 1 && count <= 999);
    return 0;
}
