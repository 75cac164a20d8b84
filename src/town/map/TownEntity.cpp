/*
 * Holds the installed entity factory and the set of replaceable functions through which the town
 * asks about the rest of the game. Install swaps the whole set, and each query uses its installed
 * function or else a default given here.
 */
#include "town/map/TownEntity.h"

#include "frame/hotupdate/UpdateManager.h"
#include "platform/core/SeamAudit.h"

#include <random>

namespace Orvik::Town
{
namespace
{
TownEntityFactory& Factory()
{
    // Made on first use, so Install does not depend on the order in which static objects are set
    // up.
    static TownEntityFactory factory;
    return factory;
}
TownSeams& Seams()
{
    static TownSeams seams;
    return seams;
}
} // namespace

void TownEntityFactory::Install(TownEntityFactory factory)
{
    Factory() = std::move(factory);
}
const TownEntityFactory& TownEntityFactory::Current()
{
    return Factory();
}

void TownSeams::Install(TownSeams seams)
{
    Seams() = std::move(seams);
}
const TownSeams& TownSeams::Current()
{
    return Seams();
}

bool TownSeams::IsTaskFinished(int32_t taskId)
{
    return SEAM(Seams(), isTaskFinished).Or(false, taskId);
}
int32_t TownSeams::ChapterId()
{
    return SEAM(Seams(), chapterId).Or(1);
}
bool TownSeams::DownloadComplete()
{
    return SEAM(Seams(), downloadComplete).OrElse([&] { return UpdateManager::Instance().IsComplete(); });
}
int32_t TownSeams::Random(int32_t count)
{
    // Answers before any generator is asked, and keeps the range below from becoming 0 to -1.
    if (count <= 1) return 0;
    if (SEAM(Seams(), random).Ready()) return Seams().random(count);
    // The fixed seed makes the fallback draws repeat from run to run.
    static std::mt19937 generator(20161);
    return int32_t(std::uniform_int_distribution<int32_t>(0, count - 1)(generator));
}
bool TownSeams::IsCameraVisible(Platform::Vector3 world)
{
    return SEAM(Seams(), isCameraVisible).Or(false, world);
}

bool TownSeams::IsAssetReady(const std::string& assetPath)
{
    return SEAM(Seams(), isAssetReady).OrElse([&] { return UpdateManager::IsAssetReady(assetPath); }, assetPath);
}

bool TownSeams::IsGuide()
{
    return SEAM(Seams(), isGuide).Or(false);
}

} // namespace Orvik::Town
