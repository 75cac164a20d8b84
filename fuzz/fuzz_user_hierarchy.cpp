// The hierarchy rules of the "label" constant (after its Base64). Accepted rules give one
// title per hierarchy type for any totals, and sorting them never loses an entry.

#include "FuzzSupport.h"
#include "player/UserLabelModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    std::optional<Orvik::UserHierarchyList> rules =
        Orvik::UserHierarchyList::Parse(std::string(OrvikFuzz::AsText(data, size)));
    if (!rules) return 0;
    for (auto& hierarchy : rules->UserLabel)
    {
        const size_t before = hierarchy.group.size();
        hierarchy.SortGroup();
        FUZZ_REQUIRE(hierarchy.group.size() == before);
    }
    for (int32_t videos : {0, 1, 1000})
        for (double paid : {0.0, 0.5, 1e9})
            FUZZ_REQUIRE(rules->GetTitle(videos, paid).size() == rules->UserLabel.size());
    return 0;
}
