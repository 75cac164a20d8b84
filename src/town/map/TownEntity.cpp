#include "town/map/TownEntity.h"

#include "frame/hotupdate/UpdateManager.h"

#include <random>

namespace Orvik::Town
{
namespace
{
TownEntityFactory& Factory()
{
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
    return Seams().isTaskFinished ? Seams().isTaskFinished(taskId) : false;
}
int32_t TownSeams::ChapterId()
{
    return Seams().chapterId ? Seams().chapterId() : 1;
}
bool TownSeams::DownloadComplete()
{
    if (Seams().downloadComplete) return Seams().downloadComplete();
    return UpdateManager::Instance().IsComplete();
}
int32_t TownSeams::Random(int32_t count)
{
    if (count <= 1) return 0;
    if (Seams().random) return Seams().random(count);
    static std::mt19937 generator(20161);
    return int32_t(std::uniform_int_distribution<int32_t>(0, count - 1)(generator));
}
bool TownSeams::IsCameraVisible(Platform::Vector3 world)
{
    return Seams().isCameraVisible ? Seams().isCameraVisible(world) : false;
}

bool TownSeams::IsAssetReady(const std::string& assetPath)
{
    return Seams().isAssetReady ? Seams().isAssetReady(assetPath) : UpdateManager::IsAssetReady(assetPath);
}

bool TownSeams::IsGuide()
{
    return Seams().isGuide ? Seams().isGuide() : false;
}

} // namespace Orvik::Town
