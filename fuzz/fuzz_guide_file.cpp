// The guide scripts as the guide manager reads them: the first byte picks the selection
// file (odd) or a guide file (even), the rest is the text. An accepted file holds only
// 16-bit guide ids and confined asset names, and reading it again gives the same records.

#include "FuzzSupport.h"
#include "quest/guide/GuideJson.h"
#include "quest/guide/MaskGuideAction.h"

using namespace Orvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    if (size == 0) return 0;
    const bool selection = (data[0] & 1) != 0;
    const std::string_view text = OrvikFuzz::AsText(data + 1, size - 1);
    std::vector<std::string> problems;
    if (selection)
    {
        auto ab = GuideJson::ReadGuideAb(text, problems);
        if (!ab) return 0;
        auto again = GuideJson::ReadGuideAb(text, problems);
        FUZZ_REQUIRE(again && again->JsonItemList.size() == ab->JsonItemList.size());
        return 0;
    }
    auto guides = GuideJson::ReadGuideData(text, problems);
    if (!guides) return 0;
    auto again = GuideJson::ReadGuideData(text, problems);
    FUZZ_REQUIRE(again && again->GuideDataItems.size() == guides->GuideDataItems.size());
    for (const GuideListItemData& guide : guides->GuideDataItems)
    {
        FUZZ_REQUIRE(guide.GuideItemIdx >= -32768 && guide.GuideItemIdx <= 32767);
        for (const GuideDataItem& step : guide.GuideListDataItems)
        {
            FUZZ_REQUIRE(step.DelayStart >= 0.0f);
            if (HasText(step.GuideSpine.GuidePrefabName))
                FUZZ_REQUIRE(GuideJson::IsGuideAssetName(*step.GuideSpine.GuidePrefabName));
            for (const std::string& name : step.GuideTexture.TextureName)
                FUZZ_REQUIRE(name.empty() || GuideJson::IsGuideAssetName(name));
            (void)MaskGuideAction::TilePieces(step.GuideMask.PosMaskGrid);
        }
    }
    return 0;
}
