#include "level/panels/hud/PropMaskRules.h"

#include "platform/core/Log.h"

namespace Orvik::Level
{

PropMaskDress PropMaskDressFor(int usePropId, int gamePropId, const std::vector<int>& propList)
{
    static const char* spineStrings[] = {"Hammer", "Dart", "Glove", "Refresh"};
    PropMaskDress dress;
    dress.buildDarkening = usePropId != 3007;
    const int shown = usePropId != 0 ? usePropId : gamePropId;
    for (size_t i = 0; i < propList.size(); ++i)
    {
        if (propList[i] != shown) continue;
        // The dress follows the armed id; a row found only through the last tapped id with
        // nothing armed walks on.
        if (usePropId < 3004 || usePropId > 3007) continue;
        dress.found = true;
        dress.rowIndex = static_cast<int>(i);
        dress.siblingIndex = usePropId - 3004;
        dress.maskAlpha = usePropId == 3007 ? 0.8f : 0.0f;
        dress.refreshShown = usePropId == 3007;
        if (i < 4) dress.animation = std::string("Level/") + spineStrings[i];
        return dress;
    }
    Platform::Log::Debug("PropMaskPanel: no booster row for {}", shown);
    return dress;
}

} // namespace Orvik::Level
